// The content types of package parts, in ordinal order.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/vocabulary/keyword_table.h"

// clang-format off
#define VZDOCX_CONTENT_TYPES(X) \
  X(kHtml, u"application/html") \
  X(kRtf, u"application/rtf") \
  X(kTxt, u"application/txt") \
  X(kExcelMacroWorkbook, u"application/vnd.ms-excel.sheet.macroEnabled.12") \
  X(kActiveX, u"application/vnd.ms-office.activeX") \
  X(kActiveXXml, u"application/vnd.ms-office.activeX+xml") \
  X(kPowerPointMacroPresentation, u"application/vnd.ms-powerpoint.presentation.macroEnabled.12") \
  X(kWordMacroDocument, u"application/vnd.ms-word.document.macroEnabled.12") \
  X(kMacroEnabledTemplate, u"application/vnd.ms-word.template.macroEnabledTemplate.main+xml") \
  X(kVbaData, u"application/vnd.ms-word.vbaData+xml") \
  X(kCustomProperties, u"application/vnd.openxmlformats-officedocument.custom-properties+xml") \
  X(kCustomXmlProperties, u"application/vnd.openxmlformats-officedocument.customXmlProperties+xml") \
  X(kChart, u"application/vnd.openxmlformats-officedocument.drawingml.chart+xml") \
  X(kDiagramColors, u"application/vnd.openxmlformats-officedocument.drawingml.diagramColors+xml") \
  X(kDiagramData, u"application/vnd.openxmlformats-officedocument.drawingml.diagramData+xml") \
  X(kDiagramLayout, u"application/vnd.openxmlformats-officedocument.drawingml.diagramLayout+xml") \
  X(kDiagramStyle, u"application/vnd.openxmlformats-officedocument.drawingml.diagramStyle+xml") \
  X(kExtendedProperties, u"application/vnd.openxmlformats-officedocument.extended-properties+xml") \
  X(kOleObject, u"application/vnd.openxmlformats-officedocument.oleObject") \
  X(kPackage, u"application/vnd.openxmlformats-officedocument.package") \
  X(kPresentation, u"application/vnd.openxmlformats-officedocument.presentationml.presentation") \
  X(kWorkbook, u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet") \
  X(kTheme, u"application/vnd.openxmlformats-officedocument.theme+xml") \
  X(kComments, u"application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml") \
  X(kWordDocument, u"application/vnd.openxmlformats-officedocument.wordprocessingml.document") \
  X(kGlossary, u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.glossary+xml") \
  X(kMainDocument, u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml") \
  X(kEndnotes, u"application/vnd.openxmlformats-officedocument.wordprocessingml.endnotes+xml") \
  X(kFontTable, u"application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml") \
  X(kFooter, u"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml") \
  X(kFootnotes, u"application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml") \
  X(kHeader, u"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml") \
  X(kMailMergeRecipientData, \
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.mailMergeRecipientData+xml") \
  X(kMain, u"application/vnd.openxmlformats-officedocument.wordprocessingml.main+xml") \
  X(kNumbering, u"application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml") \
  X(kSettings, u"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml") \
  X(kStyles, u"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml") \
  X(kTemplate, u"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml") \
  X(kWebSettings, u"application/vnd.openxmlformats-officedocument.wordprocessingml.webSettings+xml") \
  X(kCoreProperties, u"application/vnd.openxmlformats-package.core-properties+xml") \
  X(kSignatureCertificate, u"application/vnd.openxmlformats-package.digital-signature-certificate") \
  X(kSignatureOrigin, u"application/vnd.openxmlformats-package.digital-signature-origin") \
  X(kSignature, u"application/vnd.openxmlformats-package.digital-signature-xmlsignature+xml") \
  X(kRelationships, u"application/vnd.openxmlformats-package.relationships+xml") \
  X(kApplicationXml, u"application/xml") \
  X(kBmp, u"image/bmp") \
  X(kGif, u"image/gif") \
  X(kJpeg, u"image/jpeg") \
  X(kPict, u"image/pict") \
  X(kPng, u"image/png") \
  X(kTiff, u"image/tiff") \
  X(kUnknownImage, u"image/unknown") \
  X(kXBmp, u"image/x-bmp") \
  X(kEmf, u"image/x-emf") \
  X(kXMsBmp, u"image/x-ms-bmp") \
  X(kWmf, u"image/x-wmf") \
  X(kTextXml, u"text/xml")
// clang-format on

namespace vzdocx {

// The enumerators and the table of texts in content_types.cpp expand from the same rows, so a
// value is also a row number: kHtml is 0, kRtf 1, kTxt 2. FindContentType casts the row it finds
// straight to this type. Rows are sorted by their text, not by the enumerator's name. A new one
// must fit both the ordinal and the caseless order, and the count of 57 asserted beside the table
// must change with it; the values after it move up by one. kUnknownImage is a listed type,
// "image/unknown", and differs from kUnknown, which has no row. The bitmap types kBmp, kXBmp and
// kXMsBmp stay distinct in a lookup.
enum class ContentType : int16_t { kUnknown = -1, VZDOCX_CONTENT_TYPES(VZDOCX_ENUMERATOR) };

// Serves FindKeyword and KeywordText.
KeywordTable KeywordsOf(ContentType);

// As a package declares it: media types compare without case and without their parameters ("image/jpeg;base64"), and
// image/jpg is a common name for JPEG.
std::optional<ContentType> FindContentType(std::u16string_view text);

}  // namespace vzdocx
