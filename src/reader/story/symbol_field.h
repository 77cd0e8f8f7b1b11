// The instruction of a SYMBOL field.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vzdocx::reader {

struct SymbolInstruction {
  char16_t code = 0;
  std::u16string_view font;  // empty: that of the run
  int32_t size = 0;          // half-points; 0: that of the run
};

// `arguments` is the instruction after its keyword. Gives nothing unless it begins with the code of a character.
std::optional<SymbolInstruction> ParseSymbolInstruction(std::u16string_view arguments);

}  // namespace vzdocx::reader
