// From an enhanced metafile to a Windows metafile.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vzdocx::platform {

// A WMF without placeable header; empty when the bytes are no EMF.
std::vector<uint8_t> EmfToMetafile(std::span<const uint8_t> emf);

}  // namespace vzdocx::platform
