// SPDX-License-Identifier: GPL-3.0-or-later
// The skeleton both app layers share, on a small program of its own: the
// dispatch of bar moves and menu items, the timer with its tempo, and the
// drawing areas.
#include "common/app/program_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app/lesson.h"

namespace common::app {
namespace {

// Drives ProgramBase through its public calls, using a small subclass that logs what reaches its
// handlers. BuildForm supplies the form behind both the plain and the classroom variant, with one
// control for each case the bar tests need. Each test makes a fresh TestProgram, sends it bar
// moves, commands or ticks, and compares the call log, the returned Changes and the pixels. The
// forms are shared by all the tests, while the timer, tempo and bitmaps belong to each program.
Form BuildForm() {
  Form form = MainWindowForm("Test", 100, 80, false);
  form.controls = {
      {.kind = ControlKind::kImage, .name = "area", .place = {0, 0, 10, 6}},
      {.kind = ControlKind::kScrollBar, .name = "bar", .min = 0, .max = 20},
      {.kind = ControlKind::kTrackBar, .name = "locked", .min = -5, .max = 5},
      {.kind = ControlKind::kStaticText, .name = "label"},
  };
  form.menu = SharedMenu({"Pauza", "Kontynuacja", "Koniec", "Pomoc", "Opis", "O"});
  form.menu.insert(form.menu.begin(), {.name = "Own", .caption = "Own"});
  form.timer = {true, 100};
  return form;
}

// Built on first use and kept for the whole run, so the tests can tell the two forms apart by
// address.
ProgramForms& Forms() {
  static ProgramForms forms(BuildForm);
  return forms;
}
const Form& MainTestForm() { return Forms().Main(); }
const Form& ClassroomTestForm() { return Forms().Classroom(); }

// Records what reached its handlers.
class TestProgram : public ProgramBase {
 public:
  explicit TestProgram(bool classroom)
      : ProgramBase({&MainTestForm, &ClassroomTestForm, 7}, classroom),
        area_(10, 6),
        canvas_(area_) {
    // The drawn area has a canvas and a function that draws it afresh. That function's rectangle
    // differs from the one a tick draws, so a test can tell which of them ran.
    AddImage("area", area_, &canvas_, [](Canvas& c) { c.Rectangle(0, 0, 2, 2); });
    // With no canvas and no drawing function this picture is only looked up, never repainted or
    // rendered.
    AddImage("fixed", fixed_, nullptr, {});
  }
  Changes FormCreate() override { return {}; }
  Changes Timer1Timer() override {
    calls.push_back("tick");
    // Drawing must come before RepaintImages, which reports what the canvas has touched since the
    // last repaint.
    canvas_.Rectangle(1, 1, 4, 3);
    Changes changes;
    RepaintImages(changes);
    return changes;
  }
  Changes ResetClick() override {
    calls.push_back("reset");
    ClearImages();
    Changes changes;
    // Goes back to the form's 100 ms but keeps the chosen tempo, so at a quarter tempo the timer
    // reads 400.
    RestartTimer(changes);
    return changes;
  }
  std::string ValuesText() const override { return "values"; }
  std::string FigureName() const override { return "figure"; }
  double BarQuantity(std::string_view, int position) const override { return position; }
  std::string BarText(std::string_view) const override { return {}; }
  Recording Figure() const override { return {}; }
  bool IsEnabled(std::string_view control) const override { return control != "locked"; }
  void Interval(Changes& changes, int ms) { SetBaseInterval(changes, ms); }

  std::vector<std::string> calls;
  // Must stay declared before canvas_, which is constructed on it: members are initialised in
  // declaration order.
  Bitmap area_;
  RasterCanvas canvas_;
  Bitmap fixed_{3, 3};

 protected:
  Changes BarChange(std::string_view bar, int position) override {
    calls.push_back(std::string(bar) + "=" + std::to_string(position));
    return {};
  }
  std::optional<Changes> OwnCommand(std::string_view item) override {
    // No value means the item is not the program's own; an empty Changes means it was handled with
    // nothing to show.
    if (item != "Own") return std::nullopt;
    calls.push_back("own");
    return Changes{};
  }
};

TEST(ProgramBaseTest, BarMovesReachTheHandlerWithinTheBarsRange) {
  TestProgram program(false);
  // The bar runs from 0 to 20, so 5 passes as it is, -3 arrives as 0 and 99 as 20.
  for (int position : {5, -3, 99}) program.BarMoved("bar", position);
  program.BarMoved("locked", 2);  // disabled
  program.BarMoved("label", 1);   // no bar
  program.BarMoved("nothing", 1);
  EXPECT_EQ(program.calls, (std::vector<std::string>{"bar=5", "bar=0", "bar=20"}));
}

TEST(ProgramBaseTest, TheMenuReachesItsHandlersAndTheLessonOnlyInClassroomMode) {
  for (const bool classroom : {false, true}) {
    SCOPED_TRACE(classroom);
    TestProgram program(classroom);
    EXPECT_EQ(&program.MainForm(), classroom ? &ClassroomTestForm() : &MainTestForm());
    program.Command("Own");
    // 7 is the exit code the constructor handed to the base.
    EXPECT_EQ(program.Command("Koniec1").ExitOf(), 7);
    EXPECT_EQ(program.Command("Oprogramie1").Last(Change::Kind::kOpenWindow)->window,
              InfoWindow::kAbout);
    // Outside classroom mode a lesson command yields no steps, and the reset below does not reach
    // its handler.
    EXPECT_EQ(program.Command(kCopyValuesItem).Steps().size(), classroom ? 1u : 0u);
    program.Command(kResetItem);
    EXPECT_EQ(program.calls, classroom ? (std::vector<std::string>{"own", "reset"})
                                       : (std::vector<std::string>{"own"}));
    EXPECT_TRUE(program.Command("Nothing1").Empty());
  }
  TestProgram program(true);
  const Changes save = program.Command(kSaveDrawingItem);
  ASSERT_NE(save.Last(Change::Kind::kSaveDrawing), nullptr);
  EXPECT_EQ(save.Last(Change::Kind::kSaveDrawing)->text, "figure");
  EXPECT_NE(program.Command(kFullScreenItem).Last(Change::Kind::kFullScreen), nullptr);
}

TEST(ProgramBaseTest, TheTempoMultipliesTheBaseIntervalAndStepsOnlyWhilePaused) {
  TestProgram program(true);
  EXPECT_EQ(program.Timer(), (TimerSetting{true, 100}));
  program.Command(kTempoQuarterItem);
  EXPECT_EQ(program.Timer(), (TimerSetting{true, 400}));
  Changes changes;
  // The new base is multiplied by the current tempo: 30 * 4 = 120.
  program.Interval(changes, 30);
  EXPECT_EQ(changes.TimerOf(), (TimerSetting{true, 120}));
  EXPECT_TRUE(program.Command(kStepItem).Empty());  // running
  program.Command("Pauza1");
  EXPECT_EQ(program.Timer(), (TimerSetting{false, 120}));
  // Once paused, a step runs the timer handler exactly once; the step sent while running left no
  // call.
  program.Command(kStepItem);
  EXPECT_EQ(program.calls, std::vector<std::string>{"tick"});
  // Reset: the form's timer, the tempo kept; a setting it has is no change.
  EXPECT_EQ(program.Command(kResetItem).TimerOf(), (TimerSetting{true, 400}));
  EXPECT_EQ(program.Command(kTempoQuarterItem).TimerOf(), std::nullopt);
}

TEST(ProgramBaseTest, ImagesAreFoundRepaintedDrawnAfreshAndCleared) {
  TestProgram program(true);
  EXPECT_EQ(program.Picture("area"), &program.area_);
  EXPECT_EQ(program.Picture("fixed"), &program.fixed_);
  EXPECT_EQ(program.Picture("bar"), nullptr);
  // What the canvas drew since the last repaint, only for drawn areas.
  const Changes tick = program.Tick();
  // Only the tick's own rectangle is reported, not the drawing function's corner at 0, 0.
  EXPECT_EQ(tick.RepaintOf("area"), (Rect{1, 1, 4, 3}));
  EXPECT_EQ(tick.Steps().size(), 1u);
  EXPECT_NE(program.area_.Pixel(1, 1), clWhite);
  RecordingCanvas drawn(10, 6);
  program.Render("area", drawn);
  program.Render("fixed", drawn);  // a fixed picture is not drawn again
  program.Render("bar", drawn);
  // One operation comes from the drawing function of "area"; the fixed picture and the bar add
  // none.
  EXPECT_EQ(drawn.Recorded().ops.size(), 1u);
  program.Command(kResetItem);
  EXPECT_EQ(program.area_.Pixel(1, 1), clWhite);
  // Exactly the new rectangle again: the clearing leaves no larger area waiting to be repainted.
  EXPECT_EQ(program.Tick().RepaintOf("area"), (Rect{1, 1, 4, 3}));
}

}  // namespace
}  // namespace common::app
