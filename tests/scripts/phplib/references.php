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
done();
