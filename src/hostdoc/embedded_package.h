// The kind of a file that an OLE storage holds as its package, as the file itself tells it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vzdocx {

// The content type of the main part that the package's own content types name, such as the workbook part of a
// workbook; empty when they name none. Nothing when the file is no package.
std::optional<std::u16string> MainContentTypeOf(std::span<const uint8_t> file);

}  // namespace vzdocx
