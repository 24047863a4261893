<?php
// Thread functions that need no running thread: the limit, the data table, critical
// sections, the shared texts and named code of the _BackWorker library.
require '../lib/check.php';

thread_setMax(0);
check_same(thread_max(), 1, 'a maximum of 0 becomes 1');
foreach ([[1000, 500], [-1, 500], [65536 + 7, 7], [2, 2]] as [$n, $want]) {
    thread_setMax($n);
    check_same(gui_threadGetMax(), $want, "thread_setMax($n)");
}
thread_setMax(300);

$base = thread_count();
$t = gui_threadCreate();
check(is_int($t) && $t > 0, 'a thread handle');
check_same(gui_threadGetCount(), $base + 1, 'a created thread counts');
check_same(gui_class($t), 'TScriptThread', 'its class');
check(in_array(gui_propGet($t, 'ImportClasses'), [true, 'True'], true), 'classes are imported by default');
check(in_array(gui_propGet($t, 'ImportGlobals'), [false, 'False'], true), 'globals are not');

check_same(gui_threadData($t, 'Name', 'Value'), null, 'storing returns null');
check_same(gui_threadData($t, 'NAME'), 'Value', 'names ignore case');
check_same(gui_threadData($t, 'missing'), '', 'a missing name reads empty');
gui_threadData($t, 'num', 12.5);
check_same(gui_threadData($t, 'num'), '12.5', 'values are stored as text');
check_same(gui_threadIsset($t, 'name'), true, 'isset');
check_same(gui_threadUnset($t, 'nAmE'), true, 'unset');
check_same(gui_threadIsset($t, 'name'), false, 'gone');
check_same(gui_threadUnset($t, 'never'), true, 'unset of an absent name is true too');
check_same(gui_threadUnset(0, 'x'), false, 'unset on no thread');
check_same(gui_threadData(0, 'x'), null, 'data on no thread');
$form = gui_create('TForm', 0);
check_same(gui_threadIsset($form, 'x'), false, 'a form is no thread');
check_same(gui_threadPriority($t), 3, 'normal priority');
gui_threadPriority($t, 2);
check_same(gui_threadPriority($t), 2, 'priority read back');

$cs = gui_criticalCreate();
check(is_int($cs) && $cs > 0, 'a critical section handle');
gui_criticalEnter($cs);
gui_criticalEnter($cs);  // re-entrant for its holder
gui_criticalLeave($cs);
gui_criticalLeave($cs);
gui_criticalEnter(0);
gui_criticalDestroy($cs);
gui_criticalEnter($cs);  // a destroyed section does nothing
check(true, 'critical sections');

check_same(threads_vars('shared text'), null, 'storing the shared text');
check_same(threads_vars(null), 'shared text', 'threads_vars round trip');
check_same(thread_var('five', '<?echo 5;'), null, 'storing code');
check_same(thread_var('FIVE', null), '<?echo 5;', 'code names ignore case');
check_same(thread_var('none', null), null, 'no such code');
ob_start();
thread_eval('five');
thread_eval('none');
check_same(ob_get_clean(), '5', 'thread_eval prints 5');
thread_var('boom', 'throw new RuntimeException("from eval");');
try { thread_eval('boom'); check(false, 'no exception'); } catch (RuntimeException $e) { check_same($e->getMessage(), 'from eval', 'exceptions reach the caller'); }
check_same(thread_start(1), true, 'thread_start');
check_same(thread_init(1), null, 'placeholders do nothing');
check_same(is_termited(), false, 'not shutting down');
$r = random(10);
check(is_int($r) && $r >= 0 && $r < 10, 'random(10)');
done();
