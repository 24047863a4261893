<?php
// The program ends while a worker is busy in a call the engine cannot interrupt (sleep):
// the host waits a bounded time, then ends the process without ending the worker's request
// on the main thread or shutting the engine down under it.
require '../lib/check.php';

function body($t) { gui_threadData($t, 'running', '1'); sleep(10); gui_threadData($t, 'slept', '1'); }

$t = gui_threadCreate();
event_set($t, 'OnExecute', 'body');
gui_threadResume($t);
$until = microtime(true) + 10;
while (gui_threadData($t, 'running') !== '1' && microtime(true) < $until) usleep(1000);
check_same(gui_threadData($t, 'running'), '1', 'the worker is busy');
register_shutdown_function(function () { fwrite(fopen('php://stderr', 'w'), "main request ended\n"); });
done();
// expect-stderr: main request ended
// reject-stderr: zend_mm_heap corrupted
