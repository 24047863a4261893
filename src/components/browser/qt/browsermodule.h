// The browser module's entry, shared by the host and the module: the module makes the page's
// view widget, which also serves as the control's browser object, and the host's window peer
// takes the widget.
#pragma once
#include "components/browser/tchromiumpeer.h"

class QWidget;

namespace qv {

struct TBrowserModuleView {
  QWidget* Widget = nullptr;
  TChromiumPeer* Browser = nullptr;
};

// Fills view; false when the browser cannot be made.
using TBrowserModuleCreate = bool (*)(TBrowserModuleView* view);
constexpr char kBrowserModuleFile[] = "libquorvale_browser.so";
constexpr char kBrowserModuleEntry[] = "quorvale_browser_create";

}  // namespace qv
