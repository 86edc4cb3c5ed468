// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-tick costs: the real main window's timer handler, then Qt painting
// the changed part of the window into its backing store (the offscreen
// platform's, so no display is needed), beside the drawing-only cases of
// demo_bench. Read the two together: the tick's cost on the way to the
// screen is the difference.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "common/app/lesson.h"
#include "qt/kinetrak/main_window.h"
#include "qt/kit/application.h"
#include "qt/kit/scaling.h"
#include "qt/ohmwave/main_window.h"

namespace {

// Lets Qt do what a tick leaves it on its next frame: collect the drawn
// rectangles, paint them into the backing store and flush it.
void Paint(QWidget* window) {
  QCoreApplication::processEvents();
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(window, &request);
}

void BM_ohmwave_window_tick(benchmark::State& state) {
  std::unique_ptr<QWidget> window = circuit::CreateMainWindow();
  auto* form = static_cast<circuit::TForm1*>(window.get());
  Paint(form);
  for (auto _ : state) {
    form->Timer1->Fire();  // as the timer runs a tick
    Paint(form);
  }
}
BENCHMARK(BM_ohmwave_window_tick);

// A tick at the end of a full run (t = 14 s, 364 samples in both charts),
// the frame BM_kinetrak_tick draws without the window.
void BM_kinetrak_window_tick(benchmark::State& state) {
  motion::TForm1 form;
  form.suwak1->setValue(-3);
  form.suwak2->setValue(10);
  form.Start1Click();
  Paint(&form);
  for (auto _ : state) {
    form.state.t = 13.9815;  // 585 ticks: this tick draws at 14.0054 s and ends the run
    form.Timer1->Fire();
    Paint(&form);
  }
}
BENCHMARK(BM_kinetrak_window_tick);

// The same ticks in classroom mode's full screen on a 1920 x 1080 screen:
// the drawings are drawn afresh at the factor (about 1.9) on every paint.
void BM_ohmwave_window_tick_full_screen(benchmark::State& state) {
  std::unique_ptr<QWidget> window = circuit::CreateMainWindow(true);
  auto* form = static_cast<circuit::TForm1*>(window.get());
  form->Action(common::app::kFullScreenItem)->trigger();
  Paint(form);
  state.counters["factor"] = common::qt::ContentScale(form);
  for (auto _ : state) {
    form->Timer1->Fire();
    Paint(form);
  }
}
BENCHMARK(BM_ohmwave_window_tick_full_screen);

void BM_kinetrak_window_tick_full_screen(benchmark::State& state) {
  motion::TForm1 form(true);
  form.Action(common::app::kFullScreenItem)->trigger();
  form.suwak1->setValue(-3);
  form.suwak2->setValue(10);
  form.Start1Click();
  Paint(&form);
  state.counters["factor"] = common::qt::ContentScale(&form);
  for (auto _ : state) {
    form.state.t = 13.9815;
    form.Timer1->Fire();
    Paint(&form);
  }
}
BENCHMARK(BM_kinetrak_window_tick_full_screen);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform with a screen of 1920 x 1080, for full screen.
  QTemporaryDir dir;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    QFile config(dir.filePath("screen.json"));
    if (config.open(QIODevice::WriteOnly)) {
      config.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, )"
                   R"("height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
      config.close();
      qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toUtf8());
    } else {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  }
  common::qt::DemoApplication app(argc, argv, "window_bench");
  common::qt::ApplyApplicationDefaults();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
