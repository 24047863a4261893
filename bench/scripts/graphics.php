<?php
// Canvas and picture costs seen from a script: canvas_lineto on a bitmap, a native call that
// does nothing but find the canvas (canvas_pen), and decoding a JPEG file with picture_loadstr.
// Prints "NAME value" lines for bench_graphics.
$err = fopen('php://stderr', 'w');
$b = tbitmap_create();
bitmap_size($b, 400, 400);
$c = bitmap_canvas($b);
$n = 200000;
$t = hrtime(true); for ($i = 0; $i < $n; $i++) { } $empty = hrtime(true) - $t;
$t = hrtime(true); for ($i = 0; $i < $n; $i++) { canvas_pen($c); } $call = hrtime(true) - $t;
canvas_moveto($c, 0, 0);
$t = hrtime(true);
for ($i = 0; $i < $n; $i++) canvas_lineto($c, ($i * 37) % 400, ($i * 91) % 400);
$line = hrtime(true) - $t;
fwrite($err, sprintf("SCRIPT_CALL_NS %.1f\n", ($call - $empty) / $n));
fwrite($err, sprintf("SCRIPT_LINETO_NS %.1f\n", ($line - $empty) / $n));
$jpeg = file_get_contents($argv[1]);
$img = gui_create('TImage', 0);
$pic = gui_propGet($img, 'Picture');
$best = PHP_INT_MAX;
for ($k = 0; $k < 5; $k++) {
    $t = hrtime(true);
    picture_loadstr($pic, $jpeg, 'jpg');
    $best = min($best, hrtime(true) - $t);
    picture_clear($pic);
}
fwrite($err, sprintf("SCRIPT_DECODE_MS %.2f\n", $best / 1e6));
application_terminate();
