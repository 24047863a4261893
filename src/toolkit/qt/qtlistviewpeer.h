// List view: a report view (rows and columns) and an icon/list view over one row model that
// asks the control for each visible cell.
#pragma once
#include "toolkit/backend/tcomctrlpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

class QStackedWidget;
class QTreeView;
class QListView;
class QAbstractItemView;
class QItemSelectionModel;

namespace qv {

class QtListViewModel;
class QtListViewDelegate;

class QtListViewPeer : public QtWidgetPeer, public TListViewPeer {
 public:
  QtListViewPeer(TPeerKind kind, TPeerEvents* sink);
  ~QtListViewPeer() override;
  void Invalidate() override;
  void SetSource(TListViewSource* source) override;
  void SetViewStyle(int style) override;
  void SetColumns(const std::vector<TListViewColumnInfo>& columns) override;
  void SetShowColumnHeaders(bool show) override;
  void SetCheckBoxes(bool on) override;
  void SetMultiSelect(bool multi) override;
  void SetReadOnly(bool readOnly) override;
  void SetBorderStyle(TBorderStyle style) override;
  void SetImageSizes(TSize small, TSize large) override;
  void RowsInserted(int first, int count) override;
  void RowsRemoved(int first, int count) override;
  void RowsChanged(int first, int last) override;
  void RowsReset() override;
  void SetRowSelected(int row, bool selected) override;
  void SetFocusedRow(int row) override;
  int FocusedRow() const override;
  bool EditRow(int row) override;
  void CancelEdit() override;
  bool Editing() const override;
  int RowAt(TPoint p) const override;
  void ScrollToRow(int row) override;
  int TopRow() const override;

  // From the views and the model (user actions).
  bool AskEditing(int row);
  void ReportEdited(int row, const std::string& text);
  void ReportChecked(int row, bool checked);
  TListViewSource* Source() const { return source_; }
  bool Updating() const { return updating_; }

 protected:
  QWidget* FocusWidget() const override;
  void ApplyColor(const QColor& color) override;
  bool ClicksOnRelease() const override { return false; }

 private:
  QAbstractItemView* Current() const;
  // Gives the model to the view of the current style only, so the hidden view does no work.
  void Attach();
  QStackedWidget* Stack() const;
  TListViewSource* source_ = nullptr;
  QtListViewModel* model_;
  QItemSelectionModel* selection_;
  QtListViewDelegate* delegates_[2];  // report, icons: each view commits only its own editors
  QTreeView* report_;
  QListView* icons_;
  int style_ = 0;
};

}  // namespace qv
