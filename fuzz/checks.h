// What must hold of every conversion, whatever its input. A breach ends the process.
#pragma once

#include <cstdint>
#include <span>

namespace vzdocx::fuzz {

// If the block is exported at all, every XML part of the package is well-formed. Returns the result code.
uint16_t CheckExport(std::span<const uint8_t> block);
// If the package is imported at all, its block adds up, is exported with success and passes CheckExport.
void CheckImport(std::span<const uint8_t> package);

}  // namespace vzdocx::fuzz
