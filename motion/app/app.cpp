// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/app/app.h"

#include "common/app/figure.h"
#include "common/i18n/kit_texts.h"
#include "motion/app/readout.h"
#include "motion/app/texts.h"
#include "motion/car_pictures.h"
#include "motion/drawing.h"

namespace motion {

using common::app::Changes;

// Runs a motion simulation shown as a track picture and two charts; each handler returns a Changes
// that lists what the window has to update. The bars' positions are kept in suwak1_ and suwak2_
// and handed to LoadRun, which prepares state. Start1Click switches the timer on and locks the
// controls; Timer1Timer then steps and redraws until RunIsOver, resets the time and unlocks them.
// Since state.t can be back at 0 while the last frame is still on screen, shown_t_ keeps the time
// that was drawn, and ShownState rebuilds that frame for repainting, value texts and figures.
App::App(bool classroom)
    : ProgramBase({&motion::MainForm, &motion::ClassroomForm, 0}, classroom),
      car_right_(CarFacingRight()),
      car_left_(CarFacingLeft()),
      rysunek1_(780, 140),
      wykres1_(385, 300),
      wykres2_(385, 300),
      rysunek1_canvas_(rysunek1_),
      wykres1_canvas_(wykres1_),
      wykres2_canvas_(wykres2_) {
  // Each drawn afresh from the frame on screen.
  AddImage("rysunek1", rysunek1_, &rysunek1_canvas_, [this](common::Canvas& canvas) {
    motion::rysuj(ShownState(), canvas, car_right_, car_left_);
  });
  AddImage("wykres1", wykres1_, &wykres1_canvas_,
           [this](common::Canvas& canvas) { motion::rysuj1(ShownState(), canvas); });
  AddImage("wykres2", wykres2_, &wykres2_canvas_,
           [this](common::Canvas& canvas) { motion::rysuj2(ShownState(), canvas); });
  // The car pictures get no canvas and no drawing function, as nothing here redraws them.
  AddImage("image1", car_right_, nullptr, {});
  AddImage("Image2", car_left_, nullptr, {});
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
  // Switches the timer off but passes its present interval back, so the chosen pace survives.
  SetTimer(changes, {false, Timer().interval_ms});
  Redraw(changes);
}

void App::Redraw(Changes& changes) {
  // Comes before the drawing, which reads the values it computes from state.
  UpdateFrame(state);
  rysuj(changes);
  rysuj1(changes);
  rysuj2(changes);
  RepaintImages(changes);
}

Changes App::Timer1Timer() {
  Changes changes;
  Step(state);
  UpdateFrame(state);
  // The stop test reads only what UpdateFrame computed, so the frame knows
  // already whether it is the last one, which is always announced.
  const bool over = RunIsOver(state);
  const bool announce = over || ticks_to_announce_ == 0;
  // After an announced frame the counter holds kAnnounceEveryTicks - 1. Were the constant 5, it
  // would go from 4 down to 0 over four silent ticks, and the fifth would be announced.
  ticks_to_announce_ = announce ? kAnnounceEveryTicks - 1 : ticks_to_announce_ - 1;
  rysuj(changes, announce);
  rysuj2(changes, announce);
  rysuj1(changes, announce);
  RepaintImages(changes);
  if (over) {
    SetTimer(changes, {false, Timer().interval_ms});
    // Reset only after the drawing, so the final frame stays visible; shown_t_ still holds its
    // time.
    state.t = 0;
    SetEnabled(changes, true);
  }
  return changes;
}

Changes App::Start1Click() {
  Changes changes;
  // The load comes before the check, so a refused start loads too.
  LoadRun(state, suwak2_, suwak1_);
  // With no acceleration and no initial velocity nothing would move, so the timer stays as it is
  // and the controls aren't locked.
  if (suwak1_ == 0 && suwak2_ == 0) {
    changes.Message(std::string(Texts().no_motion_message));
    return changes;
  }
  SetTimer(changes, {true, Timer().interval_ms});
  // This also clears unlocked_, which StepClick and StopRunClick read as the sign of a run under
  // way.
  SetEnabled(changes, false);
  ticks_to_announce_ = 0;  // the run's first frame is announced
  return changes;
}

Changes App::Pauza1Click() {
  // Read before the base class handles the pause, which may change the timer; with the timer
  // already off nothing is announced again.
  const bool was_running = Timer().enabled;
  Changes changes = ProgramBase::Pauza1Click();
  if (was_running) Announce(changes);  // the frame that stays
  return changes;
}

Changes App::Kontynuacja1Click() {
  Changes changes = ProgramBase::Kontynuacja1Click();
  ticks_to_announce_ = 0;
  return changes;
}

Changes App::suwak1Change(int position) { return TakeBar("suwak1", suwak1_, state.a, position); }

Changes App::suwak2Change(int position) {
  Changes changes = TakeBar("suwak2", suwak2_, state.v0, position);
  // TakeBar only stores and reports the value, so the pictures need this redraw to take up the new
  // v0.
  Redraw(changes);
  return changes;
}

Changes App::TakeBar(std::string_view bar, int& stored, double& quantity, int position) {
  Changes changes;
  stored = position;
  // The position is the quantity itself, without scaling: position 7 gives 7.0. BarQuantity has to
  // follow the same rule.
  quantity = position;
  licz_zwrot(state);
  changes.Reading(bar);
  return changes;
}

Changes App::ResetClick() {
  Changes changes;
  ClearImages();
  state = MotionState{};
  // The starting positions come from the designed form, which must contain both bars, as the
  // result of Find is used unchecked.
  suwak1_ = DesignedForm().Find("suwak1")->position;
  suwak2_ = DesignedForm().Find("suwak2")->position;
  changes.Position("suwak1", suwak1_);
  changes.Position("suwak2", suwak2_);
  SetEnabled(changes, true);
  ticks_to_announce_ = 0;
  // Comes last because it loads the run from the positions restored above and draws over the
  // cleared images.
  Start(changes);
  return changes;
}

Changes App::StepClick() {
  // Only a paused run steps: between runs the timer has nothing to move.
  if (unlocked_) return {};
  return ProgramBase::StepClick();
}

Changes App::StopRunClick() {
  Changes changes;
  if (unlocked_) return changes;  // no run under way
  SetTimer(changes, {false, Timer().interval_ms});
  // Must come before the time is reset: the descriptions are built from state, not from
  // ShownState, and would otherwise tell of time 0.
  Announce(changes);  // the frame that stays
  state.t = 0;
  SetEnabled(changes, true);
  return changes;
}

std::string App::ValuesText() const { return motion::ValuesText(ShownState()); }

std::string App::FigureName() const {
  using common::app::PlainNumber;
  // The time is taken from ShownState because state.t is already 0 once a run has ended.
  return common::FillText(Texts().figure_name, {PlainNumber(state.v0, 0), PlainNumber(state.a, 0),
                                                PlainNumber(ShownState().t, 2)});
}

MotionState App::ShownState() const {
  MotionState shown = state;
  // An exact comparison will do, as shown_t_ is assigned from state.t. If a run ended at 4.5,
  // state.t is 0 and the frame is computed again for 4.5, on a copy, so state itself is untouched.
  if (shown.t != shown_t_) {
    shown.t = shown_t_;
    UpdateFrame(shown);
  }
  return shown;
}

common::Recording App::Figure() const {
  common::RecordingCanvas figure(kFigureWidth, kFigureHeight);
  for (const char* image : {"rysunek1", "wykres1", "wykres2"}) {
    const common::app::Place& at = DesignedForm().Find(image)->place;
    // Each image is drawn into a panel at its place on the form, so the figure keeps the window's
    // arrangement. The panel's canvas is handed back with EndPanel before the next one begins.
    std::unique_ptr<common::Canvas> area = figure.BeginPanel(at.left, at.top, at.width, at.height);
    Render(image, *area);
    figure.EndPanel(std::move(area));
  }
  return figure.Recorded();
}

Changes App::BarChange(std::string_view bar, int position) {
  if (bar == "suwak1") return suwak1Change(position);
  if (bar == "suwak2") return suwak2Change(position);
  return {};
}

// An empty optional means the item isn't handled here. That differs from an empty Changes, which
// StopRunClick returns when there is no run to stop.
std::optional<Changes> App::OwnCommand(std::string_view item) {
  if (item == "Start1") return Start1Click();
  if (item == kStopRunItem && Classroom()) return StopRunClick();
  return std::nullopt;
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

// Names the same three controls as SetEnabled; the two lists must stay in step, or the window and
// this answer would disagree.
bool App::IsEnabled(std::string_view control) const {
  if (control == "suwak1" || control == "suwak2" || control == "Start1") return unlocked_;
  return true;
}

void App::rysuj(Changes& changes, bool announce) {
  // Recorded here for all three pictures, which holds because Redraw and Timer1Timer both draw
  // them together.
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

// Sends the descriptions without drawing: the frame on screen is right already, but its own tick
// may have passed without an announcement.
void App::Announce(Changes& changes) {
  changes.Description("rysunek1", TrackDescription(state));
  changes.Description("wykres2", VelocityChartDescription(state));
  changes.Description("wykres1", DistanceChartDescription(state));
}

void App::SetEnabled(Changes& changes, bool enabled) {
  unlocked_ = enabled;
  for (const char* control : {"suwak1", "suwak2", "Start1"}) changes.Enabled(control, enabled);
}

}  // namespace motion
