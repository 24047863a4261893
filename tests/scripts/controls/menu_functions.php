<?php
// Menu functions: building main and popup menus, finding items by caption without "&" and
// case, inserting, indexes and parents, deleting without freeing, short-cut texts both ways,
// which classes take a popup menu, the popup position and the styler's values.
require '../lib/check.php';

function item($caption, $owner) {
    $i = gui_create('TMenuItem', $owner);
    gui_propSet($i, 'Caption', $caption);
    return $i;
}

$form = gui_create('TForm', 0);
$main = gui_create('TMainMenu', $form);
$file = item('&File', $form);
$edit = item('Edit', $form);
mainmenu_additem($main, $file);
mainmenu_additem($main, $edit);
$open = item('&Open...', $form);
$save = item('Sa&ve', $form);
popup_additemex($file, $open);
popup_additemex($file, $save);

check_same(popup_item_count($main), 2, 'two top items');
check_same(popup_item_id($main, 1), $edit, 'top item by index');
// Finding ignores case and "&" on both sides; a miss is 0, another object null.
foreach ([['&file', $file], ['FILE', $file], ['e&dit', $edit], ['Open', 0], ['nothing', 0]] as [$caption, $want])
    check_same(menu_find($main, $caption), $want, "menu_find(main, '$caption')");
check_same(menu_find($file, 'save'), $save, 'menu_find among an item\'s sub-items');
check_same(menu_find($form, 'File'), null, 'menu_find on a form');

// Insert, index, index of, parent.
$new = item('New', $form);
menu_insert($file, 0, $new);
check_same([menu_index($new), menu_index($open), menu_index($save)], [0, 1, 2], 'insert at 0 moves the others down');
check_same(menu_indexof($file, $save), 2, 'indexof among sub-items');
check_same(menu_indexof($main, $file), 0, 'indexof among a menu\'s top items');
check_same(menu_indexof($main, $save), -1, 'indexof of an item elsewhere');
check_same(menu_indexof($form, $save), null, 'indexof on another object');
check_same(menu_parent($open), $file, 'parent of a sub-item');
$root = menu_parent($file);
check(is_int($root) && $root !== 0 && $root !== $main, 'a top item\'s parent is the menu\'s root item');
check_same(popup_item_count($main), 2, 'inserting sub-items leaves the top items');
check_same(menu_index($form), null, 'menu_index on another object');

// Deleting detaches without freeing; the item can be added elsewhere. Clearing frees.
menuitem_delete($file, 0);
check_same(menu_indexof($file, $new), -1, 'deleted item left its parent');
check_same(gui_propGet($new, 'Caption'), 'New', 'deleted item still lives');
popup_additemex($edit, $new);
check_same(menu_parent($new), $edit, 'a deleted item can be added again');
menuitem_clear($file);
check_same(menu_find($file, 'Open...'), 0, 'clear removes the sub-items');
check(object_is_nil($open) || !is_string(@gui_propGet($open, 'Caption')), 'clear frees the sub-items');

// Short-cut texts both ways with the toolkit's key names.
$cases = [[0x4053, 'Ctrl+S'], [0x78, 'F9'], [0x602E, 'Shift+Ctrl+Del'], [0x800D, 'Alt+Enter'],
          [0x21, 'PgUp'], [0x2008, 'Shift+BkSp'], [0xC041, 'Ctrl+Alt+A'], [0x31, '1']];
foreach ($cases as [$sc, $text]) {
    check_same(shortcut_to_text($sc), $text, sprintf('shortcut_to_text(0x%X)', $sc));
    check_same(text_to_shortcut($text), $sc, "text_to_shortcut('$text')");
}
check_same(shortcut_to_text(0), '', 'no short cut is empty text');
foreach (['', 'Ctrl+', 'Hyper+S', 'Ctrl+Nothing'] as $text)
    check_same(text_to_shortcut($text), 0, "text_to_shortcut('$text')");
check_same(text_to_shortcut('ctrl+s'), 0x4053, 'short-cut text ignores case');

// Popup menus: the position stays -1 until popped up; only the listed classes take one.
$popup = gui_create('TPopupMenu', $form);
check_same(popup_isshow($popup), false, 'a new popup has not been shown');
$one = item('One', $form);
popup_additem($popup, $one);
check_same(popup_item_id($popup, 0), $one, 'popup_additem appends to the root');
$panel = gui_create('TPanel', $form);
$check = gui_create('TCheckBox', $form);
$memo = gui_create('TMemo', $form);
foreach ([$form, $panel, $check, $memo] as $c) popup_set($popup, $c);
check_same(gui_propGet($form, 'PopupMenu'), $popup, 'a form takes a popup menu');
check_same(gui_propGet($panel, 'PopupMenu'), $popup, 'a panel takes a popup menu');
check_same(gui_propGet($memo, 'PopupMenu'), $popup, 'a memo takes a popup menu');
check_same(gui_propGet($check, 'PopupMenu'), 0, 'a check box is not in the list and is left alone');
popup_set(null, $panel);
check_same(gui_propGet($panel, 'PopupMenu'), 0, 'null removes the popup menu');
popup_set($main, $check);
check_same(gui_propGet($form, 'PopupMenu'), $popup, 'a main menu is not a popup menu');

// The styler: values read back, minimum height never below 20.
check_same(stylemenu_command($main, 'minheight', null), 20, 'initial minimum height');
check_same(stylemenu_command($main, 'minheight', 10), null, 'setting returns null');
check_same(stylemenu_command($main, 'minheight', null), 20, 'minimum height 10 stores 20');
stylemenu_command($main, 'minheight', 24);
check_same(stylemenu_command($main, 'minheight', null), 24, 'minimum height 24 stays');
stylemenu_command($main, 'minwidth', 150);
check_same(stylemenu_command($main, 'minwidth', null), 150, 'minimum width');
foreach (['menucolor' => 0x123456, 'guttercolor' => 0x00FF00, 'selectedcolor' => 0x0000FF] as $cmd => $colour) {
    stylemenu_command($popup, $cmd, $colour);
    check_same(stylemenu_command($popup, $cmd, null), $colour, "$cmd reads back");
}
check_same(stylemenu_command($popup, 'MinHeight', null), null, 'commands are compared exactly');
check_same(stylemenu_command($popup, 'add', 1), null, 'add styles a menu');
check_same(stylemenu_command($one, 'additem', 1), null, 'additem styles an item');
check_same(gui_propGet($popup, 'OwnerDraw'), 'True', 'a styled menu is owner-drawn');
done();
