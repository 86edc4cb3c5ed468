// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/scaling.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>
#include <cmath>
#include <utility>
#include <vector>

#include "common/base/zoom.h"
#include "qt/kit/controls.h"
#include "qt/kit/image_control.h"
#include "qt/kit/style.h"

namespace common::qt {
namespace {

// Scales widgets in two ways. For controls at fixed places, ScaleContent has FactorOne record
// fonts, places, pictures and text formats, then works each new value out from that record, so
// rounding does not add up over repeated changes. For dialogs that Qt lays out, ScaleDialog
// enlarges font and icons and puts a ScaledStyle on the dialog and its child widgets. ScaleContent
// stores its factor as a property on the window; ContentScale reads it, and both dialog functions
// take the owner's factor from there. A widget must still be at factor 1 when it is first
// recorded.
constexpr const char* kScaleProperty = "demosContentScale";

// Halves round away from zero: 5 at factor 1.5 is 7.5 and gives 8.
int Times(int length, double factor) { return static_cast<int>(std::lround(length * factor)); }

// Edges scaled, so that neighbours stay neighbours.
QRect Times(const QRect& r, double factor) {
  // The width is the difference of two rounded edges. At 1.5, a control at 1 with width 3 runs
  // from 2 to 6, and its neighbour at 4 starts at 6; rounding the width by itself would give 5 and
  // an overlap of one pixel.
  const int left = Times(r.left(), factor);
  const int top = Times(r.top(), factor);
  return {left, top, Times(r.left() + r.width(), factor) - left,
          Times(r.top() + r.height(), factor) - top};
}

QSize Times(const QSize& s, double factor) {
  // QWIDGETSIZE_MAX is Qt's value for "no maximum", not a length, so it passes through unscaled; a
  // factor below 1 would otherwise turn it into a real limit.
  return {s.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : Times(s.width(), factor),
          s.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : Times(s.height(), factor)};
}

QFont Times(QFont font, double factor) {
  // A font has its size in pixels or in points, and the unit not in use reads as -1. Pixel sizes
  // stay at 1 or more because Qt refuses smaller ones.
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, Times(font.pixelSize(), factor)));
  } else if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * factor);
  }
  return font;
}

// What a window was at factor 1, kept with it.
class FactorOne : public QObject {
 public:
  static constexpr const char* kName = "demosFactorOne";

  static FactorOne& Of(QWidget* window) {
    // The class has no meta-object of its own, so the object name is what tells the record from
    // other child objects. As a child of the window it is deleted with it.
    if (auto* kept = window->findChild<FactorOne*>(kName, Qt::FindDirectChildrenOnly)) return *kept;
    return *new FactorOne(window);
  }

  struct Font {
    // Becomes null when the widget is deleted; the entry stays in the list, and ScaleContent skips
    // it.
    QPointer<QWidget> widget;
    QFont font;
    bool own = false;  // set on the widget, not inherited
  };
  struct Place {
    QPointer<QWidget> widget;
    QRect place;
    QPixmap picture;  // a label's picture (a photograph, enlarged smoothly)
  };
  struct Run {
    int position = 0;
    int length = 0;
    QTextCharFormat format;
  };
  struct Text {
    QPointer<QTextEdit> box;
    std::vector<Run> runs;
  };

  std::vector<Font> fonts;
  std::vector<Place> places;
  std::vector<Text> texts;
  QSize minimum, maximum, size;
  bool content_kept = false;

  // Keeps what is not kept yet: a widget created since the last call is
  // at factor 1.
  void Keep(QWidget* window, QWidget* content) {
    auto kept_font = [this](const QWidget* w) {
      for (const Font& f : fonts)
        if (f.widget == w) return true;
      return false;
    };
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* w : all) {
      if (kept_font(w)) continue;
      // A widget without a font of its own follows its parent when the parent is scaled, so it
      // needs no entry unless it is a window.
      const bool own = w->testAttribute(Qt::WA_SetFont);
      // Windows (menus among them) do not take their parent's font.
      if (own || w->isWindow()) fonts.push_back({w, w->font(), own});
      if (auto* box = qobject_cast<QTextEdit*>(w)) KeepText(box);
    }
    // Only direct children are recorded, since their geometry is relative to the content; whatever
    // lies inside them moves along with them.
    for (QWidget* w : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w->isWindow()) continue;
      bool kept = false;
      for (const Place& p : places) kept = kept || p.widget == w;
      if (kept) continue;
      const auto* label = qobject_cast<QLabel*>(w);
      places.push_back({w, w->geometry(), label ? label->pixmap() : QPixmap()});
    }
    // Taken on the first call only: by a later one the content may already have been scaled, and
    // its sizes would no longer be those of factor 1.
    if (!content_kept) {
      content_kept = true;
      minimum = content->minimumSize();
      maximum = content->maximumSize();
      size = content->size();
    }
  }

 private:
  explicit FactorOne(QWidget* window) : QObject(window) { setObjectName(kName); }

  void KeepText(QTextEdit* box) {
    Text text{box, {}};
    // A fragment is a stretch of text with one character format. Its position counts from the
    // start of the document, so the runs fit only as long as the text keeps its length and order.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.isValid())
          text.runs.push_back({fragment.position(), fragment.length(), fragment.charFormat()});
      }
    }
    texts.push_back(std::move(text));
  }
};

void ScaleText(const FactorOne::Text& text, double factor) {
  QTextDocument* document = text.box->document();
  const bool undo = document->isUndoRedoEnabled();
  // Keeps the format changes from becoming undo steps. Qt also clears the undo history when this
  // is turned off; the earlier setting returns at the end.
  document->setUndoRedoEnabled(false);
  QTextCursor cursor(document);
  for (const FactorOne::Run& run : text.runs) {
    QTextCharFormat format = run.format;
    // A run can carry a pixel size, a point size or neither; one with neither takes its height
    // from the box's font.
    if (format.hasProperty(QTextFormat::FontPixelSize)) {
      format.setProperty(
          QTextFormat::FontPixelSize,
          std::max(1, Times(format.intProperty(QTextFormat::FontPixelSize), factor)));
    }
    if (format.hasProperty(QTextFormat::FontPointSize)) {
      format.setFontPointSize(format.doubleProperty(QTextFormat::FontPointSize) * factor);
    }
    cursor.setPosition(run.position);
    cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
    // Replaces the run's whole format with the recorded one at its new size, so what an earlier
    // factor left there does not count.
    cursor.setCharFormat(format);
  }
  document->setUndoRedoEnabled(undo);
}

// An icon of pictures of a few sizes, which an icon does not enlarge: each
// of them enlarged smoothly by `factor` (an icon drawn at any size as it is).
QIcon Enlarged(const QIcon& icon, double factor) {
  const QList<QSize> sizes = icon.availableSizes();
  if (sizes.isEmpty()) return icon;
  QIcon larger;
  for (const QSize& size : sizes) {
    larger.addPixmap(icon.pixmap(size).scaled(Times(size, factor), Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation));
  }
  return larger;
}

// The kit's style with every length it gives times a factor, and its
// icons and its least button width with them; kept with the window the
// dialogs it scales are opened from, one per factor.
class ScaledStyle : public DemoStyle {
 public:
  static ScaledStyle* For(QWidget* window, double factor) {
    // The factors are compared exactly, which is enough because the same owner, screen and dialog
    // size work out to the same number again. setStyle does not take ownership of a style, so the
    // window has to outlive the dialogs that use this one.
    for (QObject* child : window->children()) {
      auto* style = dynamic_cast<ScaledStyle*>(child);
      if (style && style->factor_ == factor) return style;
    }
    return new ScaledStyle(window, factor);
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    return Length(DemoStyle::pixelMetric(metric, option, widget));
  }

  int layoutSpacing(QSizePolicy::ControlType first, QSizePolicy::ControlType second,
                    Qt::Orientation orientation, const QStyleOption* option,
                    const QWidget* widget) const override {
    return Length(DemoStyle::layoutSpacing(first, second, orientation, option, widget));
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    QSize size = DemoStyle::sizeFromContents(type, option, contents, widget);
    if (type == CT_PushButton) {
      // A style gives a button with a short text a least width of its own
      // (Fusion 80): that too times the factor.
      const QSize least = plain_.sizeFromContents(type, option, {0, contents.height()}, widget);
      // A least width of 80 at 1.5 becomes 120. It is asked of plain_ because this object's own
      // lengths are already scaled and the factor could count twice.
      size.setWidth(std::max(size.width(), Times(least.width(), factor_)));
    }
    return size;
  }

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    return Enlarged(DemoStyle::standardIcon(which, option, widget), factor_);
  }

 private:
  ScaledStyle(QWidget* window, double factor) : factor_(factor) { setParent(window); }

  // A negative length means "ask layoutSpacing", 0 none.
  int Length(int length) const { return length > 0 ? std::max(1, Times(length, factor_)) : length; }

  double factor_;
  DemoStyle plain_;  // the same style at factor 1
};

}  // namespace

// The factor is relative to the recorded state, not to the present one: 1.5 followed by 2 leaves
// the window at 2, not at 3. Recording comes first, before anything here changes a font or a
// place.
void ScaleContent(QWidget* window, QWidget* content, double factor) {
  FactorOne& one = FactorOne::Of(window);
  one.Keep(window, content);
  window->setProperty(kScaleProperty, factor);

  for (const FactorOne::Font& f : one.fonts) {
    if (!f.widget) continue;
    // An empty QFont clears the widget's own setting. Putting the recorded font back would look
    // the same but cut the widget off from later changes to the font it inherits.
    if (factor == 1.0 && !f.own) {
      f.widget->setFont(QFont());  // inherited again, as before
    } else {
      f.widget->setFont(factor == 1.0 ? f.font : Times(f.font, factor));
    }
  }
  for (const FactorOne::Text& t : one.texts) {
    if (t.box) ScaleText(t, factor);
  }

  // Equal limits mean a fixed size, and setFixedSize moves both at once.
  if (one.minimum == one.maximum) {
    content->setFixedSize(Times(one.minimum, factor));
  } else {
    content->setMinimumSize(Times(one.minimum, factor));
    content->setMaximumSize(Times(one.maximum, factor));
  }
  for (const FactorOne::Place& p : one.places) {
    if (!p.widget) continue;
    const QRect place = Times(p.place, factor);
    // These two kinds take the factor themselves, so they get only their new corner; the other
    // controls get the whole scaled rectangle.
    if (auto* image = dynamic_cast<ImageControl*>(p.widget.data())) {
      image->move(place.topLeft());
      image->SetScale(factor);
    } else if (auto* label = dynamic_cast<StaticText*>(p.widget.data())) {
      label->move(place.topLeft());
      label->SetScale(factor);
    } else {
      p.widget->setGeometry(place);
      // Only a QLabel is recorded with a picture, which makes the cast below valid. Scaling starts
      // from the recorded picture each time, so blur does not build up.
      if (!p.picture.isNull()) {
        static_cast<QLabel*>(p.widget.data())
            ->setPixmap(factor == 1.0
                            ? p.picture
                            : p.picture.scaled(Times(p.picture.size(), factor),
                                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
      }
    }
  }
}

double ContentScale(const QWidget* window) {
  const QVariant factor = window->property(kScaleProperty);
  return factor.isValid() ? factor.toDouble() : 1.0;
}

void ScaleLikeOwner(QWidget* dialog) {
  QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
  const double wanted = owner ? ContentScale(owner) : 1.0;
  if (wanted == 1.0) return;
  double factor = wanted;
  if (const QScreen* screen =
          owner->screen() ? owner->screen() : QGuiApplication::primaryScreen()) {
    const QSize area = screen->availableGeometry().size();
    const QSize size = dialog->size();
    factor = FittingFactor(
        {static_cast<double>(size.width()), static_cast<double>(size.height())}, {16, 40},
        {static_cast<double>(area.width()), static_cast<double>(area.height())}, wanted);
  }
  // The dialog serves as both window and content. The factor is stored on it too, so a window
  // opened from this dialog starts from the factor used here, which may be smaller than the
  // owner's.
  ScaleContent(dialog, dialog, factor);
}

// Works from the dialog's present values and keeps no record, so it must run once per dialog: a
// column of 100 at 1.5 becomes 150, and a second call would make it 225.
double ScaleDialog(QWidget* dialog, const QWidget* owner) {
  QWidget* window = owner ? owner->window() : nullptr;
  const double wanted = window ? ContentScale(window) : 1.0;
  if (wanted == 1.0) return 1.0;
  // Measured before the font and style change, as the size at factor 1; it decides the fit here
  // and the least new size at the end.
  const QSize before = dialog->sizeHint().expandedTo(dialog->size());
  double factor = wanted;
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  const QSize area = screen ? screen->availableGeometry().size() : QSize();
  if (!area.isEmpty()) {
    factor = FittingFactor(
        {static_cast<double>(before.width()), static_cast<double>(before.height())}, {16, 40},
        {static_cast<double>(area.width()), static_cast<double>(area.height())}, wanted);
  }
  if (factor == 1.0) return 1.0;

  QList<QWidget*> all = dialog->findChildren<QWidget*>();
  all.prepend(dialog);
  // The buttons' icon sizes at factor 1 (their own, or the style's).
  std::vector<std::pair<QPointer<QAbstractButton>, QSize>> icons;
  // Read before the style is replaced: a button with no icon size of its own asks its style, and
  // 16 at 1.5 would come back as 24 and then be scaled again to 36.
  for (QWidget* w : all) {
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      icons.emplace_back(button, button->iconSize());
  }
  dialog->setFont(Times(dialog->font(), factor));
  ScaledStyle* style = ScaledStyle::For(window, factor);
  // Set on the widgets one by one because Qt does not pass a widget's style on to its children.
  for (QWidget* w : all) w->setStyle(style);
  for (const auto& [button, size] : icons) {
    if (!button) continue;
    button->setIconSize(Times(size, factor));
    if (!button->icon().isNull()) button->setIcon(Enlarged(button->icon(), factor));
  }
  // Columns sized to their texts at factor 1 (the file dialog's details).
  for (auto* header : dialog->findChildren<QHeaderView*>()) {
    for (int i = 0; i < header->count(); ++i)
      header->resizeSection(i, Times(header->sectionSize(i), factor));
  }
  // A message box sizes itself when shown; another dialog takes its new
  // size hint, at least its old size times the factor, within the screen.
  if (!qobject_cast<QMessageBox*>(dialog)) {
    // The hint now reflects the larger font and style. A dialog 400 wide before is at least 600 at
    // 1.5, unless the screen's work area is narrower.
    QSize size = dialog->sizeHint().expandedTo(Times(before, factor));
    if (!area.isEmpty()) size = size.boundedTo(area);
    dialog->resize(size);
  }
  return factor;
}

}  // namespace common::qt
