<?php
// Warnings raised at the same time by a worker (whose box shows on the main thread) and by
// the main script: neither side waits for the other for ever. Then the same with a fatal
// handler, which runs on the thread that raised the error.
require '../lib/check.php';

function body($t) {
    for ($i = 0; $i < 100; $i++) trigger_error("from worker $i", E_USER_WARNING);
    gui_threadData($t, 'done', '1');
}

function race() {
    $t = gui_threadCreate();
    event_set($t, 'OnExecute', 'body');
    $base = gui_threadGetCount();
    gui_threadResume($t);
    $until = microtime(true) + 20;
    $n = 0;
    while (gui_threadGetCount() >= $base && microtime(true) < $until) {
        if ($n < 100) trigger_error('from main ' . $n++, E_USER_WARNING);
        usleep(200);
    }
    return [$t, $n];
}

[$t, $n] = race();
check_same(gui_threadData($t, 'done'), '1', 'the worker went through its warnings');
check($n > 0, 'the main script raised warnings meanwhile');

$seen = 0;
function on_error($type, $message, $file, $line) { $GLOBALS['seen']++; }
set_fatal_handler('on_error');
[$t, $n] = race();
check_same(gui_threadData($t, 'done'), '1', 'with a fatal handler too');
check_same($seen, $n, 'the main script\'s handler saw the main script\'s warnings');
set_fatal_handler('');
done();
