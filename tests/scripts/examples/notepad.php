<?php
// The note pad example, run headless and driven through its own controls: open, find,
// replace, save, new; then packed into one executable that counts a file's lines.
require '../lib/check.php';
require '../../../examples/notepad/notepad.php';

$dir = sys_get_temp_dir() . '/qv_notepad_' . getmypid();
@mkdir($dir);
file_put_contents("$dir/in.txt", "one\ntwo two\nthree\n");

$pad = new NotePad();
$pad->show();
check($pad->open("$dir/in.txt"), 'opens a file');
check_same([$pad->form->caption, $pad->status->caption], ['in.txt - Note pad', '3 lines'], 'caption and status after open');
check_same($pad->findNext('two'), 2, 'find counts the matches');
check_same($pad->status->caption, '"two": 2 found, first on line 2', 'and names the first line');

$pad->form->find('CmdFind')->fire('OnClick');
check_same($pad->findBar->visible, true, 'Find… shows the find bar');
$pad->form->findText->text = 'two';
$pad->form->replaceText->text = '2';
$pad->form->replaceAll->fire('OnClick');
check_same($pad->text(), "one\n2 2\nthree", 'Replace all replaces every match');
check_same($pad->status->caption, 'Replaced 2', 'and says how many');
check_same($pad->form->caption[0], '*', 'a changed text marks the caption');

check($pad->saveAs("$dir/out.txt"), 'saves');
check_same(file_get_contents("$dir/out.txt"), "one\n2 2\nthree\n", 'the file holds the text');
check_same($pad->form->caption, 'out.txt - Note pad', 'saved: caption names the file, unmarked');

$pad->setText('changed');
$pad->modified = false;
check_same(shortcut_to_text($pad->form->menuSave->shortCut), 'Ctrl+S', 'the menu gives Save its short cut');
check_same($pad->form->menu === $pad->menu, true, 'the form shows the menu bar');
$pad->form->menuNew->fire('OnClick');
check_same($pad->text(), '', 'File > New empties the pad');
$pad->setText('again');
$pad->modified = false;
$pad->form->find('CmdNewFile')->fire('OnClick');
check_same([$pad->text(), $pad->path, $pad->status->caption], ['', null, '0 lines'], 'the New button empties the pad');

// Packed into one executable with the object library.
$build = realpath(getenv('QUORVALE_BUILD_DIR'));
$packer = realpath(__DIR__ . '/../../../tools/qvpack.sh');
$main = realpath(__DIR__ . '/../../../examples/notepad/main.php');
exec('QUORVALE=' . escapeshellarg("$build/quorvale") . ' ' . escapeshellarg($packer) . ' ' . escapeshellarg($main)
     . ' ' . escapeshellarg("$dir/run/notepad") . ' --include ' . escapeshellarg(dirname($main)) . ' 2>&1', $out, $rc);
check_same($rc, 0, 'the packer packs the note pad: ' . implode("\n", $out));
symlink("$build/libquorvale_engine.so", "$dir/run/libquorvale_engine.so");
symlink("$build/libphp.so", "$dir/run/libphp.so");
$stats = shell_exec('cd / && QUORVALE_UNATTENDED=1 timeout 20 ' . escapeshellarg("$dir/run/notepad") . ' --stats '
                    . escapeshellarg("$dir/in.txt") . ' 2>&1');
check_same($stats, "3 lines, 4 words\n", 'the packed note pad runs with the library packed in');
exec('rm -rf ' . escapeshellarg($dir));
done();
