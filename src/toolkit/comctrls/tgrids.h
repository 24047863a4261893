// Grids: draw grids (cells the script paints), string grids (a text per cell) and value list
// editors (key and value pairs). The control keeps the cells; the window asks for them.
#pragma once
#include <string>
#include <vector>
#include "toolkit/backend/ttreegridpeers.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/kernel/tstringlist.h"

namespace qv {

// Each value is a bit position, not a mask. Options() holds the masks made by GridOpt, combined
// with |.
enum TGridOption {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goDrawFocusSelected,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goRowSelect,
  goAlwaysShowEditor,
  goThumbTracking
};
using TGridOptions = uint32_t;  // bits 1 << TGridOption
// For example goEditing is 10, so GridOpt(goEditing) is 1u << 10 = 1024, and GridOpt(goEditing) |
// GridOpt(goTabs) is 1024 | 2048 = 3072.
constexpr TGridOptions GridOpt(TGridOption o) { return 1u << o; }

// gdSelected, gdFocused, gdFixed as bits.
using TGridDrawState = uint32_t;
// The flags combine: a cell that is both selected and focused gets 1 | 2 = 3.
constexpr TGridDrawState gdSelected = 1, gdFocused = 2, gdFixed = 4;

// Holds column and row indices. The initial selection {1, 1, 1, 1} matches the initial focused
// cell at column 1, row 1.
struct TGridRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
// -1, -1 is the no-cell value, the same one MouseCoord returns for a point outside the cells.
struct TGridCoord {
  int X = -1, Y = -1;
};

using TDrawCellEvent = void (*)(void* data, TObject* sender, int col, int row, TRect rect, TGridDrawState state);
using TSelectCellEvent = void (*)(void* data, TObject* sender, int col, int row, bool* canSelect);
using TGetEditEvent = void (*)(void* data, TObject* sender, int col, int row, std::string* value);
using TSetEditEvent = void (*)(void* data, TObject* sender, int col, int row, const std::string* value);
using TMovedEvent = void (*)(void* data, TObject* sender, int fromIndex, int toIndex);

// Keeps the counts, sizes, focus, selection and options itself. Through TGridSource the peer asks
// it for each cell's text, whether the cell is fixed or editable, and how to draw it. Through
// TGridEvents the peer reports selecting, editing, column sizing and scrolling back to it.
class TCustomGrid : public TWinControl, private TGridSource, private TGridEvents {
  QV_CLASS(TCustomGrid)
 public:
  explicit TCustomGrid(TComponent* owner);
  ~TCustomGrid() override;

  int ColCount() const { return colCount_; }
  void SetColCount(int v);
  int RowCount() const { return rowCount_; }
  void SetRowCount(int v);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int v);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int v);
  int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int v);
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int v);
  int ColWidths(int col) const;
  void SetColWidths(int col, int width);
  int RowHeights(int row) const;
  void SetRowHeights(int row, int height);
  int Col() const { return col_; }
  void SetCol(int v);
  int Row() const { return row_; }
  void SetRow(int v);
  TGridRect Selection() const { return selection_; }
  void SetSelection(const TGridRect& r);
  int LeftCol() const;
  void SetLeftCol(int v);
  int TopRow() const;
  void SetTopRow(int v);
  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions v);
  bool DefaultDrawing() const { return defaultDrawing_; }
  void SetDefaultDrawing(bool v);
  TColor FixedColor() const { return fixedColor_; }
  void SetFixedColor(TColor v);
  int GridLineWidth() const { return gridLineWidth_; }
  void SetGridLineWidth(int v) { gridLineWidth_ = v; }
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle v) { scrollBars_ = v; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);
  bool EditorMode() const { return editorMode_; }
  void SetEditorMode(bool v);

  // The cell under a client point; -1, -1 outside the cells.
  TGridCoord MouseCoord(int x, int y) const;
  TRect CellRect(int col, int row) const;
  void MoveColumn(int from, int to);
  void MoveRow(int from, int to);
  // Redraws cells after their content changed.
  void InvalidateCell(int col, int row);
  void InvalidateGrid();
  // Column widths and row heights that differ from the defaults stream as lists of numbers.
  void DefineProperties(TFiler& filer) override;

  QV_EVENT_ACCESSORS(OnDrawCell)
  QV_EVENT_ACCESSORS(OnSelectCell)
  QV_EVENT_ACCESSORS(OnGetEditText)
  QV_EVENT_ACCESSORS(OnSetEditText)
  QV_EVENT_ACCESSORS(OnColumnMoved)
  QV_EVENT_ACCESSORS(OnRowMoved)
  QV_EVENT_ACCESSORS(OnTopLeftChanged)
  static const TPropInfo* CatalogProp(std::string_view name);
  // Throws; it never returns, so callers need no code after it.
  [[noreturn]] static void GridIndexError();

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::Grid; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  void InitPeer() override;
  TGridPeer* GridPeer() const { return PeerView(gridPeer_); }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

  // What descendants give cells: their text, editing, and how they follow moves.
  virtual std::string GetCellText(int col, int row) const { return {}; }
  virtual std::string GetEditText(int col, int row);
  virtual void SetEditText(int col, int row, const std::string& value);
  virtual bool CanEditCell(int col, int row) const;
  virtual void ColumnMoved(int from, int to);
  virtual void RowMoved(int from, int to);
  // Returns whether the focus may move to the cell; TSelectCellEvent handlers answer the same
  // question through canSelect.
  virtual bool SelectCell(int col, int row);
  // Does nothing here. It is given the old counts so an override, as in TStringGrid, can compare
  // them with ColCount and RowCount and resize its own storage.
  virtual void SizeChanged(int oldColCount, int oldRowCount) {}
  virtual void DrawCell(int col, int row, const TRect& rect, TGridDrawState state);
  void PushDimensions();

  TMethod FOnDrawCell, FOnSelectCell, FOnGetEditText, FOnSetEditText, FOnColumnMoved, FOnRowMoved, FOnTopLeftChanged;

 private:
  void FocusCell(int col, int row, bool moveAnchor);
  // TGridSource
  std::string CellText(int col, int row) const override { return GetCellText(col, row); }
  // For example, with the default one fixed column and one fixed row, cells (0, 3) and (3, 0) are
  // fixed and (1, 1) is not.
  bool CellFixed(int col, int row) const override { return col < fixedCols_ || row < fixedRows_; }
  bool CellEditable(int col, int row) const override { return CanEditCell(col, row); }
  bool CellDraw(TCanvasPeer* canvas, int col, int row, const TRect& r, int state) override;
  // True only while an OnDrawCell handler is assigned, judged by its non-null Code.
  bool CellOwnerDrawn() const override { return FOnDrawCell.Code != nullptr; }
  bool CellDefaultDrawn() const override { return defaultDrawing_; }
  // TGridEvents
  bool GridSelecting(int col, int row) override;
  void GridSelected(int col, int row) override;
  void GridRangeSelected(int left, int top, int right, int bottom) override;
  std::string GridEditText(int col, int row) override { return GetEditText(col, row); }
  void GridEdited(int col, int row, const std::string& text) override;
  void GridColumnSized(int col, int width) override;
  void GridTopLeftChanged(int leftCol, int topRow) override;

  // By default the grid is 5 by 5 with one fixed row and one fixed column, so the first cell that
  // can take focus is (1, 1). That is why col_, row_, leftCol_, topRow_ and selection_ all start
  // at 1.
  int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1;
  TColor fixedColor_ = clBtnFace;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24, gridLineWidth_ = 1;
  std::vector<int> colWidths_, rowHeights_;
  int col_ = 1, row_ = 1;
  int leftCol_ = 1, topRow_ = 1;
  TGridRect selection_{1, 1, 1, 1};
  TGridOptions options_;
  bool defaultDrawing_ = true, editorMode_ = false;
  TScrollStyle scrollBars_ = ssBoth;
  TBorderStyle borderStyle_ = bsSingle;
  TGridPeer* gridPeer_ = nullptr;
  bool quiet_ = false;
  // Mouse work on the fixed cells: sizing a column or moving one.
  enum class Drag { None, SizeCol, MoveCol, MoveRow } drag_ = Drag::None;
  // dragIndex_ starts at -1, matching drag_ Drag::None. dragStart_ and dragWidth_ start at 0.
  int dragIndex_ = -1, dragStart_ = 0, dragWidth_ = 0;
};

// Adds nothing to TCustomGrid. Its cells are painted by an OnDrawCell handler or by a DrawCell
// override.
class TCustomDrawGrid : public TCustomGrid {
  QV_CLASS(TCustomDrawGrid)
 public:
  explicit TCustomDrawGrid(TComponent* owner) : TCustomGrid(owner) {}
};

class TDrawGrid : public TCustomDrawGrid {
  QV_CLASS(TDrawGrid)
 public:
  explicit TDrawGrid(TComponent* owner) : TCustomDrawGrid(owner) {}
};

class TStringGrid;

// One row or column of a string grid as a string list.
class TStringGridStrings : public TStrings {
  QV_CLASS(TStringGridStrings)
 public:
  TStringGridStrings() = default;
  // isRow selects whether index names a row or a column of grid. The default constructor leaves
  // grid_ null.
  TStringGridStrings(TStringGrid* grid, bool isRow, int index) : grid_(grid), isRow_(isRow), index_(index) {}
  int Count() const override;
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  int Add(const std::string& s) override;
  void SetText(const std::string& text) override;

 private:
  TStringGrid* grid_ = nullptr;
  bool isRow_ = true;
  int index_ = 0;
};

// Keeps one string per cell in cells_ and supplies it through GetCellText, GetEditText and
// SetEditText. It overrides ColumnMoved, RowMoved and SizeChanged so the text follows moved and
// resized rows and columns.
class TStringGrid : public TDrawGrid {
  QV_CLASS(TStringGrid)
 public:
  explicit TStringGrid(TComponent* owner);
  ~TStringGrid() override;

  // EListError for a cell outside the grid.
  std::string Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& text);
  TStrings* Rows(int row);
  TStrings* Cols(int col);
  // Both setters copy the given list into the row or column view through Assign. The caller keeps
  // its own list.
  void SetRows(int row, TStrings* v) { Rows(row)->Assign(v); }
  void SetCols(int col, TStrings* v) { Cols(col)->Assign(v); }
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  std::string GetCellText(int col, int row) const override;
  std::string GetEditText(int col, int row) override;
  void SetEditText(int col, int row, const std::string& value) override;
  void ColumnMoved(int from, int to) override;
  void RowMoved(int from, int to) override;
  void SizeChanged(int oldColCount, int oldRowCount) override;
  void DrawCell(int col, int row, const TRect& rect, TGridDrawState state) override;

 private:
  std::vector<std::vector<std::string>> cells_;  // [row][col]
  // Holds TStringGridStrings objects through unique_ptr, so they are freed together with the grid.
  std::vector<std::unique_ptr<TStringGridStrings>> views_;
};

class TValueListEditor;

// The pairs of a value list editor: lines "key=value"; the editor follows every change.
class TValueListStrings : public TStringList {
  QV_CLASS(TValueListStrings)
 public:
  // The editor is the one told of each change. A default-constructed list has none.
  explicit TValueListStrings(TValueListEditor* editor = nullptr) : editor_(editor) {}
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  // Put, Insert, InsertObject, Delete, Clear and Exchange are all overridden, so each of these
  // edits leads to Changed.
  void InsertObject(int index, const std::string& s, TObject* obj) override;
  void Delete(int index) override;
  void Clear() override;
  void Exchange(int a, int b) override;

 protected:
  void SetUpdateState(bool updating) override;

 private:
  void Changed();
  TValueListEditor* editor_;
};

// Each value is a bit position in KeyOptions(), used as 1u << keyAdd and so on. The default 0 sets
// none of them.
enum TKeyOption { keyEdit, keyAdd, keyDelete, keyUnique };
// Each value is a bit position in DisplayOptions(). The default sets all three: 1 | 2 | 4 = 7.
enum TDisplayOption { doColumnTitles, doAutoColResize, doKeyColFixed };

class TValueListEditor : public TCustomDrawGrid {
  QV_CLASS(TValueListEditor)
 public:
  explicit TValueListEditor(TComponent* owner);
  ~TValueListEditor() override;

  TStrings* Strings() const { return strings_; }
  void SetStrings(TStrings* v) { strings_->Assign(v); }
  TStrings* TitleCaptions() const { return titles_; }
  void SetTitleCaptions(TStrings* v);
  uint32_t KeyOptions() const { return keyOptions_; }
  void SetKeyOptions(uint32_t v);
  uint32_t DisplayOptions() const { return displayOptions_; }
  void SetDisplayOptions(uint32_t v);
  std::string Keys(int row) const;
  void SetKeys(int row, const std::string& key);
  std::string Values(const std::string& key) const { return strings_->Values(key); }
  void SetValues(const std::string& key, const std::string& value) { strings_->SetValues(key, value); }
  int FindRow(const std::string& key) const;  // -1 when none
  // The pairs changed: the grid's rows follow.
  void StringsChanged();

  QV_EVENT_ACCESSORS(OnStringsChange)
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  std::string GetCellText(int col, int row) const override;
  void SetEditText(int col, int row, const std::string& value) override;
  bool CanEditCell(int col, int row) const override;
  TMethod FOnStringsChange;

 private:
  // The default displayOptions_ of 7 has bit 1u << doColumnTitles set, so this gives 1 unless that
  // option is cleared.
  int TitleRows() const { return (displayOptions_ & (1u << doColumnTitles)) ? 1 : 0; }
  TValueListStrings* strings_;
  TStringList* titles_;
  uint32_t keyOptions_ = 0;
  uint32_t displayOptions_ = (1u << doColumnTitles) | (1u << doAutoColResize) | (1u << doKeyColFixed);
};

}  // namespace qv
