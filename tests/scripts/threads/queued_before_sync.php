<?php
// What a thread queues for the main thread runs before its synchronised call, even while the
// main script is busy and no queue tick can come: the call is served at a safe point of the
// busy loop, after the commands the thread queued first.
// expect-stderr: [message] Quorvale: queued before the call
require '../lib/check.php';

function body($t) {
    gui_safeMessage('queued before the call');
    gui_safeDestroy((int)gui_threadData($t, 'victim'));
    gui_threadSync($t, 'synced', 'after the commands');
}
function synced($t, $text) {
    $GLOBALS['seen'] = [$text, gui_class((int)gui_threadData($t, 'victim'))];
}

$victim = gui_create('TButton', 0);
check_same(gui_class($victim), 'TButton', 'the object to free exists');
$t = gui_threadCreate();
gui_threadData($t, 'victim', $victim);
event_set($t, 'OnExecute', 'body');
$seen = null;
gui_threadResume($t);
$until = microtime(true) + 20;
while ($seen === null && microtime(true) < $until) {}  // busy: the message loop does not run
check_same($seen, ['after the commands', ''], 'the synchronised call ran after the queued free');
done();
