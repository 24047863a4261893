<?php
// Three extended edits at known places for real input: a text hint on the first, red while
// focused; Enter moves on from every edit. Each focus change is reported with the state
// the driver checks; the third edit's text starts 60 pixels in; typing "q" ends the program.
$err = fopen('php://stderr', 'w');
$form = gui_create('TForm', 0);
foreach (['Left' => 100, 'Top' => 100, 'ClientWidth' => 300, 'ClientHeight' => 200, 'Caption' => 'EditFocus',
          'Position' => 'poDesigned', 'Color' => clWhite] as $k => $v) gui_propSet($form, $k, $v);
$edits = [];
foreach ([1, 2, 3] as $i) {
    $e = gui_create('TEdit', $form);
    gui_parent($e, $form);
    foreach (['Left' => 20, 'Top' => 20 + 50 * ($i - 1), 'Width' => 200, 'TabOnEnter' => true, 'TabOrder' => $i - 1,
              'Color' => clWhite] as $k => $v) gui_propSet($e, $k, $v);
    $edits[$i] = $e;
    event_set($e, 'OnFocus', function ($s) use ($i, $err) {
        fwrite($err, "FOCUS e$i text=" . gui_propGet($s, 'Text') . "\n");
    });
    event_set($e, 'OnBlur', function ($s) use ($i, $err) {
        fwrite($err, "BLUR e$i text=" . gui_propGet($s, 'Text') . "\n");
    });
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
event_set($t, 'OnTimer', function () use ($edits, $err, $t) {
    gui_propSet($t, 'Enabled', false);
    fwrite($err, "SHOWN hint=" . control_text($edits[1], null) . "\n");
});
gui_propSet($t, 'Enabled', true);
