<?php
// The tray icon (read from designer text with its image list): its published state, popup_set giving it its right-click menu, and the icon
// animation stepping IconIndex through its image list on the cycle interval, wrapping to 0.
require '../lib/check.php';

$form = gui_create('TForm', 0);
gui_readStr($form, <<<'DFM'
object Form1: TForm
  object ImageList1: TImageList
  end
  object CoolTrayIcon1: TCoolTrayIcon
    IconList = ImageList1
  end
end
DFM);
$tray = find_component($form, 'CoolTrayIcon1');
$list = find_component($form, 'ImageList1');
$popup = gui_create('TPopupMenu', $form);
popup_set($popup, $tray);
check_same(gui_propGet($tray, 'PopupMenu'), $popup, 'popup_set gives a tray icon its menu');
gui_propSet($tray, 'Hint', 'Working');
gui_propSet($tray, 'IconVisible', true);
check_same([gui_propGet($tray, 'Hint'), gui_propGet($tray, 'IconVisible')], ['Working', 'True'], 'hint and visibility');

foreach ([0x0000FF, 0x00FF00, 0xFF0000] as $colour) {
    $b = tbitmap_create();
    bitmap_size($b, 16, 16);
    $c = bitmap_canvas($b);
    gui_propSet(canvas_brush($c), 'Color', $colour);
    canvas_clear($c);
    imagelist_add($list, $b, null);
}
check_same(gui_propGet($tray, 'IconIndex'), 0, 'animation starts at the first image');

$seen = [];
gui_propSet($tray, 'CycleInterval', 40);
gui_propSet($tray, 'CycleIcons', true);
$until = microtime(true) + 5;
while (count($seen) < 4 && microtime(true) < $until) {
    application_processmessages();
    $i = gui_propGet($tray, 'IconIndex');
    if (end($seen) !== $i) $seen[] = $i;
    usleep(5000);
}
check_same(array_slice($seen, 0, 4), [0, 1, 2, 0], 'the index steps through the list and wraps');
gui_propSet($tray, 'CycleIcons', false);
$stopped = gui_propGet($tray, 'IconIndex');
$until = microtime(true) + 0.3;
while (microtime(true) < $until) { application_processmessages(); usleep(5000); }
check_same(gui_propGet($tray, 'IconIndex'), $stopped, 'switching cycling off stops the animation');
obj_free($popup);
check_same(gui_propGet($tray, 'PopupMenu'), 0, 'a freed menu leaves the tray icon');
done();
