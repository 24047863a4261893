<?php
// A form with a red panel, a label and an edit at known places, shown until the driver
// has taken its picture.
$form = gui_create('TForm', 0);
foreach (['Left' => 100, 'Top' => 100, 'ClientWidth' => 300, 'ClientHeight' => 200, 'Caption' => 'Shot',
          'Position' => 'poDesigned', 'Color' => clWhite] as $k => $v) gui_propSet($form, $k, $v);
$panel = gui_create('TPanel', $form);
gui_parent($panel, $form);
foreach (['Left' => 20, 'Top' => 30, 'Width' => 120, 'Height' => 80, 'Color' => clRed,
          'BevelOuter' => 'bvNone', 'Caption' => ''] as $k => $v) gui_propSet($panel, $k, $v);
$edit = gui_create('TEdit', $form);
gui_parent($edit, $form);
foreach (['Left' => 160, 'Top' => 30, 'Width' => 120, 'Text' => 'typed'] as $k => $v) gui_propSet($edit, $k, $v);
$blue = gui_create('TPanel', $panel);
gui_parent($blue, $panel);
foreach (['Align' => 'alBottom', 'Height' => 20, 'Color' => clBlue, 'BevelOuter' => 'bvNone'] as $k => $v) gui_propSet($blue, $k, $v);
gui_propSet($form, 'Visible', true);
fwrite(fopen('php://stderr', 'w'), "SHOWN\n");
