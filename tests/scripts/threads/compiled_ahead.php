<?php
// Large code loaded while a worker is kept ready: the worker compiles it at the same time as
// the main thread. Threads started next see exactly what the main script declared, however
// the code came (require, require_once, eval), also when it declared nothing, when the same
// code ran twice, or when it did not compile.
require '../lib/check.php';

function seen($t) {
    $parts = [];
    foreach (['req', 'once', 'eval', 'twice', 'bare'] as $name) {
        $f = "ahead_$name";
        $parts[] = function_exists($f) ? $f() : '-';
        $c = "Ahead_$name";
        $parts[] = class_exists($c) ? (new $c())->k() : '-';
    }
    $parts[] = function_exists('ahead_bad') ? 'bad' : '-';
    gui_threadData($t, 'seen', implode(' ', $parts));
}

function run_thread($callback, $classes = true) {
    $t = gui_threadCreate();
    gui_propSet($t, 'ImportClasses', $classes);
    event_set($t, 'OnExecute', $callback);
    $base = gui_threadGetCount();
    gui_threadResume($t);
    $until = microtime(true) + 20;
    while (gui_threadGetCount() >= $base && microtime(true) < $until) usleep(1000);
    return gui_threadData($t, 'seen');
}

// Over the size a worker compiles ahead.
function padded($code) { return $code . "\nif (false) {\n" . str_repeat("\$pad = [1, 2, 3];\n", 4000) . "}\n"; }

function declaring($name) {
    return padded("function ahead_$name() { return 'f$name'; }\n"
        . "class Ahead_{$name}_base { function k() { return 'c$name'; } }\n"
        . "class Ahead_$name extends Ahead_{$name}_base {}\n");
}

$dir = sys_get_temp_dir() . '/qv_ahead_' . getmypid();
@mkdir($dir);
$errors = [];
set_error_handler(function ($type, $message) use (&$errors) { $errors[] = $message; return true; });

check_same(run_thread('seen'), '- - - - - - - - - - -', 'before any large code');

$cases = [
    ['require', function () use ($dir) {
        file_put_contents("$dir/req.php", "<?php\n" . declaring('req'));
        require "$dir/req.php";
    }, 'freq creq - - - - - - - - -'],
    ['require_once', function () use ($dir) {
        file_put_contents("$dir/once.php", "<?php\n" . declaring('once'));
        require_once "$dir/once.php";
    }, 'freq creq fonce conce - - - - - - -'],
    ['eval', function () { eval(declaring('eval')); }, 'freq creq fonce conce feval ceval - - - - -'],
    ['declaring nothing', function () use ($dir) {
        file_put_contents("$dir/none.php", "<?php\n" . padded('$GLOBALS["none"] = 1;'));
        require "$dir/none.php";
        eval(padded('$GLOBALS["none"]++;'));
    }, 'freq creq fonce conce feval ceval - - - - -'],
    ['the same closure code twice', function () {
        $code = padded('$GLOBALS["twice"] = static function ($t) { gui_threadData($t, "seen", "closure " . ahead_req()); };');
        eval($code); eval($code);  // one name for both
    }, 'freq creq fonce conce feval ceval - - - - -'],
    ['code that does not compile', function () use ($dir) {
        file_put_contents("$dir/bad.php", "<?php\n" . padded('function ahead_bad() {}') . 'function (');
        try {
            require "$dir/bad.php";
        } catch (ParseError $e) {
            $GLOBALS['parse'] = $e->getMessage();
        }
    }, 'freq creq fonce conce feval ceval - - - - -'],
    ['a file that is not there', function () use ($dir) { include "$dir/missing.php"; }, 'freq creq fonce conce feval ceval - - - - -'],
    ['after all that', function () {
        eval(declaring('twice'));
    }, 'freq creq fonce conce feval ceval ftwice ctwice - - -'],
];
foreach ($cases as [$label, $load, $expected]) {
    usleep(100000);  // the worker made ready at the last start replays what there is
    $load();
    check_same(run_thread('seen'), $expected, $label);
}
check_same(run_thread($GLOBALS['twice']), 'closure freq', 'closure of code run twice');
// Threads without classes after large code.
run_thread('seen', false);
usleep(300000);
eval(declaring('bare'));
check_same(run_thread('seen', false), 'freq - fonce - feval - ftwice - fbare - -', 'without classes');
check_same(run_thread('seen'), 'freq creq fonce conce feval ceval ftwice ctwice fbare cbare -', 'classes again');
check(isset($GLOBALS['parse']), 'the main script caught the parse error');
check_same(count($errors), 2, 'each failed include reported once: ' . implode(' | ', $errors));

foreach (['req', 'once', 'none', 'bad'] as $name) unlink("$dir/$name.php");
rmdir($dir);
done();
