// The three ways in which a host can hand over a package.
#pragma once

#include <cstdint>
#include <span>

#include "core/memory.h"
#include "platform/file.h"

namespace vzdocx::reader {

class ImportSource {
 public:
  ImportSource(platform::GlobalHandle block, platform::FileHandle file, const void* address)
      : block_(GlobalBlock::Borrow(block)), file_(file), address_(address) {}

  // The bytes of the first source that is given. They stay valid as long as this object.
  std::span<const uint8_t> Open();

 private:
  std::span<const uint8_t> OpenInputBlock();
  std::span<const uint8_t> OpenInputFile();
  std::span<const uint8_t> OpenInputMemory() const;

  GlobalBlock block_;  // the host's, or a copy of the file
  platform::FileHandle file_ = nullptr;
  const void* address_ = nullptr;
};

}  // namespace vzdocx::reader
