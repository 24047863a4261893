<?php
// List view items through the _TLists functions: the item collection's commands, item
// properties by name, selection as text, sorting through the compare event, and items
// owned by their list.
require '../lib/check.php';

$lv = gui_create('TListView', 0);
$items = gui_propGet($lv, 'Items');
check_same(gui_class($items), 'TListItems', 'Items is the item collection');
check_same(listitems_command($items, 'count', null, null), 0, 'a new list is empty');

// Add, insert and place items; positions follow.
$a = listitems_command($items, 'add', null, null);
$c = listitems_command($items, 'add', null, null);
$b = listitems_command($items, 'insert', 1, null);
foreach ([[$a, 'a'], [$b, 'b'], [$c, 'c']] as [$item, $text]) listitem_prop($item, 'caption', $text);
check_same(gui_class($a), 'TListItem', 'items are objects');
$captions = fn () => implode('', array_map(fn ($i) => listitem_prop(listitems_command($items, 'get', $i, null), 'caption', null), range(0, listitems_command($items, 'count', null, null) - 1)));
check_same($captions(), 'abc', 'insert puts the item at its index');
$d = listitems_command($items, 'additem', null, 0);
listitem_prop($d, 'caption', 'd');
$e = listitems_command($items, 'additem', null, -1);
listitem_prop($e, 'caption', 'e');
check_same($captions(), 'dabce', 'additem with null: a new item at index, -1 appends');
check_same(listitems_command($items, 'additem', $e, 1), $e, 'additem gives the item back');
check_same($captions(), 'deabc', 'additem moves an item of the list');
check_same(listitems_command($items, 'indexof', $b, null), 3, 'indexof');
check_same(listitems_command($items, 'indexof', $lv, null), -1, 'indexof: not an item of the list');
check_same(listitems_command($lv, 'count', null, null), 5, 'the list view stands for its items');

// Errors end the call with null; null collections and unknown commands do nothing.
foreach ([['get', 5], ['get', -1], ['delete', 9], ['insert', 7]] as [$cmd, $index])
    check_same(listitems_command($items, $cmd, $index, null), null, "$cmd at $index outside the list");
check_same(listitems_command($items, 'count', null, null), 5, 'failed commands changed nothing');
check_same(listitems_command(null, 'add', null, null), null, 'null collection');
check_same(listitems_command($items, 'Count', null, null), null, 'command words compare exactly');
check_same(listitem_command(null, 'delete'), null, 'null item');

// Selection as text.
check_same(listitems_command($items, 'selected', null, null), null, 'none selected: null');
gui_propSet($lv, 'MultiSelect', true);
listitems_selected($items, 0, true);
listitems_selected($items, 2, true);
check_same(listitems_command($items, 'selected', null, null), '0,2,', 'items 0 and 2 selected');
listitems_selected($items, 0, false);
check_same(listitems_command($items, 'selected', null, null), '2,', 'deselected');
check_same(listitem_prop($a, 'selected', null), true, 'the item reads selected');
check_same(listitem_prop($a, 'selected', false), null, 'selected is not settable here');
check_same(listitem_prop($a, 'selected', null), true, '... and stays');
gui_propSet($lv, 'MultiSelect', false);
listitems_selected($items, 4, true);
check_same(listitems_command($items, 'selected', null, null), '4,', 'single selection keeps one item');

// Item properties by name: get_ and set_ removed after lower-casing.
$props = [
    ['caption', 'new', 'new'],
    ['checked', true, true],
    ['imageindex', 3, 3],
    ['stateindex', 1, 1],
    ['indent', 2, 2],
    ['subitems', "x\ny\r\nz", "x\r\ny\r\nz\r\n"],
    ['subitems', '', ''],
    ['focused', true, true],
];
foreach ($props as [$name, $value, $read]) {
    check_same(listitem_prop($b, 'Set_' . strtoupper($name), $value), null, "set $name");
    check_same(listitem_prop($b, 'GET_' . $name, null), $read, "read $name back");
}
check_same(listitem_prop($b, 'Get_Caption', null), 'new', 'Get_Caption in mixed case');
check_same(listitem_prop($b, 'get_set_caption', null), null, 'a reading name keeps set_');
check_same(listitem_prop($b, 'index', 0), null, 'index is not settable');
check_same(listitem_prop($b, 'index', null), 3, 'index');
check_same(listitem_prop($b, 'bogus', null), null, 'unknown name');
check_same(listitem_prop($lv, 'caption', null), null, 'not an item');
check_same(control_text($b, null), 'new', 'control_text reads an item caption');

// Deleting frees the item; its handle reads as no object.
check_same(listitem_command($d, 'delete'), null, 'delete command');
check_same(gui_class($d), '', 'a deleted item is freed');
check_same(listitems_command($items, 'count', null, null), 4, 'one item fewer');
listitems_command($items, 'delete', 0, null);
check_same(gui_class($e), '', 'deleted by index: freed');
check_same($captions(), 'anewc', 'the rest in order');
check_same(listitem_command($a, 'editcaption'), false, 'no caption edit without a window');

// Sorting: the compare event decides the order; a changed order keeps selections.
$calls = 0;
event_set($lv, 'OnCompare', function ($s, $i1, $i2, $data, &$compare) use (&$calls) {
    $calls++;
    $compare = strcmp(listitem_prop($i2, 'caption', null), listitem_prop($i1, 'caption', null));
});
gui_propSet($lv, 'SortType', 'stText');
check($calls > 0, 'sorting called the compare event');
check_same($captions(), 'newca', 'sorted by the event, descending');
check_same(listitems_command($items, 'selected', null, null), '1,', 'the selection moved with its item');

// An item the compare event frees leaves the list; the others are still sorted.
$victim = listitems_command($items, 'get', 2, null);
event_set($lv, 'OnCompare', function ($s, $i1, $i2, $data, &$compare) use (&$victim) {
    if ($victim) obj_free($victim);
    $victim = null;
    $compare = strcmp(listitem_prop($i1, 'caption', null), listitem_prop($i2, 'caption', null));
});
gui_propSet($lv, 'SortType', 'stData');
check_same($captions(), 'cnew', 'freed during the sort: gone, the rest ascending');

// Begin/end update nest; the items stay readable meanwhile.
listitems_command($items, 'beginupdate', null, null);
listitems_command($items, 'beginupdate', null, null);
$f = listitems_command($items, 'add', null, null);
listitems_command($items, 'endupdate', null, null);
listitems_command($items, 'endupdate', null, null);
check_same(listitems_command($items, 'indexof', $f, null), 2, 'added during an update');

// A shown list keeps its items and selection through every view style.
$form = gui_create('TForm', 0);
$shown = gui_create('TListView', $form);
gui_parent($shown, $form);
gui_propSet($form, 'Visible', true);
$si = gui_propGet($shown, 'Items');
foreach (['x', 'y', 'z'] as $t) listitem_prop(listitems_command($si, 'add', null, null), 'caption', $t);
listitems_selected($si, 1, true);
foreach (['vsReport', 'vsList', 'vsSmallIcon', 'vsIcon', 'vsReport'] as $style) {
    gui_propSet($shown, 'ViewStyle', $style);
    application_processmessages();
    check_same([listitems_command($si, 'count', null, null), listitems_command($si, 'selected', null, null)], [3, '1,'], "$style: items and selection");
}
check_same(listitem_command(listitems_command($si, 'get', 0, null), 'editcaption'), true, 'a shown list edits a caption');
listitem_command(listitems_command($si, 'get', 0, null), 'canceledit');
check_same(listitem_prop(listitems_command($si, 'get', 0, null), 'caption', null), 'x', 'a cancelled edit keeps the caption');
obj_free($form);

// Clearing and freeing the list free the items.
listitems_command($items, 'clear', null, null);
check_same([gui_class($a), gui_class($f)], ['', ''], 'clear frees the items');
$g = listitems_command($items, 'add', null, null);
obj_free($lv);
check_same([gui_class($g), gui_class($items)], ['', ''], 'freeing the list frees its items');
done();
