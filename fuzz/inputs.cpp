/*
 * Turns the bytes of a fuzzer into a DOCX package, either by replacing one entry of a fixed
 * package or by placing an OLE object in a new document. OleInput writes the layout that
 * PackageWithOleObject reads, so the two must change together. Short input is not refused: a
 * missing leading byte counts as zero, and the preview gets no more than what is left.
 */
#include "inputs.h"

#include <algorithm>
#include <array>

#include "hostdoc/bytes.h"
#include "support/rich_document.h"
#include "support/written_package.h"

namespace vzdocx::fuzz {
namespace {

constexpr uint16_t kStored = 0;
constexpr size_t kPreviewUnit = 8;

// Zero once the input is used up.
uint8_t TakeByte(std::span<const uint8_t>& input) {
  if (input.empty()) return 0;
  const uint8_t byte = input.front();
  input = input.subspan(1);
  return byte;
}

std::vector<test::ZipEntry> StoredEntriesOf(const test::WrittenPackage& package) {
  std::vector<test::ZipEntry> entries;
  for (const std::string& name : package.names()) {
    entries.push_back({.name = name, .content = package.Content(name), .method = kStored});
  }
  return entries;
}

}  // namespace

const std::vector<test::ZipEntry>& FixedEntries() {
  // Built on the first call and shared from then on, which is why PackageWithPart changes a copy.
  static const auto entries = StoredEntriesOf(test::WrittenPackage(test::RichDocument().Build()));
  return entries;
}

ByteBuffer PackageWithPart(std::span<const uint8_t> input) {
  std::vector<test::ZipEntry> entries = FixedEntries();
  test::ZipEntry& chosen = entries[TakeByte(input) % entries.size()];
  chosen.content = CharsOf(input);
  return test::BuildZip(entries);
}

ByteBuffer OleInput(PreviewFormat format, ByteBuffer preview, std::span<const uint8_t> storage) {
  // Rounds up to whole units: 13 bytes give (13 + 7) / 8 = 2 units, and the preview is padded with
  // zeros to 16. The count has to fit into the one byte that stores it.
  const auto units = Narrow<uint8_t>((preview.size() + kPreviewUnit - 1) / kPreviewUnit);
  preview.resize(units * kPreviewUnit);
  ByteBuffer input = {static_cast<uint8_t>(format), units};
  input.insert(input.end(), preview.begin(), preview.end());
  input.insert(input.end(), storage.begin(), storage.end());
  return input;
}

ByteBuffer PackageWithOleObject(std::span<const uint8_t> input) {
  constexpr std::array kPreviewNames = {"media/preview.png", "media/preview.wmf", "media/preview.emf"};
  const char* preview_name = kPreviewNames[TakeByte(input) % kPreviewNames.size()];
  const size_t claimed_size = TakeByte(input) * kPreviewUnit;
  // If the size byte claims 2 units but 5 bytes remain, the preview takes those 5 and the storage
  // is empty.
  const size_t preview_size = std::min(claimed_size, input.size());

  test::Package package(
      "<w:p><w:r><w:object><v:shape id='s' style='width:9pt;height:9pt'><v:imagedata r:id='preview'/></v:shape>"
      "<o:OLEObject Type='Embed' ProgID='Package' ShapeID='s' r:id='storage'/></w:object></w:r></w:p>");
  package.Image("preview", preview_name, input.first(preview_size));
  package.Embedding("storage", "embeddings/object.bin", input.subspan(preview_size));
  return package.Build();
}

}  // namespace vzdocx::fuzz
