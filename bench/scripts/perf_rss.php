<?php
// Resident memory with an empty form shown and the message queue drained.
$form = gui_create('TForm', 0);
gui_propSet($form, 'Visible', true);
application_processmessages();
preg_match('/VmRSS:\s+(\d+)/', file_get_contents('/proc/self/status'), $m);
fwrite(STDERR, "RSS_KB $m[1]\n");
application_terminate();
