// An OLE2 compound file as a tree in memory, read and written through libgsf.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vzdocx::platform {

struct CompoundStream {
  std::string name;  // in UTF-8
  std::vector<uint8_t> bytes;
};

struct CompoundStorage {
  std::string name;
  std::array<uint8_t, 16> class_id{};
  std::vector<CompoundStream> streams;
  std::vector<CompoundStorage> storages;
  bool complete = true;  // false when something in it, at any depth, could not be read
};

// Nothing when not even the root can be opened.
std::optional<CompoundStorage> ReadCompoundFile(std::span<const uint8_t> file);
std::optional<std::vector<uint8_t>> WriteCompoundFile(const CompoundStorage& root);

}  // namespace vzdocx::platform
