<?php
// Stream functions: bytes in and out, positions, copies, files, components in streams.
require '../lib/check.php';

$s = tstream_create();
check(is_int($s) && $s > 0, 'memory stream handle');
check(is_int(tmstream_create()), 'tmstream_create makes one too');
check_same(tstream_write($s, 'abcdefghij', 10), 10, 'write returns the count');
check_same([tstream_get_size($s), tstream_get_position($s)], [10, 10], 'size and position after writing');

tstream_writestr($s, 'XYZ');
check_same(tstream_get_size($s), 10, 'writestr keeps the longer tail');
check_same(tstream_get_position($s), 0, 'writestr leaves the position at 0');
check_same(tstream_readstr($s), 'XYZdefghij', 'first three bytes replaced');
check_same(tstream_get_position($s), 0, 'readstr leaves the position at 0');

foreach ([[0, 2, 10], [-4, 2, 6], [2, 1, 8], [3, 0, 3]] as [$offset, $origin, $want])
    check_same(tstream_seek($s, $offset, $origin), $want, "seek $offset from origin $origin");
check_same(tstream_read($s, 4), ['b' => 'defg', 'r' => 4], 'read gives bytes and count');
check_same(tstream_read_buffer($s, 100), 'hij', 'read_buffer stops at the end');
check_same(tstream_read($s, 5), ['b' => '', 'r' => 0], 'read at the end');
check_same(tstream_read($s, 'many'), ['b' => '', 'r' => 0], 'a non-numeric count reads as 0');

$z = tstream_create();
check_same(tstream_readstr($z), '', 'an empty stream reads empty');
tstream_writestr($z, "a\0b\0");
check_same(tstream_readstr($z), "a\0b\0", 'zero bytes come back whole');

tstream_set_size($s, 4);
check_same(tstream_readstr($s), 'XYZd', 'set_size cuts');
tstream_set_position($s, 2);
check_same(tstream_get_position($s), 2, 'set_position');

$all = tstream_create();
tstream_set_position($s, 3);
tstream_copy_from($all, $s, 0);
check_same(tstream_readstr($all), 'XYZd', 'copy_from with 0 copies the whole source from its start');
$part = tstream_create();
tstream_set_position($s, 1);
tstream_copy_from($part, $s, '2');
check_same(tstream_readstr($part), 'YZ', 'copy_from a count from the current position');

$w = tstream_create();
tstream_write($w, 'hello', 2);
tstream_write_buffer($w, 'world', 3);
tstream_write($w, 'ab', 10);
check_same(tstream_readstr($w), 'heworab', 'writes take the first count bytes');

// Files.
$dir = sys_get_temp_dir() . '/qv_streams_' . getmypid();
@mkdir($dir);
tmstream_savefile($w, "$dir/a.bin");
check_same(file_get_contents("$dir/a.bin"), 'heworab', 'savefile');
$m = tmstream_create();
tmstream_loadfile($m, "$dir/a.bin");
check_same(tstream_readstr($m), 'heworab', 'loadfile');

$f = tfilestream_create("$dir/b.bin", 0xFFFF);
check(is_int($f), 'file stream created');
tstream_write($f, 'filedata', 8);
obj_free($f);
check_same(file_get_contents("$dir/b.bin"), 'filedata', 'the file stream wrote the file');
$f = tfilestream_create("$dir/b.bin", 0 + 0x20);
check_same(tstream_read_buffer($f, 4), 'file', 'read with a share mode added');
check_same(tstream_write($f, 'x', 1), 0, 'a stream opened for reading writes nothing');
obj_free($f);
$f = tfilestream_create("$dir/b.bin", 2 + 0x40);
tstream_seek($f, 0, 2);
tstream_write($f, '!', 1);
obj_free($f);
check_same(file_get_contents("$dir/b.bin"), 'filedata!', 'read and write');
check_same(tfilestream_create("$dir/missing.bin", 0), null, 'a missing file gives null');
check_same(tfilestream_create("$dir/no/such/dir.bin", 0xFFFF), null, 'an impossible create gives null');

$copy = tmstream_create();
tstream_set_position($w, 3);
tmstream_loadstream($copy, $w);
check_same(tstream_readstr($copy), 'heworab', 'loadstream takes the whole source');
$target = tstream_create();
tstream_write($target, '12', 2);
tstream_savestream($copy, $target);
check_same(tstream_readstr($target), '12heworab', 'savestream writes at the target position');

check_same(tstream_get_size(null), null, 'no stream: null');
check_same(tstream_readstr(987654321), null, 'unknown handle: null');

// Components in streams.
$form = gui_create('TForm', 0);
gui_readStr($form, "object Form1: TForm\n Caption = 'In a stream'\n object Edit1: TEdit\n Text = 'abc'\n end\nend");
$text = gui_writeStr($form);

$bin = tstream_create();
tstream_write($bin, 'pre', 3);
tstream_write_component($bin, $form);
$end = tstream_get_position($bin);
tstream_write($bin, 'post', 4);
check_same(substr(tstream_readstr($bin), 3, 11), "TPF0\x05TForm\x05", 'binary form after the signature');
tstream_set_position($bin, 3);
$read = tstream_read_component($bin, null);
check_same(gui_class($read), 'TForm', 'a null instance creates the class named');
check_same(gui_writeStr($read), $text, 'the component read is the one written');
check_same(tstream_get_position($bin), $end, 'reading stops after the component');

$res = tstream_create();
tstream_write_component_res($res, 'myForm', $form);
check_same(substr(tstream_readstr($res), 0, 10), "\xFF\x0A\x00MYFORM\x00", 'resource header with the name in capitals');
$into = gui_create('TForm', 0);
check_same(tstream_read_component_res($res, $into), $into, 'read into an existing instance');
check_same(component_name($into), 'Form1_1', 'a name another form holds is made unique');
check_same(str_replace('Form1_1:', 'Form1:', gui_writeStr($into)), $text, 'same text after the resource round trip');

$in = tstream_create();
tstream_writestr($in, $text);
$out = tstream_create();
check_same(object_text2resource($in, $out), true, 'text to resource');
check_same(substr(tstream_readstr($out), 0, 11), "\xFF\x0A\x00TFORM\x00\x30\x10", 'header names the class');
$back = tstream_create();
object_resource2text($out, $back);
check_same(tstream_readstr($back), $text, 'text -> binary -> text is stable');

$bad = tstream_create();
tstream_writestr($bad, "object Form1 TForm\nend");
$untouched = tstream_create();
check_same(object_text2resource($bad, $untouched), false, 'bad text gives false');
check_same(tstream_get_size($untouched), 0, 'and writes nothing');
check_same(tstream_read_component($bad, null), null, 'reading text as binary fails with null');

array_map('unlink', glob("$dir/*"));
rmdir($dir);
done();
