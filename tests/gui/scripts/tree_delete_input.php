<?php
// A tree view whose events delete the node they are about under real input: Beta is deleted
// by the expansion Right asks for, Gamma by its selection. The tree goes on without
// them; a timer reports what is left once both are gone and ends the program.
require 'lib.php';
require 'quorvale.php';
$form = new TForm();
foreach (['Left' => 100, 'Top' => 100, 'ClientWidth' => 200, 'ClientHeight' => 220, 'Caption' => 'Nodes', 'Position' => 'poDesigned'] as $k => $v) $form->$k = $v;
$tree = new TTreeView($form);
$tree->setBounds(10, 10, 180, 200);
$tree->treeText("Alpha\n\tA1\nBeta\n\tB1\nGamma\nDelta");
$text = fn ($node) => QuorvaleObject::wrap($node)->text;
$tree->onExpanding = function ($t, $node, &$allow) use ($text) {
    say('EXPANDING ' . $text($node));
    if ($text($node) === 'Beta') QuorvaleObject::wrap($node)->delete();
};
$tree->onChanging = function ($t, $node, &$allow) use ($text) {
    say('CHANGING ' . $text($node));
    if ($text($node) === 'Gamma') QuorvaleObject::wrap($node)->delete();
};
$timer = new TTimer($form);
$timer->interval = 200;
$timer->onTimer = function () use ($tree) {
    static $shown = false;
    if (!$shown) {
        $shown = true;
        say('SHOWN');
    }
    $left = str_replace(["\r\n", "\t"], ['|', '-'], rtrim($tree->treeText()));
    if (!str_contains($left, 'Beta') && !str_contains($left, 'Gamma')) {
        say('LEFT ' . $left);
        application_terminate();
    }
};
$form->visible = true;
// The first node's screen point.
say('NODE 150 119');
