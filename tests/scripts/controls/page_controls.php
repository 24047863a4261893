<?php
// Page and tab controls: sheets joining and leaving, the active page, tabs at a point,
// and a page control written to text and read back.
require '../lib/check.php';

$form = gui_create('TForm', 0);
gui_propSet($form, 'Name', 'Form1');
$pc = gui_create('TPageControl', $form);
gui_parent($pc, $form);
gui_propSet($pc, 'Name', 'Pages');
$sheets = [];
foreach (['One', 'Two', 'Three'] as $i => $caption) {
    $sheets[$i] = gui_create('TTabSheet', $form);
    gui_propSet($sheets[$i], 'Name', "Sheet$i");
    check_same(tabsheet_parent($sheets[$i], $pc), null, 'joining returns null');
    gui_propSet($sheets[$i], 'Caption', $caption);
}
[$one, $two, $three] = $sheets;
$button = gui_create('TButton', $form);
gui_parent($button, $form);

check_same(pagecontrol_pagecount($pc), 3, 'three pages');
foreach ([[0, $one], [2, $three], [3, null], [-1, null]] as [$index, $page])
    check_same(pagecontrol_pages($pc, $index), $page, "page at $index");
check_same(pagecontrol_activepage($pc, null), $one, 'the first sheet becomes active');
check_same(tabsheet_parent($two, 0), $pc, 'a sheet names its page control');
check_same(control_text($two, null), 'Two', 'a sheet\'s text is its caption');

check_same(pagecontrol_activepage($pc, $three), null, 'setting returns null');
check_same(pagecontrol_activepage($pc, null), $three, 'active page set');
check_same([control_visible($three, null), control_visible($one, null)], [true, false], 'only the active sheet shows');
check_same([control_x($two, null) > 0, control_y($two, null) > control_x($two, null), control_w($two, null) > 200],
    [true, true, true], 'hidden sheets fill the display area below the tabs too');
$stranger = gui_create('TTabSheet', $form);
pagecontrol_activepage($pc, $stranger);
pagecontrol_activepage($pc, $button);
check_same(pagecontrol_activepage($pc, null), $three, 'a sheet of no page control and a button are ignored');

// Leaving: no object takes the sheet out; another kind of object changes nothing.
tabsheet_parent($two, $button);
check_same(tabsheet_parent($two, 0), $pc, 'a button is no page control');
tabsheet_parent($two, null);
check_same([pagecontrol_pagecount($pc), tabsheet_parent($two, 0)], [2, 0], 'null takes the sheet out');
gui_propSet($two, 'PageIndex', 0);
tabsheet_parent($two, $pc);
gui_propSet($two, 'PageIndex', 0);
check_same([pagecontrol_pages($pc, 0), gui_propGet($three, 'PageIndex')], [$two, 2], 'PageIndex moves a sheet');
gui_destroy($three);
check_same([pagecontrol_pagecount($pc), pagecontrol_activepage($pc, null)], [2, $one],
    'freeing the active sheet activates its neighbour');
$three = gui_create('TTabSheet', $form);
gui_propSet($three, 'Name', 'Sheet2');
gui_propSet($three, 'Caption', 'Three');
tabsheet_parent($three, $pc);

// Other kinds of objects are no page or tab control.
foreach (['pagecontrol_pagecount' => [$button], 'pagecontrol_pages' => [$button, 0],
          'pagecontrol_activepage' => [$button, null], 'tabcontrol_indexofxy' => [$button, 1, 1],
          'tabsheet_parent' => [$button, 0]] as $fn => $args)
    check_same($fn(...$args), null, "$fn on a button");

// Tabs along the strip, on screen: the tab order follows the pages; none in the display area.
gui_propSet($form, 'Visible', true);
application_processmessages();
$seen = [];
for ($x = 0; $x < control_w($pc, null); $x++) {
    $i = tabcontrol_indexofxy($pc, $x, 8);
    if (!$seen || end($seen) !== $i) $seen[] = $i;
}
check_same($seen, [0, 1, 2, -1], 'tabs from left to right, then no tab');
check_same(tabcontrol_indexofxy($pc, 20, 100), -1, 'no tab inside the display area');
gui_propSet($one, 'TabVisible', false);
// pages now: Two, One, Three; One is active
check_same([tabcontrol_indexofxy($pc, 3, 8), pagecontrol_activepage($pc, null)], [0, $three],
    'a hidden tab gives up its page to the next sheet');
gui_propSet($one, 'TabVisible', true);

// A tab control: tabs from a string list.
$tc = gui_create('TTabControl', $form);
gui_parent($tc, $form);
control_y($tc, 200);
tstrings_set_text(gui_propGet($tc, 'Tabs'), "Alpha\r\nBeta");
check_same(gui_propGet($tc, 'TabIndex'), 0, 'the first tab is current');
gui_propSet($tc, 'TabIndex', 1);
check_same(gui_propGet($tc, 'TabIndex'), 1, 'tab index set');
check_same(tabcontrol_indexofxy($tc, 5, 8), 0, 'first tab at the left');

// Written to text and read back: pages, order, captions and the active page survive.
pagecontrol_activepage($pc, $three);
$text = gui_writeStr($form);
check(strpos($text, 'ActivePage = Sheet2') !== false, 'the active page is written by name');
$copy = gui_create('TForm', 0);
gui_readStr($copy, $text);
$pc2 = find_component($copy, 'Pages');
check_same(pagecontrol_pagecount($pc2), 3, 'three pages read back');
check_same(control_text(pagecontrol_activepage($pc2, null), null), 'Three', 'the active page read back');
check_same(control_text(pagecontrol_pages($pc2, 0), null), 'Two', 'page order read back');
done();
