<?php
// Move and size handles driven by real input: the driver clicks, drags and presses keys,
// this script reports the component's events and the controls' bounds on stderr.
require 'lib.php';
$form = test_form('Sizer', 400, 300, ['Color' => 0xFFFFFF]);
$a = place('TPanel', $form, ['Left' => 16, 'Top' => 16, 'Width' => 80, 'Height' => 40, 'Caption' => 'A']);
$b = place('TButton', $form, ['Left' => 160, 'Top' => 16, 'Width' => 80, 'Height' => 40, 'Caption' => 'B']);
$l = place('TPanel', $form, ['Left' => 16, 'Top' => 100, 'Width' => 80, 'Height' => 40, 'Caption' => 'L', 'Tag' => 2012]);
$box = place('TPanel', $form, ['Left' => 160, 'Top' => 100, 'Width' => 200, 'Height' => 120, 'Caption' => '']);
$t = place('TPanel', $box, ['Align' => 'alTop', 'Height' => 20, 'Caption' => 'T'], $form);
$c = place('TPanel', $box, ['Left' => 16, 'Top' => 40, 'Width' => 64, 'Height' => 32, 'Caption' => 'C'], $form);
$names = [$a => 'A', $b => 'B', $l => 'L', $box => 'Box', $t => 'T', $c => 'C'];

$s = gui_create('TSizeCtrl', $form);
foreach (['GridSize' => 8, 'ShowGrid' => true, 'BtnColor' => 0x0000FF, 'BtnColorDisabled' => 0x00FF00,
          'MultiTargetResize' => false] as $k => $v)
    gui_propSet($s, $k, $v);
foreach ([$a, $b, $l, $box, $t, $c] as $h) sizectrl_register($s, $h);
sizectrl_enable($s, true);
// Clicks on a registered control are the component's, not the control's.
event_set($b, 'OnClick', function () { say('B CLICKED'); });

function bounds($h) {
    return implode(',', array_map(fn ($p) => gui_propGet($h, $p), ['Left', 'Top', 'Width', 'Height']));
}
function selectedNames() {
    global $s, $names;
    return implode(',', array_map(fn ($h) => $names[$h] ?? '?', sizectrl_selected($s)));
}

$freeing = false;
event_set($s, 'OnTargetChange', function ($sender) use (&$freeing) {
    global $s, $names, $box;
    if ($freeing) {
        say('TARGETS FREE ' . sizectrl_targets_count($sender));
        gui_destroy($sender);
        $timer = gui_create('TTimer', $GLOBALS['form']);
        gui_propSet($timer, 'Interval', 500);
        event_set($timer, 'OnTimer', function () {
            global $b, $s;
            say('DONE ' . json_encode([gui_propGet($b, 'Left'), gui_propGet($s, 'GridSize')]));
            application_terminate();
        });
        return;
    }
    say('TARGETS ' . selectedNames());
    foreach (sizectrl_selected($s) as $h) {
        $p = (int)gui_parent($h, -1);
        say('AT ' . $names[$h] . ' ' . (gui_propGet($h, 'Left') + clienttoscreenx(__get_handle($p))) . ' ' .
            (gui_propGet($h, 'Top') + clienttoscreeny(__get_handle($p))) . ' ' . gui_propGet($h, 'Width') . ' ' .
            gui_propGet($h, 'Height'));
    }
});
event_set($s, 'onMouseDown', function ($sender, $target, $x, $y) {
    global $names, $s;
    say("MOUSEDOWN " . ($sender === $s ? 'self' : $sender) . ' ' . $names[$target] . " $x $y");
});
event_set($s, 'onStartSizeMove', function ($sender, $state) { say("START $state " . selectedNames()); });
event_set($s, 'onDuringSizeMove', function ($sender, $dx, $dy, $state) { say("DURING $dx $dy $state"); });
event_set($s, 'onEndSizeMove', function ($sender, $state) use (&$freeing) {
    global $names;
    say("END $state " . implode(' ', array_map(fn ($h) => $names[$h] . '=' . bounds($h), sizectrl_selected($sender))));
    if ($freeing) {
        // Frees the dragged target from inside the event; the target change then frees the component.
        foreach (sizectrl_selected($sender) as $h) gui_destroy($h);
    }
});
$cursorSeen = [];
event_set($s, 'onSetCursor', function ($sender, $target, $x, $y, &$handled) use (&$cursorSeen) {
    global $names;
    if (!isset($cursorSeen[$target])) say('CURSOR ' . $names[$target]);
    $cursorSeen[$target] = true;
});
// A right click on a target offers the popup menu; the callback takes it over.
$menu = gui_create('TPopupMenu', $form);
popup_set($menu, $s);
event_set($s, 'OnContextPopup', function ($sender, $x, $y, &$handled) {
    say("POPUP $x $y " . selectedNames());
    $handled = true;
});
// F2 arms freeing from inside the events.
event_set($s, 'OnKeyDown', function ($sender, &$key, $shift) use (&$freeing) {
    if ($key == 0x71) {
        $freeing = true;
        say('ARMED');
        $key = 0;
    }
});
show_then_say_shown($form);
