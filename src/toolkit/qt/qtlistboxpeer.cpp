#include "toolkit/qt/qtlistboxpeer.h"

#include <QScrollBar>

#include <QListWidget>
#include "toolkit/qt/qtconvert.h"

namespace qv {

QtListBoxPeer::QtListBoxPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QListWidget) {
  AddInput(List()->viewport());
  List()->setUniformItemSizes(true);
  QtEventLink* link = Link();
  // A selection the user makes raises the list's click event, as the toolkit's list boxes do.
  QObject::connect(List(), &QListWidget::itemSelectionChanged, link, [link] {
    auto* self = static_cast<QtListBoxPeer*>(link->peer);
    if (self && !self->updating_) self->Call([self] { self->Sink()->PeerClicked(); });
  });
}

QListWidget* QtListBoxPeer::List() const { return static_cast<QListWidget*>(Widget()); }

void QtListBoxPeer::ApplyColor(const QColor& c) {
  QPalette pal = List()->palette();
  pal.setColor(QPalette::Base, c);
  List()->setPalette(pal);
}

int64_t QtListBoxPeer::GetInt(TPeerProp prop) const {
  switch (prop) {
    case TPeerProp::ItemIndex: return List()->currentRow();
    case TPeerProp::TopIndex: {
      QListWidgetItem* it = List()->itemAt(2, 2);
      return it ? List()->row(it) : 0;
    }
    case TPeerProp::SelCount: return List()->selectedItems().size();
    case TPeerProp::HorzPos: return List()->horizontalScrollBar()->value();
    case TPeerProp::VertPos: return List()->verticalScrollBar()->value();
    default: return 0;
  }
}

void QtListBoxPeer::SetInt(TPeerProp prop, int64_t v) {
  updating_ = true;
  switch (prop) {
    case TPeerProp::ItemIndex:
      if (v < 0 || v >= List()->count()) {
        List()->clearSelection();
        List()->setCurrentRow(-1);
      } else {
        List()->setCurrentRow(int(v), List()->selectionMode() == QAbstractItemView::SingleSelection
                                          ? QItemSelectionModel::ClearAndSelect
                                          : QItemSelectionModel::Current);
      }
      break;
    case TPeerProp::TopIndex:
      if (v >= 0 && v < List()->count()) List()->scrollToItem(List()->item(int(v)), QAbstractItemView::PositionAtTop);
      break;
    case TPeerProp::MultiSelect:
      List()->setSelectionMode(v ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
      break;
    case TPeerProp::ItemHeight: break;
    case TPeerProp::HorzPos: List()->horizontalScrollBar()->setValue(int(v)); break;
    case TPeerProp::VertPos: List()->verticalScrollBar()->setValue(int(v)); break;
    case TPeerProp::BorderStyle: List()->setFrameShape(v ? QFrame::StyledPanel : QFrame::NoFrame); break;
    default: break;
  }
  updating_ = false;
}

void QtListBoxPeer::ItemInsert(int index, const std::string& text) {
  updating_ = true;
  List()->insertItem(index, QtConvert::Str(text));
  updating_ = false;
}

void QtListBoxPeer::ItemDelete(int index) {
  updating_ = true;
  delete List()->takeItem(index);
  updating_ = false;
}

void QtListBoxPeer::ItemSet(int index, const std::string& text) {
  if (QListWidgetItem* it = List()->item(index)) it->setText(QtConvert::Str(text));
}

void QtListBoxPeer::ItemsClear() {
  updating_ = true;
  List()->clear();
  updating_ = false;
}

void QtListBoxPeer::ItemsMove(int from, int to) {
  updating_ = true;
  QListWidgetItem* it = List()->takeItem(from);
  if (it) List()->insertItem(to, it);
  updating_ = false;
}

bool QtListBoxPeer::ItemSelected(int index) const {
  QListWidgetItem* it = List()->item(index);
  return it && it->isSelected();
}

void QtListBoxPeer::SetItemSelected(int index, bool selected) {
  updating_ = true;
  if (QListWidgetItem* it = List()->item(index)) it->setSelected(selected);
  updating_ = false;
}

}  // namespace qv
