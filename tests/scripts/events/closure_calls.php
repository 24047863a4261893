<?php
// Closures as callbacks: by-reference parameters write back, by-value ones do not, bound
// objects and scopes hold, on every firing and after rebinding to another closure.
require '../lib/check.php';

class Keeper {
    public $open = false;
    private $secret = false;
    function closer() { return function ($s, &$canClose) { $canClose = $this->secret; }; }
}
function keep_open($sender, &$canClose) { $canClose = false; }

$form = gui_create('TForm', 0);
$keeper = new Keeper;
$cases = [
    'by reference' => [function ($s, &$canClose) { $canClose = false; }, 'True'],
    'by value' => [function ($s, $canClose) { $canClose = false; }, 'False'],
    'variadic by reference' => [function ($s, &...$rest) { $rest[0] = false; }, 'True'],
    'variadic by value' => [function ($s, ...$rest) { $rest[0] = false; }, 'False'],
    'no parameters' => [function () {}, 'False'],
    'bound object' => [(function ($s, &$canClose) { $canClose = $this->open; })->bindTo($keeper), 'True'],
    'bound scope' => [$keeper->closer(), 'True'],
    'from a function' => [Closure::fromCallable('keep_open'), 'True'],
    'static' => [static function ($s, &$canClose) { $canClose = false; }, 'True'],
];
// Twice round, so that each closure is bound again after the others ran.
for ($round = 1; $round <= 2; $round++) {
    foreach ($cases as $name => [$callback, $visible]) {
        event_set($form, 'OnCloseQuery', $callback);
        for ($firing = 1; $firing <= 2; $firing++) {
            gui_propSet($form, 'Visible', true);
            form_close($form);
            check_same(gui_propGet($form, 'Visible'), $visible, "$name, round $round, firing $firing");
        }
    }
}

// A closure that rebinds its own event to one with a by-reference parameter: the next
// firing calls the new closure with its own parameter passing.
event_set($form, 'OnCloseQuery', function ($s, $canClose) use ($form) {
    event_set($form, 'OnCloseQuery', function ($s, &$canClose) { $canClose = false; });
});
gui_propSet($form, 'Visible', true);
form_close($form);
check_same(gui_propGet($form, 'Visible'), 'False', 'the first closure closes');
gui_propSet($form, 'Visible', true);
form_close($form);
check_same(gui_propGet($form, 'Visible'), 'True', 'the closure it bound keeps the form open');
done();
