// One import: a DOCX package becomes a host document block.
//
// CFImport conducts. Its state is the components at the end of the class; its functions are the element handlers (see
// dispatch/dispatcher.h for their protocol) and the steps that join several components, listed by defining file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/memory.h"
#include "hostdoc/host_doc_info.h"
#include "hostdoc/string_pool.h"
#include "platform/sax_reader.h"
#include "reader/collector/paragraph_collector.h"
#include "reader/dispatch/alternate_content.h"
#include "reader/dispatch/dispatcher.h"
#include "reader/dispatch/held_children.h"
#include "reader/dispatch/prefix_scope.h"
#include "reader/dispatch/sax_recording.h"
#include "reader/dispatch/xml_capture.h"
#include "reader/drawing/drawing_state.h"
#include "reader/drawing/ole_object_list.h"
#include "reader/drawing/shape_list.h"
#include "reader/formats/current_formats.h"
#include "reader/formats/font_slot.h"
#include "reader/formats/font_table.h"
#include "reader/formats/numbering.h"
#include "reader/formats/prop_token_list.h"
#include "reader/formats/style_table.h"
#include "reader/formats/theme.h"
#include "reader/host_settings.h"
#include "reader/import_source.h"
#include "reader/package/document_settings.h"
#include "reader/package/package_index.h"
#include "reader/package/uri_resolver.h"
#include "reader/result/shape_position.h"
#include "reader/result/text_flow.h"
#include "reader/story/bookmark_list.h"
#include "reader/story/content_control.h"
#include "reader/story/field_stack.h"
#include "reader/story/framed_paragraphs.h"
#include "reader/story/host_para_format.h"
#include "reader/story/list_counters.h"
#include "reader/story/run_marker.h"
#include "reader/story/section_list.h"
#include "reader/story/story_state.h"
#include "reader/story/table_outlines.h"
#include "reader/tables/table_props.h"
#include "reader/tables/table_stack.h"

namespace vzdocx::reader {

// Whether the document can be read without a part. A damaged optional part costs only itself.
enum class PartNeed : uint8_t { kRequired, kOptional };

// What is being read. A story is read twice: the first pass learns what the main pass must know in advance.
enum class Phase : uint8_t {
  kNone,
  kContentTypes,
  kPackageRelationships,
  kPartRelationships,
  kFirstPass,
  kMainPass,
  kStyles,
  kTheme,
  kSettings,
  kFontTable,
  kCoreProperties,
  kExtendedProperties,
  kNumbering,
};

class CFImport final : private platform::SaxHandler {
 public:
  explicit CFImport(ImportSource source);

  // Throws on every failure; on success the host's slot holds the block.
  void ImportDocument(void* slot, HostFilterParams* params);

 private:
  // ---- The driver, and the parse of one part ----

  // cf_import.cpp
  void BeginImport(void* slot, HostFilterParams* params);
  void ReadMainDocument();

  // dispatch/sax_events.cpp
  // Parses do not nest. The first form passes over a part that the package lacks or that is damaged, and then
  // leaves the components that its handlers fill as they were before it; true when the part was read.
  template <typename... Filled>
  bool ParsePart(MainPart part, Phase phase, Handler root, Filled&... filled) {
    const Part* found = package_.GetPart(part);
    if (found == nullptr) return false;
    const std::tuple<Filled...> before{filled...};
    if (ParsePart(*found, phase, root, PartNeed::kOptional)) return true;
    std::tie(filled...) = before;
    return false;
  }
  // False when an optional part is damaged or its markup does not parse: the caller passes over it as if the package
  // lacked it, and drops what the handlers took from it.
  bool ParsePart(const Part& part, Phase phase, Handler root, PartNeed need);
  std::optional<ByteBuffer> ReadPart(const Part& part, PartNeed need) const;
  void ParseSource(std::u16string_view captured_xml, Phase phase, Handler root);
  // Goes through the story of the latest first pass again, without its source.
  void RunMainPass(Handler root);
  void BeginParse(Phase phase, Handler root);
  void AbandonParse();
  void EndParse(platform::SaxResult result);
  int32_t NamespaceTokenOf(std::u16string_view uri) override;
  int32_t ElementTokenOf(std::u16string_view name) override;
  int32_t AttributeTokenOf(std::u16string_view name) override;
  void StartElement(const platform::SaxName& name, const platform::SaxAttributes& attributes) override;
  void EndElement(const platform::SaxName& name) override;
  void Characters(std::u16string_view text) override;
  // For the handler of a w:sdt or w:txbxContent. Does nothing while another capture runs.
  void StartCapture();
  void EndCapture();
  void PushHandler(Handler child) { dispatch_.PushHandlers(child, nullptr); }
  void PushHandlers(Handler child, Handler end) { dispatch_.PushHandlers(child, end); }
  void SetEndHandler(Handler end) { dispatch_.PushHandlers(nullptr, end); }
  // Skips the element's children and gathers its characters in `collected_text_`; `end` must call EndText.
  void CollectElementText(Handler end);
  void CollectText(std::u16string_view text) { collected_text_ += text; }
  void EndText() { dispatch_.SetTextHandler(nullptr); }

  // dispatch/markup_compatibility.cpp
  void OnMcElement();
  void OnChoice();
  void EndAlternateContent() { alternates_.Close(); }

  // ---- The package ----

  // package/package_reader.cpp
  void ReadContentTypes();
  void OnTypesRoot();
  void OnContentTypeEntry();
  void ReadPackageRelationships();
  void ReadPartRelationships(std::u16string_view part_name, PartNeed need);
  void OnRelationshipsRoot();
  void OnRelationshipElement();
  void FindMainParts();

  // package/document_properties.cpp
  void ReadDocumentProperties();
  void OnCorePropertiesRoot();
  void OnCorePropertyElement();
  void EndTitle();
  void OnExtendedPropertiesRoot();
  void OnExtendedPropertyElement();
  void EndApplication();
  void EndHyperlinkBase();

  // package/settings_reader.cpp
  void ReadSettingsPart();
  void OnSettingsRoot();
  void OnSettingsElement();
  void OnCompatElement();

  // ---- Formats: properties, fonts, theme, numbering and styles ----

  // formats/property_readers.cpp
  void OnRunPropsElement();
  void OnRunStyle();
  void OnParagraphChild();
  void EndHeldParaProps();
  void OnParaPropsElement();
  void OnParagraphStyle();
  void OnNumPrElement();
  void OnTabElement();
  void EndPPrRPr();
  void EndPBdr();
  void OnBorderSideElement();
  void OnCellMarginElement();

  // formats/property_recorder.cpp
  // Records the children of the current w:pPr, w:rPr, w:tblPr, w:trPr or w:tcPr in `recorder_`, for `end` to take.
  void BeginPropRecording(Handler end);
  void RecordPPrElement();
  void RecordRPrElement();
  void RecordTblPrElement();
  void RecordTrPrElement();
  void RecordTcPrElement();
  void RecordNumPrChild();
  void RecordBorderSide();
  void RecordCellMarginSide();
  void RecordTab();

  // formats/font_reader.cpp
  void ReadFontTable();
  void OnFontsRoot();
  void OnFontElement();
  void OnFontChild();
  void EndFont() { fonts_.AddWorkingFont(); }

  // formats/font_output.cpp
  // The font and character set that a character takes in the current run format.
  FontSlotState GetFontSlot(char16_t c) const;
  // To be called before the character is appended: commits the text so far if its font or character set is another.
  void SelectFontSlot(char16_t c);
  // The same for the first character of a text; returns how many characters can be appended with it.
  size_t SelectFontSlotOfStretch(std::u16string_view text);
  // Without a font, or with a size of 0, the current format's stays.
  void EmitSymbol(char16_t code, std::optional<uint32_t> font, int32_t size);

  // formats/theme_reader.cpp
  void ReadThemePart();
  void OnThemeRoot();
  void OnThemeElement();
  void OnThemeElementsElement();
  void OnColorSchemeElement();
  void OnFontSchemeElement();
  void OnThemeFontElement();
  void ReadScriptFace(bool is_major);
  void ResolveThemeScriptFonts();  // after the settings

  // formats/color_reader.cpp
  void OnColorElement();
  void OnColorTransform();

  // formats/numbering_reader.cpp
  void ReadNumberingPart();
  void OnNumberingRoot();
  void OnNumberingElement();
  void OnAbstractNumElement();
  void OnNumElement();
  void OnLevelOverrideElement();
  void OnLevelElement();
  void EndLevelProps();
  void EndLevel() { numbering_.EndLevel(); }
  void EndNumbering() { numbering_.EndNumbering(); }

  // formats/styles_reader.cpp
  void ReadStylesPart();
  void OnStylesRoot();
  void OnStylesElement();
  void OnDocDefaultsElement();
  void OnPPrDefaultElement();
  void OnRPrDefaultElement();
  void EndPPrDefault() { formats_.default_para = formats_.para; }
  void EndRPrDefault();
  void BeginStyle();
  void OnStyleElement();
  void OnTblStylePrElement() { BeginPropRecording(&CFImport::EndConditionProps); }
  void EndStyleProps() { KeepRecordedProps(styles_.current().own); }
  void EndConditionProps() { KeepRecordedProps(styles_.current_condition()); }
  void KeepRecordedProps(PropLists& lists);
  void EndStyle() { styles_.EndStyle(); }
  void EndStyles();

  // formats/host_styles.cpp
  void BuildHostStyleRecords();
  HostStyleRecord BuildHostStyleRecord(const StyleRecord& style);

  // ---- Stories: their sections, paragraphs, runs and fields ----

  // story/stories.cpp
  void OnDocumentRoot();
  void OnDocumentElement();
  void ReadBackground();
  void OnBackgroundChild();
  void EndBackground();
  void OnHeaderFooterRoot();
  void OnTextBoxRoot();
  void EnterStory();
  void EndStory();
  void ResetStoryState();
  void UpdateTextWidth();
  void BeginMainStory();
  void EndMainStory();
  void ReadTextBoxes(const TextBlockRecord& piece);
  void ReadTextBox(size_t shape, uint32_t depth);
  void ReadTextBoxesIn(const TextBlockRecord& piece, uint32_t depth);  // at that depth of nesting

  // story/headers_and_footers.cpp
  void ReadHeadersAndFooters();
  bool ReadHeaderOrFooter(HeaderFooterKind kind);
  void SpendOnRereading(std::u16string_view part_name);

  // story/first_pass.cpp
  void OnScanBodyElement();
  void OnScanBlockElement();
  void OnScanTblElement();
  void OnScanTrElement();
  void OnScanTrPrElement();
  void OnScanSdtBlockElement() { OnSdtElement(&CFImport::OnScanBlockElement); }
  void OnScanSdtRowElement() { OnSdtElement(&CFImport::OnScanTblElement); }
  void OnScanSdtCellElement() { OnSdtElement(&CFImport::OnScanTrElement); }
  void OnScanSdtRunElement() { OnSdtElement(&CFImport::OnScanParagraphElement); }
  void OnScanParagraphElement();
  void OnScanPPrElement();
  void OnScanRunElement();
  void OnScanRubyElement();
  void OnScanText(std::u16string_view text);
  void OnScanReferenceElement();
  bool ScanReference();
  void OnScanInstrText(std::u16string_view text) { bookmarks_.AppendInstruction(text); }
  void EndScanTc() { outlines_.EndCell(paragraph_.number); }
  void EndScanTr() { outlines_.EndRow(); }
  void EndScanTbl() { outlines_.EndTable(); }
  void ScanEnd();

  // story/section_props.cpp
  void BeginSectPr();
  void OnSectPrElement();
  void OnColsElement();
  void ReadHeaderFooterReference(bool is_header);
  void BeginPgBorders();
  void EndPgBorders();
  void EndSectPr() { sections_.NormalizeCurrent(settings_); }

  // story/content.cpp
  void OnBlockContentElement();
  void OnTableContentElement();
  void OnRowContentElement();
  void OnParagraphContentElement();
  void OnMarkerElement();
  void OnRunElement();
  void EndRunProps();
  void BeginRuby();
  void OnRubyElement();
  void EndRuby();
  void OnBreakElement();
  void OnPtabElement();
  void OnSymElement();

  // story/paragraph_frames.cpp
  void OnScanParagraphFrame();
  void OnScanTblPrElement();
  void OnScanFramedParagraphProps();
  // False where the paragraph stays in the story.
  bool BeginFramedParagraph();
  bool BeginFramedTable();
  TablePlace ReadTablePlace();
  size_t OpenFrame(const FrameProps& frame);
  void KeepFramedParagraph(std::u16string_view xml);
  // Of a table of the story, not one in a cell.
  void HoldFramesOverTable();
  void PlaceFramesAfterTable();

  // story/paragraphs.cpp
  void StartParagraph();
  void ApplyPendingParaStyle();
  void ApplyPendingNumbering();
  bool CarriesOnlySectionBreak() const;
  void EndParaProps();
  void BuildHostParaFormat(bool for_style);
  ParagraphPlace ParagraphPlaceOf(bool for_style) const;
  void AddPositionalTabStop(TabJc kind, bool from_indents);
  void EndParagraph();
  bool IsDroppedParagraph(bool mark_shows) const;
  bool IsClosingEmptyParagraph() const;
  void WriteParagraphEnd(bool closing);
  void AddParagraph();
  uint16_t ParagraphStyleNumber() const;

  // story/list_application.cpp
  // `numbered_style` is the style that names the list, whose own paragraph properties win over the level's; null
  // where the paragraph names the list itself.
  void ApplyNumbering(const StyleRecord* numbered_style);
  void EmitLiteralLabel(std::u16string_view label);

  // story/runs.cpp
  // Whether what the current run holds is shown.
  bool IsOutputEnabled() const;
  // To be called where what the run holds begins: a page marker that waits for the format of its field's result takes
  // it now. Then whether that is shown.
  bool StartOutput();
  void OnRunText(std::u16string_view text);
  void AppendRunText(std::u16string_view text, bool caps);
  void EmitChar(char16_t character) { OnRunText({&character, 1}); }
  // Covers the text since the last run. If there is none, `force` gives the open property or the story an empty run.
  void CommitRun(bool force = false);
  // A run of the current format over the text since the last run, even when that is none.
  void AddCurrentRun();
  // The current character format in the host's terms; the attributes lack their font and property.
  FontEntry BuildRunFont() const;
  RunAttributes BuildRunAttributes(bool for_character_style);

  // story/fields.cpp
  // Adds a property that the runs carry until CloseProperty. It interrupts the content control being read, if any.
  void OpenProperty(PropertyKind kind, std::u16string data, uint32_t value = 0);
  void OpenTextProperty(PropertyKind kind, std::u16string_view text);  // a link or a bookmark
  void CloseProperty();
  bool IsFieldKindImported(FieldKind kind) const;
  FieldRecord& BeginField(FieldState state);
  void OnFldSimple();
  void OnFldChar();
  void BeginTextCollection();
  void AppendInstrText(std::u16string_view text) {
    if (FieldRecord* field = fields_.GatheringInstruction()) field->instruction += text;
  }
  void ProcessFieldInstruction(FieldRecord& field);
  void OpenHostField(FieldRecord& field, std::u16string_view arguments);
  void ReplaceField(FieldRecord& field, std::u16string_view arguments);
  bool InsertSymbolField(std::u16string_view arguments);  // false where it has no character
  void EndField();
  void CloseFieldProperty(FieldRecord& field);
  void MarkEmptyResult(bool yields = false);

  // story/links.cpp
  void OnHyperlink();
  void OpenHyperlink(FieldRecord& field);
  bool StartHyperlinkField(std::u16string_view arguments);
  bool OpenUrlLink(std::u16string_view target);
  void BeginBookmark();
  // Without an id it stays a point.
  void PlaceBookmark(std::u16string_view name, std::optional<int32_t> id);
  std::optional<std::pair<int32_t, BookmarkList::Start>> HeldByLedToBookmark(std::u16string_view name) const;
  // The bookmarks that stood in the result of a field that has ended, or of one left open at the end of the story.
  void PlaceDeferredBookmarks();
  void EndBookmark();

  // story/page_markers.cpp
  bool AddPageMarker(FieldKind kind, std::u16string_view arguments);  // false where there can be none
  void RefreshFieldMarker(FieldRecord& field);
  // Whether the open property is that of the content control being read, which a field, link, bookmark or page marker
  // may interrupt.
  bool InsideControlOnly() const;
  // Whether a field or link may begin a property here: none is open, or only that of a content control.
  bool IsMarkerFree() const { return !marker_.active() || InsideControlOnly(); }
  // Closes the open property, and gives it back.
  std::optional<PropertyMark> SuspendControl();

  // story/form_fields.cpp
  void OnFldCharElement();
  void OnFfDataElement();
  void OnCheckBoxElement();
  void OnDdListElement();
  void OnTextInputElement();

  // story/content_controls.cpp
  void BeginSdt(FieldKind kind, Handler child);
  void OnSdtElement(Handler content);
  void OnSdtBlockElement() { OnSdtElement(&CFImport::OnBlockContentElement); }
  void OnSdtRunElement() { OnSdtElement(&CFImport::OnParagraphContentElement); }
  void OnSdtRowElement() { OnSdtElement(&CFImport::OnTableContentElement); }
  void OnSdtCellElement() { OnSdtElement(&CFImport::OnRowContentElement); }
  void OnSdtPrElement();
  void BuildSdtField(std::u16string_view xml);
  void EndSdt();
  void MarkEmptyControl();
  bool EndFieldWithControl();
  // Closes the property of the content control being read, which goes on after the property that opens now.
  void InterruptControl();

  // ---- Tables ----

  // tables/table_handlers.cpp
  void BeginTbl();
  void OnTblElement();
  void OnTblGridElement();
  void EndTbl();
  void BeginTr();
  void OnTrElement();
  void EndTr();
  void BeginTc();
  void OnTcElement();
  void EndTc();

  // tables/property_handlers.cpp
  void OnTblPrElement();
  void EndHeldTblPr();
  void OnTblPrExElement();
  void OnTrPrElement();
  void OnTcPrElement();
  void EndTblBorders();
  void EndTblPrExBorders();
  void EndTcBorders();
  void EndTblCellMar();
  void EndTblPrExCellMar();
  void EndTcMar();

  // ---- Pictures, shapes and embedded objects ----

  // drawing/shapes.cpp
  ShapeProps& BeginShape();
  void FlagReservedShape();
  void FinishShapeProps();
  void ApplyRelativeSize(ShapeProps& shape) const;
  bool IsTallInHeader(const ShapeProps& shape) const;
  void EndShape();
  void EndGroup();
  void CloseShape();
  void CaptureTextBoxContent();  // the child handler of both kinds of text box
  void KeepTextBoxContent(std::u16string xml);

  // drawing/pictures.cpp
  bool ResolveImageTarget(std::u16string_view id, std::optional<TargetMode> mode);
  void LinkPicture(std::u16string_view target);
  PictureRecord TakePicture();
  void RepoolWithoutIdPrefix(uint32_t& name_id);
  void GivePictureTo(ShapeProps& shape);
  void EmitInlinePicture(PictureRecord picture);

  // drawing/drawing_frame.cpp
  void BeginDrawing();
  void OnDrawingElement();
  void OnAnchorElement();
  void OnInlineElement();
  void OnGraphicFramePrElement();
  void OnPositionHElement();
  void OnPositionVElement();
  void OnRelativeSizeElement();
  void OnShareElement();
  void EndPctWidth();
  void EndPctHeight();
  void EndAlignH();
  void EndAlignV();
  void EndPosOffsetH();
  void EndPosOffsetV();
  DocPr ReadDocPr();
  void TakeDocPr(const DocPr& properties);
  void OnDocPrElement();
  void EndAnchor();
  void EndInline();

  // drawing/graphic_picture.cpp
  void OnPictureDataElement();
  bool BeginPicture();
  void OnPicElement();
  void OnBlipFillElement();
  void OnBlipEffectElement();
  void OnNvPicPrElement();
  void OnPicPrElement();
  void OnExtElement();
  void ReadExtensionObject();
  void LoadExtensionObjectPart(ObjectKind kind, std::u16string_view relationship_id);

  // drawing/graphic_shapes.cpp
  void OnGraphicDataElement();
  ShapeProps* BeginInlineShape();
  void OnShapeDataElement();
  void BeginWsp(ShapeProps& shape);
  void OnWspElement();
  void OnShapeStyleElement();
  void OnBodyPrElement();
  void OnSpPrElement();
  void OnLineElement();
  void OnXfrmElement();
  void EndXfrm();
  void ReadFillElement();
  void EndSolidFill();
  void OnGroupDataElement();
  ShapeProps* BeginTopGroup(Handler on_member);
  void BeginCanvas(Handler on_member);
  void OnCanvasDataElement();
  void OnCanvasMemberElement();
  void OnLockedCanvasDataElement();
  void OnLockedCanvasMemberElement();
  void OnGroupMemberElement();
  void BeginGroupPicture();
  void BeginInnerGroup(Handler on_member);
  void OnGrpSpPrElement();
  void OnGroupXfrmElement();
  void EndGroupXfrm();
  void EndGroupPicture();

  // drawing/vml_shapes.cpp
  void OnVmlElement();
  void OnVmlGroupElement();
  void BeginVmlShape(ShapeType type);
  void ShapeRule(ShapeProps& shape) const;
  void AlignRule(const ShapeProps& shape);
  void EndVmlShape();
  void BeginVmlGroup();
  void EnterVmlShape(Handler child, Handler end);
  void ReadVmlShapeType();
  void EndShapeType() { shapes_.EndShapeType(); }
  void OnVmlShapeElement();
  void ReadVmlTextboxAttributes();
  void ReadVmlTextPath();
  void ReadVmlImageData();

  // drawing/legacy_objects.cpp
  void OnVmlChoiceElement();
  void BeginPict();
  void BeginObject();
  void BeginLegacyObject(Handler child);
  void OnPictElement();
  void OnObjectElement();
  void ReadOleObjectElement(OleSource source);
  void AttachOleObjects();
  bool GivePlaceholderToOleShape(ShapeProps& shape);
  void EndPictObject();

  // ---- The result ----

  // result/story_flush.cpp
  FlushContext MakeFlushContext();
  InlineObject EncodeInlinePicture(const PictureRecord& picture, HostTextBlock& block);

  // result/anchored_objects.cpp
  std::vector<HostTextBlock> CompleteTextBlocks(std::span<TextBlockRecord> records, StoryTop top);
  std::optional<TextFlow> FlowOf(std::span<const TextBlockRecord> records, StoryTop top) const;
  void FloatFramesWithoutRoom(const TextBlockRecord& record);
  void PlaceAnchoredObjects(TextBlockRecord& record, std::span<const int64_t> paragraph_tops);
  void EmitPictureObject(ShapeProps& shape, const ShapePosition& position, HostTextBlock& block);
  void EmitTextFrame(ShapeProps& shape, const ShapePosition& position, HostTextBlock& block,
                     std::vector<ObjectInsertion>& inline_frames);
  void FitFrameToContent(ShapeProps& shape, const ByteBuffer& frame_block) const;

  // result/result_block.cpp
  GlobalBlock WriteResultBlock();
  // The records point into `story_bytes`.
  std::vector<HostSectionInfo> PrepareSectionTable(std::vector<ByteBuffer>& story_bytes);

  // ---- The components ----

  // The call
  ImportSource source_;
  HostSettings host_;

  // The parse
  platform::SaxReader sax_{*this};
  SaxRecording first_pass_;
  Phase phase_ = Phase::kNone;
  bool root_accepted_ = false;  // both false when a parse begins
  bool body_accepted_ = false;
  Dispatcher dispatch_;
  PrefixScope prefixes_;
  AlternateContentStack alternates_;
  XmlCapture capture_;
  HeldChildren held_;
  std::u16string collected_text_;

  // The package and what holds for the whole document
  PackageIndex package_;
  DocumentSettings settings_;
  UriResolver uris_;
  HostDocInfo doc_info_;
  StringPool names_;  // of pictures and shapes

  // Formats
  CurrentFormats formats_;
  FontTable fonts_;
  FontSlotState font_slot_;
  Theme theme_;
  StyleTable styles_;
  Numbering numbering_;
  ListCounters list_counters_;
  PropTokenList recorder_;

  // Where the reading stands
  StoryState story_;
  ParagraphState paragraph_;
  SectionList sections_;
  TableOutlineList outlines_;
  FramedParagraphs framed_;
  FieldStack fields_;
  RunMarker marker_;
  BookmarkList bookmarks_;
  ContentControlState controls_;

  // The story being read with its open tables, and the finished main story
  ParagraphCollector collector_;
  TableStack tables_;
  std::vector<TextBlockRecord> main_story_;

  // Pictures and shapes
  ShapeList shapes_;
  DrawingState drawing_;
  LegacyObjectState legacy_object_;
  OleObjectList ole_objects_;
  HostObjectEncoder object_encoder_{package_.allowance()};
};

}  // namespace vzdocx::reader
