// The browser module: the control's page over Qt WebEngine. Built as a module of its own and
// opened by the host the first time a browser window is made, so the host itself never links
// the web engine. Every report goes through the control's receiver, which a script may clear
// (by freeing the control) from inside any report: each is checked again after a call.
#include <QApplication>
#include <QAuthenticator>
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QEventLoop>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonValue>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "components/browser/qt/browsermodule.h"

// The application's shared OpenGL context, which the web engine's drawing shares. Made here, on
// the first browser, rather than at start: programs without a browser never pay for it.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace qv {
namespace {

// An existing shared context is left alone. A new one is owned by qApp, and it is deleted at once
// if it cannot be created, so a context that failed never becomes the shared one.
void ensureShareContext() {
  if (qt_gl_global_share_context()) return;
  auto* context = new QOpenGLContext(qApp);
  if (context->create())
    qt_gl_set_global_share_context(context);
  else
    delete context;
}

// Conversions between the control's UTF-8 std::string and QString; passing the size keeps embedded
// zero bytes.
std::string str(const QString& s) { return s.toUtf8().toStdString(); }
QString qstr(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The page-script name under which SetStyleSheet finds and removes the previous style script; the
// injected JavaScript uses the same text as its style element's id.
constexpr char kStyleScript[] = "quorvale-user-style";

class BrowserView;

// A page opened by the page's own script or a link to a new window: its address is known
// only at its first navigation, which asks the control before the window is shown.
class PopupPage : public QWebEnginePage {
 public:
  PopupPage(QWebEngineProfile* profile, BrowserView* opener) : QWebEnginePage(profile), opener_(opener) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

 private:
  // Held as a QPointer so that a view destroyed before the popup's first navigation leaves it
  // null, and then no one is asked.
  QPointer<BrowserView> opener_;
  // Set at the first main-frame navigation, so the control is asked at most once for each popup.
  bool asked_ = false;
};

class BrowserPage : public QWebEnginePage {
 public:
  BrowserPage(QWebEngineProfile* profile, BrowserView* view) : QWebEnginePage(profile), view_(view) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString& source) override;

 private:
  BrowserView* view_;
};

// One object is both the Qt widget and the control's TChromiumPeer, which is why
// quorvale_browser_create hands out the same pointer as Widget and Browser. Calls from the control
// go to page_, and the page's signals come back through events_. events_ stays null until
// SetBrowserEvents, and it is checked before each report.
class BrowserView : public QWebEngineView, public TChromiumPeer {
 public:
  BrowserView() {
    // The page is built on the default profile, which other views can share; this is why Download
    // filters requests by page.
    page_ = new BrowserPage(QWebEngineProfile::defaultProfile(), this);
    setPage(page_);
    // Each connection uses the view as its context, so no report arrives after the view is
    // destroyed.
    connect(page_, &QWebEnginePage::loadStarted, this, [this] {
      if (events_) events_->BrowserLoadStart();
    });
    connect(page_, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) { Loading(info); });
    connect(page_, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
      if (events_) events_->BrowserAddressChange(str(url.toString()));
    });
    connect(page_, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
      if (events_) events_->BrowserTitleChange(str(title));
    });
    connect(page_, &QWebEnginePage::linkHovered, this, [this](const QString& url) {
      if (events_) events_->BrowserStatusMessage(str(url), STATUSTYPE_MOUSEOVER_URL);
    });
    // Fractional content sizes are rounded to the nearest pixel.
    connect(page_, &QWebEnginePage::contentsSizeChanged, this, [this](const QSizeF& size) {
      if (events_) events_->BrowserContentsSizeChange(int(std::lround(size.width())), int(std::lround(size.height())));
    });
    connect(page_, &QWebEnginePage::authenticationRequired, this,
            [this](const QUrl& url, QAuthenticator* auth) { Authenticate(false, url, url.host(), auth); });
    connect(page_, &QWebEnginePage::proxyAuthenticationRequired, this,
            [this](const QUrl& url, QAuthenticator* auth, const QString& proxyHost) {
              Authenticate(true, url, proxyHost, auth);
            });
    // The download signal comes from the whole profile, so Download drops requests from other
    // pages.
    connect(page_->profile(), &QWebEngineProfile::downloadRequested, this,
            [this](QWebEngineDownloadRequest* request) { Download(request); });
  }

  // events_ is cleared first, so nothing done while the tools close reports to the control.
  ~BrowserView() override {
    events_ = nullptr;
    CloseDevTools();
  }

  TChromiumPeerEvents* Events() const { return events_; }
  BrowserPage* Page() const { return page_; }

  // ---- TChromiumPeer -------------------------------------------------------------------
  void SetBrowserEvents(TChromiumPeerEvents* events) override { events_ = events; }

  // Most settings are stored as disabled or disallowed flags and are negated here; the two
  // file-URL settings are positive. The style sheet is reinstalled only when its text changed,
  // because reinstalling removes, reinserts and reruns a page script.
  void ApplySettings(const TChromiumSettings& s) override {
    QWebEngineSettings* w = page_->settings();
    w->setAttribute(QWebEngineSettings::JavascriptEnabled, !s.JavascriptDisabled);
    w->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, !s.JavascriptOpenWindowsDisallowed);
    w->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, !s.JavascriptAccessClipboardDisallowed);
    w->setAttribute(QWebEngineSettings::AutoLoadImages, !s.ImageLoadingDisabled);
    w->setAttribute(QWebEngineSettings::PluginsEnabled, !s.PluginsDisabled);
    w->setAttribute(QWebEngineSettings::LocalStorageEnabled, !s.LocalStorageDisabled);
    w->setAttribute(QWebEngineSettings::WebGLEnabled, !s.WebGlDisabled);
    w->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, s.FileAccessFromFileUrlsAllowed);
    w->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, s.UniversalAccessFromFileUrlsAllowed);
    // Kept for LoadString, which declares it as the content's charset.
    encoding_ = s.DefaultEncoding;
    w->setDefaultTextEncoding(qstr(s.DefaultEncoding));
    if (s.UserStyleSheet != styleSheet_) SetStyleSheet(s.UserStyleSheet);
  }

  void Reload(bool ignoreCache) override {
    page_->triggerAction(ignoreCache ? QWebEnginePage::ReloadAndBypassCache : QWebEnginePage::Reload);
  }
  void StopLoad() override { page_->triggerAction(QWebEnginePage::Stop); }
  void GoBack() override { page_->triggerAction(QWebEnginePage::Back); }
  void GoForward() override { page_->triggerAction(QWebEnginePage::Forward); }
  bool CanGoBack() const override { return page_->history()->canGoBack(); }
  bool CanGoForward() const override { return page_->history()->canGoForward(); }
  void ClearHistory() override { page_->history()->clear(); }

  // The tools view is made once, as a separate top-level window owned by this view; later calls
  // only show and raise it.
  void ShowDevTools() override {
    if (!devTools_) {
      devTools_ = new QWebEngineView(this);
      devTools_->setWindowFlag(Qt::Window);
      devTools_->setWindowTitle(QStringLiteral("Developer tools"));
      devTools_->resize(800, 500);
      page_->setDevToolsPage(devTools_->page());
    }
    devTools_->show();
    devTools_->raise();
  }
  // Detaches the tools page first. deleteLater leaves the deletion to the event loop, and the
  // pointer is cleared so that ShowDevTools makes a new view.
  void CloseDevTools() override {
    if (!devTools_) return;
    page_->setDevToolsPage(nullptr);
    devTools_->hide();
    devTools_->deleteLater();
    devTools_ = nullptr;
  }

  // Closes the application's active popup, whichever widget owns it.
  void HidePopup() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  // Losing focus clears it only when the view or its focus proxy holds it, so focus held by
  // another widget is left alone.
  void SetBrowserFocus(bool focus) override {
    if (focus)
      setFocus(Qt::OtherFocusReason);
    else if (hasFocus() || (focusProxy() && focusProxy()->hasFocus()))
      clearFocus();
  }

  void SendFocusEvent(bool gained) override {
    QFocusEvent e(gained ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
    // Sent to the focus proxy when there is one, otherwise to the view, as with the other input
    // calls.
    QCoreApplication::sendEvent(InputTarget(), &e);
  }

  // modifiers is a bit mask: 1 Shift, 2 Control, 4 Alt, 8 Meta, and a system character also
  // implies Alt. type 2 is a typed character, 1 a key press, and any other value a key release.
  void SendKeyEvent(int type, int key, int modifiers, bool sysChar, bool imeChar) override {
    Qt::KeyboardModifiers mods;
    if (modifiers & 1) mods |= Qt::ShiftModifier;
    if (modifiers & 2) mods |= Qt::ControlModifier;
    if ((modifiers & 4) || sysChar) mods |= Qt::AltModifier;
    if (modifiers & 8) mods |= Qt::MetaModifier;
    QWidget* target = InputTarget();
    if (type == 2) {
      // A typed character: its text goes into the page.
      QString text = QString(QChar(char16_t(key)));
      // key is a UTF-16 unit, and its upper-case form serves as the Qt key code, so 'a' (97) is
      // sent as key 65 with the text "a".
      int qtKey = QChar(char16_t(key)).toUpper().unicode();
      QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
      QCoreApplication::sendEvent(target, &press);
      QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
      QCoreApplication::sendEvent(target, &release);
      return;
    }
    // Virtual-key numbers are translated by QtKey, and KeyText adds the text for keys that type
    // something: 65 without Shift gives "a".
    QKeyEvent e(type == 1 ? QEvent::KeyPress : QEvent::KeyRelease, QtKey(key), mods, KeyText(key, mods), false, 1);
    QCoreApplication::sendEvent(target, &e);
  }

  void SendMouseClick(int x, int y, int button, bool up, int clickCount) override {
    // button 1 is the middle button, 2 the right one, and any other value the left.
    Qt::MouseButton b = button == 1 ? Qt::MiddleButton : button == 2 ? Qt::RightButton : Qt::LeftButton;
    QWidget* target = InputTarget();
    QPointF local(x, y);
    QPointF global = target->mapToGlobal(QPoint(x, y));
    // A press with a clickCount of 2 or more is sent as a double click, and a release reports no
    // buttons still held.
    QEvent::Type t =
        up ? QEvent::MouseButtonRelease : (clickCount >= 2 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress);
    QMouseEvent e(t, local, local, global, b, up ? Qt::NoButton : b, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
  }

  // Runs in the application world, apart from the page's own script globals.
  void ScrollBy(int dx, int dy) override {
    page_->runJavaScript(QStringLiteral("window.scrollBy(%1, %2);").arg(dx).arg(dy),
                         QWebEngineScript::ApplicationWorld);
  }

  void Edit(TChromiumEdit command) override {
    switch (command) {
      case TChromiumEdit::Undo: page_->triggerAction(QWebEnginePage::Undo); break;
      case TChromiumEdit::Redo: page_->triggerAction(QWebEnginePage::Redo); break;
      case TChromiumEdit::Cut: page_->triggerAction(QWebEnginePage::Cut); break;
      case TChromiumEdit::Copy: page_->triggerAction(QWebEnginePage::Copy); break;
      case TChromiumEdit::Paste: page_->triggerAction(QWebEnginePage::Paste); break;
      case TChromiumEdit::SelectAll: page_->triggerAction(QWebEnginePage::SelectAll); break;
      // No page action covers Delete, so it goes through the document's editing command.
      case TChromiumEdit::Delete:
        page_->runJavaScript(QStringLiteral("document.execCommand('delete');"), QWebEngineScript::ApplicationWorld);
        break;
    }
  }

  // To the default printer; without one, into a PDF file in the documents folder.
  void Print(int copies) override {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
      if (dir.isEmpty()) dir = QDir::homePath();
      QString name = page_->title().isEmpty() ? QStringLiteral("page") : page_->title();
      // Characters that common file systems refuse are replaced by '_', so the title "a/b" becomes
      // a_b.pdf.
      name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
      page_->printToPdf(QDir(dir).filePath(name + QStringLiteral(".pdf")));
      return;
    }
    // The printer has to outlive the asynchronous print, so a single-shot handler on printFinished
    // deletes it.
    auto* printer = new QPrinter(info);
    printer->setCopyCount(copies);
    connect(
        this, &QWebEngineView::printFinished, this, [printer](bool) { delete printer; }, Qt::SingleShotConnection);
    print(printer);
  }

  // The source arrives later. The QPointer lets the callback drop it if the view is gone by then,
  // and the viewer is a child window of the view that deletes itself when closed.
  void ViewSource() override {
    QPointer<BrowserView> self(this);
    QString title = QStringLiteral("Source of ") + page_->url().toString();
    page_->toHtml([self, title](const QString& html) {
      if (!self) return;
      auto* viewer = new QPlainTextEdit(self);
      viewer->setWindowFlag(Qt::Window);
      viewer->setAttribute(Qt::WA_DeleteOnClose);
      viewer->setReadOnly(true);
      viewer->setLineWrapMode(QPlainTextEdit::NoWrap);
      viewer->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      viewer->setPlainText(html);
      viewer->setWindowTitle(title);
      viewer->resize(700, 500);
      viewer->show();
    });
  }

  // fromUserInput also accepts text with no scheme, such as a bare host or a file path.
  void LoadUrl(const std::string& url) override { page_->load(QUrl::fromUserInput(qstr(url))); }

  // Without a set encoding the HTML is declared as UTF-8; url serves as the base for relative
  // links.
  void LoadString(const std::string& html, const std::string& url) override {
    QString charset = encoding_.empty() ? QStringLiteral("UTF-8") : qstr(encoding_);
    page_->setContent(QByteArray(html.data(), qsizetype(html.size())), QStringLiteral("text/html;charset=") + charset,
                      QUrl(qstr(url)));
  }

  // The code is named after its address in the page's script tools; the line is not kept.
  void ExecuteScript(const std::string& code, const std::string& url, int) override {
    QString source = qstr(code);
    // The sourceURL comment is added only for an address on one line, since a line break would end
    // the comment and leave the rest to run as code.
    if (!url.empty() && url.find_first_of("\r\n") == std::string::npos)
      source += QStringLiteral("\n//# sourceURL=") + qstr(url);
    page_->runJavaScript(source);
  }

  void MakeRequest(const std::string& url, const std::string& method) override {
    QWebEngineHttpRequest request(QUrl(qstr(url)), method == "POST" || method == "post" ? QWebEngineHttpRequest::Post
                                                                                        : QWebEngineHttpRequest::Get);
    (void)request;
  }

  // Both block the caller through Wait until the page answers or the wait runs out.
  std::string Source() override {
    return Wait([](QWebEnginePage* p, const std::function<void(const QString&)>& done) { p->toHtml(done); });
  }
  std::string Text() override {
    return Wait([](QWebEnginePage* p, const std::function<void(const QString&)>& done) { p->toPlainText(done); });
  }
  std::string Address() const override { return str(page_->url().toString()); }
  double ZoomFactor() const override { return page_->zoomFactor(); }
  void SetZoomFactor(double factor) override { page_->setZoomFactor(factor); }

  // ---- reports -------------------------------------------------------------------------
  void Loading(const QWebEngineLoadingInfo& info) {
    if (!events_) return;
    // A successful load reports status 200.
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
      events_->BrowserLoadEnd(200);
    } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
      // Only failures in the HTTP status domain pass their code to BrowserLoadEnd; any other
      // failure reports 0.
      bool http = info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain;
      std::string text = str(info.errorString());
      QPointer<BrowserView> self(this);
      // The handler returns true to have its text shown in place of the page. The view and events_
      // are checked again afterwards because the handler may free the control.
      bool own = events_->BrowserLoadError(info.errorCode(), str(info.url().toString()), text);
      if (!self || !events_) return;
      // The text is escaped, so it shows as plain text rather than markup.
      if (own && !text.empty()) page_->setHtml(qstr(text).toHtmlEscaped(), info.url());
      events_->BrowserLoadEnd(http ? info.errorCode() : 0);
    }
  }

  // The current user and password go to the handler, which may replace them. When the address
  // names no port, it defaults to 443 for https and 80 otherwise. With no handler, or one that
  // declines, the authenticator is reset.
  void Authenticate(bool proxy, const QUrl& url, const QString& host, QAuthenticator* auth) {
    std::string user = str(auth->user()), password = str(auth->password());
    QPointer<BrowserView> self(this);
    bool own =
        events_ && events_->BrowserAuthCredentials(proxy, url.port(url.scheme() == "https" ? 443 : 80), str(host),
                                                   str(auth->realm()), str(url.scheme()), user, password);
    if (own) {
      auth->setUser(qstr(user));
      auth->setPassword(qstr(password));
    } else {
      *auth = QAuthenticator();  // no credentials: the request fails
    }
  }

  void Download(QWebEngineDownloadRequest* request) {
    // Only fresh requests from this view's page are handled. The handler only decides; the
    // download's name and folder stay as the engine set them.
    if (request->page() != page_ || request->state() != QWebEngineDownloadRequest::DownloadRequested) return;
    bool own = events_ && events_->BrowserDownload(str(request->mimeType()), str(request->downloadFileName()),
                                                   double(request->totalBytes()));
    if (own)
      request->accept();
    else
      request->cancel();
  }

 protected:
  // The handler gets the position, link, image, page and selection, and returning true keeps the
  // standard menu from showing. FrameUrl repeats the page address because no frame address is
  // read.
  void contextMenuEvent(QContextMenuEvent* e) override {
    QWebEngineContextMenuRequest* r = lastContextMenuRequest();
    if (events_ && r) {
      TChromiumMenuInfo info;
      info.X = r->position().x();
      info.Y = r->position().y();
      info.LinkUrl = str(r->linkUrl().toString());
      // An image address is given only when the clicked media is an image.
      info.ImageUrl = r->mediaType() == QWebEngineContextMenuRequest::MediaTypeImage ? str(r->mediaUrl().toString())
                                                                                     : std::string();
      info.PageUrl = str(page_->url().toString());
      info.FrameUrl = info.PageUrl;
      info.SelectionText = str(r->selectedText());
      QPointer<BrowserView> self(this);
      bool own = events_->BrowserBeforeMenu(info);
      // No menu is shown if the handler freed the control.
      if (!self || own || !events_) return;
    }
    // Also reached with no handler or no menu request. The menu deletes itself when closed.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
  }

  // Tooltips of the page are set on the view's inner widget.
  bool event(QEvent* e) override {
    // Children are watched as they are polished, so the inner widget that receives the page's
    // tooltips gets this view as its event filter.
    if (e->type() == QEvent::ChildPolished) {
      auto* child = static_cast<QChildEvent*>(e)->child();
      if (child && child->isWidgetType()) child->installEventFilter(this);
    }
    return QWebEngineView::event(e);
  }
  bool eventFilter(QObject* obj, QEvent* e) override {
    // settingTip_ skips the ToolTipChange caused by clearing the tip below. When the handler
    // returns true the tip is cleared so Qt does not show it as well, and guard covers the widget
    // going during the handler.
    if (e->type() == QEvent::ToolTipChange && !settingTip_ && obj->isWidgetType()) {
      auto* w = static_cast<QWidget*>(obj);
      QString tip = w->toolTip();
      if (!tip.isEmpty() && events_) {
        QPointer<QWidget> guard(w);
        bool own = events_->BrowserTooltip(str(tip));
        if (own && guard) {
          settingTip_ = true;
          guard->setToolTip(QString());
          settingTip_ = false;
        }
      }
    }
    return QWebEngineView::eventFilter(obj, e);
  }

 private:
  QWidget* InputTarget() { return focusProxy() ? focusProxy() : this; }

  // Digits and capital letters map to themselves, and 112 to 135 map to F1 to F24, so 113 gives
  // Key_F2. The listed control keys map to their Qt keys, and anything else maps to Key_unknown.
  static int QtKey(int vk) {
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return vk;
    switch (vk) {
      case 8: return Qt::Key_Backspace;
      case 9: return Qt::Key_Tab;
      case 13: return Qt::Key_Return;
      case 16: return Qt::Key_Shift;
      case 17: return Qt::Key_Control;
      case 18: return Qt::Key_Alt;
      case 27: return Qt::Key_Escape;
      case 32: return Qt::Key_Space;
      case 33: return Qt::Key_PageUp;
      case 34: return Qt::Key_PageDown;
      case 35: return Qt::Key_End;
      case 36: return Qt::Key_Home;
      case 37: return Qt::Key_Left;
      case 38: return Qt::Key_Up;
      case 39: return Qt::Key_Right;
      case 40: return Qt::Key_Down;
      case 45: return Qt::Key_Insert;
      case 46: return Qt::Key_Delete;
      default:
        if (vk >= 112 && vk <= 135) return Qt::Key_F1 + (vk - 112);
        return Qt::Key_unknown;
    }
  }
  // Keys that type something when pressed: the text the key produces.
  static QString KeyText(int vk, Qt::KeyboardModifiers mods) {
    // Chords with Control, Alt or Meta type nothing. Letters are lower case unless Shift is held:
    // 65 gives "a", and with Shift "A". Shifted digits give no text.
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    if (vk >= 'A' && vk <= 'Z') return QString(QChar(mods & Qt::ShiftModifier ? vk : vk + 32));
    if (vk >= '0' && vk <= '9' && !(mods & Qt::ShiftModifier)) return QString(QChar(vk));
    if (vk == 32) return QStringLiteral(" ");
    if (vk == 13) return QStringLiteral("\r");
    if (vk == 8) return QStringLiteral("\b");
    if (vk == 9) return QStringLiteral("\t");
    return {};
  }

  // One script does two jobs. Installed as a page script, it applies the style at DocumentReady to
  // every document and subframe; run once now, it updates the current page. The CSS is
  // JSON-encoded as a one-element array so quotes and line breaks reach the page as a string
  // literal, which %1[0] picks out.
  void SetStyleSheet(const std::string& css) {
    styleSheet_ = css;
    QWebEngineScriptCollection& scripts = page_->scripts();
    // Earlier copies are removed by name before installing, so at most one style script is
    // present.
    for (const QWebEngineScript& s : scripts.find(QString::fromLatin1(kStyleScript))) scripts.remove(s);
    QString text = QJsonDocument::fromVariant(QVariantList{qstr(css)}).toJson(QJsonDocument::Compact);
    QString js = QStringLiteral(
                     "(function(){var t=%1[0];var id='quorvale-user-style';"
                     "var e=document.getElementById(id);if(!e){if(!t)return;e=document.createElement('style');"
                     "e.id=id;(document.head||document.documentElement).appendChild(e);}e.textContent=t;})();")
                     .arg(text);
    // An empty sheet installs nothing but still runs once, which empties an existing style element
    // and adds none to a page that lacks one.
    if (!css.empty()) {
      QWebEngineScript script;
      script.setName(QString::fromLatin1(kStyleScript));
      script.setInjectionPoint(QWebEngineScript::DocumentReady);
      script.setWorldId(QWebEngineScript::ApplicationWorld);
      script.setRunsOnSubFrames(true);
      script.setSourceCode(js);
      scripts.insert(script);
    }
    page_->runJavaScript(js, QWebEngineScript::ApplicationWorld);
  }

  // Runs an asking call of the page and waits for its answer (at most a few seconds).
  std::string Wait(const std::function<void(QWebEnginePage*, const std::function<void(const QString&)>&)>& ask) {
    // The answer and the flag are shared because the callback may run after Wait has returned on a
    // timeout. By then the QPointer to the loop is null, so nothing quits a loop that no longer
    // exists.
    auto answer = std::make_shared<QString>();
    auto done = std::make_shared<bool>(false);
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    ask(page_, [answer, done, waiting](const QString& s) {
      *answer = s;
      *done = true;
      if (waiting) waiting->quit();
    });
    // An answer given at once inside ask needs no loop. Otherwise the loop waits at most 5000 ms
    // and ignores user input meanwhile; on a timeout the result is an empty string.
    if (!*done) {
      QTimer::singleShot(5000, &loop, &QEventLoop::quit);
      loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return str(*answer);
  }

  BrowserPage* page_ = nullptr;
  TChromiumPeerEvents* events_ = nullptr;
  QPointer<QWebEngineView> devTools_;
  std::string styleSheet_, encoding_;
  bool settingTip_ = false;
};

int navTypeOf(QWebEnginePage::NavigationType type) {
  switch (type) {
    case QWebEnginePage::NavigationTypeLinkClicked: return NAVTYPE_LINKCLICKED;
    case QWebEnginePage::NavigationTypeFormSubmitted: return NAVTYPE_FORMSUBMITTED;
    case QWebEnginePage::NavigationTypeBackForward: return NAVTYPE_BACKFORWARD;
    case QWebEnginePage::NavigationTypeReload: return NAVTYPE_RELOAD;
    default: return NAVTYPE_OTHER;
  }
}

// The handler returns true to refuse. Form submissions are reported as POST and everything else as
// GET, and redirects are flagged. With no handler every navigation goes ahead.
bool BrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  TChromiumPeerEvents* events = view_->Events();
  if (!events) return true;
  std::string method = type == NavigationTypeFormSubmitted ? "POST" : "GET";
  bool refuse =
      events->BrowserBeforeBrowse(str(url.toString()), method, navTypeOf(type), type == NavigationTypeRedirect);
  return !refuse;
}

// Every new window, of any type, starts as a PopupPage, and nothing is shown before its first
// navigation.
QWebEnginePage* BrowserPage::createWindow(WebWindowType) { return new PopupPage(profile(), view_); }

void BrowserPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                           const QString& source) {
  TChromiumPeerEvents* events = view_->Events();
  // A message the handler takes is not passed on to the base handler.
  if (events && events->BrowserConsoleMessage(str(message), str(source), line)) return;
  QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
}

bool PopupPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  // Subframe navigations and any after the first go ahead without asking.
  if (asked_ || !isMainFrame) return true;
  asked_ = true;
  TChromiumPeerEvents* events = opener_ ? opener_->Events() : nullptr;
  if (events && events->BrowserBeforePopup(str(url.toString()))) {
    // When the control refuses the popup, the page is deleted later and its navigation is refused.
    deleteLater();
    return false;
  }
  // A window of its own, which goes when it is closed.
  auto* window = new QWebEngineView;
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The page becomes the window's child, so closing the window deletes both.
  setParent(window);
  window->setPage(this);
  window->resize(800, 600);
  window->show();
  return true;
}

}  // namespace
}  // namespace qv

// Exported under the name in kBrowserModuleEntry so the host can find it with dlsym. The shared GL
// context is made before the first view, and any exception gives false, after which the host falls
// back to an empty widget.
extern "C" __attribute__((visibility("default"))) bool quorvale_browser_create(qv::TBrowserModuleView* view) {
  try {
    qv::ensureShareContext();
    auto* browser = new qv::BrowserView;
    view->Widget = browser;
    view->Browser = browser;
    return true;
  } catch (...) {
    return false;
  }
}
