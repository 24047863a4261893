// Peer families of the common controls: tab and page controls.
#pragma once
#include "toolkit/backend/timagepeer.h"
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/kernel/richtext.h"

namespace qv {

// Rich text boxes: a memo whose text carries character and paragraph formats.
class TRichEditPeer : public TMemoPeer {
 public:
  virtual TRichDocument Document() const = 0;
  virtual void SetDocument(const TRichDocument& doc) = 0;
  // The format at the selection (the typing format when nothing is selected).
  virtual TRichCharFormat SelFormat() const = 0;
  // Applies the parts of format that mask names (TRichCharFormat::Mask...).
  virtual void SetSelFormat(const TRichCharFormat& format, unsigned mask) = 0;
};

// A tab bar along one edge and a framed display area; the items are the tabs, the item index
// the current tab.
class TTabPeer : public TItemsPeer {
 public:
  virtual void SetTabPosition(int position) = 0;  // tpTop, tpBottom, tpLeft, tpRight
  virtual void SetTabStripSize(int size) = 0;
  virtual void SetTabStyle(int style) = 0;  // tsTabs, tsButtons, tsFlatButtons
  // The tab at a client point; -1 when none.
  virtual int ItemAt(TPoint p) const = 0;
  // The image shown on a tab (null: none); the image is copied.
  virtual void SetItemImage(int index, const TImagePeer* image) {}
};

}  // namespace qv

namespace qv {

// What a list view's window shows and where it reports the user's actions. Rows are the
// control's items in order; column 0 is the caption, further columns the sub-items.
class TListViewSource {
 public:
  virtual ~TListViewSource() = default;
  virtual int LVCount() const = 0;
  virtual std::string LVText(int row, int column) const = 0;
  // The item's image from the large (icon view) or small image list; null for none.
  virtual const TImagePeer* LVImage(int row, bool large) const = 0;
  virtual const TImagePeer* LVStateImage(int row) const = 0;
  virtual bool LVChecked(int row) const = 0;
  virtual void LVColumnClicked(int column) = 0;
  virtual void LVCheckToggled(int row, bool checked) = 0;
  // Before an in-place edit of the caption starts; false refuses it.
  virtual bool LVEditing(int row) = 0;
  virtual void LVEdited(int row, const std::string& text) = 0;
  virtual void LVSelectionChanged(int row, bool selected) = 0;
  virtual void LVColumnResized(int column, int width) = 0;
};

struct TListViewColumnInfo {
  std::string Caption;
  int Width = 50;
  TAlignment Alignment = taLeftJustify;
};

// List views: icons, small icons, list or report with columns, over a row model the control
// keeps (no window per item).
class TListViewPeer {
 public:
  virtual ~TListViewPeer() = default;
  virtual void SetSource(TListViewSource* source) = 0;
  virtual void SetViewStyle(int style) = 0;  // vsIcon, vsSmallIcon, vsList, vsReport
  virtual void SetColumns(const std::vector<TListViewColumnInfo>& columns) = 0;
  virtual void SetShowColumnHeaders(bool show) = 0;
  virtual void SetCheckBoxes(bool on) = 0;
  virtual void SetMultiSelect(bool multi) = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual void SetBorderStyle(TBorderStyle style) = 0;
  virtual void SetImageSizes(TSize small, TSize large) = 0;
  virtual void RowsInserted(int first, int count) = 0;
  virtual void RowsRemoved(int first, int count) = 0;
  virtual void RowsChanged(int first, int last) = 0;
  virtual void RowsReset() = 0;
  virtual void SetRowSelected(int row, bool selected) = 0;
  virtual void SetFocusedRow(int row) = 0;  // -1: none
  virtual int FocusedRow() const = 0;
  // Starts an in-place edit of the row's caption; false when it did not start.
  virtual bool EditRow(int row) = 0;
  virtual void CancelEdit() = 0;
  virtual bool Editing() const = 0;
  virtual int RowAt(TPoint p) const = 0;  // -1: none
  virtual void ScrollToRow(int row) = 0;
  virtual int TopRow() const = 0;
};

// Header controls: a row of sections the user clicks and resizes.
class THeaderSource {
 public:
  virtual ~THeaderSource() = default;
  virtual void HeaderSectionClicked(int index) = 0;
  virtual void HeaderSectionResized(int index, int width) = 0;
};

struct THeaderSectionInfo {
  std::string Text;
  int Width = 50;
  TAlignment Alignment = taLeftJustify;
  const TImagePeer* Image = nullptr;
};

class THeaderPeer {
 public:
  virtual ~THeaderPeer() = default;
  virtual void SetSource(THeaderSource* source) = 0;
  virtual void SetSections(const std::vector<THeaderSectionInfo>& sections) = 0;
  virtual int SectionAt(TPoint p) const = 0;
};

}  // namespace qv
