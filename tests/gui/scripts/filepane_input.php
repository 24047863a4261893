<?php
// The file manager pane example under real input: files dragged from another program onto
// the list are copied into the shown folder; a double-click on a folder opens it.
require 'lib.php';
require '../../../examples/filepane/filepane.php';

$pane = new FilePane($argv[1]);
$pane->form->visible = true;
$timer = new TTimer($pane->form);
$timer->interval = 100;
$said = [];
$timer->onTimer = function () use ($pane, &$said) {
    if (!isset($said['shown'])) {
        $said['shown'] = true;
        say('SHOWN');
    }
    if (str_contains($pane->status->caption, 'copied') && !isset($said['copied'])) {
        $said['copied'] = true;
        say('STATUS ' . $pane->status->caption);
        say('LIST ' . implode('|', $pane->entries()));
    }
    if (basename($pane->folder) === 'inner') {
        say('OPENED ' . basename($pane->folder));
        application_terminate();
    }
};
