<?php
// Canvases: drawing on a bitmap with the pen, brush and font, reading pixels, rotated text,
// copying the canvas into a bitmap, the canvases of controls, and the lock across threads.
require '../lib/check.php';

function sheet($w = 60, $h = 40) {
    $b = tbitmap_create();
    bitmap_size($b, $w, $h);
    return [$b, bitmap_canvas($b)];
}

// Dark pixels (all channels below 128) inside a box.
function dark_in($c, $x1, $y1, $x2, $y2) {
    $n = 0;
    for ($y = $y1; $y < $y2; $y++)
        for ($x = $x1; $x < $x2; $x++) {
            $p = canvas_pixel($c, $x, $y, null);
            if (($p & 255) < 128 && (($p >> 8) & 255) < 128 && (($p >> 16) & 255) < 128) $n++;
        }
    return $n;
}

// Pen, brush and their published properties take effect.
[$b, $c] = sheet();
gui_propSet(canvas_pen($c), 'Color', 0xFF0000);
gui_propSet(canvas_pen($c), 'Width', 3);
gui_propSet(canvas_brush($c), 'Color', 0x00FF00);
canvas_rectangle($c, 10, 10, 30, 30);
check_same([canvas_pixel($c, 20, 20, null), canvas_pixel($c, 10, 20, null), canvas_pixel($c, 40, 20, null)],
           [0x00FF00, 0xFF0000, 0xFFFFFF], 'rectangle: brush inside, pen outline, nothing outside');
gui_propSet(canvas_brush($c), 'Style', 'bsClear');
canvas_ellipse($c, 35, 5, 55, 25);
check_same([canvas_pixel($c, 45, 15, null), canvas_pixel($c, 35, 15, null)], [0xFFFFFF, 0xFF0000],
           'ellipse with a clear brush: outline only');
gui_propSet(canvas_pen($c), 'Width', 1);
gui_propSet(canvas_pen($c), 'Color', 0x0000FF);
canvas_moveto($c, 0, 35);
canvas_lineto($c, 59, 35);
check_same([canvas_pixel($c, 5, 35, null), canvas_pixel($c, 50, 35, null), canvas_pixel($c, 5, 36, null)],
           [0x0000FF, 0x0000FF, 0xFFFFFF], 'lineto draws from the pen position');
canvas_lineto($c, 59, 39);
check_same(canvas_pixel($c, 59, 37, null), 0x0000FF, 'the end of a line is the next start');

// canvas_pixel: null reads and changes nothing; a colour sets.
$before = canvas_pixel($c, 3, 3, null);
check_same([$before, canvas_pixel($c, 3, 3, null)], [0xFFFFFF, 0xFFFFFF], 'reading a pixel changes nothing');
check_same(canvas_pixel($c, 3, 3, 0x123456), null, 'setting a pixel returns null');
check_same(canvas_pixel($c, 3, 3, null), 0x123456, 'the pixel was set');

// canvas_clear fills the whole canvas with the brush.
gui_propSet(canvas_brush($c), 'Color', 0x336699);
canvas_clear($c);
check_same([canvas_pixel($c, 0, 0, null), canvas_pixel($c, 59, 39, null)], [0x336699, 0x336699], 'canvas_clear');

// Text with the canvas font; sizes follow the font.
[$t, $tc] = sheet(200, 120);
$font = canvas_font($tc);
gui_propSet($font, 'Size', 10);
$w10 = canvas_textwidth($tc, 'WWWW');
gui_propSet($font, 'Size', 20);
check(canvas_textwidth($tc, 'WWWW') > $w10 && canvas_textheight($tc, 'W') > 10, 'text sizes follow the font');
gui_propSet($font, 'Color', 0x000000);
canvas_textout($tc, 20, 10, 'WWWW');
check(dark_in($tc, 20, 10, 20 + canvas_textwidth($tc, 'WWWW'), 10 + canvas_textheight($tc, 'W')) > 20,
      'textout writes dark pixels right of its point');
// Rotated by 90 degrees the text runs upwards from its point.
$len = canvas_textwidth($tc, 'WWWW');
$hgt = canvas_textheight($tc, 'W');
canvas_angle($tc, 90);
canvas_textout($tc, 120, 110, 'WWWW');
check(dark_in($tc, 120, 110 - $len, 120 + $hgt, 110) > 20, 'rotated text lies above its point');
check_same(dark_in($tc, 122, 111, 200, 120) + dark_in($tc, 125 + $hgt, 0, 200, 110), 0,
           'and nothing right of or below it');
canvas_refresh($tc);
gui_propSet($font, 'Size', 21);  // a new font is upright again
canvas_textout($tc, 20, 60, 'W');
check(dark_in($tc, 20, 60, 40, 90) > 10, 'after a font change text is upright again');

// canvas_drawbitmap and canvas_writebitmap.
[$src, $sc] = sheet(4, 3);
gui_propSet(canvas_brush($sc), 'Color', 0x0000FF);
canvas_clear($sc);
[$dst, $dc] = sheet(10, 10);
canvas_drawbitmap($dc, $src, 5, 6);
check_same([canvas_pixel($dc, 5, 6, null), canvas_pixel($dc, 8, 8, null), canvas_pixel($dc, 9, 9, null)],
           [0x0000FF, 0x0000FF, 0xFFFFFF], 'drawbitmap places the graphic at x, y');
$copy = tbitmap_create();
canvas_writebitmap($dc, $copy);
$cc = bitmap_canvas($copy);
check_same([canvas_pixel($cc, 6, 7, null), canvas_pixel($cc, 9, 9, null), canvas_pixel($cc, 10, 10, null)],
           [0x0000FF, 0xFFFFFF, 0x1FFFFFFF], 'writebitmap copies the canvas at its size');

// Canvases of controls.
$form = gui_create('TForm', 0);
check(component_canvas($form) > 0, 'a form has a canvas');
$box = gui_create('TPaintBox', $form);
check(component_canvas($box) > 0, 'a paint box has a canvas');
check_same(component_canvas(gui_create('TButton', $form)), false, 'component_canvas of a button');
$img = gui_create('TImage', $form);
gui_propSet($img, 'Width', 30);
gui_propSet($img, 'Height', 20);
$ic = component_canvas($img);
check(is_int($ic) && $ic > 0, 'an image control gets a bitmap and its canvas');
canvas_pixel($ic, 29, 19, 0x00FF00);
check_same([canvas_pixel($ic, 29, 19, null), canvas_pixel($ic, 30, 20, null)], [0x00FF00, 0x1FFFFFFF],
           'of the control\'s size');
$icon = ticon_create();
icon_loadfile($icon, 'images/multi.ico');
$img2 = gui_create('TImage', $form);
picture_assign(gui_propGet($img2, 'Picture'), ($p = gui_propGet(gui_create('TImage', $form), 'Picture')));
icon_assign_ico(gui_propGet($img2, 'Picture'), $icon);
check_same(component_canvas($img2), null, 'an image control holding an icon has no canvas');
$mimage = gui_create('TMImage', $form);
check(component_canvas($mimage) > 0, 'the own image control has a canvas');

$cv = control_canvas();
check(is_int($cv) && $cv > 0, 'control_canvas creates a canvas');
check_same(canvas_control($cv, null), 0, 'a new control canvas draws on no control');
$button = gui_create('TButton', $form);
check_same(canvas_control($cv, $button), null, 'setting the control returns null');
check_same(canvas_control($cv, null), $button, 'and it is read back');
gui_destroy($button);
check_same(canvas_control($cv, null), 0, 'a freed control is dropped');

// The lock: another thread waits while the main script holds it; locks nest.
canvas_lock($c);
canvas_lock($c);
$log = [];
function locker($t) {
    $canvas = (int)gui_threadData($t, 'canvas');
    gui_threadData($t, 'state', 'waiting');
    canvas_lock($canvas);
    gui_threadData($t, 'state', 'locked');
    canvas_unlock($canvas);
}
$thread = gui_threadCreate();
gui_threadData($thread, 'canvas', $c);
event_set($thread, 'OnExecute', 'locker');
gui_threadResume($thread);
$until = microtime(true) + 10;
while (gui_threadData($thread, 'state') !== 'waiting' && microtime(true) < $until) usleep(1000);
usleep(200000);
check_same(gui_threadData($thread, 'state'), 'waiting', 'a thread waits for a held lock');
canvas_unlock($c);
usleep(100000);
check_same(gui_threadData($thread, 'state'), 'waiting', 'one unlock of two keeps it held');
canvas_unlock($c);
$until = microtime(true) + 10;
while (gui_threadData($thread, 'state') !== 'locked' && microtime(true) < $until) usleep(1000);
check_same(gui_threadData($thread, 'state'), 'locked', 'the thread takes the lock once it is released');
done();
