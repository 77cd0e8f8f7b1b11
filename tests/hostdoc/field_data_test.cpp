// Field instructions and form fields in the host's form. A '|' stands for a NUL.
#include "hostdoc/field_data.h"

#include <gtest/gtest.h>

#include "core/strings.h"
#include "hostdoc/format_switch.h"

namespace vzdocx {
namespace {

// Takes its own copy, so the NULs can be replaced in place. A '|' that was in the data already
// would look like a NUL.
std::string Shown(std::u16string data) {
  ReplaceChar(data, u'\0', u'|');
  return ToUtf8(data);
}

// What a record that was read from these entries writes.
std::string Reread(FieldKind kind, std::string_view entries) {
  // The kind is passed apart from the text, so one leading token serves for each kind.
  std::u16string data = u"KEYWORD|" + FromUtf8(entries);
  ReplaceChar(data, u'|', u'\0');
  FormFieldRecord record;
  record.ParseHostText(kind, data);
  return Shown(record.BuildFormFieldText(kind));
}

TEST(FieldData, ASwitchSharesItsTokenWithItsArguments) {
  // Each token ends in a NUL and one more NUL closes the list, so no arguments give "REF||". A
  // switch may start in the middle of a word, as in c\h\sn, and keeps the arguments up to the next
  // switch. \# and \@ are dropped when nothing follows them, and so is a lone backslash at the
  // end. Control characters vanish, and an unclosed quote is closed.
  const std::pair<const char*, const char*> cases[] = {
      {R"(_Ref12 \h \* mergeformat)", R"(REF|_Ref12|\h|\* MERGEFORMAT||)"},
      {R"("a b" "" c\h\sn x "y z")", R"(REF|"a b"|""|c|\h|\sn x "y z"||)"},
      {R"(\# \h \p \! \@)", R"(REF|\h|\p|\!||)"},
      {R"(C:\\dir\"x \1 \f \1 \)", R"(REF|C:\\dir\"x|\1|\f 1||)"},
      {"a\1b \"unclosed\n", R"(REF|ab|"unclosed"||)"},
      {R"("a\"b" \o "c\\" d)", R"(REF|"a\"b"|\o "c\\" d||)"},
      {"", "REF||"},
  };
  for (const auto& [arguments, data] : cases)
    EXPECT_EQ(Shown(BuildFieldData(FieldKind::kRef, FromUtf8(arguments))), data);
}

TEST(FieldData, FormatSwitchesAreKnownInOtherCasesAndLanguages) {
  // The case of the first letter alone picks between the two forms of a name: rOMAN gives roman,
  // while Alphabetisch gives ALPHABETIC. Unknown and empty names give no value, shown here as an
  // empty name.
  const std::pair<const char16_t*, const char*> names[] = {
      {u"ARABIC", "Arabic"},
      {u"r\u00F6misch", "roman"},
      {u"rOMAN", "roman"},
      {u"aLPHABETIC", "alphabetic"},
      {u"Alphabetisch", "ALPHABETIC"},
      {u"kleinbuchstaben", "Lower"},
      {u"xyz", ""},
      {u"", ""},
  };
  for (const auto& [written, name] : names) {
    EXPECT_EQ(ToUtf8(NormalizeFormatSwitchName(written).value_or(FormatSwitch{}).name), name);
  }

  using enum FieldNumberFormat;
  // kHex is the fallback passed in, and none of these switches names it. MERGEFORMAT is passed
  // over in favour of the next switch, but the unknown xyz ends the search although roman follows.
  // A switch inside an unclosed quote does not count.
  const std::pair<const char*, FieldNumberFormat> formats[] = {
      {R"(\* roman)", kLowerRoman},    {R"(\* MERGEFORMAT \* "ALPHABETIC")", kUpperLetter},
      {R"(\h \*Roman)", kUpperRoman},  {R"(\* xyz \* roman)", kHex},
      {R"("unclosed \* roman)", kHex}, {R"(\)", kHex},
  };
  for (const auto& [arguments, format] : formats)
    EXPECT_EQ(GetFieldNumberFormat(FromUtf8(arguments), kHex), format) << arguments;
}

TEST(FieldData, ALinkHasATargetAndALocationAmongItsSwitches) {
  // The arguments of \o and \t must not be taken for the target, nor the \l inside the quoted tip
  // of the last case for a switch. Single quotes and an upper-case \L work too.
  const std::pair<const char*, const char*> cases[] = {
      {R"( "C:\\a b" \l 'x y')", R"(C:\a b#x y)"},
      {R"(\L top \o tip)", "#top"},
      {R"(page \o tip \l top)", "page#top"},
      {R"("url" \o "tip" \h \l "loc" \t "_blank")", "url#loc"},
      {R"("a\"b" \o "x\" \l y" \l "c\"d")", R"(a"b#c"d)"},
  };
  for (const auto& [arguments, expected] : cases) {
    const HyperlinkInstruction link = ParseHyperlinkInstruction(FromUtf8(arguments));
    EXPECT_EQ(ToUtf8(link.target + u'#' + link.location), expected);
  }
}

// The token's end is looked for several characters at a time: it is found wherever it falls among them.
TEST(FieldData, TheFirstTokenEndsAtItsNulWhereverThatFalls) {
  for (size_t length = 0; length < 12; ++length) {
    const std::u16string token(length, u'x');
    EXPECT_EQ(FirstFieldToken(BuildContentControlData(FieldKind::kSdtRun, token)), token) << length;
    // The NUL is added as a string of its own, because a literal would end at it.
    EXPECT_EQ(FirstFieldToken(u"SDTRUN" + std::u16string(1, u'\0') + token), u"") << length;  // no end
  }
}

TEST(FieldKinds, TheHostsListChoosesAmongThem) {
  using enum FieldKind;
  // Blanks around a listed name do not matter, and an unknown word is passed over. Listing embed
  // does not make kEmbed importable.
  const std::u16string keywords[] = {u" page ", u"embed", u"nonsense"};
  const auto listed = ImportedFieldKinds::ReadFieldNameList(keywords);
  EXPECT_TRUE(listed.IsFieldKindImported(kPage, true));
  for (const FieldKind kind : {kEmbed, kUnknown, kRef, kNumPages}) EXPECT_FALSE(listed.IsFieldKindImported(kind, true));
  EXPECT_TRUE(listed.IsFieldKindImported(kNumPages, false));

  EXPECT_TRUE(ImportedFieldKinds::Usual().IsFieldKindImported(kSdtRow, false));
  EXPECT_TRUE(ImportedFieldKinds::Usual().IsFieldKindImported(kPage, false));
  EXPECT_FALSE(ImportedFieldKinds::Usual().IsFieldKindImported(kPage, true));
  EXPECT_FALSE(ImportedFieldKinds().IsFieldKindImported(kNumPages, false));
}

TEST(FormField, IsWrittenLikeTheChildrenOfItsElement) {
  // In the values, quotes and ampersands are escaped but angle brackets are not. Members left
  // unset still show: enabled is true, calcOnExit false, and without a size sizeAuto is true.
  FormFieldRecord record;
  record.name = u"\"a\" & <b>";
  record.help_text = u"entry";
  record.default_value = 1;
  record.result = 0;
  EXPECT_EQ(Shown(BuildFormFieldData(FieldKind::kFormCheckBox, record)),
            R"(FORMCHECKBOX|w:name w:val="&quot;a&quot; &amp; <b>"|w:enabled w:val="true"|w:calcOnExit w:val="false"|)"
            R"(w:helpText w:type="autotext" w:val="entry"|w:default w:val="true"|w:checked w:val="false"|)"
            R"(w:sizeAuto w:val="true"||)");
}

TEST(FormField, IsReadFromBothFormsOfEntry) {
  using enum FieldKind;
  const std::string usual = R"(w:enabled w:val="true"|w:calcOnExit w:val="false"|)";
  // The empty entry after \other ends the record, so \name late is not read. The unknown type
  // leaves the earlier date in place, and the output has its own fixed order.
  EXPECT_EQ(Reread(kFormText, R"(\maxLength 20|\format "0 0"|type date|\type unknown|\other||\name late|)"),
            usual + R"(w:format w:val="0 0"|w:maxLength w:val="20"|w:type w:val="date"|)");
  // An entry without a value means true, and an unquoted w:val=0 counts as no value, so checked
  // comes out true. The later size of 8 replaces -1 and turns sizeAuto off.
  EXPECT_EQ(
      Reread(kFormCheckBox, R"(W:Enabled w:val = 'off'|w:calcOnExit|w:checked w:val=0|w:size w:val="-1"|\size 8)"),
      R"(w:enabled w:val="false"|w:calcOnExit w:val="true"|w:checked w:val="true"|w:size w:val="8"|)"
      R"(w:sizeAuto w:val="false"|)");
  // Hexadecimal and upper-case entities stay as text, and their ampersand is escaped on writing.
  // The index 30 is dropped, whereas the next case keeps a result of 2 without having any list
  // entry.
  EXPECT_EQ(Reread(kFormDropDown, R"(w:listEntry w:val="&lt;&#65;&#10;&#x41;&AMP;&"|\default 30|\result 30|)"),
            usual + R"(w:listEntry w:val="<AX&amp;#x41;&amp;AMP;&amp;"|)");
  EXPECT_EQ(Reread(kFormDropDown, R"(w:helpText w:val="h"|w:statusText w:type="AutoText" w:val="s"|\result 2|)"),
            usual + R"(w:helpText w:val="h"|w:statusText w:type="autotext" w:val="s"|w:result w:val="2"|)");
}

}  // namespace
}  // namespace vzdocx
