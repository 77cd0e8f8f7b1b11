// A whole ZIP archive in memory: no ZIP64, no encryption, one disk.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/memory.h"
#include "core/zip/part.h"

namespace vzdocx {

class ZipPackage {
 public:
  // Indexes an archive, which may be followed by anything. The bytes must outlive the package.
  [[nodiscard]] bool Open(std::span<const uint8_t> archive);

  // The entry of exactly that name, less one leading '/'; null when there is none. It lives as long as the package.
  const Part* GetPart(std::u16string_view name) const;
  const Part* GetPart(std::string_view utf8_name) const;

  // False, and nothing changes, when the name is taken.
  [[nodiscard]] bool AddPart(Part part);

  // In the byte order of the names, which is the order in which they are saved.
  const std::map<std::string, Part, std::less<>>& parts() const { return parts_; }

  // The archive, in a block of exactly its size; no block for a package without entries.
  // Throws std::bad_alloc, also for more than the format can hold: 4 GiB or 65535 entries.
  GlobalBlock Save() const;

 private:
  uint64_t GetSize() const;
  void Write(std::span<uint8_t> archive) const;

  std::map<std::string, Part, std::less<>> parts_;
};

}  // namespace vzdocx
