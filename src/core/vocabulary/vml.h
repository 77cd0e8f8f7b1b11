// The numbers of VML that both the import and the export need.
#pragma once

#include <cstdint>

namespace vzdocx {

// The values of o:spt; a document may give any other up to kTextBox.
enum class ShapeType : uint8_t {
  kNone = 0,
  kRectangle = 1,
  kRoundRectangle = 2,
  kEllipse = 3,
  kArc = 19,
  kLine = 20,
  kTextBlock = 24,
  kPictureFrame = 75,
  kTextBox = 202,
};

// Word puts a shape behind the text by taking this much off its z-index, which makes that negative.
inline constexpr int32_t kBehindTextOffset = 0x1E000000;

}  // namespace vzdocx
