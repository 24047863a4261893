<?php
// A form with drawing on its canvas (outside any paint), a shape, an image control stretching
// a PNG, the own image control tiling it, and a tab control showing an image-list icon.
require 'lib.php';
$tile = __DIR__ . '/../../scripts/graphics/images/tile32.png';
$form = test_form('Graphics', 400, 250, ['Color' => clWhite]);
$shape = place('TShape', $form, ['Left' => 70, 'Top' => 10, 'Width' => 40, 'Height' => 40]);
gui_propSet(gui_propGet($shape, 'Brush'), 'Color', clLime);
gui_propSet(gui_propGet($shape, 'Pen'), 'Color', clRed);
$img = place('TImage', $form, ['Left' => 10, 'Top' => 100, 'Width' => 64, 'Height' => 64, 'Stretch' => true]);
picture_loadfile(gui_propGet($img, 'Picture'), $tile);
$mosaic = place('TMImage', $form, ['Left' => 80, 'Top' => 100, 'Width' => 100, 'Height' => 50, 'Mosaic' => true]);
picture_loadfile(gui_propGet($mosaic, 'Picture'), $tile);
$list = gui_create('TImageList', $form);
$red = tbitmap_create();
bitmap_size($red, 16, 16);
$rc = bitmap_canvas($red);
gui_propSet(canvas_brush($rc), 'Color', clRed);
canvas_clear($rc);
canvas_pixel($rc, 0, 15, clFuchsia);  // the list's transparent corner
imagelist_add($list, $red, null);
$tabs = place('TTabControl', $form, ['Left' => 200, 'Top' => 100, 'Width' => 180, 'Height' => 100]);
tstrings_set_text(gui_propGet($tabs, 'Tabs'), "One\nTwo");
imagelist_set_images($tabs, $list);
gui_propSet($form, 'Visible', true);

$t = gui_create('TTimer', $form);
gui_propSet($t, 'Interval', 300);
event_set($t, 'OnTimer', function () use ($t, $form) {
    gui_propSet($t, 'Enabled', false);
    $c = component_canvas($form);
    gui_propSet(canvas_pen($c), 'Color', clRed);
    gui_propSet(canvas_pen($c), 'Width', 3);
    gui_propSet(canvas_brush($c), 'Color', clBlue);
    canvas_rectangle($c, 10, 10, 60, 50);
    gui_propSet(canvas_pen($c), 'Width', 1);
    gui_propSet(canvas_pen($c), 'Color', clBlack);
    canvas_moveto($c, 10, 70);
    canvas_lineto($c, 150, 70);
    gui_propSet(canvas_font($c), 'Size', 16);
    gui_propSet(canvas_font($c), 'Color', clBlack);
    gui_propSet(canvas_brush($c), 'Style', 'bsClear');
    canvas_angle($c, 90);
    canvas_textout($c, 250, 90, 'WWW');
    say('TEXT ' . canvas_textwidth($c, 'WWW') . ' ' . canvas_textheight($c, 'W'));
    $t2 = gui_create('TTimer', $form);
    gui_propSet($t2, 'Interval', 300);
    event_set($t2, 'OnTimer', function () use ($t2) {
        gui_propSet($t2, 'Enabled', false);
        say('SHOWN');
    });
    gui_propSet($t2, 'Enabled', true);
});
gui_propSet($t, 'Enabled', true);
