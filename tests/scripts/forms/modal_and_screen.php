<?php
// Modal forms closed from inside their loop, modal results, parenting, scrolling, the screen.
require '../lib/check.php';

$before = screen_form_count();
$form = gui_formCreate(0);
check_same(gui_class($form), 'TForm', 'gui_formCreate makes a form');
check_same(screen_form_count(), $before + 1, 'the screen knows it');
$found = false;
for ($i = 0; $i < screen_form_count(); $i++) $found = $found || screen_form_by_id($i) === $form;
check($found, 'form in the screen list');
check_same(screen_form_by_id(screen_form_count()), null, 'index out of range');
check(is_int(screen_form_active()), 'active form handle');
check(is_int(cursor_pos_x()) && is_int(cursor_pos_y()), 'cursor position');

$timer = gui_create('TTimer', $form);
gui_propSet($timer, 'Interval', 50);
$seen = [];
event_set($timer, 'OnTimer', function () use ($form, $timer) {
    $GLOBALS['seen'][] = application_prop('modallevel', null);
    gui_propSet($timer, 'Enabled', false);
    form_modalresult($form, 3);
    $GLOBALS['seen'][] = form_modalresult($form, null);
});
gui_propSet($timer, 'Enabled', true);
check_same(form_show_modal($form), 3, 'modal result set inside the loop');
check_same($seen, [1, 3], 'one modal form open; result stored');
check_same(application_prop('modallevel', null), 0, 'no modal form after it');

event_set($timer, 'OnTimer', function () use ($form, $timer) {
    gui_propSet($timer, 'Enabled', false);
    gui_formClose($form);
});
gui_propSet($timer, 'Enabled', true);
check_same(gui_formShowModal($form), 2, 'closed modal form answers Cancel');

gui_propSet($form, 'Visible', true);
check_same(form_show_modal($form), false, 'a visible form cannot be shown modally');
check_same(form_show_modal(gui_create('TButton', 0)), false, 'not a form');
check_same(gui_formShowModal(0), null, 'no object');
gui_propSet($form, 'Visible', false);

// main form
check_same(gui_formSetMain(gui_create('TButton', 0)), false, 'a button is no main form');
check_same(gui_formSetMain($form), null, 'a form becomes main');

// parenting and scrolling
$host = gui_formCreate(0);
$panel = gui_create('TPanel', $host);
gui_parent($panel, $host);
$child = gui_formCreate(0);
check_same(form_parent($child, $panel), null, 'form placed in a panel');
check_same(gui_parent($child, -1), $panel, 'parent set');
form_parent($child, null);
check_same(gui_parent($child, -1), 0, 'taken out again');
$b = gui_create('TButton', $host);
gui_parent($b, $panel);
control_x($b, 10);
control_y($b, 10);
form_scrollby($panel, 5, -3);
check_same([control_x($b, null), control_y($b, null)], [15, 7], 'children moved');
check_same(form_modalresult($b, null), null, 'modal result of a non-form');
check_same(form_close(0), null, 'closing no object');
done();
