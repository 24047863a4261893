<?php
// Adds N items to a shown report list view through listitems_command, each given a caption
// and one sub-item, first one by one, then again inside beginupdate/endupdate; then pages
// through the whole list. Prints the times in milliseconds.
// Each line gives the wall-clock time, then the process's CPU time (what a loaded machine does
// not change much).
// Usage: quorvale -run perf_listview.php N
$n = (int)($argv[1] ?? 100000);
$form = gui_create('TForm', 0);
gui_propSet($form, 'ClientWidth', 400);
gui_propSet($form, 'ClientHeight', 400);
$lv = gui_create('TListView', $form);
gui_parent($lv, $form);
gui_propSet($lv, 'Align', 'alClient');
gui_propSet($lv, 'ViewStyle', 'vsReport');
gui_propSet($form, 'Visible', true);
application_processmessages();
$items = gui_propGet($lv, 'Items');
function cpu_ms() {
    $u = getrusage();
    return ($u['ru_utime.tv_sec'] + $u['ru_stime.tv_sec']) * 1e3 + ($u['ru_utime.tv_usec'] + $u['ru_stime.tv_usec']) / 1e3;
}
function report($name, $t, $c, $per = 1) {
    fprintf(STDERR, "LISTVIEW %s %.3f %.3f\n", $name, (hrtime(true) - $t) / 1e6 / $per, (cpu_ms() - $c) / $per);
}

$fill = function () use ($items, $n) {
    for ($i = 0; $i < $n; $i++) {
        $item = listitems_command($items, 'add', null, null);
        listitem_prop($item, 'caption', "item $i");
    }
};
[$t, $c] = [hrtime(true), cpu_ms()];
$fill();
application_processmessages();
report('add', $t, $c);

listitems_command($items, 'clear', null, null);
[$t, $c] = [hrtime(true), cpu_ms()];
listitems_command($items, 'beginupdate', null, null);
$fill();
listitems_command($items, 'endupdate', null, null);
application_processmessages();
report('add_update', $t, $c);

// Page through all items: one page down and a repaint each step, timed per page.
$pages = 200;
[$t, $c] = [hrtime(true), cpu_ms()];
for ($p = 0; $p < $pages; $p++) {
    listitem_prop(listitems_command($items, 'get', intdiv(($p + 1) * ($n - 1), $pages), null), 'focused', true);
    control_repaint($lv);
    application_processmessages();
}
report('page', $t, $c, $pages);
application_terminate();
