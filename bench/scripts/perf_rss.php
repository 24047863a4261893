<?php
// Resident memory with an empty form shown and the message queue drained, and where it goes:
// resident kilobytes by mapping (file name, [heap], or anonymous), largest first.
$form = gui_create('TForm', 0);
gui_propSet($form, 'Visible', true);
application_processmessages();
preg_match('/VmRSS:\s+(\d+)/', file_get_contents('/proc/self/status'), $m);
fwrite(STDERR, "RSS_KB $m[1]\n");
$by = [];
$name = '';
foreach (file('/proc/self/smaps') as $line) {
    if (preg_match('/^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$/', $line, $h)) {
        $name = $h[1] === '' ? '[anonymous]' : basename($h[1]);
        if (preg_match('/^libQt6/', $name)) $name = 'libQt6*.so';
    } elseif (preg_match('/^Rss:\s+(\d+)/', $line, $r)) {
        $by[$name] = ($by[$name] ?? 0) + (int)$r[1];
    }
}
arsort($by);
$shown = 0;
foreach (array_slice($by, 0, 14, true) as $k => $kb) { fwrite(STDERR, "RSS_PART $kb $k\n"); $shown += $kb; }
fwrite(STDERR, "RSS_PART " . (array_sum($by) - $shown) . " (everything else)\n");
application_terminate();
