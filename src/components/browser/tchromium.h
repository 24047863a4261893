// The browser control: an embedded web page in a window of its own. Its browser object (the
// page with its main frame) exists once the control's window does; the window system's part
// is loaded the first time one is made.
#pragma once
#include <memory>
#include <string>
#include "components/browser/tchromiumpeer.h"
#include "toolkit/controls/twincontrol.h"

namespace qv {

class TChromium;

// The page settings scripts can change (each flag off by default).
class TChromiumOptions : public TPersistent {
  QV_CLASS(TChromiumOptions)
 public:
  explicit TChromiumOptions(TChromium* owner = nullptr) : owner_(owner) {}
  void Assign(TPersistent* source) override;
  TPersistent* GetOwner() const override;
  const TChromiumSettings& Settings() const { return s_; }

#define QV_CHROMIUM_FLAG(Name)          \
  bool Name() const { return s_.Name; } \
  void Set##Name(bool v) {              \
    s_.Name = v;                        \
    Changed();                          \
  }
  QV_CHROMIUM_FLAG(JavascriptDisabled)
  QV_CHROMIUM_FLAG(JavascriptOpenWindowsDisallowed)
  QV_CHROMIUM_FLAG(JavascriptAccessClipboardDisallowed)
  QV_CHROMIUM_FLAG(ImageLoadingDisabled)
  QV_CHROMIUM_FLAG(PluginsDisabled)
  QV_CHROMIUM_FLAG(LocalStorageDisabled)
  QV_CHROMIUM_FLAG(WebGlDisabled)
  QV_CHROMIUM_FLAG(FileAccessFromFileUrlsAllowed)
  QV_CHROMIUM_FLAG(UniversalAccessFromFileUrlsAllowed)
#undef QV_CHROMIUM_FLAG

 private:
  void Changed();
  TChromium* owner_;
  TChromiumSettings s_;
};

class TChromium : public TWinControl, public TChromiumPeerEvents {
  QV_CLASS(TChromium)
 public:
  explicit TChromium(TComponent* owner);
  ~TChromium() override;

  // The browser object: null until the window and its page exist.
  TChromiumPeer* Browser() const { return PeerView(browser_); }
  // Makes the window when the control can have one; false when there is no browser then.
  bool EnsureBrowser();

  std::string DefaultUrl() const { return defaultUrl_; }
  void SetDefaultUrl(const std::string& v) { defaultUrl_ = v; }
  TChromiumOptions* Options() const { return options_.get(); }
  void SetOptions(TChromiumOptions* v) { options_->Assign(v); }
  // The user style sheet's location: a data:, file: address or a file path.
  std::string UserStyleSheetLocation() const { return styleSheetLocation_; }
  void SetUserStyleSheetLocation(const std::string& v);
  std::string DefaultEncoding() const { return defaultEncoding_; }
  void SetDefaultEncoding(const std::string& v);
  // Zoom level: 0 is normal size, each step 20 % larger.
  double ZoomLevel() const;
  void SetZoomLevel(double level);
  // Loads the file as a page with the address; false when the file cannot be read.
  bool LoadFile(const std::string& path, const std::string& url);
  // Asks for the print settings, then prints the page.
  void PrintPage();
  void SettingsChanged();

  TMethod FOnBeforePopup, FOnBeforeBrowse, FOnBeforeMenu, FOnAuthCredentials, FOnGetDownloadHandler, FOnConsoleMessage,
      FOnLoadStart, FOnLoadEnd, FOnLoadError, FOnStatusMessage, FOnAddressChange, FOnTitleChange, FOnTooltip,
      FOnContentsSizeChange, FOnChromiumLibLoad;
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::Browser; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  void InitPeer() override;
  void SavePeerState() override;

  bool BrowserBeforePopup(const std::string& url) override;
  bool BrowserBeforeBrowse(const std::string& url, const std::string& method, int navType, bool isRedirect) override;
  bool BrowserBeforeMenu(const TChromiumMenuInfo& info) override;
  bool BrowserAuthCredentials(bool isProxy, int port, const std::string& host, const std::string& realm,
                              const std::string& scheme, std::string& user, std::string& password) override;
  bool BrowserDownload(const std::string& mimeType, const std::string& fileName, double length) override;
  bool BrowserConsoleMessage(const std::string& message, const std::string& source, int line) override;
  void BrowserLoadStart() override;
  void BrowserLoadEnd(int httpStatus) override;
  bool BrowserLoadError(int errorCode, const std::string& failedUrl, std::string& errorText) override;
  void BrowserStatusMessage(const std::string& value, int type) override;
  void BrowserAddressChange(const std::string& url) override;
  void BrowserTitleChange(const std::string& title) override;
  bool BrowserTooltip(const std::string& text) override;
  void BrowserContentsSizeChange(int width, int height) override;

 private:
  TChromiumSettings CurrentSettings() const;
  std::unique_ptr<TChromiumOptions> options_;
  TChromiumPeer* browser_ = nullptr;
  std::string defaultUrl_, styleSheetLocation_, defaultEncoding_;
  double zoomLevel_ = 0;
};

}  // namespace qv
