// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/app/app.h"

#include <algorithm>

#include "common/app/figure.h"
#include "common/app/lesson.h"
#include "common/i18n/kit_texts.h"
#include "motion/app/readout.h"
#include "motion/app/texts.h"
#include "motion/car_pictures.h"
#include "motion/drawing.h"

namespace motion {

using common::app::Changes;

App::App(bool classroom)
    : car_right_(CarFacingRight()),
      car_left_(CarFacingLeft()),
      rysunek1_(780, 140),
      wykres1_(385, 300),
      wykres2_(385, 300),
      rysunek1_canvas_(rysunek1_),
      wykres1_canvas_(wykres1_),
      wykres2_canvas_(wykres2_),
      timer_(motion::MainForm().timer),
      classroom_(classroom) {}

const common::app::Form& App::MainForm() const {
  return classroom_ ? motion::ClassroomForm() : motion::MainForm();
}

Changes App::FormCreate() {
  Changes changes;
  Start(changes);
  return changes;
}

void App::Start(Changes& changes) {
  changes.Reading("suwak1");
  changes.Reading("suwak2");
  LoadRun(state, suwak2_, suwak1_);
  SetTimer(changes, {false, timer_.interval_ms});
  UpdateFrame(state);
  rysuj(changes);
  rysuj1(changes);
  rysuj2(changes);
  Repaint(changes);
}

Changes App::Timer1Timer() {
  Changes changes;
  Step(state);
  UpdateFrame(state);
  // The stop test reads only what UpdateFrame computed, so the frame knows
  // already whether it is the last one, which is always announced.
  const bool over = RunIsOver(state);
  const bool announce = over || ticks_to_announce_ == 0;
  ticks_to_announce_ = announce ? kAnnounceEveryTicks - 1 : ticks_to_announce_ - 1;
  rysuj(changes, announce);
  rysuj2(changes, announce);
  rysuj1(changes, announce);
  Repaint(changes);
  if (over) {
    SetTimer(changes, {false, timer_.interval_ms});
    state.t = 0;
    SetEnabled(changes, true);
  }
  return changes;
}

Changes App::Start1Click() {
  Changes changes;
  // The load comes before the check, so a refused start loads too.
  LoadRun(state, suwak2_, suwak1_);
  if (suwak1_ == 0 && suwak2_ == 0) {
    changes.Message(std::string(Texts().no_motion_message));
    return changes;
  }
  SetTimer(changes, {true, timer_.interval_ms});
  SetEnabled(changes, false);
  ticks_to_announce_ = 0;  // the run's first frame is announced
  return changes;
}

Changes App::Pauza1Click() {
  Changes changes;
  const bool was_running = timer_.enabled;
  SetTimer(changes, {false, timer_.interval_ms});
  if (was_running) Announce(changes);  // the frame that stays
  return changes;
}

Changes App::Kontynuacja1Click() {
  Changes changes;
  SetTimer(changes, {true, timer_.interval_ms});
  ticks_to_announce_ = 0;
  return changes;
}

Changes App::Koniec1Click() {
  Changes changes;
  changes.Exit(0);
  return changes;
}

Changes App::suwak1Change(int position) {
  Changes changes;
  suwak1_ = position;
  state.a = position;
  licz_zwrot(state);
  changes.Reading("suwak1");
  return changes;
}

Changes App::suwak2Change(int position) {
  Changes changes;
  suwak2_ = position;
  state.v0 = position;
  licz_zwrot(state);
  changes.Reading("suwak2");
  UpdateFrame(state);
  rysuj(changes);
  rysuj1(changes);
  rysuj2(changes);
  Repaint(changes);
  return changes;
}

Changes App::Opisprogramu1Click() {
  Changes changes;
  changes.OpenWindow(common::app::InfoWindow::kDescription);
  return changes;
}

Changes App::Oprogramie1Click() {
  Changes changes;
  changes.OpenWindow(common::app::InfoWindow::kAbout);
  return changes;
}

Changes App::ResetClick() {
  Changes changes;
  for (common::Bitmap* area : {&rysunek1_, &wykres1_, &wykres2_})
    *area = common::Bitmap(area->Width(), area->Height());
  rysunek1_canvas_ = common::RasterCanvas(rysunek1_);
  wykres1_canvas_ = common::RasterCanvas(wykres1_);
  wykres2_canvas_ = common::RasterCanvas(wykres2_);
  state = MotionState{};
  suwak1_ = motion::MainForm().Find("suwak1")->position;
  suwak2_ = motion::MainForm().Find("suwak2")->position;
  changes.Position("suwak1", suwak1_);
  changes.Position("suwak2", suwak2_);
  SetEnabled(changes, true);
  ticks_to_announce_ = 0;
  Start(changes);
  return changes;
}

Changes App::StepClick() {
  // Only a paused run steps: between runs the timer has nothing to move.
  if (timer_.enabled || unlocked_) return {};
  return Timer1Timer();
}

Changes App::TempoClick(int factor) {
  Changes changes;
  tempo_ = factor;
  SetTimer(changes, {timer_.enabled, motion::MainForm().timer.interval_ms * tempo_});
  return changes;
}

Changes App::StopRunClick() {
  Changes changes;
  if (unlocked_) return changes;  // no run under way
  SetTimer(changes, {false, timer_.interval_ms});
  Announce(changes);  // the frame that stays
  state.t = 0;
  SetEnabled(changes, true);
  return changes;
}

Changes App::SaveDrawingClick() {
  Changes changes;
  changes.SaveDrawing(FigureName());
  return changes;
}

Changes App::CopyValuesClick() {
  Changes changes;
  changes.Clipboard(ValuesText());
  return changes;
}

std::string App::ValuesText() const { return motion::ValuesText(ShownState()); }

std::string App::FigureName() const {
  using common::app::PlainNumber;
  return common::FillText(Texts().figure_name, {PlainNumber(state.v0, 0), PlainNumber(state.a, 0),
                                                PlainNumber(ShownState().t, 2)});
}

MotionState App::ShownState() const {
  MotionState shown = state;
  if (shown.t != shown_t_) {
    shown.t = shown_t_;
    UpdateFrame(shown);
  }
  return shown;
}

common::Recording App::Figure() const {
  common::RecordingCanvas figure(kFigureWidth, kFigureHeight);
  for (const char* image : {"rysunek1", "wykres1", "wykres2"}) {
    const common::app::Place& at = motion::MainForm().Find(image)->place;
    std::unique_ptr<common::Canvas> area = figure.BeginPanel(at.left, at.top, at.width, at.height);
    Render(image, *area);
    figure.EndPanel(std::move(area));
  }
  return figure.Recorded();
}

Changes App::BarMoved(std::string_view bar, int position) {
  // A locked bar keeps its value, whoever asks: the run uses the a and v0
  // it started with.
  if (!IsEnabled(bar)) return {};
  // A track bar sends only positions of its range; one from outside it (a
  // slip of a front end or of assistive technology) counts as the nearer
  // end, so a and v0 stay whole numbers the bars can give.
  const common::app::Control* control = motion::MainForm().Find(bar);
  if (!control || control->kind != common::app::ControlKind::kTrackBar) return {};
  position = std::clamp(position, control->min, control->max);
  if (bar == "suwak1") return suwak1Change(position);
  if (bar == "suwak2") return suwak2Change(position);
  return {};
}

Changes App::Command(std::string_view item) {
  if (item == "Start1") return IsEnabled(item) ? Start1Click() : Changes{};
  if (item == "Pauza1") return Pauza1Click();
  if (item == "Kontynuacja1") return Kontynuacja1Click();
  if (item == "Koniec1") return Koniec1Click();
  if (item == "Opisprogramu1") return Opisprogramu1Click();
  if (item == "Oprogramie1") return Oprogramie1Click();
  if (!classroom_) return {};
  if (item == common::app::kFullScreenItem) {
    Changes changes;
    changes.FullScreen();
    return changes;
  }
  if (item == common::app::kResetItem) return ResetClick();
  if (item == common::app::kStepItem) return StepClick();
  if (item == kStopRunItem) return StopRunClick();
  if (const int factor = common::app::TempoFactor(item)) return TempoClick(factor);
  if (item == common::app::kSaveDrawingItem) return SaveDrawingClick();
  if (item == common::app::kCopyValuesItem) return CopyValuesClick();
  return {};
}

common::Bitmap* App::Picture(std::string_view image) {
  if (image == "rysunek1") return &rysunek1_;
  if (image == "wykres1") return &wykres1_;
  if (image == "wykres2") return &wykres2_;
  if (image == "image1") return &car_right_;
  if (image == "Image2") return &car_left_;
  return nullptr;
}

double App::BarQuantity(std::string_view /*bar*/, int position) const { return position; }

std::string App::BarText(std::string_view bar) const {
  if (bar == "suwak1") return AccelerationValue(suwak1_);
  if (bar == "suwak2") return InitialVelocityValue(suwak2_);
  return {};
}

int App::Position(std::string_view bar) const {
  if (bar == "suwak1") return suwak1_;
  if (bar == "suwak2") return suwak2_;
  return 0;
}

bool App::IsEnabled(std::string_view control) const {
  if (control == "suwak1" || control == "suwak2" || control == "Start1") return unlocked_;
  return true;
}

void App::Render(std::string_view image, common::Canvas& canvas) const {
  const MotionState shown = ShownState();
  if (image == "rysunek1") motion::rysuj(shown, canvas, car_right_, car_left_);
  if (image == "wykres1") motion::rysuj1(shown, canvas);
  if (image == "wykres2") motion::rysuj2(shown, canvas);
}

void App::rysuj(Changes& changes, bool announce) {
  shown_t_ = state.t;
  motion::rysuj(state, rysunek1_canvas_, car_right_, car_left_);
  changes.Description("rysunek1", TrackDescription(state), announce);
}

void App::rysuj1(Changes& changes, bool announce) {
  motion::rysuj1(state, wykres1_canvas_);
  changes.Description("wykres1", DistanceChartDescription(state), announce);
  const ReadoutLines lines = FormatReadout(state);
  changes.Memo("Memo1", {lines.begin(), lines.end()}, announce);
}

void App::rysuj2(Changes& changes, bool announce) {
  motion::rysuj2(state, wykres2_canvas_);
  changes.Description("wykres2", VelocityChartDescription(state), announce);
}

void App::Announce(Changes& changes) {
  changes.Description("rysunek1", TrackDescription(state));
  changes.Description("wykres2", VelocityChartDescription(state));
  changes.Description("wykres1", DistanceChartDescription(state));
}

void App::SetTimer(Changes& changes, common::app::TimerSetting timer) {
  if (timer == timer_) return;
  timer_ = timer;
  changes.Timer(timer);
}

void App::SetEnabled(Changes& changes, bool enabled) {
  unlocked_ = enabled;
  for (const char* control : {"suwak1", "suwak2", "Start1"}) changes.Enabled(control, enabled);
}

void App::Repaint(Changes& changes) {
  changes.Repaint("rysunek1", rysunek1_canvas_.TakeDirtyRect());
  changes.Repaint("wykres1", wykres1_canvas_.TakeDirtyRect());
  changes.Repaint("wykres2", wykres2_canvas_.TakeDirtyRect());
}

}  // namespace motion
