// The default tab stops, which the host keeps in the slots of every format that has room for them.
#pragma once

#include <cstdint>
#include <span>

#include "hostdoc/para_format.h"
#include "hostdoc/text_block_cursor.h"

namespace vzdocx::writer {

// The width of the stops that fill a format which sets none, or else the host's own; 0 where a format of the first
// block has no stop at all, which shows that the default ones are switched off.
uint32_t FindDefaultTabWidth(std::span<const DecodedTextBlock> body);

// The width of the default stops in the block's formats: those of the document, unless the block holds no text and
// its stops are a grid of their own, as in the empty story that the host makes up for a page edge that shows nothing.
uint32_t BlockDefaultTabWidth(const DecodedTextBlock& block, uint32_t document_width);

// The slots without the default stops that follow the last stop of the paragraph's own, and without the stop at the
// left indent, which Word sets itself. Stops up to the last one that the format shares with `inherited` stay, since
// they are the style's.
HostTabSlots WithoutDefaultTabStops(const HostParaFormat& format, const HostTabSlots& inherited, uint32_t width);

}  // namespace vzdocx::writer
