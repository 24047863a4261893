<?php
// Cost of one event dispatch to a script callback next to a plain function call, then
// clicks synthesized by the X server (driven by bench/events_click.sh) reaching a callback.
$err = fopen('php://stderr', 'w');
function plain($s) { return $s; }
$form = gui_create('TForm', 0);
foreach (['Left' => 100, 'Top' => 100, 'ClientWidth' => 200, 'ClientHeight' => 100, 'Caption' => 'Bench',
          'Position' => 'poDesigned'] as $k => $v) gui_propSet($form, $k, $v);
$b = gui_create('TButton', $form);
gui_parent($b, $form);
foreach (['Left' => 10, 'Top' => 10, 'Width' => 100, 'Height' => 40] as $k => $v) gui_propSet($b, $k, $v);
$count = 0;
event_set($b, 'OnClick', function ($s) { $GLOBALS['count']++; });
$n = 100000;
$t = hrtime(true); for ($i = 0; $i < $n; $i++) { plain($i); } $p = hrtime(true) - $t;
$t = hrtime(true); for ($i = 0; $i < $n; $i++) { event_run($b, 'OnClick', null); } $e = hrtime(true) - $t;
fwrite($err, sprintf("plain PHP function call: %8.1f ns\n", $p / $n));
fwrite($err, sprintf("event_run to a callback: %8.1f ns\n", $e / $n));
$count = 0;
$clicks = (int)(getenv('QV_BENCH_CLICKS') ?: 200);
$first = 0;
event_set($b, 'OnClick', function ($s) use ($clicks) {
    global $count, $first, $err;
    if ($count++ === 0) $first = hrtime(true);
    if ($count === $clicks) {
        fwrite($err, sprintf("synthesized click to callback: %8.1f us per click (%d clicks, X server round trip included)\n",
            (hrtime(true) - $first) / 1000 / ($clicks - 1), $clicks));
        application_terminate();
    }
});
gui_propSet($form, 'Visible', true);
fwrite($err, "READY\n");
