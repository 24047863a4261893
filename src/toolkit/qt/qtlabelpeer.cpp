/*
 * Backs a static text control with a QLabel. Each setter stores its value and then calls Apply,
 * which rebuilds the label's text, alignment and background from all stored fields at once; word
 * wrap is the one setting written straight to the label. Because Apply reapplies everything, the
 * setters can be called in any order. A hint window is the same label turned into a tool-tip
 * window with a small margin.
 */
#include "toolkit/qt/qtlabelpeer.h"

#include <QLabel>
#include "toolkit/qt/qtconvert.h"

namespace qv {

QtLabelPeer::QtLabelPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QLabel) {
  // Plain text keeps markup-like characters literal; ampersands are handled by Apply instead.
  Label()->setTextFormat(Qt::PlainText);
  // The label keeps receiving mouse events rather than letting them pass through to what lies
  // beneath.
  Label()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  if (kind == TPeerKind::HintWindow) {
    Label()->setWindowFlags(Qt::ToolTip);
    Label()->setMargin(2);
  }
}

QLabel* QtLabelPeer::Label() const { return static_cast<QLabel*>(Widget()); }

void QtLabelPeer::SetText(const std::string& text) {
  text_ = text;
  Apply();
}

void QtLabelPeer::SetColor(TColor color) {
  color_ = color;
  Apply();
}

void QtLabelPeer::SetTransparent(bool v) {
  transparent_ = v;
  Apply();
}

void QtLabelPeer::SetShowAccelChar(bool v) {
  showAccel_ = v;
  Apply();
}

void QtLabelPeer::SetAlignment(TAlignment v) {
  alignment_ = int(v);
  Apply();
}

void QtLabelPeer::SetLayout(TTextLayout v) {
  layout_ = int(v);
  Apply();
}

void QtLabelPeer::SetWordWrap(bool v) {
  Label()->setWordWrap(v);
  Apply();
}

// "&x" marks an accelerator (shown without the ampersand), "&&" is a literal ampersand.
void QtLabelPeer::Apply() {
  QString t = QtConvert::Str(text_);
  if (showAccel_) {
    QString out;
    for (int i = 0; i < t.size(); ++i) {
      if (t[i] == '&') {
        // Example: "Save && &Exit" becomes "Save & Exit"; a lone ampersand at the very end is
        // dropped.
        if (i + 1 < t.size() && t[i + 1] == '&') out += '&', ++i;
        continue;
      }
      out += t[i];
    }
    t = out;
  }
  Label()->setText(t);
  // Stored values 1 and 2 mean right and centre horizontally, centre and bottom vertically; any
  // other value falls back to left and top.
  Qt::Alignment a = alignment_ == 1 ? Qt::AlignRight : alignment_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  a |= layout_ == 1 ? Qt::AlignVCenter : layout_ == 2 ? Qt::AlignBottom : Qt::AlignTop;
  Label()->setAlignment(a);
  // Only a real colour on a non-transparent label is filled; otherwise auto fill is off and no
  // background is painted.
  bool fill = !transparent_ && color_ != clNone && color_ != clDefault;
  Label()->setAutoFillBackground(fill);
  if (fill) {
    QPalette pal = Label()->palette();
    pal.setColor(QPalette::Window, QtConvert::Color(color_));
    Label()->setPalette(pal);
  }
}

}  // namespace qv
