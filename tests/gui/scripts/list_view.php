<?php
// A report list view with three columns and an item image. Clicking a column header sorts
// through OnCompare with the column as its data; a double click on the first row edits its
// caption, and OnEdited's write-back (upper case) becomes the caption. The Report button
// says the order and the first caption; Done ends.
require 'lib.php';
$form = test_form('List view', 400, 260, ['Color' => clWhite]);
gui_readStr($form, <<<'DFM'
object Form1: TForm
  object Items1: TListView
    Left = 10
    Top = 10
    Width = 330
    Height = 200
    Color = clWhite
    Columns = <
      item
        Caption = 'Name'
        Width = 120
      end
      item
        Caption = 'Size'
        Width = 80
      end
      item
        Caption = 'Kind'
        Width = 100
      end>
    SortType = stData
    ViewStyle = vsReport
  end
end
DFM);
foreach (['Left' => 100, 'Top' => 100, 'Caption' => 'List view', 'Position' => 'poDesigned'] as $k => $v) gui_propSet($form, $k, $v);
$lv = find_component($form, 'Items1');
$items = gui_propGet($lv, 'Items');
foreach ([['b', '20'], ['c', '3'], ['a', '100']] as [$caption, $size]) {
    $item = listitems_command($items, 'add', null, null);
    listitem_prop($item, 'caption', $caption);
    listitem_prop($item, 'subitems', $size);
}
// A 32 x 32 red image on the third item.
$images = gui_create('TImageList', $form);
gui_propSet($images, 'Width', 32);
gui_propSet($images, 'Height', 32);
$red = tbitmap_create();
bitmap_size($red, 32, 32);
$rc = bitmap_canvas($red);
gui_propSet(canvas_brush($rc), 'Color', clRed);
canvas_clear($rc);
imagelist_add($images, $red, null);
imagelist_set_images($lv, $images);
listitem_prop(listitems_command($items, 'get', 2, null), 'imageindex', 0);

$caption = fn ($item) => listitem_prop($item, 'caption', null);
event_set($lv, 'OnColumnClick', function ($s, $column) { say('COLUMN ' . gui_propGet($column, 'Caption')); });
event_set($lv, 'OnCompare', function ($s, $a, $b, $column, &$compare) use ($caption) {
    $compare = $column == 1 ? (int) listitem_prop($a, 'subitems', null) <=> (int) listitem_prop($b, 'subitems', null)
                            : strcmp($caption($a), $caption($b));
});
event_set($lv, 'OnEditing', function ($s, $item, &$allow) use ($caption) { say('EDITING ' . $caption($item)); });
event_set($lv, 'OnEdited', function ($s, $item, &$text) use ($caption) {
    say('EDITED ' . $caption($item) . " $text");
    $text = strtoupper($text);
});
$report = place('TButton', $form, ['Left' => 10, 'Top' => 220, 'Width' => 80, 'Height' => 25, 'Caption' => 'Report']);
event_set($report, 'OnClick', function () use ($items, $caption) {
    $order = [];
    for ($i = 0; $i < listitems_command($items, 'count', null, null); $i++) $order[] = $caption(listitems_command($items, 'get', $i, null));
    say('ORDER ' . implode(',', $order));
});
$done = place('TButton', $form, ['Left' => 100, 'Top' => 220, 'Width' => 80, 'Height' => 25, 'Caption' => 'Done']);
event_set($done, 'OnClick', function () { application_terminate(); });
// Screen points: the column headers, a point in the first row, the buttons.
say('HEAD0 170 118');
say('HEAD1 270 118');
say('ROW0 170 142');
say('REPORT 150 332');
say('DONE 240 332');
show_then_say_shown($form);
