// Grids: cells kept through resizing and moving, row and column views, a grid freed from its
// own cell event, and value list editors following their pairs.
#include <gtest/gtest.h>

#include "toolkit/comctrls/tgrids.h"
#include "toolkit/kernel/etoolkiterror.h"

using namespace qv;

namespace {

TEST(Grids, CellsFollowSizeAndMoves) {
  TStringGrid grid(nullptr);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) grid.SetCells(c, r, std::to_string(c) + "," + std::to_string(r));
  grid.SetColWidths(1, 30);
  // Moving column 1 to 3 shifts the old columns 2 and 3 left by one, and the width of 30 travels
  // with the moved column.
  grid.MoveColumn(1, 3);
  EXPECT_EQ(grid.Cells(3, 2), "1,2");
  EXPECT_EQ(grid.Cells(1, 2), "2,2");
  EXPECT_EQ(grid.ColWidths(3), 30);
  // Row 4 moves to the top, so cell (0,0) now holds what was at (0,4).
  grid.MoveRow(4, 0);
  EXPECT_EQ(grid.Cells(0, 0), "0,4");
  grid.SetRowCount(2);
  grid.SetColCount(2);
  // After the grid shrinks to 2 by 2, index 3 is out of range and throws rather than reading
  // empty.
  EXPECT_THROW(grid.Cells(3, 1), EToolkitError);
  EXPECT_THROW(grid.ColWidths(3), EToolkitError);
  grid.SetRowCount(6);
  grid.SetColCount(6);
  // Growing the grid again does not bring back the dropped cells, so (4,4) is empty.
  EXPECT_EQ(grid.Cells(4, 4), "");
  TStrings* row = grid.Rows(1);
  row->SetText("a\r\nb");
  // The row view always has one entry per column: two set lines plus four empty ones for six
  // columns.
  EXPECT_EQ(row->Text(), "a\r\nb\r\n\r\n\r\n\r\n\r\n");
  EXPECT_EQ(grid.Cols(1)->Get(1), "b");
  // A row view keeps a fixed length, so Insert throws.
  EXPECT_THROW(row->Insert(0, "x"), EToolkitError);
  EXPECT_EQ(grid.MouseCoord(65 + 10, 25 + 10).X, 1);
  EXPECT_EQ(grid.MouseCoord(-1, 5).X, -1);
}

// The grid freed by a script from inside OnSelectCell goes once the event is over.
TEST(Grids, FreedFromItsOwnEvent) {
  // Static, because the captureless callback below cannot capture and must reach the grid some
  // other way.
  static TStringGrid* victim;
  static bool freed;
  struct Noted : TStringGrid {
    using TStringGrid::TStringGrid;
    ~Noted() override { freed = true; }
  };
  victim = new Noted(nullptr);
  freed = false;
  victim->SetOnSelectCell(TMethod{reinterpret_cast<void*>(+[](void*, TObject*, int, int, bool* can) {
                                    TComponent::Free(victim);
                                    *can = true;
                                  }),
                                  nullptr});
  victim->SetCol(3);
  EXPECT_TRUE(freed);
}

TEST(Grids, ValueListEditorRowsFollowThePairs) {
  TValueListEditor vle(nullptr);
  vle.Strings()->SetText("name=Ann\r\ncity=Oslo\r\nzip=0150");
  // Three pairs plus the title row make 4 rows; pairs start at row 1, so zip is on row 3 and city
  // is key 2.
  EXPECT_EQ(vle.RowCount(), 4);
  EXPECT_EQ(vle.Keys(2), "city");
  EXPECT_EQ(vle.FindRow("zip"), 3);
  vle.SetValues("city", "Bergen");
  EXPECT_EQ(vle.Strings()->Get(1), "city=Bergen");
  vle.Strings()->Delete(0);
  EXPECT_EQ(vle.RowCount(), 3);
  vle.Strings()->Clear();
  // When cleared, the editor keeps the title row and one empty row, 2 rows in all.
  EXPECT_EQ(vle.RowCount(), 2);
  EXPECT_EQ(vle.FixedRows(), 1);
}

}  // namespace
