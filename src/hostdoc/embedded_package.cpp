// Reads the content types of an embedded package as far as its first main part.
#include "hostdoc/embedded_package.h"

#include <string_view>

#include "core/zip/zip_package.h"
#include "platform/sax_reader.h"

namespace vzdocx {
namespace {

constexpr std::u16string_view kMainSuffix = u".main+xml";

class MainTypeFinder final : public platform::SaxHandler {
 public:
  std::u16string main_type;

 private:
  enum Token : int32_t { kOther, kOverride, kContentType };

  int32_t NamespaceTokenOf(std::u16string_view /*uri*/) override { return kOther; }
  int32_t ElementTokenOf(std::u16string_view name) override { return name == u"Override" ? kOverride : kOther; }
  int32_t AttributeTokenOf(std::u16string_view name) override { return name == u"ContentType" ? kContentType : kOther; }
  void StartElement(const platform::SaxName& name, const platform::SaxAttributes& attributes) override {
    if (name.name_token != kOverride || !main_type.empty()) return;
    for (size_t i = 0; i < attributes.size(); ++i) {
      const std::u16string_view value = attributes.value(i);
      if (attributes.name(i).name_token == kContentType && value.ends_with(kMainSuffix)) main_type = value;
    }
  }
  void EndElement(const platform::SaxName& /*name*/) override {}
  void Characters(std::u16string_view /*text*/) override {}
};

}  // namespace

std::optional<std::u16string> MainContentTypeOf(std::span<const uint8_t> file) {
  ZipPackage package;
  if (!package.Open(file)) return std::nullopt;
  const Part* types = package.GetPart(u"[Content_Types].xml");
  const std::optional<ByteBuffer> markup = types ? types->GetDataUnlessDamaged() : std::nullopt;
  if (!markup) return std::nullopt;
  MainTypeFinder finder;
  platform::SaxReader reader(finder);
  if (reader.Parse(*markup) != platform::SaxResult::kSuccess) return std::u16string();
  return std::move(finder.main_type);
}

}  // namespace vzdocx
