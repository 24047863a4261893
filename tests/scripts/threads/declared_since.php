<?php
// Threads started one after another see what the main script declared up to each start:
// also what it declared after the thread was created, and after the thread before it ran.
require '../lib/check.php';

class SinceHere { const K = 'here'; }
const SINCE_HERE_C = '!';

function report($t) {
    $parts = [];
    foreach (['one', 'two', 'three'] as $i => $name) {
        $f = "since_$name";
        $parts[] = function_exists($f) ? $f() : '-';
        $parts[] = class_exists("Since_$name") ? constant("Since_$name::K") : '-';
        $parts[] = defined('SINCE_' . strtoupper($name)) ? constant('SINCE_' . strtoupper($name)) : '-';
    }
    gui_threadData($t, 'seen', implode(' ', $parts));
}

function run_after($declare, $classes = true) {
    $t = gui_threadCreate();
    gui_propSet($t, 'ImportClasses', $classes);
    $declare();
    event_set($t, 'OnExecute', 'report');
    $base = gui_threadGetCount();
    gui_threadResume($t);
    $until = microtime(true) + 20;
    while (gui_threadGetCount() >= $base && microtime(true) < $until) usleep(1000);
    return gui_threadData($t, 'seen');
}

$dir = sys_get_temp_dir() . '/qv_since_' . getmypid();
@mkdir($dir);
$declare = function ($name) use ($dir) {
    $up = strtoupper($name);
    file_put_contents("$dir/$name.php",
        "<?php function since_$name() { return 'f$name'; } class Since_$name { const K = 'c$name'; } const SINCE_$up = 'k$name';");
    require "$dir/$name.php";
};

check_same(run_after(fn () => $declare('one')), 'fone cone kone - - - - - -', 'declared after create');
check_same(run_after(fn () => null), 'fone cone kone - - - - - -', 'nothing new');
check_same(run_after(fn () => $declare('two')), 'fone cone kone ftwo ctwo ktwo - - -', 'declared since the thread before');
check_same(run_after(fn () => $declare('three'), false), 'fone - kone ftwo - ktwo fthree - kthree', 'without classes');
check_same(run_after(fn () => null), 'fone cone kone ftwo ctwo ktwo fthree cthree kthree', 'classes again');

// A closure that reads a class constant of this file compiles to other code in the thread,
// which knows the class when it compiles the file; it is still found by its place.
function class_constant_closure() {
    $t = gui_threadCreate();
    gui_propSet($t, 'ImportClasses', true);
    event_set($t, 'OnExecute', function ($t) { gui_threadData($t, 'seen', (class_exists('SinceHere') ? SinceHere::K : '-') . SINCE_HERE_C); });
    $base = gui_threadGetCount();
    gui_threadResume($t);
    $until = microtime(true) + 20;
    while (gui_threadGetCount() >= $base && microtime(true) < $until) usleep(1000);
    return gui_threadData($t, 'seen');
}
check_same(class_constant_closure(), 'here!', 'closure reading a class constant of its file');

foreach (['one', 'two', 'three'] as $name) unlink("$dir/$name.php");
rmdir($dir);
done();
