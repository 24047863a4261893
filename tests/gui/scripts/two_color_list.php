<?php
// A list box with white rows, red every second row and a blue colour kept for position 4,
// shown until the driver has taken its picture. No item is selected.
$form = gui_create('TForm', 0);
foreach (['Left' => 100, 'Top' => 100, 'ClientWidth' => 300, 'ClientHeight' => 300, 'Caption' => 'TwoColor',
          'Position' => 'poDesigned', 'Color' => clWhite] as $k => $v) gui_propSet($form, $k, $v);
$list = gui_create('TListBox', $form);
gui_parent($list, $form);
foreach (['Left' => 20, 'Top' => 20, 'Width' => 200, 'Height' => 250, 'Color' => clWhite, 'TwoColor' => clRed,
          'TwoFontColor' => clWhite, 'ReadOnly' => true] as $k => $v) gui_propSet($list, $k, $v);
control_text($list, "zero\none\ntwo\nthree\nfour\nfive");
gui_listSetColor($list, 4, clBlue);
gui_propSet($form, 'Visible', true);
$t = gui_create('TTimer', $form);
gui_propSet($t, 'Interval', 300);
event_set($t, 'OnTimer', function () use ($t) {
    gui_propSet($t, 'Enabled', false);
    fwrite(fopen('php://stderr', 'w'), "SHOWN\n");
});
gui_propSet($t, 'Enabled', true);
