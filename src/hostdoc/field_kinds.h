// The kinds of field that the host knows, and which of them it wants imported as fields.
#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vzdocx {

// clang-format off
#define VZDOCX_FIELD_KINDS(X) \
  X(kRef, 3, "REF") X(kXe, 4, "XE") X(kFtnRef, 5, "FTNREF") \
  X(kSet, 6, "SET") X(kIf, 7, "IF") X(kIndex, 8, "INDEX") \
  X(kTc, 9, "TC") X(kStyleRef, 10, "STYLEREF") X(kRd, 11, "RD") \
  X(kSeq, 12, "SEQ") X(kToc, 13, "TOC") X(kInfo, 14, "INFO") \
  X(kTitle, 15, "TITLE") X(kSubject, 16, "SUBJECT") X(kAuthor, 17, "AUTHOR") \
  X(kKeywords, 18, "KEYWORDS") X(kComments, 19, "COMMENTS") X(kLastSavedBy, 20, "LASTSAVEDBY") \
  X(kCreateDate, 21, "CREATEDATE") X(kSaveDate, 22, "SAVEDATE") X(kPrintDate, 23, "PRINTDATE") \
  X(kRevNum, 24, "REVNUM") X(kEditTime, 25, "EDITTIME") X(kNumPages, 26, "NUMPAGES") \
  X(kNumWords, 27, "NUMWORDS") X(kNumChars, 28, "NUMCHARS") X(kFileName, 29, "FILENAME") \
  X(kTemplate, 30, "TEMPLATE") X(kDate, 31, "DATE") X(kTime, 32, "TIME") \
  X(kPage, 33, "PAGE") X(kFormula, 34, "=") X(kQuote, 35, "QUOTE") \
  X(kInclude, 36, "INCLUDE") X(kPageRef, 37, "PAGEREF") X(kAsk, 38, "ASK") \
  X(kFillIn, 39, "FILLIN") X(kData, 40, "DATA") X(kNext, 41, "NEXT") \
  X(kNextIf, 42, "NEXTIF") X(kSkipIf, 43, "SKIPIF") X(kMergeRec, 44, "MERGEREC") \
  X(kDde, 45, "DDE") X(kDdeAuto, 46, "DDEAUTO") X(kGlossary, 47, "GLOSSARY") \
  X(kPrint, 48, "PRINT") X(kEq, 49, "EQ") X(kGoToButton, 50, "GOTOBUTTON") \
  X(kMacroButton, 51, "MACROBUTTON") X(kAutoNumOut, 52, "AUTONUMOUT") X(kAutoNumLgl, 53, "AUTONUMLGL") \
  X(kAutoNum, 54, "AUTONUM") X(kImport, 55, "IMPORT") X(kLink, 56, "LINK") \
  X(kSymbol, 57, "SYMBOL") X(kEmbed, 58, "EMBED") X(kMergeField, 59, "MERGEFIELD") \
  X(kUserName, 60, "USERNAME") X(kUserInitials, 61, "USERINITIALS") X(kUserAddress, 62, "USERADDRESS") \
  X(kBarcode, 63, "BARCODE") X(kDocVariable, 64, "DOCVARIABLE") X(kSection, 65, "SECTION") \
  X(kSectionPages, 66, "SECTIONPAGES") X(kIncludePicture, 67, "INCLUDEPICTURE") X(kIncludeText, 68, "INCLUDETEXT") \
  X(kFileSize, 69, "FILESIZE") X(kFormText, 70, "FORMTEXT") X(kFormCheckBox, 71, "FORMCHECKBOX") \
  X(kNoteRef, 72, "NOTEREF") X(kToa, 73, "TOA") X(kTa, 74, "TA") \
  X(kMergeSeq, 75, "MERGESEQ") X(kPrivate, 77, "PRIVATE") X(kDatabase, 78, "DATABASE") \
  X(kAutoText, 79, "AUTOTEXT") X(kCompare, 80, "COMPARE") X(kAddIn, 81, "ADDIN") \
  X(kSubscriber, 82, "SUBSCRIBER") X(kFormDropDown, 83, "FORMDROPDOWN") X(kAdvance, 84, "ADVANCE") \
  X(kDocProperty, 85, "DOCPROPERTY") X(kDisplayNfc, 86, "DISPLAYNFC") X(kControl, 87, "CONTROL") \
  X(kHyperlink, 88, "HYPERLINK") X(kAutoTextList, 89, "AUTOTEXTLIST") X(kListNum, 90, "LISTNUM") \
  X(kHtmlControl, 91, "HTMLCONTROL") X(kBidiOutline, 92, "BIDIOUTLINE") X(kAddressBlock, 93, "ADDRESSBLOCK") \
  X(kGreetingLine, 94, "GREETINGLINE") X(kShape, 95, "SHAPE") X(kCitation, 96, "CITATION") \
  X(kBibliography, 97, "BIBLIOGRAPHY") X(kSdtCell, 98, "SDTCELL") X(kSdtRun, 99, "SDTRUN") \
  X(kSdtBlock, 100, "SDTBLOCK") X(kSdtRow, 101, "SDTROW")
// clang-format on

enum class FieldKind : uint8_t {
  kUnknown = 0,
#define VZDOCX_FIELD_ENUMERATOR(name, number, keyword) name = (number),
  VZDOCX_FIELD_KINDS(VZDOCX_FIELD_ENUMERATOR)
#undef VZDOCX_FIELD_ENUMERATOR
};

inline constexpr size_t kFieldKindCount = static_cast<size_t>(FieldKind::kSdtRow) + 1;

// Empty for kUnknown.
std::u16string_view FieldName(FieldKind kind);
// The keyword must be in upper case.
FieldKind FieldKindFromName(std::u16string_view keyword);

constexpr bool IsFormField(FieldKind kind) {
  return kind == FieldKind::kFormText || kind == FieldKind::kFormCheckBox || kind == FieldKind::kFormDropDown;
}
constexpr bool IsContentControl(FieldKind kind) { return kind >= FieldKind::kSdtCell && kind <= FieldKind::kSdtRow; }

// By default the host wants no fields at all.
class ImportedFieldKinds {
 public:
  // For a host that wants fields but lists no keywords.
  static ImportedFieldKinds Usual();
  static ImportedFieldKinds ReadFieldNameList(std::span<const std::u16string> keywords);

  bool IsFieldKindImported(FieldKind kind, bool in_header_or_footer) const;

 private:
  bool wants_fields_ = false;
  std::bitset<kFieldKindCount> kinds_;
};

}  // namespace vzdocx
