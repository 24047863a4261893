<?php
// A packed program prints to its standard output; without its engine library, or with a
// different one, it says why on standard error (and in a box) and exits non-zero before
// any of its code runs.
require '../lib/check.php';

$build = realpath(getenv('QUORVALE_BUILD_DIR'));
$packer = realpath(getcwd() . '/../../../tools/qvpack.sh');
$d = sys_get_temp_dir() . '/qv_packed_' . getmypid();
@mkdir("$d/app", 0777, true);
@mkdir("$d/run");
$d = realpath($d);
file_put_contents("$d/app/main.php", "<?php\necho \"packed stdout\\n\";\nfwrite(STDERR, \"APP RAN\\n\");\n"
    . "print \"packed print\\n\";\nif (\$argc > 1) echo json_encode(\$argv), \"\\n\";\n"
    . "application_terminate();\n");
exec('QUORVALE=' . escapeshellarg("$build/quorvale") . ' ' . escapeshellarg($packer) . ' '
     . escapeshellarg("$d/app/main.php") . ' ' . escapeshellarg("$d/run/app") . ' 2>&1', $out, $rc);
check_same($rc, 0, 'packer succeeds: ' . implode("\n", $out));
symlink("$build/libquorvale_engine.so", "$d/run/libquorvale_engine.so");

// Runs the packed program; returns [exit status, stdout, stderr].
function run_packed($d, $args = '')
{
    exec('cd / && timeout 20 ' . escapeshellarg("$d/run/app") . " $args >$d/out 2>$d/err", $ignored, $rc);
    return [$rc, file_get_contents("$d/out"), file_get_contents("$d/err")];
}

symlink("$build/libphp.so", "$d/run/libphp.so");
[$rc, $stdout, $stderr] = run_packed($d);
check_same([$rc, $stdout], [0, "packed stdout\npacked print\n"], "packed program prints to stdout ($stderr)");
[$rc, $stdout, $stderr] = run_packed($d, "a 'b c' ''");
check_same([$rc, $stdout], [0, "packed stdout\npacked print\n" . json_encode(["$d/run/app", 'a', 'b c', '']) . "\n"],
           "packed program gets its path and arguments in \$argv ($stderr)");

$library = "$d/run/libphp.so";
foreach ([['missing', null, "The engine library $library is missing."],
          ['different', 'not the engine library', "The engine library $library (22 bytes) is not the one this program was packed with ("]]
         as [$case, $content, $why]) {
    if (is_link($library) || file_exists($library)) unlink($library);
    if ($content !== null) file_put_contents($library, $content);
    [$rc, $stdout, $stderr] = run_packed($d);
    check($rc !== 0 && $rc !== 124, "$case engine library: non-zero exit status, got $rc");
    check(strpos($stderr, "app: $why") !== false, "$case engine library: said on stderr ($stderr)");
    check(strpos($stderr, "[message] Quorvale: $why") !== false, "$case engine library: box ($stderr)");
    check(strpos($stderr, 'APP RAN') === false && $stdout === '', "$case engine library: no code runs");
}

exec('rm -rf ' . escapeshellarg($d));
done();
