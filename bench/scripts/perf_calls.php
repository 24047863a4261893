<?php
// Phases of N calls each, separated by usleep(0): under callgrind with --dump-before=zif_usleep
// each phase's instructions land in a dump of its own (see bench/run_all.sh).
$n = (int)($argv[1] ?? 20000);
$form = gui_create('TForm', 0);
$b = gui_create('TButton', $form);
gui_parent($b, $form);
$count = 0;
event_set($b, 'OnClick', function ($s) { $GLOBALS['count']++; });
$plain = function ($s) { $GLOBALS['count']++; };
// warm-up, so that every path has run once before it is counted
for ($i = 0; $i < 100; $i++) { abs($i); control_visible($b, null); event_run($b, 'OnClick', null); $plain($b); }
usleep(0); for ($i = 0; $i < $n; $i++) { }
usleep(0); for ($i = 0; $i < $n; $i++) { abs($i); }
usleep(0); for ($i = 0; $i < $n; $i++) { control_visible($b, null); }
usleep(0); for ($i = 0; $i < $n; $i++) { u8chr($i); }
usleep(0); for ($i = 0; $i < $n; $i++) { event_run($b, 'OnClick', null); }
usleep(0); for ($i = 0; $i < $n; $i++) { $plain($b); }
usleep(0); for ($i = 0; $i < $n; $i++) { gui_propGet($b, 'Width'); }
usleep(0);
application_terminate();
