<?php
// Path globals, set-global quoting, runs sharing one request, library functions.
require '../lib/check.php';

check_same($progDir, '', '-run leaves progDir empty');
check(substr($moduleDir, -4) === 'ext/', 'moduleDir ends with ext/');
check(substr($engineDir, -7) === 'engine/' || substr($engineDir, -5) === 'core/', 'engineDir');

runcode('$shared = 7; function from_runcode() { return "rc"; }');
check_same($shared, 7, 'runcode shares the request');
check_same(from_runcode(), 'rc', 'functions persist');

check_same(getresource('anything'), false, 'getresource');
$t = getbuildtime();
check(is_float($t) && $t > 45000 && $t < 80000, 'build time is a date value');
check_same(xxxx(), null, 'declaration without handler');
check_same(XXXX(1, 2, 3), null, 'any arguments, any case');
check_same(enc_setvalue(), null, 'other library without handler');
check_same(clBtnFace, -16777201, 'system colour constant');
check_same(clMaroon, 128, 'plain colour constant');
done();
