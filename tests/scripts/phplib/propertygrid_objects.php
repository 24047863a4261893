<?php
// The object library over the inspector and the category buttons: rows by class, lines and
// fonts as methods; an ObjectInspector showing a panel's properties by kind and writing
// edits back (refused values refused); categories and buttons with click handlers.
require '../lib/check.php';
require 'quorvale.php';

$form = new TForm();
$insp = new TNextInspector($form);
$general = $insp->add(null, 'TNxTextItem', 'General');
$kind = $general->add('TNxComboBoxItem', 'Kind');
$first = $insp->add($general, 'TNxCheckBoxItem', 'Shown', true);
check_same([$general->readOnly, $first->absoluteIndex, $kind->absoluteIndex], [true, 1, 2], 'rows by class, first and last');
check_same($kind->lines(['a', 'b']), ['a', 'b'], 'lines set and read as an array');
check_same($kind->lines([]), [], 'no lines');
$kind->font('size', 15, true);
check_same([$kind->font('size', null, true), $kind->valueFont->size], [15, 15], 'the value font through font()');
$insp->place($kind, null);
check_same($kind->level, 0, 'place() moves a row to the top level');
check_same($insp->selectedIndex(1), 1, 'selectedIndex selects and reads');
$thrown = false;
try {
    $insp->selectedIndex(50);
} catch (OutOfRangeException $e) {
    $thrown = true;
}
check($thrown, 'selecting past the rows throws');
$thrown = false;
try {
    $insp->add(null, 'TButton', 'x');
} catch (QuorvaleError $e) {
    $thrown = true;
}
check($thrown, 'a class that is no inspector item throws');

// An object's properties as rows; edits written back through OnEdit.
$panel = new TPanel($form);
$panel->caption = 'Box';
$panel->color = 0x00FF00;
$changes = [];
$view = $insp->inspect($panel, function ($obj, $prop, $value) use (&$changes) { $changes[] = "$prop=$value"; });
$rows = [
    // property path, item class, value shown
    ['Caption', 'TNxTextItem', 'Box'],
    ['Color', 'TNxColorItem', 'clLime'],
    ['Visible', 'TNxCheckBoxItem', 'True'],
    ['Width', 'TNxSpinItem', (string)$panel->width],
    ['Align', 'TNxTextItem', 'alNone'],
    ['Font.Size', 'TNxSpinItem', (string)$panel->font->size],
];
foreach ($rows as [$path, $class, $value]) {
    $row = $view->rowOf($path);
    check($row !== 0, "$path has a row");
    if (!$row) continue;
    check_same([gui_class($row), gui_propGet($row, 'Value')], [$class, $value], "$path row");
}
check_same($view->rowOf('OnClick'), 0, 'events have no rows');

// Edits as the inspector reports them: OnEdit decides, OnChange shows what the object took.
$insp->fire('OnEdit', [$view->rowOf('Caption'), 'Bound', true]);
check_same($panel->caption, 'Bound', "the view answers the inspector's OnEdit");
$edit = fn (string $path, string $value) => $view->write($view->rowOf($path), $value);
$edits = [
    // path, value typed, accepted, the object's value after
    ['Caption', 'Hello', true, fn () => $panel->caption, 'Hello'],
    ['Color', 'clRed', true, fn () => $panel->color, 0x0000FF],
    ['Color', '$00123456', true, fn () => $panel->color, 0x123456],
    ['Color', 'notacolour', false, fn () => $panel->color, 0x123456],
    ['Visible', 'False', true, fn () => $panel->visible, false],
    ['Width', '77', true, fn () => $panel->width, 77],
    ['Width', 'wide', false, fn () => $panel->width, 77],
    ['Align', 'alNowhere', false, fn () => $panel->align, 'alNone'],
    ['Font.Size', '14', true, fn () => $panel->font->size, 14],
];
foreach ($edits as [$path, $typed, $accepted, $read, $want]) {
    check_same($edit($path, $typed), $accepted, "$path \"$typed\" accepted");
    check_same($read(), $want, "$path after \"$typed\"");
}
check_same($changes, ['Caption=Bound', 'Caption=Hello', 'Color=255', 'Color=1193046', 'Visible=False', 'Width=77', 'Size=14'], 'onChange after each accepted write');
$panel->caption = 'Again';
$view->refresh();
check_same(gui_propGet($view->rowOf('Caption'), 'Value'), 'Again', 'refresh reads the object again');
check($insp->items->count > 20, 'the panel fills the inspector');
$view->show(null);
check_same([$insp->items->count, $view->object()], [3, null], "show(null) takes the view's rows away, not the others");

// Category buttons.
$cb = new TCategoryButtons($form);
$clicked = [];
$files = $cb->addCategory('Files');
$open = $files->addButton('Open', function ($b) use (&$clicked) { $clicked[] = $b->caption; }, 2);
$edit2 = $cb->addCategory('Edit', 0);
check_same([$edit2->index(), $files->index(), $open->imageIndex], [0, 1, 2], 'categories in order, the button image');
$open->fire('OnClick');
check_same($clicked, ['Open'], 'the button click handler');
check_same($cb->selected(), null, 'nothing selected');
$cb->useImages(new TImageList($form));
check($cb->images instanceof TImageList, 'the image list is used');
$cb->unselect();
check_same($cb->selected(), null, 'still nothing selected');

done();
