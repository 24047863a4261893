/*
 * Backs a toolkit form with a Qt top-level widget that holds an optional menu bar above a painted
 * client widget. The border style, icon and form style setters store their values and rebuild the
 * Qt window flags from them in ApplyFlags. LayoutClient stacks the menu bar and the client on each
 * resize and each menu change. OnEvent turns window events on the outer widget into sink
 * callbacks, and SendBehindForeground sends its request to the X11 window manager directly through
 * xcb.
 */
#include "toolkit/qt/qtformpeer.h"

#include <xcb/xcb.h>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <cstdlib>
#include <cstring>
#include "toolkit/qt/qtcanvaspeer.h"
#include "toolkit/qt/qtconvert.h"
#include "toolkit/qt/qtmenupeer.h"

namespace qv {

// The outer widget is the window; client_ is its child that does the painting, so form drawing
// sits below any menu bar.
QtFormPeer::QtFormPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QtPaintWidget) {
  client_ = new QtPaintWidget(Widget());
  // Paints nothing unless the sink asks to paint; the canvas wraps the live QPainter only for the
  // length of the callback.
  client_->painter = [this](QPainter& p) {
    if (!Sink()->PeerPaints()) return;
    QtCanvasPeer canvas(p);
    Call([&] { Sink()->PeerPaint(&canvas); });
  };
  AddInput(client_);
  // The client takes focus on mouse clicks but not through tabbing.
  client_->setFocusPolicy(Qt::ClickFocus);
  // Lets the outer widget fill its background from its palette, which covers any area the client
  // does not.
  Widget()->setAutoFillBackground(true);
}

void QtFormPeer::SetParent(TWidgetPeer* parent) {
  QtWidgetPeer::SetParent(parent);
  // A form that has just become top-level needs window flags built from its stored styles; child
  // forms keep theirs.
  if (!parent) ApplyFlags();
}

void QtFormPeer::SetText(const std::string& text) { Widget()->setWindowTitle(QtConvert::Str(text)); }
std::string QtFormPeer::Text() const { return QtConvert::Str(Widget()->windowTitle()); }

void QtFormPeer::SetColor(TColor color) {
  QtWidgetPeer::SetColor(color);
  // The client covers most of the window, so it gets the same colour in its own palette's Window
  // role.
  QPalette pal = client_->palette();
  pal.setColor(QPalette::Window, QtConvert::Color(color));
  client_->setPalette(pal);
}

void QtFormPeer::SetConstraints(int minW, int minH, int maxW, int maxH) {
  minW_ = minW;
  minH_ = minH;
  maxW_ = maxW;
  maxH_ = maxH;
  Widget()->setMinimumSize(minW, minH);
  // A maximum of zero or less means no limit: maxW 0 with maxH 600 allows any width up to
  // QWIDGETSIZE_MAX but caps the height at 600.
  Widget()->setMaximumSize(maxW > 0 ? maxW : QWIDGETSIZE_MAX, maxH > 0 ? maxH : QWIDGETSIZE_MAX);
}

// A hidden or absent menu bar takes no room.
int QtFormPeer::MenuHeight() const { return menuBar_ && !menuBar_->isHidden() ? menuBar_->sizeHint().height() : 0; }

// Puts the menu bar at the top and the client under it: a window 300 high with a 24-pixel menu bar
// puts the client at y 24 with height 276, and the height is clamped at zero when the menu bar is
// taller than the window.
void QtFormPeer::LayoutClient() {
  int mh = MenuHeight();
  QSize s = Widget()->size();
  if (menuBar_) menuBar_->setGeometry(0, 0, s.width(), mh);
  client_->setGeometry(0, mh, s.width(), std::max(0, s.height() - mh));
}

void QtFormPeer::SetMenu(TMenuItemPeer* menuBar) {
  // The previous menu bar is hidden and unparented so it no longer shows in, or belongs to, this
  // form.
  if (menuBar_) {
    menuBar_->hide();
    menuBar_->setParent(nullptr);
  }
  // A null peer removes the menu bar; otherwise the peer is taken to be a QtMenuPeer.
  auto* peer = static_cast<QtMenuPeer*>(menuBar);
  menuBar_ = peer ? peer->MenuBar() : nullptr;
  if (menuBar_) {
    menuBar_->setParent(Widget());
    menuBar_->show();
    peer->AttachTo(Widget());
  }
  // Relayout so the client gives up, or takes back, the menu bar's height.
  LayoutClient();
}

void QtFormPeer::Activate() {
  Widget()->raise();
  Widget()->activateWindow();
}

void QtFormPeer::SetVisible(bool visible) {
  if (visible && Widget()->isWindow()) {
    // Before the first show Qt places the client area; once the frame exists the position is
    // the frame's, as Left/Top mean.
    bool first = !shownOnce_;
    QPoint pos = Widget()->pos();
    Widget()->show();
    shownOnce_ = true;
    if (first) Widget()->move(pos);
    Activate();
  } else {
    QtWidgetPeer::SetVisible(visible);
  }
}

// Window decorations from the border style, icons and form style.
void QtFormPeer::ApplyFlags() {
  // Flags are applied only to top-level windows.
  if (!Widget()->isWindow()) return;
  Qt::WindowFlags f = Qt::Window;
  // Border style 0 gives a frameless window; styles 4 and 5 start from a tool window, and other
  // styles from an ordinary window. The icon bits then add buttons: 1 the system menu and close
  // button, 2 minimize, 4 maximize, 8 help, and style 3 never gets minimize or maximize. The
  // defaults, style 2 with icons 7, give a titled window with close, minimize and maximize.
  if (borderStyle_ == 0) {
    f |= Qt::FramelessWindowHint;
  } else {
    if (borderStyle_ == 4 || borderStyle_ == 5) f = Qt::Tool;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons_ & 1) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if ((borderIcons_ & 2) && borderStyle_ != 3) f |= Qt::WindowMinimizeButtonHint;
    if ((borderIcons_ & 4) && borderStyle_ != 3) f |= Qt::WindowMaximizeButtonHint;
    if (borderIcons_ & 8) f |= Qt::WindowContextHelpButtonHint;
  }
  // Form style 3, or a topmost request, keeps the window above others.
  if (formStyle_ == 3 || topmost_) f |= Qt::WindowStaysOnTopHint;
  // Returning when nothing changed avoids recreating the window, since setWindowFlags hides a
  // shown widget; the show below undoes that hide.
  if (Widget()->windowFlags() == f) return;
  bool shown = Widget()->isVisible();
  Widget()->setWindowFlags(f);
  if (shown) Widget()->show();
}

// A shown window keeps its native window: only the window system's stacking hint changes.
void QtFormPeer::SetTopmost(bool topmost) {
  topmost_ = topmost;
  if (!Widget()->isWindow()) return;
  Qt::WindowFlags f = Widget()->windowFlags();
  // Form style 3 keeps the hint on even when topmost is cleared.
  f.setFlag(Qt::WindowStaysOnTopHint, topmost || formStyle_ == 3);
  if (f == Widget()->windowFlags()) return;
  if (QWindow* w = Widget()->windowHandle()) {
    Widget()->overrideWindowFlags(f);
    w->setFlags(f);
  } else {
    // With no native window yet, plain flags are enough; they take effect when the window is
    // created.
    Widget()->setWindowFlags(f);
  }
}

// Reads the flag as Qt holds it, so a form style 3 window reports topmost even when topmost_ is
// false.
bool QtFormPeer::Topmost() const { return Widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// The foreground window is the window manager's active window (_NET_ACTIVE_WINDOW); the
// request to restack below it goes to the window manager as its restack message.
void QtFormPeer::SendBehindForeground() {
  // Does nothing outside the xcb platform, for child widgets, or before a native window exists.
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  QWindow* window = Widget()->windowHandle();
  if (!x11 || !window || !Widget()->isWindow() || QGuiApplication::platformName() != "xcb") return;
  xcb_connection_t* c = x11->connection();
  if (!c) return;
  // The active-window property is read from the first screen's root window.
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  // Interns an atom by name and returns XCB_ATOM_NONE when the server gives no reply; the reply is
  // freed either way.
  auto atom = [c](const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
  };
  xcb_get_property_reply_t* r = xcb_get_property_reply(
      c, xcb_get_property(c, 0, root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1), nullptr);
  xcb_window_t fg = 0;
  // Only a 32-bit property with at least one value yields a window id; anything else leaves fg at
  // zero and the method returns.
  if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
    fg = *static_cast<xcb_window_t*>(xcb_get_property_value(r));
  free(r);
  if (!fg) return;
  // If the foreground window belongs to this application, the form is not moved behind it.
  for (QWindow* w : QGuiApplication::allWindows())
    if (w->handle() && xcb_window_t(w->winId()) == fg) return;  // one of ours is in front
  xcb_client_message_event_t ev{};
  ev.response_type = XCB_CLIENT_MESSAGE;
  ev.format = 32;
  ev.window = xcb_window_t(window->winId());
  ev.type = atom("_NET_RESTACK_WINDOW");
  ev.data.data32[0] = 2;  // from a pager-like source: the manager obeys it
  ev.data.data32[1] = fg;
  ev.data.data32[2] = XCB_STACK_MODE_BELOW;
  // The client message goes to the root window with the substructure masks so that the window
  // manager receives it.
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&ev));
  // Flushes so the request reaches the server now rather than with a later batch.
  xcb_flush(c);
}

bool QtFormPeer::Active() const { return Widget()->isActiveWindow(); }

TWindowState QtFormPeer::WindowState() const {
  Qt::WindowStates s = Widget()->windowState();
  // Minimized wins over maximized when Qt reports both.
  return s & Qt::WindowMinimized ? wsMinimized : s & Qt::WindowMaximized ? wsMaximized : wsNormal;
}

void QtFormPeer::SetWindowState(TWindowState v) {
  Widget()->setWindowState(v == wsMinimized   ? Qt::WindowMinimized
                           : v == wsMaximized ? Qt::WindowMaximized
                                              : Qt::WindowNoState);
}

void QtFormPeer::SetBorderStyle(TFormBorderStyle v) {
  borderStyle_ = int(v);
  ApplyFlags();
}

void QtFormPeer::SetBorderIcons(int v) {
  borderIcons_ = v;
  ApplyFlags();
}

void QtFormPeer::SetFormStyle(TFormStyle v) {
  formStyle_ = int(v);
  ApplyFlags();
}

// ApplicationModal blocks input to the application's other windows while the form is shown.
void QtFormPeer::SetModal(bool v) { Widget()->setWindowModality(v ? Qt::ApplicationModal : Qt::NonModal); }
// Maps 0 to 255 onto Qt's opacity range: 255 is fully opaque and 128 gives about 0.5.
void QtFormPeer::SetAlphaBlend(int v) { Widget()->setWindowOpacity(double(v) / 255.0); }

bool QtFormPeer::OnEvent(QObject* obj, QEvent* event) {
  // Only events for the outer window widget are handled here; all others pass through.
  if (obj != Widget()) return false;
  switch (event->type()) {
    case QEvent::Close:
      // The form decides (close query, close action); Qt never closes it by itself.
      event->ignore();
      Call([&] { Sink()->PeerCloseRequested(); });
      // Reported as handled whatever the sink decides.
      return true;
    case QEvent::Resize:
      // The client is laid out before the sink hears of the new size; resizes of child forms are
      // laid out but not reported.
      LayoutClient();
      // The event counts as consumed only when Call returns false.
      if (Widget()->isWindow()) return !Call([&] { Sink()->PeerResized(Widget()->width(), Widget()->height()); });
      return false;
    case QEvent::Move:
      if (Widget()->isWindow()) {
        QPoint p = Widget()->pos();  // a window's pos() is its frame's
        return !Call([&] { Sink()->PeerMoved(p.x(), p.y()); });
      }
      return false;
    case QEvent::WindowActivate: return !Call([&] { Sink()->PeerActivated(true); });
    case QEvent::WindowDeactivate: return !Call([&] { Sink()->PeerActivated(false); });
    case QEvent::WindowStateChange: {
      // The state is read before the call, so the sink gets the value as it was when the event
      // came.
      int st = int(WindowState());
      return !Call([&] { Sink()->PeerWindowStateChanged(st); });
    }
    default: return false;
  }
}

}  // namespace qv
