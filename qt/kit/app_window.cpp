// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/app_window.h"

#include <QAbstractSlider>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "common/app/figure.h"
#include "common/app/lesson.h"
#include "common/base/file_write.h"
#include "common/base/zoom.h"
#include "common/gfx/playback.h"
#include "common/gfx/recording.h"
#include "common/i18n/kit_texts.h"
#include "common/text/text.h"
#include "qt/kit/accessibility.h"
#include "qt/kit/application.h"
#include "qt/kit/qt_bridge.h"
#include "qt/kit/scaling.h"
#include "qt/kit/window_setup.h"

namespace common::qt {

using common::app::Change;
using common::app::ControlKind;

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

QRect ToQRect(const common::app::Place& p) { return {p.left, p.top, p.width, p.height}; }

BarReading* ReadingOf(QWidget* bar) {
  if (auto* scroll = dynamic_cast<ScrollBar*>(bar)) return &scroll->Reading;
  if (auto* track = dynamic_cast<TrackBar*>(bar)) return &track->Reading;
  // Lets callers tell bars from other controls. For a bar the pointer leads to its own member, so
  // Describe can fill it in place.
  return nullptr;
}

}  // namespace

// The order matters: Describe looks up the widgets that BuildControls registers, and the stage's
// menu height can be measured only after BuildMenu. A form with the lesson menu gets a resizable
// window with a stage; other forms keep one fixed size.
AppWindow::AppWindow(common::app::Program& app) : app_(app) {
  const common::app::Form& form = app_.MainForm();
  client_ = SetUpMainForm(this, Q(form.caption), {form.client_width, form.client_height},
                          form.minimize_box);
  client_->setFont(ToQFont(form.font));
  BuildControls(form);

  Timer1 = new Timer(this, form.timer.interval_ms, form.timer.enabled);
  Timer1->setObjectName("Timer1");
  Timer1->OnTimer = [this] { Apply(app_.Tick()); };

  BuildMenu(form);
  Describe(form);
  for (const common::app::MenuItem& item : form.menu) {
    if (item.name == common::app::kLessonMenu) stage_ = new QWidget(this);
  }
  if (stage_) {
    // Classroom mode: the client area stands in a stage of the form's
    // colour that fills the window, which may be maximised and grows no
    // smaller than its own size.
    stage_->setObjectName("stage");
    stage_->setAutoFillBackground(true);
    stage_->setMinimumSize(client_->size());
    // setCentralWidget deletes the widget it replaces. Taking the old one out first keeps the
    // client area alive for its move into the stage.
    takeCentralWidget();
    client_->setParent(stage_);
    client_->move(0, 0);
    // setParent hides a widget, so it has to be shown again.
    client_->show();
    setCentralWidget(stage_);
    stage_->installEventFilter(this);
    // The window grows no smaller than at factor 1 (set below), whatever
    // the menu bar's height at a larger factor: a window manager holds a
    // window leaving full screen to the minimum size it had there.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // The menu bar's height at factor 1. FitContent adds it to the form's height to get the
    // unscaled size of the whole content.
    menu_height_ = menuBar()->sizeHint().height();
  }

  // kind goes both ways: it holds the filter to preselect and, after acceptance, the one the user
  // chose. An empty result means that the user cancelled, and kind is then left as it was.
  AskSaveFile = [this](const QString& suggested, const QStringList& kinds, QString* kind) {
    QFileDialog dialog(this, Q(std::string(KitText().save_title)), QString(),
                       kinds.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The programs' own word, as in "Zapisz rysunek…" (Qt's Polish says
    // "Zachowaj").
    dialog.setLabelText(QFileDialog::Accept, Q(std::string(KitText().save_button)));
    dialog.selectNameFilter(*kind);
    dialog.selectFile(suggested);
    // In a scaled window the dialog is Qt's own, scaled with it: a
    // desktop's dialog would open at the desktop's size.
    if (ContentScale(this) != 1.0) dialog.setOption(QFileDialog::DontUseNativeDialog);
    ScaleDialog(&dialog, this);
    if (dialog.exec() != QDialog::Accepted) return QString();
    *kind = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
  };
  MessageDlg = [this](const QString& text) {
    QMessageBox box(QMessageBox::Critical, Q(app_.MainForm().message_title), text, QMessageBox::Ok,
                    this);
    ScaleDialog(&box, this);
    box.exec();
  };

  // Fixed size: the client area plus the menu bar (in classroom mode the
  // least size); centred on the desktop.
  if (stage_) setMinimumSize(minimumSizeHint());
  // The window takes its final size before it is centred, since the centre depends on that size.
  adjustSize();
  CentreOnScreen(this);
}

// Works in passes: first every widget is made and registered by name, then labels are shifted and
// the tab order is set, because both of these may refer to controls that come later in the form.
void AppWindow::BuildControls(const common::app::Form& form) {
  for (const common::app::Control& c : form.controls) {
    const std::string& name = c.name;
    QWidget* widget = nullptr;
    switch (c.kind) {
      case ControlKind::kImage: {
        auto* image =
            new ImageControl(client_, c.place.left, c.place.top, c.place.width, c.place.height);
        image->setObjectName(Q(name));
        image->Show(app_.Picture(name));
        // At a device pixel ratio other than 1 the drawing is drawn afresh.
        image->SetRenderer([this, name](Canvas& canvas) { app_.Render(name, canvas); });
        widget = image;
        break;
      }
      case ControlKind::kScrollBar: {
        auto* bar = new ScrollBar(client_, name.c_str(), ToQRect(c.place), c.max, c.position);
        // The stored position went in through the constructor, before this connection, so building
        // the window reports no movement to the program.
        connect(bar, &QScrollBar::valueChanged, this,
                [this, bar, name] { Apply(app_.BarMoved(name, bar->value())); });
        widget = bar;
        break;
      }
      case ControlKind::kTrackBar: {
        auto* bar = new TrackBar(client_, name.c_str(), ToQRect(c.place), c.min, c.max);
        if (c.position != 0) bar->setValue(c.position);
        // Connected after the stored position is set, so that calls no handler.
        bar->OnChange = [this, bar, name] { Apply(app_.BarMoved(name, bar->value())); };
        widget = bar;
        break;
      }
      case ControlKind::kStaticText:
        widget = MakeStaticText(client_, c);
        break;
      case ControlKind::kMemo: {
        auto* memo = new QPlainTextEdit(client_);
        memo->setObjectName(Q(name));
        memo->setGeometry(ToQRect(c.place));
        if (c.font) memo->setFont(ToQFont(*c.font));
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Tab moves on to the next control instead of typing a tab character, so the keyboard can
        // leave the memo.
        memo->setTabChangesFocus(true);
        memo->document()->setDocumentMargin(1);
        memo->setPlainText(Q(c.caption));
        widget = memo;
        break;
      }
      default:  // the kinds of the information windows (qt/infowin)
        // A bare widget still gets an entry in controls_, so the later passes and Apply can find
        // it by name.
        widget = new QWidget(client_);
        widget->setObjectName(Q(name));
        widget->setGeometry(ToQRect(c.place));
        break;
    }
    if (!c.visible) widget->setVisible(false);
    controls_[name] = widget;
  }
  // Labels that follow the end of a text in another label.
  for (const common::app::Control& c : form.controls) {
    if (c.follows.control.empty()) continue;
    QWidget* before = Control(c.follows.control);
    QWidget* label = Control(c.name);
    // The followed control must be in the form, as the lookup isn't checked. The label moves right
    // only when it has to: with the other label at 20 and a text 70 wide, after is 90, so a label
    // placed at 80 moves to 90 and one placed at 100 stays. Since x() is the current position, a
    // chain of followers works when each comes after the one it follows.
    const int after = before->x() + before->fontMetrics().horizontalAdvance(Q(c.follows.text));
    label->move(std::max(c.place.left, after), c.place.top);
  }
  // Starting at 1 links neighbours in pairs: for A, B, C it sets A to B, then B to C. An empty or
  // one-item list sets nothing.
  for (std::size_t i = 1; i < form.tab_order.size(); ++i)
    setTabOrder(Control(form.tab_order[i - 1]), Control(form.tab_order[i]));
}

void AppWindow::BuildMenu(const common::app::Form& form) {
  QMenuBar* bar = SetUpMenuBar(this);
  for (const common::app::MenuItem& item : form.menu) {
    const QString caption = Q(item.caption);
    if (item.opens_menu) {
      // A menu has to come before its items in the form, because they look up their parent here by
      // name.
      menus_[item.name] = AddMenu(bar, item.name.c_str(), caption);
      continue;
    }
    auto handler = [this, name = item.name] { Apply(app_.Command(name)); };
    QAction* action = item.parent.empty()
                          ? AddCommand(bar, item.name.c_str(), caption, handler)
                          : AddCommand(Menu(item.parent), item.name.c_str(), caption, handler);
    if (!item.shortcut.empty()) action->setShortcut(QKeySequence(Q(item.shortcut)));
    actions_[item.name] = action;
    if (item.name == common::app::kFullScreenItem) {
      // Its keys leave full screen; in a normal window they do nothing here.
      auto* leave = new QAction(this);
      leave->setObjectName("LeaveFullScreen");
      QList<QKeySequence> keys;
      for (std::string_view key : common::app::kLeaveFullScreenKeys)
        keys << QKeySequence(Q(std::string(key)));
      leave->setShortcuts(keys);
      connect(leave, &QAction::triggered, this, [this] { full_screen_.Leave(); });
      // Added to the window itself rather than to a menu, so the keys work without a visible menu
      // entry.
      addAction(leave);
    }
  }
}

void AppWindow::SaveDrawing(const QString& suggested_name) {
  const std::span<const common::app::SaveChoice> choices = common::app::SaveChoices();
  QStringList kinds;
  for (const common::app::SaveChoice& choice : choices)
    kinds << Q(std::string(KitText().*choice.caption));
  // The first choice is the default: its caption is preselected and its extension is added to the
  // suggested name.
  QString kind = kinds.front();
  const QString file =
      AskSaveFile(suggested_name + Q(std::string(choices.front().extension)), kinds, &kind);
  if (file.isEmpty()) return;
  // indexOf gives -1 for a filter that isn't in the list; max turns that into 0, the first choice.
  const qsizetype index = std::max<qsizetype>(kinds.indexOf(kind), 0);
  const common::app::SaveChoice& choice =
      common::app::SaveChoiceFor(choices[static_cast<std::size_t>(index)], file.toStdString());
  // The figure is requested after the dialog has closed, so the file shows the program's state at
  // that moment, not when the command was chosen. A cancelled dialog encodes nothing.
  const std::vector<std::uint8_t> bytes =
      common::app::EncodeFigure(app_.Figure(), choice.svg, choice.scale);
  // Beside the file and renamed over it when whole: a failure keeps the old
  // file, and the message says why.
  const int error = common::WriteFileSafely(QFile::encodeName(file).toStdString(), bytes);
  if (error != 0) {
    MessageDlg(
        Q(FillText(KitText().save_failed, {file.toStdString(), common::ErrorReasonText(error)})));
  }
}

void AppWindow::Describe(const common::app::Form& form) {
  for (const common::app::Control& c : form.controls) {
    QWidget* widget = Control(c.name);
    if (!c.accessible_name.empty()) widget->setAccessibleName(Q(c.accessible_name));
    if (BarReading* reading = ReadingOf(widget)) {
      // The reading asks the program each time it is needed, so assistive technology gets current
      // values with no copy to keep in step.
      reading->quantity = [this, name = c.name](int position) {
        return app_.BarQuantity(name, position);
      };
      reading->text = [this, name = c.name] { return Q(app_.BarText(name)); };
    }
    // The cast is unchecked: only a control built as a QLabel may have a buddy in the form. The
    // buddy itself may come later in the form, as all widgets exist by now.
    if (!c.buddy.empty()) static_cast<QLabel*>(widget)->setBuddy(Control(c.buddy));
    if (auto* memo = qobject_cast<QAbstractScrollArea*>(widget)) NameScrollBars(memo);
  }
}

void AppWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Without a stage the window has a fixed size and nothing is scaled.
  if (stage_) FitContent();
}

bool AppWindow::eventFilter(QObject* watched, QEvent* event) {
  // The centring depends on the stage's size, which the window's layout sets, so it is redone
  // whenever the stage itself is resized. The event is only watched here and still goes on to the
  // base class.
  if (watched == stage_ && event->type() == QEvent::Resize) CentreContent();
  return QMainWindow::eventFilter(watched, event);
}

// Fits in up to two passes. The first treats the menu bar as if it scaled exactly with the
// content; the second runs only when the real menu bar leaves too little height for the form.
void AppWindow::FitContent() {
  const common::app::Form& form = app_.MainForm();
  const common::SizeF content{static_cast<double>(form.client_width),
                              static_cast<double>(form.client_height + menu_height_)};
  const common::SizeF area{static_cast<double>(width()), static_cast<double>(height())};
  // Drawn at most at the play-back's largest scale in device pixels.
  const double most = kMaxPlayBackScale / devicePixelRatioF();
  double factor = common::FittingFactor(content, {}, area, most);
  ScaleContent(this, client_, factor);
  // The menu bar grows with its font, not always in proportion.
  const int menu = menuBar()->sizeHint().height();
  // With a form 600 high, a factor of 2, a window 1240 high and a menu bar that came out at 50,
  // 1200 exceeds 1190 and a second fit follows. It is given the real menu height separately and
  // the first factor as its upper limit, so the content doesn't grow again.
  if (form.client_height * factor > height() - menu) {
    factor = common::FittingFactor(
        {static_cast<double>(form.client_width), static_cast<double>(form.client_height)},
        {0, static_cast<double>(menu)}, area, factor);
    ScaleContent(this, client_, factor);
  }
  CentreContent();
}

void AppWindow::CentreContent() {
  // In a stage 1000 wide a client area of 800 starts at 100. Where the client area is the larger
  // one the offset would be negative; max holds it at 0, so the top left corner stays in view.
  client_->move(std::max(0, (stage_->width() - client_->width()) / 2),
                std::max(0, (stage_->height() - client_->height()) / 2));
}

// The window is shown and focused before the program's first changes are applied, so a message
// among them opens over a visible window.
void AppWindow::Create() {
  show();
  if (QWidget* first = Control(app_.MainForm().focus)) first->setFocus();
  Apply(app_.Shown());
}

QWidget* AppWindow::Control(std::string_view name) const {
  const auto it = controls_.find(name);
  // An unknown name gives nullptr, which lets Apply skip steps aimed at something this window
  // doesn't have.
  return it == controls_.end() ? nullptr : it->second;
}

QAction* AppWindow::Action(std::string_view name) const {
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

QMenu* AppWindow::Menu(std::string_view name) const {
  const auto it = menus_.find(name);
  return it == menus_.end() ? nullptr : it->second;
}

// The way back from the program to the window: timer ticks, bar movements, menu commands and the
// first showing all return a list of changes that ends up here. The steps run in the order given,
// so one that opens a dialog holds up those after it until the dialog closes.
void AppWindow::Apply(const common::app::Changes& changes) {
  for (const Change& c : changes.Steps()) {
    switch (c.kind) {
      case Change::Kind::kCaption:
        if (auto* label = dynamic_cast<StaticText*>(Control(c.target)))
          label->SetCaption(Q(c.text));
        break;
      case Change::Kind::kEnabled:
        // Menu actions and controls share this step. The action is looked up first, so it wins if
        // both have the name.
        if (QAction* action = Action(c.target)) {
          action->setEnabled(c.flag);
        } else if (QWidget* widget = Control(c.target)) {
          widget->setEnabled(c.flag);
        }
        break;
      case Change::Kind::kDescription:
        if (QWidget* widget = Control(c.target))
          SetAccessibleDescription(widget, Q(c.text), c.flag);
        break;
      case Change::Kind::kReading:
        if (QWidget* bar = Control(c.target)) {
          if (BarReading* reading = ReadingOf(bar)) AnnounceReading(bar, *reading);
        }
        break;
      case Change::Kind::kMemo:
        if (auto* memo = qobject_cast<QPlainTextEdit*>(Control(c.target))) {
          if (c.flag) {
            SetMemoLines(memo, c.lines);
          } else {
            // Lives to the end of this block, so it covers the updates that the text edit itself
            // sends while its lines change.
            const QuietAccessibleUpdates quiet;
            SetMemoLines(memo, c.lines);
          }
        }
        break;
      case Change::Kind::kTimer:
        // The interval is set first, so a timer switched on by the same step starts with the new
        // one.
        Timer1->SetInterval(c.timer.interval_ms);
        Timer1->SetEnabled(c.timer.enabled);
        break;
      case Change::Kind::kRepaint:
        if (auto* image = dynamic_cast<ImageControl*>(Control(c.target))) image->Repaint(c.rect);
        break;
      case Change::Kind::kMessage:
        MessageDlg(Q(c.text));
        break;
      case Change::Kind::kOpenWindow:
        if (OpenInfoWindow) OpenInfoWindow(c.window);
        break;
      case Change::Kind::kPosition:
        if (auto* bar = qobject_cast<QAbstractSlider*>(Control(c.target))) {
          // The program already knows this position. Unblocked, a scroll bar's valueChanged would
          // send it back through BarMoved and start a nested Apply.
          const QSignalBlocker quiet(bar);
          bar->setValue(c.code);
        }
        break;
      case Change::Kind::kClipboard:
        QGuiApplication::clipboard()->setText(Q(c.text));
        break;
      case Change::Kind::kFullScreen:
        full_screen_.Toggle();
        break;
      case Change::Kind::kSaveDrawing:
        SaveDrawing(Q(c.text));
        break;
      case Change::Kind::kExit:
        HaltProcess(c.code);
    }
  }
}

// The window must already be built, since the pointers are looked up once, here. A name missing
// from its menus leaves a null pointer.
SharedMenuItems::SharedMenuItems(const AppWindow* window)
    : Pauza1(window->Action("Pauza1")),
      Kontynuacja1(window->Action("Kontynuacja1")),
      Koniec1(window->Action("Koniec1")),
      Opisprogramu1(window->Action("Opisprogramu1")),
      Oprogramie1(window->Action("Oprogramie1")),
      Pomoc1(window->Menu("Pomoc1")) {}

void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  QTextDocument* document = memo->document();
  // Each line ends in a newline, so n lines make n + 1 blocks with the last one empty: three lines
  // need four blocks. An empty list matches a single empty block. With any other shape the text is
  // set as a whole.
  const bool shaped = document->blockCount() == static_cast<int>(lines.size()) + 1 &&
                      document->lastBlock().text().isEmpty();
  if (!shaped) {
    QString text;
    for (const std::string& line : lines) text += Q(line) + QLatin1Char('\n');
    memo->setPlainText(text);
  } else {
    // Like setPlainText, the update leaves no undo step behind (and a run
    // of ticks does not pile them up).
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor edit(document);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
      // Looked up afresh for each line, because replacing an earlier line with one of another
      // length shifts the positions after it.
      const QTextBlock block = document->findBlockByNumber(i);
      const QString line = Q(lines[static_cast<std::size_t>(i)]);
      // Lines that stay the same are left untouched, so a tick that changes one number edits one
      // block.
      if (block.text() == line) continue;
      edit.setPosition(block.position());
      // A block's length counts its separator. For "abc" it is 4, and the selection covers 3
      // characters; including the separator would join this line to the next and break the block
      // count.
      edit.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
      edit.insertText(line);
    }
    document->setUndoRedoEnabled(undo);
  }
  // The caret goes to the empty last line; the view keeps the lines.
  QTextCursor caret = memo->textCursor();
  caret.movePosition(QTextCursor::End);
  memo->setTextCursor(caret);
  // Comes last because moving the caret to the end can scroll the view down.
  memo->verticalScrollBar()->setValue(0);
}

}  // namespace common::qt
