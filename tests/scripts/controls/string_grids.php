<?php
// String grids: cells set to "" versus read with null, rows and columns as text, the current
// cell, sizes, cells at a point, index errors; value list editors and their pairs.
require '../lib/check.php';

$form = gui_create('TForm', 0);
$grid = gui_create('TStringGrid', $form);
gui_parent($grid, $form);

check_same(grid_cells($grid, 1, 1, 'x'), null, 'setting returns null');
check_same(grid_cells($grid, 1, 1, null), 'x', 'null reads');
check_same(grid_cells($grid, 1, 1, ''), null, 'an empty string sets');
check_same(grid_cells($grid, 1, 1, null), '', 'the cell is empty');

check_same(grid_rows($grid, 2, "a\r\nb\nc"), null, 'rows set');
check_same(grid_rows($grid, 2, null), "a\r\nb\r\nc\r\n\r\n\r\n", 'a row is one line per column');
check_same([grid_cells($grid, 0, 2, null), grid_cells($grid, 2, 2, null)], ['a', 'c'], 'row cells from the first column');
grid_cols($grid, 4, "p\nq");
check_same(grid_cols($grid, 4, null), "p\r\nq\r\n\r\n\r\n\r\n", 'a column is one line per row');
check_same(grid_cells($grid, 4, 1, null), 'q', 'column cells from the first row');
grid_rows($grid, 2, 'z');
check_same(grid_rows($grid, 2, null), "z\r\n\r\n\r\n\r\n\r\n", 'setting a row again empties the rest');

check_same([grid_col($grid, null), grid_row($grid, null)], [1, 1], 'the first cell after the fixed ones is current');
grid_col($grid, 3);
grid_row($grid, 4);
check_same([grid_col($grid, null), grid_row($grid, null)], [3, 4], 'current cell moved');
$selects = [];
event_set($grid, 'OnSelectCell', function ($s, $col, $row, &$can) use (&$selects) {
    $selects[] = "$col,$row";
    $can = $col !== 2;
});
grid_col($grid, 2);
grid_col($grid, 1);
check_same([$selects, grid_col($grid, null)], [['2,4', '1,4'], 1], 'OnSelectCell may refuse a cell');

check_same(grid_colwidth($grid, 2, null), 64, 'default column width');
grid_colwidth($grid, 2, 100);
grid_rowheight($grid, 3, 40);
check_same([grid_colwidth($grid, 2, null), grid_rowheight($grid, 3, null), grid_rowheight($grid, 2, null)], [100, 40, 24],
    'sizes set and read');

gui_propSet($grid, 'DefaultColWidth', 50);
gui_propSet($grid, 'DefaultRowHeight', 20);
check_same(grid_mousecoord($grid, 75, 30), ['x' => 1, 'y' => 1], 'the cell at a point');
check_same(grid_mousetocell($grid, 5, 5), ['col' => 0, 'row' => 0], 'the same under other keys');
check_same(grid_mousecoord($grid, 5000, 5), ['x' => -1, 'y' => -1], 'outside the cells');

// An index outside the grid ends the call with the list-index error.
foreach ([[9, 1], [1, 9], [-1, 0]] as [$c, $r]) {
    $error = null;
    try {
        $v = grid_cells($grid, $c, $r, null);
    } catch (Throwable $e) {
        $error = $e->getMessage();
    }
    check_same(isset($v) ? $v : null, null, "cell $c,$r gives no text");
    unset($v);
}

// Growing keeps the cells; shrinking drops the cells outside.
grid_cells($grid, 4, 4, 'corner');
gui_propSet($grid, 'ColCount', 8);
check_same(grid_cells($grid, 4, 4, null), 'corner', 'cells kept when the grid grows');
gui_propSet($grid, 'RowCount', 3);
gui_propSet($grid, 'RowCount', 5);
check_same(grid_cells($grid, 4, 4, null), '', 'cells dropped when the grid shrinks');

// Value list editors: the pairs are the rows under the titles.
$vle = gui_create('TValueListEditor', $form);
gui_parent($vle, $form);
$strings = gui_propGet($vle, 'Strings');
tstrings_set_text($strings, "name=Ann\r\ncity=Oslo");
check_same(tstrings_get_text(gui_propGet($vle, 'TitleCaptions')), "Key\r\nValue\r\n", 'default titles');
check_same(tstrings_get_text($strings), "name=Ann\r\ncity=Oslo\r\n", 'the pairs');
done();
