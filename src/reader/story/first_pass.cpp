// The first pass over a story, which looks only for its sections, the shape of its tables and its last paragraph.
#include "reader/cf_import.h"
#include "reader/story/content_grammar.h"

namespace vzdocx::reader {

void CFImport::OnScanBodyElement() {
  if (dispatch_.WordElement() == Element::sectPr) return BeginSectPr();
  OnScanBlockElement();
}

void CFImport::OnScanBlockElement() {
  const Element element = dispatch_.WordElement();
  if (IsContentWrapper(ContentLevel::kBlock, element)) return PushHandler(&CFImport::OnScanBlockElement);
  switch (element) {
    case Element::p:
      paragraph_.Begin(dispatch_.start_tag_number());
      outlines_.AddParagraph(paragraph_.number);
      if (story_.is_main()) return PushHandler(&CFImport::OnScanParagraphElement);
      if (story_.is_header_footer()) PushHandler(&CFImport::OnScanFramedParagraphProps);
      return;
    case Element::tbl:
      outlines_.PushTableOutline(dispatch_.start_tag_number());
      return PushHandlers(&CFImport::OnScanTblElement, &CFImport::EndScanTbl);
    case Element::sdt: return PushHandler(&CFImport::OnScanSdtBlockElement);
    default: return;
  }
}

void CFImport::OnScanTblElement() {
  const Element element = dispatch_.WordElement();
  if (IsContentWrapper(ContentLevel::kTable, element)) return PushHandler(&CFImport::OnScanTblElement);
  switch (element) {
    case Element::tblPr: return PushHandler(&CFImport::OnScanTblPrElement);
    case Element::tr: return PushHandlers(&CFImport::OnScanTrElement, &CFImport::EndScanTr);
    case Element::sdt: return PushHandler(&CFImport::OnScanSdtRowElement);
    default: return;
  }
}

void CFImport::OnScanTrElement() {
  const Element element = dispatch_.WordElement();
  if (IsContentWrapper(ContentLevel::kRow, element)) return PushHandler(&CFImport::OnScanTrElement);
  switch (element) {
    case Element::trPr: return PushHandler(&CFImport::OnScanTrPrElement);
    case Element::tc: return PushHandlers(&CFImport::OnScanBlockElement, &CFImport::EndScanTc);
    case Element::sdt: return PushHandler(&CFImport::OnScanSdtCellElement);
    default: return;
  }
}

// A row whose deletion is tracked is gone from the document as it reads, and the row before it may be the last.
void CFImport::OnScanTrPrElement() {
  if (dispatch_.WordElement() == Element::del) outlines_.DeleteRow();
}

void CFImport::OnScanParagraphElement() {
  const Element element = dispatch_.WordElement();
  if (element == Element::pPr) return PushHandler(&CFImport::OnScanPPrElement);
  // The paragraph that ends a section needs to know whether it has text, wherever the main pass will find some.
  if (!paragraph_.has_section_break) return OnScanReferenceElement();
  if (element == Element::r) return PushHandler(&CFImport::OnScanRunElement);
  // A field is content even while its result is empty.
  if (element == Element::fldSimple) sections_.current().last_paragraph_has_content = true;
  const ContentRole role = ContentRoleOf(ContentLevel::kParagraph, element);
  if (role == ContentRole::kControl) return PushHandler(&CFImport::OnScanSdtRunElement);
  if (ScanReference()) {
    PushHandler(role != ContentRole::kNone ? &CFImport::OnScanParagraphElement : &CFImport::OnScanReferenceElement);
  }
}

void CFImport::OnScanReferenceElement() {
  if (ScanReference()) PushHandler(&CFImport::OnScanReferenceElement);
}

// A table of contents links to bookmarks further on, so the names that links and fields lead to are known first.
// False for an element whose children need no scanning.
bool CFImport::ScanReference() {
  switch (dispatch_.WordElement()) {
    case Element::hyperlink: bookmarks_.Refer(dispatch_.ReadWordAttribute(Attribute::anchor).value_or(u"")); break;
    case Element::fldSimple: bookmarks_.ReferFrom(dispatch_.ReadWordAttribute(Attribute::instr).value_or(u"")); break;
    case Element::fldChar: bookmarks_.EndInstruction(); return false;
    case Element::instrText:
      SetEndHandler(&CFImport::EndText);
      dispatch_.SetTextHandler(&CFImport::OnScanInstrText);
      return false;
    case Element::t: return false;
    default: break;
  }
  return true;
}

void CFImport::OnScanPPrElement() {
  const Element element = dispatch_.WordElement();
  if (element == Element::framePr) return OnScanParagraphFrame();
  if (element == Element::sectPr && story_.is_main()) {
    framed_.Remove(paragraph_.number);
    BeginSectPr();
  }
}

void CFImport::OnScanRunElement() {
  switch (dispatch_.WordElement()) {
    case Element::tab:
    case Element::ptab:
    case Element::cr:
    case Element::noBreakHyphen:
    case Element::softHyphen: sections_.current().last_paragraph_has_content = true; return;
    case Element::fldChar:
    case Element::instrText: sections_.current().last_paragraph_has_content = true; return OnScanReferenceElement();
    case Element::sym:
    case Element::drawing:
    case Element::object:
    case Element::pict:
      sections_.current().last_paragraph_has_content = true;
      return OnScanReferenceElement();  // a text box in it may hold links
    case Element::t: SetEndHandler(&CFImport::EndText); return dispatch_.SetTextHandler(&CFImport::OnScanText);
    case Element::ruby: return PushHandler(&CFImport::OnScanRubyElement);
    default: return OnScanReferenceElement();
  }
}

void CFImport::OnScanRubyElement() {
  if (IsContentWrapper(ContentLevel::kRuby, dispatch_.WordElement())) PushHandler(&CFImport::OnScanParagraphElement);
}

void CFImport::OnScanText(std::u16string_view text) {
  if (!text.empty()) sections_.current().last_paragraph_has_content = true;
}

void CFImport::ScanEnd() {
  bookmarks_.EndInstruction();
  story_.last_paragraph = paragraph_.number;
  paragraph_ = {};
  if (!story_.is_main()) return;

  if (sections_.empty()) {
    sections_.AddSection(story_.last_paragraph);
    sections_.NormalizeCurrent(settings_);
  }
  // What follows the last section break belongs to the section that it ends.
  sections_.current().last_paragraph = story_.last_paragraph;

  const HostSectionRecord& first = sections_[0].host.head;
  HostDocHeader& header = doc_info_.header();
  header.page_width = first.page_width;
  header.page_height = first.page_height;
  header.margins = first.margins;
}

}  // namespace vzdocx::reader
