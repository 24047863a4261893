// Draws the items of the host's list box as its properties say.
#pragma once
#include <QStyledItemDelegate>

namespace qv::controls {

class TListBox;

class ListItemDelegate : public QStyledItemDelegate {
 public:
  ListItemDelegate(TListBox* list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  TListBox* list_;
};

}  // namespace qv::controls
