<?php
// Engine errors: the box text without a fatal handler, the handler call with one.
// expect-stderr: [message] Quorvale: -: line 1\rUncaught Error: Call to undefined function no_handler_yet()
require '../lib/check.php';

runcode('no_handler_yet();');

$calls = [];
function on_fatal($type, $message, $file, $line) {
    $GLOBALS['calls'][] = [$type, $message, $file, $line];
}
set_fatal_handler('on_fatal');
runcode('undefined_function_here();');
check_same(count($calls), 1, 'handler called once');
check_same($calls[0][0], 1, 'fatal error number');
check(strpos($calls[0][1], 'Call to undefined function undefined_function_here()') !== false, 'message');
check_same($calls[0][2], '-', 'file name of code text');
check_same($calls[0][3], 1, 'line');

// Quotes, backslashes and open tags reach the handler unchanged.
$tricky = "it's a \\ back<?php slash";
trigger_error($tricky, E_USER_WARNING);
check_same($calls[1][0], E_USER_WARNING, 'warning number');
check_same($calls[1][1], $tricky, 'message unchanged');

// A handler that fails itself falls back to the box instead of looping.
// expect-stderr: Call to undefined function undefined_inside_handler()
function bad_handler($t, $m, $f, $l) { undefined_inside_handler(); }
set_fatal_handler('bad_handler');
runcode('first_failure();');
set_fatal_handler('');
done();
