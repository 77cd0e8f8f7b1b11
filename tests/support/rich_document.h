// One small document that has a little of everything.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/byte_buffer.h"
#include "support/package_builder.h"

namespace vzdocx::test {

// A part of the document, and the children of its root.
struct RichPart {
  void (*put)(Package& package, std::string_view children);
  std::string_view children;
};

std::span<const RichPart> RichParts();
ByteBuffer OnePixelPng();
Package RichDocument();

// The stories, styles and lists of the document's export, less the relationship numbers, which run on across exports.
std::string StableContent(std::span<const uint8_t> exported);

}  // namespace vzdocx::test
