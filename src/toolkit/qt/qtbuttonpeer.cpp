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
  QObject::connect(Button(), &QAbstractButton::clicked, link, [link] {
    if (link->peer) static_cast<QtButtonPeer*>(link->peer)->Call([link] { link->peer->Sink()->PeerClicked(); });
  });
}

void QtButtonPeer::SetGlyph(TGraphic* g) {
  if (!g || g->Empty()) {
    Button()->setIcon(QIcon());
    return;
  }
  Button()->setIcon(QIcon(QPixmap::fromImage(QtImagePeer::Of(*g->Image()))));
  Button()->setIconSize(QSize(g->Width(), g->Height()));
}

QAbstractButton* QtButtonPeer::Button() const { return static_cast<QAbstractButton*>(Widget()); }

void QtButtonPeer::SetText(const std::string& text) { Button()->setText(QtConvert::Str(text)); }
std::string QtButtonPeer::Text() const { return QtConvert::Str(Button()->text()); }

int64_t QtButtonPeer::GetInt(TPeerProp prop) const {
  switch (prop) {
    case TPeerProp::Checked:
    case TPeerProp::Down: return Button()->isChecked();
    case TPeerProp::State:
      if (auto* cb = qobject_cast<QCheckBox*>(Button()))
        return cb->checkState() == Qt::Checked ? 1 : cb->checkState() == Qt::PartiallyChecked ? 2 : 0;
      return Button()->isChecked();
    default: return 0;
  }
}

void QtButtonPeer::SetInt(TPeerProp prop, int64_t v) {
  switch (prop) {
    case TPeerProp::Checked:
    case TPeerProp::Down:
      Button()->setCheckable(Button()->isCheckable() || v || Kind() != TPeerKind::SpeedButton);
      Button()->setChecked(v != 0);
      break;
    case TPeerProp::State:
      if (auto* cb = qobject_cast<QCheckBox*>(Button()))
        cb->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
      break;
    case TPeerProp::AllowGrayed:
      if (auto* cb = qobject_cast<QCheckBox*>(Button())) cb->setTristate(v != 0);
      break;
    case TPeerProp::Default:
      if (auto* pb = qobject_cast<QPushButton*>(Button())) pb->setDefault(v != 0);
      break;
    case TPeerProp::Flat:
      if (auto* tb = qobject_cast<QToolButton*>(Button())) tb->setAutoRaise(v != 0);
      if (auto* pb = qobject_cast<QPushButton*>(Button())) pb->setFlat(v != 0);
      break;
    case TPeerProp::Alignment:
      // Check boxes: taLeftJustify puts the text left of the box.
      Button()->setLayoutDirection(v == 0 && Kind() != TPeerKind::Button ? Qt::RightToLeft : Qt::LeftToRight);
      break;
    case TPeerProp::WordWrap: break;
    default: break;
  }
}

}  // namespace qv
