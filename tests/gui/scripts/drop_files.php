<?php
// A panel that accepts files dropped from another program; the drop is reported and ends
// the program.
$err = fopen('php://stderr', 'w');
$form = gui_create('TForm', 0);
foreach (['Left' => 100, 'Top' => 100, 'ClientWidth' => 300, 'ClientHeight' => 200, 'Caption' => 'DropTarget',
          'Position' => 'poDesigned'] as $k => $v) gui_propSet($form, $k, $v);
$panel = gui_create('TPanel', $form);
gui_parent($panel, $form);
foreach (['Left' => 50, 'Top' => 50, 'Width' => 200, 'Height' => 100] as $k => $v) gui_propSet($panel, $k, $v);
$target = gui_create('TDropFilesTarget', $panel);
fwrite($err, 'TARGET ' . (gui_propGet($target, 'TargetControl') === $panel ? 'panel' : 'other') . "\n");
event_set($target, 'OnDropFiles', function ($s, $files, $x, $y) use ($err) {
    fwrite($err, 'DROP ' . str_replace("\r\n", '|', $files) . " at $x,$y\n");
    application_terminate();
});
gui_propSet($form, 'Visible', true);
fwrite($err, "SHOWN\n");
