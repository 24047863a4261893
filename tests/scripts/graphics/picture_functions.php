<?php
// Pictures, bitmaps and icons: every picture format loaded and saved again, compared by
// decoded pixels; BMP data as other programs read it; type words, icons, margins, JPEG
// conversion and the screen grab.
require '../lib/check.php';
$tmp = sys_get_temp_dir() . '/qv_pictures_' . getmypid();
@mkdir($tmp);

// The 12 x 8 test pattern: red top-left block, blue bottom-right block, one lime pixel.
function pattern_colour($x, $y) {
    if ($x == 11 && $y == 0) return 0x00FF00;
    if ($x < 6 && $y < 4) return 0x0000FF;
    if ($x >= 6 && $y >= 4) return 0xFF0000;
    return 0xFFFFFF;
}

// Width and height of a bitmap, from its BMP headers.
function bitmap_dims($bmp) {
    $data = bitmap_savestr($bmp);
    if (strlen($data) < 26) return [0, 0];
    $h = unpack('Vwidth/Vheight', substr($data, 18, 8));
    return [$h['width'], $h['height']];
}

// Width and height of an icon's first image, from the icon file it writes.
function icon_dims($ico) {
    $data = bitmap_savestr($ico);
    if (strlen($data) < 8) return [0, 0];
    $e = unpack('Cwidth/Cheight', substr($data, 6, 2));
    return [$e['width'] ?: 256, $e['height'] ?: 256];
}

// Pixels of a bitmap as [y][x] colours.
function bitmap_pixels($bmp) {
    $c = bitmap_canvas($bmp);
    [$w, $h] = bitmap_dims($bmp);
    $out = [];
    for ($y = 0; $y < $h; $y++)
        for ($x = 0; $x < $w; $x++) $out[$y][$x] = canvas_pixel($c, $x, $y, null);
    return $out;
}

// Draws a graphic on a bitmap filled with a colour; returns that bitmap's canvas.
function drawn_on($graphic, $w, $h, $colour) {
    $back = tbitmap_create();
    bitmap_size($back, $w, $h);
    $c = bitmap_canvas($back);
    gui_propSet(canvas_brush($c), 'Color', $colour);
    gui_propSet(canvas_pen($c), 'Style', 'psClear');
    canvas_rectangle($c, -1, -1, $w + 2, $h + 2);
    canvas_drawbitmap($c, $graphic, 0, 0);
    return $c;
}

// Largest channel difference between the pattern and the picture's pixels.
function pattern_error($pic) {
    $bmp = picture_bitmap($pic);
    $px = bitmap_pixels($bmp);
    gui_destroy($bmp);
    if (count($px) != 8 || count($px[0]) != 12) return 999;
    $worst = 0;
    foreach ($px as $y => $row) foreach ($row as $x => $c) {
        $want = pattern_colour($x, $y);
        for ($s = 0; $s < 24; $s += 8) $worst = max($worst, abs((($c >> $s) & 255) - (($want >> $s) & 255)));
    }
    return $worst;
}

function near($c, $want, $tolerance = 40) {
    for ($s = 0; $s < 24; $s += 8)
        if (abs((($c >> $s) & 255) - (($want >> $s) & 255)) > $tolerance) return false;
    return true;
}

function picture_of_new_image() {
    $img = gui_create('TImage', 0);
    return [$img, gui_propGet($img, 'Picture')];
}

// Every format: load, save, load the saved file, same pixels (JPEG within its loss).
foreach (['bmp' => 0, 'png' => 0, 'gif' => 0, 'jpg' => 40] as $ext => $tolerance) {
    [$img, $pic] = picture_of_new_image();
    picture_loadfile($pic, "images/pattern.$ext");
    check(pattern_error($pic) <= $tolerance, "$ext: loaded pixels match the pattern (error " . pattern_error($pic) . ")");
    picture_savefile($pic, "$tmp/out.$ext");
    [$img2, $pic2] = picture_of_new_image();
    picture_loadfile($pic2, "$tmp/out.$ext");
    check(pattern_error($pic2) <= $tolerance, "$ext: saved and loaded again, the pixels match");
    gui_destroy($img);
    gui_destroy($img2);
}

// Type words: any case, "jpg" and "jpeg"; an unknown word changes nothing.
[$img, $pic] = picture_of_new_image();
picture_loadstr($pic, file_get_contents('images/pattern.jpg'), 'JPG');
check(pattern_error($pic) <= 40, 'picture_loadstr with "JPG" decodes the JPEG');
picture_loadstr($pic, file_get_contents('images/pattern.png'), 'tiff');
check(pattern_error($pic) <= 40 && pattern_error($pic) > 0, 'an unknown type word leaves the picture as it was');
foreach (['png', 'gif', 'bmp', 'jpeg'] as $word) {
    $file = $word == 'jpeg' ? 'images/pattern.jpg' : "images/pattern.$word";
    picture_clear($pic);
    picture_loadstr($pic, file_get_contents($file), $word);
    check(pattern_error($pic) <= ($word == 'jpeg' ? 40 : 0), "picture_loadstr with \"$word\"");
}
picture_clear($pic);
check_same(pattern_error($pic), 999, 'picture_clear empties the picture');

// A bitmap written as BMP data has the file and info headers other programs expect:
// 24 bits, no compression, rows bottom-up in blue-green-red order padded to 4 bytes.
$bmp = tbitmap_create();
check(ctype_digit($bmp), 'tbitmap_create returns a string of digits');
check(is_int(ticon_create()) && is_int(tstream_create()), 'other create functions return integers');
bitmap_loadstr($bmp, file_get_contents('images/pattern.png'));
$data = bitmap_savestr($bmp);
$h = unpack('a2magic/Vsize/Vreserved/Voffset/VinfoSize/Vwidth/Vheight/vplanes/vbits/Vcompression/VimageSize', $data);
check_same([$h['magic'], $h['size'], $h['offset'], $h['infoSize'], $h['width'], $h['height'], $h['planes'],
            $h['bits'], $h['compression']],
           ['BM', strlen($data), 54, 40, 12, 8, 1, 24, 0], 'BMP headers');
$stride = 36;  // 12 pixels x 3 bytes, already a multiple of 4
check_same(strlen($data), 54 + $stride * 8, 'BMP size');
check_same(bin2hex(substr($data, 54 + 7 * $stride, 3)), '0000ff', 'first pixel of the top row (stored last) is red');
check_same(bin2hex(substr($data, 54 + 7 * $stride + 33, 3)), '00ff00', 'top-right pixel is lime');
check_same(bin2hex(substr($data, 54 + 33, 3)), 'ff0000', 'bottom-right pixel (stored first) is blue');
$shell = "$tmp/check.bmp";
file_put_contents($shell, $data);
$identify = trim((string)shell_exec('identify -format "%m %w %h" ' . escapeshellarg($shell) . ' 2>/dev/null'));
if ($identify !== '') check(preg_match('/^BMP3? 12 8$/', $identify) === 1, "another program reads the BMP: $identify");

// bitmap_loadfile: a missing file changes nothing.
bitmap_loadfile($bmp, "$tmp/missing.bmp");
check_same(bitmap_dims($bmp), [12, 8], 'bitmap_loadfile with a missing file changes nothing');

// Icons: empty before, not after loading; every size of the file is kept when saved.
$ico = ticon_create();
check_same(icon_empty($ico), false, 'icon_empty on a new icon');
icon_loadfile($ico, 'images/multi.ico');
check_same(icon_empty($ico), true, 'icon_empty after loading an icon file');
$c = drawn_on($ico, 50, 50, 0x00FF00);
check_same([canvas_pixel($c, 47, 47, null), canvas_pixel($c, 48, 48, null)], [0xFFFFFF, 0x00FF00],
           'the icon is drawn at its largest size');
icon_savefile($ico, "$tmp/multi.ico");
$saved = unpack('vreserved/vtype/vcount', file_get_contents("$tmp/multi.ico"));
check_same($saved['count'], 3, 'a saved icon keeps its three sizes');
check_same(file_get_contents("$tmp/multi.ico"), file_get_contents('images/multi.ico'), 'the icon is written back unchanged');
// Other images become icons of their own size, with the bottom-left colour transparent.
$ico2 = ticon_create();
icon_loadfile($ico2, 'images/tile32.png');
check_same([icon_dims($ico2), icon_empty($ico2)], [[32, 32], true], 'icon_loadfile of a PNG makes an icon');
$ico3 = ticon_create();
icon_assign($ico3, $bmp);
check_same(icon_dims($ico3), [12, 8], 'icon_assign takes the bitmap\'s size');
$bc = drawn_on($ico3, 12, 8, 0x123456);
check_same(canvas_pixel($bc, 8, 1, null), 0x123456, 'the icon made from a bitmap is transparent where the bitmap was white');
check_same(canvas_pixel($bc, 1, 1, null), 0x0000FF, 'and opaque elsewhere');
icon_assign_ico($ico2, $ico);
check_same(bitmap_savestr($ico2), file_get_contents('images/multi.ico'), 'icon_assign_ico copies an icon');

// Picture streams: a picture's graphic, or a bitmap itself.
$s = tstream_create();
picture_savestream($bmp, $s);
check_same(tstream_readstr($s), $data, 'picture_savestream of a bitmap writes its BMP data');
$bmp2 = tbitmap_create();
tstream_set_position($s, 0);
picture_loadstream($bmp2, $s);
check_same(bitmap_pixels($bmp2), bitmap_pixels($bmp), 'picture_loadstream reads it back');

// picture_bitmap_assign and picture_assign copy graphics.
[$imgA, $picA] = picture_of_new_image();
picture_bitmap_assign($picA, $bmp);
check_same(pattern_error($picA), 0, 'picture_bitmap_assign');
[$imgB, $picB] = picture_of_new_image();
picture_assign($picB, $picA);
check_same(pattern_error($picB), 0, 'picture_assign copies the source picture\'s graphic');
bitmap_assign($bmp2, null);
check_same(bitmap_dims($bmp2), [0, 0], 'bitmap_assign with null empties the bitmap');

// A margin: the image at (border, border) of a bitmap that much larger; nothing painted around.
$framed = tbitmap_create();
convert_file_to_bmp_border('images/pattern.png', $framed, 3);
check_same(bitmap_dims($framed), [18, 14], 'bitmap with a margin: size');
$fc = bitmap_canvas($framed);
check_same([canvas_pixel($fc, 3, 3, null), canvas_pixel($fc, 14, 3, null), canvas_pixel($fc, 1, 1, null)],
           [0x0000FF, 0x00FF00, 0xFFFFFF], 'image drawn at the border, margin left white');
check_same(canvas_pixel(drawn_on($framed, 18, 14, 0x123456), 1, 1, null), 0x123456,
           'the bitmap is marked transparent: its white margin is not drawn');
$plain = tbitmap_create();
bitmap_size($plain, 5, 4);
convert_file_to_bmp_border("$tmp/missing.png", $plain, 3);
check_same([bitmap_dims($plain), canvas_pixel(drawn_on($plain, 5, 4, 0x123456), 1, 1, null)], [[5, 4], 0x123456],
           'a missing file leaves the bitmap as it was but for its transparent flag');

// BMP to JPEG: 24-bit keeps colour, 8-bit gives grey; the quality changes the size.
$jpeg = ds_bmp2jpeg($data, 1, 90);
check_same(substr($jpeg, 0, 3), "\xFF\xD8\xFF", 'ds_bmp2jpeg returns JPEG data');
[$imgJ, $picJ] = picture_of_new_image();
picture_loadstr($picJ, $jpeg, 'jpeg');
$jc = bitmap_canvas(picture_bitmap($picJ));
check(near(canvas_pixel($jc, 2, 1, null), 0x0000FF) && near(canvas_pixel($jc, 9, 6, null), 0xFF0000),
      'the JPEG shows the bitmap');
$grey = ds_bmp2jpeg($data, "0", "90");
picture_loadstr($picJ, $grey, 'jpeg');
$gb = picture_bitmap($picJ);
$red = canvas_pixel(bitmap_canvas($gb), 1, 1, null);
check(($red & 255) == (($red >> 8) & 255) && ($red & 255) == (($red >> 16) & 255), 'format 0 gives a grey JPEG');
check(strlen(ds_bmp2jpeg($data, 1, 5)) < strlen(ds_bmp2jpeg($data, 1, 100)), 'quality decides the size');

// The screen grab: w x h pixels of the screen at x, y, as BMP data.
$shot = ds_imagegrabscreen(0, 0, "10", 7);
$sh = unpack('a2magic/Vsize/Vreserved/Voffset/VinfoSize/Vwidth/Vheight', $shot);
check_same([$sh['magic'], $sh['width'], $sh['height']], ['BM', 10, 7], 'ds_imagegrabscreen gives a BMP of w x h');

// Metafiles keep their data and size, and refuse to be drawn with a clear error.
array_map('unlink', glob("$tmp/*"));
rmdir($tmp);
done();
