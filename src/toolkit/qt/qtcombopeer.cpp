/*
 * Wraps a QComboBox as the toolkit's combo peer. The constructor makes the box editable with no
 * automatic inserts and forwards two kinds of user action to the sink: choosing an item
 * (activated, reported as PeerSelected) and typing in the edit field (textEdited, reported as
 * PeerChanged). Each setter that moves the text, index, items or popup raises updating_ around its
 * Qt calls, so the two handlers report nothing while it runs. SetStyle switches between editable
 * and list-only; whenever Qt builds a new line edit, ConnectEdit has to hook it again.
 */
#include "toolkit/qt/qtcombopeer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include "toolkit/qt/qtconvert.h"
#include "toolkit/qt/qtimagepeer.h"

namespace qv {

QtComboPeer::QtComboPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QComboBox) {
  // NoInsert stops Enter in the edit field from adding the typed text as a new item.
  Combo()->setEditable(true);
  Combo()->setInsertPolicy(QComboBox::NoInsert);
  // The line edit exists only once the box is editable, so this call must follow
  // setEditable(true).
  ConnectEdit();
  QtEventLink* link = Link();
  // qOverload picks the int overload of activated; the handler looks the peer up through the link
  // each time and does nothing once it is null.
  QObject::connect(Combo(), qOverload<int>(&QComboBox::activated), link, [link](int) {
    auto* self = static_cast<QtComboPeer*>(link->peer);
    if (self && !self->updating_) self->Call([self] { self->Sink()->PeerSelected(); });
  });
}

QComboBox* QtComboPeer::Combo() const { return static_cast<QComboBox*>(Widget()); }

void QtComboPeer::ConnectEdit() {
  // A list-only box has no line edit, and then nothing is connected.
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
  // An editable box takes the text as typed; a list-only one selects the matching item, and
  // findText's -1 for no match clears the selection (items "a","b" with "b" selects 1).
  if (Combo()->isEditable())
    Combo()->setEditText(t);
  else
    Combo()->setCurrentIndex(Combo()->findText(t));
  updating_ = false;
}

std::string QtComboPeer::Text() const { return QtConvert::Str(Combo()->currentText()); }

int QtComboPeer::ItemIndex() const { return Combo()->currentIndex(); }
bool QtComboPeer::DroppedDown() const { return Combo()->view()->isVisible(); }

void QtComboPeer::SetItemIndex(int v) {
  updating_ = true;
  // Out-of-range values become -1, so 5 with three items selects nothing.
  Combo()->setCurrentIndex(v >= 0 && v < Combo()->count() ? v : -1);
  // Only a negative request also empties the edit text; an index past the end leaves the text as
  // it was.
  if (v < 0 && Combo()->isEditable()) Combo()->setEditText(QString());
  updating_ = false;
}

void QtComboPeer::SetStyle(int style) {
  // Styles 0 and 1 are editable; every other style is list-only.
  bool editable = style == 0 || style == 1;  // csDropDown, csSimple
  // With no change, returning here keeps the existing line edit and its connection.
  if (Combo()->isEditable() == editable) return;
  updating_ = true;
  // The text is saved before setEditable so it can be put back into the new line edit.
  QString t = Combo()->currentText();
  Combo()->setEditable(editable);
  if (editable) {
    Combo()->setInsertPolicy(QComboBox::NoInsert);
    // The new line edit needs its own connection, or typing would no longer report PeerChanged.
    ConnectEdit();
    Combo()->setEditText(t);
  }
  updating_ = false;
}

// Zero or negative counts become one visible row.
void QtComboPeer::SetDropDownCount(int v) { Combo()->setMaxVisibleItems(std::max(1, v)); }

void QtComboPeer::SetDroppedDown(bool v) {
  updating_ = true;
  if (v)
    Combo()->showPopup();
  else
    Combo()->hidePopup();
  updating_ = false;
}

void QtComboPeer::SetMaxLength(int v) {
  // Zero or negative means 32767; a list-only box has no line edit and ignores the call.
  if (Combo()->lineEdit()) Combo()->lineEdit()->setMaxLength(v > 0 ? v : 32767);
}

void QtComboPeer::ItemInsert(int index, const std::string& text) {
  updating_ = true;
  // Adding items never selects one (Qt would select the first).
  QString edit = Combo()->currentText();
  // Taken before the insert: only a box with no selection is restored, while one with a selection
  // keeps the index Qt gives it.
  bool none = Combo()->currentIndex() < 0;
  Combo()->insertItem(index, QtConvert::Str(text));
  if (none) {
    // Qt may select the new item when the box had none; -1 undoes that and the saved edit text is
    // put back.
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
  // clear() also empties the edit text, which is restored afterwards for editable boxes.
  Combo()->clear();
  if (Combo()->isEditable()) Combo()->setEditText(edit);
  updating_ = false;
}

void QtComboPeer::SetItemImage(int index, const TImagePeer* image) {
  // Indexes outside the item list are ignored.
  if (index < 0 || index >= Combo()->count()) return;
  // A null or empty image removes the item's icon.
  bool has = image && !image->Empty();
  Combo()->setItemIcon(index, has ? QIcon(QPixmap::fromImage(QtImagePeer::Of(*image))) : QIcon());
  // The icon size is shared by the whole box, so the most recent image sets it for all items.
  if (has) Combo()->setIconSize(QSize(image->Width(), image->Height()));
}

}  // namespace qv
