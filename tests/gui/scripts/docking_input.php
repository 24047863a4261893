<?php
// Drag docking driven by real input: the driver drags a dockable panel into a dock site, out
// of it by its caption bar to float, and back; this script reports the dock events and where
// the panel ended up on stderr, and frees the site from inside its last drop.
require 'lib.php';
$form = test_form('Docker', 500, 300);
$site = place('TPanel', $form, ['Name' => 'Site', 'Left' => 0, 'Top' => 0, 'Width' => 300, 'Height' => 300,
                                'BevelOuter' => 'bvNone', 'Caption' => '']);
gui_propSet($site, 'DockSite', true);
gui_propSet($site, 'UseDockManager', true);
$p = place('TPanel', $form, ['Name' => 'Tool', 'Left' => 350, 'Top' => 20, 'Width' => 100, 'Height' => 80,
                             'Hint' => 'Tools', 'DragKind' => 'dkDock', 'DragMode' => 'dmAutomatic']);
control_floatstyle($p);
// A second site with a docked panel whose caption bar's close button the driver clicks.
$site2 = place('TPanel', $form, ['Left' => 320, 'Top' => 150, 'Width' => 170, 'Height' => 140, 'BevelOuter' => 'bvNone']);
gui_propSet($site2, 'DockSite', true);
gui_propSet($site2, 'UseDockManager', true);
$r = place('TPanel', $form, ['Name' => 'Other', 'Width' => 60, 'Height' => 40]);
control_manualdock($r, $site2, 3);
// A panel floating in the captioned form from the start, away from the drags: it follows the
// application's activation (topmost while active).
$fl = place('TPanel', $form, ['Width' => 120, 'Height' => 60, 'Hint' => 'Floater']);
control_floatstyle($fl);
control_manualfloat($fl, 1000, 700, 1120, 760);

function where($h) {
    return implode(' ', [control_dockleft($h), control_docktop($h), control_dockwidth($h), control_dockheight($h),
                         gui_class(cntr_parent($h, null))]);
}
$drops = 0;
event_set($p, 'OnStartDock', function ($sender, &$obj) {
    $obj = control_dragobject($sender);
    say('STARTDOCK ' . gui_class($obj));
});
$overs = [];
event_set($site, 'OnDockOver', function ($s, $src, $x, $y, $state, &$accept) use (&$overs) {
    $overs[$state] = true;
});
event_set($site, 'OnUnDock', function ($s, $client, $target, &$allow) { say('UNDOCK ' . var_export($target, true)); });
// The second drop frees the site, and the panel docked in it goes too: no end-dock event
// reaches the script any more.
event_set($site, 'OnDockDrop', function ($s, $src, $x, $y) use (&$drops, $site, $p, $form) {
    $drops++;
    say("DOCKDROP $drops " . gui_class($src));
    if ($drops !== 2) return;
    gui_destroy($site);
    $t = gui_create('TTimer', $form);
    gui_propSet($t, 'Interval', 300);
    event_set($t, 'OnTimer', function () use ($site, $p) {
        global $r, $site2;
        say('DONE ' . json_encode([gui_class($site), gui_class($p), control_visible($r, null),
                                   control_dockclientcount($site2)]));
        application_terminate();
    });
});
event_set($p, 'OnEndDock', function ($sender, $target, $x, $y) use (&$overs) {
    say('ENDDOCK ' . ($target ? gui_class($target) : 'none') . ' OVER ' . implode(',', array_keys($overs)));
    $overs = [];
    say('AT ' . where($sender));
});
show_then_say_shown($form);
