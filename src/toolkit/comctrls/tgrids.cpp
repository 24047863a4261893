/*
 * Implements a grid control whose sizes, current cell and selection are kept in the object and
 * mirrored to a widget peer when one exists. It also builds a string grid with one text per cell
 * and a value list editor backed by a key=value string list. Setters change the fields, then
 * forward to the peer with quiet_ set, so the peer's echoing callbacks neither fire OnSelectCell
 * nor overwrite state. Without a peer, cell geometry is computed from the stored widths and
 * heights. Subclasses hook SizeChanged, ColumnMoved, RowMoved, GetCellText and SetEditText, and
 * the mouse handlers size columns and move columns or rows from the fixed cells.
 */
#include "toolkit/comctrls/tgrids.h"

#include <algorithm>
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/standardtypes.h"
#include "toolkit/kernel/tfiler.h"

namespace qv {

namespace {

// Function-local statics build each type description once, and the returned pointer stays valid
// for the catalogue's lifetime.
const TTypeInfo* tiGridOptions() {
  static const TTypeInfo member =
      TTypeInfo::Enum("TGridOption", {"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine", "goRangeSelect",
                                      "goDrawFocusSelected", "goRowSizing", "goColSizing", "goRowMoving", "goColMoving",
                                      "goEditing", "goTabs", "goRowSelect", "goAlwaysShowEditor", "goThumbTracking"});
  static const TTypeInfo t = TTypeInfo::Set("TGridOptions", &member);
  return &t;
}
const TTypeInfo* tiKeyOptions() {
  static const TTypeInfo member = TTypeInfo::Enum("TKeyOption", {"keyEdit", "keyAdd", "keyDelete", "keyUnique"});
  static const TTypeInfo t = TTypeInfo::Set("TKeyOptions", &member);
  return &t;
}
const TTypeInfo* tiDisplayOptions() {
  static const TTypeInfo member =
      TTypeInfo::Enum("TDisplayOption", {"doColumnTitles", "doAutoColResize", "doKeyColFixed"});
  static const TTypeInfo t = TTypeInfo::Set("TDisplayOptions", &member);
  return &t;
}
const TTypeInfo* tiGridCount() {
  // The full 32-bit int range, used for every count and size property in the catalogue.
  static const TTypeInfo t = TTypeInfo::Integer("Integer", -2147483647 - 1, 2147483647);
  return &t;
}

// Serves as both the constructor's initial Options and the catalogue default, so the two agree.
constexpr TGridOptions kDefaultOptions =
    SetOf({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect});

// Reports bad width, height and cell indices as an EListError carrying the index. GridIndexError
// covers current-cell, fixed-count and move errors instead.
[[noreturn]] void CellIndexError(int index) {
  throw EToolkitError("EListError", FormatMessage("List index out of bounds (%d)", index));
}

}  // namespace

void TCustomGrid::GridIndexError() { throw EToolkitError("EInvalidGridOperation", "Grid index out of range"); }

QV_DEFINE_CLASS(TCustomGrid, TWinControl, {})

const TPropInfo* TCustomGrid::CatalogProp(std::string_view name) {
  using C = TCustomGrid;
  // Built once. It lists the grid's own properties with their default values, and any other name
  // falls through to TWinControl's catalogue.
  static const TPropCatalogue catalogue(
      {Prop<&C::BorderStyle, &C::SetBorderStyle>("BorderStyle", tiBorderStyle(), bsSingle),
       Prop<&C::ColCount, &C::SetColCount>("ColCount", tiGridCount(), 5),
       Prop<&C::DefaultColWidth, &C::SetDefaultColWidth>("DefaultColWidth", tiGridCount(), 64),
       Prop<&C::DefaultDrawing, &C::SetDefaultDrawing>("DefaultDrawing", tiBoolean(), 1),
       Prop<&C::DefaultRowHeight, &C::SetDefaultRowHeight>("DefaultRowHeight", tiGridCount(), 24),
       Prop<&C::FixedColor, &C::SetFixedColor>("FixedColor", tiColor(), clBtnFace),
       Prop<&C::FixedCols, &C::SetFixedCols>("FixedCols", tiGridCount(), 1),
       Prop<&C::FixedRows, &C::SetFixedRows>("FixedRows", tiGridCount(), 1),
       Prop<&C::GridLineWidth, &C::SetGridLineWidth>("GridLineWidth", tiGridCount(), 1),
       Prop<&C::Options, &C::SetOptions>("Options", tiGridOptions(), kDefaultOptions),
       Prop<&C::RowCount, &C::SetRowCount>("RowCount", tiGridCount(), 5),
       Prop<&C::ScrollBars, &C::SetScrollBars>("ScrollBars", tiScrollStyle(), ssBoth),
       Event<&C::FOnColumnMoved>("OnColumnMoved", "TMovedEvent"),
       Event<&C::FOnDrawCell>("OnDrawCell", "TDrawCellEvent"),
       Event<&C::FOnGetEditText>("OnGetEditText", "TGetEditEvent"),
       Event<&C::FOnRowMoved>("OnRowMoved", "TMovedEvent"),
       Event<&C::FOnSelectCell>("OnSelectCell", "TSelectCellEvent"),
       Event<&C::FOnSetEditText>("OnSetEditText", "TSetEditEvent"),
       Event<&C::FOnTopLeftChanged>("OnTopLeftChanged", "TNotifyEvent"),
       *TWinControl::TabStopTrue()},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

// Space-separated names published by TDrawGrid and TStringGrid and resolved through the catalogue.
#define QV_GRID_PUBLISHED                                                                                  \
  "Align Anchors BiDiMode BorderStyle Color ColCount Constraints "                                         \
  "Ctl3D DefaultColWidth DefaultRowHeight DefaultDrawing DragCursor DragKind DragMode Enabled FixedColor " \
  "FixedCols RowCount FixedRows Font GridLineWidth Options ParentBiDiMode ParentColor ParentCtl3D "        \
  "ParentFont ParentShowHint PopupMenu ScrollBars ShowHint TabOrder TabStop Visible OnClick "              \
  "OnColumnMoved OnContextPopup OnDblClick OnDragDrop OnDragOver OnDrawCell OnEndDock OnEndDrag OnEnter "  \
  "OnExit OnGetEditText OnKeyDown OnKeyPress OnKeyUp OnMouseActivate OnMouseDown OnMouseEnter "            \
  "OnMouseLeave OnMouseMove OnMouseUp OnMouseWheel OnRowMoved OnSelectCell OnSetEditText OnStartDock "     \
  "OnStartDrag OnTopLeftChanged"

QV_DEFINE_CLASS(TCustomDrawGrid, TCustomGrid, {})
QV_DEFINE_CLASS(TDrawGrid, TCustomDrawGrid, PublishList({}, QV_GRID_PUBLISHED, &TCustomGrid::CatalogProp))

TCustomGrid::TCustomGrid(TComponent* owner) : TWinControl(owner), options_(kDefaultOptions) {
  controlStyle_ = csDoubleClicks;
  InitGeometry(0, 0, 320, 120);
  SetTabStop(true);
  EnsureCanvas();
}

TCustomGrid::~TCustomGrid() {
  MarkDestroying();
  // MarkDestroying runs first so that handlers reached during teardown see Destroying() and stop
  // early.
  if (Peer()) DestroyPeer();
}

std::unique_ptr<TWidgetPeer> TCustomGrid::CreatePeer() {
  return KeepPeer(TPeerFactory<TGridPeer>::Create(PeerKind(), this), gridPeer_);
}

void TCustomGrid::InitPeer() {
  // Setters forward only when a peer exists, so the stored border style, options and dimensions
  // are replayed onto the fresh peer here.
  TWinControl::InitPeer();
  TGridPeer* p = GridPeer();
  p->SetSource(this, this);
  p->SetBorderStyle(borderStyle_);
  SetOptions(options_);
  PushDimensions();
}

void TCustomGrid::PushDimensions() {
  TGridPeer* p = GridPeer();
  if (!p) return;
  // While quiet_ is set, the peer's callbacks caused by these calls are treated as echoes.
  // GridSelecting then allows without firing OnSelectCell, and GridSelected and GridRangeSelected
  // leave the fields alone.
  quiet_ = true;
  p->SetDimensions(colCount_, rowCount_);
  for (int c = 0; c < colCount_; ++c) p->SetColWidth(c, ColWidths(c));
  for (int r = 0; r < rowCount_; ++r) p->SetRowHeight(r, RowHeights(r));
  p->SetCurrent(col_, row_);
  p->SetRange(selection_.Left, selection_.Top, selection_.Right, selection_.Bottom);
  quiet_ = false;
}

void TCustomGrid::SetColCount(int v) {
  // Counts never drop below 1. Fixed columns shrink to leave one scrollable column, and colWidths_
  // is only truncated, since missing entries mean the default. Example: 5 columns with 1 fixed,
  // set to 1, leaves 0 fixed and col_ 0.
  v = std::max(v, 1);
  if (v == colCount_) return;
  int old = colCount_;
  colCount_ = v;
  if (fixedCols_ >= v) fixedCols_ = v - 1;
  colWidths_.resize(std::min<size_t>(colWidths_.size(), size_t(v)));
  if (col_ >= v) col_ = v - 1;
  // Any resize collapses the selection to the current cell.
  selection_ = {col_, row_, col_, row_};
  // SizeChanged gets the old column count and runs before the push, so subclass storage is resized
  // first.
  SizeChanged(old, rowCount_);
  PushDimensions();
}

void TCustomGrid::SetRowCount(int v) {
  v = std::max(v, 1);
  if (v == rowCount_) return;
  int old = rowCount_;
  rowCount_ = v;
  if (fixedRows_ >= v) fixedRows_ = v - 1;
  rowHeights_.resize(std::min<size_t>(rowHeights_.size(), size_t(v)));
  if (row_ >= v) row_ = v - 1;
  selection_ = {col_, row_, col_, row_};
  SizeChanged(colCount_, old);
  PushDimensions();
}

void TCustomGrid::SetFixedCols(int v) {
  // Throws rather than clamps. The current cell is pushed out of the fixed region if needed.
  if (v < 0 || v >= colCount_) GridIndexError();
  fixedCols_ = v;
  if (col_ < v) col_ = v;
  selection_ = {col_, row_, col_, row_};
  PushDimensions();
}

void TCustomGrid::SetFixedRows(int v) {
  if (v < 0 || v >= rowCount_) GridIndexError();
  fixedRows_ = v;
  if (row_ < v) row_ = v;
  selection_ = {col_, row_, col_, row_};
  PushDimensions();
}

void TCustomGrid::SetDefaultColWidth(int v) {
  defaultColWidth_ = std::max(0, v);
  // A new default discards every per-column width.
  colWidths_.clear();
  PushDimensions();
}

void TCustomGrid::SetDefaultRowHeight(int v) {
  defaultRowHeight_ = std::max(0, v);
  rowHeights_.clear();
  PushDimensions();
}

int TCustomGrid::ColWidths(int col) const {
  if (col < 0 || col >= colCount_) CellIndexError(col);
  // colWidths_ covers only a prefix of the columns; later columns use the default.
  return size_t(col) < colWidths_.size() ? colWidths_[col] : defaultColWidth_;
}

void TCustomGrid::SetColWidths(int col, int width) {
  if (col < 0 || col >= colCount_) CellIndexError(col);
  // Growing pads with the current default so that columns in between keep their effective widths.
  if (colWidths_.size() <= size_t(col)) colWidths_.resize(size_t(col) + 1, defaultColWidth_);
  colWidths_[col] = std::max(0, width);
  if (TGridPeer* p = GridPeer()) p->SetColWidth(col, colWidths_[col]);
}

int TCustomGrid::RowHeights(int row) const {
  if (row < 0 || row >= rowCount_) CellIndexError(row);
  return size_t(row) < rowHeights_.size() ? rowHeights_[row] : defaultRowHeight_;
}

void TCustomGrid::SetRowHeights(int row, int height) {
  if (row < 0 || row >= rowCount_) CellIndexError(row);
  if (rowHeights_.size() <= size_t(row)) rowHeights_.resize(size_t(row) + 1, defaultRowHeight_);
  rowHeights_[row] = std::max(0, height);
  if (TGridPeer* p = GridPeer()) p->SetRowHeight(row, rowHeights_[row]);
}

void TCustomGrid::SetCol(int v) {
  // Fixed columns cannot be current. moveAnchor true collapses the selection onto the new cell.
  if (v < fixedCols_ || v >= colCount_) GridIndexError();
  FocusCell(v, row_, true);
}

void TCustomGrid::SetRow(int v) {
  if (v < fixedRows_ || v >= rowCount_) GridIndexError();
  FocusCell(col_, v, true);
}

bool TCustomGrid::SelectCell(int col, int row) {
  bool allow = true;
  // allow starts true, and an OnSelectCell handler may clear it to veto the move.
  CallEvent<TSelectCellEvent>(FOnSelectCell, this, col, row, &allow);
  return allow;
}

void TCustomGrid::FocusCell(int col, int row, bool moveAnchor) {
  // Refocusing the current cell is a no-op and fires no OnSelectCell.
  if (col == col_ && row == row_) return;
  TEventScope scope(this);
  // Destroying() is checked after the handler so state is not written into a control that the
  // handler began to destroy.
  if (!SelectCell(col, row) || Destroying()) return;
  col_ = col;
  row_ = row;
  // With moveAnchor false the selection range is kept as it was.
  if (moveAnchor) selection_ = {col, row, col, row};
  if (TGridPeer* p = GridPeer()) {
    quiet_ = true;
    p->SetCurrent(col, row);
    quiet_ = false;
  }
}

void TCustomGrid::SetSelection(const TGridRect& r) {
  // Corners are normalized. Example: {3,5,1,2} becomes {1,2,3,5}.
  selection_ = {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                std::max(r.Top, r.Bottom)};
  if (TGridPeer* p = GridPeer()) {
    quiet_ = true;
    p->SetRange(selection_.Left, selection_.Top, selection_.Right, selection_.Bottom);
    quiet_ = false;
  }
}

// With a peer, the peer's scroll position is read but never reported inside the fixed columns.
int TCustomGrid::LeftCol() const { return GridPeer() ? std::max(fixedCols_, GridPeer()->LeftCol()) : leftCol_; }
void TCustomGrid::SetLeftCol(int v) {
  // The setters keep fixedCols_ at most colCount_ - 1, so the clamp bounds are always ordered.
  leftCol_ = std::clamp(v, fixedCols_, colCount_ - 1);
  if (TGridPeer* p = GridPeer()) p->SetTopLeft(leftCol_, TopRow());
}
int TCustomGrid::TopRow() const { return GridPeer() ? std::max(fixedRows_, GridPeer()->TopRow()) : topRow_; }
void TCustomGrid::SetTopRow(int v) {
  topRow_ = std::clamp(v, fixedRows_, rowCount_ - 1);
  if (TGridPeer* p = GridPeer()) p->SetTopLeft(LeftCol(), topRow_);
}

void TCustomGrid::SetOptions(TGridOptions v) {
  options_ = v;
  // Seven flags go to the peer. goColMoving and goRowMoving are handled by MouseDown and MouseUp
  // here.
  if (TGridPeer* p = GridPeer())
    p->SetOptions(InSet(v, goEditing), InSet(v, goRangeSelect), InSet(v, goRowSelect), InSet(v, goColSizing),
                  InSet(v, goAlwaysShowEditor), InSet(v, goVertLine), InSet(v, goHorzLine));
}

void TCustomGrid::SetFixedColor(TColor v) {
  fixedColor_ = v;
  InvalidateGrid();
}

void TCustomGrid::SetDefaultDrawing(bool v) {
  defaultDrawing_ = v;
  InvalidateGrid();
}

void TCustomGrid::SetBorderStyle(TBorderStyle v) {
  borderStyle_ = v;
  if (TGridPeer* p = GridPeer()) p->SetBorderStyle(v);
}

void TCustomGrid::SetEditorMode(bool v) {
  editorMode_ = v;
  // The flag is stored even without a peer; with one, the peer opens or closes its cell editor.
  if (TGridPeer* p = GridPeer()) p->EditCell(v);
}

// Without a window the cells lie from the top left corner, unscrolled.
TGridCoord TCustomGrid::MouseCoord(int x, int y) const {
  TGridCoord c;
  // With a peer, hit-testing is the peer's own; a miss returns c unchanged.
  if (TGridPeer* p = GridPeer()) {
    int col, row;
    if (p->CellAt(x, y, col, row)) c = {col, row};
    return c;
  }
  for (int i = 0, pos = 0; i < colCount_; ++i) {
    int w = ColWidths(i) + gridLineWidth_;
    if (x >= pos && x < pos + w) c.X = i;
    pos += w;
  }
  for (int i = 0, pos = 0; i < rowCount_; ++i) {
    int h = RowHeights(i) + gridLineWidth_;
    if (y >= pos && y < pos + h) c.Y = i;
    pos += h;
  }
  // A miss on either axis resets the whole coordinate.
  if (c.X < 0 || c.Y < 0) c = {};
  return c;
}

TRect TCustomGrid::CellRect(int col, int row) const {
  // Out-of-range cells yield an empty rect before any peer is asked.
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) return {};
  if (TGridPeer* p = GridPeer()) return p->CellRect(col, row);
  int x = 0, y = 0;
  for (int i = 0; i < col; ++i) x += ColWidths(i) + gridLineWidth_;
  for (int i = 0; i < row; ++i) y += RowHeights(i) + gridLineWidth_;
  // The rect covers the cell only, not the grid line after it.
  return TRect::Bounds(x, y, ColWidths(col), RowHeights(row));
}

void TCustomGrid::MoveColumn(int from, int to) {
  if (from < 0 || from >= colCount_ || to < 0 || to >= colCount_) GridIndexError();
  if (from == to) return;
  // Widths are filled in for all columns so the erase and insert shift real values. Example:
  // [10,20,30] moved from 0 to 2 becomes [20,30,10].
  if (colWidths_.size() < size_t(colCount_)) colWidths_.resize(size_t(colCount_), defaultColWidth_);
  int w = colWidths_[from];
  colWidths_.erase(colWidths_.begin() + from);
  colWidths_.insert(colWidths_.begin() + to, w);
  // ColumnMoved runs before the push, so a subclass can move its own data, and the handler sees
  // the new order.
  ColumnMoved(from, to);
  PushDimensions();
  InvalidateGrid();
}

void TCustomGrid::MoveRow(int from, int to) {
  if (from < 0 || from >= rowCount_ || to < 0 || to >= rowCount_) GridIndexError();
  if (from == to) return;
  if (rowHeights_.size() < size_t(rowCount_)) rowHeights_.resize(size_t(rowCount_), defaultRowHeight_);
  int h = rowHeights_[from];
  rowHeights_.erase(rowHeights_.begin() + from);
  rowHeights_.insert(rowHeights_.begin() + to, h);
  RowMoved(from, to);
  PushDimensions();
  InvalidateGrid();
}

void TCustomGrid::ColumnMoved(int from, int to) { CallEvent<TMovedEvent>(FOnColumnMoved, this, from, to); }
void TCustomGrid::RowMoved(int from, int to) { CallEvent<TMovedEvent>(FOnRowMoved, this, from, to); }

void TCustomGrid::InvalidateCell(int col, int row) {
  if (TGridPeer* p = GridPeer()) p->CellsChanged(col, row, col, row);
}

void TCustomGrid::InvalidateGrid() {
  // Marks every cell, fixed ones included.
  if (TGridPeer* p = GridPeer()) p->CellsChanged(0, 0, colCount_ - 1, rowCount_ - 1);
}

void TCustomGrid::DefineProperties(TFiler& filer) {
  TWinControl::DefineProperties(filer);
  // A list is streamed only when some stored entry differs from the default; an empty vector
  // streams nothing.
  auto custom = [](const std::vector<int>& sizes, int def) {
    return std::any_of(sizes.begin(), sizes.end(), [def](int v) { return v != def; });
  };
  filer.DefineProperty(
      "ColWidths",
      [this](TFilerReader& r) {
        r.ReadListBegin();
        // Entries past the current count are read and dropped, which keeps the list in step.
        for (int i = 0; !r.EndOfList(); ++i) {
          int v = int(r.ReadInteger());
          if (i < colCount_) SetColWidths(i, v);
        }
        r.ReadListEnd();
      },
      [this](TFilerWriter& w) {
        w.WriteListBegin();
        // Writes one value per column, defaults included, so reading restores positions index for
        // index.
        for (int i = 0; i < colCount_; ++i) w.WriteInteger(ColWidths(i));
        w.WriteListEnd();
      },
      custom(colWidths_, defaultColWidth_));
  filer.DefineProperty(
      "RowHeights",
      [this](TFilerReader& r) {
        r.ReadListBegin();
        for (int i = 0; !r.EndOfList(); ++i) {
          int v = int(r.ReadInteger());
          if (i < rowCount_) SetRowHeights(i, v);
        }
        r.ReadListEnd();
      },
      [this](TFilerWriter& w) {
        w.WriteListBegin();
        for (int i = 0; i < rowCount_; ++i) w.WriteInteger(RowHeights(i));
        w.WriteListEnd();
      },
      custom(rowHeights_, defaultRowHeight_));
}

std::string TCustomGrid::GetEditText(int col, int row) {
  std::string value = GetCellText(col, row);
  // The handler starts from the cell's text and may replace it.
  CallEvent<TGetEditEvent>(FOnGetEditText, this, col, row, &value);
  return value;
}

void TCustomGrid::SetEditText(int col, int row, const std::string& value) {
  // The base only fires OnSetEditText; subclasses store the value before calling it.
  CallEvent<TSetEditEvent>(FOnSetEditText, this, col, row, &value);
}

bool TCustomGrid::CanEditCell(int col, int row) const {
  // Editing needs goEditing, no row selection and a non-fixed cell.
  return InSet(options_, goEditing) && !InSet(options_, goRowSelect) && col >= fixedCols_ && row >= fixedRows_;
}

void TCustomGrid::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
  CallEvent<TDrawCellEvent>(FOnDrawCell, this, col, row, rect, state);
}

bool TCustomGrid::CellDraw(TCanvasPeer* canvas, int col, int row, const TRect& r, int state) {
  // Returns false without an OnDrawCell handler. Otherwise the brush is preset: the fixed color
  // for fixed cells, highlight for selected cells, and the control color otherwise.
  if (!FOnDrawCell.Code) return false;
  TCanvas* c = FaceCanvas();
  c->BeginPaint(canvas, r);
  c->Font()->Assign(Font());
  c->Brush()->SetColor(state & gdFixed ? fixedColor_ : state & gdSelected ? clHighlight : Color());
  // Handler exceptions are swallowed so that EndPaint always pairs with BeginPaint.
  try {
    DrawCell(col, row, r, TGridDrawState(state));
  } catch (...) {
  }
  c->EndPaint();
  return true;
}

// ---- what the window reports ------------------------------------------------------------------

bool TCustomGrid::GridSelecting(int col, int row) { return quiet_ || SelectCell(col, row); }

void TCustomGrid::GridSelected(int col, int row) {
  // Echoes while quiet_ is set are ignored. Otherwise a user move makes the clicked cell current
  // and collapses the selection.
  if (quiet_) return;
  col_ = col;
  row_ = row;
  selection_ = {col, row, col, row};
}

void TCustomGrid::GridRangeSelected(int left, int top, int right, int bottom) {
  if (!quiet_) selection_ = {left, top, right, bottom};
}

void TCustomGrid::GridEdited(int col, int row, const std::string& text) {
  TEventScope scope(this);
  SetEditText(col, row, text);
}

void TCustomGrid::GridColumnSized(int col, int width) {
  // Stores the peer-reported width as is, with no clamp and no push back to the peer.
  if (col < 0 || col >= colCount_) return;
  if (colWidths_.size() <= size_t(col)) colWidths_.resize(size_t(col) + 1, defaultColWidth_);
  colWidths_[col] = width;
}

void TCustomGrid::GridTopLeftChanged(int leftCol, int topRow) {
  // The cached values serve LeftCol and TopRow once no peer exists.
  leftCol_ = leftCol;
  topRow_ = topRow;
  CallEvent<TNotifyEvent>(FOnTopLeftChanged, this);
}

// ---- sizing and moving with the mouse on the fixed cells ---------------------------------------

void TCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TWinControl::MouseDown(button, shift, x, y);
  // Only the left button starts a drag, and each press clears any earlier drag mode.
  if (button != mbLeft || Destroying()) return;
  TGridCoord c = MouseCoord(x, y);
  drag_ = Drag::None;
  if (c.X < 0) return;
  bool inFixedRow = c.Y < fixedRows_, inFixedCol = c.X < fixedCols_;
  TRect r = CellRect(c.X, c.Y);
  // A fixed-row press within 4 px of a cell's right edge sizes that column, and within 3 px of its
  // left edge sizes the previous one. Sizing wins over moving.
  if (inFixedRow && InSet(options_, goColSizing) && (x >= r.Right - 4 || x <= r.Left + 3)) {
    int col = x >= r.Right - 4 ? c.X : c.X - 1;
    // The left edge of the first column has no column before it to size.
    if (col < 0) return;
    drag_ = Drag::SizeCol;
    dragIndex_ = col;
    dragStart_ = x;
    dragWidth_ = ColWidths(col);
  } else if (inFixedRow && !inFixedCol && InSet(options_, goColMoving)) {
    drag_ = Drag::MoveCol;
    dragIndex_ = c.X;
  } else if (inFixedCol && !inFixedRow && InSet(options_, goRowMoving)) {
    drag_ = Drag::MoveRow;
    dragIndex_ = c.Y;
  }
}

void TCustomGrid::MouseMove(TShiftState shift, int x, int y) {
  TWinControl::MouseMove(shift, x, y);
  // The new width is the starting width plus horizontal travel, at least 1. Example: start 64 and
  // mouse from 200 to 180 gives 44.
  if (drag_ == Drag::SizeCol && !Destroying()) SetColWidths(dragIndex_, std::max(1, dragWidth_ + x - dragStart_));
}

void TCustomGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // drag_ is cleared before any handler runs, so re-entrant mouse events see no drag.
  Drag drag = drag_;
  drag_ = Drag::None;
  TEventScope scope(this);
  if (drag == Drag::MoveCol || drag == Drag::MoveRow) {
    TGridCoord c = MouseCoord(x, y);
    // The drop target must be a non-fixed cell other than the dragged one.
    if (drag == Drag::MoveCol && c.X >= fixedCols_ && c.X != dragIndex_) MoveColumn(dragIndex_, c.X);
    if (drag == Drag::MoveRow && c.Y >= fixedRows_ && c.Y != dragIndex_) MoveRow(dragIndex_, c.Y);
  }
  // The base MouseUp is skipped if a move handler began destroying the control.
  if (!Destroying()) TWinControl::MouseUp(button, shift, x, y);
}

// ---- string grids -----------------------------------------------------------------------------

QV_DEFINE_CLASS(TStringGridStrings, TStrings, {})

int TStringGridStrings::Count() const {
  if (!grid_) return 0;
  // A row view runs across the columns, and a column view runs down the rows.
  return isRow_ ? grid_->ColCount() : grid_->RowCount();
}
std::string TStringGridStrings::Get(int index) const {
  if (index < 0 || index >= Count()) IndexError(index);
  return isRow_ ? grid_->Cells(index, index_) : grid_->Cells(index_, index);
}
void TStringGridStrings::Put(int index, const std::string& s) {
  if (index < 0 || index >= Count()) IndexError(index);
  if (isRow_)
    grid_->SetCells(index, index_, s);
  else
    grid_->SetCells(index_, index, s);
}
void TStringGridStrings::Insert(int, const std::string&) {
  // The view's length is fixed by the grid, so inserts and deletes always throw.
  throw EToolkitError("EInvalidGridOperation", "Cannot insert or delete rows from grid");
}
void TStringGridStrings::Delete(int) {
  throw EToolkitError("EInvalidGridOperation", "Cannot insert or delete rows from grid");
}
void TStringGridStrings::Clear() {
  // Clearing empties the cells but keeps their count.
  for (int i = 0; i < Count(); ++i) Put(i, std::string());
}
// Fills the first empty cell; -1 when none is empty.
int TStringGridStrings::Add(const std::string& s) {
  for (int i = 0; i < Count(); ++i)
    if (Get(i).empty()) {
      Put(i, s);
      return i;
    }
  return -1;
}
// One line per cell from the first; the cells past the last line become empty.
void TStringGridStrings::SetText(const std::string& text) {
  std::vector<std::string> lines = SplitLines(text);
  // Lines beyond the cell count are dropped.
  for (int i = 0; i < Count(); ++i) Put(i, size_t(i) < lines.size() ? lines[i] : std::string());
}

QV_DEFINE_CLASS(TStringGrid, TDrawGrid, PublishList({}, QV_GRID_PUBLISHED, &TStringGrid::CatalogProp))

const TPropInfo* TStringGrid::CatalogProp(std::string_view name) { return TCustomGrid::CatalogProp(name); }

// The cell storage is sized here because the base constructor cannot reach this override.
TStringGrid::TStringGrid(TComponent* owner) : TDrawGrid(owner) { SizeChanged(0, 0); }
TStringGrid::~TStringGrid() = default;

void TStringGrid::SizeChanged(int, int) {
  // Existing text in surviving cells is kept when the grid grows or shrinks.
  cells_.resize(size_t(RowCount()));
  for (auto& row : cells_) row.resize(size_t(ColCount()));
}

std::string TStringGrid::Cells(int col, int row) const {
  if (col < 0 || col >= ColCount()) CellIndexError(col);
  if (row < 0 || row >= RowCount()) CellIndexError(row);
  return cells_[row][col];
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
  if (col < 0 || col >= ColCount()) CellIndexError(col);
  if (row < 0 || row >= RowCount()) CellIndexError(row);
  cells_[row][col] = text;
  InvalidateCell(col, row);
}

TStrings* TStringGrid::Rows(int row) {
  if (row < 0 || row >= RowCount()) CellIndexError(row);
  // Every call creates a new view. Only the latest 64 are kept, so a returned pointer lasts only
  // until 64 more views are made.
  views_.push_back(std::make_unique<TStringGridStrings>(this, true, row));
  if (views_.size() > 64) views_.erase(views_.begin());
  return views_.back().get();
}

TStrings* TStringGrid::Cols(int col) {
  if (col < 0 || col >= ColCount()) CellIndexError(col);
  views_.push_back(std::make_unique<TStringGridStrings>(this, false, col));
  if (views_.size() > 64) views_.erase(views_.begin());
  return views_.back().get();
}

std::string TStringGrid::GetCellText(int col, int row) const {
  // Unlike Cells, this never throws; out-of-range cells read as empty.
  return size_t(row) < cells_.size() && size_t(col) < cells_[row].size() ? cells_[row][col] : std::string();
}

std::string TStringGrid::GetEditText(int col, int row) { return TCustomGrid::GetEditText(col, row); }

void TStringGrid::SetEditText(int col, int row, const std::string& value) {
  // The value is stored only for an in-range cell, but the event fires either way.
  if (col >= 0 && col < ColCount() && row >= 0 && row < RowCount()) {
    cells_[row][col] = value;
    InvalidateCell(col, row);
  }
  TCustomGrid::SetEditText(col, row, value);
}

void TStringGrid::ColumnMoved(int from, int to) {
  // Every row moves its string, so the columns' text follows the widths moved by MoveColumn.
  for (auto& row : cells_) {
    std::string s = std::move(row[from]);
    row.erase(row.begin() + from);
    row.insert(row.begin() + to, std::move(s));
  }
  TCustomGrid::ColumnMoved(from, to);
}

void TStringGrid::RowMoved(int from, int to) {
  auto r = std::move(cells_[from]);
  cells_.erase(cells_.begin() + from);
  cells_.insert(cells_.begin() + to, std::move(r));
  TCustomGrid::RowMoved(from, to);
}

void TStringGrid::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
  TCustomGrid::DrawCell(col, row, rect, state);
}

// ---- value list editors -------------------------------------------------------------------------

QV_DEFINE_CLASS(TValueListStrings, TStringList, {})

void TValueListStrings::Changed() {
  // Changes made inside an update block are reported once, when SetUpdateState ends it.
  if (editor_ && UpdateCount() == 0) editor_->StringsChanged();
}
void TValueListStrings::Put(int index, const std::string& s) {
  TStringList::Put(index, s);
  Changed();
}
void TValueListStrings::Insert(int index, const std::string& s) {
  TStringList::Insert(index, s);
  Changed();
}
void TValueListStrings::InsertObject(int index, const std::string& s, TObject* obj) {
  TStringList::InsertObject(index, s, obj);
  Changed();
}
void TValueListStrings::Delete(int index) {
  TStringList::Delete(index);
  Changed();
}
void TValueListStrings::Clear() {
  TStringList::Clear();
  Changed();
}
void TValueListStrings::Exchange(int a, int b) {
  TStringList::Exchange(a, b);
  Changed();
}
void TValueListStrings::SetUpdateState(bool updating) {
  TStringList::SetUpdateState(updating);
  if (!updating && editor_) editor_->StringsChanged();
}

const TPropInfo* TValueListEditor::CatalogProp(std::string_view name) {
  using C = TValueListEditor;
  static const TPropCatalogue catalogue(
      {Prop<&C::DisplayOptions, &C::SetDisplayOptions>("DisplayOptions", tiDisplayOptions(),
                                                       SetOf({doColumnTitles, doAutoColResize, doKeyColFixed})),
       Prop<&C::KeyOptions, &C::SetKeyOptions>("KeyOptions", tiKeyOptions(), 0),
       Prop<&C::Strings, &C::SetStrings>("Strings", ClassType<TStrings>("TStrings")),
       Prop<&C::TitleCaptions, &C::SetTitleCaptions>("TitleCaptions", ClassType<TStrings>("TStrings")),
       Event<&C::FOnStringsChange>("OnStringsChange", "TNotifyEvent")},
      &TCustomGrid::CatalogProp);
  return catalogue.Find(name);
}

QV_DEFINE_CLASS(TValueListEditor, TCustomDrawGrid,
                PublishList({},
                            "Align Anchors BiDiMode BorderStyle Color Constraints Ctl3D DefaultColWidth "
                            "DefaultDrawing DefaultRowHeight DisplayOptions DragCursor DragKind DragMode Enabled "
                            "FixedColor FixedCols Font GridLineWidth KeyOptions Options ParentBiDiMode "
                            "ParentColor ParentCtl3D ParentFont ParentShowHint PopupMenu ScrollBars ShowHint "
                            "Strings TabOrder TitleCaptions Visible OnClick OnContextPopup OnDblClick "
                            "OnDragDrop OnDragOver OnDrawCell OnEndDock OnEndDrag OnEnter OnExit OnGetEditText "
                            "OnKeyDown OnKeyPress OnKeyUp OnMouseDown OnMouseMove OnMouseUp OnSelectCell "
                            "OnSetEditText OnStartDock OnStartDrag OnStringsChange OnTopLeftChanged",
                            &TValueListEditor::CatalogProp))

TValueListEditor::TValueListEditor(TComponent* owner)
    : TCustomDrawGrid(owner), strings_(new TValueListStrings(this)), titles_(new TStringList) {
  // The title list supplies the captions for row 0, one per column.
  titles_->Add("Key");
  titles_->Add("Value");
  // Column count comes first so that SetFixedCols(0) is in range, and 2 rows give the title row
  // plus one empty row.
  SetColCount(2);
  SetFixedCols(0);
  SetRowCount(2);
  SetOptions(SetOf({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goEditing,
                    goAlwaysShowEditor, goThumbTracking}));
  // This also discards any per-column widths.
  SetDefaultColWidth(150);
  InitGeometry(0, 0, 306, 300);
}

TValueListEditor::~TValueListEditor() {
  // The editor owns both lists.
  delete strings_;
  delete titles_;
}

void TValueListEditor::SetTitleCaptions(TStrings* v) {
  titles_->Assign(v);
  InvalidateGrid();
}

void TValueListEditor::SetKeyOptions(uint32_t v) { keyOptions_ = v; }

void TValueListEditor::SetDisplayOptions(uint32_t v) {
  displayOptions_ = v;
  StringsChanged();
}

// Data rows start after the title rows, so row maps to list index row - TitleRows().
std::string TValueListEditor::Keys(int row) const { return strings_->Names(row - TitleRows()); }

void TValueListEditor::SetKeys(int row, const std::string& key) {
  int i = row - TitleRows();
  // Rewrites the line with the new key and keeps its value.
  strings_->Put(i, key + "=" + strings_->ValueFromIndex(i));
}

int TValueListEditor::FindRow(const std::string& key) const {
  int i = strings_->IndexOfName(key);
  // Returns -1 when the key is absent, otherwise the grid row.
  return i < 0 ? -1 : i + TitleRows();
}

void TValueListEditor::StringsChanged() {
  // At least one data row is shown even for an empty list. Example: 3 strings with one title row
  // give 4 rows.
  int rows = std::max(strings_->Count(), 1) + TitleRows();
  if (rows != RowCount()) SetRowCount(rows);
  SetFixedRows(TitleRows());
  InvalidateGrid();
  // OnStringsChange is not fired while the editor is being destroyed.
  if (!Destroying()) CallEvent<TNotifyEvent>(FOnStringsChange, this);
}

std::string TValueListEditor::GetCellText(int col, int row) const {
  // Title rows show captions by column, and columns past the captions are empty.
  if (row < TitleRows()) return col < titles_->Count() ? titles_->Get(col) : std::string();
  int i = row - TitleRows();
  if (i >= strings_->Count()) return {};
  return col == 0 ? strings_->Names(i) : strings_->ValueFromIndex(i);
}

void TValueListEditor::SetEditText(int col, int row, const std::string& value) {
  int i = row - TitleRows();
  if (i >= 0) {
    // Editing the empty row shown past the list's end first appends an "=" line for it.
    if (i >= strings_->Count()) strings_->Add("=");
    if (col == 0)
      strings_->Put(i, value + "=" + strings_->ValueFromIndex(i));
    else
      strings_->Put(i, strings_->Names(i) + "=" + value);
  }
  TCustomGrid::SetEditText(col, row, value);
}

bool TValueListEditor::CanEditCell(int col, int row) const {
  if (!TCustomGrid::CanEditCell(col, row)) return false;
  // With editing allowed, the value column is always editable, while the key column also needs the
  // keyEdit bit.
  return col == 1 || (keyOptions_ & (1u << keyEdit));
}

}  // namespace qv
