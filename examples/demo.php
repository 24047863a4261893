<?php
// A first Quorvale program: greets the user and ends.
$who = getenv("USER") ?: "there";
gui_message("Hello, $who! This is Quorvale " . PHP_VERSION . " running PHP on the desktop.");
if (gui_confirm("Show the build time?")) {
    $days = getbuildtime();
    gui_message('Built ' . date('Y-m-d H:i', (int)round(($days - 25569) * 86400)) . ' (UTC)');
}
application_terminate();
