<?php
// Warnings and exceptions raised by built-in functions carry the function's or method's
// name, as the engine's command line gives them: in the script's error handler, in the
// fatal handler, in exception messages and in the host's error box.
// expect-stderr: \rfile_get_contents(/nonexistent/qv-box.txt): Failed to open stream: No such file or directory
// reject-stderr: PHP Request Startup
// reject-stderr: Nowhere/Land
require '../lib/check.php';

$warnings = [];
set_error_handler(function ($no, $message) { $GLOBALS['warnings'][] = $message; return true; });
$cases = [
    ['file_get_contents', fn() => file_get_contents('/nonexistent/qv-a.txt'),
     'file_get_contents(/nonexistent/qv-a.txt): Failed to open stream: No such file or directory'],
    ['fopen', fn() => fopen('/nonexistent/qv-b.txt', 'r'),
     'fopen(/nonexistent/qv-b.txt): Failed to open stream: No such file or directory'],
    ['hex2bin', fn() => hex2bin('abc'), 'hex2bin(): Hexadecimal input string must have an even length'],
    ['include_once', fn() => include_once 'qv-missing.php',
     'include_once(qv-missing.php): Failed to open stream: No such file or directory'],
];
foreach ($cases as [$name, $call, $want]) {
    $warnings = [];
    $call();
    check_same($warnings[0] ?? null, $want, "$name warning in the error handler");
}
restore_error_handler();

// Exceptions raised by constructors name the class and the method; the warnings they are
// made from reach no box.
foreach ([[fn() => new DateTimeZone('Nowhere/Land'), 'DateTimeZone::__construct(): Unknown or bad timezone (Nowhere/Land)'],
          [fn() => new SplFileObject('/nonexistent/qv-c.txt'),
           'SplFileObject::__construct(/nonexistent/qv-c.txt): Failed to open stream: No such file or directory']]
         as [$make, $want]) {
    try {
        $make();
        check(false, "no exception for: $want");
    } catch (Exception $e) {
        check_same($e->getMessage(), $want, 'exception message');
    }
}

// The fatal handler gets the same text.
$fatal = [];
function on_fatal($type, $message, $file, $line) { $GLOBALS['fatal'][] = [$type, $message]; }
set_fatal_handler('on_fatal');
hex2bin('abcde');
set_fatal_handler('');
check_same($fatal, [[E_WARNING, 'hex2bin(): Hexadecimal input string must have an even length']], 'fatal handler');

// Without handlers the warning reaches the box (checked on stderr above).
file_get_contents('/nonexistent/qv-box.txt');
done();
