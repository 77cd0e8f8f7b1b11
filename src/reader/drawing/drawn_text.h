// The stories of what VML draws rather than holds, written as the content of a text box to be read like one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "reader/drawing/shape_props.h"

namespace vzdocx::reader {

class Dispatcher;

// Whether the current element is the content of a text box, in the main namespace or in that of Word 2006.
bool IsTextBoxContent(const Dispatcher& dispatch);

// Appends the markup of paragraphs to the content of a text box, which an empty story begins.
void AppendToTextBoxStory(std::u16string& story, std::u16string_view paragraphs);

// One empty paragraph no taller than the rule, whose frame's fill is what shows.
std::u16string RuleStory(int32_t height);

// The text of WordArt, centred, line by line, in its font, weight and slant and in the colour of the shape's fill, as
// large as the shape leaves room for.
std::u16string WordArtStory(const ShapeProps& shape);

}  // namespace vzdocx::reader
