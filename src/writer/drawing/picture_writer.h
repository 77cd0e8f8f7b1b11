// Pictures, barcodes and charts as DrawingML.
#pragma once

#include "core/xml/xml_writer.h"
#include "writer/drawing/export_object.h"

namespace vzdocx::writer {

// Appends a run to `parent`. `relationships` are those of the part that holds it.
void WritePictureDrawing(XmlNode& parent, const ExportObject& object, const PictureObject& picture,
                         RelationshipList& relationships, ObjectStacking& stacking);

}  // namespace vzdocx::writer
