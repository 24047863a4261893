<?php
// String lists of controls.
require '../lib/check.php';
$form = gui_create('TForm', 0);
$list = gui_create('TListBox', $form);
gui_parent($list, $form);
$items = gui_propGet($list, 'Items');
tstrings_set_text($items, "one\ntwo\r\nthree");
check_same(tstrings_get_text($items), "one\r\ntwo\r\nthree\r\n", 'lines each end with CR LF');
tstrings_setline($items, 1, 'TWO');
check_same(tstrings_get_text($items), "one\r\nTWO\r\nthree\r\n", 'setline');
tstrings_item_index($list, 2);
check_same(tstrings_item_index($list, null), 2, 'selection of a list box');
check_same(tstrings_item_index($form, null), null, 'a form is no list control');
check_same(tstrings_item_index(-1, null), null, 'handle -1');
$file = sys_get_temp_dir() . '/qv_lines_' . getmypid() . '.txt';
file_put_contents($file, "a\nb\n");
tstrings_loadfile($items, $file);
unlink($file);
check_same(tstrings_get_text($items), "a\r\nb\r\n", 'loadfile');
tstrings_clear($items);
check_same(tstrings_get_text($items), '', 'clear');
check_same(tstrings_clear($form), null, 'not a list: null');
done();
