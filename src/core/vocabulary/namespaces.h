// The XML namespaces that the filter knows, in the ordinal order of their URIs, with the prefixes it writes.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/vocabulary/keyword_table.h"

// clang-format off
#define VZDOCX_NAMESPACES(X) \
  X(kStrictChart, u"http://purl.oclc.org/ooxml/drawingml/chart", u"") \
  X(kStrictChartDrawing, u"http://purl.oclc.org/ooxml/drawingml/chartDrawing", u"") \
  X(kStrictDiagram, u"http://purl.oclc.org/ooxml/drawingml/diagram", u"") \
  X(kStrictLockedCanvas, u"http://purl.oclc.org/ooxml/drawingml/lockedCanvas", u"") \
  X(kStrictDrawingMain, u"http://purl.oclc.org/ooxml/drawingml/main", u"a") \
  X(kStrictPicture, u"http://purl.oclc.org/ooxml/drawingml/picture", u"pic") \
  X(kStrictSpreadsheetDrawing, u"http://purl.oclc.org/ooxml/drawingml/spreadsheetDrawing", u"") \
  X(kStrictWordDrawing, u"http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing", u"wp") \
  X(kStrictBibliography, u"http://purl.oclc.org/ooxml/officeDocument/bibliography", u"") \
  X(kStrictCharacteristics, u"http://purl.oclc.org/ooxml/officeDocument/characteristics", u"") \
  X(kStrictCustomProperties, u"http://purl.oclc.org/ooxml/officeDocument/customProperties", u"") \
  X(kStrictCustomXml, u"http://purl.oclc.org/ooxml/officeDocument/customXml", u"") \
  X(kStrictCustomXmlDataProps, u"http://purl.oclc.org/ooxml/officeDocument/customXmlDataProps", u"") \
  X(kStrictVariantTypes, u"http://purl.oclc.org/ooxml/officeDocument/docPropsVTypes", u"vt") \
  X(kStrictExtendedProperties, u"http://purl.oclc.org/ooxml/officeDocument/extendedProperties", u"") \
  X(kStrictMath, u"http://purl.oclc.org/ooxml/officeDocument/math", u"") \
  X(kStrictRelationships, u"http://purl.oclc.org/ooxml/officeDocument/relationships", u"r") \
  X(kStrictSharedTypes, u"http://purl.oclc.org/ooxml/officeDocument/sharedTypes", u"s") \
  X(kStrictPresentation, u"http://purl.oclc.org/ooxml/presentationml/main", u"") \
  X(kStrictSchemaLibrary, u"http://purl.oclc.org/ooxml/schemaLibrary/main", u"") \
  X(kStrictSpreadsheet, u"http://purl.oclc.org/ooxml/spreadsheetml/main", u"") \
  X(kStrictWord, u"http://purl.oclc.org/ooxml/wordprocessingml/main", u"w") \
  X(kDcmiType, u"http://purl.org/dc/dcmitype/", u"dcmitype") \
  X(kDublinCore, u"http://purl.org/dc/elements/1.1/", u"dc") \
  X(kDublinCoreTerms, u"http://purl.org/dc/terms/", u"dcterms") \
  X(kWord2006, u"http://schemas.microsoft.com/office/word/2006/wordml", u"") \
  X(kWordGroup2008, u"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingGroup", u"") \
  X(kWordShape2008, u"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingShape", u"") \
  X(kWord2010, u"http://schemas.microsoft.com/office/word/2010/wordml", u"w14") \
  X(kWordCanvas2010, u"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas", u"") \
  X(kWordDrawing2010, u"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing", u"") \
  X(kWordGroup2010, u"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup", u"") \
  X(kWordShape2010, u"http://schemas.microsoft.com/office/word/2010/wordprocessingShape", u"") \
  X(kWord2012, u"http://schemas.microsoft.com/office/word/2012/wordml", u"w15") \
  X(kChart, u"http://schemas.openxmlformats.org/drawingml/2006/chart", u"") \
  X(kChartDrawing, u"http://schemas.openxmlformats.org/drawingml/2006/chartDrawing", u"") \
  X(kDiagram, u"http://schemas.openxmlformats.org/drawingml/2006/diagram", u"") \
  X(kLockedCanvas, u"http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas", u"") \
  X(kDrawingMain, u"http://schemas.openxmlformats.org/drawingml/2006/main", u"a") \
  X(kPicture, u"http://schemas.openxmlformats.org/drawingml/2006/picture", u"pic") \
  X(kSpreadsheetDrawing, u"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing", u"") \
  X(kWordDrawing, u"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing", u"wp") \
  X(kMarkupCompatibility, u"http://schemas.openxmlformats.org/markup-compatibility/2006", u"mc") \
  X(kBibliography, u"http://schemas.openxmlformats.org/officeDocument/2006/bibliography", u"") \
  X(kCharacteristics, u"http://schemas.openxmlformats.org/officeDocument/2006/characteristics", u"") \
  X(kCustomProperties, u"http://schemas.openxmlformats.org/officeDocument/2006/custom-properties", u"") \
  X(kCustomXml, u"http://schemas.openxmlformats.org/officeDocument/2006/customXml", u"") \
  X(kCustomXmlDataProps, u"http://schemas.openxmlformats.org/officeDocument/2006/customXmlDataProps", u"") \
  X(kVariantTypes, u"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes", u"vt") \
  X(kExtendedProperties, u"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties", u"") \
  X(kMath, u"http://schemas.openxmlformats.org/officeDocument/2006/math", u"") \
  X(kRelationships, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships", u"r") \
  X(kSharedTypes, u"http://schemas.openxmlformats.org/officeDocument/2006/sharedTypes", u"s") \
  X(kContentTypes, u"http://schemas.openxmlformats.org/package/2006/content-types", u"") \
  X(kDigitalSignature, u"http://schemas.openxmlformats.org/package/2006/digital-signature", u"") \
  X(kCoreProperties, u"http://schemas.openxmlformats.org/package/2006/metadata/core-properties", u"cp") \
  X(kPackageRelationships, u"http://schemas.openxmlformats.org/package/2006/relationships", u"") \
  X(kPresentation, u"http://schemas.openxmlformats.org/presentationml/2006/main", u"") \
  X(kSchemaLibrary, u"http://schemas.openxmlformats.org/schemaLibrary/2006/main", u"") \
  X(kSpreadsheet, u"http://schemas.openxmlformats.org/spreadsheetml/2006/main", u"") \
  X(kWord, u"http://schemas.openxmlformats.org/wordprocessingml/2006/main", u"w") \
  X(kExtension, u"http://schemas.vzdocx.example/wordml/2019/main", u"vz19") \
  X(kXmlns, u"http://www.w3.org/2000/xmlns/", u"") \
  X(kSchemaInstance, u"http://www.w3.org/2001/XMLSchema-instance", u"xsi") \
  X(kXml, u"http://www.w3.org/XML/1998/namespace", u"xml") \
  X(kLegacyExcel, u"urn:schemas-microsoft-com:office:excel", u"") \
  X(kLegacyOffice, u"urn:schemas-microsoft-com:office:office", u"o") \
  X(kLegacyPowerPoint, u"urn:schemas-microsoft-com:office:powerpoint", u"") \
  X(kLegacyWord, u"urn:schemas-microsoft-com:office:word", u"w10") \
  X(kVml, u"urn:schemas-microsoft-com:vml", u"v")
// clang-format on

namespace vzdocx {

// VZDOCX_ENUMERATOR keeps the first argument of each row and drops the URI and the prefix, while
// namespaces.cpp expands the same list into its table, so a value is also a row there.
// kStrictChart follows kUnknown and is 0; kVml, the last of 70, is 69. kNone and kUnknown are
// negative and turn into huge numbers when cast to size_t, which RowOf answers with an empty row.
// The order matters beyond the lookup: IsStrictNamespace tests a range, and ToTransitional counts
// offsets inside runs of rows, so a row added within a run needs its twin at the same offset.
enum class Namespace : int16_t { kNone = -2, kUnknown = -1, VZDOCX_NAMESPACES(VZDOCX_ENUMERATOR) };

// kNone for the empty URI, kUnknown for one that is not listed.
Namespace FindNamespace(std::u16string_view uri);

// Both are empty for kNone and kUnknown, and the prefix for a namespace that is never written with one.
std::u16string_view NamespaceUri(Namespace ns);
// A prefix does not identify a namespace: kStrictWord and kWord both give "w", and
// kStrictDrawingMain and kDrawingMain both give "a". Nor does an empty prefix mean that the
// namespace is unknown, since kMath has a URI but no prefix; NamespaceUri tells the two cases
// apart. The views returned by both functions point to string literals in the table, so they stay
// valid for the whole run of the program, although RowOf hands out its row by value.
std::u16string_view NamespacePrefix(Namespace ns);

// This works because the Strict URIs share a beginning that sorts before the other URIs, which
// puts them in rows 0 to 21 without a gap; kNone and kUnknown are negative and fail the lower
// bound. ToTransitional relies on this test: its search through the runs has no end check and
// stops because a Strict value is at least kStrictChart, the start of the last run tried. For
// kStrictMath, row 15, it passes the run that starts at 18, takes the one at 8, and adds the
// offset 7 to kBibliography, row 43, which gives row 50, kMath.
constexpr bool IsStrictNamespace(Namespace ns) { return ns >= Namespace::kStrictChart && ns <= Namespace::kStrictWord; }

// The Transitional twin of a Strict namespace; any other is returned as it is.
Namespace ToTransitional(Namespace ns);

}  // namespace vzdocx
