<?php
// Messages queued by a thread show on the main thread at the next queue tick, each once and
// in order; the test ends from the main thread once the thread is done.
// expect-stderr: [message] Quorvale: first from thread
// expect-stderr: [message] Quorvale: second from thread
// expect-stderr: Script thread: an object method cannot run in a script thread
// expect-stderr: Call to undefined function nope_in_thread()
require '../lib/check.php';

function finish($t, $text) {
    check_same($text, 'queued', 'the thread queued its messages');
    check_same(gui_threadData($t, 'ticked'), '1', 'a queue tick ran them while the thread waited');
    done();
}
function body($t) {
    gui_safeMessage('first from thread');
    gui_safeMessage('second from thread');
    // The main thread's message loop shows them at its next queue tick, then frees the marker
    // queued after them: the thread waits for that instead of for a fixed time.
    $marker = (int)gui_threadData($t, 'marker');
    gui_safeDestroy($marker);
    $until = microtime(true) + 20;
    while (gui_class($marker) !== '' && microtime(true) < $until) usleep(1000);
    gui_threadData($t, 'ticked', gui_class($marker) === '' ? '1' : '0');
    gui_threadSync($t, 'finish', 'queued');
}
function failing($t) { nope_in_thread(); }

class Obj { function m($t) {} }
$refused = gui_threadCreate();
event_set($refused, 'OnExecute', [new Obj, 'm']);
gui_threadResume($refused);
$bad = gui_threadCreate();
event_set($bad, 'OnExecute', 'failing');
gui_threadResume($bad);
$t = gui_threadCreate();
gui_threadData($t, 'marker', gui_create('TButton', 0));
event_set($t, 'OnExecute', 'body');
gui_threadResume($t);
// The script ends here; the message loop runs until finish() ends the program.
