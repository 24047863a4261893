<?php
// Check list boxes, list box selection and header controls: line states by index, the list
// index error, and sections kept as a collection or as lines with widths.
require '../lib/check.php';

$form = gui_create('TForm', 0);
$clb = gui_create('TCheckListBox', $form);
gui_propSet($clb, 'Parent', $form);
control_text($clb, "one\ntwo\nthree");
check_same(checklist_checked($clb, 1), false, 'a new line is unchecked');
checklist_setchecked($clb, 1, true);
check_same([checklist_checked($clb, 0), checklist_checked($clb, 1), checklist_checked($clb, 2)], [false, true, false], 'only line 1 checked');
gui_propSet($form, 'Visible', true);
check_same(checklist_checked($clb, 1), true, 'the state survives the window');
control_text($clb, "zero\n" . control_text($clb, null));
check_same([checklist_checked($clb, 1), checklist_checked($clb, 2)], [false, false], 'new lines start unchecked');
foreach ([-1, 4] as $bad) {
    check_same(checklist_checked($clb, $bad), null, "checked at $bad: list index error");
    check_same(checklist_setchecked($clb, $bad, true), null, "set at $bad: list index error");
}
check_same(checklist_checked(gui_create('TListBox', 0), 0), null, 'a plain list box is no check list');
foreach (['OnClickCheck', 'AllowGrayed', 'Flat'] as $p) check_same(gui_propExists($clb, $p), true, "TCheckListBox.$p published");

// List box selection by index, read with null.
$lb = gui_create('TListBox', $form);
gui_propSet($lb, 'Parent', $form);
control_text($lb, "a\nb\nc");
gui_propSet($lb, 'MultiSelect', true);
listbox_selected($lb, 0, true);
listbox_selected($lb, 2, true);
check_same([listbox_selected($lb, 0, null), listbox_selected($lb, 1, null), listbox_selected($lb, 2, null)], [true, false, true], 'lines 0 and 2 selected');
listbox_selected($lb, 0, false);
check_same(listbox_selected($lb, 0, null), false, 'deselected');
check_same(listbox_selected($lb, 3, null), null, 'past the end: list index error');
check_same(listbox_selected($clb, 1, null), false, 'check lists are list boxes');

// Header control sections are a collection; the older header keeps lines and widths.
$hc = gui_create('THeaderControl', $form);
gui_propSet($hc, 'Parent', $form);
$sections = gui_propGet($hc, 'Sections');
check_same(gui_class($sections), 'THeaderSections', 'sections collection');
$header = gui_create('THeader', $form);
gui_propSet($header, 'Parent', $form);
tstrings_set_text(gui_propGet($header, 'Sections'), "Name\nSize");
check_same(tstrings_get_text(gui_propGet($header, 'Sections')), "Name\r\nSize\r\n", 'header sections as lines');
foreach (['OnSized', 'AllowResize', 'Sections'] as $p) check_same(gui_propExists($header, $p), true, "THeader.$p published");
foreach (['OnSectionClick', 'OnSectionResize', 'Images', 'Sections'] as $p) check_same(gui_propExists($hc, $p), true, "THeaderControl.$p published");

obj_free($form);
check_same(gui_class($clb), '', 'freed with the form');
done();
