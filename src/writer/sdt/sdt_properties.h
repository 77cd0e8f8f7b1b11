// The properties of a content control: read from the XML that the import stored, filtered, and written again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/xml/xml_writer.h"

namespace vzdocx::writer {

struct SdtElementRule;

struct SdtAttribute {
  Namespace space = Namespace::kWord;
  Attribute name = Attribute::kUnknown;
  std::u16string value;
};

// An element that passed the filters, with its children in the order of the schema.
struct SdtElement {
  // Appends the element with all that is in it, and returns it.
  XmlNode& Replay(XmlNode& parent) const;

  const SdtElementRule* rule = nullptr;
  std::vector<SdtAttribute> attributes;
  std::vector<SdtElement> children;
};

class SdtLoader {
 public:
  SdtLoader();
  ~SdtLoader();

  // The w:sdt in the data of a field; nothing when its XML does not load or holds no properties.
  std::optional<SdtElement> LoadSdtProperties(std::u16string_view data);

 private:
  class Parser;
  std::unique_ptr<Parser> parser_;  // made for the first control
};

}  // namespace vzdocx::writer
