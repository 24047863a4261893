<?php
// Dates as text, delays, file tests and the idle flag.
require '../lib/check.php';

$d = 45000.75;
$date = datetime_str($d);
check(is_string($date) && $date !== '', 'date text');
check_same(str_datetime($date), 45000.0, 'date text reads back as the day');
$t = wtime_str(0.5);
check_same(str_wtime($t), 0.5, 'time text reads back');
check_same(str_datetime($date . ' ' . wtime_str($d)), $d, 'date followed by time');
foreach (['not a date', '', '12/45/abc'] as $bad)
    check_same(str_datetime($bad), null, "not a date: '$bad'");

$t0 = microtime(true);
delay('250');
check(microtime(true) - $t0 >= 0.24, 'delay of "250" waits');
$t0 = microtime(true);
delay('soon');
check(microtime(true) - $t0 < 0.1, 'non-numeric delay does not wait');

check_same(fileexists('utilities.php'), true, 'file exists');
check_same(fileexists('../lib'), false, 'a folder is no file');
check_same(fileexists('missing.txt'), false, 'missing file');
check_same(idle_enable(true), null, 'idle flag stored');
done();
