/*
 * Builds the tab control from a QtPaintWidget frame with a QTabBar child. Layout places the bar
 * along the edge given by position_ (1 bottom, 2 left, 3 right, else top) with thickness strip_.
 * PaintFrame draws the style's tab-widget frame on the remaining pane. current_ holds the index
 * the control has accepted. User changes go through UserChanged, which asks the sink and puts the
 * bar back if refused. Changes made by the peer run under updating_ so the resulting signals are
 * ignored.
 */
#include "toolkit/qt/qttabpeer.h"

#include <QIcon>
#include <QPixmap>
#include "toolkit/qt/qtimagepeer.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include "toolkit/qt/qtconvert.h"

namespace qv {

namespace {
// Any position other than 1, 2 and 3 gives tabs along the top.
QTabBar::Shape ShapeOf(int position) {
  switch (position) {
    case 1: return QTabBar::RoundedSouth;
    case 2: return QTabBar::RoundedWest;
    case 3: return QTabBar::RoundedEast;
    default: return QTabBar::RoundedNorth;
  }
}
}  // namespace

QtTabPeer::QtTabPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QtPaintWidget) {
  bar_ = new QTabBar(Widget());
  // Tabs keep their natural width and scroll with buttons when they do not fit.
  bar_->setExpanding(false);
  bar_->setUsesScrollButtons(true);
  bar_->setFocusPolicy(Qt::StrongFocus);
  AddInput(bar_);
  static_cast<QtPaintWidget*>(Widget())->painter = [this](QPainter& p) { PaintFrame(p); };
  QtEventLink* link = Link();
  QObject::connect(bar_, &QTabBar::currentChanged, link, [link](int index) {
    if (auto* self = static_cast<QtTabPeer*>(link->peer)) self->UserChanged(index);
  });
  Layout();
}

// A change the user made: the control may refuse it, then the old tab comes back.
void QtTabPeer::UserChanged(int index) {
  // The peer's own changes are ignored, as is a re-selection of the tab already accepted.
  if (updating_ || index == current_) return;
  bool accepted = true;
  // If Call fails, current_ stays as it was and the bar is left on the new tab.
  if (!Call([&] { accepted = Sink()->PeerTabSelected(index); })) return;
  if (accepted) {
    current_ = index;
    return;
  }
  updating_ = true;
  // The old tab is restored under updating_, so the currentChanged this raises is ignored.
  bar_->setCurrentIndex(current_);
  updating_ = false;
}

QWidget* QtTabPeer::FocusWidget() const { return bar_; }

void QtTabPeer::SetBounds(const TRect& bounds) {
  QtWidgetPeer::SetBounds(bounds);
  Layout();
}

void QtTabPeer::Layout() {
  int w = Widget()->width(), h = Widget()->height();
  bar_->setShape(ShapeOf(position_));
  switch (position_) {
    case 1: bar_->setGeometry(0, h - strip_, w, strip_); break;
    case 2: bar_->setGeometry(0, 0, strip_, h); break;
    case 3: bar_->setGeometry(w - strip_, 0, strip_, h); break;
    default: bar_->setGeometry(0, 0, w, strip_); break;
  }
  // Keeps the bar above the sheets, which share the same parent.
  bar_->raise();
  Widget()->update();
}

void QtTabPeer::PaintFrame(QPainter& p) {
  // The pane is the widget minus the strip. For a 200×150 widget with a 24-pixel top strip, the
  // pane's top becomes 24.
  QRect pane = Widget()->rect();
  switch (position_) {
    case 1: pane.setBottom(pane.bottom() - strip_); break;
    case 2: pane.setLeft(pane.left() + strip_); break;
    case 3: pane.setRight(pane.right() - strip_); break;
    default: pane.setTop(pane.top() + strip_); break;
  }
  QStyleOptionTabWidgetFrame opt;
  opt.initFrom(Widget());
  opt.rect = pane;
  opt.shape = ShapeOf(position_);
  opt.tabBarSize = bar_->size();
  Widget()->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, Widget());
}

void QtTabPeer::SetItemIndex(int index) {
  current_ = index;
  updating_ = true;
  bar_->setCurrentIndex(current_);
  updating_ = false;
}

void QtTabPeer::SetTabPosition(int position) {
  position_ = position;
  Layout();
}

void QtTabPeer::SetTabStripSize(int size) {
  strip_ = size;
  Layout();
}

// Style 2 gives document mode; any other value gives normal tabs.
void QtTabPeer::SetTabStyle(int style) { bar_->setDocumentMode(style == 2); }

void QtTabPeer::ItemInsert(int index, const std::string& text) {
  updating_ = true;
  bar_->insertTab(index, QtConvert::Str(text));
  // Inserting can shift the bar's own current tab, so it is put back on the index the control
  // holds as current.
  bar_->setCurrentIndex(current_);
  updating_ = false;
}

void QtTabPeer::ItemDelete(int index) {
  updating_ = true;
  // current_ is not adjusted for the removed tab.
  bar_->removeTab(index);
  updating_ = false;
}

void QtTabPeer::ItemSet(int index, const std::string& text) { bar_->setTabText(index, QtConvert::Str(text)); }

void QtTabPeer::ItemsClear() {
  updating_ = true;
  while (bar_->count() > 0) bar_->removeTab(bar_->count() - 1);
  updating_ = false;
}

int QtTabPeer::ItemAt(TPoint p) const {
  QPoint local(p.X, p.Y);
  // p is in widget coordinates. Points outside the bar give -1; points inside are converted to the
  // bar's coordinates, and tabAt gives -1 for gaps between tabs.
  if (!bar_->geometry().contains(local)) return -1;
  return bar_->tabAt(local - bar_->pos());
}

void QtTabPeer::SetItemImage(int index, const TImagePeer* image) {
  // Indexes outside the bar's tabs are ignored.
  if (index < 0 || index >= bar_->count()) return;
  bar_->setTabIcon(index, image && !image->Empty() ? QIcon(QPixmap::fromImage(QtImagePeer::Of(*image))) : QIcon());
  // The icon size is shared by all tabs, so the last non-empty image sets it for every tab.
  if (image && !image->Empty()) bar_->setIconSize(QSize(image->Width(), image->Height()));
}

}  // namespace qv
