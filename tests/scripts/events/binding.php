<?php
// Binding callbacks to events, firing them, arguments and write-back.
require '../lib/check.php';

$form = gui_create('TForm', 0);
$b = gui_create('TButton', $form);
gui_parent($b, $form);
$log = [];
function on_click($sender, ...$rest) { $GLOBALS['log'][] = array_merge(['f', $sender], $rest); }

check_same(event_add($b, 'onclick', 'on_click'), true, 'bind by lower-case name');
event_add($b, 'OnClick', 'on_click');
event_run($b, 'OnClick', []);
check_same(count($log), 2, 'two bindings, two calls');
check_same($log[0], ['f', $b], 'sender first');

$log = [];
event_set($b, 'OnClick', function ($s) { $GLOBALS['log'][] = ['closure', $s]; });
event_run($b, 'OnClick', 'not an array');
check_same($log, [['closure', $b]], 'event_set leaves one callback, closures work');

class Handler { function click($s, $a = null) { $GLOBALS['log'][] = ['method', $a]; } }
$h = new Handler;
$log = [];
event_set($b, 'OnClick', [$h, 'click']);
event_run($b, 'OnClick', [5, 'x', 1.5, true, [1]]);
check_same($log, [['method', 5]], 'object method callbacks get event arguments');

$log = [];
event_set($b, 'OnClick', 'on_click');
event_args($b, 'OnClick', [5, 'x']);
event_run($b, 'OnClick', null);
check_same($log[0], ['f', $b, 5, 'x'], 'extra arguments follow');
event_args($b, 'OnClick', [7]);
$log = [];
event_run($b, 'OnClick', null);
check_same($log[0], ['f', $b, 7], 'extra arguments replaced');

check_same(event_get($b, 'OnClick'), 'on_click', 'event_get gives the first callback');
event_set($b, 'OnClick', null);
check_same(event_get($b, 'OnClick'), null, 'cleared');
check_same(event_add($b, 'OnCloseQuery', 'on_click'), false, 'form-only event on a button');
check_same(event_add($b, 'OnNothing', 'on_click'), false, 'unknown event');
check_same(event_add(0, 'OnClick', 'on_click'), null, 'handle 0');
check_same(event_set($b, 'OnCloseQuery', null), false, 'null on an event that does not apply');

// Write-back through by-reference parameters.
function keep_open($sender, &$canClose) { $canClose = false; }
event_set($form, 'OnCloseQuery', 'keep_open');
gui_propSet($form, 'Visible', true);
form_close($form);
check_same(gui_propGet($form, 'Visible'), 'True', 'CanClose false keeps the form open');
event_set($form, 'OnCloseQuery', function ($s, $canClose) { $canClose = false; });
form_close($form);
check_same(gui_propGet($form, 'Visible'), 'False', 'by-value parameter cannot stop closing');

// A callback that fails does not stop the others.
// expect-stderr: Call to undefined function undefined_in_callback()
$log = [];
event_add($b, 'OnClick', function () { undefined_in_callback(); });
event_add($b, 'OnClick', 'on_click');
event_run($b, 'OnClick', []);
check_same(count($log), 1, 'second callback still called');

// Nested firing and rebinding from inside a callback.
$depth = 0;
$n = gui_create('TButton', $form);
check_same(event_set($n, 'OnDblClick', 'on_click'), false, 'a button publishes no OnDblClick');
event_set($n, 'OnClick', function ($s) use ($n) {
    global $depth;
    if (++$depth < 3) event_run($n, 'OnClick', []);
    event_set($n, 'OnClick', function () {});
});
event_run($n, 'OnClick', []);
check_same($depth, 3, 'nested firing');

// Freeing an object drops its bindings.
$gone = gui_create('TButton', $form);
event_add($gone, 'OnClick', 'on_click');
obj_free($gone);
check_same(event_run($gone, 'OnClick', []), null, 'freed object fires nothing');
done();
