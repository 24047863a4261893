<?php
// A page control driven by real clicks on its tabs and Ctrl+Shift+Tab from an edit on a page.
// OnChanging sees the page being left and refuses the first time the second page is left;
// the Done button below the pages reports the active page and ends.
require 'lib.php';
$form = test_form('Pages', 300, 200);
$pc = place('TPageControl', $form, ['Width' => 300, 'Height' => 150]);
foreach (['One', 'Two', 'Three'] as $caption) {
    $sheet = gui_create('TTabSheet', $form);
    tabsheet_parent($sheet, $pc);
    gui_propSet($sheet, 'Caption', $caption);
}
$done = place('TButton', $form, ['Left' => 10, 'Top' => 160, 'Width' => 80, 'Height' => 25, 'Caption' => 'Done']);
$edit = place('TEdit', pagecontrol_pages($pc, 1), ['Left' => 10, 'Top' => 10, 'Width' => 120], $form);
$refused = false;
function active() { return control_text(pagecontrol_activepage($GLOBALS['pc'], null), null); }
event_set($pc, 'OnChanging', function ($sender, &$allow) {
    say('CHANGING ' . active());
    global $refused;
    if (active() === 'Two' && !$refused) $allow = !($refused = true);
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
say('EDIT ' . (100 + getabsolutex($edit, $form) + 20) . ' ' . (100 + getabsolutey($edit, $form) + 8));
say('SHOWN');
