// One small document that has a little of everything.
#pragma once

#include <span>
#include <string>

#include "core/byte_buffer.h"
#include "support/package_builder.h"

namespace vzdocx::test {

ByteBuffer OnePixelPng();
Package RichDocument();

// The stories, styles and lists of the document's export, less the relationship numbers, which run on across exports.
std::string StableContent(std::span<const uint8_t> exported);

}  // namespace vzdocx::test
