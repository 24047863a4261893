<?php
// Started by other_client_typing.php: a focused edit that writes its text to the file named
// by the first argument when Return is pressed, then ends. "<file>.ready" tells that the
// edit has the focus.
require 'quorvale.php';
[, $file, $caption] = $argv;
$form = new TForm();
$form->caption = $caption;
$form->left = 500; $form->top = 400; $form->width = 300; $form->height = 100;
$edit = new TEdit($form);
$edit->parent = $form; $edit->left = 10; $edit->top = 10; $edit->width = 250;
$done = false;
$edit->onKeyDown = function ($sender, &$key, $shift) use ($edit, $file, &$done) {
    if ($key != 13) return;
    file_put_contents($file . '.tmp', $edit->text);
    rename($file . '.tmp', $file);
    $done = true;
};
$form->visible = true;
for ($i = 0; $i < 20; $i++) { application_processmessages(); delay(10); }
$edit->setFocus();
for ($i = 0; $i < 20; $i++) { application_processmessages(); delay(10); }
touch($file . '.ready');
for ($i = 0; $i < 1000 && !$done; $i++) { application_processmessages(); delay(10); }
application_terminate();
