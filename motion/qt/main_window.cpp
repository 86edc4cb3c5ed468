// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/qt/main_window.h"

#include <QMessageBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "common/colors.h"
#include "common/font.h"
#include "common/qt/accessibility.h"
#include "common/qt/application.h"
#include "common/qt/form.h"
#include "common/qt/qt_bridge.h"
#include "common/qt/window_icon.h"
#include "infowin/qt/info_windows.h"
#include "motion/car_pictures.h"
#include "motion/drawing.h"
#include "motion/info/info_settings.h"
#include "motion/program_icon.h"

namespace motion {
namespace {

using common::qt::StaticText;
using common::qt::TrackBar;

// Builds the motion window and runs its animation. The constructor creates the controls, connects
// the timer, menu and track bars to their handlers, and ends in FormCreate, which shows the window
// and draws the first frame. The handlers share one state, stan: Start1Click loads it from the
// track bars and each timer tick moves it on by one step. UpdateFrame has to run before the panels
// are drawn, because they show what it left in stan. Drawing the distance chart also rewrites the
// readout memo.
const char kNoMotionMessage[] = "Wybierz prędkość początkową lub przyspieszenie różne od zera !";

// Set on the client widget, from which Qt passes it to child widgets that have no font of their
// own. Memo1 is given kReadoutFont instead.
const common::TFont kWindowFont = common::qt::MakeFont("MS Sans Serif", -11, common::clWindowText);
const common::TFont kReadoutFont =
    common::qt::MakeFont("MS Sans Serif", -12, common::clWindowText, common::fsBold);

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  client = common::qt::SetUpMainForm(this, QStringLiteral("Tarnivo"), {794, 552}, true);
  setWindowIcon(common::qt::WindowIcon(motion::ProgramIcon()));
  client->setFont(common::qt::ToQFont(kWindowFont));

  // Controls in creation order.
  rysunek1 = new common::qt::ImageControl(client, 8, 8, 780, 140);
  rysunek1->setObjectName("rysunek1");
  wykres1 = new common::qt::ImageControl(client, 10, 158, 385, 300);
  wykres1->setObjectName("wykres1");
  wykres2 = new common::qt::ImageControl(client, 401, 158, 385, 300);
  wykres2->setObjectName("wykres2");
  image1 = new common::qt::ImageControl(client, 512, 296, kCarWidth, kCarHeight);
  image1->setObjectName("image1");
  // The two hidden images are picture stores: rysuj hands both to the drawing code for every
  // frame, so they must be filled before FormCreate draws the first one.
  image1->Picture() = CarFacingRight();
  image1->setVisible(false);
  Image2 = new common::qt::ImageControl(client, 24, 296, kCarWidth, kCarHeight);
  Image2->setObjectName("Image2");
  Image2->Picture() = CarFacingLeft();
  Image2->setVisible(false);

  suwak1 = new TrackBar(client, "suwak1", {16, 504, 169, 25}, -5, 5);
  StaticText1 = new StaticText(client, "StaticText1", "0", {97, 530, 10, 17});
  StaticText2 = new StaticText(client, "StaticText2", "-5", {19, 530, 13, 17});
  StaticText3 = new StaticText(client, "StaticText3", "5", {172, 530, 10, 17});
  StaticText4 =
      new StaticText(client, "StaticText4", "przyspieszenie [m/s   ]", {48, 480, 108, 17});
  suwak2 = new TrackBar(client, "suwak2", {208, 504, 169, 25}, -10, 10);
  StaticText5 = new StaticText(client, "StaticText5", "0", {289, 529, 10, 17});
  StaticText6 = new StaticText(client, "StaticText6", "-10", {209, 529, 19, 17});
  StaticText7 = new StaticText(client, "StaticText7", "10", {362, 529, 16, 17});
  StaticText8 = new StaticText(client, "StaticText8", QStringLiteral("prędkość początkowa [m/s]"),
                               {224, 480, 136, 17});
  // The exponent of m/s², 6 pixels above the caption, in its three blanks.
  // Designed at column 140 for the original face; a wider face pushes the
  // unit to the right, and the exponent follows it so it never covers "m/s".
  StaticText9 = new StaticText(client, "StaticText9", "2", {140, 474, 10, 17});
  // Column just after "m/s", measured in the label's actual font. An advance of 95 pixels gives 48
  // + 95 = 143 and moves the exponent there; an advance of 90 gives 138, and the exponent stays at
  // 140.
  const int after_unit = StaticText4->x() + StaticText4->fontMetrics().horizontalAdvance(
                                                QStringLiteral("przyspieszenie [m/s"));
  StaticText9->move(std::max(140, after_unit), 474);

  Memo1 = new QPlainTextEdit(client);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(480, 488, 113, 49);
  Memo1->setFont(common::qt::ToQFont(kReadoutFont));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab leaves the memo for the next control instead of typing a tab character into it.
  Memo1->setTabChangesFocus(true);
  Memo1->document()->setDocumentMargin(1);
  Memo1->setPlainText(QStringLiteral("Memo1"));

  setTabOrder(suwak1, suwak2);
  setTabOrder(suwak2, Memo1);

  Timer1 = new common::qt::Timer(this, 20, true);
  Timer1->setObjectName("Timer1");
  Timer1->OnTimer = [this] { Timer1Timer(); };

  MainMenu1 = common::qt::SetUpMenuBar(this);
  using common::qt::AddCommand;
  Start1 = AddCommand(MainMenu1, "Start1", "Start", [this] { Start1Click(); });
  Pauza1 = AddCommand(MainMenu1, "Pauza1", "Pauza", [this] { Pauza1Click(); });
  Kontynuacja1 =
      AddCommand(MainMenu1, "Kontynuacja1", "Kontynuacja", [this] { Kontynuacja1Click(); });
  Koniec1 = AddCommand(MainMenu1, "Koniec1", "Koniec", [this] { Koniec1Click(); });
  Pomoc1 = common::qt::AddMenu(MainMenu1, "Pomoc1", "Pomoc");
  Opisprogramu1 =
      AddCommand(Pomoc1, "Opisprogramu1", "Opis programu", [this] { Opisprogramu1Click(); });
  Oprogramie1 = AddCommand(Pomoc1, "Oprogramie1", "O programie", [this] { Oprogramie1Click(); });
  // Connected after the stored positions are set, so those call no handler.
  suwak1->OnChange = [this] { suwak1Change(); };
  suwak2->OnChange = [this] { suwak2Change(); };

  DescribeControls();

  MessageDlg = [this](const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Błąd"), text, QMessageBox::Ok, this);
    box.exec();
  };

  // Fixed size: the client area plus the menu bar; centred on the desktop.
  adjustSize();
  common::qt::CentreOnScreen(this);
  suwak1->setFocus();

  // Has to come last: it reads both track bars and draws on all three panels, so every control
  // must exist by now.
  FormCreate();
}

void TForm1::rysuj() {
  motion::rysuj(stan, rysunek1->GetCanvas(), image1->Picture(), Image2->Picture());
  common::qt::SetAccessibleDescription(rysunek1, QString::fromStdString(TrackDescription(stan)));
}

void TForm1::rysuj1() {
  motion::rysuj1(stan, wykres1->GetCanvas());
  common::qt::SetAccessibleDescription(wykres1,
                                       QString::fromStdString(DistanceChartDescription(stan)));
  // The readout is tied to this panel, so any path that redraws the distance chart also brings the
  // memo up to date.
  ShowReadout(FormatReadout(stan));
}

void TForm1::rysuj2() {
  motion::rysuj2(stan, wykres2->GetCanvas());
  common::qt::SetAccessibleDescription(wykres2,
                                       QString::fromStdString(VelocityChartDescription(stan)));
}

void TForm1::DescribeControls() {
  rysunek1->setAccessibleName("Tor ruchu samochodu");
  wykres1->setAccessibleName("Wykres drogi od czasu");
  wykres2->setAccessibleName("Wykres prędkości od czasu");
  Memo1->setAccessibleName("Odczyt");
  common::qt::NameScrollBars(Memo1);
  image1->setAccessibleName("Obraz samochodu jadącego w prawo (ukryty)");
  Image2->setAccessibleName("Obraz samochodu jadącego w lewo (ukryty)");
  suwak1->setAccessibleName("Przyspieszenie a");
  // The text is worked out from the track bar's value each time it is asked for, so it needs no
  // update when the bar moves. It must be set before AnnounceReading is called below.
  suwak1->Reading.text = [this] {
    return QString::fromStdString(AccelerationValue(suwak1->value()));
  };
  suwak2->setAccessibleName("Prędkość początkowa v0");
  suwak2->Reading.text = [this] {
    return QString::fromStdString(InitialVelocityValue(suwak2->value()));
  };
  // StaticText9 belongs here despite its number: it is the exponent in the acceleration caption.
  for (StaticText* label : {StaticText1, StaticText2, StaticText3, StaticText4, StaticText9})
    label->setBuddy(suwak1);
  for (StaticText* label : {StaticText5, StaticText6, StaticText7, StaticText8})
    label->setBuddy(suwak2);
  // The label's own text is a bare "2", which means nothing when read out without the caption
  // beside it.
  StaticText9->setAccessibleName("m/s\u00B2");
  common::qt::AnnounceReading(suwak1, suwak1->Reading);
  common::qt::AnnounceReading(suwak2, suwak2->Reading);
}

void TForm1::ShowReadout(const ReadoutLines& lines) {
  // The memo's whole text becomes the three lines, each ending with a line
  // break, replacing whatever it held (what the user typed included). Where
  // the memo already has that shape, only the lines whose text changed are
  // written, so a tick does not lay out the memo anew.
  QTextDocument* document = Memo1->document();
  // Three lines that each end in a line break make four blocks, the last one empty. The initial
  // text "Memo1" is a single block, so the first call takes the full rewrite.
  const bool shaped = document->blockCount() == static_cast<int>(lines.size()) + 1 &&
                      document->lastBlock().text().isEmpty();
  if (!shaped) {
    QString text;
    for (const std::string& line : lines) text += QString::fromStdString(line) + QLatin1Char('\n');
    Memo1->setPlainText(text);
  } else {
    // Like setPlainText, the update leaves no undo step behind (and a run
    // of ticks does not pile them up).
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor edit(document);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
      // Looked up afresh for each line, because replacing an earlier line with a longer or shorter
      // one shifts the positions of those after it.
      const QTextBlock block = document->findBlockByNumber(i);
      const QString line = QString::fromStdString(lines[i]);
      if (block.text() == line) continue;
      edit.setPosition(block.position());
      // A block's length counts its closing separator. Leaving that one character out of the
      // selection keeps the line break, so the memo still has four blocks afterwards.
      edit.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
      edit.insertText(line);
    }
    document->setUndoRedoEnabled(undo);
  }
  // The caret goes to the empty last line; the view keeps the three lines.
  QTextCursor caret = Memo1->textCursor();
  caret.movePosition(QTextCursor::End);
  Memo1->setTextCursor(caret);
  // Must follow setTextCursor, which may scroll the view down to make the caret visible.
  Memo1->verticalScrollBar()->setValue(0);
}

void TForm1::FormCreate() {
  show();
  // LoadRun takes the initial velocity first and the acceleration second, the reverse of the track
  // bars' numbering.
  LoadRun(stan, suwak2->value(), suwak1->value());
  // Keeps the window idle until Start or Kontynuacja switches the timer on.
  Timer1->SetEnabled(false);
  UpdateFrame(stan);
  rysuj();
  rysuj1();
  rysuj2();
}

// One tick: step, update, draw, and only then test for the end, so the final frame is on screen
// when the run stops.
void TForm1::Timer1Timer() {
  Step(stan);
  UpdateFrame(stan);
  rysuj();
  rysuj2();
  rysuj1();
  if (RunIsOver(stan)) {
    Timer1->SetEnabled(false);
    // Nothing is redrawn after this, so the panels keep the finished run while the state is
    // already back at time zero. Kontynuacja would then run the same motion from its beginning.
    stan.t = 0;
    suwak1->setEnabled(true);
    suwak2->setEnabled(true);
    Start1->setEnabled(true);
  }
}

void TForm1::Start1Click() {
  // The reset comes before the check, so a refused start resets too.
  LoadRun(stan, suwak2->value(), suwak1->value());
  if (suwak1->value() == 0 && suwak2->value() == 0) {
    MessageDlg(QString::fromUtf8(kNoMotionMessage));
    return;
  }
  Timer1->SetEnabled(true);
  // The track bar handlers write straight into stan, so the bars stay locked for the whole run,
  // pauses included. Timer1Timer unlocks them when the run is over.
  suwak1->setEnabled(false);
  suwak2->setEnabled(false);
  Start1->setEnabled(false);
}

void TForm1::Koniec1Click() { common::qt::HaltProcess(0); }

void TForm1::Pauza1Click() { Timer1->SetEnabled(false); }

// Switches on the timer and nothing else: the state is not reloaded and no control is locked.
// After a pause the run goes on from the same t; from idle it runs with the track bars still
// usable, and their changes act on the moving car.
void TForm1::Kontynuacja1Click() { Timer1->SetEnabled(true); }

// Does not redraw: at t = 0 the velocity v0 + a t is still v0 whatever the acceleration, and
// during a free run the next tick shows the change.
void TForm1::suwak1Change() {
  stan.a = suwak1->value();
  licz_zwrot(stan);
  common::qt::AnnounceReading(suwak1, suwak1->Reading);
}

// Redraws at once, because the velocity arrow and the readout depend on v0 even at t = 0.
void TForm1::suwak2Change() {
  stan.v0 = suwak2->value();
  licz_zwrot(stan);
  common::qt::AnnounceReading(suwak2, suwak2->Reading);
  UpdateFrame(stan);
  rysuj();
  rysuj1();
  rysuj2();
}

void TForm1::Oprogramie1Click() { infowin::qt::ShowAbout(this, motion::InfoSettings()); }

void TForm1::Opisprogramu1Click() { infowin::qt::ShowDescription(this, motion::InfoSettings()); }

// The constructor has already shown the window, so the caller receives it visible and owns it;
// destroying the pointer destroys the window.
std::unique_ptr<QWidget> CreateMainWindow() { return std::make_unique<TForm1>(); }

}  // namespace motion
