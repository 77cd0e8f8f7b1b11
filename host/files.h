// Whole files in global memory blocks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace vzdocx::host {

// One of the filter's result codes, and the file that it is about.
struct Failure {
  uint16_t code = 0;
  std::filesystem::path file;
};

struct BlockDeleter {
  void operator()(void* handle) const;
};
using Block = std::unique_ptr<void, BlockDeleter>;

// Both throw a Failure.
Block LoadFile(const std::filesystem::path& path);
// An earlier file of that name is replaced only once the new one is complete.
void SaveFile(const std::filesystem::path& path, const Block& block);

}  // namespace vzdocx::host
