<?php
// Messages queued by a thread show on the main thread at the next queue tick, each once and
// in order; the test ends from the main thread once the thread is done.
// expect-stderr: [message] Quorvale: first from thread
// expect-stderr: [message] Quorvale: second from thread
// expect-stderr: Script thread: an object method cannot run in a script thread
// expect-stderr: Call to undefined function nope_in_thread()
require '../lib/check.php';

function finish($t, $text) { check_same($text, 'queued', 'the thread queued its messages'); done(); }
function body($t) {
    gui_safeMessage('first from thread');
    gui_safeMessage('second from thread');
    usleep(200000);  // the main thread's message loop shows them meanwhile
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
event_set($t, 'OnExecute', 'body');
gui_threadResume($t);
// The script ends here; the message loop runs until finish() ends the program.
