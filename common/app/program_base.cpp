// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/app/program_base.h"

#include <algorithm>
#include <utility>

#include "common/app/lesson.h"

namespace common::app {

// Builds the window data the programs share and runs their common inputs. BarMoved and Command
// drop input for disabled controls, then pass the rest to handlers that record their effects in a
// Changes for the front end. The timer's state is kept here as well: its interval is the base
// interval times the tempo, and handlers alter it through SetTimer. Images registered with
// AddImage form one list, which lookup, drawing, repainting and clearing share.
Form MainWindowForm(std::string_view caption, int client_width, int client_height,
                    bool minimize_box) {
  Form form;
  form.name = "Form1";
  form.caption = std::string(caption);
  form.client_width = client_width;
  form.client_height = client_height;
  form.minimize_box = minimize_box;
  return form;
}

std::vector<MenuItem> SharedMenu(const SharedMenuCaptions& captions) {
  auto item = [](const char* name, std::string_view caption, const char* parent = "") {
    return MenuItem{.name = name, .caption = std::string(caption), .parent = parent};
  };
  // The last two items name this one as their parent, and kLessonMenuBefore looks for the same
  // name, so the strings must stay equal.
  MenuItem help = item("Pomoc1", captions.Pomoc1);
  help.opens_menu = true;
  return {item("Pauza1", captions.Pauza1),
          item("Kontynuacja1", captions.Kontynuacja1),
          item("Koniec1", captions.Koniec1),
          help,
          item("Opisprogramu1", captions.Opisprogramu1, "Pomoc1"),
          item("Oprogramie1", captions.Oprogramie1, "Pomoc1")};
}

const Form& ProgramForms::Main() { return main_.Get(build_); }

const Form& ProgramForms::Classroom() {
  return classroom_.Get([this] {
    return WithLessonMenu(Main(), lesson_items_ ? lesson_items_() : std::vector<MenuItem>{});
  });
}

// base_interval_ms_ is read from timer_, so timer_ must stay declared before it in the class.
ProgramBase::ProgramBase(WindowSetup window, bool classroom)
    : window_(window),
      classroom_(classroom),
      timer_(window.main_form().timer),
      base_interval_ms_(timer_.interval_ms) {}

const Form& ProgramBase::MainForm() const {
  return classroom_ ? window_.classroom_form() : window_.main_form();
}

Changes ProgramBase::BarMoved(std::string_view bar, int position) {
  if (!IsEnabled(bar)) return {};
  // The designed form serves in classroom mode too, because the lesson menu adds menu items and no
  // controls.
  const Control* control = DesignedForm().Find(bar);
  if (!control ||
      (control->kind != ControlKind::kScrollBar && control->kind != ControlKind::kTrackBar))
    return {};
  return BarChange(bar, std::clamp(position, control->min, control->max));
}

Changes ProgramBase::Command(std::string_view item) {
  if (!IsEnabled(item)) return {};
  // An engaged result ends the dispatch even when its Changes is empty, so a program can take over
  // a shared item or silence it.
  if (std::optional<Changes> own = OwnCommand(item)) return std::move(*own);
  if (item == "Pauza1") return Pauza1Click();
  if (item == "Kontynuacja1") return Kontynuacja1Click();
  if (item == "Koniec1") return Koniec1Click();
  if (item == "Opisprogramu1") return Opisprogramu1Click();
  if (item == "Oprogramie1") return Oprogramie1Click();
  if (!classroom_) return {};
  if (item == kFullScreenItem) {
    Changes changes;
    changes.FullScreen();
    return changes;
  }
  if (item == kResetItem) return ResetClick();
  if (item == kStepItem) return StepClick();
  // A factor of 0 means no tempo item and falls through to the checks below.
  if (const int factor = TempoFactor(item)) return TempoClick(factor);
  if (item == kSaveDrawingItem) return SaveDrawingClick();
  if (item == kCopyValuesItem) return CopyValuesClick();
  return {};
}

Changes ProgramBase::Pauza1Click() {
  Changes changes;
  // The interval is carried over, so Kontynuacja1Click resumes at the tempo in force.
  SetTimer(changes, {false, timer_.interval_ms});
  return changes;
}

Changes ProgramBase::Kontynuacja1Click() {
  Changes changes;
  SetTimer(changes, {true, timer_.interval_ms});
  return changes;
}

Changes ProgramBase::Koniec1Click() {
  Changes changes;
  changes.Exit(window_.exit_code);
  return changes;
}

Changes ProgramBase::Opisprogramu1Click() {
  Changes changes;
  changes.OpenWindow(InfoWindow::kDescription);
  return changes;
}

Changes ProgramBase::Oprogramie1Click() {
  Changes changes;
  changes.OpenWindow(InfoWindow::kAbout);
  return changes;
}

Changes ProgramBase::StepClick() {
  if (timer_.enabled) return {};
  return Tick();
}

Changes ProgramBase::TempoClick(int factor) {
  Changes changes;
  tempo_ = factor;
  // Multiplying the base rather than the present interval keeps tempos from piling up: with a base
  // of 1000, factor 4 gives 4000 and then factor 2 gives 2000, not 8000.
  SetTimer(changes, {timer_.enabled, base_interval_ms_ * tempo_});
  return changes;
}

Changes ProgramBase::SaveDrawingClick() {
  Changes changes;
  changes.SaveDrawing(FigureName());
  return changes;
}

Changes ProgramBase::CopyValuesClick() {
  Changes changes;
  changes.Clipboard(ValuesText());
  return changes;
}

void ProgramBase::SetTimer(Changes& changes, TimerSetting timer) {
  // Both fields are compared, so pausing a stopped timer reports nothing to the front end.
  if (timer == timer_) return;
  timer_ = timer;
  changes.Timer(timer);
}

void ProgramBase::SetBaseInterval(Changes& changes, int interval_ms) {
  base_interval_ms_ = interval_ms;
  SetTimer(changes, {timer_.enabled, base_interval_ms_ * tempo_});
}

// tempo_ is left alone: a form interval of 1000 at tempo 4 restarts at 4000. A base set earlier
// through SetBaseInterval is replaced by the form's.
void ProgramBase::RestartTimer(Changes& changes) {
  const TimerSetting& start = DesignedForm().timer;
  base_interval_ms_ = start.interval_ms;
  SetTimer(changes, {start.enabled, base_interval_ms_ * tempo_});
}

void ProgramBase::AddImage(std::string_view name, Bitmap& picture, RasterCanvas* canvas,
                           std::function<void(Canvas&)> render) {
  // The bitmap and canvas are kept by address, so both must outlive this object's use of them.
  images_.push_back({std::string(name), &picture, canvas, std::move(render)});
}

const ProgramBase::Image* ProgramBase::FindImage(std::string_view name) const {
  for (const Image& image : images_)
    if (image.name == name) return &image;
  return nullptr;
}

Bitmap* ProgramBase::Picture(std::string_view image) {
  const Image* found = FindImage(image);
  return found ? found->picture : nullptr;
}

void ProgramBase::Render(std::string_view image, Canvas& canvas) const {
  const Image* found = FindImage(image);
  if (found && found->render) found->render(canvas);
}

void ProgramBase::RepaintImages(Changes& changes) {
  for (Image& image : images_)
    if (image.canvas) changes.Repaint(image.name, image.canvas->TakeDirtyRect());
}

void ProgramBase::ClearImages() {
  for (Image& image : images_) {
    // Images without a canvas are fixed pictures and keep their content. For the others the bitmap
    // is replaced in place, so pointers handed out by Picture stay valid, and the canvas is
    // rebuilt after it, on the new bitmap.
    if (!image.canvas) continue;
    *image.picture = Bitmap(image.picture->Width(), image.picture->Height());
    *image.canvas = RasterCanvas(*image.picture);
  }
}

}  // namespace common::app
