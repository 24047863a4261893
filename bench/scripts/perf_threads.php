<?php
// CPU-bound PHP in one script thread, then in two at once; then the start of a thread in an
// application of about 1 MB of code (functions and classes). Prints one line per figure.
$err = fopen('php://stderr', 'w');
$work = (int)($argv[1] ?? 30000000);
$GLOBALS['WORK'] = $work;
function spin($t) {
    $s = 0;
    $n = (int)gui_threadData($t, 'n');
    for ($i = 0; $i < $n; $i++) { $s += $i % 7; }
    gui_threadData($t, 'sum', $s);
}
// CPU time (user + system) the process used, in ms: with other programs on the cores, the
// CPU time per unit of work shows what the threads cost themselves.
function cpu_ms() {
    $u = getrusage();
    return ($u['ru_utime.tv_sec'] + $u['ru_stime.tv_sec']) * 1e3 + ($u['ru_utime.tv_usec'] + $u['ru_stime.tv_usec']) / 1e3;
}
function run_threads($count, $n, &$cpu = null) {
    $c0 = cpu_ms();
    $threads = [];
    for ($k = 0; $k < $count; $k++) {
        $t = gui_threadCreate();
        gui_threadData($t, 'n', $n);
        event_set($t, 'OnExecute', 'spin');
        $threads[] = $t;
    }
    $base = gui_threadGetCount();
    $t0 = hrtime(true);
    foreach ($threads as $t) gui_threadResume($t);
    while (gui_threadGetCount() > $base - $count) usleep(200);
    $ms = (hrtime(true) - $t0) / 1e6;
    $cpu = cpu_ms() - $c0;
    return $ms;
}
run_threads(1, 1000);
$best1 = $best2 = $cpu1 = $cpu2 = INF;
for ($r = 0; $r < 3; $r++) {
    $best1 = min($best1, run_threads(1, $work, $c1));
    $best2 = min($best2, run_threads(2, $work, $c2));
    $cpu1 = min($cpu1, $c1);
    $cpu2 = min($cpu2, $c2 / 2);
}
fwrite($err, sprintf("THREADS1 %.3f\nTHREADS2 %.3f\nTHREADS1_CPU %.3f\nTHREADS2_CPU %.3f\n", $best1, $best2, $cpu1, $cpu2));

// Thread start after one closure-making string ran many times (each run compiles it again).
function tiny($t) { gui_threadData($t, 'at', hrtime(true)); }
function start_ms($body, &$first = null) {
    $best = INF;
    $first = null;
    for ($r = 0; $r < 5; $r++) {
        $t = gui_threadCreate();
        event_set($t, 'OnExecute', $body);
        $base = gui_threadGetCount();
        $t0 = hrtime(true);
        gui_threadResume($t);
        while (gui_threadGetCount() >= $base) usleep(200);
        $ms = ((int)gui_threadData($t, 'at') - $t0) / 1e6;
        $first ??= $ms;
        $best = min($best, $ms);
    }
    return $best;
}
$before = start_ms('tiny');
for ($i = 0; $i < 2000; $i++) eval('$f = function ($x) { return [$x, "' . str_repeat('x', 200) . '"]; };');
fwrite($err, sprintf("THREADSTART_SMALL %.3f\nTHREADSTART_EVALS %.3f\n", $before, start_ms('tiny')));

// About 1 MB of declarations, as a large application has.
$dir = sys_get_temp_dir() . '/qv_bench_' . getmypid();
@mkdir($dir);
$code = "<?php\n";
for ($i = 0; strlen($code) < 1000000; $i++) {
    $code .= "function app_f$i(\$a, \$b = $i) { \$x = [\$a, \$b, 'text $i']; foreach (\$x as \$k => \$v) { if (is_int(\$v)) \$a += \$v * $i; } return \$a . strlen('app_f$i'); }\n";
    $code .= "class AppC$i { public \$v = $i; const K = $i; function m(\$p) { return \$p + \$this->v + self::K; } static function s() { return new static(); } }\n";
}
file_put_contents("$dir/app.php", $code);
require "$dir/app.php";
unlink("$dir/app.php");
rmdir($dir);
$best = start_ms('tiny', $first);
fwrite($err, sprintf("THREADSTART %.3f %d\nTHREADSTART_FIRST %.3f\n", $best, strlen($code), $first));
application_terminate();
