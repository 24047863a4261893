<?php
// The folder picker twice: cancelled, then accepted where it opened (the driver presses the keys).
$root = getenv('PICK_ROOT');
fwrite(STDERR, "SHOWN\n");
$first = select_directory('Pick a folder', $root);
fwrite(STDERR, 'FIRST ' . var_export($first, true) . "\n");
$second = select_directory('Pick a folder', str_replace('/', '\\', $root));
fwrite(STDERR, 'SECOND ' . var_export($second, true) . "\n");
application_terminate();
