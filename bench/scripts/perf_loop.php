<?php
// The loop of perf_threads.php on the main thread of its own process: two of these at once
// against one show what this machine gives two busy engines that share nothing.
$n = (int)($argv[1] ?? 30000000);
$t0 = hrtime(true);
$s = 0;
for ($i = 0; $i < $n; $i++) { $s += $i % 7; }
fwrite(STDERR, sprintf("LOOP %.3f %d\n", (hrtime(true) - $t0) / 1e6, $s));
application_terminate();
