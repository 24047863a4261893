#include "toolkit/qt/qtcombopeer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include "toolkit/qt/qtconvert.h"

namespace qv {

QtComboPeer::QtComboPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QComboBox) {
  Combo()->setEditable(true);
  Combo()->setInsertPolicy(QComboBox::NoInsert);
  ConnectEdit();
  QtEventLink* link = Link();
  QObject::connect(Combo(), qOverload<int>(&QComboBox::activated), link, [link](int) {
    auto* self = static_cast<QtComboPeer*>(link->peer);
    if (self && !self->updating_) self->Call([self] { self->Sink()->PeerSelected(); });
  });
}

QComboBox* QtComboPeer::Combo() const { return static_cast<QComboBox*>(Widget()); }

void QtComboPeer::ConnectEdit() {
  if (QLineEdit* e = Combo()->lineEdit()) {
    AddInput(e);
    QtEventLink* link = Link();
    QObject::connect(e, &QLineEdit::textEdited, link, [link](const QString&) {
      auto* self = static_cast<QtComboPeer*>(link->peer);
      if (self && !self->updating_) self->Call([self] { self->Sink()->PeerChanged(); });
    });
  }
}

void QtComboPeer::ApplyColor(const QColor& c) {
  QPalette pal = Combo()->palette();
  pal.setColor(QPalette::Base, c);
  Combo()->setPalette(pal);
}

void QtComboPeer::SetText(const std::string& text) {
  updating_ = true;
  QString t = QtConvert::Str(text);
  if (Combo()->isEditable())
    Combo()->setEditText(t);
  else
    Combo()->setCurrentIndex(Combo()->findText(t));
  updating_ = false;
}

std::string QtComboPeer::Text() const { return QtConvert::Str(Combo()->currentText()); }

int64_t QtComboPeer::GetInt(TPeerProp prop) const {
  switch (prop) {
    case TPeerProp::ItemIndex: return Combo()->currentIndex();
    case TPeerProp::DroppedDown: return Combo()->view()->isVisible();
    default: return 0;
  }
}

void QtComboPeer::SetInt(TPeerProp prop, int64_t v) {
  updating_ = true;
  switch (prop) {
    case TPeerProp::ItemIndex: {
      QString keep = Combo()->currentText();
      Combo()->setCurrentIndex(v >= 0 && v < Combo()->count() ? int(v) : -1);
      if (v < 0 && Combo()->isEditable()) Combo()->setEditText(QString());
      break;
    }
    case TPeerProp::ComboStyle: {
      bool editable = v == 0 || v == 1;  // csDropDown, csSimple
      if (Combo()->isEditable() != editable) {
        QString t = Combo()->currentText();
        Combo()->setEditable(editable);
        if (editable) {
          Combo()->setInsertPolicy(QComboBox::NoInsert);
          ConnectEdit();
          Combo()->setEditText(t);
        }
      }
      break;
    }
    case TPeerProp::DropDownCount: Combo()->setMaxVisibleItems(std::max<int>(1, int(v))); break;
    case TPeerProp::DroppedDown:
      if (v)
        Combo()->showPopup();
      else
        Combo()->hidePopup();
      break;
    case TPeerProp::MaxLength:
      if (Combo()->lineEdit()) Combo()->lineEdit()->setMaxLength(v > 0 ? int(v) : 32767);
      break;
    default: break;
  }
  updating_ = false;
}

void QtComboPeer::ItemInsert(int index, const std::string& text) {
  updating_ = true;
  // Adding items never selects one (Qt would select the first).
  QString edit = Combo()->currentText();
  bool none = Combo()->currentIndex() < 0;
  Combo()->insertItem(index, QtConvert::Str(text));
  if (none) {
    Combo()->setCurrentIndex(-1);
    if (Combo()->isEditable()) Combo()->setEditText(edit);
  }
  updating_ = false;
}

void QtComboPeer::ItemDelete(int index) {
  updating_ = true;
  Combo()->removeItem(index);
  updating_ = false;
}

void QtComboPeer::ItemSet(int index, const std::string& text) { Combo()->setItemText(index, QtConvert::Str(text)); }

void QtComboPeer::ItemsClear() {
  updating_ = true;
  QString edit = Combo()->currentText();
  Combo()->clear();
  if (Combo()->isEditable()) Combo()->setEditText(edit);
  updating_ = false;
}

}  // namespace qv
