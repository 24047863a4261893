<?php
// Tree views: the tree as indented text both ways, the invalid-level error keeping the nodes
// before it, absolute indexes and selection, node properties, and node handles that end with
// their tree.
require '../lib/check.php';

$form = gui_create('TForm', 0);
$tree = gui_create('TTreeView', $form);
gui_parent($tree, $form);

tree_loadstr($tree, '');
check_same(tree_gettext($tree), '', 'an empty tree writes no text');
check_same(tree_selected($tree), null, 'an empty tree has no selected node');
check_same(tree_setabsindex($tree, 0), false, 'an empty tree has no node 0');

// The same tree written with TABs, with spaces and with every kind of line break.
$want = "a\r\n\tb\r\n\t\tc\r\nd\r\n";
foreach (["a\r\n\tb\r\n\t\tc\r\nd" => 'TABs', "a\n b\r  c\r\nd\n" => 'spaces', "a\r\n\tb\r\n\t\tc\r\nd\0\tx" => 'zero byte']
         as $text => $label) {
    tree_loadstr($tree, $text);
    check_same(tree_gettext($tree), $want, "round trip ($label)");
}
// Going back up several levels at once, and empty lines as nodes with empty text.
tree_loadstr($tree, "r\n\ta\n\t\tb\n\t\t\tc\n\td\n\ne");
check_same(tree_gettext($tree), "r\r\n\ta\r\n\t\tb\r\n\t\t\tc\r\n\td\r\n\r\ne\r\n", 'levels climbed and an empty line');
// The first line is a top-level node whatever its indent.
tree_loadstr($tree, "\t\tfirst\n\tchild");
check_same(tree_gettext($tree), "first\r\n\tchild\r\n", 'first line at the top');

// Absolute indexes: a node, then its children.
tree_loadstr($tree, $want);
foreach (['a', 'b', 'c', 'd'] as $i => $text) {
    check_same(tree_setabsindex($tree, $i), true, "node $i exists");
    $node = tree_selected($tree);
    check_same([gui_propGet($node, 'Text'), tree_absindex($node)], [$text, $i], "node $i is $text");
}
check_same(tree_setabsindex($tree, '1'), true, 'a numeric string selects');
check_same(gui_propGet(tree_selected($tree), 'Text'), 'b', 'the numeric string is the index');
foreach ([4, -1, 'x', 1.5] as $bad) {
    check_same(tree_setabsindex($tree, $bad), false, 'no node at ' . var_export($bad, true));
    check_same(gui_propGet(tree_selected($tree), 'Text'), 'b', 'selection unchanged after ' . var_export($bad, true));
}

// Selecting a node, and expanding and collapsing all.
tree_setabsindex($tree, 3);
$d = tree_selected($tree);
tree_setabsindex($tree, 0);
$a = tree_selected($tree);
check_same(tree_select($tree, $d), null, 'select returns null');
check_same(tree_selected($tree), $d, 'the node is selected');
check_same([gui_propGet($d, 'Selected'), gui_propGet($a, 'Selected')], ['True', 'False'], 'only one node selected');
tree_fullexpand($tree);
check_same(gui_propGet($a, 'Expanded'), 'True', 'full expand');
tree_fullcollapse($tree);
check_same(gui_propGet($a, 'Expanded'), 'False', 'full collapse');
gui_propSet($a, 'Text', 'A');
check_same(tree_gettext($tree), "A\r\n\tb\r\n\t\tc\r\nd\r\n", 'a node\'s text set by name');

// Expanding asks the tree's event, which may refuse.
$log = [];
event_set($tree, 'OnExpanding', function ($sender, $node, &$allow) use (&$log) {
    $log[] = 'expanding ' . gui_propGet($node, 'Text');
    $allow = gui_propGet($node, 'Text') !== 'A';
});
event_set($tree, 'OnExpanded', function ($sender, $node) use (&$log) { $log[] = 'expanded ' . gui_propGet($node, 'Text'); });
gui_propSet($a, 'Expanded', true);
tree_setabsindex($tree, 1);
$b = tree_selected($tree);
gui_propSet($b, 'Expanded', true);
check_same($log, ['expanding A', 'expanding b', 'expanded b'], 'expanding events');
check_same([gui_propGet($a, 'Expanded'), gui_propGet($b, 'Expanded')], ['False', 'True'], 'the refusal kept A collapsed');

// An image list binds to the tree's node images; several nodes are selected in multi-select.
$images = gui_create('TImageList', $form);
imagelist_set_images($tree, $images);
check_same(gui_propGet($tree, 'Images'), $images, 'image list bound');
gui_propSet($tree, 'MultiSelect', true);
gui_propSet($a, 'Selected', true);
gui_propSet($d, 'Selected', true);
check_same([gui_propGet($a, 'Selected'), gui_propGet($d, 'Selected')], ['True', 'True'], 'two nodes selected');
tree_select($tree, $b);
check_same([gui_propGet($a, 'Selected'), gui_propGet($d, 'Selected'), gui_propGet($b, 'Selected')],
    ['False', 'False', 'True'], 'select leaves one node selected');
gui_propSet($tree, 'MultiSelect', false);

// Selection changes ask onChanging, which may refuse, and report through onChange.
$log = [];
event_set($tree, 'onChanging', function ($sender, $node, &$allow) use (&$log) {
    $log[] = 'changing ' . gui_propGet($node, 'Text');
    $allow = gui_propGet($node, 'Text') !== 'd';
});
event_set($tree, 'onChange', function ($sender, $node) use (&$log) { $log[] = 'change ' . gui_propGet($node, 'Text'); });
tree_select($tree, $d);
tree_select($tree, $a);
tree_select($tree, $a);
check_same([$log, tree_selected($tree)], [['changing d', 'changing A', 'change A'], $a], 'selection events');

// Two or more levels deeper than the line before: the error ends the call (null, no
// message) after the nodes before it.
check_same(tree_loadstr($tree, "a\n\tb\n\t\t\tc\nd"), null, 'the invalid level ends the call');
check_same(tree_gettext($tree), "a\r\n\tb\r\n", 'the nodes before the bad line stay');

// Nodes belong to their tree: freeing it ends their handles.
gui_destroy($tree);
check_same(tree_absindex($a), null, 'a node of a freed tree is no object');
check_same(gui_propGet($a, 'Text'), null, 'its text reads as no object');
done();
