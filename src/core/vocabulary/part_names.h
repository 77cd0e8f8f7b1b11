// The names of the parts that every export may write.
#pragma once

#include <string_view>

namespace vzdocx {

inline constexpr std::u16string_view kAppPropertiesPartName = u"/docProps/app.xml";
inline constexpr std::u16string_view kCorePropertiesPartName = u"/docProps/core.xml";
inline constexpr std::u16string_view kFontTablePartName = u"/word/fontTable.xml";
inline constexpr std::u16string_view kNumberingPartName = u"/word/numbering.xml";
inline constexpr std::u16string_view kSettingsPartName = u"/word/settings.xml";
inline constexpr std::u16string_view kStylesPartName = u"/word/styles.xml";

}  // namespace vzdocx
