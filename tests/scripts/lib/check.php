<?php
// Assertions for script tests: results go to standard error, which the runner reads.
$GLOBALS['__checks'] = ['run' => 0, 'failed' => 0];

function __check_out($line) {
    static $err = null;
    if ($err === null) $err = fopen('php://stderr', 'w');
    fwrite($err, $line . "\n");
}

function check($cond, $label) {
    $GLOBALS['__checks']['run']++;
    if (!$cond) {
        $GLOBALS['__checks']['failed']++;
        __check_out("CHECK FAILED: $label");
    }
}

function check_same($actual, $expected, $label) {
    check($actual === $expected, $label . ': expected ' . var_export($expected, true) . ', got ' . var_export($actual, true));
}

function note($text) { __check_out("NOTE: $text"); }

// Ends the test: prints the closing line and ends the program.
function done() {
    $c = $GLOBALS['__checks'];
    __check_out(($c['failed'] ? 'TEST FAIL' : 'TEST PASS') . " {$c['run']} checks, {$c['failed']} failed");
    application_terminate();
}
