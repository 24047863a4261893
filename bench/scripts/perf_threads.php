<?php
// CPU-bound PHP in one script thread, then in two at once; then the start of a thread in an
// application of about 1 MB of code (functions and classes). Prints one line per figure.
$err = fopen('php://stderr', 'w');
$work = (int)($argv[1] ?? 30000000);
$rounds = max(1, (int)($argv[2] ?? 3));
$GLOBALS['WORK'] = $work;
// The calling OS thread's time on a CPU and waiting for one (run queue), in ns.
function sched_ns() {
    $f = @file_get_contents('/proc/thread-self/schedstat');
    return $f ? array_map('intval', explode(' ', trim($f))) : [0, 0];
}
function spin($t) {
    $n = (int)gui_threadData($t, 'n');
    [$cpu0, $queued0] = sched_ns();
    $t0 = hrtime(true);
    $s = 0;
    for ($i = 0; $i < $n; $i++) { $s += $i % 7; }
    $t1 = hrtime(true);
    $wall = $t1 - $t0;
    [$cpu1, $queued1] = sched_ns();
    gui_threadData($t, 'sum', $s);
    gui_threadData($t, 'span', "$t0 $t1");
    // Time neither on a CPU nor waiting for one is time blocked (locks, page-ins).
    gui_threadData($t, 'times', json_encode([$cpu1 - $cpu0, $queued1 - $queued0, $wall - ($cpu1 - $cpu0) - ($queued1 - $queued0)]));
}
// Runs the work in `count` threads at once: ms from the first body's start to the last one's
// end. The main thread checks for the end only now and then, so it takes no CPU from the
// threads; `times` gets the mean CPU, run-queue and blocked ms of one thread's work.
function run_threads($count, $n, &$times = null) {
    $threads = [];
    for ($k = 0; $k < $count; $k++) {
        $t = gui_threadCreate();
        gui_threadData($t, 'n', $n);
        event_set($t, 'OnExecute', 'spin');
        $threads[] = $t;
    }
    $base = gui_threadGetCount();
    foreach ($threads as $t) gui_threadResume($t);
    while (gui_threadGetCount() > $base - $count) usleep(10000);
    $from = INF;
    $to = 0;
    foreach ($threads as $t) {
        [$a, $b] = array_map('intval', explode(' ', gui_threadData($t, 'span')));
        [$from, $to] = [min($from, $a), max($to, $b)];
    }
    $ms = ($to - $from) / 1e6;
    $times = [0, 0, 0];
    foreach ($threads as $t)
        foreach (json_decode(gui_threadData($t, 'times')) as $k => $v) $times[$k] += $v / 1e6 / $count;
    return $ms;
}
run_threads(1, 1000);
$best1 = $best2 = INF;
for ($r = 0; $r < $rounds; $r++) {
    $ms = run_threads(1, $work, $t);
    if ($ms < $best1) [$best1, $times1] = [$ms, $t];
    $ms = run_threads(2, $work, $t);
    if ($ms < $best2) [$best2, $times2] = [$ms, $t];
}
fwrite($err, sprintf("THREADS1 %.3f\nTHREADS2 %.3f\n", $best1, $best2));
fwrite($err, vsprintf("THREADS1_TIMES %.3f %.3f %.3f\nTHREADS2_TIMES %.3f %.3f %.3f\n", array_merge($times1, $times2)));

// Thread start after one closure-making string ran many times (each run compiles it again).
// The body notes when it ran, and the CPU time its OS thread had used by then (the replay of
// the declarations, wherever it ran: a thread made ready ahead did it before the start).
function tiny($t) {
    gui_threadData($t, 'at', hrtime(true));
    gui_threadData($t, 'cpu', sched_ns()[0]);
}
function start_ms($body, &$first = null, &$cpu = null) {
    $best = INF;
    $first = null;
    $cpu = INF;
    for ($r = 0; $r < 5; $r++) {
        $t = gui_threadCreate();
        event_set($t, 'OnExecute', $body);
        $base = gui_threadGetCount();
        $t0 = hrtime(true);
        gui_threadResume($t);
        while (gui_threadGetCount() >= $base) usleep(200);
        $ms = ((int)gui_threadData($t, 'at') - $t0) / 1e6;
        $first ??= $ms;
        $cpu = min($cpu, (int)gui_threadData($t, 'cpu') / 1e6);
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
$best = start_ms('tiny', $first, $cpu);
fwrite($err, sprintf("THREADSTART %.3f %d\nTHREADSTART_FIRST %.3f\nTHREADSTART_CPU %.3f\n", $best, strlen($code), $first, $cpu));
application_terminate();
