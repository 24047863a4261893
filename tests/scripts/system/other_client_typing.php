<?php
// run-serial
// sendkeys types into another X client: a second host process with a focused edit, found by
// its window's class and caption, receives the text and reports it when Return arrives.
require '../lib/check.php';

function until(callable $cond, $ms = 10000) {
    for ($t = 0; $t < $ms && !$cond(); $t += 20) { application_processmessages(); delay(20); }
    return $cond();
}

$file = win_tempdir() . 'typed-' . getmypid() . '.txt';
$caption = 'Typing Target ' . getmypid();
shell_execute(0, '', param_str(0), '-run _typing_target.php "' . $file . '" "' . $caption . '"', __DIR__, 1);
check(until(fn () => find_window('quorvale', $caption) != 0), 'the other program\'s window is found');
$win = find_window('quorvale', $caption);
check(until(fn () => file_exists("$file.ready")), 'its edit has the focus');
sendkeys("Typed by another host: 'x' & \"y\" %1\n");
check(until(fn () => file_exists($file)), 'the other program got Return');
check_same(file_exists($file) ? file_get_contents($file) : null, "Typed by another host: 'x' & \"y\" %1", 'and the text before it');
check(until(fn () => find_window('quorvale', $caption) == 0), 'the other program ended');
foreach ([$file, "$file.ready"] as $f) if (file_exists($f)) unlink($f);
done();
