<?php
// The form designer example, run headless and driven through its own controls and events:
// the palette and a click on the form drop controls, the handles select them, the inspector
// writes edits back, the Edit menu deletes and reorders, and a saved design opens equal;
// then packed into one executable that lists a form file's controls.
require '../lib/check.php';
require '../../../examples/designer/designer.php';

$dir = sys_get_temp_dir() . '/qv_designer_' . getmypid();
@mkdir($dir);

$d = new FormDesigner();
$d->show();
$sizer = $d->sizer->handle();
$names = fn (array $controls) => array_map(fn ($c) => $c->name, $controls);

// The palette: one button item per class, a click picks the class.
$categories = categorybtns_categories($d->palette->handle());
check_same([collection_count($categories), gui_propGet(collection_item($categories, 0), 'Caption')], [2, 'Standard'], 'palette categories');
$button = $d->paletteButton('TButton');
check_same([$button->caption, $button->hint], ['Button', 'TButton'], 'the palette has a Button item');
$button->fire('OnClick');
check_same($d->pending, 'TButton', 'clicking the palette item picks its class');

// A click on the form drops the picked class there, on the grid, selected.
$d->design->fire('OnMouseDown', [0, 'ssLeft', 45, 37]);
$b = $d->design->find('Button1');
check($b instanceof TButton, 'a click on the form drops a button');
check_same([$b->left, $b->top, $b->width, $b->height, $b->caption], [40, 32, 75, 25, 'Button1'], 'at the click, snapped to the grid');
check_same([$d->pending, $names($d->selected())], [null, ['Button1']], 'the new control is the one selection');
check_same($d->inspected, $b, 'the inspector shows the new button');

// Drops: a panel, a label inside the panel, a second button; names count up per class.
$d->pick('TPanel');
$d->design->fire('OnMouseDown', [0, 'ssLeft', 200, 100]);
$panel = $d->design->find('Panel1');
$d->pick('TLabel');
$d->sizer->fire('onMouseDown', [$panel->handle(), 20, 12]);
$label = $d->design->find('Label1');
check_same([$label->parent === $panel, $label->left, $label->top], [true, 16, 8], 'a click on a panel drops into the panel');
$d->pick('TButton');
$d->design->fire('OnMouseDown', [0, 'ssLeft', 8, 200]);
check_same($names($d->designControls()), ['Button1', 'Panel1', 'Label1', 'Button2'], 'every control of the design, containers before their contents');
check_same(sizectrl_enable($sizer, null), true, 'the handles are on');

// A click on the form with nothing picked clears the selection; the inspector shows the form.
$d->design->fire('OnMouseDown', [0, 'ssLeft', 300, 300]);
check_same([$d->selected(), $d->inspected, $d->status->caption], [[], null, 'Form1: TForm'], 'nothing selected');

// Targets picked on the handles (as clicks and keys pick them) reach the inspector.
sizectrl_add_target($sizer, $panel->handle());
check_same([$d->inspected, $d->status->caption], [$panel, 'Panel1: TPanel'], 'a new target shows in the inspector');
sizectrl_add_target($sizer, $b->handle());
check_same([$d->inspected, $d->status->caption], [null, '2 controls selected'], 'several targets');

// The inspector: edits reach the control, the control's moves reach the inspector.
$d->select($b);
$item = $d->inspectorItem('Caption');
check($item !== 0 && gui_propGet($item, 'Value') === 'Button1', 'the inspector shows the caption');
$edit = fn (string $prop, string $value) => $d->inspector->fire('OnEdit', [$d->inspectorItem($prop), $value, true]);
$edit('Caption', 'OK');
check_same($b->caption, 'OK', 'an inspector edit sets the property');
$edit('Name', 'OkButton');
check_same([$b->name, $d->design->find('OkButton') === $b, $d->status->caption], ['OkButton', true, 'OkButton: TButton'], 'renaming in the inspector');
$edit('Name', 'Label1');
check_same($b->name, 'OkButton', 'a name already used is refused');
$edit('Width', '90');
check_same([$b->width, gui_propGet($d->inspectorItem('Width'), 'Value')], [90, '90'], 'a number edit sizes the control');
$edit('Enabled', 'False');
check_same($b->enabled, false, 'a check item edit');
$edit('Enabled', 'True');
$b->left = 64;
$d->sizer->fire('onEndSizeMove', [1]);
check_same(gui_propGet($d->inspectorItem('Left'), 'Value'), '64', 'a drag that ends shows the new bounds');
check_same($d->form->caption, '*Untitled - Form designer', 'a changed design marks the caption');

// Edit menu: order and delete.
$d->select($b);
$d->form->menuToBack->fire('OnClick');
check_same($names($d->design->controls())[0], 'OkButton', 'Send to back puts the control first');
$d->form->menuToFront->fire('OnClick');
check_same(array_slice($names($d->design->controls()), -1), ['OkButton'], 'Bring to front puts it last');
$d->select($d->design->find('Button2'));
$d->form->menuDelete->fire('OnClick');
check_same([$d->design->find('Button2'), sizectrl_targets_count($sizer)], [null, 0], 'Delete frees the selection');
$d->select($panel);
$d->sizer->fire('OnKeyDown', [46, '']);
for ($until = microtime(true) + 5; $panel->alive() && microtime(true) < $until; usleep(2000)) application_processmessages();
check_same($names($d->designControls()), ['OkButton'], 'the Delete key deletes a panel with its contents');

// Save, New, Open: the design comes back equal.
$d->pick('TEdit');
$d->design->fire('OnMouseDown', [0, 'ssLeft', 24, 120]);
$d->pick('TCheckBox');
$d->design->fire('OnMouseDown', [0, 'ssLeft', 24, 160]);
check($d->saveAs("$dir/one.qform"), 'saves');
$saved = file_get_contents("$dir/one.qform");
check(preg_match('/^object Form1: TForm\R(.*\R)*  object OkButton: TButton\R    Left = 64\R/', $saved) === 1, 'the file is the form in text form: ' . json_encode(substr($saved, 0, 40)));
check(!str_contains($saved, 'TSizeCtrl'), 'the handles are not saved with the form');
check_same($d->form->caption, 'one.qform - Form designer', 'saved: the caption names the file');
$d->form->menuNew->fire('OnClick');
check_same([$d->designControls(), $d->path], [[], null], 'File > New gives an empty form');
check($d->open("$dir/one.qform"), 'opens the saved form');
check_same($d->designText(), $saved, 'the opened design writes the same text');
check_same($names($d->designControls()), ['OkButton', 'Edit1', 'CheckBox1'], 'with its controls');
$d->select($d->design->find('Edit1'));
check_same($names($d->selected()), ['Edit1'], 'the opened controls take handles');
file_put_contents("$dir/bad.qform", 'not a form');
check(!$d->open("$dir/bad.qform"), 'a file that is no form is refused');
check_same($d->path, "$dir/one.qform", 'and the design stays');

// Packed into one executable with the object library.
$build = realpath(getenv('QUORVALE_BUILD_DIR'));
$packer = realpath(__DIR__ . '/../../../tools/qvpack.sh');
$main = realpath(__DIR__ . '/../../../examples/designer/main.php');
exec('QUORVALE=' . escapeshellarg("$build/quorvale") . ' ' . escapeshellarg($packer) . ' ' . escapeshellarg($main)
     . ' ' . escapeshellarg("$dir/run/designer") . ' --include ' . escapeshellarg(dirname($main)) . ' 2>&1', $out, $rc);
check_same($rc, 0, 'the packer packs the designer: ' . implode("\n", $out));
symlink("$build/libquorvale_engine.so", "$dir/run/libquorvale_engine.so");
symlink("$build/libphp.so", "$dir/run/libphp.so");
$list = shell_exec('cd / && QUORVALE_UNATTENDED=1 timeout 20 ' . escapeshellarg("$dir/run/designer") . ' --list '
                   . escapeshellarg("$dir/one.qform") . ' 2>&1');
check_same($list, "OkButton: TButton 64,32 90x25\nEdit1: TEdit 24,120 120x21\nCheckBox1: TCheckBox 24,160 97x19\n",
           'the packed designer lists the form file');
exec('rm -rf ' . escapeshellarg($dir));
done();
