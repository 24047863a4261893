<?php
// What the main script prints reaches standard output, in order with writes to php://stdout
// and STDOUT, and so does what its callbacks print and what is still buffered when the
// program ends; the output of run code stays dropped. STDIN, STDOUT and STDERR exist, and
// the script sees its command line in $argv, $argc and $_SERVER.
// arg: a
// arg: b c
// arg: -title
// expect-stdout: echo 1
// expect-stdout: php://stdout 2
// expect-stdout: print 3
// expect-stdout: STDOUT 4
// expect-stdout: printf 5
// expect-stdout: from a callback
// expect-stdout: buffered until the end
// expect-stderr: STDERR 6
require '../lib/check.php';

echo "echo 1\n";
$out = fopen('php://stdout', 'w');
fwrite($out, "php://stdout 2\n");
print "print 3\n";
fwrite(STDOUT, "STDOUT 4\n");
printf("printf %d\n", 5);
runcode('echo "run code is dropped\n";');
fwrite(STDERR, "STDERR 6\n");
foreach (['STDIN' => 'r', 'STDOUT' => 'w', 'STDERR' => 'w'] as $name => $mode) {
    $s = constant($name);
    check(is_resource($s) && get_resource_type($s) === 'stream', "$name is a stream");
    check_same(stream_get_meta_data($s)['mode'][0], $mode, "$name mode");
}

$want = ['stdout_and_args.php', 'a', 'b c', '-title'];
check_same($argv, $want, '$argv: the script path, then its arguments as given');
check_same($argc, 4, '$argc');
check_same($_SERVER['argv'], $want, '$_SERVER[argv]');
check_same($_SERVER['argc'], 4, '$_SERVER[argc]');
function argv_in_function() { global $argv; return $argv; }
check_same(argv_in_function(), $want, 'global $argv');
check_same(ini_get('register_argc_argv'), '0', 'engine setting unchanged');

$form = gui_create('TForm', 0);
$timer = gui_create('TTimer', $form);
gui_propSet($timer, 'Interval', 30);
event_set($timer, 'OnTimer', function () use ($timer) {
    gui_propSet($timer, 'Enabled', false);
    echo "from a callback\n";
    ob_start();
    echo "buffered until the end\n";
    done();
});
gui_propSet($timer, 'Enabled', true);
