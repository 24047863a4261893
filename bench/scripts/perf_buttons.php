<?php
// Creates N buttons (caption, bounds, enabled, hint) on a shown form; prints the time taken.
// Usage: quorvale -run perf_buttons.php N [count]; with "count" the loop is bracketed by
// usleep(0) calls (callgrind's dump points, see bench/run_all.sh) and nothing is painted.
$err = fopen('php://stderr', 'w');
$n = (int)($argv[1] ?? 1000);
$count = ($argv[2] ?? '') === 'count';
$form = gui_create('TForm', 0);
gui_propSet($form, 'Visible', true);
application_processmessages();
if ($count) usleep(0);
$t = hrtime(true);
for ($i = 0; $i < $n; $i++) {
    $b = gui_create('TButton', $form);
    gui_parent($b, $form);
    gui_propSet($b, 'Caption', "b$i");
    gui_propSet($b, 'Left', ($i % 40) * 20);
    gui_propSet($b, 'Top', intdiv($i, 40) % 40 * 20);
    gui_propSet($b, 'Width', 18);
    gui_propSet($b, 'Height', 18);
    gui_propSet($b, 'Enabled', ($i & 1) === 0);
    gui_propSet($b, 'Hint', 'button');
}
$create = hrtime(true) - $t;
if ($count) {
    usleep(0);
    application_terminate();
    return;
}
application_processmessages();
$shown = hrtime(true) - $t;
fwrite($err, sprintf("BUTTONS %d %.3f %.3f\n", $n, $create / 1e6, $shown / 1e6));
application_terminate();
