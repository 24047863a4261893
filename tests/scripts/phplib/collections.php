<?php
// Collections through the object library: a status bar's panels and a list view's columns
// count, index, iterate, grow, shrink and move; the items are objects with their properties.
require '../lib/check.php';
require 'quorvale.php';

$form = new TForm();
$bar = new TStatusBar($form);
$panels = $bar->panels;
check_same($panels instanceof TCollection, true, 'panels are a collection');
check_same(count($panels), 0, 'a new bar has no panels');
$first = $panels->add();
$first->text = 'Ready';
$first->width = 120;
$panels->add()->text = 'Line 1';
$panels->insert(0)->text = 'Mode';
check_same(count($panels), 3, 'three panels');
check_same(array_map(fn ($p) => $p->text, iterator_to_array($panels)), ['Mode', 'Ready', 'Line 1'], 'iteration in order');
check_same($panels[1] === $first, true, 'the same object for the same item');
check_same($first->index(), 1, 'an item knows its place');
check_same($first->collection() === $panels, true, 'and its collection');
$first->moveTo(5);
check_same($first->index(), 2, 'a move past the end goes last');
check_same(isset($panels[3]), false, 'no item 3');
try {
    $panels[3];
    check(false, 'item 3 throws');
} catch (OutOfRangeException $e) {
    check(true, 'item 3 throws');
}
unset($panels[0]);
check_same(count($panels), 2, 'unset removes an item');
check_same($panels->delete(7), false, 'deleting outside the collection is refused');
check_same(str_contains($bar->toText(), "Text = 'Ready'"), true, 'the panels are written with the bar');
$panels->clear();
check_same(count($panels), 0, 'clear empties it');
try {
    $first->text;
    check(false, 'a deleted item is gone');
} catch (QuorvaleFreedError $e) {
    check(true, 'a deleted item throws when used');
}

$list = new TListView($form);
$columns = $list->columns;
foreach (['Name', 'Size'] as $caption) $columns->add()->caption = $caption;
check_same(count($columns), 2, 'two columns');
check_same($columns[1]->caption, 'Size', 'a column by index');
$list->free();
try {
    count($columns);
    check(false, 'a freed list view takes its columns along');
} catch (QuorvaleFreedError $e) {
    check(true, 'a freed list view takes its columns along');
}
done();
