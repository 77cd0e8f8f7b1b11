// Where objects meet the stories: they are collected for all of them, and written as each story reaches them.
#include "writer/cf_export.h"
#include "writer/drawing/object_collector.h"
#include "writer/drawing/object_order.h"
#include "writer/drawing/ole_writer.h"
#include "writer/drawing/page_frame.h"
#include "writer/drawing/picture_writer.h"
#include "writer/drawing/vml_shape.h"

namespace vzdocx::writer {

// Gathers the objects of all stories into the document, then sends each to the writer for its kind
// when a story reaches it. Collecting has to be finished before the first story is written, as the
// heights are numbered over the whole set. Each story has its own cursor, while stacking and
// declared shape types are shared through document_. A text frame leads from WriteObject into
// WriteSubDocument, and so to a further story.
void CFExport::CollectObjects() {
  DocumentObjects& objects = document_.objects;
  ObjectCollector collector(document_.package, document_.names);
  objects.page_frame = CollectPageFrame(document_.block, document_.info, collector);

  for (const ExportSection& section : document_.sections.entries) {
    PerHeaderFooter<StoryObjects>& stories = objects.sections.emplace_back();
    for (const HeaderFooterKind kind : kHeaderFooterKinds) {
      const HeaderFooterSlot& slot = section.slots[kind];
      if (slot.has_block()) stories[kind] = collector.CollectStory(ReadStory(TextBlockCursor(slot.text_block)));
    }
  }
  objects.body = collector.CollectStory(document_.body);

  // Heights come first: objects of equal z-order are numbered in record order, which the sort by
  // anchor would change.
  OrderObjectsByZ(objects);
  OrderObjectsByAnchor(objects);
}

void CFExport::WriteCurrentFrame(XmlNode& parent) {
  std::optional<ExportObject>& page_frame = document_.objects.page_frame;
  if (!page_frame) return;
  WriteObject(parent, *page_frame);
  // Emptied once written, so that later calls do nothing.
  page_frame.reset();
}

void CFExport::WriteAnchoredObjects(XmlNode& parent) {
  while (const ExportObject* object = objects_.NextAnchored(at_)) WriteObject(parent, *object);
}

void CFExport::WriteNextObject(XmlNode& parent) {
  if (const ExportObject* object = objects_.NextInText(at_)) WriteObject(parent, *object);
}

// Passes over an object character without writing its object, which keeps the block's later
// objects matched to their own characters.
void CFExport::NextObjectIndex() { objects_.NextInText(at_); }

void CFExport::WriteObject(XmlNode& parent, const ExportObject& object) {
  DocumentObjects& objects = document_.objects;
  RelationshipList& relationships = story_.part->relationships();
  // Asking also records the type as declared, so this is called only in a branch that writes the
  // shape.
  const auto declare_type = [&](ShapeType type) {
    return objects.shape_types.IsFirstInPart(story_.part->name(), type);
  };
  if (const auto* picture = std::get_if<PictureObject>(&object.content)) {
    WritePictureDrawing(parent, object, *picture, relationships, objects.stacking);
  } else if (const auto* frame = std::get_if<FrameObject>(&object.content)) {
    const HostDocHeader& header = frame->header;
    const FrameLook look = {header.frame_border_width, header.page_color, header.margins,
                            header.frame_grows_with_text != 0};
    WriteSubDocument(WriteFrameShape(parent, object, look, objects.stacking, declare_type(ShapeType::kTextBox)), *frame,
                     FrameTextWidth(object, look));
  } else if (const auto* ole = std::get_if<OleObject>(&object.content)) {
    WriteOleObject(parent, object, *ole, relationships, objects.stacking, declare_type(ShapeType::kPictureFrame));
  } else if (std::holds_alternative<BrokenOleObject>(object.content)) {
    WriteOleNotice(parent, object, objects.stacking, declare_type(ShapeType::kTextBox));
  }
}

}  // namespace vzdocx::writer
