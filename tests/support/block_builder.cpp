/*
 * Makes a HostTextBlock from plain text and cuts its runs apart, so that a test can amend the
 * records of a few characters before Block::Build writes everything to bytes. Positions, fonts and
 * formats count from 1, one above the index in their vector.
 */
#include "support/block_builder.h"

#include <algorithm>

#include "hostdoc/host_doc_block.h"

namespace vzdocx::test {

FontEntry PlainFont() {
  FontEntry font;
  font.height = -200;
  font.weight = kRegularWeight;
  font.SetAnsiFace("Arial");
  font.SetFace(u"Arial");
  return font;
}

HostTextBlock TextBlockOf(std::u16string_view text) {
  HostTextBlock block;
  block.text = std::u16string(text) + u'\n';
  const auto length = static_cast<uint16_t>(block.text.size());
  block.fonts = {PlainFont()};
  block.formats.emplace_back();
  block.runs.push_back({{.font = 1, .first = 1, .length = length}});
  // For "a", a newline and "b" the text is 4 long, and the paragraphs are 1 to 2 and 3 to 4.
  for (uint16_t first = 1, last = 1; last <= length; ++last) {
    if (block.text[last - 1] != u'\n') continue;
    block.paragraphs.push_back({{.format = 1, .first = first, .last = last}});
    first = static_cast<uint16_t>(last + 1);
  }
  return block;
}

vzdocx::TextRun& SplitRun(HostTextBlock& block, uint16_t first, uint16_t length) {
  const auto split_before = [&](int position) {
    const auto run = std::ranges::find_if(block.runs, [&](const auto& r) { return position < r.first + r.length; });
    if (run == block.runs.end() || run->first == position) return run;
    auto rest = *run;
    run->length = static_cast<uint16_t>(position - run->first);
    rest.first = static_cast<uint16_t>(position);
    rest.length = static_cast<uint16_t>(rest.length - run->length);
    return block.runs.insert(run + 1, rest);
  };
  // The end goes first, since an insertion after the second split could invalidate the returned
  // reference. Characters 2 and 3 of a run of 5 leave runs of 1, 2 and 2.
  split_before(first + length);
  return *split_before(first);
}

ByteBuffer Block::Build() const { return HostDocBlockWriter(story, info.Write(), sections).ToBuffer(); }

}  // namespace vzdocx::test
