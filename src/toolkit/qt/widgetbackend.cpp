/*
 * Implements the backend's static services on Qt. When this file's statics are initialized, it
 * registers a Qt peer class for each control family and kind, and it answers text metrics, screen,
 * cursor, clipboard, event-loop and call-posting requests. Most entry points first check
 * Available() and, without a QApplication, fall back to fixed values, an estimate or a
 * process-local clipboard string, so the toolkit can run without a window system. ComponentAt and
 * the drag frame share one lazily created QRubberBand, so hit testing can leave the frame out.
 */
#include "toolkit/backend/widgetbackend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPointer>
#include <QRubberBand>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include "toolkit/graphics/tfont.h"
#include "toolkit/qt/qtbuttonpeer.h"
#include "toolkit/qt/qtcombopeer.h"
#include "toolkit/qt/qtcommonpeers.h"
#include "toolkit/qt/qtconvert.h"
#include "toolkit/qt/qteditpeer.h"
#include "toolkit/qt/qtformpeer.h"
#include "toolkit/qt/qtgridpeer.h"
#include "toolkit/qt/qtheaderpeer.h"
#include "toolkit/qt/qtlabelpeer.h"
#include "toolkit/qt/qtlistboxpeer.h"
#include "toolkit/qt/qtlistviewpeer.h"
#include "toolkit/qt/qtmemopeer.h"
#include "toolkit/qt/qtmenupeer.h"
#include "toolkit/qt/qtpanelpeer.h"
#include "toolkit/qt/qtricheditpeer.h"
#include "toolkit/qt/qtscrollbarpeer.h"
#include "toolkit/qt/qtscrollboxpeer.h"
#include "toolkit/qt/qttabpeer.h"
#include "toolkit/qt/qttimerpeer.h"
#include "toolkit/qt/qttreepeer.h"
#include "toolkit/qt/qtwidgetpeer.h"

namespace qv {

// True only when the running core application is a QApplication; a plain QCoreApplication or
// QGuiApplication gives false, and every widget path then stays off.
bool WidgetBackend::Available() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

namespace {
// Registers a creator with the family's factory that builds Impl and returns it both as the owning
// pointer and as its Family interface; the interface pointer is read from the unique_ptr before
// the pointer is moved into the result.
template <class Family, class Impl>
void Add(TPeerKind kind) {
  TPeerFactory<Family>::Register(kind, [](TPeerKind k, TPeerEvents* sink) -> TNewPeer<Family> {
    auto peer = std::make_unique<Impl>(k, sink);
    Family* family = peer.get();
    return {std::move(peer), family};
  });
}

// The Qt peer of each family and kind.
const bool g_peersRegistered = [] {
  // The enclosing lambda runs once, when this file's statics are initialized; the bool exists only
  // to trigger it. Custom, GroupBox, PaintBox and TabSheet all get the panel peer under the base
  // TWidgetPeer family.
  for (TPeerKind k : {TPeerKind::Custom, TPeerKind::GroupBox, TPeerKind::PaintBox, TPeerKind::TabSheet})
    Add<TWidgetPeer, QtPanelPeer>(k);
  // HintWindow reuses the label peer, but only through the base family interface.
  Add<TWidgetPeer, QtLabelPeer>(TPeerKind::HintWindow);
  Add<TPanelPeer, QtPanelPeer>(TPeerKind::Panel);
  for (TPeerKind k : {TPeerKind::Button, TPeerKind::CheckBox, TPeerKind::RadioButton, TPeerKind::SpeedButton})
    Add<TButtonPeer, QtButtonPeer>(k);
  Add<TEditPeer, QtEditPeer>(TPeerKind::Edit);
  Add<TMemoPeer, QtMemoPeer>(TPeerKind::Memo);
  // RichEdit is served by QtRichEditPeer behind the same memo family interface as Memo.
  Add<TMemoPeer, QtRichEditPeer>(TPeerKind::RichEdit);
  Add<TListPeer, QtListBoxPeer>(TPeerKind::ListBox);
  Add<TComboPeer, QtComboPeer>(TPeerKind::ComboBox);
  Add<TListViewPeer, QtListViewPeer>(TPeerKind::ListView);
  Add<THeaderPeer, QtHeaderPeer>(TPeerKind::HeaderControl);
  Add<TLabelPeer, QtLabelPeer>(TPeerKind::Label);
  Add<TScrollBarPeer, QtScrollBarPeer>(TPeerKind::ScrollBar);
  Add<TScrollBoxPeer, QtScrollBoxPeer>(TPeerKind::ScrollBox);
  Add<TTabPeer, QtTabPeer>(TPeerKind::TabControl);
  // TabControl and TabSet share QtTabPeer; the creator passes each kind to the peer's constructor.
  Add<TTabPeer, QtTabPeer>(TPeerKind::TabSet);
  Add<TRangePeer, QtProgressPeer>(TPeerKind::ProgressBar);
  Add<TRangePeer, QtTrackBarPeer>(TPeerKind::TrackBar);
  Add<TRangePeer, QtUpDownPeer>(TPeerKind::UpDown);
  Add<TDateTimePeer, QtDateTimePeer>(TPeerKind::DateTimePicker);
  // DateTimePicker and MonthCalendar share QtDateTimePeer and differ only in the kind handed to
  // its constructor.
  Add<TDateTimePeer, QtDateTimePeer>(TPeerKind::MonthCalendar);
  Add<TAnimatePeer, QtAnimatePeer>(TPeerKind::Animate);
  Add<TFormPeer, QtFormPeer>(TPeerKind::Form);
  Add<TTreePeer, QtTreePeer>(TPeerKind::TreeView);
  Add<TGridPeer, QtGridPeer>(TPeerKind::Grid);
  return true;
}();
}  // namespace

std::unique_ptr<TMenuItemPeer> WidgetBackend::CreateMenuPeer(TMenuPeerKind kind, TMenuPeerEvents* sink) {
  // Without a QApplication no menu peer exists, so callers must handle null.
  if (!Available()) return nullptr;
  return std::make_unique<QtMenuPeer>(kind, sink);
}

// Without a window system: a fixed-metric estimate keeps layout deterministic.
TSize WidgetBackend::TextExtent(const TFont& font, const std::string& text) {
  // Drops the sign of the font height, so -12 and 12 give the same pixel size.
  int px = std::abs(font.Height());
  if (!Available()) {
    int chars = 0;
    // Counts UTF-8 code points by skipping continuation bytes (10xxxxxx). For example, "héllo" is
    // 6 bytes but 5 characters; at px 12 this gives width lround(5*12*0.55)=33 and height
    // lround(14.4)=14.
    for (unsigned char c : text)
      if ((c & 0xC0) != 0x80) ++chars;
    return {int(std::lround(chars * px * 0.55)), int(std::lround(px * 1.2))};
  }
  QFontMetrics fm(QtConvert::Font(font));
  return {fm.horizontalAdvance(QtConvert::Str(text)), fm.height()};
}

// Both paths take the height from the font alone, so the sample text only changes the width, which
// is discarded here.
int WidgetBackend::TextHeight(const TFont& font) { return TextExtent(font, "Wg").cy; }

TSize WidgetBackend::WrappedTextExtent(const TFont& font, const std::string& text, int maxWidth) {
  if (!Available()) {
    TSize one = TextExtent(font, text);
    // This is a ceiling division. For example, a one-line width of 250 with maxWidth 100 gives
    // (250+99)/100 = 3 lines, so the result is {100, 3*cy}. A maxWidth of zero or less counts as
    // one line.
    int lines = maxWidth > 0 ? std::max(1, (one.cx + maxWidth - 1) / maxWidth) : 1;
    return {std::min(one.cx, maxWidth), one.cy * lines};
  }
  QFontMetrics fm(QtConvert::Font(font));
  // Lays the text out in a box maxWidth wide (at least 1) and 100000 tall, so word wrapping bounds
  // the width while the height is practically unlimited.
  QRect r = fm.boundingRect(QRect(0, 0, std::max(1, maxWidth), 100000), Qt::TextWordWrap, QtConvert::Str(text));
  return {r.width(), r.height()};
}

std::vector<std::string> WidgetBackend::FontFamilies() {
  std::vector<std::string> families;
  // Font families need only a QGuiApplication, not widgets; with no such application the list is
  // empty.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    for (const QString& family : QFontDatabase::families()) families.push_back(QtConvert::Str(family));
  return families;
}

TRect WidgetBackend::ScreenRect() {
  // Without widgets or a primary screen, a fixed 1024x768 area at the origin is reported.
  if (!Available() || !QGuiApplication::primaryScreen()) return {0, 0, 1024, 768};
  QRect g = QGuiApplication::primaryScreen()->geometry();
  return TRect::Bounds(g.x(), g.y(), g.width(), g.height());
}

int WidgetBackend::ScreenColorDepth() {
  // Falls back to 24 bits per pixel when there is no screen to ask.
  if (!Available() || !QGuiApplication::primaryScreen()) return 24;
  return QGuiApplication::primaryScreen()->depth();
}

void WidgetBackend::SmallCaptionFont(TFont& font) {
  // Without widgets, the default QFont stands in for the system title font. A point size of zero
  // or less, as Qt reports for pixel-sized fonts, is treated as 9. The result is one point smaller
  // but never below 6: a 10pt title gives 9pt, and a 6.5pt title gives 6pt.
  QFont q = Available() ? QFontDatabase::systemFont(QFontDatabase::TitleFont) : QFont();
  // Small captions use the title family a step smaller.
  q.setPointSizeF(std::max(6.0, (q.pointSizeF() > 0 ? q.pointSizeF() : 9.0) - 1.0));
  QtConvert::ToFont(q, QColor(), font);
}

TRect WidgetBackend::WorkArea() {
  if (!Available() || !QGuiApplication::primaryScreen()) return {0, 0, 1024, 768};
  // Uses availableGeometry, which excludes areas the platform reserves for panels and docks.
  QRect g = QGuiApplication::primaryScreen()->availableGeometry();
  return TRect::Bounds(g.x(), g.y(), g.width(), g.height());
}

TPoint WidgetBackend::CursorPos() {
  if (!Available()) return {0, 0};
  QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

void WidgetBackend::SetCursorPos(TPoint p) {
  // Silently does nothing without widgets.
  if (Available()) QCursor::setPos(p.X, p.Y);
}

uint32_t WidgetBackend::ColorToRGB(TColor c) {
  // A value whose top byte is not 0xFF is taken as plain RGB and only masked, so 0x00123456 and
  // 0x02123456 both give 0x123456. Only values with the top byte 0xFF go through the Qt colour
  // conversion.
  if ((uint32_t(c) & 0xFF000000u) != 0xFF000000u) return uint32_t(c) & 0x00FFFFFFu;
  return uint32_t(QtConvert::FromColor(QtConvert::Color(c)));
}

void WidgetBackend::ProcessEvents(bool wait) {
  if (!QCoreApplication::instance()) return;
  // With wait set, blocks until at least one event arrives before processing.
  QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents : QEventLoop::AllEvents);
  // Widgets released during nested loops go now, not only when the outer loop returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WidgetBackend::WakeUp() {
  if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

// Without an application the function runs at once on the caller's thread. Otherwise it is queued
// and runs later in the application's event loop, never inside this call.
void WidgetBackend::PostCall(std::function<void()> fn) {
  if (!QCoreApplication::instance()) {
    fn();
    return;
  }
  PostFromAnyThread(std::move(fn));
}

// Returns false only when no application exists. The queued lambda swallows every exception, so a
// throwing call cannot unwind through Qt's event dispatch.
bool WidgetBackend::PostFromAnyThread(std::function<void()> fn) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  // A queued call is delivered through the application's event queue, which is thread-safe.
  QMetaObject::invokeMethod(
      app,
      [fn = std::move(fn)] {
        try {
          fn();
        } catch (...) {
        }
      },
      Qt::QueuedConnection);
  return true;
}

// Returns null without an application; callers must check before using the timer.
std::unique_ptr<TTimerPeer> WidgetBackend::CreateTimer(std::function<void()> onTimeout) {
  if (!QCoreApplication::instance()) return nullptr;
  return std::make_unique<QtTimerPeer>(std::move(onTimeout));
}

void WidgetBackend::Beep() {
  if (Available()) QApplication::beep();
}

void WidgetBackend::SetOverrideCursor(int cursor) {
  if (!Available()) return;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (cursor != 0) QApplication::setOverrideCursor(QCursor(QtConvert::Cursor(cursor)));
}

uintptr_t WidgetBackend::CreateHiddenWindow() {
  if (!Available()) return 0;
  // Created once and kept for the life of the process. WA_NativeWindow forces a real platform
  // window, so winId() returns a platform handle. Without widgets the result is 0.
  static QWidget* hidden = nullptr;
  if (!hidden) {
    hidden = new QWidget;
    hidden->setAttribute(Qt::WA_NativeWindow);
  }
  return uintptr_t(hidden->winId());
}

void WidgetBackend::SetApplicationTitle(const std::string& title) {
  if (Available()) QApplication::setApplicationDisplayName(QtConvert::Str(title));
}

bool WidgetBackend::ApplicationActive() {
  return Available() && QApplication::applicationState() == Qt::ApplicationActive;
}

// Each call replaces the handler, but the signal is connected only once. If the first call happens
// before a QApplication exists, connected stays false and a later call makes the connection.
void WidgetBackend::SetApplicationActivationHandler(void (*handler)(bool active)) {
  static void (*current)(bool) = nullptr;
  static bool connected = false;
  current = handler;
  if (connected || !Available()) return;
  connected = true;
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, [](Qt::ApplicationState state) {
    // Starts as not active, so the first activation is reported. Changes between two inactive
    // states are filtered out; only crossings between active and not active reach the handler.
    static bool wasActive = false;
    bool active = state == Qt::ApplicationActive;
    if (active == wasActive) return;
    wasActive = active;
    if (current) current(active);
  });
}

namespace {
// Function-local, so the frame is created lazily; the QPointer reads null if the rubber band is
// deleted.
QPointer<QRubberBand>& dragFrame() {
  static QPointer<QRubberBand> frame;
  return frame;
}
}  // namespace

// Hit test. It walks from the deepest widget at the point up through its parents until it reaches
// a widget owned by a peer whose sink names a component. The whole top-level window of skip and
// the drag frame are ignored. Returns null when no window yields a component.
TComponent* WidgetBackend::ComponentAt(TPoint screen, TWidgetPeer* skip) {
  if (!Available()) return nullptr;
  QPoint p(screen.X, screen.Y);
  QWidget* skipped = skip ? QtWidgetPeer::Of(skip)->Widget()->window() : nullptr;
  // The active window first, then the others, so overlapping windows favour the one in front.
  QList<QWidget*> tops = QApplication::topLevelWidgets();
  if (QWidget* active = QApplication::activeWindow()) {
    tops.removeAll(active);
    tops.prepend(active);
  }
  for (QWidget* top : tops) {
    // frameGeometry includes the window decoration; a point there finds no child, and the walk
    // starts from the top-level window itself.
    if (!top->isVisible() || top == skipped || top == dragFrame().data() || !top->frameGeometry().contains(p)) continue;
    QWidget* w = top->childAt(top->mapFromGlobal(p));
    if (!w) w = top;
    for (; w; w = w->parentWidget())
      if (QtWidgetPeer* peer = QtWidgetPeer::Owner(w))
        if (TComponent* c = peer->Sink()->PeerComponent()) return c;
  }
  return nullptr;
}

void WidgetBackend::ShowDragFrame(const TRect& rect) {
  if (!Available()) return;
  if (!dragFrame()) {
    // Created without a parent, so it is a top-level window of its own. Mouse events pass through
    // it to the widgets below.
    dragFrame() = new QRubberBand(QRubberBand::Rectangle);
    dragFrame()->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  dragFrame()->setGeometry(rect.Left, rect.Top, rect.Width(), rect.Height());
  dragFrame()->show();
}

void WidgetBackend::HideDragFrame() {
  if (dragFrame()) dragFrame()->hide();
}

namespace {
std::string& localClipboard() {
  static std::string* local = new std::string;
  return *local;
}
}  // namespace

std::string WidgetBackend::ClipboardText() {
  if (!Available()) return localClipboard();
  return QtConvert::Str(QGuiApplication::clipboard()->text());
}

void WidgetBackend::SetClipboardText(const std::string& text) {
  if (!Available()) {
    localClipboard() = text;
    return;
  }
  QGuiApplication::clipboard()->setText(QtConvert::Str(text));
}

}  // namespace qv
