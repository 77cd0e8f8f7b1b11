// Text made safe for XML: markup characters are escaped, and the characters that XML forbids are dropped.
#pragma once

#include <string>
#include <string_view>

namespace vzdocx {

// An attribute value stands between double quotes and must protect its tabs and line ends as well.
enum class XmlContext { kText, kAttribute };

void AppendEscapedXml(std::u16string& out, std::u16string_view text, XmlContext context);

// The most bytes that one code unit can turn into: "&quot;".
inline constexpr size_t kMaxEscapedXmlSize = 6;

// The same in UTF-8, into room for kMaxEscapedXmlSize bytes per code unit. Returns the end of what it wrote.
char* WriteEscapedXml(char* out, std::u16string_view text, XmlContext context);

}  // namespace vzdocx
