<?php
// Dates as text, delays, file tests, the idle flag, text into streams, hints.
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
$s = tstream_create();
tstream_writestr($s, 'abcdefgh');
tstream_set_position($s, 5);
check_same(string2stream($s, 'XYZ'), null, 'string2stream');
check_same(tstream_get_position($s), 0, 'back at the start');
check_same(tstream_readstr($s), 'XYZdefgh', 'written at the start, tail kept');
check_same(bitmap_empty($s), null, 'a stream is no graphic');
check_same(show_hint('tip', 10, 10), null, 'hint shown');
done();
