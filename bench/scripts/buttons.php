<?php
// Creating 1,000 buttons with five properties each, and the cost of property calls.
$err = fopen('php://stderr', 'w');
fwrite($err, sprintf("FIRST_STATEMENT %.6f\n", microtime(true)));
function rss_kb() { return (int)explode(' ', file_get_contents('/proc/self/statm'))[1] * 4; }
$form = gui_create('TForm', 0);
gui_propSet($form, 'Visible', true);
application_processmessages();
$before = rss_kb();
$t = hrtime(true);
$buttons = [];
for ($i = 0; $i < 1000; $i++) {
    $b = gui_create('TButton', $form);
    gui_parent($b, $form);
    gui_propSet($b, 'Left', ($i % 40) * 20);
    gui_propSet($b, 'Top', intdiv($i, 40) * 20);
    gui_propSet($b, 'Width', 18);
    gui_propSet($b, 'Caption', "b$i");
    gui_propSet($b, 'Hint', 'button');
    $buttons[] = $b;
}
$create = hrtime(true) - $t;
application_processmessages();
$after = rss_kb();
fwrite($err, sprintf("1,000 buttons with 5 properties each: %.1f ms\n", $create / 1e6));
fwrite($err, sprintf("memory per button (resident, after the first paint): %.1f KB\n", ($after - $before) / 1000));
$n = 1000000;
$b = $buttons[0];
$t = hrtime(true); for ($i = 0; $i < $n; $i++) { gui_propGet($b, 'Width'); } $get = hrtime(true) - $t;
$t = hrtime(true); for ($i = 0; $i < $n; $i++) { gui_propSet($b, 'Width', 18); } $set = hrtime(true) - $t;
fwrite($err, sprintf("gui_propGet: %.1f ns per call\n", $get / $n));
fwrite($err, sprintf("gui_propSet: %.1f ns per call (same value)\n", $set / $n));
application_terminate();
