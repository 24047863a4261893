<?php
// Shared by the scripts the GUI tests drive (run from this folder): windows at known places
// and lines on stderr for the driver.

function say($text) {
    static $err = null;
    $err ??= fopen('php://stderr', 'w');
    fwrite($err, $text . "\n");
}

// A form whose client area starts at screen point 100,100 (no window manager frames it).
function test_form($caption, $width, $height, array $props = []) {
    $form = gui_create('TForm', 0);
    $props = ['Left' => 100, 'Top' => 100, 'ClientWidth' => $width, 'ClientHeight' => $height,
              'Caption' => $caption, 'Position' => 'poDesigned'] + $props;
    foreach ($props as $k => $v) gui_propSet($form, $k, $v);
    return $form;
}

// A control on parent (owned by owner, by default the parent) with the given properties.
function place($class, $parent, array $props = [], $owner = null) {
    $c = gui_create($class, $owner ?? $parent);
    gui_parent($c, $parent);
    foreach ($props as $k => $v) gui_propSet($c, $k, $v);
    return $c;
}

// Shows the form and says SHOWN once it has had time to paint.
function show_then_say_shown($form) {
    gui_propSet($form, 'Visible', true);
    $t = gui_create('TTimer', $form);
    gui_propSet($t, 'Interval', 300);
    event_set($t, 'OnTimer', function () use ($t) {
        gui_propSet($t, 'Enabled', false);
        say('SHOWN');
    });
    gui_propSet($t, 'Enabled', true);
}
