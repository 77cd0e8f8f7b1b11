// Field instructions to the host's field data, and back.
#include "hostdoc/field_data.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "core/strings.h"
#include "core/text_scanner.h"
#include "hostdoc/format_switch.h"

namespace vzdocx {
namespace {

constexpr char16_t kTokenEnd = u'\0';
constexpr size_t kNotFound = std::u16string_view::npos;

// The stored XML of a content control makes a token of hundreds of characters: this looks at four at a time, with
// the test of a word for a zero lane.
size_t FindTokenEnd(std::u16string_view text) {
  constexpr uint64_t kLaneOnes = 0x0001000100010001;
  constexpr uint64_t kLaneHighs = 0x8000800080008000;
  constexpr size_t kLanes = sizeof(uint64_t) / sizeof(char16_t);
  size_t start = 0;
  for (; start + kLanes <= text.size(); start += kLanes) {
    uint64_t word = 0;
    std::memcpy(&word, text.data() + start, sizeof(word));
    if (((word - kLaneOnes) & ~word & kLaneHighs) != 0) break;
  }
  const size_t found = text.substr(start).find(kTokenEnd);
  return found == kNotFound ? kNotFound : start + found;
}

std::u16string KeywordToken(FieldKind kind) { return std::u16string(FieldName(kind)) + kTokenEnd; }

// Writes the tokens of an instruction. A switch shares one token with the arguments that follow it.
class TokenWriter {
 public:
  explicit TokenWriter(FieldKind kind) : data_(KeywordToken(kind)) {}

  bool in_switch() const { return switch_ != 0; }

  // `name` comes with its backslash.
  void BeginSwitch(std::u16string_view name) {
    EndSwitch();
    switch_ = name[1];
    if (switch_ == u'#' || switch_ == u'*' || switch_ == u'@') lone_switch_start_ = data_.size();
    data_ += name;
  }

  void AddArgument(std::u16string_view written, bool quoted) {
    std::u16string argument(written);
    std::erase_if(argument, [](char16_t c) { return c < u' ' && c != u'\t'; });
    if (argument.empty() && !quoted) return;
    if (switch_ == u'*') {
      if (const auto format_switch = NormalizeFormatSwitchName(argument)) argument = format_switch->name;
    }
    if (in_switch()) data_ += u' ';
    data_ += quoted ? u'"' + argument + u'"' : argument;
    if (!in_switch()) data_ += kTokenEnd;
    lone_switch_start_.reset();
  }

  std::u16string Finish() {
    EndSwitch();
    return std::move(data_ += kTokenEnd);
  }

 private:
  void EndSwitch() {
    if (lone_switch_start_) {
      data_.resize(*lone_switch_start_);
    } else if (in_switch()) {
      data_ += kTokenEnd;
    }
    switch_ = 0;
    lone_switch_start_.reset();
  }

  std::u16string data_;
  char16_t switch_ = 0;
  std::optional<size_t> lone_switch_start_;  // of a switch that needs an argument and has none yet
};

bool IsEscaped(char16_t c) { return c == u'\\' || c == u'"'; }

// Ends at a space, or where a switch follows without one.
std::u16string_view TakePlainArgument(TextScanner& in) {
  size_t length = 0;
  while (length < in.rest().size() && in.Peek(length) != u' ') {
    const bool backslash = in.Peek(length) == u'\\';
    const bool escape = backslash && IsEscaped(in.Peek(length + 1));
    if (backslash && !escape && length != 0) break;
    length += escape ? 2 : 1;
  }
  return in.Take(length);
}

void ReadFromBackslash(TextScanner& in, TokenWriter& out) {
  const char16_t next = in.Peek(1);
  if (in.rest().size() == 1) {
    in.Take(1);
  } else if (next == u'!' || next == u'#' || next == u'*' || next == u'@') {
    out.BeginSwitch(in.Take(2));
  } else if (IsAsciiLetter(next)) {
    out.BeginSwitch(in.Take(IsAsciiLetter(in.Peek(2)) ? 3 : 2));
  } else {
    if (out.in_switch() && !IsEscaped(next)) in.Take(1);
    out.AddArgument(TakePlainArgument(in), false);
  }
}

// The text up to the closing mark, as written: a backslash before the mark or before another backslash escapes it.
std::u16string_view TakeQuoted(TextScanner& in, char16_t mark) {
  size_t length = 0;
  while (length < in.rest().size() && in.Peek(length) != mark) {
    const bool escape = in.Peek(length) == u'\\' && (in.Peek(length + 1) == mark || in.Peek(length + 1) == u'\\');
    length += escape ? 2 : 1;
  }
  const std::u16string_view taken = in.Take(length);
  in.Accept(mark);
  return taken;
}

std::u16string ReadLinkArgument(TextScanner& in) {
  const bool quoted = in.Peek() == u'"' || in.Peek() == u'\'';
  const char16_t end = quoted ? in.Take(1).front() : u' ';
  const std::u16string_view written = quoted ? TakeQuoted(in, end) : in.TakeUntil(end);
  std::u16string value;
  for (size_t i = 0; i < written.size(); ++i) {
    const bool escape =
        written[i] == u'\\' && i + 1 < written.size() && (written[i + 1] == u'\\' || written[i + 1] == end);
    if (escape) ++i;
    value += written[i];
  }
  return value;
}

}  // namespace

std::u16string BuildFieldData(FieldKind kind, std::u16string_view arguments) {
  TokenWriter out(kind);
  TextScanner in(arguments);
  for (in.SkipBlanks(); !in.at_end(); in.SkipBlanks()) {
    if (in.Accept(u'"')) {
      out.AddArgument(TakeQuoted(in, u'"'), true);
    } else if (in.Peek() == u'\\') {
      ReadFromBackslash(in, out);
    } else {
      out.AddArgument(TakePlainArgument(in), false);
    }
  }
  return out.Finish();
}

std::u16string BuildFormFieldData(FieldKind kind, const FormFieldRecord& record) {
  return KeywordToken(kind) + record.BuildFormFieldText(kind) + kTokenEnd;
}

std::u16string BuildContentControlData(FieldKind kind, std::u16string_view xml) {
  return KeywordToken(kind).append(xml) + kTokenEnd + kTokenEnd;
}

FieldKind FieldKindOfData(std::u16string_view data) {
  constexpr size_t kShortestData = 3;  // one letter and two NULs
  const size_t end = data.find(kTokenEnd);
  if (data.size() < kShortestData || end == kNotFound) return FieldKind::kUnknown;
  std::u16string keyword(TrimSpaces(data.substr(0, end)));
  ToUpperAscii(keyword);
  return FieldKindFromName(keyword);
}

std::u16string InstructionOfFieldData(std::u16string_view data) {
  std::u16string instruction;
  for (size_t end = data.find(kTokenEnd); end != 0 && end != kNotFound; end = data.find(kTokenEnd)) {
    if (!instruction.empty()) instruction += u' ';
    instruction += data.substr(0, end);
    data.remove_prefix(end + 1);
  }
  return instruction;
}

std::u16string_view FirstFieldToken(std::u16string_view data) {
  TextScanner in(data);
  in.TakeUntil(kTokenEnd);
  const size_t end = FindTokenEnd(in.rest());
  return in.Take(end == kNotFound ? 0 : end);
}

HyperlinkInstruction ParseHyperlinkInstruction(std::u16string_view arguments) {
  HyperlinkInstruction link;
  TextScanner in(arguments);
  in.SkipSpaces();
  if (in.Peek() != u'\\') link.target = ReadLinkArgument(in);
  // Of the switches, with their arguments in any order, only \l matters here.
  for (in.SkipSpaces(); !in.at_end(); in.SkipSpaces()) {
    if (!in.Accept(u'\\')) {
      ReadLinkArgument(in);
      continue;
    }
    const char16_t name = in.Peek();
    in.Take(1);
    in.SkipSpaces();
    if (in.at_end() || in.Peek() == u'\\') continue;
    std::u16string argument = ReadLinkArgument(in);
    if ((name == u'l' || name == u'L') && link.location.empty()) link.location = std::move(argument);
  }
  return link;
}

bool IsHiddenBookmarkName(std::u16string_view name) {
  constexpr std::array<std::u16string_view, 4> kPrefixes = {u"_Hlk", u"_Hlt", u"_Ref", u"_Toc"};
  return std::ranges::any_of(kPrefixes, [name](std::u16string_view prefix) {
    return name.size() > prefix.size() && name.starts_with(prefix);
  });
}

}  // namespace vzdocx
