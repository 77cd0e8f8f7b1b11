// Damages the entries of a ZIP archive one at a time, as a package from a stranger is often damaged.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/byte_buffer.h"

namespace vzdocx::test {

struct DamagedPackage {
  std::string part;  // the entry's name
  ByteBuffer bytes;
};

// A copy of the archive for each entry with stored data, in which one byte of that data is changed, so that the
// entry no longer inflates or no longer matches its checksum. Nothing for what is not a ZIP archive.
std::vector<DamagedPackage> DamageEachPart(std::span<const uint8_t> archive);

// A copy of the archive for each XML part, in which that part's markup is cut off in the middle of an element, as
// when a writer stopped short. The archive itself stays sound.
std::vector<DamagedPackage> TruncateEachXmlPart(std::span<const uint8_t> archive);

// Whether a package can be read at all without the part.
bool IsEssentialPart(const std::string& name);

}  // namespace vzdocx::test
