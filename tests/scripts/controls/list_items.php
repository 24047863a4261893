<?php
// Colours and fonts the host's list box keeps by item position.
require '../lib/check.php';

$NONE = 0x1FFFFFFF;
$list = gui_create('TListBox', 0);
control_text($list, "a\nb\nc");
foreach (['Alignment', 'BorderSelected', 'TwoColor', 'TwoFontColor', 'MarginLeft', 'ReadOnly', 'OnFocus', 'OnBlur'] as $p)
    check_same(gui_propExists($list, $p), true, "TListBox.$p published");
check_same(gui_propGet($list, 'MarginLeft'), 2, 'margin starts at 2');

check_same(gui_listSetColor($list, 5, 0xFF), null, 'index beyond the items');
check_same(gui_listGetColor($list, 5), $NONE, 'no colour beyond the items');
check_same(gui_listGetColor($list, 0), $NONE, 'no colour set');
gui_listSetColor($list, 1, 0x00FF00);
check_same(gui_listGetColor($list, 1), 0x00FF00, 'colour kept');
check_same(gui_listGetColor($list, -1), $NONE, 'negative index');
control_text($list, "b\nc");
check_same(gui_listGetColor($list, 1), 0x00FF00, 'colour stays at its position when items change');

$f = gui_listGetFont($list, 1);
check($f > 0, 'font created on request');
check_same(gui_class($f), 'TFont', 'a font');
check_same(gui_listGetFont($list, 1), $f, 'the same font again');
check_same(gui_propGet($f, 'Size'), gui_propGet(gui_propGet($list, 'Font'), 'Size'), 'copy of the list font');
foreach ([2, -1, 99] as $bad) check_same(gui_listGetFont($list, $bad), 0, "no font at $bad");
gui_listClearFont($list, 1);
$g = gui_listGetFont($list, 1);
check($g > 0 && $g !== $f, 'cleared: a new font next time');
control_text($list, 'only');
check_same(gui_listGetFont($list, 0) > 0, true, 'font for the remaining item');
check_same(gui_class($g), '', 'font beyond the items freed');

$memo = gui_create('TMemo', 0);
check_same(gui_listGetColor($memo, 0), null, 'other controls: nothing');
check_same(gui_listGetFont($memo, 0), null, 'other controls: no font');
done();
