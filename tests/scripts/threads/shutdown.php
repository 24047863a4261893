<?php
// The host shuts down while threads still run: their code ends at its next safe point and
// the process exits normally.
require '../lib/check.php';

function endless($t) { gui_threadData($t, 'running', '1'); for (;;) { $x = 1; } }
function parked($t) { gui_threadData($t, 'running', '1'); for (;;) { usleep(1000); } }

$threads = [];
foreach (['endless', 'endless', 'parked'] as $body) {
    $t = gui_threadCreate();
    event_set($t, 'OnExecute', $body);
    gui_threadResume($t);
    $threads[] = $t;
}
gui_threadSuspend($threads[1]);
$until = microtime(true) + 10;
while (microtime(true) < $until && gui_threadData($threads[0], 'running') . gui_threadData($threads[2], 'running') !== '11') usleep(1000);
check_same(gui_threadGetCount() >= 3, true, 'threads run');
done();
