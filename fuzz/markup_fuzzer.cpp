// SPDX-License-Identifier: GPL-3.0-or-later
// The Description texts' markup with any bytes, as a translator's catalog
// could hold them. Checks: a paragraph either parses or says what is wrong
// (never both, never neither); a parsed one begins with its paragraph step,
// its runs hold text without a line break, its indices text and its Symbol
// runs one Latin letter; and its steps play through a composer into a text
// of runs that are never empty.
#include <cstdint>
#include <string_view>

#include "fuzz/check.h"
#include "infowin/composer.h"
#include "infowin/text_markup.h"
#include "infowin/text_steps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Kind = infowin::TextStep::Kind;
  const std::string_view markup(reinterpret_cast<const char*>(data), size);
  const infowin::ParsedParagraph parsed = infowin::ParseParagraph(markup);
  FUZZ_CHECK(parsed.error.empty() != parsed.steps.empty(), "either steps or an error");
  if (!parsed.error.empty()) {
    FUZZ_CHECK(parsed.error.starts_with("column "), "the error names its column");
    FUZZ_CHECK(parsed.error.find('\n') == std::string::npos, "the error is one line");
    return 0;
  }
  FUZZ_CHECK(parsed.steps.front().kind == Kind::kParagraph, "the paragraph step first");
  for (std::size_t i = 0; i < parsed.steps.size(); ++i) {
    const infowin::TextStep& step = parsed.steps[i];
    FUZZ_CHECK(step.text.find_first_of("\r\n") == std::string::npos, "no line break");
    FUZZ_CHECK(i == 0 || step.kind != Kind::kParagraph, "one paragraph step");
    if (step.kind == Kind::kWrite || step.kind == Kind::kIndex) {
      FUZZ_CHECK(!step.text.empty(), "runs hold text");
    }
    if (step.kind == Kind::kSymbol) FUZZ_CHECK(step.text.size() == 1, "one letter");
  }
  const std::string_view paragraphs[] = {markup, markup};
  infowin::Composer c;
  infowin::PlayText(infowin::MarkupText(paragraphs, common::Catalog()), c,
                    {.author_address = "https://www.example.org/"});
  const infowin::Document text = c.Result();
  FUZZ_CHECK(text.paragraphs.size() >= 2, "two paragraphs");
  for (const infowin::Paragraph& paragraph : text.paragraphs) {
    for (const infowin::TextRun& run : paragraph.runs)
      FUZZ_CHECK(!run.text.empty(), "no empty run");
  }
  return 0;
}
