// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/full_screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

#ifdef DEMOS_WITH_XCB
#include <xcb/xcb.h>
#endif

namespace common::qt {
namespace {

constexpr Qt::WindowFlags kOwnFlags = Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint;

#ifdef DEMOS_WITH_XCB

// A reply of xcb, freed with free().
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
  const Owned<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      x, xcb_intern_atom(x, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return atom ? atom->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window a WINDOW property of `window` names (none when the window or
// the property is not there).
std::optional<xcb_window_t> WindowProperty(xcb_connection_t* x, xcb_window_t window,
                                           xcb_atom_t property) {
  const Owned<xcb_get_property_reply_t> value(xcb_get_property_reply(
      x, xcb_get_property(x, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
  if (!value || value->type != XCB_ATOM_WINDOW || value->format != 32 ||
      xcb_get_property_value_length(value.get()) < 4) {
    return std::nullopt;
  }
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(value.get()));
}

// The X11 connection, on X11's own platform (the offscreen one answers the
// same interface without a connection).
QNativeInterface::QX11Application* X11() {
  auto* app = qGuiApp;
  auto* x11 = app && QGuiApplication::platformName() == QLatin1String("xcb")
                  ? app->nativeInterface<QNativeInterface::QX11Application>()
                  : nullptr;
  return x11 && x11->connection() ? x11 : nullptr;
}

// Waits, for at most half a second, until the window manager has let the
// window go after it was hidden: until it is a child of the root window
// again. Shown again earlier, as a window of its own, it would stay in the
// window manager's frame, or be taken out of it to where the frame was.
void AwaitWithdrawal(xcb_connection_t* x, xcb_window_t window) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 500) {
    const Owned<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr));
    if (!tree || tree->parent == tree->root) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// EWMH: a window manager that supports it names its check window on the
// root, the check window names itself (so the root's is not left over from
// one that ended), and the root's _NET_SUPPORTED lists the hints it obeys.
bool X11WindowManagerOffersFullScreen(xcb_connection_t* x, xcb_window_t window) {
  const Owned<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr));
  if (!tree) return false;
  const xcb_window_t root = tree->root;
  const xcb_atom_t check = Atom(x, "_NET_SUPPORTING_WM_CHECK");
  const std::optional<xcb_window_t> manager = WindowProperty(x, root, check);
  if (!manager || WindowProperty(x, *manager, check) != manager) return false;
  const xcb_atom_t full_screen = Atom(x, "_NET_WM_STATE_FULLSCREEN");
  const Owned<xcb_get_property_reply_t> supported(xcb_get_property_reply(
      x, xcb_get_property(x, 0, root, Atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr));
  if (!supported || supported->format != 32 || full_screen == XCB_ATOM_NONE) {
    return false;
  }
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
  const int count = xcb_get_property_value_length(supported.get()) / 4;
  for (int i = 0; i < count; ++i) {
    if (atoms[i] == full_screen) return true;
  }
  return false;
}

#endif

// Gives `window` the keyboard, at the X server's present time: Qt's own
// request bears the time of the last event it saw, which the X server
// refuses when the focus moved since (a window hidden, a window manager's
// doing).
void ClaimKeyboard(QWidget* window) {
#ifdef DEMOS_WITH_XCB
  if (auto* x11 = X11()) {
    xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_PARENT,
                        static_cast<xcb_window_t>(window->winId()), XCB_CURRENT_TIME);
    xcb_flush(x11->connection());
  }
#endif
  QWindow* handle = window->windowHandle();
  if (!handle) return;
  handle->requestActivate();
  // Hiding the window made it inactive while Qt kept it as the window with
  // the focus (the focus came back before Qt let it go): nothing else would
  // make it active again.
  if (QGuiApplication::focusWindow() == handle && QApplication::activeWindow() != window)
    QApplication::setActiveWindow(window);
}

// Keeps the keyboard with a window shown by itself, out of the window
// manager's hands: claims it once the window is on the screen (asked for
// before, while the X server has not yet unmapped the window whose flags
// changed, it is refused), and, while `keep`, again whenever a window opened
// from it (a dialog) closes, which no window manager does for it.
class KeyboardKeeper : public QObject {
 public:
  KeyboardKeeper(QWidget* window, bool keep) : QObject(window), window_(window), keep_(keep) {
    if (window->windowHandle()) window->windowHandle()->installEventFilter(this);
    if (keep_) qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QWindow* handle = window_ ? window_->windowHandle() : nullptr;
    if (handle && watched == handle && event->type() == QEvent::Expose && handle->isExposed() &&
        !exposed_) {
      exposed_ = true;
      ClaimKeyboard(window_);
      if (!keep_) deleteLater();
    } else if (keep_ && event->type() == QEvent::Hide && watched->isWidgetType()) {
      auto* closed = static_cast<QWidget*>(watched);
      if (closed != window_ && closed->isWindow() && closed->parentWidget() &&
          closed->parentWidget()->window() == window_) {
        QTimer::singleShot(0, this, [this] {
          if (window_ && window_->isVisible() && !QApplication::activeModalWidget())
            ClaimKeyboard(window_);
        });
      }
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
  bool keep_;
  bool exposed_ = false;
};

}  // namespace

bool WindowManagerOffersFullScreen(const QWidget* window) {
#ifdef DEMOS_WITH_XCB
  if (auto* x11 = X11()) {
    return X11WindowManagerOffersFullScreen(x11->connection(),
                                            static_cast<xcb_window_t>(window->winId()));
  }
#else
  (void)window;
#endif
  return true;
}

bool FullScreen::Active() const { return own_ || (window_ && window_->isFullScreen()); }

void FullScreen::Toggle() {
  if (Active()) {
    Leave();
  } else {
    Enter();
  }
}

void FullScreen::Enter() {
  QWidget* window = window_;
  if (!window || Active()) return;
  normal_ = window->geometry();
  was_maximized_ = window->isMaximized();
  if (WindowManagerOffersFullScreen(window)) {
    window->showFullScreen();
    return;
  }
  // On top of everything, where no window manager moves it or frames it.
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  own_ = true;
  flags_ = window->windowFlags();
  window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
  window->setWindowFlags(flags_ | kOwnFlags);  // hides the window
#ifdef DEMOS_WITH_XCB
  if (auto* x11 = X11())
    AwaitWithdrawal(x11->connection(), static_cast<xcb_window_t>(window->winId()));
#endif
  window->setGeometry(screen->geometry());
  window->show();
  window->raise();
  window->activateWindow();
  keeper_ = new KeyboardKeeper(window, true);
}

void FullScreen::Leave() {
  QWidget* window = window_;
  if (!window || !Active()) return;
  const bool own = own_;
  if (own_) {
    own_ = false;
    delete keeper_;
    window->setWindowFlags(flags_);  // hides the window
  }
  if (was_maximized_) {
    window->showMaximized();
  } else {
    if (!own) window->showNormal();
    // A window manager puts back the size and place it kept, which need not
    // be the window's: they are asked for right after.
    window->setGeometry(normal_);
    window->show();
  }
  window->activateWindow();
  if (own) new KeyboardKeeper(window, false);
}

}  // namespace common::qt
