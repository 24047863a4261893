<?php
// Payload functions on real files: entries with binary data, names without regard to case,
// duplicates and erasing, saving and reopening, extracting, and the failure results.
// expect-stderr: Wrong parameter count for exemod_exists()
require '../lib/check.php';

$d = sys_get_temp_dir() . '/qv_exemod_' . getmypid();
@mkdir($d);
$d = realpath($d);
// Markers are built here at run time, as every writer of them does.
$start = strtoupper('so!#');
$end = strtoupper('eo!#');
$bs = fn($path) => str_replace('/', '\\', $path);

check_same(exemod_exists('Launcher'), false, 'the test host has no launcher');
check_same(exemod_extractstr('Launcher'), '', 'missing entry reads empty');

$template = "\x7FELF template\0\x01\x02\xB6 bytes";
file_put_contents("$d/template.bin", $template);
chmod("$d/template.bin", 0750);
exemod_start($bs("$d/template.bin"));

// Binary data survives both ways.
$bin = "\0\x01\xB6\xFF\r\n binary \0";
exemod_addstr('Data', $bin);
check_same(exemod_extractstr('data'), $bin, 'binary entry reads back');

// Names match without regard to case, by the fixed byte table.
exemod_addstr('Launcher', 'L');
exemod_addstr("\xE0\xFF\xB8", 'cyr');
foreach ([['launcher', 'L'], ['LAUNCHER', 'L'], ['LaUnChEr', 'L'], ["\xC0\xDF\xA8", 'cyr'], ["\xE0\xDF\xB8", 'cyr']]
         as [$name, $want]) {
    check_same(exemod_exists($name), true, "exists " . bin2hex($name));
    check_same(exemod_extractstr($name), $want, "read " . bin2hex($name));
}
check_same(exemod_exists('Launch'), false, 'a prefix of a name is not the name');
check_same(exemod_exists(''), false, 'empty name');

// Duplicates: the first copy wins; erase removes it; erase then add replaces.
exemod_addstr('Dup', 'one');
exemod_addstr('Dup', 'two');
check_same(exemod_extractstr('Dup'), 'one', 'first copy of a name is read');
exemod_erase('dup');
check_same(exemod_extractstr('Dup'), 'two', 'erase removes the first copy only');
exemod_erase('Dup');
exemod_addstr('Dup', 'three');
check_same(exemod_extractstr('Dup'), 'three', 'erase then add replaces');
exemod_erase('Nothing');
check_same(exemod_extractstr('Data'), $bin, 'erasing a missing entry changes nothing');

// Order and end markers.
exemod_addstr('Modules.hash', 'h');
exemod_addstr('Modules', 'm');
check_same(exemod_extractstr('Modules'), 'm', 'a shorter name added after a longer one reads');
check_same(exemod_extractstr('Modules.hash'), 'h', 'and the longer one still reads');
exemod_addstr('Self', 'abc' . $end . 'SELF' . 'tail');
check_same(exemod_extractstr('Self'), 'abc' . $end . 'SELFtail', 'data holding its own end marker reads whole');

// Save writes the format as it stands, keeps the mode, and reopens.
exemod_start("$d/template.bin");
check_same(exemod_extractstr('Data'), '', 'start replaces the image');
exemod_saveexe("$d/copy.bin");
check_same(file_get_contents("$d/copy.bin"), $template, 'unchanged image saves a byte-identical copy');
exemod_addstr('Raw', "x\0y");
exemod_saveexe("$d/raw.bin");
check_same(file_get_contents("$d/raw.bin"), $template . $start . "RAW\xB6x\0y" . $end . 'RAW', 'entry format on disk');
check_same(fileperms("$d/raw.bin") & 0777, 0750, 'saved file keeps the permission bits');
exemod_start("$d/raw.bin");
check_same(exemod_extractstr('raw'), "x\0y", 'saved entry reads back after reopening');

// Relative and backslash paths of saveexe are taken as given, from the opened file's folder.
chdir(sys_get_temp_dir());
exemod_saveexe('rel.bin');
check(is_file("$d/rel.bin"), 'relative save lands beside the opened file');
// The process's folder; the engine keeps its own per-thread copy for script paths.
check_same(readlink('/proc/self/cwd'), $d, 'save leaves the current folder there');
exemod_saveexe('back\\slash.bin');
check(is_file("$d/back\\slash.bin"), 'saveexe keeps a backslash as part of the name');

// Files in and out.
file_put_contents("$d/src.bin", $bin);
exemod_addfile('FromFile', $bs("$d/src.bin"));
check_same(exemod_extractstr('FromFile'), $bin, 'addfile with backslashes');
exemod_addfile('Missing', "$d/none.bin");
check_same(exemod_exists('Missing'), false, 'addfile of a missing file adds nothing');
exemod_extractfile('fromfile', $bs("$d/new/deeper/out.bin"));
check_same(@file_get_contents("$d/new/deeper/out.bin"), $bin, 'extractfile creates the folders');
exemod_addstr('Empty', '');
exemod_extractfile('Empty', "$d/emptydir/x.txt");
check(is_dir("$d/emptydir") && !file_exists("$d/emptydir/x.txt"), 'empty entry: folder but no file');
exemod_extractfile('FromFile', 'bare.bin');
check(!file_exists("$d/bare.bin") && !file_exists('bare.bin'), 'bare file name writes nothing');

// Failures: the call ends with null and the image stays.
check_same(exemod_start("$d/none.bin"), null, 'start of a missing file');
check_same(exemod_extractstr('FromFile'), $bin, 'failed start keeps the image');
exemod_saveexe("$d/zero\0.bin");
check(!file_exists("$d/zero"), 'a path with a zero byte is refused');
exemod_saveexe("$d/no/such/folder/x.bin");
check(!file_exists("$d/no"), 'save into a missing folder writes nothing');
check_same(exemod_addstream('S', 987654321), null, 'addstream with no stream');
check_same(exemod_exists('S'), false, 'addstream with no stream adds nothing');
check_same(exemod_extractstream('FromFile', null), null, 'extractstream with no stream');
check_same(exemod_exists(), null, 'wrong argument count');

// finish releases the object; the image and the functions stay.
exemod_finish();
check_same(exemod_extractstr('FromFile'), $bin, 'image stays after finish');
exemod_addstr('After', 'a');
check_same(exemod_exists('after'), true, 'functions work without a current object');

exec('rm -rf ' . escapeshellarg($d));
done();
