<?php
// Scroll positions of controls that scroll their own content: a memo and a list box.
require '../lib/check.php';
$form = gui_create('TForm', 0);
foreach (['ClientWidth' => 300, 'ClientHeight' => 200] as $k => $v) gui_propSet($form, $k, $v);
$memo = gui_create('TMemo', $form);
gui_parent($memo, $form);
foreach (['Left' => 0, 'Top' => 0, 'Width' => 140, 'Height' => 80, 'ScrollBars' => 'ssBoth', 'WordWrap' => false] as $k => $v)
    gui_propSet($memo, $k, $v);
tstrings_set_text(gui_propGet($memo, 'Lines'), implode("\n", array_map(fn($i) => "line $i " . str_repeat('x', 80), range(1, 100))));
$list = gui_create('TListBox', $form);
gui_parent($list, $form);
foreach (['Left' => 150, 'Top' => 0, 'Width' => 140, 'Height' => 80] as $k => $v) gui_propSet($list, $k, $v);
tstrings_set_text(gui_propGet($list, 'Items'), implode("\n", range(1, 100)));
gui_propSet($form, 'Visible', true);
application_processmessages();

foreach (['memo' => $memo, 'list' => $list] as $name => $c) {
    check_same(gui_getscrollpos($c, 1), 0, "$name starts at the top");
    gui_setscrollpos($c, 1, 5, true);
    check_same(gui_getscrollpos($c, 1), 5, "$name vertical position set");
}
gui_setscrollpos($memo, 0, 20, false);
check_same(gui_getscrollpos($memo, 0), 20, 'memo horizontal position set');
done();
