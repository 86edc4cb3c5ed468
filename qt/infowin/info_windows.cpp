// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/infowin/info_windows.h"

#include <QDesktopServices>
#include <QPointer>
#include <iostream>
#include <utility>

#include "infowin/info_texts.h"
#include "qt/infowin/about_window.h"
#include "qt/infowin/description_window.h"
#include "qt/kit/app_window.h"
#include "qt/kit/scaling.h"
#include "qt/kit/window_icon.h"

namespace infowin::qt {
namespace {

void DesktopOpen(const QUrl& url) {
  // The outcome is not looked at: when no page can be opened nothing is
  // reported and the window stays as it is.
  (void)QDesktopServices::openUrl(url);
}

OpenUrlHook& Hook() {
  static OpenUrlHook hook = DesktopOpen;
  return hook;
}

// Runs a freshly created window modally and frees it afterwards (unless
// something else freed it meanwhile).
template <typename Window>
void RunModal(Window* created) {
  QPointer<Window> window(created);
  // Opened from a window scaled for a projector, it is scaled as well.
  common::qt::ScaleLikeOwner(window);
  window->exec();
  delete window.data();
}

}  // namespace

void ShowDescription(QWidget* owner, const ProgramInfo& info) { RunModal(new Tform3(owner, info)); }

void ShowAbout(QWidget* owner, const ProgramInfo& info) { RunModal(new Tform2(owner, info)); }

OpenUrlHook SetOpenUrlHook(OpenUrlHook hook) {
  OpenUrlHook previous = std::move(Hook());
  Hook() = hook ? std::move(hook) : OpenUrlHook(DesktopOpen);
  return previous;
}

bool OpenWebAddress(const std::string& address) {
  const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!IsWebAddress(address) || !url.isValid() || (scheme != "http" && scheme != "https") ||
      url.host().isEmpty() || !url.userInfo().isEmpty()) {
    std::cerr << InfoText().web_address_refused << std::endl;
    return false;
  }
  Hook()(url);
  return true;
}

void ShowInfoWindow(QWidget* owner, const ProgramInfo& info, common::app::InfoWindow window) {
  if (window == common::app::InfoWindow::kDescription) {
    ShowDescription(owner, info);
  } else {
    ShowAbout(owner, info);
  }
}

void SetUpProgramWindow(common::qt::AppWindow& window, const common::IconArt& icon,
                        const ProgramInfo& (*info)()) {
  window.setWindowIcon(common::qt::WindowIcon(icon));
  window.OpenInfoWindow = [&window, info](common::app::InfoWindow which) {
    ShowInfoWindow(&window, info(), which);
  };
}

}  // namespace infowin::qt
