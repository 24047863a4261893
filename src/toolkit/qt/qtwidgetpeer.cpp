/*
 * Connects toolkit controls to Qt widgets. Each peer stores its own address in a property on its
 * widget and puts an event-link filter on that widget and on any inner widgets added later. The
 * filter turns Qt key, mouse, wheel, context-menu and focus events into calls on the toolkit's
 * event sink. Every sink call goes through Call, which tells whether the peer outlived the
 * handler, and callers return at once when it did not. When an input hook is set, it sees input
 * first and may take it; it can also change cursors, which are saved and restored. A shared mouse
 * signature stops an event that Qt propagates from a child to its parent from being handled twice.
 * The file also paints a canvas's retained layer and grabs the widget's pixels.
 */
#include "toolkit/qt/qtwidgetpeer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QWheelEvent>
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/tcomponent.h"
#include "toolkit/qt/qtconvert.h"
#include "toolkit/qt/qtdropfilter.h"
#include "toolkit/qt/qtimagepeer.h"

namespace qv {

namespace {
// Name of the widget property that holds the peer's address as a quintptr; Owner reads it back.
constexpr const char* kPeerProperty = "qvPeer";

// A mouse event already handled by a child control's peer reaches the parent's widget again
// when Qt propagates it; it is recognised by its signature and left alone there.
struct MouseSignature {
  int type = 0;
  quint64 timestamp = 0;
  QPointF global;
  // Held buttons in the low bits and, for button events, the button that caused the event shifted
  // left by 8.
  int buttons = 0;
  bool operator==(const MouseSignature&) const = default;
};
// Shared by all peers and holding only the latest event, so a repeat is caught only when it
// arrives straight after the first delivery.
MouseSignature g_lastMouse;
}  // namespace

// The destructor clears the link's peer, so a filter call that arrives after the peer is gone lets
// the event through unhandled.
bool QtEventLink::eventFilter(QObject* obj, QEvent* event) { return peer ? peer->Filter(obj, event) : false; }

void QtPaintWidget::paintEvent(QPaintEvent*) {
  if (!painter) return;
  QPainter p(this);
  painter(p);
}

// The widget is the first entry in inputs_. Mouse tracking makes MouseMove arrive with no button
// held, which PeerMouseMove and the hook's cursor handling depend on.
QtWidgetPeer::QtWidgetPeer(TPeerKind kind, TPeerEvents* sink, QWidget* widget)
    : kind_(kind), sink_(sink), widget_(widget), link_(new QtEventLink(widget)) {
  link_->peer = this;
  widget->setProperty(kPeerProperty, QVariant::fromValue<quintptr>(quintptr(this)));
  widget->installEventFilter(link_);
  inputs_.push_back(widget);
  widget->setMouseTracking(true);
}

QtWidgetPeer::~QtWidgetPeer() {
  // Call and the QPointer checks in the handlers compare link->peer with this pointer, so clearing
  // it is how they learn the peer is gone.
  if (link_) link_->peer = nullptr;
  if (widget_) {
    widget_->setProperty(kPeerProperty, QVariant());
    widget_->hide();
    // Deferred deletion lets the destructor run from inside one of the widget's own event
    // handlers.
    widget_->deleteLater();
  }
}

// Walks up from w to the first ancestor that carries the property, so an inner widget of a
// composite control maps to its peer. Returns null for a null w or for a widget outside every
// peer.
QtWidgetPeer* QtWidgetPeer::Owner(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    QVariant v = w->property(kPeerProperty);
    if (v.isValid()) return reinterpret_cast<QtWidgetPeer*>(v.value<quintptr>());
  }
  return nullptr;
}

// Inner widgets share the same filter, so Filter sees them as obj, and HandleKey accepts them as
// focus targets.
void QtWidgetPeer::AddInput(QWidget* inner) {
  inner->installEventFilter(link_);
  inner->setMouseTracking(true);
  inputs_.push_back(inner);
}

// Runs fn inside the toolkit's event scope and swallows any exception so that it never unwinds
// through Qt. A null QPointer means the link was destroyed, and a cleared peer means the
// destructor ran; in either case the caller must not touch members.
bool QtWidgetPeer::Call(const std::function<void()>& fn) {
  QPointer<QtEventLink> link = link_;
  try {
    // A control freed by its own input goes when the toolkit is done with that input.
    TEventScope busy(sink_->PeerComponent());
    fn();
  } catch (...) {
  }
  return link && link->peer == this;
}

void QtWidgetPeer::SetParent(TWidgetPeer* parent) {
  QtWidgetPeer* qp = Of(parent);
  QWidget* pw = qp ? qp->ClientWidget() : nullptr;
  bool shown = !widget_->isHidden();  // setParent hides the widget
  // Without a parent peer, the widget becomes a top-level window.
  if (pw)
    widget_->setParent(pw);
  else
    widget_->setParent(nullptr, Qt::Window);
  if (shown) widget_->show();
}

// Negative sizes are clamped to zero: a rect with Left 10 and Right 5 gives width 0. For a window,
// move and pos place the frame while resize sets the client size, so Geometry reads back the same
// pair.
void QtWidgetPeer::SetBounds(const TRect& r) {
  if (widget_->isWindow()) {
    widget_->move(r.Left, r.Top);
    widget_->resize(std::max(0, r.Width()), std::max(0, r.Height()));
  } else {
    widget_->setGeometry(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
  }
}

TRect QtWidgetPeer::Geometry() const {
  if (widget_->isWindow()) {
    QPoint p = widget_->pos();
    return TRect::Bounds(p.x(), p.y(), widget_->width(), widget_->height());
  }
  QRect g = widget_->geometry();
  return TRect::Bounds(g.x(), g.y(), g.width(), g.height());
}

TPoint QtWidgetPeer::ClientOrigin() const {
  // Screen coordinates of the client area's top-left corner.
  QPoint p = ClientWidget()->mapToGlobal(QPoint(0, 0));
  return {p.x(), p.y()};
}

void QtWidgetPeer::SetVisible(bool v) { widget_->setVisible(v); }
bool QtWidgetPeer::IsVisible() const { return widget_->isVisible(); }
void QtWidgetPeer::SetEnabled(bool v) { widget_->setEnabled(v); }

// The font colour goes to all three text roles so that labels, editors and buttons all use it.
void QtWidgetPeer::SetFont(const TFont& f) {
  widget_->setFont(QtConvert::Font(f));
  QPalette pal = widget_->palette();
  QColor c = QtConvert::Color(f.Color());
  pal.setColor(QPalette::WindowText, c);
  pal.setColor(QPalette::Text, c);
  pal.setColor(QPalette::ButtonText, c);
  widget_->setPalette(pal);
}

void QtWidgetPeer::SetColor(TColor color) {
  // clNone and clDefault leave the palette as it is rather than resetting it.
  if (color == clNone || color == clDefault) return;
  ApplyColor(QtConvert::Color(color));
}

void QtWidgetPeer::ApplyColor(const QColor& c) {
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::Window, c);
  widget_->setPalette(pal);
  // Without auto-fill, a child widget would not paint the Window role it was just given.
  widget_->setAutoFillBackground(true);
}

void QtWidgetPeer::SetCursor(int cursor) {
  // Cursor 0 goes back to the inherited cursor.
  if (cursor == 0)
    widget_->unsetCursor();
  else
    widget_->setCursor(QtConvert::Cursor(cursor));
}

void QtWidgetPeer::SetHint(const std::string& hint) { widget_->setToolTip(QtConvert::Str(hint)); }

uintptr_t QtWidgetPeer::Handle() { return uintptr_t(widget_->winId()); }

void QtWidgetPeer::SetFocus() {
  // Activates an inactive visible window first, so that the focus request lands in the active
  // window.
  if (QWidget* w = widget_->window(); w && w->isVisible() && !w->isActiveWindow()) w->activateWindow();
  FocusWidget()->setFocus(Qt::OtherFocusReason);
}

bool QtWidgetPeer::Focused() const {
  QWidget* f = QApplication::focusWidget();
  // Also true when focus is on an inner widget of this peer, because Owner walks up the parents.
  return f && Owner(f) == this;
}

void QtWidgetPeer::BringToFront() { widget_->raise(); }
void QtWidgetPeer::SendToBack() { widget_->lower(); }

void QtWidgetPeer::StackUnder(TWidgetPeer* sibling) {
  if (auto* s = Of(sibling); s && s->widget_) widget_->stackUnder(s->widget_);
}

void QtWidgetPeer::Invalidate() { widget_->update(); }
void QtWidgetPeer::Repaint() { widget_->repaint(); }

void QtWidgetPeer::SetTabChain(const std::vector<TWidgetPeer*>& chain) {
  // Links each consecutive pair, so a chain of n peers makes n-1 setTabOrder calls. A non-Qt entry
  // only breaks the pairs it belongs to.
  for (size_t i = 1; i < chain.size(); ++i) {
    QtWidgetPeer* a = Of(chain[i - 1]);
    QtWidgetPeer* b = Of(chain[i]);
    if (a && b) QWidget::setTabOrder(a->FocusWidget(), b->FocusWidget());
  }
}

void QtWidgetPeer::SetFileDropSink(TFileDropSink* sink) {
  // Any earlier filter is removed before a new one is installed; a null sink only removes it.
  if (dropFilter_) {
    delete dropFilter_.data();  // leaves the widget's filters by itself
    if (widget_) widget_->setAcceptDrops(false);
  }
  if (!sink || !widget_) return;
  widget_->setAcceptDrops(true);
  dropFilter_ = new QtDropFilter(
      widget_, [sink](const std::vector<std::string>& files, int x, int y) { sink->FilesDropped(files, x, y); });
  widget_->installEventFilter(dropFilter_);
}

void QtWidgetPeer::SetInputHook(TInputHook* hook) {
  if (hook_ == hook) return;
  hook_ = hook;
  // Clearing the hook puts back every cursor the hook changed.
  if (!hook_) RestoreCursors();
}

void QtWidgetPeer::ShowHookCursor(QWidget* w, int cursor) {
  auto it =
      std::find_if(savedCursors_.begin(), savedCursors_.end(), [w](const SavedCursor& s) { return s.widget == w; });
  // Only the first save for a widget records its cursor, so repeated hook cursors still restore
  // the one that was there before the hook.
  if (it == savedCursors_.end()) {
    savedCursors_.push_back({w, w->testAttribute(Qt::WA_SetCursor), w->cursor()});
  }
  w->setCursor(QtConvert::Cursor(cursor));
}

void QtWidgetPeer::RestoreCursors() {
  for (SavedCursor& s : savedCursors_) {
    if (!s.widget) continue;
    if (s.had)
      s.widget->setCursor(s.cursor);
    else
      s.widget->unsetCursor();
  }
  savedCursors_.clear();
}

bool QtWidgetPeer::HookCall(TInputHookEvent& e) {
  bool taken = false;
  // When the peer goes during the hook, the event counts as taken so that nothing further reaches
  // the freed peer.
  TInputHook* hook = hook_;
  if (!Call([&] { taken = hook->HookInput(e); })) return true;
  return taken;
}

// A press on a child window reaches the nearest window above it that has a hook.
void QtWidgetPeer::NotifyHookedParent(QEvent* event) {
  auto* me = static_cast<QMouseEvent*>(event);
  // Only left presses are passed on, and a window's own presses never go to the windows above it.
  if (me->button() != Qt::LeftButton || widget_->isWindow()) return;
  // Climbs through peer owners, skipping widgets that have no peer, and stops at the first window
  // boundary.
  for (QtWidgetPeer* p = Owner(widget_->parentWidget()); p;
       p = p->widget_->isWindow() ? nullptr : Owner(p->widget_->parentWidget())) {
    if (!p->hook_) continue;
    QPoint g = me->globalPosition().toPoint();
    TInputHookEvent e;
    e.Kind = TInputHookEvent::ChildMouseDown;
    e.Shift = QtConvert::Shift(me->modifiers(), me->buttons());
    e.Screen = {g.x(), g.y()};
    // Only the nearest hooked ancestor is told. Its answer is ignored, so the child still handles
    // the press.
    p->HookCall(e);
    return;
  }
}

// Input of a window a hook took over: the hook sees it first and may take it.
bool QtWidgetPeer::HandleHooked(QObject* obj, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(obj);
  if (!w) return false;
  TInputHookEvent e;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // Keys of the focused control, or of the window itself when nothing has the focus.
      QWidget* focus = QApplication::focusWidget();
      // With focus present, only delivery to the focused widget counts, and only if this peer owns
      // it; otherwise only delivery to the main widget counts. This way each ancestor filter does
      // not see the key again.
      if (focus ? (Owner(focus) != this || obj != focus) : obj != widget_) return false;
      auto* ke = static_cast<QKeyEvent*>(event);
      e.Shift = QtConvert::Shift(ke->modifiers(), QApplication::mouseButtons());
      e.Key = QtConvert::KeyToVK(ke->key(), ke->modifiers());
      QPoint g = QCursor::pos();
      e.Screen = {g.x(), g.y()};
      if (event->type() == QEvent::KeyRelease) {
        e.Kind = TInputHookEvent::KeyUp;
        return HookCall(e);
      }
      e.Kind = TInputHookEvent::KeyDown;
      QPointer<QtEventLink> link = link_;
      bool taken = HookCall(e);
      // The peer went during KeyDown, so the event is consumed and nothing more is touched.
      if (!link || link->peer != this) return true;
      // A KeyPress follows KeyDown only for keys that produce text; if either call takes it, the
      // event is taken.
      if (!ke->text().isEmpty()) {
        e.Kind = TInputHookEvent::KeyPress;
        taken = HookCall(e) || taken;
      }
      return taken;
    }
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: break;
    case QEvent::Wheel:
    // While hooked, the wheel and context menus never reach the control.
    case QEvent::ContextMenu: return true;
    default: return false;
  }
  QPoint g = QCursor::pos();
  Qt::KeyboardModifiers mods = QApplication::keyboardModifiers();
  Qt::MouseButtons buttons = QApplication::mouseButtons();
  // Enter carries no position or buttons, so the cursor position and application state are used
  // instead.
  if (event->type() != QEvent::Enter) {
    auto* me = static_cast<QMouseEvent*>(event);
    MouseSignature sig{int(event->type()), me->timestamp(), me->globalPosition(),
                       int(me->buttons()) | (int(me->button()) << 8)};
    if (sig == g_lastMouse) return true;  // already seen by a child window's peer
    g_lastMouse = sig;
    g = me->globalPosition().toPoint();
    mods = me->modifiers();
    buttons = me->buttons();
    e.Button = me->button() == Qt::RightButton ? mbRight : me->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
  }
  e.Screen = {g.x(), g.y()};
  e.Shift = QtConvert::Shift(mods, buttons);
  QPointer<QtEventLink> link = link_;
  // When hovering with no button held, the hook is asked for a cursor. True shows e.Cursor unless
  // it is kKeepCursor; false puts back the saved cursors.
  if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) && buttons == Qt::NoButton) {
    e.Kind = TInputHookEvent::SetCursor;
    QPointer<QWidget> target = w;
    if (HookCall(e)) {
      if (!link || link->peer != this) return true;
      if (target && e.Cursor != TInputHookEvent::kKeepCursor) ShowHookCursor(target, e.Cursor);
    } else if (link && link->peer == this) {
      RestoreCursors();
    }
    if (!link || link->peer != this) return true;
    // Enter is used only for the cursor and then continues into normal handling.
    if (event->type() == QEvent::Enter) return false;
  }
  switch (event->type()) {
    case QEvent::MouseMove: e.Kind = TInputHookEvent::MouseMove; break;
    case QEvent::MouseButtonRelease: e.Kind = TInputHookEvent::MouseUp; break;
    // The default case covers both press and double-click, which are both reported as MouseDown.
    default: e.Kind = TInputHookEvent::MouseDown; break;
  }
  return HookCall(e);
}

// ---- events --------------------------------------------------------------------------------

bool QtWidgetPeer::Filter(QObject* obj, QEvent* event) {
  // The hook sees input first; only a peer without a hook tells a hooked ancestor about presses.
  if (hook_) {
    QPointer<QtEventLink> link = link_;
    bool taken = HandleHooked(obj, event);
    if (!link || link->peer != this) return true;
    if (taken) return true;
  } else if (event->type() == QEvent::MouseButtonPress) {
    NotifyHookedParent(event);
  }
  // Events are then offered to OnEvent, and only those it declines reach the generic handlers
  // below.
  if (OnEvent(obj, event)) return true;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return HandleKey(obj, event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::Leave: return HandleMouse(obj, event);
    case QEvent::FocusIn:
    case QEvent::FocusOut: return HandleFocus(obj, event);
    default: return false;
  }
}

bool QtWidgetPeer::HandleKey(QObject* obj, QEvent* event) {
  // Keys belong to the control that has the focus; handle them once, where they arrive first.
  if (resending_) return false;
  QWidget* focus = QApplication::focusWidget();
  if (!focus || Owner(focus) != this) return false;
  bool focusIsInput = std::find(inputs_.begin(), inputs_.end(), focus) != inputs_.end();
  // A key is handled once: on the focused widget when it is one of this peer's inputs, otherwise
  // only on the main widget.
  if (focusIsInput ? obj != focus : obj != widget_) return false;
  auto* ke = static_cast<QKeyEvent*>(event);
  TShiftState shift = QtConvert::Shift(ke->modifiers(), QApplication::mouseButtons());
  uint16_t vk = QtConvert::KeyToVK(ke->key(), ke->modifiers());
  bool swallow = false;
  if (event->type() == QEvent::KeyRelease) {
    // A vk of 0 (no mapping) skips the sink, and the event passes through.
    if (vk && !Call([&] { swallow = sink_->PeerKeyUp(vk, shift); })) return true;
    return swallow;
  }
  if (vk && !Call([&] { swallow = sink_->PeerKeyDown(vk, shift); })) return true;
  if (swallow) return true;
  QString text = ke->text();
  // Only text of one UTF-16 unit goes to PeerKeyPress; longer text passes straight through.
  if (text.size() == 1) {
    char16_t ch = text.at(0).unicode(), orig = ch;
    if (!Call([&] { swallow = sink_->PeerKeyPress(ch); })) return true;
    // Setting ch to 0 in the handler drops the key.
    if (swallow || ch == 0) return true;
    if (ch != orig) {
      // The handler replaced the character: deliver the new one instead.
      QKeyEvent replaced(QEvent::KeyPress, 0, ke->modifiers(), QString(QChar(ch)));
      QPointer<QtEventLink> link = link_;
      resending_ = true;
      QCoreApplication::sendEvent(obj, &replaced);
      // The flag is reset only if the peer survived the resend.
      if (link && link->peer == this) resending_ = false;
      return true;
    }
  }
  return false;
}

bool QtWidgetPeer::HandleMouse(QObject* obj, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(obj);
  if (!w) return false;
  TPeerEvents* s = sink_;
  switch (event->type()) {
    case QEvent::Enter:
      // Enter and Leave are reported for the main widget only, not for inner ones, and are never
      // consumed.
      if (obj == widget_) Call([&] { s->PeerMouseEnter(); });
      return false;
    case QEvent::Leave:
      if (obj == widget_) Call([&] { s->PeerMouseLeave(); });
      return false;
    case QEvent::Wheel: {
      auto* we = static_cast<QWheelEvent*>(event);
      MouseSignature sig{int(event->type()), we->timestamp(), we->globalPosition(), int(we->buttons())};
      // A wheel event already handled by a child's peer passes on. Otherwise it is consumed only
      // when PeerMouseWheel says so.
      if (sig == g_lastMouse) return false;
      g_lastMouse = sig;
      bool handled = false;
      QPoint g = we->globalPosition().toPoint();
      if (!Call([&] {
            handled = s->PeerMouseWheel(QtConvert::Shift(we->modifiers(), we->buttons()), we->angleDelta().y(),
                                        {g.x(), g.y()});
          }))
        return true;
      return handled;
    }
    case QEvent::ContextMenu: {
      auto* ce = static_cast<QContextMenuEvent*>(event);
      // The position is relative to the main widget even when the menu was asked for on an inner
      // widget.
      QPoint local = widget_->mapFromGlobal(ce->globalPos());
      bool handled = false;
      if (!Call([&] { handled = s->PeerContextMenu({local.x(), local.y()}, {ce->globalX(), ce->globalY()}); }))
        return true;
      return handled;
    }
    default: break;
  }
  auto* me = static_cast<QMouseEvent*>(event);
  MouseSignature sig{int(event->type()), me->timestamp(), me->globalPosition(),
                     int(me->buttons()) | (int(me->button()) << 8)};
  // This is the same event arriving again at a parent's filter after Qt propagated it.
  if (sig == g_lastMouse) return false;
  g_lastMouse = sig;
  // Coordinates are always mapped into the main widget, even for events on inner widgets.
  QPoint p = widget_->mapFromGlobal(me->globalPosition().toPoint());
  TShiftState shift = QtConvert::Shift(me->modifiers(), me->buttons());
  TMouseButton button = me->button() == Qt::RightButton    ? mbRight
                        : me->button() == Qt::MiddleButton ? mbMiddle
                                                           : mbLeft;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // Records a left press so that the matching release can count as a click.
      pressed_ = me->button() == Qt::LeftButton;
      if (!Call([&] {
            s->PeerMouseDown(button, shift | (me->button() == Qt::LeftButton ? TShiftState(ssLeft) : TShiftState(0)),
                             p.x(), p.y());
          }))
        return true;
      break;
    case QEvent::MouseButtonDblClick:
      // A double-click cancels any pending click and is reported as a MouseDown with ssDouble,
      // followed by PeerDblClicked for the left button.
      pressed_ = false;
      if (!Call([&] { s->PeerMouseDown(button, shift | ssDouble, p.x(), p.y()); })) return true;
      if (me->button() == Qt::LeftButton && !Call([&] { s->PeerDblClicked(); })) return true;
      break;
    case QEvent::MouseButtonRelease: {
      // A click needs a left press and a left release inside the widget's rect, and
      // ClicksOnRelease. For example, pressing inside and releasing at p = (-3, 10) gives no
      // click.
      bool click = pressed_ && me->button() == Qt::LeftButton && widget_->rect().contains(p) && ClicksOnRelease();
      pressed_ = false;
      if (!Call([&] { s->PeerMouseUp(button, shift, p.x(), p.y()); })) return true;
      if (click && !Call([&] { s->PeerClicked(); })) return true;
      break;
    }
    case QEvent::MouseMove:
      if (!Call([&] { s->PeerMouseMove(shift, p.x(), p.y()); })) return true;
      break;
    default: break;
  }
  // Plain mouse events are never consumed, so the Qt widget still handles them.
  return false;
}

bool QtWidgetPeer::HandleFocus(QObject*, QEvent* event) {
  auto* fe = static_cast<QFocusEvent*>(event);
  if (event->type() == QEvent::FocusIn) {
    // hasFocus_ makes focus moving between inner widgets of one peer produce a single FocusIn.
    if (hasFocus_) return false;
    hasFocus_ = true;
    Call([&] { sink_->PeerFocusIn(); });
    return false;
  }
  // Losing focus because the window was deactivated or a popup opened is not reported.
  if (fe->reason() == Qt::ActiveWindowFocusReason || fe->reason() == Qt::PopupFocusReason) return false;
  QWidget* next = QApplication::focusWidget();
  // Focus passing to another widget of the same peer is not a FocusOut.
  if (!hasFocus_ || (next && Owner(next) == this)) return false;
  hasFocus_ = false;
  Call([&] { sink_->PeerFocusOut(); });
  return false;
}

}  // namespace qv

namespace qv {

namespace {
// Paints a canvas's retained layer; clicks go through to the control below.
class QtLayerWidget : public QWidget {
 public:
  explicit QtLayerWidget(QWidget* parent) : QWidget(parent) {
    // Transparent to the mouse and without a system background, so only the layer image is drawn.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }
  const TImagePeer* layer = nullptr;
  std::mutex* lock = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!layer || !lock) return;
    QPainter p(this);
    // The same mutex guards whoever draws into the layer. Only the exposed rect is copied.
    std::lock_guard<std::mutex> hold(*lock);
    p.drawImage(e->rect(), QtImagePeer::Of(*layer), e->rect());
  }
};
}  // namespace

// A null layer deletes the layer widget; otherwise the widget is created lowered beneath the
// client's other children and sized to the image. Off the GUI thread, the work is queued to the
// widget, so the layer and the lock must stay valid until it runs. If the widget is already gone,
// nothing happens.
void QtWidgetPeer::ShowLayer(const TImagePeer* layer, std::mutex* lock) {
  auto apply = [this, layer, lock] {
    QWidget* client = ClientWidget();
    if (!client) return;
    if (!layer) {
      delete layer_.data();
      return;
    }
    // layer_ is only ever set here, to a QtLayerWidget.
    auto* w = static_cast<QtLayerWidget*>(layer_.data());
    if (!w) {
      w = new QtLayerWidget(client);
      layer_ = w;
      w->lower();
      w->show();
    }
    w->layer = layer;
    w->lock = lock;
    QSize size;
    {
      std::lock_guard<std::mutex> hold(*lock);
      size = QSize(layer->Width(), layer->Height());
    }
    // Geometry changes only when the image size changes.
    if (w->size() != size) w->setGeometry(QRect(QPoint(0, 0), size));
    w->update();
  };
  if (QThread::currentThread() == qApp->thread())
    apply();
  else if (QWidget* w = widget_.data())
    QMetaObject::invokeMethod(w, apply, Qt::QueuedConnection);
}

bool QtWidgetPeer::Grab(const TRect& r, TImagePeer& image) {
  QWidget* client = ClientWidget();
  // Works only on the GUI thread with a client widget present; returns false otherwise, and also
  // when the grab comes back empty.
  if (!client || QThread::currentThread() != qApp->thread()) return false;
  QImage shot = client->grab(QRect(r.Left, r.Top, r.Width(), r.Height())).toImage();
  static_cast<QtImagePeer&>(image).Image() = shot.convertToFormat(QImage::Format_ARGB32);
  return !shot.isNull();
}

}  // namespace qv
