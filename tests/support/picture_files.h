// Small files of the kinds that pictures and OLE objects come in, written without the filter's own code.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/byte_buffer.h"

namespace vzdocx::test {

// Little-endian values of 16 and of 32 bits.
ByteBuffer Words(std::initializer_list<int64_t> values);
ByteBuffer DoubleWords(std::initializer_list<int64_t> values);
ByteBuffer Join(std::initializer_list<ByteBuffer> pieces);
ByteBuffer Slice(std::span<const uint8_t> bytes, size_t offset, size_t count = std::dynamic_extent);
bool Contains(std::span<const uint8_t> bytes, std::span<const uint8_t> piece);

// Each draws a rectangle. The WMF has no placeable header; the EMF is padded with a comment of that many bytes.
ByteBuffer FrameWmf(int16_t width, int16_t height);
ByteBuffer FrameEmf(uint32_t padding = 0);
// A DIB of 2 x 2 pixels and 24 bits, with its header.
ByteBuffer SmallBitmap();

// A PNG file of one row, whatever its height, in the colour type and depth given; `chunks` go before its data.
ByteBuffer Png(uint8_t color_type, uint8_t depth, const ByteBuffer& row, const ByteBuffer& chunks = {},
               uint32_t width = 2, uint32_t height = 1);
ByteBuffer PngChunk(std::string_view type, const ByteBuffer& data);
// 32 bits, as PNG writes its numbers.
ByteBuffer BigEndian(size_t value);

// The streams of a storage by their ASCII names. Each is shorter than 4096 bytes.
using Streams = std::map<std::string, ByteBuffer>;
inline constexpr std::string_view kStorageClassId = "0123456789abcdef";
// After the header come one sector for each of the two allocation tables, the directory, and the streams.
ByteBuffer CompoundFile(const Streams& streams);
// The stream "\2OlePres000" for a WMF (clipboard format 3) or a DIB (8).
ByteBuffer Presentation(uint32_t format, const ByteBuffer& data);

}  // namespace vzdocx::test
