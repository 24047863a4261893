<?php
// The file manager pane example, run headless: the list's columns, icons and order, the tree
// read as folders expand and following the shown folder, opening folders by double-click, by
// the tree and by a typed path, Up, sorting by each column, renaming through the edit event,
// moving entries (never a folder into itself), deleting, and files dropped onto it copied in.
// expect-stderr: Cannot rename data.txt to b.txt
// expect-stderr: Delete 2 items?
require '../lib/check.php';
require '../../../examples/filepane/filepane.php';

$d = sys_get_temp_dir() . '/qv_filepane_' . getmypid();
@mkdir("$d/root/Sub/deep", 0777, true);
@mkdir("$d/root/alpha");
@mkdir("$d/elsewhere");
file_put_contents("$d/root/b.txt", 'bb');
file_put_contents("$d/root/A.txt", 'a');
file_put_contents("$d/root/pic.png", str_repeat('p', 2000));
file_put_contents("$d/root/data.bin", '');
foreach (['A.txt', 'b.txt', 'data.bin', 'pic.png'] as $i => $name) touch("$d/root/$name", 1000000000 + $i * 1000);
file_put_contents("$d/elsewhere/dropped.txt", 'dropped');
$d = realpath($d);

$pane = new FilePane("$d/root");
$pane->form->visible = true;
$rows = fn () => array_map(fn ($i) => [$i->caption, ...$i->subItems, $i->imageIndex], $pane->list->items->toArray());
$names = fn () => array_column($rows(), 0);
check_same($names(), ['alpha', 'Sub', 'A.txt', 'b.txt', 'data.bin', 'pic.png'], 'folders first, each group in natural order');
check_same(array_map(fn ($r) => array_slice($r, 1, 2), $rows()),
    [['', 'Folder'], ['', 'Folder'], ['1 byte', 'Text'], ['2 bytes', 'Text'], ['0 bytes', 'File'], ['2.0 KB', 'Image']],
    'size and type columns');
check_same(array_column($rows(), 4), [0, 0, 1, 1, 4, 2], 'an icon for each kind');
check_same($rows()[2][3], date('Y-m-d H:i', 1000000000), 'modified column');
check_same([$pane->form->caption, $pane->statusText()], ['root', '6 items, 2.0 KB'], 'caption and status');
check_same($pane->path->text, "$d/root", 'the path shows the folder');

// The tree: the top folder with a pending child until it is expanded; subfolders then.
$top = $pane->tree->items->toArray()[0];
check_same([$top->text, $top->imageIndex, $pane->tree->selected() === $top], ['root', 0, true], 'the top node is the shown folder');
check_same($pane->tree->treeText(), "root\r\n\t…\r\n", 'subfolders are not read before expanding');
$top->expanded = true;
check_same($pane->tree->treeText(), "root\r\n\talpha\r\n\tSub\r\n\t\t…\r\n", 'expanding reads the subfolders');

// Selecting a folder in the tree shows it, and showing a folder selects its node.
$pane->tree->select($top->child(1));
check_same([$pane->folder, $names()], ["$d/root/Sub", ['deep']], 'a node selected in the tree opens its folder');
$pane->open("$d/root/Sub/deep");
check_same([$pane->tree->selected()->path(), $top->child(1)->expanded], [['root', 'Sub', 'deep'], true],
    'the node of the shown folder is selected, the folders above it expanded');
$pane->up->fire('OnClick');
$pane->up->fire('OnClick');
check_same($pane->folder, "$d/root", 'Up opens the parent');

$pane->list->items[1]->selected = true;
$pane->list->fire('OnDblClick');
check_same($pane->folder, "$d/root/Sub", 'a double-click opens the selected folder');
$pane->path->text = "$d/elsewhere";
$pane->path->fire('OnKeyPress', ["\r"]);
check_same([$pane->folder, $names(), $pane->root], ["$d/elsewhere", ['dropped.txt'], "$d/elsewhere"],
    'Enter in the path opens the typed folder; one outside the tree becomes its top');
$pane->path->text = "$d/missing";
$pane->path->fire('OnKeyPress', ["\r"]);
check_same([$pane->folder, $pane->statusText()], ["$d/elsewhere", "Cannot open $d/missing"], 'a missing folder is refused');
$pane->open($d);
$pane->open("$d/root");
check_same([$pane->root, $pane->tree->selected()->path()], [$d, [basename($d), 'root']], 'Up above the top widens the tree');

// Sorting: each column through the list's compare event, then descending; folders first.
foreach ([0 => ['A.txt', 'b.txt', 'data.bin', 'pic.png'], 1 => ['data.bin', 'A.txt', 'b.txt', 'pic.png'],
          2 => ['data.bin', 'pic.png', 'A.txt', 'b.txt'], 3 => ['A.txt', 'b.txt', 'data.bin', 'pic.png']] as $column => $files) {
    $pane->sortColumn = $column;
    foreach ([false, true] as $descending) {
        $pane->descending = $descending;
        $pane->list->sortType = 'stText';
        $want = $descending ? array_merge(['Sub', 'alpha'], array_reverse($files)) : array_merge(['alpha', 'Sub'], $files);
        check_same($names(), $want, "sorted by column $column" . ($descending ? ' descending' : ''));
    }
}
$pane->sortColumn = 0;
$pane->descending = false;
$pane->open("$d/root");

// Renaming through the edit event renames the real file and keeps its row up to date;
// a name in use is refused.
$item = $pane->list->items[4];
$pane->list->fire('OnEdited', [$item->handle(), 'data.txt']);
check_same([is_file("$d/root/data.txt"), file_exists("$d/root/data.bin"), $item->subItems[1], $item->imageIndex],
    [true, false, 'Text', 1], 'a rename renames the file');
$item->caption = 'data.txt'; // as the control stores the edited text
$pane->list->fire('OnEdited', [$item->handle(), 'b.txt']);
check_same([is_file("$d/root/data.txt"), file_get_contents("$d/root/b.txt")], [true, 'bb'], 'a name in use is refused');

// Moving: files and folders into another folder, never a folder into itself or below itself.
check_same($pane->moveInto(['A.txt', 'alpha'], "$d/root/Sub"), 2, 'two entries moved');
check_same([is_file("$d/root/Sub/A.txt"), is_dir("$d/root/Sub/alpha"), in_array('A.txt', $names(), true)], [true, true, false],
    'the moved entries are in the target and gone from the list');
check(str_ends_with($pane->statusText(), 'moved 2'), 'the status says so: ' . $pane->statusText());
check_same($pane->moveInto(['Sub'], "$d/root/Sub/alpha"), 0, 'a folder does not move below itself');
check_same($pane->moveInto(['Sub'], "$d/root/Sub"), 0, 'nor into itself');
check_same([is_dir("$d/root/Sub/alpha"), str_ends_with($pane->statusText(), 'cannot move Sub')], [true, true], 'and it stays');

// Deleting the selected entries (a folder with what it holds) after the confirmation.
foreach ($pane->list->items as $i) $i->selected = in_array($i->caption, ['Sub', 'pic.png'], true);
check_same($pane->deleteSelected(), 2, 'two entries deleted');
check_same([file_exists("$d/root/Sub"), file_exists("$d/root/pic.png"), $names()], [false, false, ['b.txt', 'data.txt']],
    'they are gone from the folder and the list');
check(!str_contains($pane->tree->treeText(), 'Sub'), 'and the tree');

check_same(FilePane::kindOf('x.TXT') . FilePane::kindOf('y.tar.gz') . FilePane::kindOf('z'), '134', 'kinds by extension');
$pane->list->items[0]->selected = true;
check(str_starts_with($pane->details('b.txt'), "b.txt\nFolder: $d/root\nType: Text\nSize: 2 bytes (2 bytes)"), 'details of a file');

$pane->drop->fire('OnDropFiles', ["$d/elsewhere/dropped.txt\r\n$d/elsewhere\r\n", 10, 10]);
check_same(file_get_contents("$d/root/dropped.txt"), 'dropped', 'a dropped file is copied into the shown folder');
check(str_ends_with($pane->statusText(), 'copied 1'), 'folders are skipped: ' . $pane->statusText());
check(in_array('dropped.txt', $names(), true), 'and the list shows it');
exec('rm -rf ' . escapeshellarg($d));
done();
