// How the input of a fuzzer becomes a package.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/byte_buffer.h"
#include "support/zip_builder.h"

namespace vzdocx::fuzz {

// The entries of the fixed package, uncompressed.
const std::vector<test::ZipEntry>& FixedEntries();

// The first byte chooses one of the fixed entries, and the rest takes the place of its content.
ByteBuffer PackageWithPart(std::span<const uint8_t> input);

enum class PreviewFormat : uint8_t { kPng, kWmf, kEmf };

// A byte for the preview's format, a byte for its size in units of eight bytes, the preview, and the storage.
ByteBuffer OleInput(PreviewFormat format, ByteBuffer preview, std::span<const uint8_t> storage);
ByteBuffer PackageWithOleObject(std::span<const uint8_t> input);

}  // namespace vzdocx::fuzz
