/*
 * Creates the peer for panel-like kinds. Group boxes get a QGroupBox; every other kind gets a
 * QtPaintWidget whose painter callback is PaintFace. The setters store caption, bevel, border and
 * alignment state and then request a repaint. On the next paint, PaintFace reads that state and
 * draws the face, but only for the Panel kind. It then hands the painter to the control through a
 * QtCanvasPeer whenever the sink paints. A group box shows the caption as its title instead of
 * painting it.
 */
#include "toolkit/qt/qtpanelpeer.h"

#include <QGroupBox>
#include <QPainter>
#include "toolkit/qt/qtcanvaspeer.h"
#include "toolkit/qt/qtconvert.h"

namespace qv {

namespace {
// Called from the base-class initializer, so the widget's type is fixed before the constructor
// body runs. The dynamic_cast in the body relies on that.
QWidget* MakeWidget(TPeerKind kind) {
  if (kind == TPeerKind::GroupBox) return new QGroupBox;
  return new QtPaintWidget;
}
}  // namespace

QtPanelPeer::QtPanelPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, MakeWidget(kind)) {
  if (kind == TPeerKind::Panel) {
    // Panel kind starts with outer cut 2, which PaintFace draws light on the top and left and dark
    // on the bottom and right. Every other kind starts with no outer bevel.
    bevelOuter_ = 2;
  } else {
    bevelOuter_ = 0;
  }
  // A QGroupBox is no QtPaintWidget, so the cast fails and group boxes never get PaintFace as
  // their painter.
  if (auto* w = dynamic_cast<QtPaintWidget*>(Widget())) w->painter = [this](QPainter& p) { PaintFace(p); };
  // StrongFocus lets custom controls take the focus by tab and by click.
  if (kind == TPeerKind::Custom) Widget()->setFocusPolicy(Qt::StrongFocus);
  if (kind == TPeerKind::PaintBox) transparent_ = true;
}

void QtPanelPeer::SetText(const std::string& text) {
  text_ = text;
  // A group box shows the caption as its title. Other kinds repaint, so PaintFace draws text_.
  if (auto* g = qobject_cast<QGroupBox*>(Widget()))
    g->setTitle(QtConvert::Str(text));
  else
    Widget()->update();
}

void QtPanelPeer::SetColor(TColor color) {
  if (Kind() == TPeerKind::PaintBox) return;  // paint boxes show their parent through
  QtWidgetPeer::SetColor(color);
}

void QtPanelPeer::SetBevels(TBevelCut outer, TBevelCut inner, int width) {
  // The enums are stored as ints. PaintFace draws cuts 1 and 2 as lines, reserves space for cut 3,
  // and ignores any other value.
  bevelOuter_ = int(outer);
  bevelInner_ = int(inner);
  bevelWidth_ = width;
  Widget()->update();
}

void QtPanelPeer::SetBorderStyle(TBorderStyle v) {
  borderStyle_ = int(v);
  Widget()->update();
}

void QtPanelPeer::SetAlignment(TAlignment v) {
  alignment_ = int(v);
  Widget()->update();
}

void QtPanelPeer::SetBorderWidth(int v) {
  borderWidth_ = v;
  Widget()->update();
}

// Panel face: raised/lowered bevels, border and the centred caption; then the control's paint.
void QtPanelPeer::PaintFace(QPainter& p) {
  // r shrinks as each layer is drawn, so the inner bevel and the caption sit inside the border and
  // the outer bevel.
  QRect r = Widget()->rect();
  if (Kind() == TPeerKind::Panel) {
    QPalette pal = Widget()->palette();
    // Each pass draws one rectangle and then insets r by a pixel. For cut 2 and width 1 on a
    // 100×40 widget, the lines run along x 0..99 and y 0..39, and r becomes (1,1)-(98,38).
    auto bevel = [&](int cut) {
      if (cut == 1 || cut == 2) {
        QColor tl = cut == 2 ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
        QColor br = cut == 2 ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
        for (int i = 0; i < bevelWidth_; ++i) {
          p.setPen(tl);
          p.drawLine(r.left(), r.top(), r.right(), r.top());
          p.drawLine(r.left(), r.top(), r.left(), r.bottom());
          p.setPen(br);
          p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
          p.drawLine(r.right(), r.top(), r.right(), r.bottom());
          r.adjust(1, 1, -1, -1);
        }
      } else if (cut == 3) {
        r.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
      }
    };
    // Border style 1 adds one shadow-coloured line outside the bevels and takes a pixel off each
    // side.
    if (borderStyle_ == 1) {
      p.setPen(pal.color(QPalette::Shadow));
      p.drawRect(r.adjusted(0, 0, -1, -1));
      r.adjust(1, 1, -1, -1);
    }
    bevel(bevelOuter_);
    // borderWidth_ leaves a gap of that many pixels between the outer and inner bevels.
    r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    bevel(bevelInner_);
    if (!text_.empty()) {
      p.setPen(pal.color(QPalette::WindowText));
      p.setFont(Widget()->font());
      // 0 aligns left, 1 aligns right, and any other value centres, including the default 2.
      // TextShowMnemonic underlines the character after '&'.
      int flags = (alignment_ == 0   ? Qt::AlignLeft
                   : alignment_ == 1 ? Qt::AlignRight
                                     : Qt::AlignHCenter) |
                  Qt::AlignVCenter | Qt::TextShowMnemonic;
      p.drawText(r, flags, QtConvert::Str(text_));
    }
  }
  // The control's own painting runs after the face, so it draws over it. This happens for every
  // kind that has a painter, not only for panels.
  if (!Sink()->PeerPaints()) return;
  QtCanvasPeer canvas(p);
  Call([&] { Sink()->PeerPaint(&canvas); });
}

}  // namespace qv
