<?php
// Docking through the _Docking functions: a managed dock site's clients, their arrangement
// and orientations, the layout file (exact bytes of an empty site, a round trip, the older
// version, a refused version), floating forms, the basic dock step, the window rectangle,
// the dock events and a site freed from inside one, and the failures that end in null.
require '../lib/check.php';

$tmp = sys_get_temp_dir() . '/qv_dock_' . getmypid();
@mkdir($tmp);
$file = "$tmp/layout.bin";

$form = gui_create('TForm', 0);
foreach (['Left' => 60, 'Top' => 40, 'ClientWidth' => 600, 'ClientHeight' => 400] as $p => $v) gui_propSet($form, $p, $v);
$site = gui_create('TPanel', $form);
gui_parent($site, $form);
gui_propSet($site, 'Name', 'Site');
foreach (['Left' => 0, 'Top' => 0, 'Width' => 400, 'Height' => 300, 'BevelOuter' => 'bvNone'] as $p => $v) gui_propSet($site, $p, $v);
gui_propSet($site, 'DockSite', true);
gui_propSet($site, 'UseDockManager', true);
$clients = [];
foreach (['A', 'B', 'C'] as $name) {
    $c = gui_create('TPanel', $form);
    gui_parent($c, $form);
    gui_propSet($c, 'Name', $name);
    foreach (['Left' => 420, 'Top' => 10, 'Width' => 100, 'Height' => 80] as $p => $v) gui_propSet($c, $p, $v);
    $clients[$name] = $c;
}
[$a, $b, $c] = array_values($clients);
gui_propSet($form, 'Visible', true);

function bounds($h) { return [control_x($h, null), control_y($h, null), control_w($h, null), control_h($h, null)]; }
function layout_bytes($version, $flags, $hidden, $zones) {
    $s = pack('V', $version) . $flags . pack('V', count($hidden));
    foreach ($hidden as $n) $s .= pack('V', strlen($n)) . $n;
    $s .= pack('V', 10000);
    foreach ($zones as [$level, $orient, $limit, $name]) $s .= pack('VCV', $level, $orient, $limit) . pack('V', strlen($name)) . $name;
    return $s . pack('V', 0xFFFFFFFF);
}
// The zone records of a saved layout: [level, orientation, limit, name] each.
function zones_of($bytes) {
    $at = 10;
    $hidden = [];
    $n = unpack('V', $bytes, 6)[1];
    for ($i = 0; $i < $n; $i++) {
        $len = unpack('V', $bytes, $at)[1];
        $hidden[] = substr($bytes, $at + 4, $len);
        $at += 4 + $len;
    }
    $at += 4;
    $zones = [];
    while (($level = unpack('l', $bytes, $at)[1]) >= 0) {
        [$orient, $limit, $len] = array_values(unpack('Co/Vl/Vn', $bytes, $at + 4));
        $zones[] = [$level, $orient, $limit, substr($bytes, $at + 13, $len)];
        $at += 13 + $len;
    }
    return [$hidden, $zones, $at + 4 === strlen($bytes)];
}

// An empty site: version, relative sizes, no orientation, no hidden clients, the top zone.
control_docksave($site, $file);
check_same(bin2hex(file_get_contents($file)), bin2hex(layout_bytes(0x00080000, "\x01\x00", [], [[0, 0, 10000, '']])),
           'empty site layout bytes');
check_same(control_dockclientcount($site), 0, 'no clients yet');

// Docking: the first client fills the site below its caption bar; the next ones split.
$events = [];
event_set($site, 'OnDockDrop', function ($s, $src, $x, $y) use (&$events) { $events[] = ['drop', gui_class($src)]; });
check_same(control_manualdock($a, $site, 3), true, 'A docks');
check_same(cntr_parent($a, null), $site, 'A is on the site');
[$ax, $ay, $aw, $ah] = bounds($a);
check_same([$ax, $aw, $ay + $ah], [0, 400, 300], 'A fills the site');
check($ay >= 12 && $ay <= 30, "A leaves room for a caption bar (top $ay)");
check_same(control_manualdock($b, $site, 4), true, 'B docks right');
check_same(control_manualdock($c, $site, 2), true, 'C docks at the bottom');
check_same($events, [['drop', 'TDragDockObject'], ['drop', 'TDragDockObject'], ['drop', 'TDragDockObject']], 'a drop event each');
check_same(control_dockclientcount($site), 3, 'three clients');
check_same([control_dockclient($site, 0), control_dockclient($site, 2)], [$a, $c], 'clients in docking order');
check_same(array_map('control_dockorientation', [$a, $b, $c]), [2, 2, 1], 'orientations: A, B side by side, C below');
[$ax, $ay, $aw, $ah] = bounds($a);
[$bx, $by, $bw, $bh] = bounds($b);
[$cx, $cy, $cw, $ch] = bounds($c);
check($ax === 0 && $ax + $aw === $bx && $bx + $bw === 400, "A and B share the width: A $ax+$aw, B $bx+$bw");
check($ay === $by && $ay + $ah < $cy && $cy + $ch === 300 && $cw === 400, "C spans the bottom: A top $ay h $ah, C $cy+$ch");
check($ch > 0 && $ch <= 150, "C takes its own height at most half the site: $ch");
check_same(control_dockwidth($b), $bw, 'window width');
check_same(control_dockheight($b), $bh, 'window height');
check_same([control_dockleft($b) - control_dockleft($site), control_docktop($b) - control_docktop($site)], [$bx, $by],
           'window position on the screen');

// Save, rearrange, load: the same arrangement again.
$before = [bounds($a), bounds($b), bounds($c)];
control_docksave($site, "$tmp\\layout.bin");
$saved = file_get_contents($file);
[$hidden, $zones, $ended] = zones_of($saved);
check_same(substr($saved, 0, 6), pack('V', 0x00080000) . "\x01\x01", 'version, relative sizes, top orientation');
check($ended, 'the end marker closes the layout');
check_same(array_map(fn ($z) => [$z[0], $z[1], $z[3]], $zones), [[0, 1, ''], [1, 2, ''], [2, 0, 'A'], [2, 0, 'B'], [1, 0, 'C']],
           'zones depth first: level, orientation, name');
check_same($zones[2][2], (int)round(($ax + $aw) * 10000 / 400), 'a limit relative to the site');
check_same(control_manualfloat($b, 300, 200, 500, 360), true, 'B floats');
$float = cntr_parent($b, null);
check_same(gui_class($float), 'TCustomDockForm', 'in the toolkit floating form');
check_same(control_dockclientcount($site), 2, 'two left docked');
check_same(control_dockorientation($b), 0, 'a floating client has no orientation');
check_same(control_dockclientcount($float), 1, 'the floating form holds B');
check_same(control_manualdock($c, $site, 3), true, 'C moves to the left');
check($before[2] !== bounds($c), 'C moved');
control_dockload($site, $file);
check_same([bounds($a), bounds($b), bounds($c)], $before, 'the loaded layout gives the saved arrangement');
check_same(cntr_parent($b, null), $site, 'B docked back from its floating form');
check_same(control_dockclientcount($site), 3, 'three clients after loading');

// Hidden clients are listed by name and docked hidden on loading.
control_visible($b, false);
control_docksave($site, $file);
[$hidden, $zones] = zones_of(file_get_contents($file));
check_same($hidden, ['B'], 'the hidden client by name');
check_same(control_w($a, null), 400, 'A takes the width of hidden B');
control_visible($b, true);
control_dockload($site, $file);
check_same(control_visible($b, null), false, 'B hidden after loading');
control_visible($b, true);
check_same([bounds($a), bounds($b), bounds($c)], $before, 'shown again in its place');

// The older version: absolute limits, no flag bytes; an unknown name is skipped.
file_put_contents($file, layout_bytes(0x00040000, '', [], [[0, 2, 400, ''], [1, 0, 100, 'A'], [1, 0, 200, 'Missing'],
                                                              [1, 0, 300, 'B'], [1, 0, 400, 'C']]));
control_dockload($site, $file);
check_same(array_map(fn ($h) => [control_x($h, null), control_w($h, null)], [$a, $b, $c]), [[0, 100], [100, 200], [300, 100]],
           'old layout: columns at absolute limits, the missing zone skipped');
check_same(array_map('control_dockorientation', [$a, $b, $c]), [2, 2, 2], 'old layout orientations');

// Refused: another version, a missing file, a site without manager; the layout stays.
$now = [bounds($a), bounds($b), bounds($c)];
file_put_contents($file, layout_bytes(0x00070000, "\x01\x00", [], [[0, 0, 10000, '']]));
check_same(control_dockload($site, $file), null, 'another version');
check_same(control_dockload($site, "$tmp/none.bin"), null, 'a missing file');
check_same([bounds($a), bounds($b), bounds($c)], $now, 'the layout stayed');
$plain = gui_create('TPanel', $form);
gui_parent($plain, $form);
gui_propSet($plain, 'DockSite', true);
check_same(control_dockload($plain, $file), null, 'a site without dock manager');

// Other failures end in null.
check_same(control_dockclient($site, 3), null, 'index past the clients');
check_same(control_dockclient($site, -1), null, 'index -1');
check_same(control_dockclientcount(null), null, 'no site');
check_same(control_manualdock($a, null, 3), null, 'no site to dock into');
check_same(control_dockorientation(gui_create('TStringList', 0)), null, 'not a control');
$label = gui_create('TLabel', $form);
gui_parent($label, $form);
check_same(control_dockleft($label), null, 'a control without window');
check_same(control_manualdock($a, $plain, 3) && cntr_parent($a, null) === $plain, true, 'a site without manager takes the client');
check_same(control_dockclientcount($plain), 1, 'one client there');

// The basic dock step: the client leaves its site and sits at the rectangle.
control_dock($a, $site, 5, 6, 105, 56);
check_same([cntr_parent($a, null), bounds($a), control_dockclientcount($plain)], [$site, [5, 6, 100, 50], 0], 'basic dock step');

// The host's floating style and drag object.
control_floatstyle($b);
check_same(control_manualfloat($b, 300, 200, 500, 360), true, 'B floats in its style');
$cep = cntr_parent($b, null);
check_same(gui_class($cep), 'TCustomDockFormCep', 'the captioned floating form');
gui_propSet($b, 'Hint', 'Tools');
check_same(control_manualdock($b, $plain, 4) && control_manualfloat($b, 10, 10, 200, 100), true, 'redocked and floated');
check_same(gui_propGet(cntr_parent($b, null), 'Caption'), 'Tools', 'the floating form takes the client hint');
$obj = control_dragobject($b);
check_same(gui_class($obj), 'TDragDockObjectCep', 'a drag object');
check_same(control_dragobject(null), null, 'no drag object without control');

// OnUnDock may refuse; OnEndDock is the drag's; a site freed inside its event is safe.
event_set($site, 'OnUnDock', function ($s, $client, $target, &$allow) use (&$events, $c) {
    $events[] = ['undock', $client === $c, $target];
    $allow = false;
});
$events = [];
check_same(control_manualdock($c, $plain, 3), false, 'undock refused');
check_same([cntr_parent($c, null), $events], [$site, [['undock', true, $plain]]], 'C stays');
// Freed from inside the events: the client leaving in OnUnDock, a site in its OnDockDrop.
event_set($site, 'OnUnDock', function ($s, $client, $target, &$allow) { gui_destroy($client); });
check_same(control_manualfloat($c, 50, 60, 250, 200), true, 'C floats while it is freed');
check_same(gui_class($c), '', 'C is gone');
check_same(control_dockclientcount($site), 1, 'the site lost C');
$site2 = gui_create('TPanel', $form);
gui_parent($site2, $form);
gui_propSet($site2, 'DockSite', true);
gui_propSet($site2, 'UseDockManager', true);
$d = gui_create('TPanel', $form);
gui_parent($d, $form);
event_set($site2, 'OnDockDrop', function ($s, $src, $x, $y) { gui_destroy($s); });
check_same(control_manualdock($d, $site2, 5), true, 'D docks while the site is freed');
check_same([gui_class($site2), gui_class($d)], ['', ''], 'the site went with its client');
check_same(control_dockclientcount($site), 1, 'the other site is unchanged');

array_map('unlink', glob("$tmp/*"));
rmdir($tmp);
done();
