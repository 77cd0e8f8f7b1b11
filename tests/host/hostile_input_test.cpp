// Input that is made to exhaust the stack, the memory or the host's patience.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "reader/formats/format_markup.h"
#include "support/host_calls.h"
#include "support/host_system.h"
#include "support/rich_document.h"
#include "support/written_package.h"
#include "support/zip_builder.h"

namespace vzdocx::test {
namespace {

using std::string;

// Builds packages that are small or simple to make but costly to read, and checks that each ends
// in success or in one particular error code. Most tests pass their package to CodeOf, which
// imports it and exports the result on a stack of one mebibyte. Nested makes depth, Numbered makes
// chains and cycles, and Repeat makes bulk out of things stored once. Several tests pair a
// harmless amount with an excessive one, to show that it is the amount that is refused.
constexpr size_t kMebibyte = size_t{1} << 20;
const size_t kDepth = HostileDepth();

// The first code that is not success, of the import and then the export, on the smallest stack that hosts have.
uint16_t CodeOf(const ByteBuffer& package) {
  CallResult result;
  RunWithStack(kMebibyte, [&] {
    result = CallImport(package);
    // The export takes the import's bytes and then overwrites the result, so its code is returned
    // only if the import succeeded.
    if (result.code == VZ_SUCCESS) result = CallExport(result.bytes);
  });
  return result.code;
}

uint16_t CodeOf(const Package& package) { return CodeOf(package.Build()); }

string Nested(const string& open, const string& inner, const string& close, size_t depth = kDepth) {
  return Repeat(open, depth) + inner + Repeat(close, depth);
}

string Numbered(size_t count, const std::function<string(const string&, const string&)>& markup_of) {
  string markup;
  // The second number wraps to 0 at the end: a count of 3 gives (0, 1), (1, 2) and (2, 0). Markup
  // that refers to it therefore forms a cycle.
  for (size_t i = 0; i < count; ++i) markup += markup_of(std::to_string(i), std::to_string((i + 1) % count));
  return markup;
}

string InParagraph(const string& runs) { return "<w:p>" + runs + "</w:p>"; }
string InPict(const string& shapes) { return InParagraph("<w:r><w:pict>" + shapes + "</w:pict></w:r>"); }
string FieldChar(const string& type) { return "<w:r><w:fldChar w:fldCharType='" + type + "'/></w:r>"; }
string Table(const string& rows) { return "<w:tbl>" + rows + "</w:tbl><w:p/>"; }

string SectionWithHeader(const string& id) {
  return Paragraph("", "<w:sectPr><w:headerReference w:type='default' r:id='" + id + "'/></w:sectPr>");
}

const string kSize = " style='width:9pt;height:9pt'";
const string kPicture = "<v:shape id='s'" + kSize + "><v:imagedata r:id='i'/></v:shape>";

std::vector<ZipEntry> EntriesOf(const Package& package) {
  // Reads the built package back into plain entries, so that a test can add further ones with
  // false sizes before zipping them again.
  const WrittenPackage written(package.Build());
  std::vector<ZipEntry> entries;
  for (const string& name : written.names()) entries.push_back({.name = name, .content = written.Content(name)});
  return entries;
}

TEST(HostileInput, AnEntryIsNotInflatedBeyondItsSizeOrTheLimit) {
  string noise;
  // Noise hardly compresses, so about a mebibyte of it remains. At deflate's limit of about 1032
  // to 1 that could yield 512 MiB, so the third check meets the limit on content and not the one
  // on density, as the second does.
  for (uint32_t x = 1; noise.size() < kMebibyte;) noise += static_cast<char>((x = x * 1664525 + 1013904223) >> 24);
  const auto code_of = [](const string& content, uint32_t declared_size) {
    return CodeOf(BuildZip({{.name = "[Content_Types].xml", .content = content, .size = declared_size}}));
  };
  EXPECT_EQ(code_of(string(16 * kMebibyte, ' '), 100), VZ_READ_ERROR);
  EXPECT_EQ(code_of("<Types/>", UINT32_MAX), VZ_READ_ERROR);
  EXPECT_EQ(code_of(noise, 512 * kMebibyte + 1), VZ_OUT_OF_MEMORY);
}

TEST(HostileInput, EntriesThatOverlapAreRefused) {
  constexpr uint32_t kShared = 100000;
  const auto code_with = [](int overlapping) {
    std::vector<ZipEntry> entries = EntriesOf(Package(Paragraph("text")));
    // Each entry claims 100000 compressed bytes though it has hardly any, so its range reaches
    // across the entries behind it. The stored "shared" entry at the end is long enough to keep
    // these ranges within the archive.
    for (int i = 0; i < overlapping; ++i) entries.push_back({.name = std::to_string(i), .compressed_size = kShared});
    entries.push_back({.name = "shared", .content = string(kShared, ' '), .method = 0});
    return CodeOf(BuildZip(entries));
  };
  EXPECT_EQ(code_with(1), VZ_SUCCESS);  // may be mere damage
  EXPECT_EQ(code_with(100), VZ_UNUSABLE_INPUT);
}

TEST(HostileInput, EntitiesAreNeitherExpandedNorFetched) {
  // e0 stands for ten times e1, and so on up to e29, whose next number is 0 and which holds "ha".
  // Full expansion would give 10 to the power of 29 copies.
  const string laughs = Numbered(30, [](const string& n, const string& next) {
    return "<!ENTITY e" + n + " '" + (next == "0" ? "ha" : Repeat("&e" + next + ";", 10)) + "'>";
  });
  const string document = WrittenPackage(Package(Paragraph("&e0;")).Build()).Content("word/document.xml");
  for (const string& entities : {laughs, string("<!ENTITY e0 SYSTEM 'file:///etc/passwd'>"),
                                 string("<!ENTITY % p SYSTEM 'http://example.invalid/a.dtd'>%p;")}) {
    // The DOCTYPE has to precede the root element, so all that stood before the root is replaced
    // by it.
    const string xml = "<!DOCTYPE w:document [" + entities + "]>" + document.substr(document.find("<w:document"));
    EXPECT_EQ(CodeOf(Package().Entry("word/document.xml", xml)), VZ_INVALID_CONTENT) << entities;
  }
}

TEST(HostileInput, DeepNestingNeedsNoStack) {
  const string run = TextRun("text");
  const string paragraph = InParagraph(run);
  // A level of text boxes opens six elements, hence kDepth / 6. The complex fields nest without
  // nested elements: their begin and end marks are siblings, so the depth arises only in how the
  // fields are matched.
  const std::pair<const char*, string> bodies[] = {
      {"unknown", Nested("<x:a>", "", "</x:a>") + paragraph},
      {"custom XML", Nested("<w:customXml>", paragraph, "</w:customXml>")},
      {"groups", InPict(Nested("<v:group" + kSize + ">", kPicture, "</v:group>"))},
      {"text boxes", Nested("<w:p><w:r><w:pict><v:rect" + kSize + "><v:textbox><w:txbxContent>", paragraph,
                            "</w:txbxContent></v:textbox></v:rect></w:pict></w:r></w:p>", kDepth / 6)},
      {"simple fields", InParagraph(Nested("<w:fldSimple w:instr='IF'>", run, "</w:fldSimple>"))},
      {"complex fields", InParagraph(Nested(FieldChar("begin"), run, FieldChar("end")))},
      {"controls", Nested("<w:sdt><w:sdtContent>", paragraph, "</w:sdtContent></w:sdt>")},
      {"a control's properties", "<w:sdt><w:sdtPr>" + Nested("<w:rPr>", "", "</w:rPr>") + "</w:sdtPr><w:sdtContent>" +
                                     paragraph + "</w:sdtContent></w:sdt>"},
  };
  for (const auto& [name, body] : bodies) {
    EXPECT_EQ(CodeOf(Package(body).Image("i", "a.png", OnePixelPng())), VZ_SUCCESS) << name;
  }
}

TEST(HostileInput, TablesNestUpToALimit) {
  const auto code_of = [](size_t depth) {
    return CodeOf(Package(Nested("<w:tbl><w:tr><w:tc>", "<w:p/>", "</w:tc></w:tr></w:tbl><w:p/>", depth)));
  };
  EXPECT_EQ(code_of(256), VZ_SUCCESS);
  EXPECT_EQ(code_of(kDepth), VZ_INTERNAL_ERROR);
}

TEST(HostileInput, CyclesOfStylesAndListsEnd) {
  // The last style is based on the first, so the 5000 styles form one ring, which the paragraph
  // below enters at s7. Following basedOn until a style has no base would never end.
  const string styles = Numbered(5000, [](const string& n, const string& next) {
    return "<w:style w:type='paragraph' w:styleId='s" + n + "'><w:basedOn w:val='s" + next + "'/><w:next w:val='s" +
           next + "'/><w:pPr><w:numPr><w:numId w:val='1'/></w:numPr></w:pPr><w:rPr><w:b/></w:rPr></w:style>";
  });
  const string lists = Numbered(3, [](const string& n, const string& next) {
    return "<w:abstractNum w:abstractNumId='" + n + "'><w:styleLink w:val='s" + n + "'/><w:numStyleLink w:val='s" +
           next + "'/><w:lvl w:ilvl='0'><w:pStyle w:val='s" + n + "'/><w:lvlText w:val='%1%2'/><w:pPr><w:numPr>" +
           "<w:numId w:val='" + next + "'/></w:numPr></w:pPr></w:lvl></w:abstractNum><w:num w:numId='" + n +
           "'><w:abstractNumId w:val='" + next + "'/></w:num>";
  });
  EXPECT_EQ(CodeOf(Package(Paragraph("text", "<w:pStyle w:val='s7'/>")).Styles(styles).Numbering(lists)), VZ_SUCCESS);
}

// Each would take gigabytes or minutes, from a package of some kilobytes.
TEST(HostileInput, WhatIsStoredOnceIsNotRepeatedWithoutEnd) {
  const string long_text(kMebibyte, 'a');
  const ByteBuffer zeros(4 * kMebibyte);
  // One cell spans 65000 columns. Filling the grid for the 5000 rows put beneath it would take 325
  // million places.
  const string wide_row = "<w:tr><w:tc><w:tcPr><w:gridSpan w:val='65000'/></w:tcPr><w:p/></w:tc></w:tr>";
  const string text_box = "<v:rect" + kSize + "><v:textbox><w:txbxContent><w:p/></w:txbxContent></v:textbox></v:rect>";
  const string styles = Numbered(2000, [](const string& n, const string&) {
    return "<w:style w:type='paragraph' w:styleId='s" + n + "'><w:name w:val='s" + n + "'/><w:qFormat/></w:style>";
  });
  // The links use up nearly all of the allowance, and take no memory for it.
  const auto after_many_links = [&](const string& body, size_t links = 500) {
    // All links name one relationship whose target has a mebibyte, so 500 of them count as 500 MiB
    // and the 5000 of the "link" case as nearly 5 GiB.
    return Package(Repeat(InParagraph("<w:hyperlink r:id='l'/>"), links) + body).Relationship("l", "image", long_text);
  };
  // One text box with 2000 styles still fits beside the links. The case "styles of frames" has 200
  // such boxes and does not, so it is the repetition that counts.
  EXPECT_EQ(CodeOf(after_many_links(InPict(text_box)).Styles(styles)), VZ_SUCCESS);
  const string full_row = "<w:tr>" + Repeat("<w:tc><w:p/></w:tc>", 1000) + "</w:tr>";
  EXPECT_EQ(CodeOf(after_many_links(Table(Repeat(full_row, 10)))), VZ_SUCCESS);  // repeats nothing

  const auto restarting_section = [](const string& n, const string&) {
    // A section without a header of its own takes over the previous one. With 5000 sections that
    // each restart the numbering, the header of 1000 * 200 characters would be needed up to 5000
    // times, a billion characters.
    return Paragraph("", "<w:sectPr><w:pgNumType w:start='" + n + "'/></w:sectPr>");
  };
  const string merging_cell = "<w:tc><w:tcPr><w:hMerge w:val='restart'/><w:hMerge/></w:tcPr><w:p/></w:tc>";
  // In "picture" and "storage", 5000 uses of one 4 MiB entry would take about 20 GB. In "headers",
  // a and b alternate, so no section has the header of the one before it, and 2000 copies of 10000
  // paragraphs would arise.
  const std::pair<const char*, Package> packages[] = {
      {"picture", Package(Repeat(InPict(kPicture), 5000)).Image("i", "a.png", zeros)},
      {"storage", Package(Repeat(InPict(kPicture + "<o:OLEObject ShapeID='s' r:id='o'/>"), 5000))
                      .Image("i", "a.png", OnePixelPng())
                      .Embedding("o", "a.bin", zeros)},
      {"link", after_many_links("", 5000)},
      {"shape type",
       after_many_links(InPict("<v:shapetype id='t'><v:textbox><w:txbxContent>" + Paragraph(long_text) +
                               "</w:txbxContent></v:textbox></v:shapetype>" + Repeat("<v:shape type='t'/>", 100)))},
      {"styles of frames", after_many_links(Repeat(InPict(text_box), 200)).Styles(styles)},
      {"grid", Package(Table(wide_row + Repeat("<w:tr><w:tc><w:p/></w:tc></w:tr>", 5000)))},
      {"merges", after_many_links(Table("<w:tr>" + Repeat(merging_cell, 10000) + "</w:tr>"))},
      {"page numbers", Package(SectionWithHeader("a") + Numbered(5000, restarting_section))
                           .Header("a", Repeat(Paragraph(string(200, 'a')), 1000))},
      {"headers", Package(Repeat(SectionWithHeader("a") + SectionWithHeader("b"), 1000))
                      .Header("a", Repeat("<w:p/>", 10000))
                      .Header("b", Repeat("<w:p/>", 10000))},
  };
  for (const auto& [name, package] : packages) EXPECT_EQ(CodeOf(package), VZ_OUT_OF_MEMORY) << name;
}

TEST(HostileInput, NorIsTheTextOfAListLevel) {
  using namespace formats;
  // The level's text of one mebibyte would be written out for each of 5000 items.
  const Package package = Package(Repeat(Item(), 5000)).Numbering(List(Level(0, string(kMebibyte, 'a') + "%1")));
  EXPECT_EQ(CallImport(package.Build()).code, VZ_OUT_OF_MEMORY);
}

TEST(HostileInput, AClosedFileGivesAWriteError) {
  const HostMemory block(CallImport(RichDocument().Build()).bytes);
  // The temporary file is destroyed at the end of this statement, so the handle is already closed
  // when the export gets it.
  void* closed = TempFile().handle();
  EXPECT_EQ(VZ_Export(block.handle(), closed, nullptr, nullptr, nullptr), VZ_WRITE_ERROR);
}

}  // namespace
}  // namespace vzdocx::test
