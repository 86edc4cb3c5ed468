#include "motion/ui/main_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>
#include <functional>

#include "common/colors.h"
#include "common/font.h"
#include "common/ui/application.h"
#include "common/ui/form.h"
#include "common/ui/qt_bridge.h"
#include "common/ui/window_icon.h"
#include "infowin/ui/info_windows.h"
#include "motion/car_pictures.h"
#include "motion/description/description_text.h"
#include "motion/program_icon.h"

namespace kinetrak {
namespace {

const char kBrakRuchu[] = "Wybierz prędkość początkową lub przyspieszenie różne od zera !";

common::TFont CzcionkaOkna() {
  common::TFont f;
  f.Name = "MS Sans Serif";
  f.Height = -11;
  f.Color = common::clWindowText;
  return f;
}

common::TFont CzcionkaOdczytu() {
  common::TFont f = CzcionkaOkna();
  f.Height = -12;
  f.Style = common::fsBold;
  return f;
}

// A track bar calls its change handler on every scroll notification, also
// when the position stays where it was: besides every change of the value, it
// reports each navigation key it handled (an arrow at the end of the range,
// Home at the minimum...) and each release of the mouse (a click on the thumb
// that did not move it). One user action therefore usually runs the handler
// more than once, the last time with the final position.
class Suwak : public QSlider {
 public:
  Suwak(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {
    connect(this, &QSlider::valueChanged, this, [this] { Zglos(); });
  }

  std::function<void()> OnChange;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    QSlider::keyPressEvent(event);
    if (event->isAccepted()) Zglos();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    QSlider::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) Zglos();
  }

 private:
  void Zglos() {
    if (OnChange) OnChange();
  }
};

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("Tarnivo"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(common::ui::WindowIcon(motion::ProgramIcon()));

  common::ui::ApplyFormLook(this);

  client = new QWidget(this);
  client->setObjectName("client");
  client->setFixedSize(794, 552);
  client->setFont(common::ui::ToQFont(CzcionkaOkna()));
  setCentralWidget(client);

  // Controls in creation order.
  rysunek1 = new common::ui::ImageControl(client, 8, 8, 780, 140);
  rysunek1->setObjectName("rysunek1");
  wykres1 = new common::ui::ImageControl(client, 10, 158, 385, 300);
  wykres1->setObjectName("wykres1");
  wykres2 = new common::ui::ImageControl(client, 401, 158, 385, 300);
  wykres2->setObjectName("wykres2");
  image1 = new common::ui::ImageControl(client, 512, 296, kSzerokoscAuta, kWysokoscAuta);
  image1->setObjectName("image1");
  image1->Picture() = auto_w_prawo();
  image1->setVisible(false);
  Image2 = new common::ui::ImageControl(client, 24, 296, kSzerokoscAuta, kWysokoscAuta);
  Image2->setObjectName("Image2");
  Image2->Picture() = auto_w_lewo();
  Image2->setVisible(false);

  suwak1 = NowySuwak("suwak1", -5, 5, 16, 504);
  StaticText1 = NowyNapis("StaticText1", QStringLiteral("0"), 97, 530);
  StaticText2 = NowyNapis("StaticText2", QStringLiteral("-5"), 19, 530);
  StaticText3 = NowyNapis("StaticText3", QStringLiteral("5"), 172, 530);
  StaticText4 = NowyNapis("StaticText4", QStringLiteral("przyspieszenie [m/s   ]"), 48, 480);
  suwak2 = NowySuwak("suwak2", -10, 10, 208, 504);
  StaticText5 = NowyNapis("StaticText5", QStringLiteral("0"), 289, 529);
  StaticText6 = NowyNapis("StaticText6", QStringLiteral("-10"), 209, 529);
  StaticText7 = NowyNapis("StaticText7", QStringLiteral("10"), 362, 529);
  StaticText8 = NowyNapis("StaticText8", QStringLiteral("prędkość początkowa [m/s]"), 224, 480);
  // The exponent of m/s², 6 pixels above the caption, in its three blanks.
  // Designed at column 140 for the original face; a wider face pushes the
  // unit to the right, and the exponent follows it so it never covers "m/s".
  StaticText9 = NowyNapis("StaticText9", QStringLiteral("2"), 140, 474);
  const int za_jednostka = StaticText4->x() + StaticText4->fontMetrics().horizontalAdvance(
                                                  QStringLiteral("przyspieszenie [m/s"));
  StaticText9->move(std::max(140, za_jednostka), 474);

  Memo1 = new QPlainTextEdit(client);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(480, 488, 113, 49);
  Memo1->setFont(common::ui::ToQFont(CzcionkaOdczytu()));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setTabChangesFocus(true);
  Memo1->document()->setDocumentMargin(1);
  Memo1->setPlainText(QStringLiteral("Memo1"));

  setTabOrder(suwak1, suwak2);
  setTabOrder(suwak2, Memo1);

  Timer1 = new common::ui::Timer(this, 20, true);
  Timer1->setObjectName("Timer1");
  Timer1->OnTimer = [this] { Timer1Timer(); };

  MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");
  Start1 = MainMenu1->addAction(QStringLiteral("Start"));
  Start1->setObjectName("Start1");
  Pauza1 = MainMenu1->addAction(QStringLiteral("Pauza"));
  Pauza1->setObjectName("Pauza1");
  Kontynuacja1 = MainMenu1->addAction(QStringLiteral("Kontynuacja"));
  Kontynuacja1->setObjectName("Kontynuacja1");
  Koniec1 = MainMenu1->addAction(QStringLiteral("Koniec"));
  Koniec1->setObjectName("Koniec1");
  Pomoc1 = MainMenu1->addMenu(QStringLiteral("Pomoc"));
  Pomoc1->setObjectName("Pomoc1");
  Opisprogramu1 = Pomoc1->addAction(QStringLiteral("Opis programu"));
  Opisprogramu1->setObjectName("Opisprogramu1");
  Oprogramie1 = Pomoc1->addAction(QStringLiteral("O programie"));
  Oprogramie1->setObjectName("Oprogramie1");

  connect(Start1, &QAction::triggered, this, [this] { Start1Click(); });
  connect(Pauza1, &QAction::triggered, this, [this] { Pauza1Click(); });
  connect(Kontynuacja1, &QAction::triggered, this, [this] { Kontynuacja1Click(); });
  connect(Koniec1, &QAction::triggered, this, [this] { Koniec1Click(); });
  connect(Opisprogramu1, &QAction::triggered, this, [this] { Opisprogramu1Click(); });
  connect(Oprogramie1, &QAction::triggered, this, [this] { Oprogramie1Click(); });
  // Connected after the stored positions are set, so those call no handler.
  static_cast<Suwak*>(suwak1)->OnChange = [this] { suwak1Change(); };
  static_cast<Suwak*>(suwak2)->OnChange = [this] { suwak2Change(); };

  MessageDlg = [this](const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Błąd"), text, QMessageBox::Ok, this);
    box.exec();
  };

  // Fixed size: the client area plus the menu bar; centred on the desktop.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  common::ui::CentreOnScreen(this);
  suwak1->setFocus();

  FormCreate();
}

QLabel* TForm1::NowyNapis(const char* name, const QString& text, int left, int top) {
  auto* napis = new QLabel(text, client);
  napis->setObjectName(name);
  napis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  napis->setFocusPolicy(Qt::NoFocus);
  napis->move(left, top);
  napis->adjustSize();
  return napis;
}

QSlider* TForm1::NowySuwak(const char* name, int min, int max, int left, int top) {
  auto* suwak = new Suwak(Qt::Horizontal, client);
  suwak->setObjectName(name);
  suwak->setRange(min, max);
  suwak->setValue(0);
  suwak->setSingleStep(1);
  suwak->setPageStep(1);
  suwak->setTickPosition(QSlider::TicksBelow);
  suwak->setTickInterval(1);
  // Right raises the position, Left lowers it.
  suwak->setInvertedAppearance(false);
  suwak->setInvertedControls(false);
  suwak->setFocusPolicy(Qt::StrongFocus);
  suwak->setGeometry(left, top, 169, 25);
  return suwak;
}

void TForm1::rysuj() {
  kinetrak::rysuj(stan, rysunek1->GetCanvas(), image1->Picture(), Image2->Picture());
}

void TForm1::rysuj1() { UstawOdczyt(kinetrak::rysuj1(stan, wykres1->GetCanvas())); }

void TForm1::rysuj2() { kinetrak::rysuj2(stan, wykres2->GetCanvas()); }

void TForm1::UstawOdczyt(const tekst_odczytu& linie) {
  QString tekst;
  for (const std::string& linia : linie) {
    tekst += QString::fromStdString(linia);
    tekst += QLatin1Char('\n');
  }
  Memo1->setPlainText(tekst);
  // The caret goes to the empty last line; the view keeps the three lines.
  QTextCursor kursor = Memo1->textCursor();
  kursor.movePosition(QTextCursor::End);
  Memo1->setTextCursor(kursor);
  Memo1->verticalScrollBar()->setValue(0);
}

void TForm1::FormCreate() {
  show();
  common::ui::CentreOnScreen(this);  // again, now that the window system has added its frame
  zaladuj(stan, suwak2->value(), suwak1->value());
  Timer1->SetEnabled(false);
  rysuj();
  rysuj1();
  rysuj2();
}

void TForm1::Timer1Timer() {
  krok(stan);
  rysuj();  // sets x_auta, read by the stop test
  rysuj2();
  rysuj1();
  if (koniec_ruchu(stan)) {
    Timer1->SetEnabled(false);
    stan.t = 0;
    suwak1->setEnabled(true);
    suwak2->setEnabled(true);
    Start1->setEnabled(true);
  }
}

void TForm1::Start1Click() {
  // The reset comes before the check, so a refused start resets too.
  zaladuj(stan, suwak2->value(), suwak1->value());
  if (suwak1->value() == 0 && suwak2->value() == 0) {
    MessageDlg(QString::fromUtf8(kBrakRuchu));
    return;
  }
  Timer1->SetEnabled(true);
  suwak1->setEnabled(false);
  suwak2->setEnabled(false);
  Start1->setEnabled(false);
}

void TForm1::Koniec1Click() { common::ui::HaltProcess(0); }

void TForm1::Pauza1Click() { Timer1->SetEnabled(false); }

void TForm1::Kontynuacja1Click() { Timer1->SetEnabled(true); }

void TForm1::suwak1Change() {
  stan.a = suwak1->value();
  licz_zwrot(stan);
}

void TForm1::suwak2Change() {
  stan.v0 = suwak2->value();
  licz_zwrot(stan);
  rysuj();
  rysuj1();
  rysuj2();
}

void TForm1::Oprogramie1Click() { infowin::ui::ShowAbout(this, infowin::Program::Kinetrak); }

void TForm1::Opisprogramu1Click() {
  infowin::ui::ShowDescription(this, infowin::Program::Kinetrak, kinetrak::DescriptionText());
}

std::unique_ptr<QWidget> CreateMainWindow() { return std::make_unique<TForm1>(); }

}  // namespace kinetrak
