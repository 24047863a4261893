<?php
// run-serial
// Windows and input on the real display: windows found by class and caption, show commands,
// messages to the host's controls, client origins, typed text (also with Caps Lock on),
// key states, a synthesised mouse click, the pointer, the caret and system metrics.
require '../lib/check.php';
require 'quorvale.php';

function pump($ms = 150) {
    for ($t = 0; $t < $ms; $t += 10) { application_processmessages(); delay(10); }
}
// Serves messages until $cond holds (at most 3 s).
function until(callable $cond) {
    for ($i = 0; $i < 300 && !$cond(); $i++) { application_processmessages(); delay(10); }
    return $cond();
}

$caption = 'Input Probe ' . getmypid();
$form = new TForm();
$form->caption = $caption;
$form->left = 60; $form->top = 70; $form->width = 400; $form->height = 300;
$edit = new TEdit($form);
$edit->parent = $form; $edit->left = 10; $edit->top = 10; $edit->width = 300;
$button = new TButton($form);
$button->parent = $form; $button->left = 10; $button->top = 60; $button->width = 120; $button->height = 40;
$clicks = 0;
$button->onClick = function () use (&$clicks) { $clicks++; };
$box = new TCheckBox($form);
$box->parent = $form; $box->left = 10; $box->top = 120;
$form->visible = true;
pump();
$fh = gui_getHandle($form->handle());

// ---- finding windows
foreach (['quorvale', 'Quorvale'] as $class)
    check_same(find_window($class, $caption), $fh, "window of class '$class' found by its caption");
foreach ([['quorvale', 'No Such Window ' . getmypid()], ['quorvale', ''], ['', $caption], ['NoSuchClass', $caption]] as [$c, $t])
    check_same(find_window($c, $t), 0, "find_window('$c', '$t')");
check_same(__get_handle($form->handle()), $fh, '__get_handle gives the form\'s window');
$eh = __get_handle($edit->handle());
check($eh > 0 && $eh !== $fh, 'an edit has a window of its own');
check_same(__get_handle(null), null, '__get_handle without a control');

// ---- coordinates
$o = clienttoscreen($fh);
check(is_array($o) && array_keys($o) === ['x', 'y'], 'client origin as x and y');
check_same([clienttoscreenx($fh), clienttoscreeny($fh)], [$o['x'], $o['y']], 'x and y one at a time');
check_same(screentoclient($fh), $o, 'screentoclient computes the same');
$eo = clienttoscreen($eh);
check_same([$eo['x'] - $o['x'], $eo['y'] - $o['y']], [10, 10], 'the edit sits at 10,10 in the form');

// ---- typing
$edit->text = '';
$edit->setFocus();
pump();
sendkeys("Hello, World! 1+2=3 <a_b>");
check(until(fn () => $edit->text === 'Hello, World! 1+2=3 <a_b>'), 'sendkeys types into the edit: ' . $edit->text);
$edit->text = '';
keybd_event(0x14, 0, 0, 0);
keybd_event(0x14, 0, 2, 0);
pump(50);
check_same(get_key_state(0x14) & 1, 1, 'Caps Lock is on');
sendkeys('aB');
check(until(fn () => $edit->text === 'aB'), 'with Caps Lock on a small and a capital letter type unchanged: ' . $edit->text);
check_same(get_key_state(0x14) & 1, 1, 'Caps Lock stays on');
keybd_event(0x14, 0, 0, 0);
keybd_event(0x14, 0, 2, 0);
pump(50);
check_same(get_key_state(0x14) & 1, 0, 'Caps Lock off again');
keybd_event(0x10, 0, 0, 0);
pump(50);
check(get_key_state(0x10) < 0, 'Shift down reads negative');
keybd_event(0x10, 0, 2, 0);
pump(50);
check_same(get_key_state(0x10), 0, 'Shift up reads 0');

// ---- caret
$edit->text = 'abcdef';
$edit->setFocus();
pump();
check_same(setcaretpos(2000, 5), true, 'caret moved in the focused edit');
check_same(edit_selstart($edit->handle(), null), 6, 'the caret went to the end');
check_same(setcaretpos(0, 5), true, 'caret to the start');
check_same(edit_selstart($edit->handle(), null), 0, 'the caret is at the start');

// ---- pointer and mouse
$bo = clienttoscreen(__get_handle($button->handle()));
check_same(setcursorpos($bo['x'] + 60, $bo['y'] + 20), true, 'pointer moved');
pump(50);
check_same([cursor_pos_x(), cursor_pos_y()], [$bo['x'] + 60, $bo['y'] + 20], 'the pointer is there');
mouse_event(2, 0, 0, 0, 0);
mouse_event(4, 0, 0, 0, 0);
check(until(function () use (&$clicks) { return $clicks === 1; }), 'mouse_event down and up clicks the button');
mouse_event(1, -30, 5, 0, 0);
pump(50);
check_same([cursor_pos_x(), cursor_pos_y()], [$bo['x'] + 30, $bo['y'] + 25], 'relative move');
$w = getsystemmetrics(0); $h = getsystemmetrics(1);
mouse_event(0x8001, 32768, 16384, 0, 0);
pump(50);
check_same([cursor_pos_x(), cursor_pos_y()], [intdiv($w, 2), intdiv($h, 4)], 'absolute move over the screen');

// ---- cursor shapes and metrics
check_same(setcursor(-11), 0, 'setcursor gives the previous shape (default)');
check_same(setcursor(0), -11, 'then the hourglass');
check($w > 0 && $h > 0, 'screen size');
check_same([getsystemmetrics(78), getsystemmetrics(79)], [$w, $h], 'one screen: the virtual screen is the screen');
check(getsystemmetrics(2) > 0, 'scroll bar width');
check_same(getsystemmetrics(9999), 0, 'an unknown metric is 0');
check_same(lockwindowupdate($fh), null, 'lockwindowupdate');
check_same(lockwindowupdate(0), null, 'lockwindowupdate 0 resumes');

// ---- messages to the host's controls
check_same(sendmessage($eh, 0x0C, 0, 'set by message'), 1, 'WM_SETTEXT answers 1');
check_same($edit->text, 'set by message', 'WM_SETTEXT sets the text');
check_same(sendmessage($eh, 0x0E, 0, 0), 14, 'WM_GETTEXTLENGTH');
check_same(sendmessage(__get_handle($button->handle()), 0xF5, 0, 0), 0, 'BM_CLICK');
check_same($clicks, 2, 'BM_CLICK clicks the button');
control_perform($box->handle(), 0xF1, 1, 0);
check_same($box->checked, true, 'BM_SETCHECK through control_perform');
check_same(control_perform($box->handle(), 0xF0, 0, 0), 1, 'BM_GETCHECK');
control_perform($edit->handle(), 0x0A, 0, 0);
check_same($edit->enabled, false, 'WM_ENABLE 0 disables');
control_perform($edit->handle(), 0x0A, 1, 0);
check_same(control_perform($edit->handle(), 0x9999, 0, 0), 0, 'an unknown message answers 0');
check_same(control_perform(null, 0x0C, 0, 'x'), null, 'control_perform without a control');
check_same(sendmessage(0x7FFFFFF0 * 2.0, 0x0C, 0, 'x'), 0, 'a handle beyond 2^31 as a float is no window');

// ---- show commands
check_same(show_window($fh, 0), true, 'show_window 0: was visible');
check_same($form->visible, false, 'hidden');
check_same(show_window($fh, 5), false, 'show_window 5: was hidden');
check_same($form->visible, true, 'shown again');
pump();

// ---- closing by message
sendmessage($fh, 0x10, 0, 0);
check(until(fn () => !$form->visible), 'WM_CLOSE closes the form');
done();
