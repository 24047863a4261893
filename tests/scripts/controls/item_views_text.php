<?php
// A designer-made text form with a tree view with items and a string grid with sized columns
// loads and writes back to the same text; the nodes and sizes are there after loading.
require '../lib/check.php';

$designed = <<<'DFM'
object Form1: TForm
  Left = 192
  Top = 114
  Caption = 'Items'
  ClientHeight = 240
  ClientWidth = 320
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object TreeView1: TTreeView
    Left = 8
    Top = 8
    Width = 145
    Height = 97
    Indent = 19
    TabOrder = 0
    Items.Data = {
      020000001D0000000000000001000000FFFFFFFFFFFFFFFF0000000002000000
      04526F6F74200000000200000002000000FFFFFFFFFFFFFFFF00000000000000
      00074368696C642041200000000200000002000000FFFFFFFFFFFFFFFF000000
      0001000000074368696C6420421D0000000300000003000000FFFFFFFFFFFFFF
      FF0000000000000000044C6561661F0000000000000001000000FFFFFFFFFFFF
      FFFF0000000000000000065365636F6E64}
  end
  object StringGrid1: TStringGrid
    Left = 8
    Top = 112
    Width = 297
    Height = 120
    ColCount = 3
    RowCount = 4
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goColSizing, goEditing]
    TabOrder = 1
    ColWidths = (
      64
      30
      120)
  end
end
DFM;
$designed = str_replace("\n", "\r\n", $designed) . "\r\n";

$form = gui_create('TForm', 0);
gui_readStr($form, $designed);
$tree = find_component($form, 'TreeView1');
$grid = find_component($form, 'StringGrid1');
check_same(tree_gettext($tree), "Root\r\n\tChild A\r\n\tChild B\r\n\t\tLeaf\r\nSecond\r\n", 'the nodes read');
tree_setabsindex($tree, 3);
$leaf = tree_selected($tree);
check_same([gui_propGet($leaf, 'ImageIndex'), gui_propGet($leaf, 'SelectedIndex'), gui_propGet($leaf, 'StateIndex')],
    [3, 3, -1], 'node images read');
check_same([grid_colwidth($grid, 1, null), grid_colwidth($grid, 2, null), gui_propGet($grid, 'RowCount')], [30, 120, 4],
    'grid sizes read');
// The form's own lines follow the form's rules; the controls come back as designed.
$controls = fn ($text) => substr($text, strpos($text, '  object TreeView1'));
check_same($controls(gui_writeStr($form)), $controls($designed), 'written back to the same text');

// Changed nodes and sizes are what is written next.
tree_loadstr($tree, "x\r\n\ty");
grid_colwidth($grid, 0, 50);
$copy = gui_create('TForm', 0);
gui_readStr($copy, gui_writeStr($form));
check_same(tree_gettext(find_component($copy, 'TreeView1')), "x\r\n\ty\r\n", 'new nodes written and read');
check_same(grid_colwidth(find_component($copy, 'StringGrid1'), 0, null), 50, 'new width written and read');
// A tree without nodes writes no item data.
tree_loadstr($tree, '');
check(strpos(gui_writeStr($form), 'Items.Data') === false, 'no item data for an empty tree');
done();
