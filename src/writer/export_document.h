// What holds for the whole of one export. The main writer and the writers of its text frames share it.
#pragma once

#include <cstdint>
#include <vector>

#include "hostdoc/host_doc_block.h"
#include "hostdoc/host_params.h"
#include "writer/drawing/export_object.h"
#include "writer/export_sections.h"
#include "writer/formats/default_tabs.h"
#include "writer/formats/font_list.h"
#include "writer/formats/list_store.h"
#include "writer/formats/style_list.h"
#include "writer/link_base.h"
#include "writer/object_names.h"
#include "writer/package/package_writer.h"
#include "writer/story/story_position.h"

namespace vzdocx::writer {

struct ExportDocument {
  // The block's bytes must outlive the document. `params` may be null.
  ExportDocument(const HostDocBlock& host_block, const HostFilterParams* params)
      : block(host_block), body(ReadStory(block.Story())), info(ReadDocumentInfo(block, params)) {}
  ExportDocument(const ExportDocument&) = delete;
  ExportDocument& operator=(const ExportDocument&) = delete;

  // What the host gave
  const HostDocBlock block;
  const std::vector<DecodedTextBlock> body;
  const uint32_t default_tab_width = FindDefaultTabWidth(body);
  const DocumentInfo info;
  const LinkBase links{info.path};
  SectionList sections = BuildSections(info, body);

  // What the export builds up
  PackageWriter package;
  ObjectNames names;
  uint32_t next_bookmark_id = 0;
  FontList fonts;
  const StyleList styles{info.styles, default_tab_width};
  ListStore lists{fonts.symbol_font()};
  DocumentObjects objects;
};

}  // namespace vzdocx::writer
