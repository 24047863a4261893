<?php
// Reading and writing published properties by name.
require '../lib/check.php';

$form = gui_create('TForm', 0);
$b = gui_create('TButton', $form);
gui_parent($b, $form);
gui_propSet($form, 'Visible', true);

check_same(gui_propGet($b, 'Visible'), 'True', 'booleans read as identifiers');
check_same(__rtii_get($b, 'visible'), 'True', 'names ignore case');
check_same(gui_propSet($b, 'Align', 'alclient'), true, 'enumeration in lower case');
check_same(gui_propGet($b, 'Align'), 'alClient', 'enumeration reads its identifier');
check_same(gui_propSet($b, 'Align', 'alNowhere'), false, 'unknown identifier');
gui_propSet($b, 'Align', 'alNone');

foreach (['akLeft,akTop', '[akLeft, akTop]', 'akLeft akTop'] as $spelling) {
    gui_propSet($b, 'Anchors', 'akRight');
    check_same(gui_propSet($b, 'Anchors', $spelling), true, "set spelling $spelling");
    check_same(gui_propGet($b, 'Anchors'), 'akLeft,akTop', "set reads back ($spelling)");
}
check_same(gui_propSet($b, 'Anchors', 'akLeft,akNone'), false, 'unknown set member');
gui_propSet($b, 'Anchors', 3);
check_same(gui_propGet($b, 'Anchors'), 'akLeft,akTop', 'integer is the bit mask');

gui_propSet($b, 'Width', 10.9);
check_same(gui_propGet($b, 'Width'), 10, 'floats truncate');
gui_propSet($b, 'Width', '12');
check_same(gui_propGet($b, 'Width'), 12, 'numeric strings');
check_same(gui_propSet($b, 'Width', 'wide'), false, 'non-numeric string');
check_same(gui_propGet($b, 'Width'), 12, 'unchanged');

foreach ([true, 1, 'True'] as $v) {
    gui_propSet($b, 'Visible', false);
    check_same(gui_propSet($b, 'Visible', $v), true, 'visible from ' . var_export($v, true));
    check_same(gui_propGet($b, 'Visible'), 'True', 'shown');
}
check_same(gui_propSet($b, 'Visible', 2), false, 'range check');

check_same(gui_propGet($b, 'OnClick'), 'TNotifyEvent', 'events read their type name');
check_same(gui_propSet($b, 'OnClick', 'x'), false, 'events cannot be set');
$font = gui_propGet($b, 'Font');
check(is_int($font) && $font > 0, 'class property reads a handle');
check_same(gui_class($font), 'TFont', 'it is the font');
check_same(__rtii_exists($b, 'Font'), false, '__rtii_exists false for class kind');
check_same(gui_propExists($b, 'Font'), true, 'gui_propExists true for class kind');
check_same(gui_propType($b, 'Font'), 7, 'class kind number');
check_same(gui_propType($b, 'Caption'), 10, 'string kind number');
check_same(gui_propType($b, 'Visible'), 3, 'enumeration kind number');
check_same(gui_propType($b, 'Nope'), -1, 'missing property');
check_same(gui_propType(0, 'Caption'), -1, 'no object');
check_same(__rtii_link($b, 'Font'), $font, '__rtii_link of a class property');
check_same(__rtii_link($b, 'Width'), 12, '__rtii_link of an integer');
check_same(__rtii_get($b, 'Font.Color'), null, 'no dotted paths');

__rtii_set($b, 'Caption', 'Hello');
check_same(gui_propGet($b, 'Caption'), 'Hello', 'caption');
__rtii_set($b, 'Caption', null);
check_same(gui_propGet($b, 'Caption'), '', 'null empties a string');
__rtii_set($b, 'Width', null);
check_same(gui_propGet($b, 'Width'), 12, 'null leaves an integer');
__rtii_set($b, 'Anchors', null);
check_same(gui_propGet($b, 'Anchors'), '', 'null empties a set');
check_same(gui_propSet($b, 'Caption', [1]), null, 'arrays are refused');
check_same(gui_propSet(0, 'Caption', 'x'), false, 'no object');

$list = gui_propList($b, null);
check(strpos($list, "Name\r\nTag\r\n") === 0, 'list starts with Name and Tag');
check(strpos($list, "Caption\r\n") !== false, 'caption listed');
check_same(substr_count($list, "\r\nCaption\r\n"), 1, 'each property once');
check_same(gui_propList(0, 0), '', 'no object, no list');
check_same(gui_propList($b), null, 'two arguments needed');

font_prop($b, 'color', '$FF0000');
check_same(font_get($b, 'Color'), 0xFF0000, 'hex colour literal');
font_prop($b, 'Size', 14);
check_same(font_get($b, 'Size'), 14, 'font size');
font_prop($b, 'Style', 'fsBold');
check_same(font_get($b, 'Style'), 'fsBold', 'bold');
$other = gui_create('TLabel', $form);
font_assign($other, $b);
check_same(font_get($other, 'Size'), 14, 'font_assign copies');
done();
