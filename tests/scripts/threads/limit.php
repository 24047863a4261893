<?php
// With the maximum at 2 and two threads running, a third gui_threadCreate returns only once
// one of them has ended; the main thread serves their synchronised calls while it waits.
require '../lib/check.php';

$marks = [];
function mark($t, $text) { $GLOBALS['marks'][] = $text; }
function slow($t) {
    gui_threadSync($t, 'mark', 'started');
    usleep(150000);
    gui_threadData($t, 'done', '1');
}

$base = gui_threadGetCount();
thread_setMax($base + 2);
$a = gui_threadCreate();
$b = gui_threadCreate();
event_set($a, 'OnExecute', 'slow');
event_set($b, 'OnExecute', 'slow');
gui_threadResume($a);
gui_threadResume($b);
$c = gui_threadCreate();  // waits for a slot
check(gui_threadData($a, 'done') === '1' || gui_threadData($b, 'done') === '1', 'a first thread ended before the third was created');
check_same(count($marks), 2, 'both synchronised calls were served during the wait');
check(is_int($c) && $c > 0, 'the third thread exists');
thread_setMax(300);
while (gui_threadGetCount() > $base + 1) usleep(1000);  // the never-resumed third stays counted
check_same(gui_threadData($a, 'done') . gui_threadData($b, 'done'), '11', 'both ran to the end');
done();
