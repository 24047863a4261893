<?php
// Form designer: `quorvale -run examples/designer/main.php [form file]`;
// `... main.php --list file` prints the controls of a form file (name, class, bounds) and ends.
require __DIR__ . '/designer.php';

// The arguments after the script (or after the packed program's name).
$args = array_slice($argv, 1);
$designer = new FormDesigner();
$designer->form->onClose = fn () => application_terminate();
if (($args[0] ?? '') === '--list') {
    if ($designer->open($args[1] ?? '')) {
        foreach ($designer->designControls() as $c) {
            printf("%s: %s %d,%d %dx%d\n", $c->name, $c->className(), $c->left, $c->top, $c->width, $c->height);
        }
    }
    application_terminate();
    return;
}
if (isset($args[0])) $designer->open($args[0]);
$designer->show();
