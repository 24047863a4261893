// Peer families of the item views that show data the control keeps: tree views and grids.
// The window never copies the items; it asks the control's data source for what it shows,
// so a hundred thousand nodes cost no window objects.
#pragma once
#include <string>
#include "toolkit/backend/twidgetpeer.h"

namespace qv {

class TCanvasPeer;

// ---- tree views ------------------------------------------------------------------------

// A node is an opaque pointer the source hands out; null is the invisible root.
using TTreeItem = const void*;

class TTreeSource {
 public:
  virtual ~TTreeSource() = default;
  virtual int ItemCount(TTreeItem parent) const = 0;
  virtual TTreeItem ItemChild(TTreeItem parent, int index) const = 0;
  virtual TTreeItem ItemParent(TTreeItem item) const = 0;  // null for top-level items
  virtual int ItemIndex(TTreeItem item) const = 0;         // among its siblings
  virtual std::string ItemText(TTreeItem item) const = 0;
  // Image and state image to show (null: none); selected asks for the selected image.
  virtual const TImagePeer* ItemImage(TTreeItem item, bool selected) const = 0;
  virtual const TImagePeer* ItemStateImage(TTreeItem item) const = 0;
};

// What the user did in a tree; the answers may refuse it.
class TTreeEvents {
 public:
  virtual ~TTreeEvents() = default;
  virtual bool TreeExpanding(TTreeItem item, bool expand) = 0;  // false keeps it as it was
  virtual void TreeExpanded(TTreeItem item, bool expanded) = 0;
  virtual bool TreeSelecting(TTreeItem item) = 0;  // false keeps the selection
  virtual void TreeSelected(TTreeItem item) = 0;
  virtual void TreeSelectionChanged() = 0;  // multi-selection: which items are selected
  virtual bool TreeEditing(TTreeItem item) = 0;
  virtual void TreeEdited(TTreeItem item, const std::string& text) = 0;
  // A drag within the tree dropped item onto target (null: below the last item).
  virtual void TreeDropped(TTreeItem item, TTreeItem target) = 0;
};

class TTreePeer {
 public:
  virtual ~TTreePeer() = default;
  virtual void SetSource(TTreeSource* source, TTreeEvents* events) = 0;
  // Structure changes, bracketed so the window can keep its place.
  virtual void BeginInsert(TTreeItem parent, int first, int last) = 0;
  virtual void EndInsert() = 0;
  virtual void BeginRemove(TTreeItem parent, int first, int last) = 0;
  virtual void EndRemove() = 0;
  virtual void BeginReset() = 0;
  virtual void EndReset() = 0;
  virtual void ItemChanged(TTreeItem item) = 0;
  virtual void SetExpanded(TTreeItem item, bool expanded) = 0;
  virtual void SetCurrent(TTreeItem item) = 0;  // the focused, selected item; null: none
  virtual void SetItemSelected(TTreeItem item, bool selected) = 0;
  virtual bool ItemSelected(TTreeItem item) const = 0;
  virtual TTreeItem ItemAt(int x, int y) const = 0;
  virtual TRect ItemRect(TTreeItem item) const = 0;
  virtual void EditItem(TTreeItem item) = 0;
  virtual void EndEdit(bool cancel) = 0;
  virtual bool Editing() const = 0;
  virtual void SetOptions(bool multiSelect, bool readOnly, bool dragMove, bool showLines, bool showRoot,
                          bool showButtons, bool hotTrack, bool rowSelect) = 0;
  virtual void SetIndent(int indent) = 0;
  virtual void SetBorderStyle(TBorderStyle style) = 0;
  virtual void SetIconSize(int width, int height) = 0;
};

// ---- grids -----------------------------------------------------------------------------

class TGridSource {
 public:
  virtual ~TGridSource() = default;
  virtual std::string CellText(int col, int row) const = 0;
  virtual bool CellFixed(int col, int row) const = 0;
  virtual bool CellEditable(int col, int row) const = 0;
  // Draws a cell the control's way (canvas over the window's face at r); false: default only.
  virtual bool CellDraw(TCanvasPeer* canvas, int col, int row, const TRect& r, int state) = 0;
  virtual bool CellOwnerDrawn() const = 0;
  virtual bool CellDefaultDrawn() const = 0;  // the window draws the cell before the control
};

// Cell state bits for CellDraw: gdSelected, gdFocused, gdFixed.
constexpr int kGridSelected = 1, kGridFocused = 2, kGridFixed = 4;

class TGridEvents {
 public:
  virtual ~TGridEvents() = default;
  virtual bool GridSelecting(int col, int row) = 0;  // false keeps the current cell
  virtual void GridSelected(int col, int row) = 0;
  virtual void GridRangeSelected(int left, int top, int right, int bottom) = 0;
  virtual std::string GridEditText(int col, int row) = 0;  // the text an editor starts with
  virtual void GridEdited(int col, int row, const std::string& text) = 0;
  virtual void GridColumnSized(int col, int width) = 0;
  virtual void GridTopLeftChanged(int leftCol, int topRow) = 0;
};

class TGridPeer {
 public:
  virtual ~TGridPeer() = default;
  virtual void SetSource(TGridSource* source, TGridEvents* events) = 0;
  virtual void SetDimensions(int cols, int rows) = 0;
  virtual void SetColWidth(int col, int width) = 0;
  virtual void SetRowHeight(int row, int height) = 0;
  virtual void CellsChanged(int left, int top, int right, int bottom) = 0;
  virtual void SetCurrent(int col, int row) = 0;
  virtual void SetRange(int left, int top, int right, int bottom) = 0;
  // Cell at a client point: false when the point is outside the cells.
  virtual bool CellAt(int x, int y, int& col, int& row) const = 0;
  virtual TRect CellRect(int col, int row) const = 0;  // empty when not shown
  virtual void SetOptions(bool editing, bool rangeSelect, bool rowSelect, bool colSizing, bool alwaysShowEditor,
                          bool vertLines, bool horzLines) = 0;
  virtual void SetTopLeft(int leftCol, int topRow) = 0;
  virtual int TopRow() const = 0;
  virtual int LeftCol() const = 0;
  virtual void EditCell(bool show) = 0;  // opens (or closes) the editor on the current cell
  virtual void SetBorderStyle(TBorderStyle style) = 0;
};

}  // namespace qv
