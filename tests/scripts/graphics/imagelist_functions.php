<?php
// Image lists: adding with masks and mask colours, the centred add of other sizes, insert,
// move, delete and reading images back, argument kinds, and binding to menus and tabs.
require '../lib/check.php';

// A bitmap of w x h filled with a colour, with optional rectangles [x1, y1, x2, y2, colour].
function bmp($w, $h, $colour, array $rects = []) {
    $b = tbitmap_create();
    bitmap_size($b, $w, $h);
    $c = bitmap_canvas($b);
    gui_propSet(canvas_pen($c), 'Style', 'psClear');
    gui_propSet(canvas_brush($c), 'Color', $colour);
    canvas_clear($c);
    foreach ($rects as [$x1, $y1, $x2, $y2, $col]) {
        gui_propSet(canvas_brush($c), 'Color', $col);
        canvas_rectangle($c, $x1, $y1, $x2 + 2, $y2 + 2);  // without a pen the fill ends a pixel early
    }
    return $b;
}

// Image i of the list drawn on grey, as colours at the given points.
function probe($list, $i, array $points) {
    $b = bmp(16, 16, 0x808080);
    if (!imagelist_get_bitmap($list, $i, $b)) return null;
    $c = bitmap_canvas($b);
    return array_map(fn($p) => canvas_pixel($c, $p[0], $p[1], null), $points);
}

$GREY = 0x808080; $RED = 0x0000FF; $GREEN = 0x00FF00; $WHITE = 0xFFFFFF; $FUCHSIA = 0xFF00FF;
$list = gui_create('TImageList', 0);
check_same(imagelist_count($list), 0, 'a new list is empty');

// altadd, same size: added as it is, the colour argument as mask colour.
$same = bmp(16, 16, $WHITE, [[4, 4, 11, 11, $RED]]);
check_same(imagelist_altadd($list, $same, $FUCHSIA), true, 'altadd returns true');
check_same(probe($list, 0, [[0, 0], [8, 8]]), [$WHITE, $RED], 'same size: added unchanged, white stays');
// The caller's image now leaves out its white pixels when drawn.
$back = bmp(16, 16, $GREY);
canvas_drawbitmap(bitmap_canvas($back), $same, 0, 0);
check_same([canvas_pixel(bitmap_canvas($back), 0, 0, null), canvas_pixel(bitmap_canvas($back), 8, 8, null)],
           [$GREY, $RED], 'the image keeps white as its transparent colour');
// Smaller: centred on the background colour, which is transparent; its white is not drawn.
$small = bmp(8, 8, $WHITE, [[1, 1, 6, 6, $RED]]);
imagelist_altadd($list, $small, $FUCHSIA);
check_same(probe($list, 1, [[0, 0], [4, 4], [5, 5], [8, 8], [11, 11], [12, 12]]),
           [$GREY, $GREY, $RED, $RED, $GREY, $GREY], 'smaller: centred, background and white transparent');
// Larger: its centre, cut evenly on both sides.
$large = bmp(32, 32, $RED, [[8, 8, 23, 23, $GREEN]]);
imagelist_altadd($list, $large, $FUCHSIA);
check_same(probe($list, 2, [[0, 0], [15, 15], [0, 15], [15, 0]]), [$GREEN, $GREEN, $GREEN, $GREEN],
           'larger: its centre');
check_same(imagelist_count($list), 3, 'three images');
check_same(imagelist_altadd($list, 0, $FUCHSIA), false, 'altadd without an image returns false');

// add with a mask (white: transparent) and add_masked with a colour.
$mask = bmp(16, 16, 0x000000, [[0, 0, 7, 15, $WHITE]]);
imagelist_add($list, bmp(16, 16, $RED), $mask);
check_same(probe($list, 3, [[2, 2], [12, 2]]), [$GREY, $RED], 'add with a mask');
imagelist_add_masked($list, bmp(16, 16, $GREEN, [[0, 0, 3, 3, $RED]]), $RED);
check_same(probe($list, 4, [[1, 1], [8, 8]]), [$GREY, $GREEN], 'add_masked: the colour is transparent');
check_same(imagelist_add_masked($list, 0, $RED), null, 'add_masked swallows errors');
// A strip twice the list's width gives two images.
imagelist_add($list, bmp(32, 16, $RED, [[16, 0, 31, 15, $GREEN]]), null);
check_same([imagelist_count($list), probe($list, 6, [[1, 1]])], [7, [$GREEN]], 'a double-width strip adds two');

// move, delete, insert, clear.
imagelist_move($list, 2, 2);
check_same(probe($list, 2, [[0, 0]]), [$GREEN], 'move with equal indexes changes nothing');
imagelist_move($list, 2, 0);
check_same([probe($list, 0, [[0, 0]]), probe($list, 1, [[8, 8]])], [[$GREEN], [$RED]], 'move to the front');
imagelist_delete($list, 0);
check_same([imagelist_count($list), probe($list, 0, [[0, 0]])], [6, [$WHITE]], 'delete');
imagelist_insert($list, 1, bmp(16, 16, $GREEN), null);
check_same(probe($list, 1, [[0, 0]]), [$GREEN], 'insert before the index');
check_same(imagelist_get_bitmap($list, 99, tbitmap_create()), false, 'get_bitmap of a bad index');
check_same(imagelist_delete($list, 99), null, 'delete of a bad index fails with null');

// insertmask takes strings (or null) only.
$seen = [];
set_error_handler(function ($no, $msg) use (&$seen) { $seen[] = $msg; return true; });
$r = imagelist_insertmask($list, 0, tbitmap_create(), 0);
restore_error_handler();
check_same([$r, imagelist_count($list)], [null, 7], 'insertmask with integers is refused');
$red = bmp(16, 16, $RED, [[0, 0, 1, 1, $GREEN]]);
imagelist_insertmask("$list", "0", "$red", "$GREEN");
check_same([imagelist_count($list), probe($list, 0, [[0, 0], [8, 8]])], [8, [$GREY, $RED]],
           'insertmask with numeric strings inserts, the colour transparent');
imagelist_clear($list);
check_same(imagelist_count($list), 0, 'clear');

// Binding: menus and tab controls take the list; other controls are left alone.
imagelist_add($list, bmp(16, 16, $RED), null);
$form = gui_create('TForm', 0);
$menu = gui_create('TMainMenu', $form);
$popup = gui_create('TPopupMenu', $form);
$tabs = gui_create('TTabControl', $form);
$pages = gui_create('TPageControl', $form);
foreach ([$menu, $popup, $tabs, $pages] as $c) {
    imagelist_set_images($c, $list);
    check_same(gui_propGet($c, 'Images'), $list, gui_class($c) . ' shows the list');
}
$button = gui_create('TButton', $form);
check_same(imagelist_set_images($button, $list), null, 'a button is left alone');
check_same(imagelist_set_images($menu, $button), null, 'a control that is not a list is refused');
check_same(gui_propGet($menu, 'Images'), $list, 'and the binding stays');
imagelist_set_images($popup, null);
check_same(gui_propGet($popup, 'Images'), 0, 'null unbinds');
// Freeing the list unbinds it everywhere; freeing a bound control leaves the list working.
$list2 = gui_create('TImageList', 0);
imagelist_set_images($tabs, $list2);
gui_destroy($tabs);
imagelist_add($list2, bmp(16, 16, $RED), null);
check_same(imagelist_count($list2), 1, 'a list outlives a control it was bound to');
gui_destroy($list);
check_same([gui_propGet($menu, 'Images'), gui_propGet($pages, 'Images')], [0, 0], 'a freed list is unbound');
done();
