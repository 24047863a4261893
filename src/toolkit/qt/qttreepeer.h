// Tree views on a QTreeView whose model reads the control's nodes: no Qt object per node.
#pragma once
#include <QAbstractItemModel>
#include <QTreeView>
#include <unordered_set>
#include "toolkit/backend/ttreegridpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

namespace qv {

class QtTreePeer;

class QtTreeModel : public QAbstractItemModel {
 public:
  explicit QtTreeModel(QtTreePeer* peer) : peer_(peer) {}
  QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex&) const override { return 1; }
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;
  QModelIndex IndexOf(TTreeItem item) const;
  static TTreeItem ItemOf(const QModelIndex& index) { return index.isValid() ? index.internalPointer() : nullptr; }
  // Qt keeps plain indexes across the signals it emits (an expansion by key, then the move of
  // the current row): an event that deletes the node leaves Qt an index of a freed node. The
  // items removed since the message loop last ran are remembered so those indexes read as
  // nothing.
  bool Gone(const QModelIndex& index) const { return index.isValid() && gone_.count(index.internalPointer()); }
  void Removing(TTreeItem parent, int first, int last);
  void Inserted(TTreeItem parent, int first, int last);
  void ResetEnded();
  using QAbstractItemModel::beginInsertRows;
  using QAbstractItemModel::beginRemoveRows;
  using QAbstractItemModel::beginResetModel;
  using QAbstractItemModel::endInsertRows;
  using QAbstractItemModel::endRemoveRows;
  using QAbstractItemModel::endResetModel;

 private:
  // Adds (or, with gone false, removes) an item and its descendants in the record.
  void Mark(TTreeItem item, bool gone);
  void ForgetLater();

  QtTreePeer* peer_;
  std::unordered_set<TTreeItem> gone_;
  bool forgetting_ = false;
};

class QtTreeWidget : public QTreeView {
 public:
  explicit QtTreeWidget(QtTreePeer* peer) : peer_(peer) {}
  using QTreeView::edit;
  void Finish(bool cancel);
  bool Editing() const { return state() == EditingState; }

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

 private:
  QtTreePeer* peer_;
};

class QtTreePeer : public QtWidgetPeer, public TTreePeer {
 public:
  QtTreePeer(TPeerKind kind, TPeerEvents* sink);
  ~QtTreePeer() override;

  void SetSource(TTreeSource* source, TTreeEvents* events) override;
  void BeginInsert(TTreeItem parent, int first, int last) override;
  void EndInsert() override;
  void BeginRemove(TTreeItem parent, int first, int last) override;
  void EndRemove() override;
  void BeginReset() override;
  void EndReset() override;
  void ItemChanged(TTreeItem item) override;
  void SetExpanded(TTreeItem item, bool expanded) override;
  void SetCurrent(TTreeItem item) override;
  void SetItemSelected(TTreeItem item, bool selected) override;
  bool ItemSelected(TTreeItem item) const override;
  TTreeItem ItemAt(int x, int y) const override;
  TRect ItemRect(TTreeItem item) const override;
  void EditItem(TTreeItem item) override;
  void EndEdit(bool cancel) override { view_->Finish(cancel); }
  bool Editing() const override { return view_->Editing(); }
  void SetOptions(bool multiSelect, bool readOnly, bool dragMove, bool showLines, bool showRoot, bool showButtons,
                  bool hotTrack, bool rowSelect) override;
  void SetIndent(int indent) override { view_->setIndentation(indent); }
  void SetBorderStyle(TBorderStyle style) override;
  void SetIconSize(int width, int height) override;

  TTreeSource* Source() const { return source_; }
  TTreeEvents* Events() const { return events_; }
  bool ReadOnly() const { return readOnly_; }
  bool DragMove() const { return dragMove_; }
  bool Updating() const { return updating_; }
  // Runs an event of the tree through the peer's guard; false when the peer went meanwhile.
  bool Run(const std::function<void()>& fn) { return Call(fn); }

 private:
  void UserExpanded(const QModelIndex& index, bool expanded);
  void UserCurrent(const QModelIndex& current, const QModelIndex& previous);

  QtTreeWidget* view_;
  QtTreeModel* model_;
  TTreeSource* source_ = nullptr;
  TTreeEvents* events_ = nullptr;
  bool readOnly_ = false, dragMove_ = false;
  TTreeItem insertParent_ = nullptr;
  int insertFirst_ = 0, insertLast_ = -1;
};

}  // namespace qv
