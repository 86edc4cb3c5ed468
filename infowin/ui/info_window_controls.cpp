#include "infowin/ui/info_window_controls.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "common/ui/form.h"
#include "common/ui/qt_bridge.h"
#include "infowin/banner.h"

namespace infowin::ui {
// With CustomizeWindowHint Qt shows just the title bar parts listed here, so there is no minimise
// or maximise button.
InfoDialog::InfoDialog(QWidget* owner, const QString& caption, int client_width, int client_height,
                       const common::TFont& font)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(caption);
  setFixedSize(client_width, client_height);
  setSizeGripEnabled(false);
  common::ui::ApplyFormLook(this);
  common::ui::ApplyFont(this, font);
}

// QDialog would reject the dialog on Escape, so that key stops here. The rest must reach the base
// class, which presses the default button on Enter.
void InfoDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();  // no Cancel button: Escape does nothing
    return;
  }
  QDialog::keyPressEvent(event);
}

void InfoDialog::showEvent(QShowEvent* event) {
  common::ui::CentreOnScreen(this);
  QDialog::showEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  // Any other button pressed meanwhile clears the flag, which cancels a click begun with the left
  // one.
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  // Emitted last, when the flag is already reset, so a slot finds the label ready for the next
  // press.
  if (click) emit clicked();
}

QLabel* MakeCopyright(QWidget* parent, const char* name, const QString& text, int left, int top,
                      int width, int height) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  common::ui::ApplyFont(label, common::ui::MakeFont("Arial", -11, common::clWindowText));
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  label->setWordWrap(true);
  label->setContentsMargins(0, 0, 0, 0);
  // heightForWidth depends on the font and the wrapping, so both are set before it. Text needing
  // 42 pixels at this width gets 42 even when 28 was asked for.
  label->setGeometry(left, top, width, std::max(height, label->heightForWidth(width)));
  return label;
}

QLabel* MakeBanner(QWidget* parent, int left, int top) {
  auto* image = new QLabel(parent);
  image->setObjectName("Image1");
  image->setContentsMargins(0, 0, 0, 0);
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (const common::Bitmap* banner = BannerPicture()) {
    // copy() gives the image pixels of its own, independent of the banner's bitmap.
    image->setPixmap(QPixmap::fromImage(common::ui::AsQImage(*banner).copy()));
  }
  image->setGeometry(left, top, kBannerWidth, kBannerHeight);
  return image;
}

}  // namespace infowin::ui
