// Imports a package and looks at the block that the host gets. Positions count from 1, as the host's do.
//
// Whatever is asked for and is not there throws, which fails the test. Records are returned by value, so a view may
// be a temporary: ImportRun(xml).font(1).weight.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hostdoc/host_doc_block.h"
#include "support/host_calls.h"
#include "support/package_builder.h"
#include "support/written_package.h"

namespace vzdocx::test {

class BlockView;
using SharedBytes = std::shared_ptr<const ByteBuffer>;

// An inline or floating object. The spans in its results last as long as any view of the block.
class ObjectView {
 public:
  ObjectView(SharedBytes owner, const PlacedObject& object) : owner_(std::move(owner)), object_(object) {}

  ObjectKind kind() const { return object_.placement.kind; }
  ObjectPlacement placement() const { return object_.placement; }
  ByteBuffer data() const { return {object_.data.begin(), object_.data.end()}; }

  // Also of a barcode or chart.
  PictureData picture() const;
  ByteBuffer picture_file() const;
  ExtensionData extension() const { return ReadExtensionData(object_.data); }
  ByteBuffer ole_storage() const;
  // The nested block of a text frame.
  BlockView frame() const;

 private:
  SharedBytes owner_;
  PlacedObject object_;
};

// Adjacent characters that carry the same property.
struct MarkedText {
  PropertyKind kind = PropertyKind::kNone;
  std::u16string data;  // without its closing NULs, and with '|' for each of the others
  std::u16string text;

  bool operator==(const MarkedText&) const = default;
};
void PrintTo(const MarkedText& marked, std::ostream* out);

// One text block.
class TextView {
 public:
  TextView(SharedBytes owner, DecodedTextBlock block) : owner_(std::move(owner)), block_(std::move(block)) {}

  // Every table as it was read: runs, fonts, paragraphs, formats, row_groups, cell_borders, properties, sections...
  const DecodedTextBlock& block() const { return block_; }

  // Without the last character, which ends the last paragraph.
  std::u16string text() const { return block_.text.substr(0, block_.text.size() - 1); }
  std::u16string text(uint32_t first, uint32_t last) const { return block_.text.substr(first - 1, last + 1 - first); }
  // Where `text` first stands.
  uint32_t Find(std::u16string_view text) const;

  vzdocx::TextRun run(uint32_t position = 1) const;
  FontEntry font(uint32_t position = 1) const { return block_.fonts.at(run(position).font - 1U); }
  std::u16string face(uint32_t position = 1) const { return std::u16string(font(position).face()); }

  TextParagraph paragraph(uint32_t position = 1) const;
  HostParaFormat format(uint32_t position = 1) const { return FormatEntry(position).format; }
  HostListFormat list(uint32_t position = 1) const { return FormatEntry(position).list; }
  // The string of a list format's prefix_text or suffix_text, or of an object's name_id.
  std::u16string String(uint32_t id) const { return std::u16string(block_.String(id)); }

  // Of kind kNone where the run has none.
  TextProperty property(uint32_t position = 1) const;
  // The fields, links, bookmarks and content controls, in the order of the text; a marker has no text.
  std::vector<MarkedText> marked() const;

  // Groups, rows, columns and objects count from 0.
  const std::vector<TextRowGroup>& row_groups() const { return block_.row_groups; }
  HostCell cell(size_t row, size_t column, size_t group = 0) const;
  CellBorders borders(size_t row, size_t column, size_t group = 0) const;
  // Without the cell's last paragraph mark.
  std::u16string cell_text(size_t row, size_t column, size_t group = 0) const;

  size_t object_count() const { return block_.objects.size(); }
  size_t floating_count() const { return block_.floating_objects.size(); }
  ObjectView object(size_t index = 0) const { return {owner_, block_.objects.at(index)}; }
  ObjectView floating(size_t index = 0) const { return {owner_, block_.floating_objects.at(index)}; }

 protected:
  const SharedBytes& owner() const { return owner_; }

 private:
  ParaFormatEntry FormatEntry(uint32_t position) const { return block_.formats.at(paragraph(position).format - 1U); }

  SharedBytes owner_;
  DecodedTextBlock block_;
};

// A whole block, or that of a text frame. As a TextView it is its first text block.
class BlockView : public TextView {
 public:
  explicit BlockView(ByteBuffer bytes);

  const ByteBuffer& bytes() const { return *owner(); }
  const std::vector<TextView>& story() const { return story_; }
  // The text of all text blocks, with a paragraph mark between them.
  std::u16string story_text() const;

  // Page values, title, path, styles and the styles' strings.
  const DocumentRecord& document() const { return document_; }
  HostDocHeader page() const { return document_.header; }
  HostStyleRecord style(std::u16string_view name) const { return document_.styles[StyleNumber(name) - 1U].record; }
  uint16_t StyleNumber(std::u16string_view name) const;
  // Of a style's number, as in paragraph().style, run().style, based_on and next; empty for 0.
  std::u16string StyleName(uint32_t number) const;

  // Sections count from 0.
  const std::vector<HostSectionInfo>& sections() const { return sections_; }
  HostSectionInfo section(size_t index = 0) const { return sections_.at(index); }
  bool HasStory(HeaderFooterKind kind, size_t section = 0) const;
  TextView Story(HeaderFooterKind kind, size_t section = 0) const;
  TextView header(size_t section = 0) const { return Story(HeaderFooterKind::kHeader, section); }
  TextView footer(size_t section = 0) const { return Story(HeaderFooterKind::kFooter, section); }

 private:
  explicit BlockView(const SharedBytes& bytes);

  std::vector<TextView> story_;
  DocumentRecord document_;
  std::vector<HostSectionInfo> sections_;
};

// An import or export that fails, fails the test; CallImport gives the result code.
BlockView Import(const Package& package, uint32_t options = kLinksAndFields);
// Of the children of w:body, of one w:p, and of one w:r.
BlockView ImportBody(std::string_view children, uint32_t options = kLinksAndFields);
BlockView ImportParagraph(std::string_view children, uint32_t options = kLinksAndFields);
BlockView ImportRun(std::string_view children, uint32_t options = kLinksAndFields);
// An import, and the export of its block.
WrittenPackage Convert(const Package& package, uint32_t options = kLinksAndFields);
WrittenPackage Convert(std::string_view body, uint32_t options = kLinksAndFields);
// The package converted, and what that gives converted again; a document should come back as it went.
std::pair<WrittenPackage, WrittenPackage> ConvertTwice(const Package& package);

}  // namespace vzdocx::test
