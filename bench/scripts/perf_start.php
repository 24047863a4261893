<?php
// A form with one button; prints the wall-clock time of the form's first paint and ends.
$form = gui_create('TForm', 0);
gui_propSet($form, 'Caption', 'Start');
$b = gui_create('TButton', $form);
gui_parent($b, $form);
gui_propSet($b, 'Caption', 'Button');
event_set($form, 'OnPaint', function ($s) {
    fwrite(STDERR, sprintf("PAINTED %.6f\n", microtime(true)));
    application_terminate();
});
gui_propSet($form, 'Visible', true);
