// String grid functions: cells, rows and columns as text, the current cell, sizes and the
// cell under a point.
#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/comctrls/tgrids.h"

namespace qv::lib {
namespace {

// Truncates the argument's integer value to int.
int intArg(DeclaredCall& c, int i) { return int(c[i].value.toInt()); }

void cells(DeclaredCall& c) {
  auto* grid = requiredArg<TStringGrid>(c[0]);
  int col = intArg(c, 1), row = intArg(c, 2);
  // A null fourth argument reads the cell and any other value writes it as text. For example,
  // (grid, 2, 1, null) returns the text at column 2, row 1.
  if (c[3].value.isNull())
    c.result = resultValue(grid->Cells(col, row));
  else
    grid->SetCells(col, row, c[3].value.toString());
}

// Reads the current column or row when the value is null, and otherwise moves the current cell to
// the given index.
template <int (TCustomGrid::*Get)() const, void (TCustomGrid::*Set)(int)>
void current(DeclaredCall& c) {
  auto* grid = requiredArg<TCustomGrid>(c[0]);
  if (c[1].value.isNull()) {
    c.result = resultValue((grid->*Get)());
    return;
  }
  // The setter runs while a TEventScope on the grid is alive; it lasts until the function returns.
  TEventScope scope(grid);
  (grid->*Set)(intArg(c, 1));
}

// Reads or replaces a whole row or column as text, one line per cell, through the TStrings that
// Rows or Cols returns for the index.
template <TStrings* (TStringGrid::*Line)(int)>
void lineText(DeclaredCall& c) {
  auto* grid = requiredArg<TStringGrid>(c[0]);
  TStrings* line = (grid->*Line)(intArg(c, 1));
  if (c[2].value.isNull())
    c.result = resultValue(line->Text());
  else
    line->SetText(c[2].value.toString());
}

// Gets or sets the width of one column or the height of one row at the index, depending on the
// getter and setter the entry passes in.
template <int (TCustomGrid::*Get)(int) const, void (TCustomGrid::*Set)(int, int)>
void size(DeclaredCall& c) {
  auto* grid = requiredArg<TCustomGrid>(c[0]);
  int index = intArg(c, 1);
  if (c[2].value.isNull())
    c.result = resultValue((grid->*Get)(index));
  else
    (grid->*Set)(index, intArg(c, 2));
}

template <bool kCell>
void mouseCoord(DeclaredCall& c) {
  auto* grid = requiredArg<TCustomGrid>(c[0]);
  // Both entries call the same MouseCoord. Only the key names of the returned map differ: col/row
  // for grid_mousetocell, x/y for grid_mousecoord.
  TGridCoord at = grid->MouseCoord(intArg(c, 1), intArg(c, 2));
  std::vector<std::string> keys = kCell ? std::vector<std::string>{"col", "row"} : std::vector<std::string>{"x", "y"};
  c.writer.setMap(keys, {Variant::int32(at.X), Variant::int32(at.Y)});
}

constexpr Declared kDeclared[] = {
    {Lib::StringGrid, "grid_cells", "uuuu", cells},
    {Lib::StringGrid, "grid_col", "uu", current<&TCustomGrid::Col, &TCustomGrid::SetCol>},
    {Lib::StringGrid, "grid_row", "uu", current<&TCustomGrid::Row, &TCustomGrid::SetRow>},
    {Lib::StringGrid, "grid_rows", "uuu", lineText<&TStringGrid::Rows>},
    {Lib::StringGrid, "grid_cols", "uuu", lineText<&TStringGrid::Cols>},
    {Lib::StringGrid, "grid_mousecoord", "uuu", mouseCoord<false>},
    {Lib::StringGrid, "grid_mousetocell", "uuu", mouseCoord<true>},
    {Lib::StringGrid, "grid_colwidth", "uuu", size<&TCustomGrid::ColWidths, &TCustomGrid::SetColWidths>},
    {Lib::StringGrid, "grid_rowheight", "uuu", size<&TCustomGrid::RowHeights, &TCustomGrid::SetRowHeights>},
};

}  // namespace

extern const Family gridFamily{kDeclared};

}  // namespace qv::lib
