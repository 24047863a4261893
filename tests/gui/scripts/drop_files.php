<?php
// A panel that accepts files dropped from another program. After the first drop the panel
// moves into a holder panel at the same place (its window is made anew); the second drop
// must still arrive, and ends the program.
require 'lib.php';
$form = test_form('DropTarget', 300, 200);
$panel = place('TPanel', $form, ['Left' => 50, 'Top' => 50, 'Width' => 200, 'Height' => 100]);
$target = gui_create('TDropFilesTarget', $panel);
say('TARGET ' . (gui_propGet($target, 'TargetControl') === $panel ? 'panel' : 'other'));
$drops = 0;
event_set($target, 'OnDropFiles', function ($s, $files, $x, $y) use ($form, $panel, &$drops) {
    say('DROP ' . str_replace("\r\n", '|', $files) . " at $x,$y");
    if (++$drops == 2) {
        application_terminate();
        return;
    }
    $holder = place('TPanel', $form, ['Left' => 50, 'Top' => 50, 'Width' => 200, 'Height' => 100]);
    gui_parent($panel, $holder);
    gui_propSet($panel, 'Left', 0);
    gui_propSet($panel, 'Top', 0);
    say('REPARENTED');
});
gui_propSet($form, 'Visible', true);
say('SHOWN');
