<?php
// Everyday control functions: geometry, visibility, text by class, hint, focus, scrolling.
require '../lib/check.php';

$form = gui_create('TForm', 0);
gui_propSet($form, 'Left', 40);
gui_propSet($form, 'Top', 30);
$panel = gui_create('TPanel', $form);
gui_parent($panel, $form);
control_x($panel, 10);
control_y($panel, 20);
$button = gui_create('TButton', $form);
gui_parent($button, $panel);
check_same(control_x($button, 7), null, 'setting returns null');
control_y($button, 5);
check_same(control_w($button, null) > 0, true, 'width reads');
control_w($button, 150);
check_same(control_w($button, null), 150, 'width set');
control_h($button, 33);
check_same(control_h($button, null), 33, 'height set');
check_same(control_x($button, null), 7, 'left');
$list = gui_create('TStringList', 0);
check_same(control_w($list, null), null, 'string list is no control');
check_same(control_w(0, null), null, 'no object');

// absolute positions
check_same(getabsolutex($button, $form), 17, 'x relative to the form: button + panel');
check_same(getabsolutey($button, $form), 25, 'y relative to the form');
check_same(getabsolutex($button, $panel), 7, 'relative to the direct parent');
check_same(getabsolutex($button, null), 57, 'up to and including the form');
check_same(getabsolutex($button, gui_create('TPanel', $form)), null, 'relative that is no parent');

// visibility
control_visible($button, false);
check_same(control_visible($button, null), false, 'hidden');
control_visible($button, 'True');
check_same(control_visible($button, null), true, '"True" shows it');

// text by class
$edit = gui_create('TEdit', $form);
gui_parent($edit, $form);
control_text($edit, 'hello');
check_same(control_text($edit, null), 'hello', 'edit text');
check_same(gui_propGet($edit, 'Text'), 'hello', 'edit text is the Text property');
$lb = gui_create('TListBox', $form);
gui_parent($lb, $form);
control_text($lb, "one\ntwo");
check_same(control_text($lb, null), "one\r\ntwo\r\n", 'list box lines, each with CRLF');
$cb = gui_create('TComboBox', $form);
gui_parent($cb, $form);
control_text($cb, "a\r\nb");
check_same(control_text($cb, null), "a\r\nb\r\n", 'combo box lines');
control_text($button, 12);
check_same(control_text($button, null), '12', 'button caption, number set as string');
check_same(gui_propGet($button, 'Caption'), '12', 'caption property');
$label = gui_create('TLabel', $form);
control_text($label, 'lbl');
check_same(gui_propGet($label, 'Caption'), 'lbl', 'label caption');
check_same(control_text($form, 'Title'), null, 'form: caption through the property engine');
check_same(gui_propGet($form, 'Caption'), 'Title', 'form caption set');
$font = gui_propGet($edit, 'Font');
check_same(control_text($font, null), null, 'a font has no text');
check_same(control_text(0, null), null, 'no object has no text');

// hint and help keyword
check_same(control_hint($edit, 'tip'), null, 'hint set');
check_same(control_hint($edit, null), 'tip', 'hint read');
check_same(control_hint($list, null), null, 'hint of a non-control');
control_helpkeyword($edit, "key\0word");
check_same(control_helpkeyword($edit, null), "key\0word", 'help keyword as bytes');
check_same(control_helpkeyword($list, null), null, 'help keyword of a non-control');

// double buffering
check_same(gui_doubleBuffer($edit), false, 'flag read');
check_same(gui_doubleBuffer($edit, true), null, 'flag set returns null');
check_same(control_doublebuffer($edit, null), true, 'flag set');
control_doublebuffer($edit, false);
check_same(gui_doubleBuffer($edit), false, 'flag cleared');
check_same(gui_doubleBuffer($label), null, 'not windowed');

// z-order
$b2 = gui_create('TButton', $form);
gui_parent($b2, $panel);
check_same(control_by_id($panel, 1), $b2, 'second child is the last');
control_to_back($b2);
check_same(control_by_id($panel, 0), $b2, 'sent to back');
gui_toFront($b2);
check_same(control_by_id($panel, 1), $b2, 'brought to front');
control_to_front($button);
check_same(control_by_id($panel, 1), $button, 'control_to_front');
gui_toBack($button);
check_same(control_by_id($panel, 0), $button, 'gui_toBack');
check_same(control_repaint($button), null, 'repaint');
check_same(control_invalidate($button), null, 'invalidate');
check_same(gui_repaint($button), null, 'gui_repaint');

// focus
gui_propSet($form, 'Visible', true);
application_processmessages();
gui_setFocus($edit);
for ($i = 0; $i < 20 && !gui_isFocused($edit); $i++) { application_processmessages(); usleep(20000); }
check_same(gui_isFocused($edit), true, 'focused edit');
check_same(control_focused($edit), true, 'control_focused');
check_same(gui_isFocused($form), null, 'a form is not asked');
check_same(gui_isFocused($label), null, 'non-windowed');
control_focus($cb);
for ($i = 0; $i < 20 && !control_focused($cb); $i++) { application_processmessages(); usleep(20000); }
check_same(control_focused($cb), true, 'control_focus moves the focus');
check_same(control_focused($edit), false, 'edit lost it');
control_visible($edit, false);
gui_setFocus($edit);
application_processmessages();
check_same(control_focused($edit), false, 'hidden control takes no focus');

// scroll boxes
$sb = gui_create('TScrollBox', $form);
gui_parent($sb, $form);
gui_propSet($sb, 'Width', 100);
gui_propSet($sb, 'Height', 100);
$inner = gui_create('TPanel', $form);
gui_parent($inner, $sb);
control_y($inner, 400);
control_w($inner, 40);
application_processmessages();
check_same(scrollbox_vsshowing($sb), true, 'vertical bar shown for content below');
check_same(scrollbox_hsshowing($sb), false, 'no horizontal bar');
check_same(scrollbox_sbsize($sb), 0, 'system size');
check_same(gui_setscrollpos($sb, 1, 50, false), null, 'set vertical position');
check_same(gui_getscrollpos($sb, 1), 50, 'vertical position');
check_same(gui_getscrollpos($sb, 0), 0, 'horizontal position');
check_same(scrollbox_vsshowing($button), null, 'not a scrolling control');

done();
