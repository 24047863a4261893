<?php
// Tree nodes and list view items through the object library: nodes added at the top, below
// and beside others, found by position, counted, iterated, moved (never below themselves) and
// deleted with their children; a node of another tree is refused; list items with their
// caption, columns, image and selection, by index and by iteration; points that hold no node
// or item give null; deleted nodes and items throw when used, also when deleted by their own
// events.
require '../lib/check.php';
require 'quorvale.php';

$form = new TForm();
$form->setBounds(100, 100, 400, 300);
$tree = new TTreeView($form);
$tree->setBounds(0, 0, 200, 300);
$nodes = $tree->items;
$a = $nodes->addChild(null, 'a');
$c = $nodes->add(null, 'c');
$b = $nodes->insert($c, 'b');
$a2 = $a->addChild('a2');
$a1 = $nodes->addChildFirst($a, 'a1');
$a1->addChild('a1x');
check_same($tree->treeText(), "a\r\n\ta1\r\n\t\ta1x\r\n\ta2\r\nb\r\nc\r\n", 'nodes at the top, below and beside others');
check_same([count($nodes), count($a), $a->count, $a->child(1) === $a2, $a->child(2), $nodes->toArray()[1] === $b],
    [3, 2, 2, true, null, true], 'counts and children by position');
check_same(array_map(fn ($n) => $n->text, iterator_to_array($a)), ['a1', 'a2'], 'a node iterates its children');
check_same([$a1->child(0)->path(), $a1->child(0)->parent === $a1], [['a', 'a1', 'a1x'], true], 'path and parent');

$a->moveTo($a1);
check_same($tree->treeText(), "a\r\n\ta1\r\n\t\ta1x\r\n\ta2\r\nb\r\nc\r\n", 'a node does not move below itself');
$a2->moveTo($c);
$b->moveTo(null);
check_same($tree->treeText(), "a\r\n\ta1\r\n\t\ta1x\r\nc\r\n\ta2\r\nb\r\n", 'nodes move below another node and to the top');
$a->deleteChildren();
$nodes->delete($c);
check_same($tree->treeText(), "a\r\nb\r\n", 'deleted with their children');
foreach ([$a1, $a2] as $gone) {
    try {
        $gone->text;
        check(false, 'a deleted node throws');
    } catch (QuorvaleFreedError $e) {
        check(true, 'a deleted node throws');
    }
}
$other = new TTreeView($form);
$stranger = $other->items->addChild(null, 'x');
check_same(treenodes_command($tree->handle(), 'addchild', $stranger->handle(), 'y'), null, "another tree's node is refused");
check_same(count($other->items), 1, 'and nothing was added');

$form->visible = true;
$tree->fullExpand();
check_same([$tree->nodeAt(20, 1000), $tree->nodeAt(20, 5) === $a], [null, true], 'the node at a point');

// A node deleted by the event its own expansion, selection or edit raises: the tree goes on
// without it.
$tree->treeText("gone\n\tchild\nkept\n");
[$gone, $kept] = $nodes->toArray();
$tree->onExpanding = function ($t, $node, &$allow) { QuorvaleObject::wrap($node)->delete(); };
$gone->expanded = true;
check_same([$gone->alive(), $tree->treeText()], [false, "kept\r\n"], 'deleted while expanding');
$tree->onExpanding = null;
$doomed = $nodes->addChild(null, 'doomed');
$tree->onChanging = function ($t, $node, &$allow) { QuorvaleObject::wrap($node)->delete(); };
$tree->select($doomed);
check_same([$doomed->alive(), $tree->selected(), $tree->treeText()], [false, null, "kept\r\n"], 'deleted while being selected');
$tree->onChanging = null;
$tree->readOnly = false;
$tree->onEdited = function ($t, $node, &$text) { QuorvaleObject::wrap($node)->delete(); };
check_same($kept->editText(), true, 'an edit starts');
$kept->endEdit();
check_same([$kept->alive(), $tree->treeText()], [false, ''], 'deleted by its edit event');

$list = new TListView($form);
$list->setBounds(200, 0, 200, 300);
$list->viewStyle = 'vsReport';
$list->multiSelect = true;
$list->columns->add()->caption = 'Name';
$list->columns->add()->caption = 'Size';
$items = $list->items;
$x = $items->add('x', ['10', 'kind'], 2);
$items->add('y');
check_same([$x->caption, $x->subItems, $x->imageIndex, $items[1]->subItems, count($items)], ['x', ['10', 'kind'], 2, [], 2],
    'an item with its columns and image');
$x->caption = 'z';
$x->subItems = ['11'];
check_same([$items[0]->caption, $items[0]->subItems, $items->indexOf($items[1])], ['z', ['11'], 1], 'items change and are found');
check_same($list->selected(), null, 'nothing selected');
$items[1]->selected = true;
$x->selected = true;
check_same([$list->selected() === $x, count($list->selectedItems()), $items[1]->selected], [true, 2, true], 'selection');
check_same([$list->itemAt(10, 1000), $list->itemAt(-5, -5)], [null, null], 'no item outside the rows');
check_same(array_map(fn ($i) => $i->caption, iterator_to_array($items)), ['z', 'y'], 'iteration in order');
$x->delete();
check_same(count($items), 1, 'an item deletes itself');
try {
    $x->caption;
    check(false, 'a deleted item throws');
} catch (QuorvaleFreedError $e) {
    check(true, 'a deleted item throws');
}
done();
