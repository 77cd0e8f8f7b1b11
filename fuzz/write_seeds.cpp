// write_seeds FOLDER: a first corpus for each fuzzer, and the dictionary of the part fuzzer.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "core/strings.h"
#include "core/vocabulary/attributes.h"
#include "core/vocabulary/elements.h"
#include "hostdoc/bytes.h"
#include "hostdoc/wmf.h"
#include "inputs.h"
#include "platform/posix/compound_file.h"
#include "support/host_calls.h"
#include "support/rich_document.h"

namespace vzdocx::fuzz {
namespace {

using std::filesystem::path;

void Save(const path& name, std::string_view content) {
  std::filesystem::create_directories(name.parent_path());
  std::ofstream file;
  // Set before the file is opened, so that a failure to open throws too.
  file.exceptions(std::ios::failbit | std::ios::badbit);
  file.open(name, std::ios::binary);
  // The flush brings a write error out here, where it can still throw. The destructor would close
  // the file without a word.
  file << content << std::flush;
}

// One package seeds two corpora, since the block that its import gives is a seed for the block
// fuzzer. The package is saved first, so one that cannot be imported is still there to look at.
void SavePackageAndBlock(const path& folder, const std::string& name, const ByteBuffer& package) {
  Save(folder / "package" / name, CharsOf(package));
  const test::CallResult block = test::CallImport(package);
  if (block.code != VZ_SUCCESS) throw std::runtime_error("the seed '" + name + "' cannot be imported");
  Save(folder / "block" / name, CharsOf(block.bytes));
}

ByteBuffer Numbers(std::initializer_list<uint32_t> numbers) {
  ByteBuffer bytes;
  for (const uint32_t number : numbers) ByteWriter(bytes).Record(number);
  return bytes;
}

// With a ProgID, a presentation that is a bitmap of one pixel, and a storage inside.
ByteBuffer OleStorage() {
  platform::CompoundStorage root;
  // An octal escape ends before the letter C, whereas a hexadecimal one would take the C in as a
  // digit.
  root.streams = {{"\1CompObj", Numbers({0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0x414243})},
                  {"\2OlePres001", Numbers({UINT32_MAX, 8, 4, 1,        UINT32_MAX, 0, 0, 26, 26, 44,  // the head
                                            40,         1, 1, 0x180001, 0,          4, 0, 0,  0,  0,  0xFF})}};
  platform::CompoundStorage& inner = root.storages.emplace_back();
  inner.name = "Inner";
  inner.streams = {{"Contents", Numbers({1})}};
  return platform::WriteCompoundFile(root).value();
}

// A header and the record that ends the file.
ByteBuffer EmptyEmf() {
  return Numbers({1,  88, 0, 0,  9, 9, 0, 0, 260, 260, 0x464D4520, 0x10000, 108, 2, 1, 0, 0, 0, 96, 96, 25, 25,  //
                  14, 20, 0, 16, 20});
}

void SaveOleSeeds(const path& folder) {
  const ByteBuffer storage = OleStorage();
  // The last seed names a format that its preview does not have. OleInput pads its single byte to
  // one unit of eight.
  const std::pair<std::string, ByteBuffer> seeds[] = {
      {"png", OleInput(PreviewFormat::kPng, test::OnePixelPng(), storage)},
      {"wmf", OleInput(PreviewFormat::kWmf, BuildPlaceholderWmf(9, 9), storage)},
      {"emf", OleInput(PreviewFormat::kEmf, EmptyEmf(), storage)},
      {"unknown", OleInput(PreviewFormat::kWmf, {0}, storage)}};
  for (const auto& [name, input] : seeds) {
    Save(folder / "ole" / name, CharsOf(input));
    // The prefix keeps these names apart from the other seeds in the same two folders.
    SavePackageAndBlock(folder, "ole-" + name, PackageWithOleObject(input));
  }
}

// Gives one quoted name a line, the form in which libFuzzer reads a dictionary. The walk starts at
// zero and stops at the first empty text, so the names must be numbered without gaps, and text_of
// must answer the number after the last one with an empty text.
template <typename Name>
std::string DictionaryOf(std::u16string_view (*text_of)(Name)) {
  std::string lines;
  for (int row = 0; !text_of(static_cast<Name>(row)).empty(); ++row) {
    lines += '"' + ToUtf8(text_of(static_cast<Name>(row))) + "\"\n";
  }
  return lines;
}

void SaveSeeds(const path& folder) {
  SavePackageAndBlock(folder, "deflated", test::RichDocument().Build());
  SavePackageAndBlock(folder, "stored", test::BuildZip(FixedEntries()));
  for (size_t index = 0; index < FixedEntries().size(); ++index) {
    // The index goes in front as a single byte, which PackageWithPart takes off again. For entry 3
    // that byte is 3, and 3 modulo the number of entries is 3, so the seed rebuilds the fixed
    // package unchanged.
    Save(folder / "part" / std::to_string(index), static_cast<char>(index) + FixedEntries()[index].content);
  }
  SaveOleSeeds(folder);
  Save(folder / "part.dict", DictionaryOf(ElementName) + DictionaryOf(AttributeName));
}

}  // namespace
}  // namespace vzdocx::fuzz

// The try block spans the whole function, so a failed write or a seed that cannot be imported ends
// with its message and exit code 1.
int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("usage: write_seeds FOLDER");
  vzdocx::fuzz::SaveSeeds(argv[1]);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
