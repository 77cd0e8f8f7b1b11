// The page frame: a text frame that belongs to the document rather than to a paragraph.
#pragma once

#include <optional>

#include "hostdoc/host_doc_block.h"
#include "hostdoc/host_params.h"
#include "writer/drawing/object_collector.h"

namespace vzdocx::writer {

// The first of the document's frames that has text, fitted into the first page. Its z-order is still the host's.
std::optional<ExportObject> CollectPageFrame(const HostDocBlock& block, const DocumentInfo& info,
                                             ObjectCollector& collector);

}  // namespace vzdocx::writer
