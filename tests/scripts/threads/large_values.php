<?php
// Values crossing into a thread are copied element by element: an array that shares its
// halves 40 levels deep stands for 2^40 elements and is refused with a warning, in the
// event's arguments and in a closure's bound values; a large but bounded value crosses.
// expect-stderr: Script thread: a value of more than 1048576 elements or 256 MB cannot be copied between threads
// expect-stderr: the closure's variable $huge cannot be copied into a script thread
require '../lib/check.php';

$huge = [1];
for ($i = 0; $i < 40; $i++) $huge = [$huge, $huge];
$fine = array_fill(0, 1000, str_repeat('x', 100));

function body($t, $a = 'missing', $b = 'missing') {
    gui_threadData($t, 'a', gettype($a));
    gui_threadData($t, 'b', is_array($b) ? (string)count($b) : gettype($b));
}

function run_until_done($t) {
    $base = gui_threadGetCount();
    gui_threadResume($t);
    $until = microtime(true) + 20;
    while (gui_threadGetCount() >= $base && microtime(true) < $until) usleep(1000);
}

$t = gui_threadCreate();
event_set($t, 'OnExecute', 'body');
event_args($t, 'OnExecute', [$huge, $fine]);
run_until_done($t);
check_same(gui_threadData($t, 'a'), 'NULL', 'the huge value arrives as null');
check_same(gui_threadData($t, 'b'), '1000', 'the bounded value crosses');

$t2 = gui_threadCreate();
event_set($t2, 'OnExecute', function ($t) use ($huge) { gui_threadData($t, 'ran', '1'); });
run_until_done($t2);
check_same(gui_threadData($t2, 'ran'), '', 'a closure bound to a huge value does not run');
done();
