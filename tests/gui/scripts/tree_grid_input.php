<?php
// A tree view and a string grid driven by real input: Right on a node expands it through
// OnExpanding, which refuses for Beta; typing into a grid cell and Enter sets its text; a drag
// along the fixed row moves a column with its cells. The Done button reports the nodes' state
// and the cells.
require 'lib.php';
$form = test_form('Items', 400, 260);
$tree = place('TTreeView', $form, ['Left' => 10, 'Top' => 10, 'Width' => 180, 'Height' => 200]);
tree_loadstr($tree, "Alpha\n\tA1\nBeta\n\tB1");
$grid = place('TStringGrid', $form, ['Left' => 200, 'Top' => 10, 'Width' => 190, 'Height' => 150,
                                     'Options' => '[goFixedVertLine,goFixedHorzLine,goVertLine,goHorzLine,goEditing,goColMoving]']);
$done = place('TButton', $form, ['Left' => 10, 'Top' => 220, 'Width' => 80, 'Height' => 25, 'Caption' => 'Done']);
$text = fn ($node) => gui_propGet($node, 'Text');
event_set($tree, 'OnExpanding', function ($sender, $node, &$allow) use ($text) {
    say('EXPANDING ' . $text($node));
    if ($text($node) === 'Beta') $allow = false;
});
event_set($tree, 'OnExpanded', function ($sender, $node) use ($text) { say('EXPANDED ' . $text($node)); });
event_set($grid, 'OnSetEditText', function ($sender, $col, $row, $value) { say("SETEDIT $col $row $value"); });
event_set($grid, 'OnColumnMoved', function ($sender, $from, $to) { say("MOVED $from $to"); });
event_set($done, 'OnClick', function () use ($tree, $grid, $text) {
    tree_setabsindex($tree, 0);
    $alpha = tree_selected($tree);
    $beta = null;
    for ($i = 0; tree_setabsindex($tree, $i); $i++)
        if ($text(tree_selected($tree)) === 'Beta') $beta = tree_selected($tree);
    say('RESULT ' . gui_propGet($alpha, 'Expanded') . ' ' . gui_propGet($beta, 'Expanded') .
        ' ' . grid_cells($grid, 1, 1, null) . '|' . grid_cells($grid, 2, 1, null));
    application_terminate();
});
show_then_say_shown($form);
// Screen points: the first node, a grid cell (1, 1) and the button.
say('NODE 140 119');
say('CELL ' . (100 + 200 + 65 + 30) . ' ' . (100 + 10 + 25 + 10));
say('HEAD1 ' . (100 + 200 + 65 + 30) . ' ' . (100 + 10 + 12));
say('HEAD2 ' . (100 + 200 + 130 + 30) . ' ' . (100 + 10 + 12));
say('DONE 140 332');
