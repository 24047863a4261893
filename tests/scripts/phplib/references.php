<?php
// Properties that refer to other components are set to the objects themselves: a form's main
// menu, a control's popup menu, an up-down's associate. A wrong class is refused, null clears,
// and freeing the referred component clears the reference.
require '../lib/check.php';
require 'quorvale.php';

$form = new TForm();
$menu = new TMainMenu($form);
$popup = new TPopupMenu($form);
$edit = new TEdit($form);
$updown = new TUpDown($form);

foreach ([[$form, 'menu', $menu], [$edit, 'popupMenu', $popup], [$updown, 'associate', $edit]] as [$obj, $prop, $value]) {
    $obj->$prop = $value;
    check_same($obj->$prop === $value, true, get_class($obj) . ".$prop takes the object");
    $obj->$prop = null;
    check_same($obj->$prop, null, get_class($obj) . ".$prop is cleared by null");
}
$updown->associate = $edit;
$updown->position = 7;
check_same($edit->text, '7', 'the associate edit shows the position');

foreach ([[$form, 'menu', $popup], [$edit, 'popupMenu', $menu]] as [$obj, $prop, $value]) {
    try {
        $obj->$prop = $value;
        check(false, get_class($obj) . ".$prop refuses a " . get_class($value));
    } catch (QuorvaleError $e) {
        check(true, get_class($obj) . ".$prop refuses a " . get_class($value));
    }
}
check_same(gui_propSetObject($edit->handle(), 'Font', $popup->handle()), false, 'a property holding its own object is not a reference');

$form->menu = $menu;
$menu->free();
check_same($form->menu, null, 'freeing the menu clears the form\'s reference');

// Menus built through the library: items by caption with click handlers and short cuts.
$menu = new TMainMenu($form);
$file = $menu->add('&File');
$clicked = [];
$save = $file->add('&Save', function () use (&$clicked) { $clicked[] = 'save'; }, 'Ctrl+S');
$file->add('-');
check_same([popup_item_count($menu->handle()), shortcut_to_text($save->shortCut), $save->owner() === $form],
    [1, 'Ctrl+S', true], 'an item under File with its short cut, owned by the form');
check_same(menu_find($file->handle(), 'save'), $save->handle(), 'found by its caption');
$save->fire('OnClick');
check_same($clicked, ['save'], 'its click handler runs');
try {
    $file->add('Bad', null, 'Ctrl+Nothing');
    check(false, 'an unknown short cut is refused');
} catch (QuorvaleError $e) {
    check(true, 'an unknown short cut is refused');
}
done();
