<?php
// Pictures, bitmaps and image lists in forms: a form written to a stream and read back shows
// the same pixels, in the binary and in the text form.
require '../lib/check.php';

function child_named($owner, $name) {
    for ($i = 0; $i < component_count($owner); $i++) {
        $c = component_by_id($owner, $i);
        if (component_name($c) === $name) return $c;
    }
    return 0;
}

function picture_pixels($pic, $w, $h) {
    $bmp = picture_bitmap($pic);
    $c = bitmap_canvas($bmp);
    $out = [];
    for ($y = 0; $y < $h; $y++) for ($x = 0; $x < $w; $x++) $out[] = canvas_pixel($c, $x, $y, null);
    return $out;
}

function list_pixels($list, $i) {
    // On grey, so the transparent pixels show.
    $bmp = tbitmap_create();
    bitmap_size($bmp, 16, 16);
    $c = bitmap_canvas($bmp);
    gui_propSet(canvas_brush($c), 'Color', 0x808080);
    canvas_clear($c);
    check(imagelist_get_bitmap($list, $i, $bmp), "image $i of the list");
    $out = [];
    for ($y = 0; $y < 16; $y++) for ($x = 0; $x < 16; $x++) $out[] = canvas_pixel($c, $x, $y, null);
    return $out;
}

function build_form($name) {
    $form = gui_create('TForm', 0);
    gui_propSet($form, 'Name', $name);
    foreach (['Png' => 'pattern.png', 'Bmp' => 'pattern.bmp', 'Jpeg' => 'pattern.jpg', 'Gif' => 'pattern.gif',
              'Icon' => 'multi.ico'] as $n => $file) {
        $img = gui_create('TImage', $form);
        gui_parent($img, $form);
        gui_propSet($img, 'Name', "Image$n");
        picture_loadfile(gui_propGet($img, 'Picture'), "images/$file");
    }
    $button = gui_create('TBitBtn', $form);
    gui_parent($button, $form);
    gui_propSet($button, 'Name', 'Button1');
    bitmap_loadfile(gui_propGet($button, 'Glyph'), 'images/pattern.bmp');
    $list = gui_create('TImageList', $form);
    gui_propSet($list, 'Name', 'Images1');
    foreach ([0x0000FF, 0x00FF00] as $colour) {
        $b = tbitmap_create();
        bitmap_size($b, 16, 16);
        $bc = bitmap_canvas($b);
        gui_propSet(canvas_brush($bc), 'Color', $colour);
        canvas_rectangle($bc, 2, 2, 14, 14);
        imagelist_add_masked($list, $b, 0xFFFFFF);
    }
    return $form;
}

function compare_forms($a, $b, $how) {
    foreach (['Png' => [12, 8], 'Bmp' => [12, 8], 'Jpeg' => [12, 8], 'Gif' => [12, 8], 'Icon' => [48, 48]] as $n => [$w, $h]) {
        $pa = gui_propGet(child_named($a, "Image$n"), 'Picture');
        $pb = gui_propGet(child_named($b, "Image$n"), 'Picture');
        check(picture_pixels($pa, $w, $h) === picture_pixels($pb, $w, $h), "$how: Image$n shows the same pixels");
    }
    $glyph = bitmap_savestr(gui_propGet(child_named($b, 'Button1'), 'Glyph'));
    check(strlen($glyph) > 54 && $glyph === bitmap_savestr(gui_propGet(child_named($a, 'Button1'), 'Glyph')),
          "$how: the glyph (Bitmap.Data)");
    $la = child_named($a, 'Images1');
    $lb = child_named($b, 'Images1');
    check_same(imagelist_count($lb), 2, "$how: the image list keeps its images");
    for ($i = 0; $i < 2; $i++) {
        $px = list_pixels($lb, $i);
        check($px === list_pixels($la, $i) && $px[0] === 0x808080 && $px[8 * 16 + 8] !== 0x808080,
              "$how: image $i, transparency included");
    }
}

$form = build_form('PicForm');
$s = tstream_create();
tstream_write_component($s, $form);
$copy = gui_create('TForm', 0);
tstream_set_position($s, 0);
tstream_read_component($s, $copy);
compare_forms($form, $copy, 'binary form');

$text = gui_writeStr($form);
check(strpos($text, 'Picture.Data = {') !== false && strpos($text, 'Glyph.Data = {') !== false
      && strpos($text, 'Bitmap = {') !== false, 'the text form carries Picture.Data, Glyph.Data and the list\'s Bitmap');
// The toolkit's layouts: a picture's data starts with its graphic's class name; a bitmap's
// data with its size, then the BMP file.
check(preg_match('/ImagePng: TImage.*?Picture\.Data = \{\s*0A54504E474F626A656374/s', $text) === 1,
      'Picture.Data begins with the class name TPNGObject');
check(preg_match('/Glyph\.Data = \{\s*(\w{8})424D/s', $text, $m) === 1, 'Bitmap.Data is a size, then BM');
$copy2 = gui_create('TForm', 0);
gui_readStr($copy2, str_replace('object PicForm', 'object Copy2', $text));
compare_forms($form, $copy2, 'text form');
done();
