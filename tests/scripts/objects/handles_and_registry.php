<?php
// Creating, finding, parenting and freeing components through handles.
require '../lib/check.php';

$app = get_application();
check(is_int($app) && $app > 0, 'application handle');
$edit = component_create('TEdit', -1);
check($edit > 0, 'component_create with the application as owner');
check_same(gui_class($edit), 'TEdit', 'class of the edit');
check_same(cntr_owner5($edit), $app, 'owner is the application');
check_same(component_create('tbutton', null) > 0, true, 'lower-case name, no owner');
check_same(component_create('TNoSuchClass', null), 0, 'unknown class');
check_same(component_create('TFont', null), 0, 'not a component class');
check_same(gui_create('TFont', 0), 0, 'gui_create refuses non-components too');

$form = gui_create('TForm', 0);
gui_propSet($form, 'Name', 'MainForm');
$button = gui_create('TButton', $form);
gui_propSet($button, 'Name', 'Button1');
check_same(cntr_parent($button, $form), null, 'cntr_parent sets and returns null');
check_same(cntr_parent($button, null), $form, 'cntr_parent reads the parent');
check_same(gui_parent($button, -1), $form, 'gui_parent reads the parent');
check_same(control_count($form), 1, 'one child control');
check_same(control_by_id($form, 0), $button, 'child by index');
check_same(control_by_id($form, 5), null, 'child index out of range');
check_same(control_count($button), 0, 'a button has no children');
check_same(component_count($form), 1, 'the form owns the button');
check_same(component_by_id($form, 0), $button, 'owned component by index');
check_same(component_by_id($form, 3), false, 'owned index out of range');
check_same(find_component($form, 'BUTTON1'), $button, 'find ignores case');
check_same(component_index($button), 0, 'index in owner');
check_same(component_index(gui_create('TButton', 0)), -1, 'no owner: -1');
check_same(component_name($button), 'Button1', 'component name');
check_same(link_null($button), false, 'has an owner');
check_same(link_null('abc'), false, 'unreadable handle');

gui_propSet($form, 'Visible', true);
check_same(reg_component('mainform', 'button1'), $button, 'reg_component finds the form and component');
check_same(reg_component('mainform', 'nothing'), 0, 'form without such component');
check_same(reg_component('noform', 'button1'), null, 'no such form');

check_same(__rtii_class($form), 'TForm', 'form class');
check_same(__rtii_class($button), 'TButton', 'button class');
check_same(__rtii_class(0), null, 'no object');
check_same(__rtii_is_class($button, 'TWinControl'), true, 'ancestor registered by name');
check_same(__rtii_is_class($button, 'TNotRegistered'), false, 'unregistered name');
check_same(gui_is($button, 'TControl'), true, 'gui_is ancestor');
check_same(gui_is(0, 'TControl'), false, 'gui_is of 0');
check_same(object_is_nil(0), true, 'nil 0');
check_same(object_is_nil(null), true, 'nil null');
check_same(object_is_nil(5), false, 'nil 5');
check_same(object_is_nil('abc'), null, 'nil non-numeric fails');

$font = gui_propGet($button, 'Font');
check_same(gui_parent($font, $form), 0, 'a font is no control');
check(gui_getHandle($form) > 0, 'a form has a window');
check_same(gui_getHandle($font), 0, 'a font has no window');
check_same(u8chr(65), 'A', 'u8chr ASCII');
check_same(u8chr(0x416), "\xD0\x96", 'u8chr two bytes');
check_same(u8chr(0x1F600), "\xEF\x98\x80", 'u8chr keeps the low 16 bits');
check_same(gui_owner($button), $form, 'gui_owner');
check_same(gui_create('TButton'), null, 'gui_create needs two arguments');

// Freed and invented handles are no object everywhere.
$gone = gui_create('TButton', $form);
check_same(gui_destroy($gone), true, 'destroy');
check_same(gui_class($gone), '', 'freed handle has no class');
check_same(gui_propGet($gone, 'Caption'), null, 'freed handle has no properties');
check_same(gui_destroy(0), false, 'destroy 0');
check_same(gui_safeDestroy(0), false, 'safeDestroy 0');
check_same(gui_class(987654321), '', 'invented handle');
check_same(component_name('xyz'), null, 'non-numeric handle');
obj_free($form);
check_same(gui_class($button), '', 'owned button freed with its form');
check_same(gui_registerSuperGlobal('qvSuper'), 0, 'super global registered');
done();
