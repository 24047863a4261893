<?php
// A thread's run: its handle, the main script's functions, classes and constants as the
// import flags say, synchronised calls on the main thread, TThread::__init, and native
// functions that touch toolkit objects, which run on the main thread.
require '../lib/check.php';

const GREETING = 'hi';
class Shape { static function sides() { return 4; } }
class TThread { static function __init() { $GLOBALS['initialised'] = 'yes'; } }
function helper($x) { return "helper($x)"; }

$mainThreadSync = [];
function on_main($t, $text) {
    global $mainThreadSync;
    // The body waits here: what it stores after the call is not there yet.
    $mainThreadSync[] = [$t, $text, gui_threadData($t, 'before'), gui_threadIsset($t, 'after')];
}

function body($t) {
    gui_threadData($t, 'self', $GLOBALS['THREAD_SELF'] === $t ? 'same' : 'differs');
    gui_threadData($t, 'helper', helper(1));
    gui_threadData($t, 'class', class_exists('Shape') ? 'Shape ' . Shape::sides() : 'no class');
    gui_threadData($t, 'const', defined('GREETING') ? GREETING : 'no const');
    gui_threadData($t, 'init', $GLOBALS['initialised'] ?? 'no');
    gui_threadData($t, 'before', 'set');
    gui_threadSync($t, 'on_main', 'text from thread');
    gui_threadData($t, 'after', 'set');
    gui_propSet((int)gui_threadData($t, 'form'), 'Caption', 'set by thread');
}

function run_thread($configure) {
    $t = gui_threadCreate();
    $configure($t);
    check_same(event_set($t, 'OnExecute', 'body'), true, 'OnExecute binds');
    $base = gui_threadGetCount();
    gui_threadResume($t);
    // A busy main script still serves the thread's calls.
    $until = microtime(true) + 20;
    while (gui_threadGetCount() >= $base && microtime(true) < $until) usleep(1000);
    return $t;
}

$form = gui_create('TForm', 0);
$t = run_thread(function ($t) use ($form) { gui_threadData($t, 'form', $form); });
check_same(gui_threadData($t, 'self'), 'same', 'THREAD_SELF is the handle the body gets');
check_same(gui_threadData($t, 'helper'), 'helper(1)', 'main functions are callable');
check_same(gui_threadData($t, 'class'), 'Shape 4', 'classes with ImportClasses');
check_same(gui_threadData($t, 'const'), 'hi', 'constants with ImportConstants');
check_same(gui_threadData($t, 'init'), 'yes', 'TThread::__init ran');
check_same(gui_threadData($t, 'after'), 'set', 'the body went on after the synchronised call');
check_same($mainThreadSync, [[$t, 'text from thread', 'set', false]], 'f(t, text) ran on the main thread before the body went on');
check_same(gui_propGet($form, 'Caption'), 'set by thread', 'property set from the thread');

$t2 = run_thread(function ($t) use ($form) {
    gui_threadData($t, 'form', $form);
    gui_propSet($t, 'ImportClasses', false);
    gui_propSet($t, 'ImportConstants', false);
});
check_same(gui_threadData($t2, 'class'), 'no class', 'no classes without ImportClasses');
check_same(gui_threadData($t2, 'const'), 'no const', 'no constants without ImportConstants');
check_same(gui_threadData($t2, 'init'), 'no', 'no TThread without classes');
check_same(gui_threadData($t2, 'helper'), 'helper(1)', 'functions still');

// A closure body with a bound value.
$word = 'closure';
$t3 = gui_threadCreate();
event_set($t3, 'OnExecute', function ($t) use ($word) { gui_threadData($t, 'word', "$word ran"); });
$base = gui_threadGetCount();
gui_threadResume($t3);
while (gui_threadGetCount() >= $base) usleep(1000);
check_same(gui_threadData($t3, 'word'), 'closure ran', 'closures run with their bound values');

// Firing OnExecute from the main script runs the body in a context of its own, too.
$t4 = gui_threadCreate();
event_set($t4, 'OnExecute', function ($t) { gui_threadData($t, 'via', isset($GLOBALS['word']) ? 'main context' : 'own context'); });
event_run($t4, 'OnExecute', []);
check_same(gui_threadData($t4, 'via'), 'own context', 'event_run of OnExecute');
done();
