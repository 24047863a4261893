<?php
// Exceptions the script leaves uncaught go to its exception handler when one is set: from
// run code, from an event callback and from the main script itself. An exception the
// handler throws is reported through the host's error path in place of the first.
// expect-stderr: Uncaught LogicException: from handler: two
// reject-stderr: Uncaught RuntimeException: one
// reject-stderr: Uncaught Exception: top
// reject-stderr: Uncaught RuntimeException: from timer
require '../lib/check.php';

$seen = [];
class Handlers {
    static function take($e) { $GLOBALS['seen'][] = 'static:' . $e->getMessage(); }
    static function rethrow($e) { throw new LogicException('from handler: ' . $e->getMessage()); }
}

set_exception_handler(function ($e) { $GLOBALS['seen'][] = 'closure:' . get_class($e) . ':' . $e->getMessage(); });
runcode('throw new RuntimeException("one");');
check_same($seen, ['closure:RuntimeException:one'], 'closure handler gets the exception');

set_exception_handler('Handlers::take');
runcode('qv_undefined_function();');
check_same(end($seen), 'static:Call to undefined function qv_undefined_function()', 'static method string handler, errors too');

$fatal = [];
set_fatal_handler('on_fatal');
function on_fatal($type, $message, $file, $line) { $GLOBALS['fatal'][] = [$type, $message]; }
set_exception_handler('Handlers::rethrow');
runcode('throw new Exception("two");');
check_same(count($fatal), 1, 'a handler that throws: its exception reaches the fatal handler');
check(strpos($fatal[0][1] ?? '', 'Uncaught LogicException: from handler: two') === 0, 'uncaught text of the handler\'s exception');
set_fatal_handler('');
runcode('throw new Exception("two");');  // and the box without a fatal handler (stderr above)

restore_exception_handler();
runcode('throw new RuntimeException("three");');
check_same(end($seen), 'static:three', 'restore_exception_handler goes back to the previous handler');

// The main script and event callbacks: the last handler ends the test.
$form = gui_create('TForm', 0);
$timer = gui_create('TTimer', $form);
gui_propSet($timer, 'Interval', 30);
event_set($timer, 'OnTimer', function () use ($timer) {
    gui_propSet($timer, 'Enabled', false);
    throw new RuntimeException('from timer');
});
gui_propSet($timer, 'Enabled', true);
set_exception_handler(function ($e) {
    $GLOBALS['seen'][] = 'final:' . $e->getMessage();
    if ($e->getMessage() === 'from timer') {
        check_same(array_slice($GLOBALS['seen'], -2), ['final:top', 'final:from timer'], 'main script, then callback');
        done();
    }
});
throw new Exception('top');
