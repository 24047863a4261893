<?php
// An inspector and a category-button panel driven by real input: a text row typed into and
// committed with Return (OnEdit refuses "beta", accepts "gamma", then OnChange), a list row
// changed with the arrow key, a check row toggled by a click (its OnChange frees the
// inspector), and a button of the panel clicked (OnButtonClicked with its handle). Done
// reports the rows' values and the panel's selection.
require 'lib.php';
$form = test_form('Inspector', 500, 260);
$insp = place('TNextInspector', $form, ['Left' => 10, 'Top' => 10, 'Width' => 300, 'Height' => 200,
                                        'SplitterPosition' => 120, 'RowHeight' => 20,
                                        'CategoriesColor' => 0x00FF00, 'HighlightColor' => 0xFF0000,
                                        'Color' => 0xFFFFFF]);
$cat = vs_inspector_add($insp, null, 'TNxTextItem', 'General');
$name = vs_inspector_add($insp, $cat, 'TNxTextItem', 'Name');
gui_propSet($name, 'Value', 'alpha');
$kind = vs_inspector_add($insp, $cat, 'TNxComboBoxItem', 'Kind');
vs_item_lines($kind, "one\ntwo\nthree");
gui_propSet($kind, 'Value', 'one');
$check = vs_inspector_add($insp, $cat, 'TNxCheckBoxItem', 'Enabled');
$shade = vs_inspector_add($insp, $cat, 'TNxColorItem', 'Shade');
gui_propSet($shade, 'Value', 'clRed');
vs_inspector_selectedindex($insp, 1);

$caption = fn ($item) => gui_propGet($item, 'Caption');
event_set($insp, 'OnEdit', function ($sender, $item, $value, &$accept) use ($caption) {
    say('EDIT ' . $caption($item) . ' ' . $value);
    if ($value === 'beta') $accept = false;
});
event_set($insp, 'OnChange', function ($sender, $item, $value) use ($caption, $check) {
    say('CHANGE ' . $caption($item) . ' ' . $value . ' ' . gui_propGet($item, 'Value'));
    if ($item === $check) gui_destroy($sender);
});

$panel = place('TCategoryButtons', $form, ['Left' => 320, 'Top' => 10, 'Width' => 170, 'Height' => 200,
                                           'ButtonHeight' => 24, 'CategoryHeight' => 20,
                                           'SelectedButtonColor' => 0x0000FF]);
$files = btncatigories_add(categorybtns_categories($panel));
gui_propSet($files, 'Caption', 'Files');
gui_propSet($files, 'Color', 0x00FFFF);
$buttons = [];
foreach (['Open', 'Save'] as $c) {
    $buttons[$c] = btncatigories_addbutton($files);
    gui_propSet($buttons[$c], 'Caption', $c);
}
event_set($panel, 'OnButtonClicked', function ($sender, $button) use ($buttons, $panel) {
    say('BUTTON ' . gui_propGet($button, 'Caption') . ' ' . ($button === $buttons['Save'] ? 'same' : 'other') .
        ' ' . (categorybtns_selected($panel) === $button ? 'selected' : 'unselected'));
});

$done = place('TButton', $form, ['Left' => 10, 'Top' => 225, 'Width' => 80, 'Height' => 25, 'Caption' => 'Done']);
event_set($done, 'OnClick', function () use ($name, $kind, $check, $panel, $buttons) {
    $sel = categorybtns_selected($panel) === $buttons['Save'] ? 'Save' : 'none';
    categorybtns_unselect($panel);
    say('RESULT ' . implode(' ', [gui_propGet($name, 'Value'), gui_propGet($kind, 'Value'),
                                  gui_propGet($check, 'Value'), $sel, categorybtns_selected($panel)]));
    application_terminate();
});
show_then_say_shown($form);
// Screen points (the form's client area is at 100,100; the inspector at 110,110, rows 20 high,
// values from x 121): the rows' values, the check box, the panel's Save button and Done.
say('NAME 330 140');
say('KIND 330 160');
say('CHECK 236 180');
say('SAVE 500 176');
say('DONE 140 337');
