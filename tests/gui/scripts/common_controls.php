<?php
// Real input on common controls: a splitter between a left panel and the rest, a track bar
// moved by keys and an up-down with its associate edit. Each event reports its effect; the
// Done button reports the final state and ends.
require 'lib.php';
$form = test_form('Common', 400, 300);
$left = place('TPanel', $form, ['Align' => 'alLeft', 'Width' => 100, 'Caption' => 'L']);
$split = place('TSplitter', $form, ['Left' => 100, 'Width' => 6, 'ResizeStyle' => 'rsUpdate']);
$right = place('TPanel', $form, ['Align' => 'alClient', 'Caption' => '']);
$track = place('TTrackBar', $right, ['Left' => 10, 'Top' => 10, 'Width' => 150, 'Height' => 40, 'Max' => 10], $form);
$edit = place('TEdit', $right, ['Left' => 10, 'Top' => 70, 'Width' => 80, 'Height' => 22], $form);
$updown = place('TUpDown', $right, ['Left' => 0, 'Top' => 0, 'Width' => 16], $form);
gui_propSet($updown, 'Associate', $edit);
$picker = place('TDateTimePicker', $right, ['Left' => 10, 'Top' => 110, 'Width' => 120, 'Format' => 'yyyy-MM-dd',
                                           'Date' => 45000.0], $form);
$hotkey = place('THotKey', $right, ['Left' => 140, 'Top' => 110, 'Width' => 120], $form);
$mask = place('TMaskEdit', $right, ['Left' => 140, 'Top' => 70, 'Width' => 100, 'EditMask' => '00/00;1;_'], $form);
$done = place('TButton', $right, ['Left' => 10, 'Top' => 200, 'Width' => 80, 'Height' => 25, 'Caption' => 'Done'], $form);
event_set($split, 'OnMoved', function () use ($left, $right) {
    say('MOVED ' . gui_propGet($left, 'Width') . ' ' . gui_propGet($right, 'Left'));
});
event_set($track, 'OnChange', function () use ($track) { say('TRACK ' . gui_propGet($track, 'Position')); });
event_set($updown, 'OnClick', function () use ($edit) { say('UPDOWN ' . gui_propGet($edit, 'Text')); });
event_set($picker, 'OnChange', function () use ($picker) { say('DATE ' . gui_propGet($picker, 'Date')); });
event_set($hotkey, 'OnChange', function () use ($hotkey) { say('HOTKEY ' . gui_propGet($hotkey, 'HotKey')); });
event_set($done, 'OnClick', function () use ($left, $track, $edit) {
    say('FINAL ' . gui_propGet($left, 'Width') . ' ' . gui_propGet($track, 'Position') . ' ' . gui_propGet($edit, 'Text'));
    say('MASK ' . gui_propGet($GLOBALS['mask'], 'Text'));
    application_terminate();
});
gui_propSet($form, 'Visible', true);
application_processmessages();
control_focus($track);
// Screen points (the client area starts at 100,100).
$at = function ($c, $dx, $dy) use ($form) {
    return (100 + getabsolutex($c, $form) + $dx) . ' ' . (100 + getabsolutey($c, $form) + $dy);
};
$uh = gui_propGet($updown, 'Height');
say('SPLIT ' . $at($split, 3, 150));
say('UP ' . $at($updown, 8, intdiv($uh, 4)));
say('DOWN ' . $at($updown, 8, $uh - intdiv($uh, 4)));
say('PICKER ' . $at($picker, 6, 10));
say('HOTKEYBOX ' . $at($hotkey, 20, 8));
say('MASKBOX ' . $at($mask, 20, 8));
say('DONE ' . $at($done, 40, 12));
say('SHOWN');
