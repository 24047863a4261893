// The browser control's window: the page's view comes from the browser module, opened the
// first time a browser window is made, so programs without a browser never load the web
// engine. Without the module the control gets an empty window and no browser object.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "components/browser/qt/browsermodule.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/backend/windowmodule.h"
#include "toolkit/qt/qtwidgetpeer.h"

namespace qv {
namespace {

// The engine's sandbox cannot run as root; without a GPU it draws in software.
void prepareEngineEnvironment() {
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  struct stat st;
  if (stat("/dev/dri", &st) != 0) {
    const char* flags = getenv("QTWEBENGINE_CHROMIUM_FLAGS");
    std::string all = flags ? flags : "";
    if (all.find("--disable-gpu") == std::string::npos) {
      all += all.empty() ? "--disable-gpu" : " --disable-gpu";
      setenv("QTWEBENGINE_CHROMIUM_FLAGS", all.c_str(), 1);
    }
  }
}

TBrowserModuleCreate moduleEntry() {
  static TBrowserModuleCreate entry = []() -> TBrowserModuleCreate {
    prepareEngineEnvironment();
    void* h = OpenWindowModule(kBrowserModuleFile, "browser module not loaded");
    if (!h) return nullptr;
    return reinterpret_cast<TBrowserModuleCreate>(dlsym(h, kBrowserModuleEntry));
  }();
  return entry;
}

class QtChromiumPeer : public QtWidgetPeer {
 public:
  QtChromiumPeer(TPeerKind kind, TPeerEvents* sink, QWidget* widget) : QtWidgetPeer(kind, sink, widget) {}
};

const bool g_registered = [] {
  TPeerFactory<TChromiumPeer>::Register(TPeerKind::Browser, [](TPeerKind k, TPeerEvents* sink) {
    TBrowserModuleView view;
    TBrowserModuleCreate create = moduleEntry();
    if (!create || !create(&view) || !view.Widget) view = TBrowserModuleView{new QWidget, nullptr};
    auto peer = std::make_unique<QtChromiumPeer>(k, sink, view.Widget);
    return TNewPeer<TChromiumPeer>{std::move(peer), view.Browser};
  });
  return true;
}();

}  // namespace
}  // namespace qv
