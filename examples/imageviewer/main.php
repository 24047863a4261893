<?php
// Image viewer: `quorvale -run examples/imageviewer/main.php [picture]`.
require __DIR__ . '/viewer.php';

$args = array_slice($argv, 1);
$viewer = new ImageViewer();
$viewer->form->onClose = fn () => application_terminate();
if (isset($args[0])) $viewer->open($args[0]);
$viewer->show();
