<?php
// A placeholder with a 10 x 10 red icon (file named by the driver) at a known place.
$form = gui_create('TForm', 0);
foreach (['Left' => 100, 'Top' => 100, 'ClientWidth' => 200, 'ClientHeight' => 150, 'Caption' => 'NoVisual',
          'Position' => 'poDesigned', 'Color' => clWhite] as $k => $v) gui_propSet($form, $k, $v);
$n = gui_create('__TNoVisual', $form);
foreach (['Left' => 20, 'Top' => 20, 'realWidth' => 40, 'realHeight' => 40,
          'Name' => 'Timer1'] as $k => $v) gui_propSet($n, $k, $v);
gui_propSet($n, '__iconName', getenv('ICON'));
gui_propSet($form, 'Visible', true);
$t = gui_create('TTimer', $form);
gui_propSet($t, 'Interval', 300);
event_set($t, 'OnTimer', function () use ($t) {
    gui_propSet($t, 'Enabled', false);
    fwrite(fopen('php://stderr', 'w'), "SHOWN\n");
});
gui_propSet($t, 'Enabled', true);
