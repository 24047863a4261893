<?php
// A list box with white rows, red every second row and a blue colour kept for position 4,
// shown until the driver has taken its picture. No item is selected.
require 'lib.php';
$form = test_form('TwoColor', 300, 300, ['Color' => clWhite]);
$list = place('TListBox', $form, ['Left' => 20, 'Top' => 20, 'Width' => 200, 'Height' => 250, 'Color' => clWhite,
                                  'TwoColor' => clRed, 'TwoFontColor' => clWhite, 'ReadOnly' => true]);
control_text($list, "zero\none\ntwo\nthree\nfour\nfive");
gui_listSetColor($list, 4, clBlue);
show_then_say_shown($form);
