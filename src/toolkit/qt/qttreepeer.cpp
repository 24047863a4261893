/*
 * Shows a TTreeSource as a Qt tree. QtTreeModel exposes the source's items as a one-column model,
 * storing each item pointer as the index's internal pointer and asking the source for rows,
 * parents and counts. QtTreeWidget is a QTreeView that asks the control before an edit starts.
 * QtTreePeer joins the two and forwards user expansion, current item, selection, edits and drops
 * to TTreeEvents, undoing changes the control refuses. Structural changes arrive as Begin/End
 * pairs that bracket Qt's row calls under updating_, so Qt's side effects raise no events. Items
 * being removed are recorded in gone_ until the event loop next runs, and indexes to them are
 * answered as empty.
 */
#include "toolkit/qt/qttreepeer.h"

#include <QApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include "toolkit/qt/qtconvert.h"
#include "toolkit/qt/qtimagepeer.h"

namespace qv {

namespace {
// MIME type for drags inside the tree. The payload is the dragged item's address as decimal text.
constexpr char kNodeMime[] = "application/x-quorvale-tree-node";
}

// ---- model -----------------------------------------------------------------------------------

QModelIndex QtTreeModel::IndexOf(TTreeItem item) const {
  TTreeSource* s = peer_->Source();
  if (!item || !s) return {};
  // The row comes from the source's ItemIndex; a null item gives the invalid index.
  return createIndex(s->ItemIndex(item), 0, const_cast<void*>(item));
}

QModelIndex QtTreeModel::index(int row, int column, const QModelIndex& parent) const {
  TTreeSource* s = peer_->Source();
  // Only column 0 exists, and a parent marked gone has no children.
  if (!s || column != 0 || row < 0 || Gone(parent)) return {};
  TTreeItem item = s->ItemChild(ItemOf(parent), row);
  return item ? createIndex(row, 0, const_cast<void*>(item)) : QModelIndex();
}

QModelIndex QtTreeModel::parent(const QModelIndex& child) const {
  TTreeSource* s = peer_->Source();
  if (!s || !child.isValid() || Gone(child)) return {};
  // The parent is asked of the source, so an index stores nothing but its item.
  return IndexOf(s->ItemParent(ItemOf(child)));
}

int QtTreeModel::rowCount(const QModelIndex& parent) const {
  TTreeSource* s = peer_->Source();
  // Only column 0 has children.
  if (!s || parent.column() > 0 || Gone(parent)) return 0;
  return s->ItemCount(ItemOf(parent));
}

QVariant QtTreeModel::data(const QModelIndex& index, int role) const {
  TTreeSource* s = peer_->Source();
  if (!s || !index.isValid() || Gone(index)) return {};
  TTreeItem item = ItemOf(index);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    // The item text serves as display text, edit text and tooltip.
    case Qt::ToolTipRole: return QtConvert::Str(s->ItemText(item));
    case Qt::DecorationRole: {
      bool selected = peer_->ItemSelected(item);
      // The source may give a different image for a selected item.
      const TImagePeer* image = s->ItemImage(item, selected);
      const TImagePeer* state = s->ItemStateImage(item);
      bool hasImage = image && !image->Empty(), hasState = state && !state->Empty();
      if (!hasState) return hasImage ? QVariant(QPixmap::fromImage(QtImagePeer::Of(*image))) : QVariant();
      const QImage& st = QtImagePeer::Of(*state);
      if (!hasImage) return QPixmap::fromImage(st);
      const QImage& im = QtImagePeer::Of(*image);
      // The state image goes on the left and the item image on the right, at the taller height. A
      // 16×16 state image and a 20×16 image give a 36×16 pixmap.
      QPixmap both(st.width() + im.width(), std::max(st.height(), im.height()));
      both.fill(Qt::transparent);
      QPainter p(&both);
      p.drawImage(0, 0, st);
      p.drawImage(st.width(), 0, im);
      return both;
    }
    default: return {};
  }
}

bool QtTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || Gone(index) || !peer_->Events()) return false;
  TTreeItem item = ItemOf(index);
  std::string text = QtConvert::Str(value.toString());
  // The model does not store the text. TreeEdited lets the control apply it, and true tells Qt the
  // edit was taken.
  peer_->Run([&] { peer_->Events()->TreeEdited(item, text); });
  return true;
}

Qt::ItemFlags QtTreeModel::flags(const QModelIndex& index) const {
  // The invalid index is the root. It accepts drops only in drag-move mode, so items can be
  // dropped at the top level.
  if (!index.isValid()) return peer_->DragMove() ? Qt::ItemIsDropEnabled : Qt::NoItemFlags;
  if (Gone(index)) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Editable unless read-only; QtTreeWidget::edit still asks the control before an edit starts.
  if (!peer_->ReadOnly()) f |= Qt::ItemIsEditable;
  if (peer_->DragMove()) f |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
  return f;
}

void QtTreeModel::Mark(TTreeItem item, bool gone) {
  if (gone)
    gone_.insert(item);
  else
    gone_.erase(item);
  TTreeSource* s = peer_->Source();
  // Recurses through the whole subtree via the source, so it must run while the source still lists
  // the children. Callers check the source first.
  for (int i = 0, n = s->ItemCount(item); i < n; ++i) Mark(s->ItemChild(item, i), gone);
}

void QtTreeModel::ForgetLater() {
  // At most one clear is queued at a time. After it runs, a new node at a freed node's address is
  // no longer treated as gone.
  if (forgetting_) return;
  forgetting_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        gone_.clear();
        forgetting_ = false;
      },
      Qt::QueuedConnection);
}

void QtTreeModel::Removing(TTreeItem parent, int first, int last) {
  TTreeSource* s = peer_->Source();
  if (!s) return;
  // Each removed row's subtree is marked before the removal, while the source still holds it.
  for (int i = first; i <= last; ++i) Mark(s->ItemChild(parent, i), true);
  ForgetLater();
}

// A node inserted may be one moved within the tree, or a new one at a freed node's address.
void QtTreeModel::Inserted(TTreeItem parent, int first, int last) {
  TTreeSource* s = peer_->Source();
  // With nothing marked there is nothing to unmark.
  if (!s || gone_.empty()) return;
  for (int i = first; i <= last; ++i) Mark(s->ItemChild(parent, i), false);
}

// Every node before a reset is gone for Qt; the nodes after it are not.
void QtTreeModel::ResetEnded() {
  if (!peer_->Source() || gone_.empty()) return;
  // Starting from the root, every node the source lists after the reset is unmarked, leaving only
  // the removed ones marked.
  Mark(nullptr, false);
}

QStringList QtTreeModel::mimeTypes() const { return {kNodeMime}; }

QMimeData* QtTreeModel::mimeData(const QModelIndexList& indexes) const {
  // Only the first index is carried; the drag moves one node.
  if (indexes.isEmpty()) return nullptr;
  auto* data = new QMimeData;
  auto ptr = reinterpret_cast<quintptr>(ItemOf(indexes.first()));
  data->setData(kNodeMime, QByteArray::number(qulonglong(ptr)));
  return data;
}

bool QtTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                               const QModelIndex& parent) {
  if (!data || !data->hasFormat(kNodeMime) || !peer_->Events()) return false;
  auto item = reinterpret_cast<TTreeItem>(quintptr(data->data(kNodeMime).toULongLong()));
  TTreeItem target = ItemOf(parent);
  // Walks the target's ancestors. Dropping A onto A, or onto any descendant of A, is refused.
  for (TTreeItem t = target; t; t = peer_->Source()->ItemParent(t))
    if (t == item) return false;  // not into itself
  // The control moves the node through TreeDropped; row, column and action are not used.
  peer_->Run([&] { peer_->Events()->TreeDropped(item, target); });
  return true;
}

// ---- view ------------------------------------------------------------------------------------

// Editing starts only when the control allows it (its editing event may refuse).
bool QtTreeWidget::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // An invalid index, or an edit already in progress, takes the default path.
  if (!index.isValid() || state() == EditingState) return QTreeView::edit(index, trigger, event);
  bool wants = trigger == AllEditTriggers || (trigger & editTriggers());
  // A click on an already selected item, SelectedClicked, does not consult the control. Other
  // enabled triggers on editable items ask TreeEditing.
  if (wants && trigger != SelectedClicked && (model()->flags(index) & Qt::ItemIsEditable) && peer_->Events()) {
    bool allow = false;
    TTreeItem item = QtTreeModel::ItemOf(index);
    // The persistent index becomes invalid if the control's answer deletes the item.
    QPersistentModelIndex kept(index);
    // No edit starts if the call fails, the control refuses, or the item is gone.
    if (!peer_->Run([&] { allow = peer_->Events()->TreeEditing(item); }) || !allow || !kept.isValid()) return false;
  }
  return QTreeView::edit(index, trigger, event);
}

void QtTreeWidget::Finish(bool cancel) {
  // Ends an edit in progress. The text is committed unless cancel is set, then the editor is
  // closed.
  if (!Editing()) return;
  // The editor has the focus while its window is active; else it is the shown child of the
  // viewport.
  QWidget* editor = QApplication::focusWidget();
  if (!editor || !viewport()->isAncestorOf(editor)) {
    editor = nullptr;
    // When the focus is elsewhere, the last visible direct child of the viewport is taken as the
    // editor.
    for (QWidget* w : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->isVisible()) editor = w;
  }
  if (!editor) return;
  // commitData writes the editor's text through setData, which reports it with TreeEdited.
  if (!cancel) commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// ---- peer ------------------------------------------------------------------------------------

QtTreePeer::QtTreePeer(TPeerKind kind, TPeerEvents* sink)
    : QtWidgetPeer(kind, sink, new QtTreeWidget(this)), view_(static_cast<QtTreeWidget*>(Widget())) {
  model_ = new QtTreeModel(this);
  view_->setHeaderHidden(true);
  view_->setUniformRowHeights(true);
  // Edits start by the edit key or a click on the selected item. A double-click expands instead.
  view_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  view_->setExpandsOnDoubleClick(true);
  view_->setModel(model_);
  // The view becomes the model's parent.
  model_->setParent(view_);
  AddInput(view_->viewport());
  QtEventLink* link = Link();
  QObject::connect(view_, &QTreeView::expanded, link, [link](const QModelIndex& i) {
    if (auto* self = static_cast<QtTreePeer*>(link->peer)) self->UserExpanded(i, true);
  });
  QObject::connect(view_, &QTreeView::collapsed, link, [link](const QModelIndex& i) {
    if (auto* self = static_cast<QtTreePeer*>(link->peer)) self->UserExpanded(i, false);
  });
  QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, link,
                   [link](const QModelIndex& cur, const QModelIndex& prev) {
                     if (auto* self = static_cast<QtTreePeer*>(link->peer)) self->UserCurrent(cur, prev);
                   });
  QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, link, [link] {
    auto* self = static_cast<QtTreePeer*>(link->peer);
    // Selection changes are reported only when the peer is not updating.
    if (self && !self->updating_ && self->events_) self->Run([self] { self->events_->TreeSelectionChanged(); });
  });
}

QtTreePeer::~QtTreePeer() {
  // Cleared so model calls made during teardown see no source and answer empty.
  source_ = nullptr;
  events_ = nullptr;
}

void QtTreePeer::SetSource(TTreeSource* source, TTreeEvents* events) {
  // The reset brackets the swap, so Qt drops every index into the old source.
  model_->beginResetModel();
  source_ = source;
  events_ = events;
  model_->endResetModel();
}

// A refused expansion or collapse is undone at once, before the window repaints.
void QtTreePeer::UserExpanded(const QModelIndex& index, bool expanded) {
  // Changes the peer makes itself, changes with no event handler, and gone items are not reported.
  if (updating_ || !events_ || !index.isValid() || model_->Gone(index)) return;
  TTreeItem item = QtTreeModel::ItemOf(index);
  QPersistentModelIndex kept(index);  // invalid once the answer deletes the item
  bool allow = true;
  // If the answer deleted the item, nothing more is done.
  if (!Run([&] { allow = events_->TreeExpanding(item, expanded); }) || !kept.isValid()) return;
  if (!allow) {
    updating_ = true;
    // The change is reversed under updating_, so the signal it raises is ignored. The index is
    // fetched again from the item.
    view_->setExpanded(model_->IndexOf(item), !expanded);
    updating_ = false;
    return;
  }
  Run([&] { events_->TreeExpanded(item, expanded); });
}

void QtTreePeer::UserCurrent(const QModelIndex& current, const QModelIndex& previous) {
  // With no current item, current is invalid and the control is asked about a null item.
  if (updating_ || !events_ || model_->Gone(current)) return;
  TTreeItem item = QtTreeModel::ItemOf(current);
  QPersistentModelIndex kept(current), before(previous);  // invalid once the answer deletes them
  bool allow = true;
  if (!Run([&] { allow = events_->TreeSelecting(item); })) return;
  // The deletion check applies only when there was a current item to lose.
  if (current.isValid() && !kept.isValid()) return;
  if (!allow) {
    updating_ = true;
    // Restores the previous current item. If that item was deleted, before is invalid and the
    // current item is cleared.
    view_->selectionModel()->setCurrentIndex(before, QItemSelectionModel::ClearAndSelect);
    updating_ = false;
    return;
  }
  Run([&] { events_->TreeSelected(item); });
}

// While the nodes change, what Qt reports (a current item moving off a removed row) is not
// the user's doing: no events then.
void QtTreePeer::BeginInsert(TTreeItem parent, int first, int last) {
  updating_ = true;
  // The range is kept for EndInsert, which has no arguments.
  insertParent_ = parent;
  insertFirst_ = first;
  insertLast_ = last;
  model_->beginInsertRows(model_->IndexOf(parent), first, last);
}

void QtTreePeer::EndInsert() {
  // The new rows are unmarked before endInsertRows, because Qt queries them there.
  model_->Inserted(insertParent_, insertFirst_, insertLast_);
  model_->endInsertRows();
  updating_ = false;
}

void QtTreePeer::BeginRemove(TTreeItem parent, int first, int last) {
  updating_ = true;
  // Marked before beginRemoveRows so the subtree is still in the source. Qt's queries during
  // removal get nothing for these rows.
  model_->Removing(parent, first, last);
  model_->beginRemoveRows(model_->IndexOf(parent), first, last);
}

void QtTreePeer::EndRemove() {
  model_->endRemoveRows();
  updating_ = false;
}

void QtTreePeer::BeginReset() {
  updating_ = true;
  // Marks every top-level row. With no source, or an empty one, last is -1 and nothing is marked.
  model_->Removing(nullptr, 0, source_ ? source_->ItemCount(nullptr) - 1 : -1);
  model_->beginResetModel();
}

void QtTreePeer::EndReset() {
  // Survivors are unmarked before Qt queries the new model at endResetModel.
  model_->ResetEnded();
  model_->endResetModel();
  updating_ = false;
}

void QtTreePeer::ItemChanged(TTreeItem item) {
  QModelIndex i = model_->IndexOf(item);
  // Repaints the item's row. A null item gives the invalid index.
  emit model_->dataChanged(i, i);
}

void QtTreePeer::SetExpanded(TTreeItem item, bool expanded) {
  updating_ = true;
  view_->setExpanded(model_->IndexOf(item), expanded);
  updating_ = false;
}

void QtTreePeer::SetCurrent(TTreeItem item) {
  updating_ = true;
  QItemSelectionModel* sel = view_->selectionModel();
  if (item) {
    QModelIndex i = model_->IndexOf(item);
    // Makes the item the only selection and scrolls it into view.
    sel->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    view_->scrollTo(i);
  } else {
    sel->clearSelection();
    // Leaves the tree with no selection and no current item.
    sel->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  updating_ = false;
}

void QtTreePeer::SetItemSelected(TTreeItem item, bool selected) {
  updating_ = true;
  view_->selectionModel()->select(model_->IndexOf(item),
                                  selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
  updating_ = false;
}

bool QtTreePeer::ItemSelected(TTreeItem item) const {
  return item && view_->selectionModel()->isSelected(model_->IndexOf(item));
}

TTreeItem QtTreePeer::ItemAt(int x, int y) const {
  // x and y are in view coordinates; indexAt expects viewport coordinates.
  QPoint p = view_->viewport()->mapFrom(view_, QPoint(x, y));
  return QtTreeModel::ItemOf(view_->indexAt(p));
}

TRect QtTreePeer::ItemRect(TTreeItem item) const {
  QRect r = view_->visualRect(model_->IndexOf(item));
  // An item that is not shown, such as one under a collapsed parent, gives an empty rectangle.
  if (r.isEmpty()) return {};
  // Moves the rectangle from viewport to view coordinates by the viewport's offset.
  r.translate(view_->viewport()->mapTo(view_, QPoint(0, 0)));
  return TRect::Bounds(r.x(), r.y(), r.width(), r.height());
}

void QtTreePeer::EditItem(TTreeItem item) {
  QModelIndex i = model_->IndexOf(item);
  if (!i.isValid()) return;
  view_->setCurrentIndex(i);
  // The one-argument edit goes through QtTreeWidget::edit, so the control is still asked through
  // TreeEditing.
  view_->edit(i);
}

void QtTreePeer::SetOptions(bool multiSelect, bool readOnly, bool dragMove, bool showLines, bool showRoot,
                            bool showButtons, bool hotTrack, bool rowSelect) {
  readOnly_ = readOnly;
  dragMove_ = dragMove;
  view_->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  view_->setDragEnabled(dragMove);
  view_->setAcceptDrops(dragMove);
  view_->setDropIndicatorShown(dragMove);
  view_->setDragDropMode(dragMove ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
  // Expand buttons on top-level items appear only when both showRoot and showButtons are set.
  view_->setRootIsDecorated(showRoot && showButtons);
  view_->setItemsExpandable(true);
  view_->setAttribute(Qt::WA_Hover, hotTrack);
  view_->setAllColumnsShowFocus(rowSelect);
  (void)showLines;
}

void QtTreePeer::SetBorderStyle(TBorderStyle style) {
  view_->setFrameShape(style == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void QtTreePeer::SetIconSize(int width, int height) {
  // A non-positive width or height resets the view to its default icon size.
  view_->setIconSize(width > 0 && height > 0 ? QSize(width, height) : QSize());
}

}  // namespace qv
