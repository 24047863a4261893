<?php
// Cost per call of a declared function, a direct function and the engine's own abs().
$first = microtime(true);
$err = fopen('php://stderr', 'w');
fwrite($err, sprintf("FIRST_STATEMENT %.6f\n", $first));
$n = 1000000;
$t = hrtime(true); for ($i = 0; $i < $n; $i++) { } $empty = hrtime(true) - $t;
$t = hrtime(true); for ($i = 0; $i < $n; $i++) { abs($i); } $abs = hrtime(true) - $t;
$t = hrtime(true); for ($i = 0; $i < $n; $i++) { getresource($i); } $declared = hrtime(true) - $t;
$t = hrtime(true); for ($i = 0; $i < $n; $i++) { u8chr($i); } $direct = hrtime(true) - $t;
fwrite($err, sprintf("empty loop        %6.1f ns per iteration\n", $empty / $n));
fwrite($err, sprintf("abs()             %6.1f ns per call (loop included)\n", $abs / $n));
fwrite($err, sprintf("declared function %6.1f ns per call (getresource, loop included)\n", $declared / $n));
fwrite($err, sprintf("direct function   %6.1f ns per call (u8chr, loop included)\n", $direct / $n));
fwrite($err, sprintf("ratio declared/abs %.2f, direct/abs %.2f (loop subtracted: %.2f, %.2f)\n",
    $declared / $abs, $direct / $abs, ($declared - $empty) / max(1, $abs - $empty), ($direct - $empty) / max(1, $abs - $empty)));
application_terminate();
