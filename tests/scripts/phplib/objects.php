<?php
// The object library through the real host: properties of every kind, object identity,
// ownership, forms from a text form, collections, and freed objects.
require '../lib/check.php';
require 'quorvale.php';

$form = new TForm();
$button = new TButton($form);
check_same($button->parent, $form, 'a control created with a windowed owner is placed on it');
check_same($button->owner(), $form, 'and owned by it');
check_same(QuorvaleObject::wrap($button->handle()), $button, 'the same handle gives the same object');

// Kinds: strings, numbers, booleans, enumerations by name, sets as arrays, objects.
$cases = [
    ['caption', 'Press', 'Press'],
    ['width', 120, 120],
    ['width', '64', 64],
    ['left', 10.9, 10],
    ['visible', false, false],
    ['visible', true, true],
    ['align', 'alTop', 'alTop'],
    ['align', 'alnone', 'alNone'],
    ['anchors', ['akLeft', 'akBottom'], ['akLeft', 'akBottom']],
    ['anchors', [], []],
    ['anchors', 'akTop akRight', ['akTop', 'akRight']],
];
foreach ($cases as [$prop, $value, $want]) {
    $button->$prop = $value;
    check_same($button->$prop, $want, "$prop set to " . var_export($value, true));
}
check_same($button->CAPTION, 'Press', 'names in any letter case');
check_same(gui_propGet($button->handle(), 'Visible'), 'True', 'the engine holds what the layer wrote');
$font = $button->font;
check($font instanceof TFont, 'an object property reads as its object');
check_same($button->font, $font, 'the same object each time');
$font->size = 15;
check_same($button->font->size, 15, 'writes reach the held object');
$other = new TEdit($form);
$other->font->size = 9;
$other->font->name = 'Courier';
$button->font = $other->font;
check_same([$button->font->size, $button->font->name], [9, 'Courier'], 'an object property takes the values of another');

// Refused values fail with an exception naming the property.
foreach ([['align', 'alSideways'], ['visible', 2], ['width', 'wide'], ['width', [1]], ['nosuch', 1]] as [$prop, $value]) {
    $message = '';
    try {
        $button->$prop = $value;
    } catch (QuorvaleError $e) {
        $message = $e->getMessage();
    }
    check(stripos($message, $prop) !== false, "setting $prop to " . var_export($value, true) . " throws naming it: $message");
}

// A property that refers to a component is not copied into: it takes the object itself.
$drop = new TDropFilesTarget($form);
$before = $drop->targetControl;
$beforeName = $before?->name;
$drop->targetControl = $button;
check($drop->targetControl === $button && $before?->name === $beforeName,
    'a component reference takes the new object itself and leaves the old one as it was');

// Ownership, lookup by name, children.
$edit = new TEdit($form);
$edit->name = 'NameEdit';
check_same($form->nameEdit, $edit, 'an owned component is a property by its name');
check_same($form->find('nameedit'), $edit, 'find ignores case');
check_same($form->find('missing'), null, 'find gives null for no such component');
check_same(count($form->components()), 4, 'components lists what the form owns');
check(in_array($edit, $form->controls(), true), 'controls lists the children');
$panel = new TPanel($form);
$edit->parent = $panel;
check_same([$edit->parent, $edit->owner()], [$panel, $form], 'parent changes, owner stays');
$edit->parent = null;
check_same($edit->parent, null, 'null takes a control off its parent');

// A form from a designer text form; its components are properties by name.
$text = <<<'FORM'
object Editor: TForm
  Caption = 'From text'
  object Title: TLabel
    Caption = 'Title'
  end
  object Body: TMemo
    Lines.Strings = (
      'first'
      'second')
  end
end
FORM;
$loaded = TForm::fromText($text);
check_same([$loaded->caption, $loaded->title->caption], ['From text', 'Title'], 'fromText sets properties and creates children');
check($loaded->body instanceof TMemo && $loaded->body->parent === $loaded, 'children are objects of their class, on the form');

// Collections: lines as an array-like, countable, iterable object.
$lines = $loaded->body->lines;
check($lines instanceof TStrings && $lines instanceof ArrayAccess && $lines instanceof Countable, 'lines are a collection');
check_same([count($lines), $lines[0], $lines[1]], [2, 'first', 'second'], 'count and index');
$lines[] = 'third';
$lines[0] = 'FIRST';
unset($lines[1]);
check_same(iterator_to_array($lines), ['FIRST', 'third'], 'append, replace, remove, iterate');
check_same([isset($lines[1]), isset($lines[2])], [true, false], 'isset by index');
$list = new TListBox($form);
$list->items->setLines(['a', 'b', 'c']);
$list->selected(2);
check_same([count($list->items), $list->selected()], [3, 2], 'list items and selection');

// Subclasses keep their class and fields; wrapping gives the same object back.
class CounterButton extends TButton
{
    public int $count = 0;
}
$counter = new CounterButton($form);
$counter->onClick = function (CounterButton $b) { $b->count++; };
$counter->fire('OnClick');
$counter->fire('OnClick');
check_same($counter->count, 2, 'a script subclass gets its own events with itself as sender');
check_same($counter->className(), 'TButton', 'its native class is the toolkit class');

// Freed objects: by the script, by their owner; methods and properties throw.
$edit->free();
$failures = [];
foreach ([fn () => $edit->text, fn () => $edit->text = 'x', fn () => $edit->setFocus(), fn () => $edit->handle(),
          fn () => $edit->onChange = fn () => null] as $i => $use) {
    try {
        $use();
    } catch (QuorvaleFreedError $e) {
        $failures[] = $e->getMessage();
    }
}
check_same(count($failures), 5, 'every use of a freed object throws QuorvaleFreedError');
check(str_contains($failures[0] ?? '', 'TEdit object was freed'), 'the message names the class: ' . ($failures[0] ?? ''));
check_same($edit->alive(), false, 'alive() is false after free');
$label = $loaded->title;
$loaded->free();
$gone = false;
try {
    $label->caption;
} catch (QuorvaleFreedError $e) {
    $gone = true;
}
check($gone, 'a component freed by its owner throws, too');
$native = new TButton();
$nativeHandle = $native->handle();
gui_destroy($nativeHandle);
$gone = false;
try {
    $native->caption = 'x';
} catch (QuorvaleFreedError $e) {
    $gone = true;
}
check($gone, 'an object freed natively throws on use');
check_same(QuorvaleObject::wrap($nativeHandle), null, 'a freed handle wraps to null');
done();
