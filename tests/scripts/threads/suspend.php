<?php
// A suspended thread stops at its next safe point (a loop turn) and goes on when resumed;
// the terminate request is only stored.
require '../lib/check.php';

function counting($t) {
    $n = 0;
    while (gui_threadData($t, 'stop') !== '1') gui_threadData($t, 'n', ++$n);
}

function wait_until($cond) {
    $until = microtime(true) + 10;
    while (!$cond() && microtime(true) < $until) usleep(1000);
    return $cond();
}

$base = gui_threadGetCount();
$t = gui_threadCreate();
event_set($t, 'OnExecute', 'counting');
gui_threadResume($t);
check(wait_until(fn() => (int)gui_threadData($t, 'n') > 100), 'the thread counts');
gui_threadSuspend($t);
usleep(50000);
$parked = gui_threadData($t, 'n');
usleep(50000);
check_same(gui_threadData($t, 'n'), $parked, 'a suspended thread stands still');
gui_threadTerminate($t);
gui_threadResume($t);
check(wait_until(fn() => (int)gui_threadData($t, 'n') > (int)$parked + 100), 'a resumed thread goes on (terminate is only a request)');
gui_threadData($t, 'stop', '1');
check(wait_until(fn() => gui_threadGetCount() == $base), 'the run ends and the thread counts out');
done();
