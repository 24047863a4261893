// Grids on a QTableView whose model reads the control's cells; the control draws owner-drawn
// cells through a canvas over the cell.
#pragma once
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include "toolkit/backend/ttreegridpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

namespace qv {

class QtGridPeer;

// A flat table model that stores no cells: it keeps only the dimensions and asks the peer's source
// for everything else when asked.
class QtGridModel : public QAbstractTableModel {
 public:
  explicit QtGridModel(QtGridPeer* peer) : peer_(peer) {}
  // Child indexes have no rows or columns, which keeps the model one level deep.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : cols_; }
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // SetDimensions changes the size through a model reset; Changed refreshes a rectangle of cells
  // given as columns and rows.
  void SetDimensions(int cols, int rows);
  void Changed(int left, int top, int right, int bottom);

 private:
  QtGridPeer* peer_;
  // The size last passed to SetDimensions; Changed clamps to it.
  int cols_ = 0, rows_ = 0;
};

// Draws cells and fills editors for the peer, fetching the source and events from it on each call.
class QtGridDelegate : public QStyledItemDelegate {
 public:
  explicit QtGridDelegate(QtGridPeer* peer) : peer_(peer) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;

 private:
  QtGridPeer* peer_;
};

// Adds Finish, which commits or drops the open editor from outside the view.
class QtGridView : public QTableView {
 public:
  void Finish(bool cancel);
};

class QtGridPeer : public QtWidgetPeer, public TGridPeer {
 public:
  QtGridPeer(TPeerKind kind, TPeerEvents* sink);
  ~QtGridPeer() override;

  void SetSource(TGridSource* source, TGridEvents* events) override;
  void SetDimensions(int cols, int rows) override;
  void SetColWidth(int col, int width) override;
  void SetRowHeight(int row, int height) override;
  void CellsChanged(int left, int top, int right, int bottom) override { model_->Changed(left, top, right, bottom); }
  void SetCurrent(int col, int row) override;
  void SetRange(int left, int top, int right, int bottom) override;
  bool CellAt(int x, int y, int& col, int& row) const override;
  TRect CellRect(int col, int row) const override;
  void SetOptions(bool editing, bool rangeSelect, bool rowSelect, bool colSizing, bool alwaysShowEditor, bool vertLines,
                  bool horzLines) override;
  void SetTopLeft(int leftCol, int topRow) override;
  int TopRow() const override;
  int LeftCol() const override;
  void EditCell(bool show) override;
  void SetBorderStyle(TBorderStyle style) override;

  // Source, Events, View and Run let the model and delegate reach the peer's state; Run passes the
  // work through Call.
  TGridSource* Source() const { return source_; }
  TGridEvents* Events() const { return events_; }
  QTableView* View() const { return view_; }
  bool Run(const std::function<void()>& fn) { return Call(fn); }
  // Offset of the cell area (viewport) inside the control's window.
  QPoint ViewportOffset() const;

 private:
  void UserCurrent(const QModelIndex& current, const QModelIndex& previous);
  void UserSelection();
  QtGridView* view_;
  QtGridModel* model_;
  // Null until SetSource and again after destruction; the model and delegate check for null before
  // use.
  TGridSource* source_ = nullptr;
  TGridEvents* events_ = nullptr;
};

}  // namespace qv
