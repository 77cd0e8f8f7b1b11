// The types of package relationships, in ordinal order. Most are listed only so that they count as known.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/vocabulary/keyword_table.h"

// clang-format off
#define VZDOCX_RELATIONSHIP_TYPES(X) \
  X(kStrictAFChunk, u"http://purl.oclc.org/ooxml/officeDocument/relationships/aFChunk") \
  X(kStrictAttachedTemplate, u"http://purl.oclc.org/ooxml/officeDocument/relationships/attachedTemplate") \
  X(kStrictAudio, u"http://purl.oclc.org/ooxml/officeDocument/relationships/audio") \
  X(kStrictChart, u"http://purl.oclc.org/ooxml/officeDocument/relationships/chart") \
  X(kStrictChartsheet, u"http://purl.oclc.org/ooxml/officeDocument/relationships/chartsheet") \
  X(kStrictCommentAuthors, u"http://purl.oclc.org/ooxml/officeDocument/relationships/commentAuthors") \
  X(kStrictComments, u"http://purl.oclc.org/ooxml/officeDocument/relationships/comments") \
  X(kStrictConnections, u"http://purl.oclc.org/ooxml/officeDocument/relationships/connections") \
  X(kStrictControl, u"http://purl.oclc.org/ooxml/officeDocument/relationships/control") \
  X(kStrictCustomProperties, u"http://purl.oclc.org/ooxml/officeDocument/relationships/customProperties") \
  X(kStrictCustomProperty, u"http://purl.oclc.org/ooxml/officeDocument/relationships/customProperty") \
  X(kStrictCustomXml, u"http://purl.oclc.org/ooxml/officeDocument/relationships/customXml") \
  X(kStrictCustomXmlProps, u"http://purl.oclc.org/ooxml/officeDocument/relationships/customXmlProps") \
  X(kStrictDiagramColors, u"http://purl.oclc.org/ooxml/officeDocument/relationships/diagramColors") \
  X(kStrictDiagramData, u"http://purl.oclc.org/ooxml/officeDocument/relationships/diagramData") \
  X(kStrictDiagramLayout, u"http://purl.oclc.org/ooxml/officeDocument/relationships/diagramLayout") \
  X(kStrictDiagramQuickStyle, u"http://purl.oclc.org/ooxml/officeDocument/relationships/diagramQuickStyle") \
  X(kStrictDialogsheet, u"http://purl.oclc.org/ooxml/officeDocument/relationships/dialogsheet") \
  X(kStrictDrawing, u"http://purl.oclc.org/ooxml/officeDocument/relationships/drawing") \
  X(kStrictEndnotes, u"http://purl.oclc.org/ooxml/officeDocument/relationships/endnotes") \
  X(kStrictExtendedProperties, u"http://purl.oclc.org/ooxml/officeDocument/relationships/extendedProperties") \
  X(kStrictExternalLink, u"http://purl.oclc.org/ooxml/officeDocument/relationships/externalLink") \
  X(kStrictExternalLinkPath, u"http://purl.oclc.org/ooxml/officeDocument/relationships/externalLinkPath") \
  X(kStrictFont, u"http://purl.oclc.org/ooxml/officeDocument/relationships/font") \
  X(kStrictFontTable, u"http://purl.oclc.org/ooxml/officeDocument/relationships/fontTable") \
  X(kStrictFooter, u"http://purl.oclc.org/ooxml/officeDocument/relationships/footer") \
  X(kStrictFootnotes, u"http://purl.oclc.org/ooxml/officeDocument/relationships/footnotes") \
  X(kStrictFrame, u"http://purl.oclc.org/ooxml/officeDocument/relationships/frame") \
  X(kStrictGlossaryDocument, u"http://purl.oclc.org/ooxml/officeDocument/relationships/glossaryDocument") \
  X(kStrictHandoutMaster, u"http://purl.oclc.org/ooxml/officeDocument/relationships/handoutMaster") \
  X(kStrictHeader, u"http://purl.oclc.org/ooxml/officeDocument/relationships/header") \
  X(kStrictHyperlink, u"http://purl.oclc.org/ooxml/officeDocument/relationships/hyperlink") \
  X(kStrictImage, u"http://purl.oclc.org/ooxml/officeDocument/relationships/image") \
  X(kStrictMailMergeHeaderSource, u"http://purl.oclc.org/ooxml/officeDocument/relationships/mailMergeHeaderSource") \
  X(kStrictMailMergeSource, u"http://purl.oclc.org/ooxml/officeDocument/relationships/mailMergeSource") \
  X(kStrictThumbnail, u"http://purl.oclc.org/ooxml/officeDocument/relationships/metadata/thumbnail") \
  X(kStrictNotesMaster, u"http://purl.oclc.org/ooxml/officeDocument/relationships/notesMaster") \
  X(kStrictNotesSlide, u"http://purl.oclc.org/ooxml/officeDocument/relationships/notesSlide") \
  X(kStrictNumbering, u"http://purl.oclc.org/ooxml/officeDocument/relationships/numbering") \
  X(kStrictOfficeDocument, u"http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument") \
  X(kStrictOleObject, u"http://purl.oclc.org/ooxml/officeDocument/relationships/oleObject") \
  X(kStrictPackage, u"http://purl.oclc.org/ooxml/officeDocument/relationships/package") \
  X(kStrictPivotCacheDefinition, u"http://purl.oclc.org/ooxml/officeDocument/relationships/pivotCacheDefinition") \
  X(kStrictPivotCacheRecords, u"http://purl.oclc.org/ooxml/officeDocument/relationships/pivotCacheRecords") \
  X(kStrictPivotTable, u"http://purl.oclc.org/ooxml/officeDocument/relationships/pivotTable") \
  X(kStrictPrinterSettings, u"http://purl.oclc.org/ooxml/officeDocument/relationships/printerSettings") \
  X(kStrictQueryTable, u"http://purl.oclc.org/ooxml/officeDocument/relationships/queryTable") \
  X(kStrictRevisionHeaders, u"http://purl.oclc.org/ooxml/officeDocument/relationships/revisionHeaders") \
  X(kStrictRevisionLog, u"http://purl.oclc.org/ooxml/officeDocument/relationships/revisionLog") \
  X(kStrictSettings, u"http://purl.oclc.org/ooxml/officeDocument/relationships/settings") \
  X(kStrictSharedStrings, u"http://purl.oclc.org/ooxml/officeDocument/relationships/sharedStrings") \
  X(kStrictSheetMetadata, u"http://purl.oclc.org/ooxml/officeDocument/relationships/sheetMetadata") \
  X(kStrictStyles, u"http://purl.oclc.org/ooxml/officeDocument/relationships/styles") \
  X(kStrictSubDocument, u"http://purl.oclc.org/ooxml/officeDocument/relationships/subDocument") \
  X(kStrictTable, u"http://purl.oclc.org/ooxml/officeDocument/relationships/table") \
  X(kStrictTableSingleCells, u"http://purl.oclc.org/ooxml/officeDocument/relationships/tableSingleCells") \
  X(kStrictTheme, u"http://purl.oclc.org/ooxml/officeDocument/relationships/theme") \
  X(kStrictThemeOverride, u"http://purl.oclc.org/ooxml/officeDocument/relationships/themeOverride") \
  X(kStrictTransform, u"http://purl.oclc.org/ooxml/officeDocument/relationships/transform") \
  X(kStrictUsernames, u"http://purl.oclc.org/ooxml/officeDocument/relationships/usernames") \
  X(kStrictVideo, u"http://purl.oclc.org/ooxml/officeDocument/relationships/video") \
  X(kStrictVolatileDependencies, u"http://purl.oclc.org/ooxml/officeDocument/relationships/volatileDependencies") \
  X(kStrictWebSettings, u"http://purl.oclc.org/ooxml/officeDocument/relationships/webSettings") \
  X(kStrictWorksheet, u"http://purl.oclc.org/ooxml/officeDocument/relationships/worksheet") \
  X(kStrictXmlMaps, u"http://purl.oclc.org/ooxml/officeDocument/relationships/xmlMaps") \
  X(kOffice2006ActiveXControlBinary, u"http://schemas.microsoft.com/office/2006/relationships/activeXControlBinary") \
  X(kOffice2006AttachedToolbars, u"http://schemas.microsoft.com/office/2006/relationships/attachedToolbars") \
  X(kOffice2006KeyMapCustomizations, u"http://schemas.microsoft.com/office/2006/relationships/keyMapCustomizations") \
  X(kOffice2006StylesWithEffects, u"http://schemas.microsoft.com/office/2006/relationships/stylesWithEffects") \
  X(kOffice2006UiExtensibility, u"http://schemas.microsoft.com/office/2006/relationships/ui/extensibility") \
  X(kOffice2006UiUserCustomization, u"http://schemas.microsoft.com/office/2006/relationships/ui/userCustomization") \
  X(kOffice2006VbaProject, u"http://schemas.microsoft.com/office/2006/relationships/vbaProject") \
  X(kOffice2007Hdphoto, u"http://schemas.microsoft.com/office/2007/relationships/hdphoto") \
  X(kOffice2007StylesWithEffects, u"http://schemas.microsoft.com/office/2007/relationships/stylesWithEffects") \
  X(kOffice2007UiExtensibility, u"http://schemas.microsoft.com/office/2007/relationships/ui/extensibility") \
  X(kOffice2011CommentsExtended, u"http://schemas.microsoft.com/office/2011/relationships/commentsExtended") \
  X(kOffice2011People, u"http://schemas.microsoft.com/office/2011/relationships/people") \
  X(kAFChunk, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/aFChunk") \
  X(kAttachedTemplate, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/attachedTemplate") \
  X(kAudio, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/audio") \
  X(kCalcChain, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain") \
  X(kChart, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart") \
  X(kChartsheet, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet") \
  X(kCommentAuthors, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/commentAuthors") \
  X(kComments, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments") \
  X(kConnections, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/connections") \
  X(kControl, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/control") \
  X(kCustomProperties, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/custom-properties") \
  X(kCustomProperty, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/customProperty") \
  X(kCustomXml, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/customXml") \
  X(kCustomXmlProps, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/customXmlProps") \
  X(kDiagramColors, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/diagramColors") \
  X(kDiagramData, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/diagramData") \
  X(kDiagramLayout, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/diagramLayout") \
  X(kDiagramQuickStyle, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/diagramQuickStyle") \
  X(kDialogsheet, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/dialogsheet") \
  X(kDrawing, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing") \
  X(kEndnotes, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/endnotes") \
  X(kExtendedProperties, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties") \
  X(kExternalLink, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/externalLink") \
  X(kExternalLinkPath, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/externalLinkPath") \
  X(kFont, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/font") \
  X(kFontTable, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/fontTable") \
  X(kFooter, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer") \
  X(kFootnotes, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes") \
  X(kFrame, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/frame") \
  X(kGlossaryDocument, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/glossaryDocument") \
  X(kHandoutMaster, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/handoutMaster") \
  X(kHeader, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header") \
  X(kHyperlink, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink") \
  X(kImage, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image") \
  X(kMailMergeHeaderSource, \
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/mailMergeHeaderSource") \
  X(kMailMergeSource, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/mailMergeSource") \
  X(kOfficeCoreProperties, \
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/metadata/core-properties") \
  X(kNotesMaster, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesMaster") \
  X(kNotesSlide, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesSlide") \
  X(kNumbering, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering") \
  X(kOfficeDocument, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument") \
  X(kOleObject, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/oleObject") \
  X(kPackage, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/package") \
  X(kPivotCacheDefinition, \
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/pivotCacheDefinition") \
  X(kPivotCacheRecords, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/pivotCacheRecords") \
  X(kPivotTable, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/pivotTable") \
  X(kPrinterSettings, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/printerSettings") \
  X(kQueryTable, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/queryTable") \
  X(kRecipientData, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/recipientData") \
  X(kRevisionHeaders, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/revisionHeaders") \
  X(kRevisionLog, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/revisionLog") \
  X(kSettings, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings") \
  X(kSharedStrings, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings") \
  X(kSheetMetadata, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sheetMetadata") \
  X(kStyles, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles") \
  X(kSubDocument, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/subDocument") \
  X(kTable, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/table") \
  X(kTableSingleCells, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/tableSingleCells") \
  X(kTheme, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme") \
  X(kThemeOverride, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/themeOverride") \
  X(kTransform, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/transform") \
  X(kUsernames, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/usernames") \
  X(kVideo, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/video") \
  X(kVmlDrawing, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/vmlDrawing") \
  X(kVolatileDependencies, \
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/volatileDependencies") \
  X(kWebSettings, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/webSettings") \
  X(kWorksheet, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet") \
  X(kXmlMaps, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/xmlMaps") \
  X(kLowerCaseCoreProperties, \
    u"http://schemas.openxmlformats.org/officedocument/2006/relationships/metadata/core-properties") \
  X(kDigitalSignatureCertificate, \
    u"http://schemas.openxmlformats.org/package/2006/relationships/digital-signature/certificate") \
  X(kDigitalSignatureOrigin, \
    u"http://schemas.openxmlformats.org/package/2006/relationships/digital-signature/origin") \
  X(kDigitalSignatureSignature, \
    u"http://schemas.openxmlformats.org/package/2006/relationships/digital-signature/signature") \
  X(kCoreProperties, u"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties") \
  X(kThumbnail, u"http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail")
// clang-format on

namespace vzdocx {

// Numbers the known relationship types by their row in the list above: kStrictAFChunk is 0, the
// next 1, and a text that matches no row is kUnknown, -1. The same list fills the text table, so
// an enumerator's value is also the index of its URI there. The rows must therefore stay sorted by
// code unit, where 'D' comes before 'd' and "officedocument" follows "officeDocument". A new row
// goes in at its sorted place, shifts the numbers after it and needs the array size raised. Strict
// and transitional forms, such as kStrictImage and kImage, are separate values, so a test for one
// does not match the other.
enum class RelationshipType : int16_t { kUnknown = -1, VZDOCX_RELATIONSHIP_TYPES(VZDOCX_ENUMERATOR) };

// Serves FindKeyword and KeywordText.
KeywordTable KeywordsOf(RelationshipType);

// What KeywordOrUnknown finds, through a hash index.
RelationshipType FindRelationshipType(std::u16string_view uri);

}  // namespace vzdocx
