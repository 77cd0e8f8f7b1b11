// Hyperlinks, as elements and as fields, and the bookmarks that they may lead to.
#include <optional>
#include <string>

#include "core/strings.h"
#include "core/xml/number_parsers.h"
#include "hostdoc/field_data.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

struct Hyperlink {
  std::u16string target;
  std::u16string anchor;
  std::u16string tooltip;
  std::u16string frame;
  std::u16string location;
  bool history = false;
};

bool IsExternalLink(const RelationshipEntry& relationship) {
  return (relationship.type == RelationshipType::kHyperlink ||
          relationship.type == RelationshipType::kStrictHyperlink) &&
         relationship.IsExternal() && !relationship.target.empty();
}

// Gives nothing for a link whose relationship does not lead out of the package.
std::optional<Hyperlink> ReadHyperlink(Dispatcher& dispatch, PackageIndex& package) {
  Hyperlink link;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    if (attribute->NameIn(Namespace::kRelationships) == Attribute::id && !attribute->value.empty()) {
      const RelationshipEntry* relationship = package.FindRelationshipById(attribute->value);
      if (relationship == nullptr || !IsExternalLink(*relationship)) return std::nullopt;
      link.target = relationship->target;
    }
    switch (attribute->WordName()) {
      case Attribute::anchor: link.anchor = attribute->value; break;
      case Attribute::tooltip: link.tooltip = attribute->value; break;
      case Attribute::tgtFrame: link.frame = attribute->value; break;
      case Attribute::docLocation: link.location = attribute->value; break;
      case Attribute::history: link.history = ParseOnOff(attribute->value).value_or(true); break;
      default: break;
    }
  }
  return link;
}

void AppendArgument(std::u16string& arguments, std::u16string_view lead, std::u16string_view value) {
  if (value.empty()) return;
  arguments.append(lead).push_back(u'"');
  for (const char16_t c : value) {
    if (c == u'"') arguments += u'\\';
    arguments.append(c == u'\\' ? 2 : 1, c);
  }
  arguments.push_back(u'"');
}

// The arguments of the HYPERLINK field that means the same.
std::u16string FieldArguments(const Hyperlink& link) {
  std::u16string arguments;
  AppendArgument(arguments, u"", link.target);
  AppendArgument(arguments, u" \\l ", link.anchor);
  AppendArgument(arguments, u" \\o ", link.tooltip);
  AppendArgument(arguments, u" \\t ", link.frame);
  AppendArgument(arguments, u" \\s ", link.location);
  if (!link.history) arguments += u" \\h";
  return arguments;
}

}  // namespace

void CFImport::OnHyperlink() {
  FieldRecord& field = BeginField(FieldState::kResult);
  if (!field.result_hidden && !field.inside_host_field && IsMarkerFree()) OpenHyperlink(field);
  PushHandlers(field.result_hidden ? nullptr : &CFImport::OnParagraphContentElement, &CFImport::EndField);
}

void CFImport::OpenHyperlink(FieldRecord& field) {
  field.kind = FieldKind::kHyperlink;
  std::optional<Hyperlink> link = ReadHyperlink(dispatch_, package_);
  if (!link) return;

  field.for_host = field.for_host && IsFieldKindImported(field.kind);
  if (field.for_host) return OpenHostField(field, FieldArguments(*link));

  if (!link->target.empty()) {
    if (!link->anchor.empty() && link->target.find(u'#') == std::u16string::npos) link->target += u'#' + link->anchor;
    field.owns_marker = OpenUrlLink(link->target);
  } else if (!link->anchor.empty()) {
    OpenTextProperty(PropertyKind::kLocationLink, link->anchor);
    field.owns_marker = true;
  }
}

bool CFImport::StartHyperlinkField(std::u16string_view arguments) {
  if (!IsMarkerFree() || !host_.options.Has(HostOption::kLinks)) return false;
  const HyperlinkInstruction link = ParseHyperlinkInstruction(arguments);
  if (!link.target.empty()) {
    return OpenUrlLink(link.location.empty() ? link.target : link.target + u'#' + link.location);
  }
  if (link.location.empty()) return false;
  OpenTextProperty(PropertyKind::kLocationLink, link.location);
  return true;
}

bool CFImport::OpenUrlLink(std::u16string_view target) {
  const std::u16string resolved = uris_.ResolveUri(target, UriUse::kLink);
  package_.allowance().SpendOnText(resolved.size());
  if (resolved.empty()) return false;
  OpenTextProperty(PropertyKind::kUrlLink, resolved);
  return true;
}

void CFImport::BeginBookmark() {
  std::optional<int32_t> id;
  std::u16string name;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    if (attribute->WordName() == Attribute::id) id = ParseInt(attribute->value);
    if (attribute->WordName() == Attribute::name) name = attribute->value;
  }
  if (!id || name.empty() || !bookmarks_.Add(*id, name)) return;
  if (IsHiddenBookmarkName(name) && !bookmarks_.IsReferred(name)) return;
  // A bookmark in a link interrupts the link, which goes on after it. A bookmark in a field's result would split the
  // field, so it stands after the field's end.
  const PropertyMark open = marker_.mark();
  const bool in_link = open.kind == PropertyKind::kUrlLink || open.kind == PropertyKind::kLocationLink;
  if (!IsMarkerFree() && !in_link) return bookmarks_.Defer(name);

  CommitRun();
  if (in_link) marker_.Close();
  PlaceBookmark(name, id);
  if (in_link) {
    marker_.Reopen(open);
  } else {
    CloseProperty();
  }
}

// Each bookmark has a run of its own, so that several at one position are all kept. The last of them may cover the
// text that follows, up to its end; one that a link or field leads to keeps that place from one that nothing leads to.
void CFImport::PlaceBookmark(std::u16string_view name, std::optional<int32_t> id) {
  OpenTextProperty(PropertyKind::kBookmark, name);
  const std::optional<std::pair<int32_t, BookmarkList::Start>> held = id ? HeldByLedToBookmark(name) : std::nullopt;
  if (held) {
    const PropertyMark mark = marker_.mark();
    marker_.Reopen(collector_.last_run()->attributes.property);
    collector_.MarkLastRun(mark);
    CommitRun(true);
    bookmarks_.BeginExtent(held->first, {held->second.property, collector_.run_count() - 1, collector_.run_marks()});
    marker_.Reopen(mark);
    return;
  }
  MarkEmptyResult();
  const CharRun* last = collector_.last_run();
  if (id && last != nullptr && last->attributes.property == marker_.mark()) {
    bookmarks_.BeginExtent(*id, {marker_.mark().id, collector_.run_count() - 1, collector_.run_marks()});
  }
}

// The bookmark that a link or field leads to, whose empty run is the last and may still cover the text after it,
// where nothing leads to the one that would take that place.
std::optional<std::pair<int32_t, BookmarkList::Start>> CFImport::HeldByLedToBookmark(std::u16string_view name) const {
  const std::optional<std::pair<int32_t, BookmarkList::Start>> held = bookmarks_.LatestExtent();
  if (!held || bookmarks_.IsReferred(name)) return std::nullopt;
  const BookmarkList::Start& start = held->second;
  if (start.run_marks != collector_.run_marks() || start.run + 1 != collector_.run_count()) return std::nullopt;
  if (collector_.last_run()->length != 0) return std::nullopt;
  const ExtProperty* holder = collector_.FindExtProperty(start.property);
  if (holder == nullptr || !bookmarks_.IsReferred(UpToNul(holder->data))) return std::nullopt;
  return held;
}

void CFImport::PlaceDeferredBookmarks() {
  for (const std::u16string& name : bookmarks_.TakeDeferred()) {
    PlaceBookmark(name, std::nullopt);
    CloseProperty();
  }
}

// A bookmark covers its text where nothing else marks any of it, as the host's runs carry one property each.
// Elsewhere its start stands for it.
void CFImport::EndBookmark() {
  std::optional<int32_t> id;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    if (attribute->WordName() == Attribute::id) id = ParseInt(attribute->value);
  }
  const std::optional<BookmarkList::Start> start = id ? bookmarks_.EndExtent(*id) : std::nullopt;
  if (!start) return;
  CommitRun();
  if (collector_.run_marks() == start->run_marks) collector_.ExtendRunProperty(start->run, start->property);
}

}  // namespace vzdocx::reader
