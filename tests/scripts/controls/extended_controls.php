<?php
// The host's controls stand under the standard names, with their published additions.
require '../lib/check.php';

$form = gui_create('TForm', 0);
$added = [
    'TEdit' => ['TextHint', 'Alignment', 'ColorOnEnter', 'FontColorOnEnter', 'TabOnEnter', 'MarginLeft', 'MarginRight',
              'OnFocus', 'OnBlur'],
    'TMemo' => ['Alignment', 'TabOnEnter', 'OnFocus', 'OnBlur'],
    'TBitBtn' => ['OnFocus', 'OnBlur'],
    'TCheckBox' => ['OnFocus', 'OnBlur'],
    'TComboBox' => ['OnFocus', 'OnBlur'],
];
foreach ($added as $class => $props) {
    $c = component_create(strtolower($class), null);
    check_same(gui_class($c), $class, "$class keeps its name");
    foreach ($props as $p) check_same(gui_propExists($c, $p), true, "$class.$p published");
}
$e = gui_create('TEdit', $form);
gui_parent($e, $form);
check_same(gui_propGet($e, 'ColorOnEnter'), 0x1FFFFFFF, 'no colour on enter at first');
check_same(gui_propGet($e, 'TabOnEnter'), 'False', 'Enter is Enter at first');

// the hint is the text while the edit is empty and unfocused
gui_propSet($e, 'TextHint', 'Name');
check_same(control_text($e, null), 'Name', 'hint shown as the text');
control_text($e, 'Bob');
check_same(control_text($e, null), 'Bob', 'real text replaces it');
control_text($e, '');
check_same(control_text($e, null), 'Name', 'emptied: hint again');
gui_propSet($e, 'TextHint', 'Who');
check_same(control_text($e, null), 'Who', 'a new hint replaces the old one');

// focus and blur, with colours on enter, from focus moved by the script
$other = gui_create('TEdit', $form);
gui_parent($other, $form);
control_y($other, 40);
gui_propSet($e, 'Color', 0xFFFFFF);
$fontColor = gui_propGet(gui_propGet($e, 'Font'), 'Color');
gui_propSet($e, 'ColorOnEnter', 0x00FFFF);
gui_propSet($e, 'FontColorOnEnter', 0x0000FF);
$log = [];
event_set($e, 'OnFocus', function ($s) use (&$log) { $log[] = ['focus', control_text($s, null), gui_propGet($s, 'Color')]; });
event_set($e, 'OnBlur', function ($s) use (&$log) { $log[] = ['blur', control_text($s, null), gui_propGet($s, 'Color')]; });
gui_propSet($form, 'Visible', true);
$wait = function ($c) { for ($i = 0; $i < 25 && !gui_isFocused($c); $i++) { application_processmessages(); usleep(20000); } };
gui_setFocus($e);
$wait($e);
check_same($log, [['focus', '', 0x00FFFF]], 'focus: hint gone, colour on enter');
check_same(gui_propGet(gui_propGet($e, 'Font'), 'Color'), 0x0000FF, 'font colour on enter');
gui_setFocus($other);
$wait($other);
check_same($log[1] ?? null, ['blur', 'Who', 0xFFFFFF], 'blur: hint back, colour restored');
check_same(gui_propGet(gui_propGet($e, 'Font'), 'Color'), $fontColor, 'font colour restored');

// the other host controls report focus and blur too, focus moving down the list
$seen = [];
$controls = [];
foreach (['TMemo', 'TBitBtn', 'TCheckBox', 'TComboBox', 'TListBox'] as $i => $class) {
    $c = gui_create($class, $form);
    gui_parent($c, $form);
    control_y($c, 80 + 30 * $i);
    event_set($c, 'OnFocus', function () use ($class, &$seen) { $seen[] = "focus $class"; });
    event_set($c, 'OnBlur', function () use ($class, &$seen) { $seen[] = "blur $class"; });
    $controls[] = $c;
}
foreach ($controls as $c) {
    gui_setFocus($c);
    $wait($c);
}
check_same(implode(', ', $seen), 'focus TMemo, blur TMemo, focus TBitBtn, blur TBitBtn, focus TCheckBox, '
    . 'blur TCheckBox, focus TComboBox, blur TComboBox, focus TListBox', 'focus and blur in order');
done();
