<?php
// Events raised by real input; the driver clicks, types and resizes, then presses Done.
require 'lib.php';
$form = test_form('Events', 300, 200);
$button = place('TButton', $form, ['Left' => 10, 'Top' => 10, 'Width' => 80, 'Height' => 25, 'Caption' => 'Click']);
$edit = place('TEdit', $form, ['Left' => 10, 'Top' => 50, 'Width' => 120]);
$done = place('TButton', $form, ['Left' => 10, 'Top' => 90, 'Width' => 80, 'Height' => 25, 'Caption' => 'Done']);

event_set($button, 'OnClick', function ($sender) { say("CLICK " . ($sender === $GLOBALS['button'] ? 'self' : $sender)); });
event_set($button, 'OnMouseDown', function ($sender, $b, $shift, $x, $y) { say("DOWN $b $shift"); });
event_set($edit, 'OnKeyPress', function ($sender, &$key) { if ($key === 'x') $key = ''; });
event_set($form, 'OnCanResize', function ($sender, $w, $h, $resize) { say("CANRESIZE $w $h " . var_export($resize, true)); });
event_set($done, 'OnClick', function () {
    global $edit, $form;
    say('TEXT ' . gui_propGet($edit, 'Text'));
    say('SIZE ' . gui_propGet($form, 'Width') . 'x' . gui_propGet($form, 'Height'));
    application_terminate();
});
gui_propSet($form, 'Visible', true);
say('SHOWN');
