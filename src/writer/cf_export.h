// The writer: it turns the stories of a host document block into the parts of a DOCX package.
//
// CFExport conducts. What all writers of an export share is in ExportDocument; a writer's own state, at the end of the
// class, is that of the story it is writing. Its functions join several components and are listed by defining file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/memory.h"
#include "core/vocabulary/keywords.h"
#include "core/xml/xml_writer.h"
#include "writer/drawing/object_cursor.h"
#include "writer/export_document.h"
#include "writer/formats/properties.h"
#include "writer/sdt/sdt_state.h"
#include "writer/story/field_state.h"
#include "writer/story/paragraph_state.h"
#include "writer/story/story_position.h"
#include "writer/tables/table_tree.h"

namespace vzdocx::writer {

class CFExport {
 public:
  explicit CFExport(ExportDocument& document) : document_(document) {}

  // The finished package. Throws on every failure.
  GlobalBlock Export();

 private:
  // story/story_parts.cpp
  void WriteHeaderFooterParts();
  void WriteDocumentPart();
  // Fills `element`, which lies in this writer's story, with that of a text frame.
  void WriteSubDocument(XmlNode& element, const FrameObject& frame, int32_t text_width);

  // story/story_writer.cpp
  // A writer writes one story: each header, footer and text frame gets a writer of its own.
  void WriteStory(const Story& story);
  void WriteBlock(size_t index);
  bool EndsInHostParagraph(const DecodedTextBlock& block) const;
  void ReadParagraphRun(const TextParagraph& source);
  void BeginParagraph();
  void EndParagraph();
  // An empty paragraph in the first style. The current paragraph stays as it is.
  void WriteDefaultParagraph(XmlNode& parent);

  // story/section_breaks.cpp
  void EndSections();
  void EndSectionsUpTo(uint32_t position);
  void EndSection(XmlNode& paragraph_properties);
  bool SectionEndsBy(uint32_t position) const;
  XmlNode& AddSectionEndParagraph();

  // story/run_writer.cpp
  void WriteParagraphText();
  void ChangeRuns();
  void ChangeField(uint16_t id);
  void OpenRunSdt();
  void CloseRunSdts();
  void AppendText(std::u16string_view text);
  void WriteSpecialCharacter(char16_t c);
  void WriteSurrogatePair(char16_t high);
  void WriteInlineObject();
  void WriteBreak(BrType type);
  XmlNode& RunForMark();
  // The w:r that took the text gathered so far; null when there was none.
  XmlNode* FlushRun();
  // A new w:r with the properties of the current run.
  XmlNode& OpenRun(XmlNode& parent);
  void AddRunProps(XmlNode& parent);

  // story/field_writer.cpp
  void WriteFieldStart(XmlNode& parent, const HostCharRun& run);
  void WriteFieldEnd(XmlNode& parent);
  void WriteBookmarkStart(XmlNode& parent, const TextProperty& record);
  void WriteInstrText(XmlNode& parent, const std::u16string& instruction);

  // formats/format_parts.cpp
  void WriteStylesPart();
  void WriteNumberingPart();
  void WriteFontTable();

  // tables/table_writer.cpp
  // At a paragraph's start: opens the tables that begin there, or cuts the paragraph at one that begins inside it.
  void OpenTables();
  // At a paragraph's end: closes the cells, rows and tables that end with it.
  void WriteTableRow();
  void WriteTableStart();
  void WriteRowStart();
  void WriteCellStart();
  bool WriteNextCell();
  void PassFinishedCells();

  // sdt/sdt_writer.cpp
  // At a text block's start, after its tables were built.
  void BeginBlockSdts();
  // Opens a block, row or cell control that begins at the position; it becomes the parent of what follows.
  void OpenSdtAround(FieldKind kind);
  // Closes a block control at the current depth of tables whose last character has been written.
  void CloseFinishedBlockSdt();

  // drawing/object_dispatch.cpp
  void CollectObjects();
  void WriteCurrentFrame(XmlNode& parent);
  void WriteAnchoredObjects(XmlNode& parent);
  void WriteNextObject(XmlNode& parent);
  void NextObjectIndex();
  void WriteObject(XmlNode& parent, const ExportObject& object);

  ExportDocument& document_;

  // The story
  Story story_;
  StoryPosition at_;
  const ExportSection* section_ = nullptr;  // the one that the text is in; null in a text frame
  ListCounters list_counters_;
  ObjectCursor objects_;
  SdtState sdt_;
  OpenField field_;
  // The element of the outermost table that ended the block before, in which this one's first rows go on.
  XmlNode* carried_table_ = nullptr;

  // The text block
  RunCursor runs_;
  std::vector<uint32_t> font_ids_;  // for each of its fonts, the id in the document
  FieldRecords field_records_;
  TableTree tables_;

  // The paragraph
  OpenParagraph paragraph_;
  std::u16string run_text_;  // gathered for the next w:t
};

}  // namespace vzdocx::writer
