/*
 * Backs a list view that switches between a report layout (a tree view with a header) and icon or
 * list layouts (a list view), both held in a stacked widget. They share one table model and one
 * selection model, attached only to the shown view; Attach moves both when the style changes. The
 * model stores no cell data: it keeps a row count and column info and asks the source for text,
 * images and checks when Qt needs a cell, while the Rows* methods report row changes. Edits,
 * checks, selections and header clicks flow back to the source through Call, with updating_ muting
 * signals the peer causes.
 */
#include "toolkit/qt/qtlistviewpeer.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTreeView>
#include "toolkit/qt/qtconvert.h"
#include "toolkit/qt/qtimagepeer.h"

namespace qv {

namespace {
Qt::Alignment AlignmentOf(TAlignment a) {
  // Cells are always vertically centred; only the horizontal part follows the toolkit alignment.
  Qt::Alignment h = a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  return h | Qt::AlignVCenter;
}
}  // namespace

// Rows are the control's items; every cell is asked of the control when it is shown.
class QtListViewModel : public QAbstractTableModel {
 public:
  explicit QtListViewModel(QObject* parent) : QAbstractTableModel(parent) {}
  QtListViewPeer* peer = nullptr;  // cleared when the peer goes
  // Row count kept in step with the source by the peer; the views never ask past it.
  int rows = 0;
  std::vector<TListViewColumnInfo> columns;
  // large picks the source's large images for the decoration and is set while the view style is 0.
  bool checkable = false, readOnly = false, large = false;

  TListViewSource* Source() const { return peer ? peer->Source() : nullptr; }
  // A flat table: only the invisible root has rows.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows; }
  int columnCount(const QModelIndex& parent) const override {
    // At least one column exists even with no column info, so the icon view still has a column 0
    // to show.
    return parent.isValid() ? 0 : std::max(1, int(columns.size()));
  }

  QVariant data(const QModelIndex& index, int role) const override {
    TListViewSource* src = Source();
    if (!src || !index.isValid()) return {};
    const int row = index.row(), col = index.column();
    switch (role) {
      case Qt::DisplayRole:
      // Display and edit both use the source's text, so the editor opens with the current caption.
      case Qt::EditRole: return QtConvert::Str(src->LVText(row, col));
      case Qt::DecorationRole: {
        if (col != 0) return {};
        const TImagePeer* image = src->LVImage(row, large);
        const TImagePeer* state = src->LVStateImage(row);
        const bool hasImage = image && !image->Empty(), hasState = state && !state->Empty();
        if (!hasImage && !hasState) return {};
        if (!hasState) return QPixmap::fromImage(QtImagePeer::Of(*image));
        if (!hasImage) return QPixmap::fromImage(QtImagePeer::Of(*state));
        // The state image stands left of the item's image.
        const QImage& a = QtImagePeer::Of(*state);
        const QImage& b = QtImagePeer::Of(*image);
        // Example: a 16×16 state image and a 32×32 item image make a 48×32 pixmap, with the state
        // image at x 0, the item image at x 16 and the rest transparent.
        QPixmap both(a.width() + b.width(), std::max(a.height(), b.height()));
        both.fill(Qt::transparent);
        QPainter p(&both);
        p.drawImage(0, 0, a);
        p.drawImage(a.width(), 0, b);
        return both;
      }
      case Qt::CheckStateRole:
        if (col != 0 || !checkable) return {};
        // Check boxes show only in the first column and only while SetCheckBoxes has turned them
        // on.
        return src->LVChecked(row) ? Qt::Checked : Qt::Unchecked;
      case Qt::TextAlignmentRole:
        // Columns beyond the known info fall back to the view's default alignment.
        if (size_t(col) < columns.size()) return int(AlignmentOf(columns[size_t(col)].Alignment));
        return {};
    }
    return {};
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    // Only described columns have headers; the single column added when none are described has no
    // caption.
    if (orientation != Qt::Horizontal || size_t(section) >= columns.size()) return {};
    if (role == Qt::DisplayRole) return QtConvert::Str(columns[size_t(section)].Caption);
    if (role == Qt::TextAlignmentRole) return int(AlignmentOf(columns[size_t(section)].Alignment));
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // Only the first column is checkable and editable; other cells can be selected but not edited.
    if (index.column() == 0) {
      if (checkable) f |= Qt::ItemIsUserCheckable;
      if (!readOnly) f |= Qt::ItemIsEditable;
    }
    return f;
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    // The model keeps no value from edits or checks; both go to the peer, which reports them to
    // the source, and later data calls show whatever the source then returns.
    if (!peer || !index.isValid() || index.column() != 0) return false;
    if (role == Qt::CheckStateRole) {
      peer->ReportChecked(index.row(), value.toInt() == Qt::Checked);
      return true;
    }
    if (role == Qt::EditRole) {
      peer->ReportEdited(index.row(), QtConvert::Str(value.toString()));
      return true;
    }
    return false;
  }

  using QAbstractTableModel::beginInsertRows;
  using QAbstractTableModel::beginRemoveRows;
  using QAbstractTableModel::beginResetModel;
  using QAbstractTableModel::endInsertRows;
  using QAbstractTableModel::endRemoveRows;
  using QAbstractTableModel::endResetModel;

  void Changed(int first, int last) {
    // Covers rows first to last across every column, clamped to existing rows: with 10 rows,
    // Changed(-3, 50) covers rows 0 to 9; an empty model or first > last does nothing.
    if (rows == 0 || first > last) return;
    emit dataChanged(index(std::max(0, first), 0), index(std::min(last, rows - 1), columnCount({}) - 1));
  }
};

// Remembers the open caption editor so that an edit can be cancelled from the control.
class QtListViewDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Each new editor is remembered so Editing and Cancel can find it; the QPointer goes null if
    // the editor is destroyed elsewhere.
    QWidget* e = QStyledItemDelegate::createEditor(parent, option, index);
    editor_ = e;
    return e;
  }
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    // Forgets the editor only if it is the one remembered.
    if (editor_ == editor) editor_ = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
  }
  // Rows are at least as tall as the item images, with or without an image of their own.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    return {s.width(), std::max(s.height(), minHeight)};
  }
  // Rows are at least this tall; 0 leaves Qt's height unchanged. The peer sets it for the report
  // view from the small image height.
  int minHeight = 0;
  bool Editing() const { return editor_ != nullptr; }
  void Cancel() {
    // Closing with RevertModelCache drops the typed text instead of committing it to the model.
    if (QWidget* e = editor_) emit closeEditor(e, QAbstractItemDelegate::RevertModelCache);
  }

 private:
  mutable QPointer<QWidget> editor_;
};

namespace {
// A view that asks the control before an in-place edit starts.
template <class Base>
class QtListViewView : public Base {
 public:
  QtListViewPeer* peer = nullptr;

 protected:
  bool edit(const QModelIndex& index, QAbstractItemView::EditTrigger trigger, QEvent* event) override {
    // An edit counts as starting only for a valid editable index, while the view is not already
    // editing, and for a trigger the view accepts; only then is the control asked.
    const bool starts = index.isValid() && (index.flags() & Qt::ItemIsEditable) &&
                        this->state() != QAbstractItemView::EditingState &&
                        (trigger == QAbstractItemView::AllEditTriggers || (trigger & this->editTriggers()));
    // Without a peer, or when the control refuses, the edit is turned down; calls that would not
    // start an edit go straight to Qt.
    if (starts && (!peer || !peer->AskEditing(index.row()))) return false;
    return Base::edit(index, trigger, event);
  }
};
using ReportView = QtListViewView<QTreeView>;
using IconView = QtListViewView<QListView>;
}  // namespace

QtListViewPeer::QtListViewPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QStackedWidget) {
  // Model, delegates and selection model are parented to the stacked widget, so Qt deletes them
  // with it.
  model_ = new QtListViewModel(Widget());
  model_->peer = this;
  delegates_[0] = new QtListViewDelegate(Widget());
  delegates_[1] = new QtListViewDelegate(Widget());
  // Both views exist for the life of the peer; only one is shown and attached to the model at a
  // time.
  auto* report = new ReportView;
  auto* icons = new IconView;
  report->peer = this;
  icons->peer = this;
  report_ = report;
  icons_ = icons;
  // The report view is a flat tree: no root decoration or expansion, and uniform heights so rows
  // are not measured one by one.
  report_->setRootIsDecorated(false);
  report_->setItemsExpandable(false);
  report_->setUniformRowHeights(true);
  report_->setAllColumnsShowFocus(true);
  report_->header()->setSectionsClickable(true);
  report_->header()->setSectionsMovable(false);
  // The last column keeps its own width instead of stretching to fill the view.
  report_->header()->setStretchLastSection(false);
  // One selection model shared by both views keeps the selected rows across style changes.
  selection_ = new QItemSelectionModel(model_, Widget());
  icons_->setUniformItemSizes(true);
  icons_->setResizeMode(QListView::Adjust);
  icons_->setMovement(QListView::Static);
  report_->setItemDelegate(delegates_[0]);
  icons_->setItemDelegate(delegates_[1]);
  // Both views get the same editing and row-wise selection rules, and each view and its viewport
  // become inputs.
  for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(report_), static_cast<QAbstractItemView*>(icons_)}) {
    v->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    Stack()->addWidget(v);
    AddInput(v);
    AddInput(v->viewport());
  }
  // Attaches whichever view matches the current style.
  Attach();
  QtEventLink* link = Link();
  // Handlers look the peer up through the link at each signal instead of capturing this.
  auto self = [link] { return static_cast<QtListViewPeer*>(link->peer); };
  QObject::connect(report_->header(), &QHeaderView::sectionClicked, link, [self](int column) {
    QtListViewPeer* p = self();
    if (p && p->source_) p->Call([p, column] { p->source_->LVColumnClicked(column); });
  });
  // User-resized widths are kept in the column info so Attach can restore them after a style
  // change; resizes made by the peer under updating_ are not reported.
  QObject::connect(report_->header(), &QHeaderView::sectionResized, link, [self](int column, int, int width) {
    QtListViewPeer* p = self();
    if (!p || p->updating_) return;
    if (size_t(column) < p->model_->columns.size()) p->model_->columns[size_t(column)].Width = width;
    if (p->source_) p->source_->LVColumnResized(column, width);
  });
  QObject::connect(selection_, &QItemSelectionModel::selectionChanged, link,
                   [self](const QItemSelection& on, const QItemSelection& off) {
                     QtListViewPeer* p = self();
                     if (!p || !p->source_ || p->updating_) return;
                     // Deselected rows are listed before selected ones, so the source sees a moved
                     // selection as the old row going off, then the new one coming on, one call
                     // per row.
                     std::vector<std::pair<int, bool>> changes;
                     for (const QItemSelectionRange& r : off)
                       for (int row = r.top(); row <= r.bottom(); ++row) changes.emplace_back(row, false);
                     for (const QItemSelectionRange& r : on)
                       for (int row = r.top(); row <= r.bottom(); ++row) changes.emplace_back(row, true);
                     p->Call([p, &changes] {
                       for (auto [row, selected] : changes) p->source_->LVSelectionChanged(row, selected);
                     });
                   });
}

QtListViewPeer::~QtListViewPeer() {
  // Clears the back pointers in the model and both views; with a null peer, data returns nothing,
  // setData refuses and edits do not start.
  model_->peer = nullptr;
  static_cast<ReportView*>(report_)->peer = nullptr;
  static_cast<IconView*>(icons_)->peer = nullptr;
}

QStackedWidget* QtListViewPeer::Stack() const { return static_cast<QStackedWidget*>(Widget()); }

QAbstractItemView* QtListViewPeer::Current() const {
  // Style 3 is the report view; every other style uses the icon view.
  return style_ == 3 ? static_cast<QAbstractItemView*>(report_) : static_cast<QAbstractItemView*>(icons_);
}

QWidget* QtListViewPeer::FocusWidget() const { return Current(); }

void QtListViewPeer::Attach() {
  QAbstractItemView* on = Current();
  QAbstractItemView* off = on == report_ ? static_cast<QAbstractItemView*>(icons_) : report_;
  // The caller's updating_ is restored afterwards, so Attach can run inside another update without
  // ending it early.
  const bool wasUpdating = updating_;
  updating_ = true;
  // Detaching deletes only a selection model Qt made for the view, never the shared one.
  if (off->model() == model_) {
    QItemSelectionModel* old = off->selectionModel();
    off->setModel(nullptr);
    if (old != selection_) delete old;
  }
  // setModel makes a fresh selection model, which is swapped for the shared one and deleted so the
  // selection carries over.
  if (on->model() != model_) {
    on->setModel(model_);
    QItemSelectionModel* own = on->selectionModel();
    on->setSelectionModel(selection_);
    if (own != selection_) delete own;
  }
  // Column widths from the stored info are applied each time the report view is attached; negative
  // widths become 0.
  if (on == report_)
    for (size_t i = 0; i < model_->columns.size(); ++i)
      report_->setColumnWidth(int(i), std::max(0, model_->columns[i].Width));
  Stack()->setCurrentWidget(on);
  updating_ = wasUpdating;
}

void QtListViewPeer::ApplyColor(const QColor& c) {
  for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(report_), static_cast<QAbstractItemView*>(icons_)}) {
    QPalette pal = v->palette();
    pal.setColor(QPalette::Base, c);
    v->setPalette(pal);
  }
}

void QtListViewPeer::Invalidate() {
  QtWidgetPeer::Invalidate();
  Current()->viewport()->update();
}

void QtListViewPeer::SetSource(TListViewSource* source) {
  source_ = source;
  RowsReset();
}

void QtListViewPeer::SetViewStyle(int style) {
  // Focus is noted before the switch so it can be handed to the newly shown view.
  const bool hadFocus = Current()->hasFocus();
  style_ = style;
  updating_ = true;
  // Style 0 uses large images; the other styles use small ones.
  model_->large = style == 0;
  switch (style) {
    // 0 shows icons in wrapping rows, 1 a wrapping small-icon list, 2 a list filled column by
    // column; style 3 needs nothing here because the report view is used.
    case 0:
      icons_->setViewMode(QListView::IconMode);
      icons_->setFlow(QListView::LeftToRight);
      icons_->setWrapping(true);
      break;
    case 1:
      icons_->setViewMode(QListView::ListMode);
      icons_->setFlow(QListView::LeftToRight);
      icons_->setWrapping(true);
      break;
    case 2:
      icons_->setViewMode(QListView::ListMode);
      icons_->setFlow(QListView::TopToBottom);
      icons_->setWrapping(true);
      break;
    default: break;
  }
  // Items stay where the layout puts them; the user cannot drag them around.
  icons_->setMovement(QListView::Static);
  Attach();
  if (hadFocus) Current()->setFocus();
  // Every row is refreshed because the decoration's image size depends on large.
  model_->Changed(0, model_->rows - 1);
  updating_ = false;
}

void QtListViewPeer::SetColumns(const std::vector<TListViewColumnInfo>& columns) {
  updating_ = true;
  // A change in column count needs a model reset; the same count only needs fresh header and cell
  // data. Example: going from no columns to one keeps a count of 1, so no reset happens.
  const int before = model_->columnCount({}), after = std::max(1, int(columns.size()));
  if (before != after) {
    model_->beginResetModel();
    model_->columns = columns;
    model_->endResetModel();
  } else {
    model_->columns = columns;
    emit model_->headerDataChanged(Qt::Horizontal, 0, after - 1);
    model_->Changed(0, model_->rows - 1);
  }
  // Widths go to the report view even while it is not shown.
  for (size_t i = 0; i < columns.size(); ++i) report_->setColumnWidth(int(i), std::max(0, columns[i].Width));
  updating_ = false;
}

void QtListViewPeer::SetShowColumnHeaders(bool show) { report_->setHeaderHidden(!show); }

void QtListViewPeer::SetCheckBoxes(bool on) {
  // Existing rows are refreshed so check boxes appear or vanish at once.
  model_->checkable = on;
  model_->Changed(0, model_->rows - 1);
}

void QtListViewPeer::SetMultiSelect(bool multi) {
  updating_ = true;
  for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(report_), static_cast<QAbstractItemView*>(icons_)})
    v->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  updating_ = false;
}

// Takes effect through the model's flags on the next query.
void QtListViewPeer::SetReadOnly(bool readOnly) { model_->readOnly = readOnly; }

void QtListViewPeer::SetBorderStyle(TBorderStyle style) {
  for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(report_), static_cast<QAbstractItemView*>(icons_)})
    v->setFrameShape(style != bsNone ? QFrame::StyledPanel : QFrame::NoFrame);
}

void QtListViewPeer::SetImageSizes(TSize small, TSize large) {
  // Without a small width, the report and the small-image styles use 16×16; report rows are two
  // pixels taller than the small image height.
  const QSize s = small.cx > 0 ? QSize(small.cx, small.cy) : QSize(16, 16);
  report_->setIconSize(s);
  delegates_[0]->minHeight = small.cy > 0 ? small.cy + 2 : 0;
  // Reads the current style_, so this must run again after a style change. In style 0 the grid
  // adds 40 pixels of width (76 at least) and 36 of height: 32×32 images give a 76×68 cell; other
  // styles clear the grid so items take their natural size.
  icons_->setIconSize(style_ == 0 ? QSize(large.cx, large.cy) : s);
  if (style_ == 0)
    icons_->setGridSize(QSize(std::max(large.cx + 40, 76), large.cy + 36));
  else
    icons_->setGridSize(QSize());
}

void QtListViewPeer::RowsInserted(int first, int count) {
  // The model only widens its count; the views then ask the source for the new cells. first must
  // lie between 0 and the current count.
  if (count <= 0) return;
  updating_ = true;
  model_->beginInsertRows(QModelIndex(), first, first + count - 1);
  model_->rows += count;
  model_->endInsertRows();
  updating_ = false;
}

void QtListViewPeer::RowsRemoved(int first, int count) {
  if (count <= 0) return;
  updating_ = true;
  // Any open editor is closed first so it is not left on a row that goes away.
  CancelEdit();
  model_->beginRemoveRows(QModelIndex(), first, first + count - 1);
  model_->rows -= count;
  model_->endRemoveRows();
  updating_ = false;
}

void QtListViewPeer::RowsChanged(int first, int last) { model_->Changed(first, last); }

void QtListViewPeer::RowsReset() {
  updating_ = true;
  CancelEdit();
  model_->beginResetModel();
  // Rows are counted afresh from the source; with no source the list is empty.
  model_->rows = source_ ? source_->LVCount() : 0;
  model_->endResetModel();
  updating_ = false;
}

void QtListViewPeer::SetRowSelected(int row, bool selected) {
  // Rows out of range are ignored; the Rows flag selects every column of the row.
  if (row < 0 || row >= model_->rows) return;
  updating_ = true;
  selection_->select(model_->index(row, 0), (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                                QItemSelectionModel::Rows);
  updating_ = false;
}

void QtListViewPeer::SetFocusedRow(int row) {
  updating_ = true;
  // NoUpdate moves the focus without changing which rows are selected; an out-of-range row clears
  // the focus.
  selection_->setCurrentIndex(row >= 0 && row < model_->rows ? model_->index(row, 0) : QModelIndex(),
                              QItemSelectionModel::NoUpdate);
  updating_ = false;
}

int QtListViewPeer::FocusedRow() const {
  QModelIndex i = selection_->currentIndex();
  return i.isValid() ? i.row() : -1;
}

// Scrolls the row into view and asks the shown view to edit it, which passes through AskEditing.
// Returns true only if an editor is open afterwards and the peer still sits behind the same link;
// the QPointer covers the link being destroyed during these calls.
bool QtListViewPeer::EditRow(int row) {
  if (row < 0 || row >= model_->rows) return false;
  QPointer<QtEventLink> link = Link();
  QModelIndex index = model_->index(row, 0);
  Current()->scrollTo(index);
  Current()->edit(index);
  return link && link->peer == this && Editing();
}

void QtListViewPeer::CancelEdit() {
  // Both delegates are told, since either view's delegate may hold the editor.
  for (QtListViewDelegate* d : delegates_) d->Cancel();
}

bool QtListViewPeer::Editing() const { return delegates_[0]->Editing() || delegates_[1]->Editing(); }

int QtListViewPeer::RowAt(TPoint p) const {
  QAbstractItemView* v = Current();
  // The point is in the peer widget's coordinates and is mapped into the viewport, where items are
  // laid out; -1 means no row there.
  QPoint at = v->viewport()->mapFrom(Widget(), QPoint(p.X, p.Y));
  QModelIndex i = v->indexAt(at);
  return i.isValid() ? i.row() : -1;
}

void QtListViewPeer::ScrollToRow(int row) {
  if (row >= 0 && row < model_->rows) Current()->scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtTop);
}

int QtListViewPeer::TopRow() const {
  // A point just inside the viewport's top-left corner picks the top row; 0 when nothing is there.
  QModelIndex i = Current()->indexAt(QPoint(2, 2));
  return i.isValid() ? i.row() : 0;
}

bool QtListViewPeer::AskEditing(int row) {
  bool allow = false;
  // Editing is refused with no source or when Call returns false; otherwise the source's answer
  // decides.
  if (source_ && !Call([&] { allow = source_->LVEditing(row); })) return false;
  return allow;
}

void QtListViewPeer::ReportEdited(int row, const std::string& text) {
  // Reached from the model's setData; with no source the edit is dropped.
  if (source_) Call([&] { source_->LVEdited(row, text); });
}

void QtListViewPeer::ReportChecked(int row, bool checked) {
  // Reached from the model's setData; with no source the check change is dropped.
  if (source_) Call([&] { source_->LVCheckToggled(row, checked); });
}

}  // namespace qv
