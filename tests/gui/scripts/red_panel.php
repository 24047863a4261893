<?php
// A form with a red panel, a label and an edit at known places, shown until the driver
// has taken its picture.
require 'lib.php';
$form = test_form('Shot', 300, 200, ['Color' => clWhite]);
$panel = place('TPanel', $form, ['Left' => 20, 'Top' => 30, 'Width' => 120, 'Height' => 80, 'Color' => clRed,
                                 'BevelOuter' => 'bvNone', 'Caption' => '']);
$edit = place('TEdit', $form, ['Left' => 160, 'Top' => 30, 'Width' => 120, 'Text' => 'typed']);
$blue = place('TPanel', $panel, ['Align' => 'alBottom', 'Height' => 20, 'Color' => clBlue, 'BevelOuter' => 'bvNone']);
gui_propSet($form, 'Visible', true);
say('SHOWN');
