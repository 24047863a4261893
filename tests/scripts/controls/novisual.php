<?php
// The placeholder of a non-visual component: fixed size, its owner as parent, a name label
// placed under it, the icon name that reads empty after loading.
require '../lib/check.php';

$form = gui_create('TForm', 0);
$n = gui_create('__TNoVisual', $form);
check_same(gui_class($n), '__TNoVisual', 'class name');
check_same(gui_parent($n, -1), $form, 'a windowed owner becomes the parent');
check_same([control_w($n, null), control_h($n, null)], [25, 25], 'initial size');
gui_propSet($n, 'realWidth', 32);
control_w($n, 80);
check_same(control_w($n, null), 32, 'width fixed by realWidth');
gui_propSet($n, 'Name', 'Timer1');
control_x($n, 100);
control_y($n, 40);
$label = component_by_id($n, 0);
check_same(gui_class($label), 'TComponentLabel', 'owned name label');
check_same(gui_propGet($label, 'Caption'), 'Timer1', 'label shows the name');
check_same(gui_parent($label, -1), $form, 'label beside the placeholder');
check_same(control_y($label, null), 40 + 25 + 3, 'label 3 pixels below');
$w = control_w($label, null) - 2;
check_same(control_x($label, null), (int)round(100 + 16 - $w / 2 - 1, 0, PHP_ROUND_HALF_EVEN), 'label centred under the box');
gui_propSet($n, 'Name', 'Other');
check_same(gui_propGet($label, 'Caption'), 'Other', 'renamed');

file_put_contents('icon.bmp', base64_decode('Qk1GAAAAAAAAADYAAAAoAAAAAgAAAAIAAAABABgAAAAAABAAAAATCwAAEwsAAAAAAAAAAAAAAAD/AAD/AAAAAP8AAP8AAA=='));
gui_propSet($n, '__iconName', 'icon.bmp');
check_same(gui_propGet($n, '__iconName'), '', 'icon name reads empty after loading');
check_same(novisual_clear($n), null, 'icon cleared');
check_same(novisual_loadfile($n, 'icon.bmp'), null, 'icon loaded by function');
check_same(novisual_loadfile($form, 'icon.bmp'), null, 'not a placeholder');
unlink('icon.bmp');
done();
