// Embedded OLE objects: a VML picture of the preview, and o:OLEObject for the storage.
#pragma once

#include "core/xml/xml_writer.h"
#include "writer/drawing/export_object.h"

namespace vzdocx::writer {

// Both append a run to `parent`. `relationships` are those of the part that holds it; `declare_type` asks for the
// declaration of the shape type, which the part has not yet written.
void WriteOleObject(XmlNode& parent, const ExportObject& object, const OleObject& ole, RelationshipList& relationships,
                    ObjectStacking& stacking, bool declare_type);
// A grey box that tells the reader of an object that was lost.
void WriteOleNotice(XmlNode& parent, const ExportObject& object, ObjectStacking& stacking, bool declare_type);

}  // namespace vzdocx::writer
