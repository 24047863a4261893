<?php
// Note pad: `quorvale -run examples/notepad/main.php [file]`;
// `... main.php --stats file` prints the file's line and word counts and ends.
require __DIR__ . '/notepad.php';

// The arguments after the script (or after the packed program's name).
$args = array_slice($argv, 1);
$pad = new NotePad();
$pad->form->onClose = fn () => application_terminate();
if (($args[0] ?? '') === '--stats') {
    $ok = $pad->open($args[1] ?? '');
    echo $ok ? count($pad->memo->lines) . ' lines, ' . str_word_count($pad->text()) . " words\n" : "cannot open\n";
    application_terminate();
    return;
}
if (isset($args[0])) $pad->open($args[0]);
$pad->show();
