<?php
// The image viewer example, run headless: opens a drawn picture, zooms it (the image control
// takes the zoomed size and the box scrolls), fits it to the window, and refuses a file
// that holds no picture.
require '../lib/check.php';
require '../../../examples/imageviewer/viewer.php';

$dir = sys_get_temp_dir() . '/qv_imageviewer_' . getmypid();
@mkdir($dir);
// An 800 x 600 white picture with a red block at its bottom right.
$bmp = tbitmap_create();
bitmap_size($bmp, 800, 600);
$c = bitmap_canvas($bmp);
gui_propSet(canvas_pen($c), 'Style', 'psClear');
gui_propSet(canvas_brush($c), 'Color', 0xFFFFFF);
canvas_rectangle($c, -1, -1, 802, 602);
gui_propSet(canvas_brush($c), 'Color', 0x0000FF);
canvas_rectangle($c, 700, 500, 801, 601);
bitmap_savefile($bmp, "$dir/pic.bmp");
gui_destroy($bmp);
file_put_contents("$dir/not.png", 'not a picture');

$v = new ImageViewer();
$v->show();
application_processmessages();
check($v->open("$dir/pic.bmp"), 'opens a picture');
check_same([$v->pictureWidth, $v->pictureHeight, $v->image->width, $v->image->height], [800, 600, 800, 600], 'shown at actual size');
check_same([$v->form->caption, $v->status->caption], ['pic.bmp - Image viewer', '800 × 600 pixels, 100 %'], 'caption and status');

$shown = $v->image->picture->toBitmap();
$bc = bitmap_canvas($shown->handle());
check_same([canvas_pixel($bc, 10, 10, null), canvas_pixel($bc, 750, 550, null)], [0xFFFFFF, 0x0000FF], 'the image control holds the picture');
$shown->free();

$v->form->find('CmdZoomIn')->fire('OnClick');
application_processmessages();
check_same([$v->zoom, $v->image->width, $v->image->height], [2.0, 1600, 1200], 'Zoom in doubles the shown size');
check_same($v->status->caption, '800 × 600 pixels, 200 %', 'and the status says so');
check($v->box->horzScrollBar->range >= 1600, 'the box scrolls over the zoomed picture: range ' . $v->box->horzScrollBar->range);
$v->scrollTo(900, 700);
check_same([$v->box->horzScrollBar->position, $v->box->vertScrollBar->position], [900, 700], 'scrolls to a point');
check_same($v->image->left, -900, 'moving the picture under the view');

$v->form->find('CmdZoomOut')->fire('OnClick');
$v->form->find('CmdZoomOut')->fire('OnClick');
check_same([$v->zoom, $v->image->width, $v->image->height], [0.5, 400, 300], 'Zoom out halves it');
$v->form->find('CmdFit')->fire('OnClick');
check($v->image->width <= $v->box->width && $v->image->height <= $v->box->height, 'Fit shows the whole picture');
check($v->image->width >= $v->box->width - 8 || $v->image->height >= $v->box->height - 8, 'as large as the box allows');
for ($i = 0; $i < 12; $i++) $v->zoomIn();
check_same($v->zoom, ImageViewer::ZOOM_MAX, 'zoom stops at its largest');
$v->actualSize();
check_same([$v->image->width, $v->image->height], [800, 600], '100 % returns to actual size');

check(!$v->open("$dir/not.png"), 'a file that is no picture does not open');
check_same([$v->status->caption, $v->image->width], ['Cannot open not.png', 0], 'and says so');
check(!$v->open("$dir/missing.png"), 'nor a missing file');

array_map('unlink', glob("$dir/*"));
rmdir($dir);
done();
