// SPDX-License-Identifier: GPL-3.0-or-later
// repaint_reference: the least a program's animation can cost on screen. A
// bare window of the program's size with the same menu bar, whose only work
// is to repaint, at the program's interval, the rectangles a tick changes,
// from ready images. tools/cpu-watch.sh runs it beside a program.
//
//   repaint_reference --interval MS --rect X,Y,W,H [--rect ...] [--client W,H]
//                     [--menu A,B,...] [--title TEXT]
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "qt/kit/controls.h"

namespace {

// Two ready pictures of the client area, shown in turn so that every repaint
// puts other pixels on the screen.
class Area : public QWidget {
 public:
  Area(QWidget* parent, QSize size) : QWidget(parent) {
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int k = 0; k < 2; ++k) {
      images_[k] = QImage(size, QImage::Format_RGB32);
      images_[k].fill(Qt::white);
      QPainter p(&images_[k]);
      p.setPen(k == 0 ? Qt::red : Qt::blue);
      for (int x = 0; x < size.width(); x += 7) p.drawLine(x, 0, size.width() - x, size.height());
    }
  }
  void Flip(const QRegion& changed) {
    shown_ = 1 - shown_;
    update(changed);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    for (const QRect& r : event->region()) p.drawImage(r, images_[shown_], r);
  }

 private:
  QImage images_[2];
  int shown_ = 0;
};

bool ParseInts(const char* text, int* out, int count) {
  for (int i = 0; i < count; ++i) {
    char* end = nullptr;
    out[i] = static_cast<int>(std::strtol(text, &end, 10));
    if (end == text || (i + 1 < count ? *end != ',' : *end != '\0')) return false;
    text = end + 1;
  }
  return true;
}

int Usage() {
  std::fprintf(stderr,
               "usage: repaint_reference --interval MS --rect X,Y,W,H [--rect ...]\n"
               "                         [--client W,H] [--menu A,B,...] [--title TEXT]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int interval = 30;
  QRegion changed;
  int client[2] = {794, 551};
  QStringList menu = {"Pauza", "Kontynuacja", "Koniec", "Pomoc"};
  QString title = "repaint_reference";
  const QStringList args = QCoreApplication::arguments();
  for (int i = 1; i < args.size(); ++i) {
    const QByteArray value = i + 1 < args.size() ? args[i + 1].toUtf8() : QByteArray();
    if (args[i] == "--interval" && !value.isEmpty()) {
      interval = value.toInt();
    } else if (int rect[4]; args[i] == "--rect" && ParseInts(value.constData(), rect, 4)) {
      changed += QRect(rect[0], rect[1], rect[2], rect[3]);
    } else if (args[i] == "--client" && ParseInts(value.constData(), client, 2)) {
    } else if (args[i] == "--menu" && !value.isEmpty()) {
      menu = args[i + 1].split(',');
    } else if (args[i] == "--title" && !value.isEmpty()) {
      title = args[i + 1];
    } else {
      return Usage();
    }
    ++i;
  }
  if (interval <= 0 || changed.isEmpty()) return Usage();

  QMainWindow window;
  QWidget* area_parent =
      common::qt::SetUpMainForm(&window, title, QSize(client[0], client[1]), false);
  auto* area = new Area(area_parent, QSize(client[0], client[1]));
  for (const QString& caption : menu) {
    if (caption == menu.back()) {
      common::qt::AddMenu(window.menuBar(), "menu", caption)->addAction("-");
    } else {
      common::qt::AddCommand(window.menuBar(), "command", caption, [] {});
    }
  }
  window.show();
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [&] { area->Flip(changed); });
  timer.start(interval);
  return app.exec();
}
