<?php
// File manager pane: `quorvale -run examples/filepane/main.php [folder]`.
require __DIR__ . '/filepane.php';

$args = array_slice($argv, 1);
$pane = new FilePane($args[0] ?? getcwd());
$pane->form->onClose = fn () => application_terminate();
$pane->form->visible = true;
