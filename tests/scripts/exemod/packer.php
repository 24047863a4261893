<?php
// The packer: packs a small application with tools/qvpack.sh, reads the payload back, runs
// the packed executable without the sources, and shows that a changed launcher byte fails.
require '../lib/check.php';
require getenv('QUORVALE_BUILD_DIR') . '/generated/buildsettings.php';
// Packed executables are read whole into strings here; a build with debug information is large.
ini_set('memory_limit', '1G');

$build = realpath(getenv('QUORVALE_BUILD_DIR'));
$host = "$build/quorvale";
$packer = realpath(getcwd() . '/../../../tools/qvpack.sh');
$d = sys_get_temp_dir() . '/qv_pack_' . getmypid();
@mkdir("$d/app/lib", 0777, true);
$d = realpath($d);
$start = strtoupper('so!#');

// The application: a main script, a helper found by a bare name, a nested include by
// __DIR__, a binary data file, and a configuration.
file_put_contents("$d/app/main.php", <<<'PHP'
<?php
require 'lib/helper.php';
$out = fopen('php://stderr', 'w');
fwrite($out, 'APP: ' . helper() . ' ' . bin2hex(file_get_contents(__DIR__ . '/lib/data.bin'))
    . ' ' . ini_get('memory_limit') . ' ' . implode(',', scandir(__DIR__ . '/lib')) . ' CWD=' . getcwd() . "\n");
application_terminate();
PHP);
file_put_contents("$d/app/lib/helper.php", "<?php\nrequire_once __DIR__ . '/inner.php';\nrequire_once 'inner.php';\n"
    . "function helper() { return 'helper+' . inner(); }\n");
file_put_contents("$d/app/lib/inner.php", "<?php\nfunction inner() { return 'inner'; }\n");
file_put_contents("$d/app/lib/data.bin", "\0\xB6\xFF");
$ini = "; packed configuration\nmemory_limit = 77M\n";
file_put_contents("$d/php.ini", $ini);

function pack_app($args)
{
    global $packer, $host;
    exec('cd ' . escapeshellarg(dirname($args[0])) . ' && QUORVALE=' . escapeshellarg($host) . ' '
         . escapeshellarg($packer) . ' ' . implode(' ', array_map('escapeshellarg', $args)) . ' 2>&1', $out, $rc);
    return [$rc, implode("\n", $out)];
}

[$rc, $text] = pack_app(["$d/app/main.php", "$d/dist/app", '--ini', "$d/php.ini", '--include', "$d/app/lib"]);
check_same($rc, 0, "packer succeeds ($text)");
$packed = "$d/dist/app";
check_same(fileperms($packed) & 0777, fileperms($host) & 0777, 'packed file keeps the executable bits');

// The host bytes come first, then the entries in the required order.
$bytes = file_get_contents($packed);
$hostBytes = file_get_contents($host);
check(strncmp($bytes, $hostBytes, strlen($hostBytes)) === 0, 'packed file starts with the host');
$names = ['Launcher', 'Launcher.hash', 'Modules', 'Modules.hash', 'Modules_M', 'phpts.size', 'PHPINI', 'PHPINI.HASH'];
$last = strlen($hostBytes) - 1;
foreach ($names as $name) {
    $at = strpos($bytes, $start . strtoupper($name) . "\xB6");
    check($at !== false && $at > $last, "$name follows the previous entry");
    $last = $at === false ? PHP_INT_MAX : $at;
}

// Contents and digests, read back with the payload functions.
exemod_start($packed);
$e = [];
foreach ($names as $name) $e[$name] = exemod_extractstr($name);
exemod_finish();
check_same($e['Launcher.hash'], md5(QV_LAUNCHER_PREFIX . $e['Launcher']), 'launcher digest');
check_same($e['Modules.hash'], md5(QV_MODULES_PREFIX . $e['Modules']), 'module list digest');
check_same($e['PHPINI'], $ini, 'configuration entry');
check_same($e['PHPINI.HASH'], md5(QV_CONFIG_PREFIX . $ini), 'configuration digest');
check_same($e['phpts.size'], (string)filesize("$build/libphp.so"), 'engine library size');
$key = str_repeat(QV_LAUNCHER_KEY, intdiv(strlen($e['Launcher']), 100) + 1);
$script = $e['Launcher'] ^ substr($key, 0, strlen($e['Launcher']));
check(strpos($script, 'stream_wrapper_register') !== false, 'launcher de-scrambles to its script');
check(strpos($script, '<?') === false && strpos($script, 'helper+') === false, 'sources are not in clear');

// Run it from a folder of its own, the sources moved away.
@mkdir("$d/run");
copy($packed, "$d/run/app");
chmod("$d/run/app", 0755);
symlink("$build/libphp.so", "$d/run/libphp.so");
symlink("$build/libquorvale_engine.so", "$d/run/libquorvale_engine.so");
rename("$d/app", "$d/app.away");
exec('timeout 30 ' . escapeshellarg("$d/run/app") . ' 2>&1', $out, $rc);
$out = implode("\n", $out);
check(strpos($out, 'APP: helper+inner 00b6ff 77M data.bin,helper.php,inner.php') !== false, "packed program runs ($out)");

// The current folder stays the one the program was started in, on the first start (which
// extracts the configuration) as on later ones.
@mkdir("$d/start");
@mkdir("$d/runtime", 0700);
for ($i = 1; $i <= 2; $i++) {
    $o = [];
    exec('cd ' . escapeshellarg("$d/start") . ' && XDG_RUNTIME_DIR=' . escapeshellarg("$d/runtime")
         . ' timeout 30 ' . escapeshellarg("$d/run/app") . ' 2>&1', $o, $rc);
    preg_match('/ CWD=(.*)$/m', implode("\n", $o), $m);
    check_same($m[1] ?? implode("\n", $o), "$d/start", "start $i keeps the current folder");
}
check(count(glob("$d/runtime/QRV30/*/php.ini")) === 1, 'the first start extracted the configuration');
rename("$d/app.away", "$d/app");

// Packing a packed executable (libraries beside it) again replaces its payload instead of adding a second one.
[$rc, $text] = pack_app(["$d/app/main.php", "$d/dist/again", '--host', "$d/run/app", '--include', "$d/app/lib"]);
check_same($rc, 0, "repack succeeds ($text)");
$again = file_get_contents("$d/dist/again");
check_same(substr_count($again, $start . "LAUNCHER\xB6"), 1, 'one launcher after repacking');
exemod_start("$d/dist/again");
check_same(exemod_extractstr('PHPINI'), '', 'no configuration when none is given');
exemod_finish();

// One changed byte of the launcher: the digest no longer matches and nothing runs.
$at = strpos($bytes, $start . 'LAUNCHER' . "\xB6") + 15;
$bytes[$at] = chr(ord($bytes[$at]) ^ 1);
file_put_contents("$d/run/app", $bytes);
exemod_start("$d/run/app");
check(md5(QV_LAUNCHER_PREFIX . exemod_extractstr('Launcher')) !== exemod_extractstr('Launcher.hash'), 'changed launcher fails its digest');
exemod_finish();
exec('timeout 3 ' . escapeshellarg("$d/run/app") . ' 2>&1', $out2, $rc);
check(strpos(implode("\n", $out2), 'APP:') === false, 'changed launcher does not run');

// Failures: the packer says why, exits with 1 and writes nothing.
foreach ([[["$d/app/none.php", "$d/dist/x"], 'main script not readable'],
          [["$d/app/main.php", "$d/dist/x", '--include', "$d/nowhere"], 'include not found'],
          [["$d/app/main.php"], 'usage'],
          [["$d/app/main.php", "$d/dist/x", '--bogus'], 'unknown option'],
          [["$d/app/main.php", $packed, '--host', $packed], 'replace the host']] as [$args, $why]) {
    [$rc, $text] = pack_app($args);
    check($rc === 1 && strpos($text, $why) !== false, "refused: $why ($text)");
}
check(!file_exists("$d/dist/x"), 'refused packs write nothing');

exec('rm -rf ' . escapeshellarg($d));
done();
