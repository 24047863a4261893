<?php
// The file manager pane example under real input. The pane says on stderr what it shows
// whenever that changes (the status line, the list's order, the tree's nodes, the folder)
// with the screen points of the list's rows and the tree's nodes, so the driver can aim at
// them; it ends once the shown folder is "deep".
require 'lib.php';
require '../../../examples/filepane/filepane.php';

$pane = new FilePane($argv[1]);
$pane->form->visible = true;

// Screen points of the list's rows and the tree's nodes, found through itemAt and nodeAt.
function row_points(FilePane $pane): array
{
    $list = $pane->list;
    $spans = [];
    for ($y = 0; $y < $list->height; $y++) {
        $item = $list->itemAt(40, $y);
        if ($item !== null) $spans[$item->caption][] = $y;
    }
    $points = [];
    foreach ($spans as $name => $ys) {
        $points[] = "ROW $name " . ($list->screenX() + 60) . ' ' . ($list->screenY() + intdiv(min($ys) + max($ys), 2));
    }
    return $points;
}

function node_points(FilePane $pane): array
{
    $tree = $pane->tree;
    $spans = [];
    $nodes = [];
    for ($y = 0; $y < $tree->height; $y++) {
        $node = $tree->nodeAt(60, $y);
        if ($node === null) continue;
        $key = implode('/', $node->path());
        $spans[$key][] = $y;
        $nodes[$key] = $node;
    }
    $points = [];
    foreach ($spans as $key => $ys) {
        $x = $tree->screenX() + ($nodes[$key]->level + 1) * $tree->indent + 30;
        $points[] = "NODE $key $x " . ($tree->screenY() + intdiv(min($ys) + max($ys), 2));
    }
    return $points;
}

$said = [];
$tell = function (string $key, array $lines) use (&$said) {
    $text = implode("\n", $lines);
    if (($said[$key] ?? null) === $text) return;
    $said[$key] = $text;
    foreach ($lines as $line) say($line);
};
$timer = new TTimer($pane->form);
$timer->interval = 100;
$started = false;
$timer->onTimer = function () use ($pane, $tell, &$started) {
    $tell('status', ['STATUS ' . $pane->statusText()]);
    $tell('list', array_merge(['LIST ' . implode('|', $pane->entries())], row_points($pane)));
    $tell('tree', array_merge(['TREE ' . str_replace(["\r\n", "\t"], ['|', '-'], rtrim($pane->tree->treeText()))], node_points($pane)));
    $tell('folder', ['FOLDER ' . basename($pane->folder)]);
    // A strip through the rows' icons, and the middle of the Size column's header.
    $list = $pane->list;
    $tell('icons', ['ICONS ' . ($list->screenX() + 12) . ' ' . $list->screenY() . ' ' . $list->height]);
    $tell('head', ['HEAD ' . ($list->screenX() + $list->columns[0]->width + 30) . ' ' . ($list->screenY() + 10)]);
    if (!$started) {
        $started = true;
        say('SHOWN');
    }
    if (basename($pane->folder) === 'deep') {
        say('OPENED deep');
        application_terminate();
    }
};
