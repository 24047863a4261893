<?php
// The Quorvale object library: toolkit classes as PHP objects.
//
//   require 'quorvale.php';
//   $form = new TForm();
//   $button = new TButton($form);          // owned by the form and shown on it
//   $button->caption = 'OK';
//   $button->onClick = fn (TButton $sender) => $form->close();
//
// The host puts this folder on the default include_path; a packed application that
// requires this file gets the library packed with it.
if (!class_exists('QuorvaleObject', false)) {
    require __DIR__ . '/quorvale/runtime.php';
    require __DIR__ . '/quorvale/methods.php';
    require __DIR__ . '/quorvale/classes.php';
    require __DIR__ . '/quorvale/host.php';
}
