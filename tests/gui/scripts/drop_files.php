<?php
// A panel that accepts files dropped from another program. After the first drop the panel
// moves into a holder panel at the same place (its window is made anew); the second drop
// must still arrive, and ends the program.
$err = fopen('php://stderr', 'w');
$form = gui_create('TForm', 0);
foreach (['Left' => 100, 'Top' => 100, 'ClientWidth' => 300, 'ClientHeight' => 200, 'Caption' => 'DropTarget',
          'Position' => 'poDesigned'] as $k => $v) gui_propSet($form, $k, $v);
$panel = gui_create('TPanel', $form);
gui_parent($panel, $form);
foreach (['Left' => 50, 'Top' => 50, 'Width' => 200, 'Height' => 100] as $k => $v) gui_propSet($panel, $k, $v);
$target = gui_create('TDropFilesTarget', $panel);
fwrite($err, 'TARGET ' . (gui_propGet($target, 'TargetControl') === $panel ? 'panel' : 'other') . "\n");
$drops = 0;
event_set($target, 'OnDropFiles', function ($s, $files, $x, $y) use ($err, $form, $panel, &$drops) {
    fwrite($err, 'DROP ' . str_replace("\r\n", '|', $files) . " at $x,$y\n");
    if (++$drops == 2) {
        application_terminate();
        return;
    }
    $holder = gui_create('TPanel', $form);
    gui_parent($holder, $form);
    foreach (['Left' => 50, 'Top' => 50, 'Width' => 200, 'Height' => 100] as $k => $v) gui_propSet($holder, $k, $v);
    gui_parent($panel, $holder);
    gui_propSet($panel, 'Left', 0);
    gui_propSet($panel, 'Top', 0);
    fwrite($err, "REPARENTED\n");
});
gui_propSet($form, 'Visible', true);
fwrite($err, "SHOWN\n");
