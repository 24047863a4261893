/*
 * Implements the browser control on top of a platform browser peer. It publishes its properties
 * and script events, and keeps the page settings, default address and zoom in the control, so a
 * peer made later starts in the same state. Setters store a value and call SettingsChanged, which
 * rebuilds the full settings and pushes them to the peer if one exists. InitPeer pushes everything
 * to a new peer, and SavePeerState records the zoom and unhooks the control before the peer goes.
 * Peer callbacks come back as the Browser* methods, and each one runs the matching script event
 * under a TEventScope.
 */
#include "components/browser/tchromium.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include "toolkit/backend/dialogbackend.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/kernel/publish.h"

namespace qv {

// ---- options ---------------------------------------------------------------------------

#define QV_FLAG(Name) Prop<&TChromiumOptions::Name, &TChromiumOptions::Set##Name>(#Name, tiBoolean(), 0)
// Publishes the nine flags as boolean properties with default 0, matching the all-false
// TChromiumSettings defaults.
QV_DEFINE_CLASS(TChromiumOptions, TPersistent,
                {QV_FLAG(FileAccessFromFileUrlsAllowed), QV_FLAG(ImageLoadingDisabled),
                 QV_FLAG(JavascriptAccessClipboardDisallowed), QV_FLAG(JavascriptDisabled),
                 QV_FLAG(JavascriptOpenWindowsDisallowed), QV_FLAG(LocalStorageDisabled), QV_FLAG(PluginsDisabled),
                 QV_FLAG(UniversalAccessFromFileUrlsAllowed), QV_FLAG(WebGlDisabled)})
#undef QV_FLAG

TPersistent* TChromiumOptions::GetOwner() const { return owner_; }

void TChromiumOptions::Assign(TPersistent* source) {
  // Copies every flag at once from another options object and notifies the owner once; any other
  // source falls back to the base Assign.
  if (auto* o = As<TChromiumOptions>(source)) {
    s_ = o->s_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

void TChromiumOptions::Changed() {
  // owner_ is null for options made with the default constructor argument; the flags are then only
  // stored.
  if (owner_) owner_->SettingsChanged();
}

// ---- the control -------------------------------------------------------------------------

QV_DEFINE_CLASS(
    TChromium, TWinControl,
    PublishList({},
                "Align Anchors Constraints DefaultEncoding DefaultUrl Enabled Options ParentShowHint PopupMenu "
                "ShowHint TabOrder TabStop UserStyleSheetLocation Visible OnAddressChange OnAuthCredentials "
                "OnBeforeBrowse OnBeforeMenu OnBeforePopup OnChromiumLibLoad OnConsoleMessage "
                "OnContentsSizeChange OnEnter OnExit OnGetDownloadHandler OnLoadEnd OnLoadError OnLoadStart "
                "OnStatusMessage OnTitleChange OnTooltip",
                &TChromium::CatalogProp))

const TPropInfo* TChromium::CatalogProp(std::string_view name) {
  using C = TChromium;
  // The catalogue is built once on first lookup; names not listed here are looked up in
  // TWinControl::CatalogProp.
  static const TPropCatalogue catalogue(
      {Prop<&C::DefaultEncoding, &C::SetDefaultEncoding>("DefaultEncoding", tiString()),
       Prop<&C::DefaultUrl, &C::SetDefaultUrl>("DefaultUrl", tiString()),
       Prop<&C::Options, &C::SetOptions>("Options", ClassType<TChromiumOptions>("TChromiumOptions")),
       Prop<&C::UserStyleSheetLocation, &C::SetUserStyleSheetLocation>("UserStyleSheetLocation", tiString()),
       Event<&C::FOnAddressChange>("OnAddressChange", "TOnAddressChange"),
       Event<&C::FOnAuthCredentials>("OnAuthCredentials", "TOnAuthCredentials"),
       Event<&C::FOnBeforeBrowse>("OnBeforeBrowse", "TOnBeforeBrowse"),
       Event<&C::FOnBeforeMenu>("OnBeforeMenu", "TOnBeforeMenu"),
       Event<&C::FOnBeforePopup>("OnBeforePopup", "TOnBeforePopup"),
       Event<&C::FOnChromiumLibLoad>("OnChromiumLibLoad", "TNotifyEvent"),
       Event<&C::FOnConsoleMessage>("OnConsoleMessage", "TOnConsoleMessage"),
       Event<&C::FOnContentsSizeChange>("OnContentsSizeChange", "TOnContentsSizeChange"),
       Event<&C::FOnGetDownloadHandler>("OnGetDownloadHandler", "TOnGetDownloadHandler"),
       Event<&C::FOnLoadEnd>("OnLoadEnd", "TOnLoadEnd"),
       Event<&C::FOnLoadError>("OnLoadError", "TOnLoadError"),
       Event<&C::FOnLoadStart>("OnLoadStart", "TOnLoadStart"),
       Event<&C::FOnStatusMessage>("OnStatusMessage", "TOnStatusMessage"),
       Event<&C::FOnTitleChange>("OnTitleChange", "TOnTitleChange"),
       Event<&C::FOnTooltip>("OnTooltip", "TOnTooltip"),
       *TWinControl::TabStopTrue()},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

TChromium::TChromium(TComponent* owner) : TWinControl(owner), options_(std::make_unique<TChromiumOptions>(this)) {
  // Starts at 320 by 240 at the current position; csSetCaption is cleared and TabStop set on.
  InitGeometry(Left(), Top(), 320, 240);
  controlStyle_ &= ~csSetCaption;
  SetTabStop(true);
}

// Called in this destructor so that virtual calls made while the peer is destroyed still reach
// this class's overrides.
TChromium::~TChromium() { DestroyPeer(); }

std::unique_ptr<TWidgetPeer> TChromium::CreatePeer() {
  return KeepPeer(TPeerFactory<TChromiumPeer>::Create(PeerKind(), this), browser_);
}

void TChromium::InitPeer() {
  TWinControl::InitPeer();
  TChromiumPeer* b = Browser();
  if (!b) return;
  // The receiver is set first so callbacks caused by applying settings or loading reach the
  // control, and settings go in before the default address so the first page already uses them.
  b->SetBrowserEvents(this);
  b->ApplySettings(CurrentSettings());
  // Level 0 means factor 1, so it is skipped; level 2 sends 1.2^2 = 1.44.
  if (zoomLevel_ != 0) b->SetZoomFactor(std::pow(1.2, zoomLevel_));
  if (!defaultUrl_.empty()) b->LoadUrl(defaultUrl_);
  TEventScope scope(this);
  CallEvent<TNotifyEvent>(FOnChromiumLibLoad, this);
}

void TChromium::SavePeerState() {
  if (TChromiumPeer* b = Browser()) {
    // Reads the level through ZoomLevel while the peer still exists, so zoom done by the user
    // carries over to the next peer.
    zoomLevel_ = ZoomLevel();
    b->SetBrowserEvents(nullptr);
  }
  browser_ = nullptr;
}

bool TChromium::EnsureBrowser() {
  // Only a control with a parent can get a window; without one this just reports whether a browser
  // already exists.
  if (!Browser() && Parent()) HandleNeeded();
  return Browser() != nullptr;
}

namespace {
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string percentDecoded(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    int h, l;
    // Needs two hex digits after the percent sign: "%41" becomes "A", while "%4" at the end or
    // "%zz" is copied unchanged.
    if (s[i] == '%' && i + 2 < s.size() && (h = hexValue(s[i + 1])) >= 0 && (l = hexValue(s[i + 2])) >= 0) {
      out += char(h * 16 + l);
      i += 2;
    } else
      out += s[i];
  }
  return out;
}

// Accepts both the standard and the URL-safe alphabet and skips padding and any other character.
std::string base64Decoded(const std::string& s) {
  std::string out;
  int bits = 0, acc = 0;
  for (char c : s) {
    int v;
    if (c >= 'A' && c <= 'Z')
      v = c - 'A';
    else if (c >= 'a' && c <= 'z')
      v = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      v = c - '0' + 52;
    else if (c == '+' || c == '-')
      v = 62;
    else if (c == '/' || c == '_')
      v = 63;
    else
      continue;
    // Each character adds 6 bits, and a byte is emitted whenever 8 are held. For example, "TQ=="
    // gives 19, then 19<<6|16 = 1232 with 12 bits; 1232>>4 is 77, so the output is "M".
    acc = (acc << 6) | v;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += char((acc >> bits) & 0xFF);
    }
  }
  return out;
}

bool readFile(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  // An empty file succeeds with empty output; only a hard read error fails.
  return !f.bad();
}

// The style sheet at a location: a data: address, a file: address or a path; empty for
// anything else.
std::string styleSheetAt(const std::string& location) {
  if (location.empty()) return {};
  if (location.rfind("data:", 0) == 0) {
    size_t comma = location.find(',');
    if (comma == std::string::npos) return {};
    std::string head = location.substr(5, comma - 5), body = location.substr(comma + 1);
    // For "data:text/css;base64,Ym9keXt9" the head ends in ";base64", so the body is
    // percent-decoded and then base64-decoded; any other head gets percent-decoding only.
    bool b64 = head.size() >= 7 && head.compare(head.size() - 7, 7, ";base64") == 0;
    return b64 ? base64Decoded(percentDecoded(body)) : percentDecoded(body);
  }
  std::string path = location;
  if (path.rfind("file://", 0) == 0)
    path = percentDecoded(path.substr(7));
  else if (path.find("://") != std::string::npos)
    return {};
  std::string css;
  // An unreadable file gives an empty style sheet rather than an error.
  return readFile(path, css) ? css : std::string();
}
}  // namespace

TChromiumSettings TChromium::CurrentSettings() const {
  TChromiumSettings s = options_->Settings();
  s.DefaultEncoding = defaultEncoding_;
  // The sheet is read again on every call, so each settings change and each new peer picks up the
  // file's current contents.
  s.UserStyleSheet = styleSheetAt(styleSheetLocation_);
  return s;
}

void TChromium::SettingsChanged() {
  // Without a peer nothing is sent; InitPeer applies the same settings when one is made.
  if (TChromiumPeer* b = Browser()) b->ApplySettings(CurrentSettings());
}

void TChromium::SetUserStyleSheetLocation(const std::string& v) {
  styleSheetLocation_ = v;
  SettingsChanged();
}

void TChromium::SetDefaultEncoding(const std::string& v) {
  defaultEncoding_ = v;
  SettingsChanged();
}

double TChromium::ZoomLevel() const {
  TChromiumPeer* b = Browser();
  if (!b) return zoomLevel_;
  double f = b->ZoomFactor();
  // The level set last while the page kept its factor (the user may zoom too).
  if (std::fabs(f - std::pow(1.2, zoomLevel_)) < 1e-6) return zoomLevel_;
  return std::log(f) / std::log(1.2);
}

void TChromium::SetZoomLevel(double level) {
  zoomLevel_ = level;
  // Stored even without a peer, so InitPeer can apply it later.
  if (TChromiumPeer* b = Browser()) b->SetZoomFactor(std::pow(1.2, level));
}

bool TChromium::LoadFile(const std::string& path, const std::string& url) {
  std::string bytes;
  if (!readFile(path, bytes)) return false;
  // Returns true once the file is read, whether or not a peer was there to load it.
  if (TChromiumPeer* b = Browser()) b->LoadString(bytes, url);
  return true;
}

void TChromium::PrintPage() {
  // A single field asks for the number of copies, from 1 to 999, starting at 1.
  std::vector<TDialogField> fields(1);
  fields[0].label = "Copies";
  fields[0].value = 1;
  fields[0].min = 1;
  fields[0].max = 999;
  {
    TEventScope scope(this);
    // The scope covers only the dialog; a cancelled dialog prints nothing.
    if (!DialogBackend::RunFieldsDialog("Print", fields)) return;
  }
  // The peer is looked up after the dialog closes, because it may be gone by then.
  if (TChromiumPeer* b = Browser()) b->Print(fields[0].value);
}

// ---- events ------------------------------------------------------------------------------
// Each holds a scope: a script may free the control from its event, which then happens when
// the event is over.

bool TChromium::BrowserBeforePopup(const std::string& url) {
  // Stays false unless a handler writes through the pointer, so a missing handler leaves the
  // matter to the browser.
  bool result = false;
  TEventScope scope(this);
  CallEvent<TOnBeforePopup>(FOnBeforePopup, this, &url, &result);
  return result;
}

bool TChromium::BrowserBeforeBrowse(const std::string& url, const std::string& method, int navType, bool isRedirect) {
  bool result = false;
  TEventScope scope(this);
  CallEvent<TOnBeforeBrowse>(FOnBeforeBrowse, this, &url, &method, navType, isRedirect, &result);
  return result;
}

bool TChromium::BrowserBeforeMenu(const TChromiumMenuInfo& info) {
  bool result = false;
  TEventScope scope(this);
  CallEvent<TOnBeforeMenu>(FOnBeforeMenu, this, &info, &result);
  return result;
}

bool TChromium::BrowserAuthCredentials(bool isProxy, int port, const std::string& host, const std::string& realm,
                                       const std::string& scheme, std::string& user, std::string& password) {
  bool result = false;
  TEventScope scope(this);
  CallEvent<TOnAuthCredentials>(FOnAuthCredentials, this, isProxy, port, &host, &realm, &scheme, &user, &password,
                                &result);
  return result;
}

bool TChromium::BrowserDownload(const std::string& mimeType, const std::string& fileName, double length) {
  bool result = false;
  TEventScope scope(this);
  // The event reports the page's current address, or an empty string when there is no peer.
  std::string frameUrl = Browser() ? Browser()->Address() : std::string();
  CallEvent<TOnGetDownloadHandler>(FOnGetDownloadHandler, this, &frameUrl, &mimeType, &fileName, length, &result);
  return result;
}

bool TChromium::BrowserConsoleMessage(const std::string& message, const std::string& source, int line) {
  bool result = false;
  TEventScope scope(this);
  CallEvent<TOnConsoleMessage>(FOnConsoleMessage, this, &message, &source, line, &result);
  return result;
}

void TChromium::BrowserLoadStart() {
  TEventScope scope(this);
  CallEvent<TNotifyEvent>(FOnLoadStart, this);
}

void TChromium::BrowserLoadEnd(int httpStatus) {
  bool result = false;
  TEventScope scope(this);
  CallEvent<TOnLoadEnd>(FOnLoadEnd, this, httpStatus, &result);
}

bool TChromium::BrowserLoadError(int errorCode, const std::string& failedUrl, std::string& errorText) {
  bool result = false;
  TEventScope scope(this);
  CallEvent<TOnLoadError>(FOnLoadError, this, errorCode, &failedUrl, &errorText, &result);
  return result;
}

void TChromium::BrowserStatusMessage(const std::string& value, int type) {
  bool result = false;
  TEventScope scope(this);
  CallEvent<TOnStatusMessage>(FOnStatusMessage, this, &value, type, &result);
}

void TChromium::BrowserAddressChange(const std::string& url) {
  TEventScope scope(this);
  CallEvent<TOnAddressChange>(FOnAddressChange, this, &url);
}

void TChromium::BrowserTitleChange(const std::string& title) {
  bool result = false;
  TEventScope scope(this);
  CallEvent<TOnTitleChange>(FOnTitleChange, this, &title, &result);
}

bool TChromium::BrowserTooltip(const std::string& text) {
  bool result = false;
  // Copied because the event takes a writable pointer while the text arrives as const.
  std::string shown = text;
  TEventScope scope(this);
  CallEvent<TOnTooltip>(FOnTooltip, this, &shown, &result);
  return result;
}

void TChromium::BrowserContentsSizeChange(int width, int height) {
  TEventScope scope(this);
  CallEvent<TOnContentsSizeChange>(FOnContentsSizeChange, this, width, height);
}

}  // namespace qv
