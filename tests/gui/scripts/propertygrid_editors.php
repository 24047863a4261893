<?php
// The inspector's other editors under real input: a number row stepped with Up and committed
// with Return, a track row set by a click on its track, a button row's button, a tool-bar
// row's second button, a colour row picked from its list, and a click on the category's box
// that closes it. Done reports the values and whether the category is open.
require 'lib.php';
$form = test_form('Editors', 320, 300);
$insp = place('TNextInspector', $form, ['Left' => 10, 'Top' => 10, 'Width' => 300, 'Height' => 240,
                                        'SplitterPosition' => 120, 'RowHeight' => 20]);
$cat = vs_inspector_add($insp, null, 'TNxTextItem', 'Values');
$count = vs_inspector_add($insp, $cat, 'TNxSpinItem', 'Count');
foreach (['Min' => 0, 'Max' => 10, 'Increment' => 2, 'Value' => '5'] as $k => $v) gui_propSet($count, $k, $v);
$level = vs_inspector_add($insp, $cat, 'TNxTrackBarItem', 'Level');
$open = vs_inspector_add($insp, $cat, 'TNxButtonItem', 'Open');
$tools = vs_inspector_add($insp, $cat, 'TNxToolbarItem', 'Tools');
foreach (['Cut', 'Copy'] as $c) gui_propSet(collection_add(gui_propGet($tools, 'Buttons')), 'Caption', $c);
$shade = vs_inspector_add($insp, $cat, 'TNxColorItem', 'Shade');

$caption = fn ($item) => gui_propGet($item, 'Caption');
event_set($insp, 'OnChange', function ($sender, $item, $value) use ($caption) { say('CHANGE ' . $caption($item) . ' ' . $value); });
event_set($insp, 'OnToolbarClick', function ($sender, $item, $index) use ($caption) { say('TOOLBAR ' . $caption($item) . ' ' . $index); });
event_set($open, 'OnButtonClick', function ($sender) use ($caption) { say('BUTTONITEM ' . $caption($sender)); });

$done = place('TButton', $form, ['Left' => 10, 'Top' => 265, 'Width' => 80, 'Height' => 25, 'Caption' => 'Done']);
event_set($done, 'OnClick', function () use ($count, $level, $shade, $cat) {
    say('RESULT ' . implode(' ', array_map(fn ($i) => gui_propGet($i, 'Value'), [$count, $level, $shade])) .
        ' ' . gui_propGet($cat, 'Expanded'));
    application_terminate();
});
show_then_say_shown($form);
// Screen points: the inspector is at 110,110, rows 20 high, values from x 121 (track from 124,
// 171 wide), the button at the row's right end, the tool-bar buttons 40 wide from 124.
say('COUNT 330 140');
say('LEVEL ' . (110 + 124 + 86) . ' 160');
say('OPEN 405 180');
say('TOOL2 ' . (110 + 166 + 20) . ' 200');
say('SHADE 330 220');
say('BOX 116 120');
say('DONE 140 377');
