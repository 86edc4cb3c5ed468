// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/text_markup.h"

#include <optional>
#include <utility>

#include "common/base/log.h"
#include "common/raster/colors.h"
#include "common/text/font.h"

namespace infowin {
namespace {

using namespace steps;

// Turns the markup of a paragraph into composer steps and joins translated paragraphs into one
// whole text. The parser goes through the markup once from left to right: plain text collects in
// run_ until a tag ends the run, and the tag then adds its own step behind it. The first failure
// fills error_, which stops the scan and drops the steps gathered so far, so a caller gets either
// steps or an error. MarkupText uses that outcome to choose, paragraph by paragraph, between the
// translation and the source wording.
struct Named {
  std::string_view name;
  unsigned value;
};

// A name here must not be in kStyles too: Colour searches this table first and would never reach
// the style.
constexpr Named kColours[] = {
    {"black", common::clBlack},     {"white", common::clWhite},   {"red", common::clRed},
    {"green", common::clGreen},     {"blue", common::clBlue},     {"gray", common::clGray},
    {"fuchsia", common::clFuchsia}, {"maroon", common::clMaroon},
};

// Each value must be a bit of its own, since Colour joins them with "|" and detects a repeated
// style with "&".
constexpr Named kStyles[] = {
    {"bold", common::fsBold},
    {"italic", common::fsItalic},
    {"underline", common::fsUnderline},
    {"strikeout", common::fsStrikeOut},
};

// "<name>", as the errors quote a tag.
std::string Tagged(std::string_view name) {
  std::string tag = "<";
  tag += name;
  tag += '>';
  return tag;
}

std::optional<unsigned> Find(std::span<const Named> table, std::string_view name) {
  for (const Named& entry : table) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

class Parser {
 public:
  explicit Parser(std::string_view markup) : markup_(markup) {}

  ParsedParagraph Parse() {
    ParsedParagraph result;
    // Pushed before any text is known, so that the kParagraph step is first even when the markup
    // opens with a tag; EndRun fills in its text later.
    steps_.push_back(Par(""));
    std::size_t start = 0;
    std::string_view tag;
    while (error_.empty() && TextUpToTag(run_, start, tag)) Tag(start, tag);
    // No tag follows the last run, so it is ended here. Empty markup comes this way too and yields
    // a single kParagraph step with no text.
    if (error_.empty()) EndRun();
    if (error_.empty()) {
      result.steps = std::move(steps_);
    } else {
      result.error = std::move(error_);
    }
    return result;
  }

 private:
  // Adds the text from at_ to `text` (<lt> as "<") up to the next other
  // tag, which it reads into `tag` (its "<" at `start`), moving past it.
  // False at the end of the markup or after an error.
  bool TextUpToTag(std::string& text, std::size_t& start, std::string_view& tag) {
    while (at_ < markup_.size()) {
      const char c = markup_[at_];
      if (c == '\n' || c == '\r') {
        Fail(at_, "a paragraph holds no line break");
        return false;
      }
      if (c != '<') {
        text += c;
        ++at_;
        continue;
      }
      start = at_;
      const std::size_t close = markup_.find('>', at_);
      // A second "<" before the ">" means the first one opened no tag: "a < b <sub>" fails at
      // column 3, not at the later tag. With no second "<" the search gives npos, which is never
      // below close.
      if (close == std::string_view::npos || markup_.find('<', at_ + 1) < close) {
        Fail(at_, "a \"<\" that begins no tag (<lt> writes the character)");
        return false;
      }
      tag = markup_.substr(at_ + 1, close - at_ - 1);
      // The check at the top of the loop doesn't see these characters, because at_ jumps over the
      // whole tag.
      if (const std::size_t line = tag.find_first_of("\r\n"); line != std::string_view::npos) {
        Fail(at_ + 1 + line, "a paragraph holds no line break");
        return false;
      }
      at_ = close + 1;
      // <lt> doesn't end the run, so "a<lt>b" stays one run, "a<b".
      if (tag != "lt") return true;
      text += '<';
    }
    return false;
  }

  // A tag other than <lt>, at `start`.
  void Tag(std::size_t start, std::string_view tag) {
    // Each branch that adds a step calls EndRun first; otherwise the text before the tag would
    // land behind the tag's step.
    if (tag == "|") {
      EndRun();
    } else if (tag == "address") {
      EndRun();
      steps_.push_back(Address());
    } else if (tag == "color" || tag.starts_with("color ")) {
      EndRun();
      // Cuts off "color" and leaves the words with their leading space. A bare <color> leaves
      // nothing and fails in Colour for want of a colour.
      Colour(start, tag.substr(5));
    } else if (tag == "sub" || tag == "sup" || tag == "sym") {
      EndRun();
      Enclosed(start, tag);
    } else if (tag.starts_with('/')) {
      // Enclosed consumes the closing tag that matches its own, so one that arrives here has no
      // open partner.
      Fail(start, Tagged(tag) + " closes nothing");
    } else {
      Fail(start, "unknown tag " + Tagged(tag));
    }
  }

  // The run written so far: the paragraph's beginning (LinesAdd) the first
  // time, also when empty; later a run of its own when it holds text.
  void EndRun() {
    if (beginning_) {
      steps_.front().text = std::move(run_);
      beginning_ = false;
    } else if (!run_.empty()) {
      steps_.push_back(W(run_));
    }
    // Needed after both branches: a moved-from string has an unspecified value, and W only copies
    // the run.
    run_.clear();
  }

  // <color NAME STYLE...>: `words` is what follows "color".
  void Colour(std::size_t start, std::string_view words) {
    std::optional<unsigned> colour;
    unsigned style = 0;
    while (!words.empty()) {
      // Skips any number of spaces between words; when only spaces are left, the loop ends. Other
      // blanks, such as a tab, count as part of a word.
      const std::size_t space = words.find_first_not_of(' ');
      if (space == std::string_view::npos) break;
      words.remove_prefix(space);
      const std::string_view word = words.substr(0, words.find(' '));
      words.remove_prefix(word.size());
      if (const auto c = Find(kColours, word)) {
        if (colour) return Fail(start, "<color> names two colours");
        colour = c;
      } else if (const auto s = Find(kStyles, word)) {
        if (style & *s) return Fail(start, "<color> names \"" + std::string(word) + "\" twice");
        style |= *s;
      } else {
        return Fail(start, "<color>: \"" + std::string(word) + "\" is no colour or style");
      }
    }
    if (!colour) return Fail(start, "<color> names no colour");
    steps_.push_back(Col(*colour, static_cast<common::TFontStyles>(style)));
  }

  // <sub>, <sup> or <sym>, its text and its closing tag.
  void Enclosed(std::size_t start, std::string_view tag) {
    // A string of its own, since run_ belongs to the text outside the tag. Reading it with
    // TextUpToTag lets <lt> work inside as well.
    std::string text;
    std::size_t inner = 0;
    std::string_view inside;
    if (!TextUpToTag(text, inner, inside)) {
      // TextUpToTag also returns false after an error of its own, and that more exact message must
      // not be overwritten.
      if (error_.empty()) Fail(start, Tagged(tag) + " is not closed");
      return;
    }
    // Nested tags and wrong closing tags both end here: "<sub>a</sup>" fails at column 7, where
    // </sup> begins.
    if (!inside.starts_with('/') || inside.substr(1) != tag) {
      return Fail(inner, Tagged(tag) + " holds only text, not " + Tagged(inside));
    }
    if (tag == "sym") {
      // The size is in bytes, so a Greek letter typed directly, two bytes in UTF-8, is refused as
      // well.
      const bool letter = text.size() == 1 && ((text[0] >= 'a' && text[0] <= 'z') ||
                                               (text[0] >= 'A' && text[0] <= 'Z'));
      if (!letter) {
        return Fail(start, "<sym> holds one Latin letter (w for omega, j for phi)");
      }
      steps_.push_back(Sym(text));
    } else if (text.empty()) {
      Fail(start, Tagged(tag) + " holds no text");
    } else {
      steps_.push_back(tag == "sub" ? Sub(text) : Sup(text));
    }
  }

  void Fail(std::size_t offset, const std::string& what) {
    // Columns count characters: every byte but a UTF-8 continuation byte.
    std::size_t column = 1;
    // In "éé<x>" the tag is at byte offset 4, but two of the bytes before it are continuation
    // bytes, so the column is 3.
    for (std::size_t i = 0; i < offset; ++i) {
      if ((static_cast<unsigned char>(markup_[i]) & 0xC0) != 0x80) ++column;
    }
    error_ = "column " + std::to_string(column) + ": " + what;
  }

  // A view, so the characters must outlive the parser. The steps own their strings and don't
  // depend on it.
  std::string_view markup_;
  std::size_t at_ = 0;
  std::vector<TextStep> steps_;
  std::string run_;
  bool beginning_ = true;
  std::string error_;
};

}  // namespace

ParsedParagraph ParseParagraph(std::string_view markup) { return Parser(markup).Parse(); }

std::vector<TextStep> MarkupText(std::span<const std::string_view> paragraphs,
                                 const common::Catalog& catalog) {
  std::vector<TextStep> text = {Start()};
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    ParsedParagraph paragraph = ParseParagraph(catalog.Translate(paragraphs[i]));
    if (!paragraph.error.empty()) {
      common::Log("paragraph " + std::to_string(i + 1) + " of a translated text does not parse (" +
                  paragraph.error + "): it is written in the source language");
      paragraph = ParseParagraph(paragraphs[i]);
    }
    // A parsed paragraph has at least its kParagraph step, so this is reached only when the source
    // wording fails to parse too.
    if (paragraph.steps.empty()) continue;
    if (i == 0) {
      // The text's first paragraph is already begun: its beginning is a run.
      TextStep& beginning = paragraph.steps.front();
      beginning.kind = TextStep::Kind::kWrite;
      // "<color blue>Text" has an empty beginning; without the erase it would become a dopisz of
      // an empty string ahead of the colour change.
      if (beginning.text.empty()) paragraph.steps.erase(paragraph.steps.begin());
    }
    text.insert(text.end(), std::make_move_iterator(paragraph.steps.begin()),
                std::make_move_iterator(paragraph.steps.end()));
  }
  return text;
}

}  // namespace infowin
