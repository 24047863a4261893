<?php
// Clipboard round trips through another X client (xclip): text, pictures by type word and
// as objects, and file lists in the desktop's formats, both ways.
require '../../scripts/lib/check.php';

$dir = sys_get_temp_dir() . '/qvclip' . getmypid();
@mkdir($dir, 0700, true);

// Runs a command while this host keeps serving the clipboard it owns; its output.
function run_serving(string $cmd): string {
    global $dir;
    $out = "$dir/out";
    $p = proc_open($cmd, [0 => ['file', '/dev/null', 'r'], 1 => ['file', $out, 'w'], 2 => ['file', "$dir/err", 'w']], $pipes);
    $deadline = microtime(true) + 10;
    while (proc_get_status($p)['running'] && microtime(true) < $deadline) {
        application_processmessages();
        usleep(5000);
    }
    proc_close($p);
    return (string)file_get_contents($out);
}

// Puts data on the clipboard from xclip (it stays in the background serving it).
function xclip_in(string $type, string $data): void {
    global $dir;
    file_put_contents("$dir/in", $data);
    exec('xclip -selection clipboard -t ' . escapeshellarg($type) . ' -i ' . escapeshellarg("$dir/in") . ' > /dev/null 2>&1');
    // Once xclip serves it, the host learns from its events that the clipboard changed.
    for ($i = 0; $i < 40 && !str_contains((string)shell_exec('xclip -selection clipboard -o -t TARGETS 2>/dev/null'), $type); $i++) usleep(50000);
    for ($i = 0; $i < 20; $i++) {
        application_processmessages();
        usleep(5000);
    }
}

// The colour of one pixel of a picture file as r,g,b.
function pixel(string $file, int $x, int $y): string {
    $f = '';
    foreach (['r', 'g', 'b'] as $c) $f .= ($f ? ',' : '') . "%[fx:int(255*p{{$x},{$y}}.$c)]";
    return trim((string)shell_exec('convert ' . escapeshellarg($file) . ' -format ' . escapeshellarg($f) . ' info:'));
}

function xclip_out(string $type): string {
    return run_serving('xclip -selection clipboard -t ' . escapeshellarg($type) . ' -o');
}

// Text.
clipboard_settext("héllo 'x' \\ <?\0tail");
check_same(xclip_out('UTF8_STRING'), "héllo 'x' \\ <?", 'text goes out whole up to its zero byte');
check_same(clipboard_gettext(), "héllo 'x' \\ <?", 'and reads back in the host');
xclip_in('UTF8_STRING', "from xclip ü\nline 2");
check_same(clipboard_gettext(), "from xclip ü\nline 2", 'text from another client');
check_same(clipboard_getFiles(), [], 'text on the clipboard is no file list');

// Pictures: bytes by type word, then a bitmap object, out and back in.
exec("convert -size 4x3 xc:'#ff0000' " . escapeshellarg("$dir/red.png"));
exec("convert -size 5x2 xc:'#00ff00' " . escapeshellarg("$dir/green.png"));
check_same(clipboard_assign(file_get_contents("$dir/red.png"), 'PNG'), null, 'clipboard_assign with a type word');
file_put_contents("$dir/got.png", xclip_out('image/png'));
check_same(trim((string)shell_exec('identify -format "%w %h" ' . escapeshellarg("$dir/got.png"))), '4 3', 'the picture reaches xclip with its size');
check_same(pixel("$dir/got.png", 1, 1), '255,0,0', 'and its colour');
clipboard_assign('not a picture', 'bmp');
check_same(xclip_out('image/png') !== '', true, 'bytes that are no picture leave the clipboard as it was');

xclip_in('image/png', file_get_contents("$dir/green.png"));
$bmp = tbitmap_create();
$cb = clipboard_get();
check(is_int($cb) && $cb > 0 && clipboard_get(1, 2) === $cb, 'clipboard_get is one object, whatever the arguments');
bitmap_assign($bmp, $cb);
$bytes = bitmap_savestr($bmp);
check_same(unpack('V2', $bytes, 18), [1 => 5, 2 => 2], 'a picture from xclip assigns to a bitmap');
check_same(canvas_pixel(bitmap_canvas($bmp), 1, 1, null), 0x00FF00, 'with its colour');

canvas_pixel(bitmap_canvas($bmp), 0, 0, 0x0000FF);
clipboard_assign($bmp);
file_put_contents("$dir/got2.png", xclip_out('image/png'));
check_same(trim((string)shell_exec('identify -format "%w %h" ' . escapeshellarg("$dir/got2.png"))), '5 2', 'a bitmap object goes out as a picture');
check_same(pixel("$dir/got2.png", 0, 0), '255,0,0', 'with the pixel drawn on it');

// File lists.
clipboard_setFiles(["$dir/a b.txt", '', "$dir/ü.txt"]);
$uris = ['file://' . str_replace(' ', '%20', "$dir/a b.txt"), 'file://' . "$dir/%C3%BC.txt"];
check_same(preg_split('/\r?\n/', trim(xclip_out('text/uri-list'))), $uris, 'a file list goes out as a URI list, empty names skipped');
check_same(explode("\n", trim(xclip_out('x-special/gnome-copied-files'))), array_merge(['copy'], $uris), 'and as copied files of the file managers');
check_same(clipboard_getFiles(), ["$dir/a b.txt", "$dir/ü.txt"], 'and reads back');
clipboard_setFiles("$dir/one");
check_same(clipboard_getFiles('ignored'), ["$dir/one"], 'a single name is a list of one');
xclip_in('x-special/gnome-copied-files', "copy\nfile://$dir/x%20y\nfile://$dir/z");
check_same(clipboard_getFiles(), ["$dir/x y", "$dir/z"], 'files copied in a file manager');
xclip_in('text/uri-list', "file://$dir/u1\r\nfile://$dir/u2\r\n");
check_same(clipboard_getFiles(), ["$dir/u1", "$dir/u2"], 'a URI list from another client');

clipboard_settext('done');  // ends the xclip still serving
exec('rm -rf ' . escapeshellarg($dir));
done();
application_terminate();
