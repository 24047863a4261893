<?php
// A callback that frees the sender ends the firing: the callbacks bound after it are not
// called, in the main context and in thread mode.
require '../lib/check.php';

$log = [];
$form = gui_create('TForm', 0);
$b = gui_create('TButton', $form);
gui_parent($b, $form);
event_add($b, 'OnClick', function ($s) { $GLOBALS['log'][] = 'first'; gui_destroy($s); });
event_add($b, 'OnClick', function ($s) { $GLOBALS['log'][] = 'second'; });
event_run($b, 'OnClick', []);
check_same($log, ['first'], 'the firing ends with its sender');
check_same(gui_class($b), '', 'the sender is gone');

// Thread mode: each callback runs in a context of its own; the first frees the thread.
$mark = tempnam(sys_get_temp_dir(), 'qv');
$t = gui_threadCreate();
gui_threadData($t, 'mark', $mark);
event_set($t, 'OnExecute', function ($t) { if (gui_threadData($t, 'free') === '1') gui_destroy($t); });
event_add($t, 'OnExecute', function ($t) { file_put_contents(gui_threadData($t, 'mark'), 'second ran'); });
$base = gui_threadGetCount();
gui_threadResume($t);  // the run puts both callbacks in thread mode
$until = microtime(true) + 20;
while (gui_threadGetCount() >= $base && microtime(true) < $until) usleep(1000);
check_same(file_get_contents($mark), 'second ran', 'both callbacks ran in the thread');
file_put_contents($mark, '');
gui_threadData($t, 'free', '1');
event_run($t, 'OnExecute', []);
check_same(gui_class($t), '', 'the thread freed by its own callback');
check_same(file_get_contents($mark), '', 'no callback after the thread is gone');
unlink($mark);
done();
