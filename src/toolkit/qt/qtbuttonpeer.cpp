/*
 * Backs the toolkit's button controls with Qt buttons. The peer kind picks the widget class at
 * construction, and every accessor reaches it through Button(). Setters that concern only one
 * widget class test the actual type and do nothing for the others. Clicks return through the event
 * link to the sink's PeerClicked.
 */
#include "toolkit/qt/qtbuttonpeer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include "toolkit/graphics/tgraphic.h"
#include "toolkit/qt/qtconvert.h"
#include "toolkit/qt/qtimagepeer.h"

namespace qv {

namespace {
// Kinds not listed fall back to QPushButton. Its autoDefault is off, so it becomes a dialog's
// default button only through SetDefault.
QWidget* MakeButton(TPeerKind kind) {
  switch (kind) {
    case TPeerKind::CheckBox: return new QCheckBox;
    case TPeerKind::RadioButton: {
      auto* r = new QRadioButton;
      r->setAutoExclusive(false);  // the controls keep their groups themselves
      return r;
    }
    case TPeerKind::SpeedButton: {
      auto* t = new QToolButton;
      // Speed buttons never take keyboard focus.
      t->setFocusPolicy(Qt::NoFocus);
      return t;
    }
    default: {
      auto* b = new QPushButton;
      b->setAutoDefault(false);
      return b;
    }
  }
}
}  // namespace

QtButtonPeer::QtButtonPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, MakeButton(kind)) {
  QtEventLink* link = Link();
  // link->peer is checked on every click, so a click arriving after the peer has left the link
  // does nothing.
  QObject::connect(Button(), &QAbstractButton::clicked, link, [link] {
    if (link->peer) static_cast<QtButtonPeer*>(link->peer)->Call([link] { link->peer->Sink()->PeerClicked(); });
  });
}

void QtButtonPeer::SetGlyph(TGraphic* g) {
  // A null or empty graphic clears the icon.
  if (!g || g->Empty()) {
    Button()->setIcon(QIcon());
    return;
  }
  Button()->setIcon(QIcon(QPixmap::fromImage(QtImagePeer::Of(*g->Image()))));
  // The icon size is set to the graphic's size, so the glyph is shown at its own size rather than
  // the style's default.
  Button()->setIconSize(QSize(g->Width(), g->Height()));
}

QAbstractButton* QtButtonPeer::Button() const { return static_cast<QAbstractButton*>(Widget()); }

void QtButtonPeer::SetText(const std::string& text) { Button()->setText(QtConvert::Str(text)); }
std::string QtButtonPeer::Text() const { return QtConvert::Str(Button()->text()); }

bool QtButtonPeer::Checked() const { return Button()->isChecked(); }

void QtButtonPeer::SetChecked(bool v) {
  // Buttons of every other kind always become checkable. A speed button becomes checkable only
  // when first set to true, so SetChecked(false) never turns a plain speed button into a toggle.
  Button()->setCheckable(Button()->isCheckable() || v || Kind() != TPeerKind::SpeedButton);
  Button()->setChecked(v);
}

// For check boxes: 0 unchecked, 1 checked, 2 grayed. Other buttons report 0 or 1 from their
// checked state.
int QtButtonPeer::State() const {
  if (auto* cb = qobject_cast<QCheckBox*>(Button()))
    return cb->checkState() == Qt::Checked ? 1 : cb->checkState() == Qt::PartiallyChecked ? 2 : 0;
  return Button()->isChecked();
}

// Only check boxes have a state to set; other buttons ignore the call.
void QtButtonPeer::SetState(int v) {
  if (auto* cb = qobject_cast<QCheckBox*>(Button()))
    cb->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void QtButtonPeer::SetAllowGrayed(bool v) {
  if (auto* cb = qobject_cast<QCheckBox*>(Button())) cb->setTristate(v);
}

void QtButtonPeer::SetDefault(bool v) {
  if (auto* pb = qobject_cast<QPushButton*>(Button())) pb->setDefault(v);
}

void QtButtonPeer::SetFlat(bool v) {
  if (auto* tb = qobject_cast<QToolButton*>(Button())) tb->setAutoRaise(v);
  if (auto* pb = qobject_cast<QPushButton*>(Button())) pb->setFlat(v);
}

// Check boxes: taLeftJustify puts the text left of the box.
void QtButtonPeer::SetAlignment(TAlignment v) {
  // A right-to-left layout puts the text to the left of the indicator. Push buttons of kind Button
  // always stay left-to-right.
  Button()->setLayoutDirection(v == taLeftJustify && Kind() != TPeerKind::Button ? Qt::RightToLeft : Qt::LeftToRight);
}

}  // namespace qv
