<?php
// Loads N tree nodes (default 100000) through tree_loadstr into a shown tree view; prints the
// time the call took and the time until the view had painted.
// Usage: quorvale -run perf_tree.php N
$err = fopen('php://stderr', 'w');
$n = (int)($argv[1] ?? 100000);
$form = gui_create('TForm', 0);
gui_propSet($form, 'Width', 300);
gui_propSet($form, 'Height', 400);
$tree = gui_create('TTreeView', $form);
gui_parent($tree, $form);
gui_propSet($tree, 'Align', 'alClient');
gui_propSet($form, 'Visible', true);
application_processmessages();
// Groups of ten nodes: a top node, three children, two leaves under each child.
$text = '';
for ($i = 0; $i < $n; $i++) {
    $k = $i % 10;
    $text .= ($k === 0 ? "Node $i" : ($k % 3 === 1 ? "\tChild $i" : "\t\tLeaf $i")) . "\r\n";
}
$t = hrtime(true);
tree_loadstr($tree, $text);
$load = hrtime(true) - $t;
application_processmessages();
$shown = hrtime(true) - $t;
fwrite($err, sprintf("TREE %d %.3f %.3f\n", $n, $load / 1e6, $shown / 1e6));
if (substr_count(tree_gettext($tree), "\n") !== $n) fwrite($err, "TREE node count differs\n");
application_terminate();
