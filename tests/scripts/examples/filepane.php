<?php
// The file manager pane example, run headless: listing, opening folders by double-click and
// by a typed path with Enter, Up, and files dropped onto it copied in.
require '../lib/check.php';
require '../../../examples/filepane/filepane.php';

$d = sys_get_temp_dir() . '/qv_filepane_' . getmypid();
@mkdir("$d/root/Sub", 0777, true);
@mkdir("$d/root/alpha");
@mkdir("$d/elsewhere");
file_put_contents("$d/root/b.txt", 'b');
file_put_contents("$d/root/A.txt", 'a');
file_put_contents("$d/elsewhere/dropped.txt", 'dropped');
$d = realpath($d);

$pane = new FilePane("$d/root");
$pane->form->visible = true;
check_same($pane->entries(), ['alpha/', 'Sub/', 'A.txt', 'b.txt'], 'folders first, each group in natural order');
check_same([$pane->form->caption, $pane->status->caption], ['root', '2 folders, 2 files'], 'caption and status');

$pane->list->selected(1);
$pane->list->fire('OnDblClick');
check_same([$pane->folder, $pane->entries()], ["$d/root/Sub", []], 'a double-click opens the selected folder');
$pane->up->fire('OnClick');
check_same($pane->folder, "$d/root", 'Up opens the parent');

$pane->path->text = "$d/elsewhere";
$pane->path->fire('OnKeyPress', ["\r"]);
check_same([$pane->folder, $pane->entries()], ["$d/elsewhere", ['dropped.txt']], 'Enter in the path opens the typed folder');
$pane->path->text = "$d/missing";
$pane->path->fire('OnKeyPress', ["\r"]);
check_same([$pane->folder, $pane->status->caption], ["$d/elsewhere", "Cannot open $d/missing"], 'a missing folder is refused');

$pane->open("$d/root");
$pane->drop->fire('OnDropFiles', ["$d/elsewhere/dropped.txt\r\n$d/elsewhere\r\n", 10, 10]);
check_same(file_get_contents("$d/root/dropped.txt"), 'dropped', 'a dropped file is copied into the shown folder');
check(str_ends_with($pane->status->caption, 'copied 1'), 'folders are skipped: ' . $pane->status->caption);
check(in_array('dropped.txt', $pane->entries(), true), 'and the list shows it');
exec('rm -rf ' . escapeshellarg($d));
done();
