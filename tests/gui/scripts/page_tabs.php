<?php
// A page control driven by real clicks on its tabs. OnChanging sees the page being left and
// refuses once the second page is active; the Done button on that page reports and ends.
$err = fopen('php://stderr', 'w');
function say($s) { fwrite($GLOBALS['err'], $s . "\n"); }
$form = gui_create('TForm', 0);
foreach (['Left' => 100, 'Top' => 100, 'ClientWidth' => 300, 'ClientHeight' => 200, 'Caption' => 'Pages',
          'Position' => 'poDesigned'] as $k => $v) gui_propSet($form, $k, $v);
$pc = gui_create('TPageControl', $form);
gui_parent($pc, $form);
gui_propSet($pc, 'Align', 'alClient');
foreach (['One', 'Two', 'Three'] as $caption) {
    $sheet = gui_create('TTabSheet', $form);
    tabsheet_parent($sheet, $pc);
    gui_propSet($sheet, 'Caption', $caption);
}
$done = gui_create('TButton', $form);
gui_parent($done, pagecontrol_pages($pc, 1));
foreach (['Left' => 10, 'Top' => 10, 'Width' => 80, 'Height' => 25, 'Caption' => 'Done'] as $k => $v)
    gui_propSet($done, $k, $v);
function active() { return control_text(pagecontrol_activepage($GLOBALS['pc'], null), null); }
event_set($pc, 'OnChanging', function ($sender, &$allow) {
    say('CHANGING ' . active());
    if (active() === 'Two') $allow = false;
});
event_set($pc, 'OnChange', function () { say('CHANGE ' . active()); });
event_set($done, 'OnClick', function () {
    say('ACTIVE ' . active());
    application_terminate();
});
gui_propSet($form, 'Visible', true);
application_processmessages();
// Screen points of the tab middles (the client area starts at 100,100) and of the button.
$from = [];
for ($x = 0; $x < 300; $x++) {
    $i = tabcontrol_indexofxy($pc, $x, 8);
    if ($i >= 0 && !isset($from[$i])) $from[$i] = $x;
    if ($i >= 0) $to[$i] = $x;
}
foreach ($from as $i => $x) say("TAB $i " . (100 + intdiv($x + $to[$i], 2)) . ' 108');
say('DONE ' . (100 + getabsolutex($done, $form) + 40) . ' ' . (100 + getabsolutey($done, $form) + 12));
say('SHOWN');
