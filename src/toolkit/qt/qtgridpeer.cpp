/*
 * Shows a toolkit grid in a QTableView. QtGridModel reads cell text, editability and fixedness
 * from the peer's TGridSource; QtGridDelegate paints fixed cells as buttons and passes owner-drawn
 * cells to the source; QtGridPeer drives sizes, selection and scrolling. Changes the peer makes
 * itself set updating_, so the selection, scroll and header signals they raise are not echoed back
 * to TGridEvents, while user changes reach TGridEvents through Run. The model and delegate ask the
 * peer for the source and events on each call, so they see SetSource at once.
 */
#include "toolkit/qt/qtgridpeer.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include "toolkit/qt/qtcanvaspeer.h"
#include "toolkit/qt/qtconvert.h"

namespace qv {

// ---- model -----------------------------------------------------------------------------------

QVariant QtGridModel::data(const QModelIndex& index, int role) const {
  TGridSource* s = peer_->Source();
  if (!s || !index.isValid()) return {};
  // Display and edit both show the source's text; CellText takes the column before the row, the
  // reverse of Qt's index order.
  if (role == Qt::DisplayRole || role == Qt::EditRole) return QtConvert::Str(s->CellText(index.column(), index.row()));
  return {};
}

bool QtGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  TGridEvents* e = peer_->Events();
  if (role != Qt::EditRole || !index.isValid() || !e) return false;
  std::string text = QtConvert::Str(value.toString());
  int col = index.column(), row = index.row();
  // The model stores nothing, so the shown text changes only if the source's CellText reflects the
  // edit.
  peer_->Run([&] { e->GridEdited(col, row, text); });
  return true;
}

Qt::ItemFlags QtGridModel::flags(const QModelIndex& index) const {
  TGridSource* s = peer_->Source();
  // Fixed cells get no flags, so they can be neither selected nor edited.
  if (!s || !index.isValid() || s->CellFixed(index.column(), index.row())) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (s->CellEditable(index.column(), index.row())) f |= Qt::ItemIsEditable;
  return f;
}

void QtGridModel::SetDimensions(int cols, int rows) {
  // Resetting only on a real change keeps the selection and any open editor when the same size is
  // set again.
  if (cols == cols_ && rows == rows_) return;
  beginResetModel();
  cols_ = cols;
  rows_ = rows;
  endResetModel();
}

void QtGridModel::Changed(int left, int top, int right, int bottom) {
  // An empty model has no valid index to report.
  if (cols_ == 0 || rows_ == 0) return;
  // Out-of-range bounds are clamped: with 10 rows, a change from row 5 to row 100 is reported for
  // rows 5 to 9.
  emit dataChanged(index(std::clamp(top, 0, rows_ - 1), std::clamp(left, 0, cols_ - 1)),
                   index(std::clamp(bottom, 0, rows_ - 1), std::clamp(right, 0, cols_ - 1)));
}

// ---- delegate --------------------------------------------------------------------------------

// Fixed cells look like buttons; the others as the view draws them. An owner-drawn grid then
// draws on a canvas whose coordinates are the control's client coordinates.
void QtGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  TGridSource* s = peer_->Source();
  if (!s) return;
  int col = index.column(), row = index.row();
  bool fixed = s->CellFixed(col, row);
  QTableView* view = peer_->View();
  bool current = view->currentIndex() == index;
  // Fixed cells never show as selected.
  bool selected = !fixed && view->selectionModel()->isSelected(index);
  // Default drawing comes first, so an owner-drawn grid paints over it.
  if (s->CellDefaultDrawn()) {
    if (fixed) {
      p->fillRect(option.rect, option.palette.button());
      p->setPen(option.palette.buttonText().color());
      p->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                  index.data(Qt::DisplayRole).toString());
    } else {
      QStyleOptionViewItem o = option;
      // The selected state comes from the selection model and is forced into the style option.
      if (selected) o.state |= QStyle::State_Selected;
      QStyledItemDelegate::paint(p, o, index);
    }
  }
  if (!s->CellOwnerDrawn()) return;
  // A selected, current, non-fixed cell gets kGridSelected | kGridFocused.
  int state = (selected ? kGridSelected : 0) | (current ? kGridFocused : 0) | (fixed ? kGridFixed : 0);
  QPoint off = peer_->ViewportOffset();
  // The painter works in viewport coordinates; shifting the cell rectangle by the offset and the
  // painter back by it lets CellDraw use control client coordinates while drawing in the same
  // place, clipped to the cell.
  QRect r = option.rect.translated(off);
  p->save();
  p->translate(-off);
  p->setClipRect(r);
  {
    // The canvas is scoped so it ends before restore returns the painter to its saved state.
    QtCanvasPeer canvas(*p);
    peer_->Run([&] { s->CellDraw(&canvas, col, row, TRect::Bounds(r.x(), r.y(), r.width(), r.height()), state); });
  }
  p->restore();
}

void QtGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = qobject_cast<QLineEdit*>(editor);
  TGridEvents* e = peer_->Events();
  if (!line || !e) return QStyledItemDelegate::setEditorData(editor, index);
  std::string text;
  int col = index.column(), row = index.row();
  peer_->Run([&] { text = e->GridEditText(col, row); });
  // Text the user has already typed is kept; the source's edit text goes only into an empty or
  // unmodified editor.
  if (line->text().isEmpty() || !line->isModified()) line->setText(QtConvert::Str(text));
}

void QtGridView::Finish(bool cancel) {
  QWidget* editor = QApplication::focusWidget();
  // Acts only when an editor inside the viewport has focus during editing; otherwise nothing is
  // committed or closed.
  if (state() != EditingState || !editor || !viewport()->isAncestorOf(editor)) return;
  // With cancel set the commit is skipped, so the edit is dropped when the editor closes.
  if (!cancel) commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// ---- peer ------------------------------------------------------------------------------------

QtGridPeer::QtGridPeer(TPeerKind kind, TPeerEvents* sink)
    : QtWidgetPeer(kind, sink, new QtGridView), view_(static_cast<QtGridView*>(Widget())) {
  model_ = new QtGridModel(this);
  // Parented to the view so that both are destroyed together.
  model_->setParent(view_);
  view_->setModel(model_);
  view_->setItemDelegate(new QtGridDelegate(this));
  view_->horizontalHeader()->hide();
  view_->verticalHeader()->hide();
  // A minimum of 1 allows zero-width cells, since each section adds one pixel for the grid line.
  view_->horizontalHeader()->setMinimumSectionSize(1);
  view_->verticalHeader()->setMinimumSectionSize(1);
  view_->setWordWrap(false);
  AddInput(view_->viewport());
  QtEventLink* link = Link();
  // Each handler finds the peer through the link and does nothing while link->peer is null.
  QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, link,
                   [link](const QModelIndex& cur, const QModelIndex& prev) {
                     if (auto* self = static_cast<QtGridPeer*>(link->peer)) self->UserCurrent(cur, prev);
                   });
  QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, link, [link] {
    if (auto* self = static_cast<QtGridPeer*>(link->peer)) self->UserSelection();
  });
  // Scrolling in either direction reports the new top-left cell, except while the peer scrolls on
  // its own.
  auto scrolled = [link] {
    auto* self = static_cast<QtGridPeer*>(link->peer);
    if (!self || self->updating_ || !self->events_) return;
    int left = self->LeftCol(), top = self->TopRow();
    self->Run([&] { self->events_->GridTopLeftChanged(left, top); });
  };
  QObject::connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, link, scrolled);
  QObject::connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, link, scrolled);
  QObject::connect(view_->horizontalHeader(), &QHeaderView::sectionResized, link, [link](int col, int, int size) {
    auto* self = static_cast<QtGridPeer*>(link->peer);
    // The reported width drops the grid-line pixel: a section dragged to 80 is reported as 79.
    if (self && !self->updating_ && self->events_) self->Run([&] { self->events_->GridColumnSized(col, size - 1); });
  });
}

QtGridPeer::~QtGridPeer() {
  // After this, any callback that still reaches this peer finds no source or events and stops
  // early.
  source_ = nullptr;
  events_ = nullptr;
}

QPoint QtGridPeer::ViewportOffset() const { return view_->viewport()->mapTo(view_, QPoint(0, 0)); }

void QtGridPeer::SetSource(TGridSource* source, TGridEvents* events) {
  source_ = source;
  events_ = events;
  // Repaints at once, since each cell's text and drawing come from the new source.
  view_->viewport()->update();
}

void QtGridPeer::SetDimensions(int cols, int rows) {
  updating_ = true;
  model_->SetDimensions(cols, rows);
  updating_ = false;
}

// Sections hold the cell and the grid line after it.
void QtGridPeer::SetColWidth(int col, int width) {
  updating_ = true;
  // Width 64 becomes a 65-pixel section.
  view_->setColumnWidth(col, width + 1);
  updating_ = false;
}

void QtGridPeer::SetRowHeight(int row, int height) {
  updating_ = true;
  view_->setRowHeight(row, height + 1);
  updating_ = false;
}

void QtGridPeer::SetCurrent(int col, int row) {
  updating_ = true;
  QModelIndex i = model_->index(row, col);
  // ClearAndSelect leaves the new current cell as the only selected one.
  view_->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
  updating_ = false;
}

void QtGridPeer::SetRange(int left, int top, int right, int bottom) {
  updating_ = true;
  QItemSelection sel(model_->index(top, left), model_->index(bottom, right));
  view_->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
  updating_ = false;
}

void QtGridPeer::UserCurrent(const QModelIndex& current, const QModelIndex& previous) {
  // Current-cell changes made by the peer itself, or made while there is no events object, are not
  // reported.
  if (updating_ || !events_ || !current.isValid()) return;
  int col = current.column(), row = current.row();
  // Fixed cells are refused outright; other cells ask GridSelecting, and when Run returns false
  // the method returns without reverting or reporting.
  bool allow = !source_->CellFixed(col, row);
  if (allow && !Run([&] { allow = events_->GridSelecting(col, row); })) return;
  if (!allow) {
    updating_ = true;
    // A refused move puts the current cell back to the previous one, with updating_ set so this
    // does not re-enter.
    view_->selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
    updating_ = false;
    return;
  }
  Run([&] { events_->GridSelected(col, row); });
}

void QtGridPeer::UserSelection() {
  if (updating_ || !events_) return;
  QModelIndexList list = view_->selectionModel()->selectedIndexes();
  if (list.isEmpty()) return;
  // Reports the bounding box of all selected cells: cells at column 2 row 3 and column 4 row 1
  // give left 2, top 1, right 4, bottom 3.
  int l = INT32_MAX, t = INT32_MAX, r = -1, b = -1;
  for (const QModelIndex& i : list) {
    l = std::min(l, i.column());
    t = std::min(t, i.row());
    r = std::max(r, i.column());
    b = std::max(b, i.row());
  }
  Run([&] { events_->GridRangeSelected(l, t, r, b); });
}

bool QtGridPeer::CellAt(int x, int y, int& col, int& row) const {
  // Takes control coordinates. A point outside the viewport returns false and leaves col and row
  // untouched; a point inside it but past the last row or column sets both to -1.
  QPoint p = QPoint(x, y) - ViewportOffset();
  if (!view_->viewport()->rect().contains(p)) return false;
  col = view_->columnAt(p.x());
  row = view_->rowAt(p.y());
  if (col < 0 || row < 0) col = row = -1;
  return col >= 0;
}

TRect QtGridPeer::CellRect(int col, int row) const {
  QRect r = view_->visualRect(model_->index(row, col));
  // A cell with no visible rectangle gives an empty TRect.
  if (r.isEmpty()) return {};
  r.translate(ViewportOffset());
  return TRect::Bounds(r.x(), r.y(), r.width(), r.height());
}

void QtGridPeer::SetOptions(bool editing, bool rangeSelect, bool rowSelect, bool colSizing, bool alwaysShowEditor,
                            bool vertLines, bool horzLines) {
  view_->setEditTriggers(editing ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                       QAbstractItemView::EditKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
  view_->setSelectionMode(rangeSelect ? QAbstractItemView::ContiguousSelection : QAbstractItemView::SingleSelection);
  view_->setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  // One switch covers both line directions, so either flag shows all grid lines.
  view_->setShowGrid(vertLines || horzLines);
  (void)colSizing;
  (void)alwaysShowEditor;
}

void QtGridPeer::SetTopLeft(int leftCol, int topRow) {
  // updating_ keeps the scroll signals from reporting a change the caller made.
  updating_ = true;
  view_->horizontalScrollBar()->setValue(view_->columnViewportPosition(leftCol) +
                                         view_->horizontalScrollBar()->value());
  view_->verticalScrollBar()->setValue(view_->rowViewportPosition(topRow) + view_->verticalScrollBar()->value());
  updating_ = false;
}

// rowAt returns -1 over an empty area, which is reported as 0.
int QtGridPeer::TopRow() const { return std::max(0, view_->rowAt(0)); }
int QtGridPeer::LeftCol() const { return std::max(0, view_->columnAt(0)); }

void QtGridPeer::EditCell(bool show) {
  // Showing edits the current cell; hiding commits the open editor through Finish.
  if (show)
    view_->edit(view_->currentIndex());
  else
    view_->Finish(false);
}

void QtGridPeer::SetBorderStyle(TBorderStyle style) {
  view_->setFrameShape(style == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

}  // namespace qv
