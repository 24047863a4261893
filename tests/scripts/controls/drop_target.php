<?php
// The drop target's properties: its windowed owner as target, switched off and on.
require '../lib/check.php';

$form = gui_create('TForm', 0);
$panel = gui_create('TPanel', $form);
gui_parent($panel, $form);
$t = gui_create('TDropFilesTarget', $panel);
check_same(gui_class($t), 'TDropFilesTarget', 'registered under its own name');
check_same(gui_propGet($t, 'TargetControl'), $panel, 'windowed owner is the target');
check_same(gui_propGet($t, 'Enabled'), 'True', 'enabled at first');
check_same(gui_propExists($t, 'OnDropFiles'), true, 'event published');
check_same(event_set($t, 'OnDropFiles', function () {}), true, 'the event can be bound');
gui_propSet($t, 'Enabled', false);
check_same(gui_propGet($t, 'Enabled'), 'False', 'switched off');
gui_propSet($t, 'Enabled', true);
$other = component_create('TDropFilesTarget', null);
check_same(gui_propGet($other, 'TargetControl'), 0, 'no windowed owner, no target');
gui_destroy($panel);
check_same(gui_class($t), '', 'freed with its owner');
done();
