/*
 * Builds a scroll box from a QtPaintWidget frame with three children: a client widget and two
 * scroll bars. Layout places them. From the frame size and the content extents hRange_ and
 * vRange_, it decides which bars are needed, gives the client what is left, and sets each bar's
 * range to the content minus the visible extent. Bar value changes made by the user are sent to
 * the sink with code 0 for horizontal and 1 for vertical. Changes made by Layout or SetScrollPos
 * run under updating_ and are not reported.
 */
#include "toolkit/qt/qtscrollboxpeer.h"

#include <QPainter>
#include <QScrollBar>

namespace qv {

QtScrollBoxPeer::QtScrollBoxPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QtPaintWidget) {
  client_ = new QtPaintWidget(Widget());
  AddInput(client_);
  horz_ = new QScrollBar(Qt::Horizontal, Widget());
  vert_ = new QScrollBar(Qt::Vertical, Widget());
  // With border_ 1, the frame draws a one-pixel dark rectangle round the inside of its edge.
  static_cast<QtPaintWidget*>(Widget())->painter = [this](QPainter& p) {
    if (border_) {
      p.setPen(Widget()->palette().color(QPalette::Dark));
      p.drawRect(Widget()->rect().adjusted(0, 0, -1, -1));
    }
  };
  QtEventLink* link = Link();
  // Each bar gets its own connection. The code captured in the lambda tells the sink which bar
  // moved.
  auto hook = [link](QScrollBar* bar, int code) {
    QObject::connect(bar, &QAbstractSlider::valueChanged, link, [link, code](int v) {
      auto* self = static_cast<QtScrollBoxPeer*>(link->peer);
      if (!self || self->updating_) return;
      int pos = v;
      self->Call([&] { self->Sink()->PeerScrolled(code, pos); });
    });
  };
  hook(horz_, 0);
  hook(vert_, 1);
  Layout();
}

void QtScrollBoxPeer::SetBounds(const TRect& bounds) {
  QtWidgetPeer::SetBounds(bounds);
  Layout();
}

void QtScrollBoxPeer::Layout() {
  // w and h are the space inside the border.
  int w = Widget()->width() - 2 * border_, h = Widget()->height() - 2 * border_;
  int sb = vert_->sizeHint().width(), sh = horz_->sizeHint().height();
  bool showV = vRange_ > h, showH = hRange_ > w;
  // Each shown bar narrows the other direction. For a 100×100 frame with border 1, bars 16 thick,
  // hRange 90 and vRange 200: w=h=98, showV is true, then showH is true because 90 > 82, and showV
  // stays true.
  if (showV) showH = hRange_ > w - sb;
  if (showH) showV = vRange_ > h - sh;
  int cw = w - (showV ? sb : 0), ch = h - (showH ? sh : 0);
  // Clamped so a frame smaller than its bars gives an empty client, not a negative size.
  client_->setGeometry(border_, border_, std::max(0, cw), std::max(0, ch));
  updating_ = true;
  vert_->setVisible(showV);
  horz_->setVisible(showH);
  vert_->setGeometry(border_ + cw, border_, sb, ch);
  horz_->setGeometry(border_, border_ + ch, cw, sh);
  // The maximum is content minus visible extent. With vRange 200 and ch 82 the bar runs 0..118,
  // with a page step of 82.
  vert_->setRange(0, std::max(0, vRange_ - ch));
  vert_->setPageStep(std::max(1, ch));
  horz_->setRange(0, std::max(0, hRange_ - cw));
  horz_->setPageStep(std::max(1, cw));
  updating_ = false;
}

int QtScrollBoxPeer::ScrollPos(TScrollBarKind bar) const { return (bar == sbHorizontal ? horz_ : vert_)->value(); }

void QtScrollBoxPeer::SetScrollRange(TScrollBarKind bar, int range) {
  (bar == sbHorizontal ? hRange_ : vRange_) = range;
  // A new range can show or hide a bar, so the whole layout is redone.
  Layout();
}

void QtScrollBoxPeer::SetScrollIncrement(TScrollBarKind bar, int increment) {
  (bar == sbHorizontal ? horz_ : vert_)->setSingleStep(increment);
}

void QtScrollBoxPeer::SetScrollPos(TScrollBarKind bar, int pos) {
  updating_ = true;
  (bar == sbHorizontal ? horz_ : vert_)->setValue(pos);
  updating_ = false;
}

void QtScrollBoxPeer::SetBorderStyle(TBorderStyle v) {
  border_ = v != bsNone ? 1 : 0;
  Layout();
}

}  // namespace qv
