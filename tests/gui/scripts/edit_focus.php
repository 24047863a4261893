<?php
// Three extended edits at known places for real input: a text hint on the first, red while
// focused; Enter moves on from every edit. Each focus change is reported with the state
// the driver checks; the third edit's text starts 60 pixels in; typing "q" ends the program.
require 'lib.php';
$form = test_form('EditFocus', 300, 200, ['Color' => clWhite]);
$edits = [];
foreach ([1, 2, 3] as $i) {
    $e = place('TEdit', $form, ['Left' => 20, 'Top' => 20 + 50 * ($i - 1), 'Width' => 200, 'TabOnEnter' => true,
                                'TabOrder' => $i - 1, 'Color' => clWhite]);
    $edits[$i] = $e;
    event_set($e, 'OnFocus', function ($s) use ($i) { say("FOCUS e$i text=" . gui_propGet($s, 'Text')); });
    event_set($e, 'OnBlur', function ($s) use ($i) { say("BLUR e$i text=" . gui_propGet($s, 'Text')); });
    event_set($e, 'OnChange', function ($s) {
        if (str_contains(gui_propGet($s, 'Text'), 'q')) application_terminate();
    });
}
gui_propSet($edits[1], 'TextHint', 'Name');
gui_propSet($edits[1], 'ColorOnEnter', clRed);
gui_propSet($edits[3], 'MarginLeft', 60);
gui_propSet($edits[3], 'Text', 'WWWW');
gui_propSet($form, 'Visible', true);
gui_setFocus($edits[3]);
$t = gui_create('TTimer', $form);
gui_propSet($t, 'Interval', 300);
event_set($t, 'OnTimer', function () use ($edits, $t) {
    gui_propSet($t, 'Enabled', false);
    say('SHOWN hint=' . control_text($edits[1], null));
});
gui_propSet($t, 'Enabled', true);
