// A test's view of an imported block.
#include "support/block_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "support/block_builder.h"

namespace vzdocx::test {
namespace {

// The exception ends the test at the failed call, so no view is built on an empty result.
ByteBuffer BytesOrThrow(CallResult result, const std::string& call) {
  if (result.code != VZ_SUCCESS) throw std::runtime_error("the " + call + " gave code " + std::to_string(result.code));
  return std::move(result.bytes);
}

std::u16string Legible(std::u16string data) {
  // For data of NULs alone the search gives npos, which wraps to 0 when 1 is added, and the whole
  // string is erased.
  data.erase(data.find_last_not_of(u'\0') + 1);
  std::replace(data.begin(), data.end(), u'\0', u'|');
  return data;
}

TextProperty PropertyWithId(const DecodedTextBlock& block, uint16_t id) {
  // Id 0 means that a run has no property; any other id has to be in the table.
  if (id == 0) return {};
  const auto found = std::ranges::find(block.properties, id, &TextProperty::id);
  if (found == block.properties.end()) throw std::out_of_range("no property has the id " + std::to_string(id));
  return *found;
}

}  // namespace

PictureData ObjectView::picture() const {
  // A barcode or chart keeps its picture inside its extension data; for other kinds the object's
  // data is read as the picture itself.
  const bool is_extension = kind() == ObjectKind::kBarcode || kind() == ObjectKind::kChart;
  return ReadPictureData(is_extension ? extension().picture : object_.data);
}

ByteBuffer ObjectView::picture_file() const {
  // The result of picture() only points into the block, so the bytes are copied for the caller to
  // keep.
  const auto file = picture().file;
  return {file.begin(), file.end()};
}

ByteBuffer ObjectView::ole_storage() const {
  const auto storage = FindOleItem(object_.data).storage;
  return {storage.begin(), storage.end()};
}

// data() is a copy, so the nested view owns its bytes and does not depend on this object.
BlockView ObjectView::frame() const { return BlockView(data()); }

// GoogleTest finds this by its name and argument when a comparison fails; the kind appears as its
// number.
void PrintTo(const MarkedText& marked, std::ostream* out) {
  *out << "{kind " << static_cast<int>(marked.kind) << ", " << testing::PrintToString(marked.data) << ", "
       << testing::PrintToString(marked.text) << "}";
}

uint32_t TextView::Find(std::u16string_view text) const {
  const size_t index = block_.text.find(text);
  if (index == std::u16string::npos) {
    throw std::out_of_range(testing::PrintToString(text) + " is not in " + testing::PrintToString(block_.text));
  }
  // The index counts from 0 and positions from 1: "b" in "ab" is at index 1 and position 2.
  return static_cast<uint32_t>(index + 1);
}

vzdocx::TextRun TextView::run(uint32_t position) const {
  for (const vzdocx::TextRun& run : block_.runs) {
    // The first test keeps the unsigned subtraction from wrapping. A run with first 3 and length 2
    // holds positions 3 and 4.
    if (position >= run.first && position - run.first < run.length) return run;
  }
  // The last run also stands for the end of the last paragraph.
  if (position == block_.text.size()) return block_.runs.back();
  throw std::out_of_range("no run holds position " + std::to_string(position));
}

TextParagraph TextView::paragraph(uint32_t position) const {
  if (const TextParagraph* found = block_.ParagraphAt(position)) return *found;
  throw std::out_of_range("no paragraph holds position " + std::to_string(position));
}

TextProperty TextView::property(uint32_t position) const { return PropertyWithId(block_, run(position).property_id); }

// Joins neighbouring runs by property id. Runs with the ids 4, 4, 0, 4 give two entries, as the
// run without a property separates them.
std::vector<MarkedText> TextView::marked() const {
  std::vector<MarkedText> all;
  uint16_t previous_id = 0;
  for (const vzdocx::TextRun& run : block_.runs) {
    if (run.property_id != 0) {
      if (run.property_id != previous_id) {
        const TextProperty found = PropertyWithId(block_, run.property_id);
        all.push_back({found.kind, Legible(found.data), {}});
      }
      // An entry exists by now: previous_id starts at 0, so the first run with a property has
      // added one.
      all.back().text += block_.text.substr(run.first - 1U, run.length);
    }
    // Also set for a run without a property, so that the same id after a gap starts a new entry.
    previous_id = run.property_id;
  }
  return all;
}

HostCell TextView::cell(size_t row, size_t column, size_t group) const {
  const TextRowGroup& rows = block_.row_groups.at(group);
  // Without this check a column that is too large would give a cell of a later row: with 3 cells
  // per row, row 0 and column 3 is index 3, the first cell of row 1. A bad row is left to at().
  if (column >= rows.cells_per_row) throw std::out_of_range("there is no column " + std::to_string(column));
  return rows.cells.at(row * rows.cells_per_row + column);
}

CellBorders TextView::borders(size_t row, size_t column, size_t group) const {
  // Border numbers count from 1. A 0 wraps to a huge index, for which at() throws.
  return block_.cell_borders.at(cell(row, column, group).borders - 1U);
}

std::u16string TextView::cell_text(size_t row, size_t column, size_t group) const {
  const HostCell found = cell(row, column, group);
  // A cell whose last position lies before its first has no characters. Otherwise the closing mark
  // is dropped: 5 to 7 gives the text of 5 and 6, and 5 to 5 gives an empty string.
  return found.last < found.first ? u"" : text(found.first, found.last - 1U);
}

// Puts the bytes under shared ownership before anything is read, so that the views and objects
// taken from this one can keep them alive.
BlockView::BlockView(ByteBuffer bytes) : BlockView(std::make_shared<const ByteBuffer>(std::move(bytes))) {}

BlockView::BlockView(const SharedBytes& bytes) : TextView(bytes, HostDocBlock(*bytes).Story().Open()) {
  const HostDocBlock whole(*bytes);
  // A new cursor starts again at the first text block, so story_ also holds the one that the base
  // class shows. Each Open moves the cursor on until nothing remains.
  for (TextBlockCursor cursor = whole.Story(); cursor.remaining() != 0;) story_.emplace_back(bytes, cursor.Open());
  document_ = whole.ReadDocumentRecord().value();
  sections_ = whole.ReadSections();
}

std::u16string BlockView::story_text() const {
  std::u16string all;
  // text() leaves out a block's last character, so a mark is put back after each piece, and the
  // one after the last piece is removed below.
  for (const TextView& piece : story_) all += piece.text() + kParagraphMark;
  all.pop_back();
  return all;
}

uint16_t BlockView::StyleNumber(std::u16string_view name) const {
  const auto found = std::ranges::find(document_.styles, name, &HostStyle::name);
  if (found == document_.styles.end()) throw std::out_of_range("there is no style " + testing::PrintToString(name));
  // A style's number is its place in the table plus 1; of two styles with one name, the first
  // counts.
  return static_cast<uint16_t>(found - document_.styles.begin() + 1);
}

std::u16string BlockView::StyleName(uint32_t number) const {
  return number == 0 ? u"" : document_.styles.at(number - 1).name;
}

bool BlockView::HasStory(HeaderFooterKind kind, size_t section) const {
  // An empty text_block means that the section has no story of this kind itself. A section out of
  // range throws here.
  return !sections_.at(section).stories[kind].text_block.empty();
}

TextView BlockView::Story(HeaderFooterKind kind, size_t section) const {
  // HasStory has also checked the section number, which the unchecked index below relies on.
  if (!HasStory(kind, section)) throw std::out_of_range("the section has no such header or footer of its own");
  return {owner(), TextBlockCursor(sections_[section].stories[kind].text_block).Open()};
}

BlockView Import(const Package& package, uint32_t options) {
  return BlockView(BytesOrThrow(CallImport(package.Build(), options), "import"));
}

BlockView ImportBody(std::string_view children, uint32_t options) { return Import(Package(children), options); }

BlockView ImportParagraph(std::string_view children, uint32_t options) {
  return ImportBody("<w:p>" + std::string(children) + "</w:p>", options);
}

BlockView ImportRun(std::string_view children, uint32_t options) {
  return ImportParagraph("<w:r>" + std::string(children) + "</w:r>", options);
}

// Not with the rest of the block builder, which the unit tests link without the library.
WrittenPackage Export(std::span<const uint8_t> block) {
  return WrittenPackage(BytesOrThrow(CallExport(block), "export"));
}

WrittenPackage Convert(const Package& package, uint32_t options) {
  HostFilterParams params = MakeParams(options);
  // Import and export get the same params object, so whatever the import writes into it reaches
  // the export, as in one host session.
  const ByteBuffer block = BytesOrThrow(CallImport(package.Build(), &params), "import");
  return WrittenPackage(BytesOrThrow(CallExport(block, &params), "export"));
}

WrittenPackage Convert(std::string_view body, uint32_t options) { return Convert(Package(body), options); }

std::pair<WrittenPackage, WrittenPackage> ConvertTwice(const Package& package) {
  HostFilterParams params = MakeParams();
  ByteBuffer archive = package.Build();
  std::vector<ByteBuffer> written;
  for (int round = 0; round < 2; ++round) {
    const ByteBuffer block = BytesOrThrow(CallImport(archive, &params), "import");
    // The written package is the input of the next round. The assignment copies it, so written
    // keeps both results: the first from the given package, the second from the first.
    archive = written.emplace_back(BytesOrThrow(CallExport(block, &params), "export"));
  }
  return {WrittenPackage(written[0]), WrittenPackage(written[1])};
}

}  // namespace vzdocx::test
