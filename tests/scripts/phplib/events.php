<?php
// Events as properties through the real host: any callable, the sender as its object,
// arguments the toolkit writes back by reference, unbinding, and freeing from inside.
require '../lib/check.php';
require 'quorvale.php';

$form = new TForm();
$form->caption = 'Events';
$form->visible = true;
$button = new TButton($form);

function on_named_click(TButton $sender) { $GLOBALS['named'] = $sender->caption; }
class Handlers
{
    public array $seen = [];
    public function click(TButton $sender) { $this->seen[] = 'method ' . $sender->caption; }
    public static function staticClick(TButton $sender) { $GLOBALS['static'] = $sender->caption; }
}
$h = new Handlers();
$button->caption = 'B';
$callables = [
    'closure' => function (TButton $s) { $GLOBALS['closure'] = $s->caption; },
    'arrow' => fn (TButton $s) => $GLOBALS['arrow'] = $s->caption,
    'named' => 'on_named_click',
    'method' => [$h, 'click'],
    'static' => 'Handlers::staticClick',
];
foreach ($callables as $kind => $fn) {
    $button->onClick = $fn;
    check_same($button->onClick, $fn, "$kind: the event property reads back the callable");
    $button->fire('OnClick');
}
check_same([$GLOBALS['closure'], $GLOBALS['arrow'], $GLOBALS['named'], $GLOBALS['static'], $h->seen],
           ['B', 'B', 'B', 'B', ['method B']], 'every kind of callable gets the sender object');

$button->onClick = null;
check_same($button->onClick, null, 'null unbinds');
$GLOBALS['closure'] = 'untouched';
$button->onClick = null;
$button->fire('OnClick');
check_same($GLOBALS['closure'], 'untouched', 'an unbound event calls nothing');

// Arguments the toolkit reads back: closing the form asks OnCloseQuery, whose second
// argument the callback answers by reference.
$asked = 0;
$form->onCloseQuery = function (TForm $sender, &$canClose) use (&$asked) {
    $asked++;
    $canClose = $sender->caption === 'may close';
};
$form->close();
check_same([$asked, $form->visible], [1, true], 'a callback that answers false keeps the form open');
$form->caption = 'may close';
$form->close();
check_same([$asked, $form->visible], [2, false], 'answering true lets it close');

// Event arguments arrive after the sender, as the event gives them.
$edit = new TEdit($form);
$keys = [];
$edit->onKeyPress = function (TEdit $sender, &$key) use (&$keys) { $keys[] = $key; };
$edit->fire('OnKeyPress', ['q']);
check_same($keys, ['q'], 'event arguments follow the sender');

// A name that is no event of the class, and a value that is not callable.
foreach ([[fn () => $button->onClose = fn () => null, 'onClose'], [fn () => $button->onClick = 'no_such_function', 'OnClick']] as [$bind, $name]) {
    $message = '';
    try {
        $bind();
    } catch (QuorvaleError $e) {
        $message = $e->getMessage();
    }
    check(stripos($message, $name) !== false, "refused binding names $name: $message");
}

// A callback may free its own sender; the object then reports it is gone.
$doomed = new TButton($form);
$doomed->onClick = function (TButton $sender) { $sender->free(); };
$doomed->fire('OnClick');
check_same($doomed->alive(), false, 'freed from inside its own event');
$threw = false;
try {
    $doomed->fire('OnClick');
} catch (QuorvaleFreedError $e) {
    $threw = true;
}
check($threw, 'firing a freed object throws');
done();
