// The browser control's window family: one embedded web page with its history, input, edit
// commands, script execution and the page's source, text and zoom. The window system's part
// may live in a module loaded on first use; it talks back through TChromiumPeerEvents.
#pragma once
#include <string>
#include "toolkit/kernel/events.h"

namespace qv {

// Navigation types, in the order scripts see them.
enum TChromiumNavType {
  NAVTYPE_LINKCLICKED,
  NAVTYPE_FORMSUBMITTED,
  NAVTYPE_BACKFORWARD,
  NAVTYPE_RELOAD,
  NAVTYPE_FORMRESUBMITTED,
  NAVTYPE_OTHER,
  NAVTYPE_LINKDROPPED
};
enum TChromiumStatusType { STATUSTYPE_TEXT, STATUSTYPE_MOUSEOVER_URL, STATUSTYPE_KEYBOARD_FOCUS_URL };

// What the page reports. A call that returns bool gives the event's result: true when the
// application took the matter over (refused the navigation, showed its own menu ...).
// The receiver may be cleared (SetBrowserEvents(nullptr)) by any of these calls.
class TChromiumPeerEvents {
 public:
  virtual ~TChromiumPeerEvents() = default;
  virtual bool BrowserBeforePopup(const std::string& url) = 0;
  virtual bool BrowserBeforeBrowse(const std::string& url, const std::string& method, int navType, bool isRedirect) = 0;
  virtual bool BrowserBeforeMenu(const TChromiumMenuInfo& info) = 0;
  virtual bool BrowserAuthCredentials(bool isProxy, int port, const std::string& host, const std::string& realm,
                                      const std::string& scheme, std::string& user, std::string& password) = 0;
  virtual bool BrowserDownload(const std::string& mimeType, const std::string& fileName, double length) = 0;
  virtual bool BrowserConsoleMessage(const std::string& message, const std::string& source, int line) = 0;
  virtual void BrowserLoadStart() = 0;
  virtual void BrowserLoadEnd(int httpStatus) = 0;
  virtual bool BrowserLoadError(int errorCode, const std::string& failedUrl, std::string& errorText) = 0;
  virtual void BrowserStatusMessage(const std::string& value, int type) = 0;
  virtual void BrowserAddressChange(const std::string& url) = 0;
  virtual void BrowserTitleChange(const std::string& title) = 0;
  virtual bool BrowserTooltip(const std::string& text) = 0;
  virtual void BrowserContentsSizeChange(int width, int height) = 0;
};

enum class TChromiumEdit { Undo, Redo, Cut, Copy, Paste, Delete, SelectAll };

// The control's browser settings.
struct TChromiumSettings {
  bool JavascriptDisabled = false;
  bool JavascriptOpenWindowsDisallowed = false;
  bool JavascriptAccessClipboardDisallowed = false;
  bool ImageLoadingDisabled = false;
  bool PluginsDisabled = false;
  bool LocalStorageDisabled = false;
  bool WebGlDisabled = false;
  bool FileAccessFromFileUrlsAllowed = false;
  bool UniversalAccessFromFileUrlsAllowed = false;
  std::string DefaultEncoding;
  std::string UserStyleSheet;  // the style sheet's text, applied to every page
  int DefaultFontSize = 0, DefaultFixedFontSize = 0, MinimumFontSize = 0;  // 0: the browser's own
};

class TChromiumPeer {
 public:
  virtual void SetBrowserEvents(TChromiumPeerEvents* events) = 0;
  virtual void ApplySettings(const TChromiumSettings& settings) = 0;
  virtual void Reload(bool ignoreCache) = 0;
  virtual void StopLoad() = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  virtual bool CanGoBack() const = 0;
  virtual bool CanGoForward() const = 0;
  virtual void ClearHistory() = 0;
  virtual void ShowDevTools() = 0;
  virtual void CloseDevTools() = 0;
  virtual void HidePopup() = 0;
  virtual void SetBrowserFocus(bool focus) = 0;
  virtual void SendFocusEvent(bool gained) = 0;
  // type: 0 key up, 1 key down, 2 character; modifiers: 1 shift, 2 control, 4 alt, 8 meta.
  virtual void SendKeyEvent(int type, int key, int modifiers, bool sysChar, bool imeChar) = 0;
  // button: 0 left, 1 middle, 2 right.
  virtual void SendMouseClick(int x, int y, int button, bool up, int clickCount) = 0;
  virtual void ScrollBy(int dx, int dy) = 0;
  virtual void Edit(TChromiumEdit command) = 0;
  virtual void Print(int copies) = 0;
  virtual void ViewSource() = 0;
  virtual void LoadUrl(const std::string& url) = 0;
  // The bytes as an HTML page whose address is url.
  virtual void LoadString(const std::string& html, const std::string& url) = 0;
  virtual void ExecuteScript(const std::string& code, const std::string& url, int line) = 0;
  // A request with the address and method; nothing is loaded.
  virtual void MakeRequest(const std::string& url, const std::string& method) = 0;
  virtual std::string Source() = 0;
  virtual std::string Text() = 0;
  virtual std::string Address() const = 0;
  virtual double ZoomFactor() const = 0;
  virtual void SetZoomFactor(double factor) = 0;

 protected:
  ~TChromiumPeer() = default;  // goes with its window
};

}  // namespace qv
