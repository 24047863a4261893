<?php
// The move and size handle component through its functions: targets and registrations, the
// refused targets, the get-or-set of enabling, its published properties, its events bound by
// name, and the creation error for an owner that is no windowed control.
// expect-stderr: [message] Quorvale: TSizeCtrl.Create: Owner must be a TWinControl
require '../lib/check.php';

$form = gui_create('TForm', 0);
$panel = gui_create('TPanel', $form);
gui_parent($panel, $form);
$edit = gui_create('TEdit', $form);
gui_parent($edit, $form);
$hidden = gui_create('TButton', $form);
gui_parent($hidden, $form);
gui_propSet($hidden, 'Visible', false);
$s = gui_create('TSizeCtrl', $form);
check($s > 0, 'a form owns a size control');

// Owners that are no windowed control refuse it: by name, and from a text form (with its box).
check_same(gui_create('TSizeCtrl', 0), 0, 'no owner');
check_same(gui_create('TSizeCtrl', gui_create('TTimer', $form)), 0, 'a timer as owner');
gui_readStr(0, "object S1: TSizeCtrl\nend");

check_same(sizectrl_enable($s, null), false, 'a new component is disabled');
foreach ([['MoveOnly', 'False'], ['BtnColor', 0x800000], ['BtnColorDisabled', 0x808080], ['ShowGrid', 'False'],
          ['GridSize', 0], ['MultiTargetResize', 'True'], ['PopupMenu', 0]] as [$prop, $initial])
    check_same(gui_propGet($s, $prop), $initial, "initial $prop");

$changes = 0;
check_same(event_set($s, 'OnTargetChange', function () use (&$changes) { $changes++; }), true, 'OnTargetChange binds');
foreach (['onStartSizeMove', 'onEndSizeMove', 'onDuringSizeMove', 'onSetCursor', 'onMouseDown', 'OnKeyDown', 'OnContextPopup'] as $name)
    check_same(event_set($s, $name, function () {}), true, "$name binds");
check_same(event_set($panel, 'onStartSizeMove', function () {}), false, 'a panel has no size-move event');

check_same(sizectrl_selected($s), [], 'no targets: empty list');
check_same(sizectrl_targets_count($s), 0, 'no targets: count');
check_same(sizectrl_targets_id($s, -1), 0, 'index -1');
check_same(sizectrl_targets_id($s, 0), 0, 'index past the end');

// Refused targets change nothing.
foreach ([['the form', $form], ['a hidden control', $hidden], ['no control', null]] as [$label, $h])
    check_same(sizectrl_add_target($s, $h), -1, "add $label");
check_same($changes, 0, 'refused targets fire nothing');

// The same control twice: one change, the same position; the target is registered too.
check_same(sizectrl_add_target($s, $panel), 0, 'first target');
check_same(sizectrl_add_target($s, $panel), 0, 'the same target again');
check_same($changes, 1, 'one change for the same target twice');
check_same(sizectrl_add_target($s, $edit), 1, 'second target');
check_same(sizectrl_selected($s), [$panel, $edit], 'targets in order');
check_same(sizectrl_targets_id($s, 1), $edit, 'target by index');
check_same(sizectrl_targets_id($s, 2), 0, 'index past the end with targets');

sizectrl_delete_target($s, $panel);
check_same([sizectrl_selected($s), $changes], [[$edit], 3], 'a deleted target');
sizectrl_delete_target($s, $panel);
check_same($changes, 3, 'deleting a control that is no target fires nothing');
sizectrl_clear_targets($s);
check_same([sizectrl_targets_count($s), $changes], [0, 4], 'cleared');
sizectrl_clear_targets($s);
check_same($changes, 4, 'clearing no targets fires nothing');

// Enabling needs the owner on a form and clears the targets; the other functions keep lists.
sizectrl_add_target($s, $panel);
sizectrl_enable($s, true);
check_same([sizectrl_enable($s, null), sizectrl_targets_count($s)], [true, 0], 'enabled, targets cleared');
sizectrl_add_target($s, $edit);
sizectrl_update($s);
sizectrl_updatebtns($s);
sizectrl_tofront($s, $edit);
sizectrl_toback($s, $edit);
check_same(sizectrl_selected($s), [$edit], 'update, repaint and z-order keep the targets');
sizectrl_unregister($s, $edit);
check_same(sizectrl_targets_count($s), 0, 'unregistering removes the target');
sizectrl_add_target($s, $panel);
sizectrl_unregister_all($s);
check_same(sizectrl_targets_count($s), 0, 'unregistering all removes the targets');
sizectrl_enable($s, false);
check_same(sizectrl_enable($s, null), false, 'disabled again');

// A registered control's OnClick is put aside while enabled and comes back after.
$clicks = 0;
event_set($panel, 'OnClick', function () use (&$clicks) { $clicks++; });
sizectrl_register($s, $panel);
sizectrl_enable($s, true);
control_perform($panel, 0xF5, 0, 0);
sizectrl_enable($s, false);
control_perform($panel, 0xF5, 0, 0);
check_same($clicks, 1, 'clicks while enabled are not the control\'s');

// A freed target and a freed registered control leave the lists.
$b = gui_create('TButton', $form);
gui_parent($b, $form);
sizectrl_add_target($s, $b);
gui_destroy($b);
check_same(sizectrl_selected($s), [], 'a freed target is gone');

// The component freed from inside its target change while it unregisters the target.
$s2 = gui_create('TSizeCtrl', $form);
$p2 = gui_create('TPanel', $form);
gui_parent($p2, $form);
sizectrl_add_target($s2, $p2);
event_set($s2, 'OnTargetChange', function ($sender) { gui_destroy($sender); });
sizectrl_unregister($s2, $p2);
check_same([sizectrl_targets_count($s2), gui_propGet($p2, 'Visible')], [null, 'True'], 'freed in its event');

// The object layer.
require 'quorvale.php';
$f = TForm::fromText("object F: TForm\n  object P: TPanel\n  end\nend");
$sc = new TSizeCtrl($f);
$sc->gridSize = 8;
check_same([$sc->add($f->p), $sc->add($f->p), $sc->selected()], [0, 0, [$f->p]], 'methods add and selected');
check_same($sc->enabled(true), true, 'enabled by method');
check_same($sc->selected(), [], 'enabling cleared the targets');
$sc->free();
check_same(gui_propGet($f->p->handle(), 'Left'), 0, 'the panel outlives the component');
done();
