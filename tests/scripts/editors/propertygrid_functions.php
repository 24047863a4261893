<?php
// The inspector and category-button functions: rows by class name (top-level rows read-only,
// unknown classes refused), first and last children, moving rows, the selection by absolute
// index, an item's lines and fonts; categories, buttons, the image list and the selection.
require '../lib/check.php';

$form = gui_create('TForm', 0);
$insp = gui_create('TNextInspector', $form);
gui_propSet($insp, 'Parent', $form);

$cat = vs_inspector_add($insp, null, 'TNxTextItem', 'General');
check($cat > 0, 'a top-level row is created');
check_same(gui_propGet($cat, 'ReadOnly'), 'True', 'a row without parent is read-only');
check_same([gui_propGet($cat, 'Level'), gui_propGet($cat, 'AbsoluteIndex')], [0, 0], 'top-level row: level 0, index 0');
check_same(gui_owner($cat), $form, "the row belongs to the inspector's owner");

$before = gui_propGet(gui_propGet($insp, 'Items'), 'Count');
foreach (['TNoSuchItem', 'TButton', 'TForm', ''] as $bad) {
    check_same(vs_inspector_add($insp, null, $bad, 'x'), 0, "class \"$bad\" gives 0");
}
check_same(gui_propGet(gui_propGet($insp, 'Items'), 'Count'), $before, 'refused classes add nothing');

$name = vs_inspector_add($insp, $cat, 'TNxTextItem', 'Name');
$width = vs_inspector_add($insp, $cat, 'TNxSpinItem', 'Width');
$first = vs_inspector_addfirst($insp, $cat, 'TNxCheckBoxItem', 'Visible');
check_same(gui_propGet($name, 'ReadOnly'), 'False', 'a child row is editable');
check_same(gui_owner($first), $cat, 'a first child belongs to its parent item');
$order = array_map(fn ($h) => gui_propGet($h, 'AbsoluteIndex'), [$cat, $first, $name, $width]);
check_same($order, [0, 1, 2, 3], 'addfirst puts the row before the existing children');
check_same(array_map(fn ($h) => gui_propGet($h, 'Level'), [$first, $name]), [1, 1], 'children are on level 1');

$sub = vs_item_add($name, 'TNxComboBoxItem', 'Kind');
check_same([gui_propGet($sub, 'Level'), gui_propGet($sub, 'AbsoluteIndex')], [2, 3], 'vs_item_add adds a last child');
check_same(vs_item_add($name, 'TNope', 'x'), 0, 'vs_item_add with an unknown class gives 0');

// Moving an existing row: to the top level as the last row, then back first under the category.
check_same(vs_inspector_additem($insp, null, $width, 1), null, 'additem returns null');
check_same([gui_propGet($width, 'Level'), gui_propGet($width, 'AbsoluteIndex')], [0, 4], 'moved to the end of the top level');
vs_inspector_additem($insp, $cat, $width, 0);
check_same(gui_propGet($width, 'AbsoluteIndex'), 1, 'moved back as the first child');

// Selection by absolute index.
check_same(vs_inspector_selectedindex($insp, null), -1, 'nothing selected at first');
$cases = [[2, 2], [-1, -1], [0, 0]];
foreach ($cases as [$set, $want]) {
    check_same(vs_inspector_selectedindex($insp, $set), null, "selecting $set returns null");
    check_same(vs_inspector_selectedindex($insp, null), $want, "after selecting $set");
}
vs_inspector_selectedindex($insp, 3);
check_same(vs_inspector_selectedindex($insp, 99), null, 'an index past the last item fails');
check_same(vs_inspector_selectedindex($insp, null), 3, 'the failed selection changed nothing');
vs_inspector_unfocus($insp);
check_same(vs_inspector_selectedindex($insp, null), 0, 'unfocus selects the first row');
check_same(gui_propGet($insp, 'Selected'), $cat, 'the selected item is the first row');

// Lines: the choices of list items; only null reads.
check_same(vs_item_lines($sub, "red\nblue"), null, 'setting lines returns null');
check_same(vs_item_lines($sub, null), "red\r\nblue\r\n", 'lines read back with CR LF');
vs_item_lines($sub, '');
check_same(vs_item_lines($sub, null), '', 'an empty string empties the lines');

// Fonts: attribute names in any case; the value font with true, 1 or "True".
vs_item_font($name, 'SIZE', 12, false);
check_same(vs_item_font($name, 'size', null, false), 12, 'caption font size set with the name in capitals');
check_same(vs_item_font($name, 'size', null, true) === 12, false, 'the value font is another font');
vs_item_font($name, 'size', 14, 'TRUE');
foreach ([true, 1, 'True', 'true'] as $flag) {
    check_same(vs_item_font($name, 'size', null, $flag), 14, 'value font chosen by ' . var_export($flag, true));
}
$fontCases = [
    ['color', 0x0000FF, 0x0000FF],
    ['name', 'Courier New', 'Courier New'],
    ['charset', 204, 204],
    ['style', '[fsBold,fsItalic]', 'fsBold,fsItalic'],
];
foreach ($fontCases as [$attr, $set, $want]) {
    check_same(vs_item_font($name, $attr, $set, false), null, "setting $attr returns null");
    check_same(vs_item_font($name, $attr, null, false), $want, "caption font $attr");
}
check_same(vs_item_font($name, 'weight', 3, false), null, 'an unknown attribute does nothing');
check_same(gui_propGet(gui_propGet($name, 'ValueFont'), 'Color') === 0x0000FF, false, 'the caption font colour stays off the value font');

// The caption is declared a string: other kinds are refused with a warning, null is taken.
foreach ([[5, true], [[1], true], [null, false]] as [$caption, $refused]) {
    $warnings = [];
    set_error_handler(function ($level, $message) use (&$warnings) {
        $warnings[] = $message;
        return true;
    });
    $h = vs_inspector_add($insp, null, 'TNxTextItem', $caption);
    restore_error_handler();
    $label = 'caption ' . var_export($caption, true);
    check_same($warnings, $refused ? ['Wrong parameter type for vs_inspector_add()'] : [], "$label: warnings");
    check_same($refused ? $h : gui_propGet($h, 'Caption'), $refused ? null : '', "$label: result");
}

// Wrong objects end the call with null.
check_same(vs_inspector_add($form, null, 'TNxTextItem', 'x'), null, 'a form is no inspector');
check_same(vs_item_lines(0, null), null, 'no item');

// Freeing an item takes it and its children out of the inspector.
$count = gui_propGet(gui_propGet($insp, 'Items'), 'Count');
gui_destroy($name);
check_same(gui_propGet(gui_propGet($insp, 'Items'), 'Count'), $count - 2, 'a freed row leaves with its child');

// Category buttons.
$panel = gui_create('TCategoryButtons', $form);
gui_propSet($panel, 'Parent', $form);
$cats = categorybtns_categories($panel);
check($cats > 0, 'the panel has a category collection');
$c1 = btncatigories_add($cats);
$c0 = btncatigories_insert($cats, 0);
check_same([collection_index($c0), collection_index($c1)], [0, 1], 'insert at 0 goes before the added category');
check_same(btncatigories_insert($cats, 5), null, 'an index outside the collection fails');
check_same(collection_count($cats), 2, 'the failed insert added nothing');
$b = btncatigories_addbutton($c1);
gui_propSet($b, 'Caption', 'Open');
check_same(collection_count(gui_propGet($c1, 'Items')), 1, 'the button is in its category');
check_same(categorybtns_selected($panel), 0, 'no button selected at first');
check_same(categorybtns_unselect($panel), null, 'unselect without a selection returns null');
check_same(categorybtns_selected($panel), 0, 'still nothing selected');
$il = gui_create('TImageList', $form);
categorybtns_images($panel, $il);
check_same(gui_propGet($panel, 'Images'), $il, 'the image list is set');
categorybtns_images($panel, null);
check_same(gui_propGet($panel, 'Images'), 0, 'null takes the image list away');
check_same(categorybtns_categories($insp), null, 'an inspector is no panel');

done();
