<?php
// The object library's cost next to the functions it calls: reading a property through the
// layer against gui_propGet, and a click fired through a callable bound with an event
// property against one bound with event_set (both fired with event_run).
// Run: build/quorvale -run bench/scripts/phplib.php   (goal: each ratio at most 1.5)
require 'quorvale.php';
$err = fopen('php://stderr', 'w');
$form = new TForm();
$b = new TButton($form);
$b->caption = 'Bench';
$h = $b->handle();
$n = 200000;

$best = function (callable $run) {
    $times = [];
    for ($r = 0; $r < 5; $r++) {
        $t = hrtime(true);
        $run();
        $times[] = hrtime(true) - $t;
    }
    return min($times);
};
$direct = $best(function () use ($h, $n) { for ($i = 0; $i < $n; $i++) gui_propGet($h, 'Caption'); });
$layer = $best(function () use ($b, $n) { for ($i = 0; $i < $n; $i++) $b->caption; });
$enumDirect = $best(function () use ($h, $n) { for ($i = 0; $i < $n; $i++) gui_propGet($h, 'Visible') === 'True'; });
$enumLayer = $best(function () use ($b, $n) { for ($i = 0; $i < $n; $i++) $b->visible; });

$count = 0;
event_set($h, 'OnClick', function ($sender) use (&$count) { $count++; });
$clickDirect = $best(function () use ($h, $n) { for ($i = 0; $i < $n; $i++) event_run($h, 'OnClick', null); });
$b->onClick = function (TButton $sender) use (&$count) { $count++; };
$clickLayer = $best(function () use ($h, $n) { for ($i = 0; $i < $n; $i++) event_run($h, 'OnClick', null); });

$line = fn ($what, $a, $b) => fwrite($err, sprintf("%-44s %8.1f ns  %8.1f ns  x %.2f\n", $what, $a / $n, $b / $n, $b / $a));
fwrite($err, sprintf("%-44s %11s  %11s\n", '', 'direct', 'layer'));
$line('string property read (Caption)', $direct, $layer);
$line('boolean property read (Visible)', $enumDirect, $enumLayer);
$line('click to a callback (event_run)', $clickDirect, $clickLayer);
application_terminate();
