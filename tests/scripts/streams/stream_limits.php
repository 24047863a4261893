<?php
// Stream positions and sizes at the edge of the integer range: refused with the stream's
// error (the call gives null), the stream unchanged and still usable.
require '../lib/check.php';

$s = tstream_create();
tstream_writestr($s, 'abc');
$max = PHP_INT_MAX;

// Seek far, then write: the end would pass the integer range.
check_same(tstream_seek($s, $max, 0), $max, 'a position past the end is kept');
check_same(tstream_write($s, 'xyz', 3), null, 'write past the integer range is refused');
check_same(tstream_write_buffer($s, 'xyz', 3), null, 'write_buffer too');
check_same(tstream_get_size($s), 3, 'size unchanged');
check_same(tstream_seek($s, 1, 1), null, 'seek past the integer range from the current position');
check_same(tstream_seek($s, $max, 2), null, 'seek past the integer range from the end');
check_same(tstream_get_position($s), $max, 'refused seeks keep the position');

// A size no block can hold, and a write whose end no block can hold.
check_same(tstream_set_size($s, $max), null, 'set_size beyond memory is refused');
check_same(tstream_get_size($s), 3, 'size unchanged after refused set_size');
tstream_set_position($s, $max - 2);
check_same(tstream_write($s, 'x', 1), null, 'write whose end no block can hold is refused');
check_same(tstream_get_size($s), 3, 'size unchanged after refused write');

// The stream still works.
tstream_set_position($s, 5);
check_same(tstream_write($s, 'Z', 1), 1, 'write past the end');
check_same(tstream_readstr($s), "abc\0\0Z", 'the gap is filled with zeros');
check_same(tstream_seek($s, -$max, 1), 0, 'a negative position becomes 0');
check_same(tstream_seek($s, PHP_INT_MIN, 2), 0, 'from the end too');

// Copies and reads with counts at the limits.
$t = tstream_create();
tstream_set_position($s, 0);
check_same(tstream_copy_from($t, $s, $max), null, 'copy of more than the source holds is refused');
tstream_set_position($s, 0);
check_same(tstream_read($s, $max)['r'], 6, 'read of everything gives what there is');
check_same(tstream_read_buffer($s, $max), '', 'at the end nothing more');

// The same through a file stream: refused by the file system, never a crash.
$dir = sys_get_temp_dir() . '/qv_limits_' . getmypid();
@mkdir($dir);
$f = tfilestream_create("$dir/f.bin", 0xFFFF);
tstream_write($f, 'abc', 3);
$at = tstream_seek($f, $max, 0);
check($at === null || $at === $max, 'a file seek the file system refuses is the stream error');
check_same(tstream_get_position($f), $at === null ? 3 : $max, 'position after the seek');
if ($at === $max) check_same(tstream_write($f, 'x', 1), 0, 'file write at the integer limit writes nothing');
check_same(tstream_set_size($f, $max), null, 'file set_size beyond the limit is refused');
obj_free($f);
check_same(file_get_contents("$dir/f.bin"), 'abc', 'file unchanged');
array_map('unlink', glob("$dir/*"));
rmdir($dir);
done();
