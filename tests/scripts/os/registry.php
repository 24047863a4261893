<?php
// The registry: every command word, value kinds round-trip, missing values, data sizes,
// hive files, paths from the root, and two processes writing at once.
require '../lib/check.php';

// Writers started below inherit this folder.
$home = getenv('QV_REGISTRY_TEST_HOME') ?: sys_get_temp_dir() . '/qvreg' . getmypid();
putenv("QV_REGISTRY_TEST_HOME=$home");
putenv("XDG_CONFIG_HOME=$home");
if (!is_dir($home)) mkdir($home, 0700, true);
$db = "$home/quorvale/registry/current_user.db";

function rc($r, $cmd, $a = null, $b = null) { return registry_command($r, $cmd, $a, $b, null); }

// A child process of this host: writes $n values into one key, then exits.
if (($argv[1] ?? '') === 'writer') {
    $r = registry_create();
    rc($r, 'openkey', '\Software\Race', true);
    for ($i = 0; $i < 150; $i++) rc($r, 'writeinteger', "$argv[2]$i", $i);
    application_terminate();
    return;
}

$r = registry_create();
check(is_int($r) && $r > 0, 'registry_create gives a handle');
check_same(rc($r, 'currentkey'), 0, 'no key open at first');
check_same(rc($r, 'currentpath'), '', 'no path at first');

// Keys, relative and from the root.
check_same(rc($r, 'createkey', 'Software\Qv\Deep'), true, 'createkey makes missing parents');
check(file_exists($db), 'the current user database is in the configuration folder');
check_same(rc($r, 'keyexists', 'Software\Qv'), true, 'keyexists of a parent');
check_same(rc($r, 'keyexists', 'software\QV\deep'), true, 'key names ignore case');
check_same(rc($r, 'keyexists', 'Software\Nope'), false, 'keyexists of a missing key');
check_same(rc($r, 'openkey', 'Software\Missing', false), false, 'openkey without create of a missing key');
check_same(rc($r, 'openkey', '\Software\Qv', false), true, 'openkey from the root');
check_same(rc($r, 'currentpath'), 'Software\Qv', 'currentpath of the open key');
check(rc($r, 'currentkey') > 0, 'currentkey is a handle while a key is open');
check_same(rc($r, 'hassubkeys'), true, 'hassubkeys with Deep below');
check_same(rc($r, 'openkey', 'Deep', false), true, 'openkey relative to the open key');
check_same(rc($r, 'currentpath'), 'Software\Qv\Deep', 'the relative path joins the current one');
check_same(rc($r, 'hassubkeys'), false, 'hassubkeys of a leaf');
check_same(rc($r, 'keyexists', '\Software\Qv'), true, 'keyexists from the root while a key is open');
check_same(rc($r, 'openkey', '\Software\Qv', false), true, 'back to Software\Qv');

// Every value kind round-trips.
$writes = [
    ['writestring', 'readstring', 's', "it's \\ <? ü", "it's \\ <? ü"],
    ['writestring', 'readstring', '', 'default value', 'default value'],
    ['writeinteger', 'readinteger', 'i', -123456, -123456],
    ['writeinteger', 'readinteger', 'big', 0x1FFFFFFFF, -1],
    ['writebool', 'readbool', 'b', true, true],
    ['writebool', 'readbool', 'f', false, false],
    ['writefloat', 'readfloat', 'x', 3.25, 3.25],
    ['writedate', 'readdate', 'd', 45000.5, 45000.5],
    ['writecurrency', 'readcurrency', 'c', 12.3456, 12.3456],
];
foreach ($writes as [$w, $rd, $name, $value, $want]) {
    check_same(rc($r, $w, $name, $value), null, "$w '$name' returns null");
    check_same(rc($r, $rd, $name), $want, "$rd '$name' gives back what $w wrote");
    check_same(rc($r, 'valueexists', $name), true, "valueexists '$name'");
}
check_same(rc($r, 'readinteger', 'b'), 1, 'writebool then readinteger is 1');
$sizes = ['s' => strlen("it's \\ <? ü") + 1, 'i' => 4, 'b' => 4, 'x' => 8, 'd' => 8, 'c' => 8, 'missing' => -1];
foreach ($sizes as $name => $size) check_same(rc($r, 'getdatasize', $name), $size, "getdatasize '$name'");

// Missing values and other kinds.
check_same(rc($r, 'readstring', 'missing'), '', 'readstring of a missing value');
check_same(rc($r, 'valueexists', 'missing'), false, 'valueexists of a missing value');
foreach (['readinteger', 'readbool', 'readfloat', 'readdate', 'readcurrency'] as $cmd) {
    check_same(rc($r, $cmd, 'missing'), null, "$cmd of a missing value fails with null");
}
check_same(rc($r, 'readinteger', 's'), null, 'readinteger of a string fails');
check_same(rc($r, 'readstring', 'i'), null, 'readstring of an integer fails');
check_same(rc($r, 'readfloat', 'i'), null, 'readfloat of an integer fails');
check_same(rc($r, 'deletevalue', 'x'), true, 'deletevalue');
check_same(rc($r, 'valueexists', 'x'), false, 'the deleted value is gone');
check_same(rc($r, 'deletevalue', 'x'), false, 'deletevalue of a missing value');

// Unknown words do nothing.
check_same(rc($r, 'ReadString', 's'), null, 'command words are compared exactly');
check_same(rc($r, 'nosuch', 's', 'v'), null, 'an unknown word returns null');
check_same(rc($r, 'readstring', 's'), "it's \\ <? ü", 'and changes nothing');

// Read-only keys and access masks.
check_same(rc($r, 'openkeyreadonly', '\Software\Qv'), true, 'openkeyreadonly');
check_same(rc($r, 'readinteger', 'i'), -123456, 'a read-only key reads');
check_same(rc($r, 'writeinteger', 'i', 5), null, 'a write to a read-only key fails');
check_same(rc($r, 'readinteger', 'i'), -123456, 'and leaves the value');
rc($r, 'access', 0x20019);
rc($r, 'openkey', '\Software\Qv', false);
rc($r, 'writeinteger', 'i', 6);
check_same(rc($r, 'readinteger', 'i'), -123456, 'a key opened with a read mask refuses writes');
rc($r, 'access', 0xF003F);
rc($r, 'lazywrite', false);
rc($r, 'openkey', '\Software\Qv', false);
rc($r, 'writeinteger', 'i', 7);
check_same(rc($r, 'readinteger', 'i'), 7, 'full access writes again');
check_same(rc($r, 'closekey'), null, 'closekey');
check_same(rc($r, 'currentkey'), 0, 'no key after closekey');
check_same(rc($r, 'writeinteger', 'z', 1), null, 'a write without an open key fails');
check_same(rc($r, 'readstring', 'z'), '', 'readstring without an open key is empty');

// Another registry object sees the same data; roots are separate databases.
$r2 = registry_create();
rc($r2, 'openkey', 'Software\Qv', false);
check_same(rc($r2, 'readinteger', 'i'), 7, 'a second object reads what the first wrote');
rc($r2, 'rootkey', (float)0x80000002);
check_same(rc($r2, 'currentkey'), 0, 'rootkey closes the key');
check_same(rc($r2, 'keyexists', '\Software\Qv'), false, 'the local machine root is another tree');
rc($r2, 'openkey', '\Software\Machine', true);
rc($r2, 'writestring', 'where', 'lm');
check(file_exists("$home/quorvale/registry/local_machine.db"), 'a float 0x80000002 selects the local machine database');
gui_destroy($r2);

// Hive files: save, restore, load and unload.
$hive = "$home/qv.hive";
check_same(rc($r, 'savekey', '\Software\Qv', $hive), true, 'savekey');
check(is_file($hive) && file_get_contents($hive, false, null, 0, 15) === 'SQLite format 3', 'a hive is an SQLite file');
rc($r, 'openkey', '\Software\Qv', false);
rc($r, 'writestring', 's', 'changed');
rc($r, 'deletekey', 'Deep');
rc($r, 'writestring', 'added', 'new');
check_same(rc($r, 'restorekey', '\Software\Qv', $hive), true, 'restorekey');
check_same(rc($r, 'readstring', 's'), "it's \\ <? ü", 'restore brings back a changed value');
check_same(rc($r, 'valueexists', 'added'), false, 'restore drops a value added since');
check_same(rc($r, 'keyexists', '\Software\Qv\Deep'), true, 'restore brings back a deleted subkey');
check_same(rc($r, 'restorekey', '\Software\Qv', "$home/none.hive"), false, 'restorekey of a missing file');
file_put_contents("$home/junk.hive", str_repeat('junk', 300));
check_same(rc($r, 'restorekey', '\Software\Qv', "$home/junk.hive"), false, 'restorekey of a file that is no hive');
check_same(rc($r, 'savekey', '\No\Such', "$home/x.hive"), false, 'savekey of a missing key');

check_same(rc($r, 'loadkey', 'Mounted', $hive), true, 'loadkey below the root');
check_same(rc($r, 'keyexists', '\Mounted\Deep'), true, 'the loaded hive is a subkey of the root');
check_same(rc($r, 'loadkey', 'Mounted', $hive), false, 'loadkey of a key that exists');
rc($r, 'openkey', '\Mounted', false);
check_same(rc($r, 'readinteger', 'i'), 7, 'the loaded hive holds the saved values');
rc($r, 'writestring', 'inhive', 'yes');
check_same(rc($r, 'unloadkey', 'Mounted'), true, 'unloadkey');
check_same(rc($r, 'keyexists', '\Mounted'), false, 'the unloaded key is gone');
check_same(rc($r, 'unloadkey', 'Mounted'), false, 'unloadkey of a key not loaded');
rc($r, 'loadkey', 'Again', $hive);
rc($r, 'openkey', '\Again', false);
check_same(rc($r, 'readstring', 'inhive'), 'yes', 'a change to a loaded hive is kept in its file');
rc($r, 'unloadkey', 'Again');

// Deleting keys.
check_same(rc($r, 'deletekey', '\Software\Qv'), true, 'deletekey with subkeys');
check_same(rc($r, 'keyexists', '\Software\Qv\Deep'), false, 'its subkeys are gone');
check_same(rc($r, 'deletekey', '\Software\Qv'), false, 'deletekey of a missing key');

// Two processes writing at once lose nothing.
$exe = getenv('QUORVALE_BUILD_DIR') . '/quorvale';
$procs = [];
foreach (['a', 'b'] as $tag) {
    $procs[] = proc_open([$exe, '-run', $argv[0], 'writer', $tag], [0 => ['file', '/dev/null', 'r'], 1 => ['file', '/dev/null', 'w'], 2 => ['file', '/dev/null', 'w']], $pipes);
}
foreach ($procs as $p) check_same(proc_close($p), 0, 'a writer process ends normally');
rc($r, 'openkey', '\Software\Race', false);
$seen = 0;
foreach (['a', 'b'] as $tag) for ($i = 0; $i < 150; $i++) if (rc($r, 'readinteger', "$tag$i") === $i) $seen++;
check_same($seen, 300, 'every value of both writers is there');

gui_destroy($r);
check_same(registry_command($r, 'currentkey', null, null, null), null, 'a freed registry object answers null');
exec('rm -rf ' . escapeshellarg($home));
done();
