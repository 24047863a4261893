<?php
// A placeholder with a 10 x 10 red icon (file named by the driver) at a known place.
require 'lib.php';
$form = test_form('NoVisual', 200, 150, ['Color' => clWhite]);
$n = gui_create('__TNoVisual', $form);
foreach (['Left' => 20, 'Top' => 20, 'realWidth' => 40, 'realHeight' => 40,
          'Name' => 'Timer1'] as $k => $v) gui_propSet($n, $k, $v);
gui_propSet($n, '__iconName', getenv('ICON'));
show_then_say_shown($form);
