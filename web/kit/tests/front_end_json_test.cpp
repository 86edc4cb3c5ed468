// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/kit/front_end_json.h"

#include <gtest/gtest.h>

#include <string>

#include "common/app/lesson.h"
#include "common/i18n/kit_texts.h"

namespace web {
namespace {

using common::app::Change;
using common::app::Changes;

// Compares the JSON handed to the page with exact expected text. The first test puts recorded
// changes through ChangesJson, one at a time and then all together, with BarText as the callback
// that supplies a bar's reading. The second looks in FrontEndJson for the list of kind names at
// its start and for chosen parts after it.
std::string BarText(std::string_view bar) { return std::string(bar) + " reads 5"; }

// One step of every kind, with the fields the page reads of it.
TEST(ChangesJsonTest, WritesEveryKindWithItsNameAndFields) {
  // The lambdas capture nothing, so they convert to a plain function pointer; each records one
  // change.
  struct Case {
    void (*add)(Changes&);
    const char* json;
  };
  // The order of the keys counts, since whole texts are compared. The reading step records just
  // the bar's name, and its text comes from the callback while the JSON is written: "freqbar"
  // becomes "freqbar reads 5". Memo is given no flag here and is expected to write true.
  const Case cases[] = {
      {[](Changes& c) { c.Caption("ftext1", "f = 30 [Hz]"); },
       R"({"kind":"caption","target":"ftext1","text":"f = 30 [Hz]"})"},
      {[](Changes& c) { c.Enabled("Start1", false); },
       R"({"kind":"enabled","target":"Start1","flag":false})"},
      {[](Changes& c) { c.Description("rysunek", "t = 0", false); },
       R"({"kind":"description","target":"rysunek","text":"t = 0","flag":false})"},
      {[](Changes& c) { c.Reading("freqbar"); },
       R"({"kind":"reading","target":"freqbar","text":"freqbar reads 5"})"},
      {[](Changes& c) {
         c.Memo("Memo1", {"a", "b"});
       },
       R"({"kind":"memo","target":"Memo1","lines":["a","b"],"flag":true})"},
      {[](Changes& c) {
         c.Timer({true, 30});
       },
       R"({"kind":"timer","target":"","enabled":true,"interval":30})"},
      {[](Changes& c) {
         c.Repaint("wykres1", {1, 2, 3, 4});
       },
       R"({"kind":"repaint","target":"wykres1","left":1,"top":2,"right":3,"bottom":4})"},
      {[](Changes& c) { c.Message("zero"); }, R"({"kind":"message","target":"","text":"zero"})"},
      {[](Changes& c) { c.OpenWindow(common::app::InfoWindow::kAbout); },
       R"({"kind":"openWindow","target":"","window":"about"})"},
      {[](Changes& c) { c.Exit(1); }, R"({"kind":"exit","target":"","code":1})"},
      {[](Changes& c) { c.Position("suwak1", -3); },
       R"({"kind":"position","target":"suwak1","code":-3})"},
      {[](Changes& c) { c.Clipboard("v0 = 5"); },
       R"({"kind":"clipboard","target":"","text":"v0 = 5"})"},
      {[](Changes& c) { c.FullScreen(); }, R"({"kind":"fullScreen","target":""})"},
      {[](Changes& c) { c.SaveDrawing("figure"); },
       R"({"kind":"saveDrawing","target":"","text":"figure"})"},
  };
  // Ties the table to kChangeKinds, so a new kind needs a row here before the test goes on.
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(common::app::kChangeKinds));
  std::string all = "[";
  Changes every;
  for (const Case& c : cases) {
    // `one` shows the step's own text, while `every` gathers the same steps for the check of their
    // order after the loop.
    Changes one;
    c.add(one);
    c.add(every);
    EXPECT_EQ(ChangesJson(one, BarText), std::string("[") + c.json + "]");
    // `all` is longer than its opening bracket once it holds a step, so the comma goes before each
    // step but the first.
    all += std::string(all.size() > 1 ? "," : "") + c.json;
  }
  // In the order given.
  EXPECT_EQ(ChangesJson(every, BarText), all + "]");
  EXPECT_EQ(ChangesJson(Changes{}, BarText), "[]");
}

TEST(FrontEndJsonTest, NamesEveryKindTheLessonMenuAndTheSaveChoices) {
  const std::string json = FrontEndJson();
  // The names are expected in the order of the Kind values from 0, so a name's place in the list
  // equals its value. Each name brings its own comma, and "error", added after the counted kinds,
  // closes the list.
  std::string kinds = R"({"changeKinds":[)";
  for (int i = 0; i < common::app::kChangeKinds; ++i)
    kinds += "\"" + std::string(ChangeKindName(static_cast<Change::Kind>(i))) + "\",";
  kinds += R"("error"],)";
  // Searching backwards from position 0 can match at the start alone, which makes this a test of
  // the prefix.
  EXPECT_EQ(json.rfind(kinds, 0), 0u) << json;
  for (const char* part :
       {R"("lessonMenu":"LessonMenu")", R"("tempos":{"Tempo1":1,"TempoHalf":2,"TempoQuarter":4})",
        R"("leaveFullScreenKeys":["Escape"])"}) {
    EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;
  }
  const common::KitTexts& t = common::KitText();
  // The caption comes from KitText, so the expected text is put together here instead of being one
  // literal.
  const std::string png2 = R"({"label":"PNG 2×","caption":")" + std::string(t.save_png_2) +
                           R"(","svg":false,"scale":2,"extension":".png","type":"image/png"})";
  EXPECT_NE(json.find(png2), std::string::npos) << json;
  EXPECT_NE(json.find(R"("saveTitle":")" + std::string(t.save_title) + "\""), std::string::npos);
}

}  // namespace
}  // namespace web
