<?php
// Closures with by-value parameters, as event_run calls them: arguments, defaults, types,
// bound objects and scopes, closures made from functions and methods, extra arguments,
// exceptions, and firings inside a firing with more callbacks to come.
require '../lib/check.php';

class Counter {
    private $n = 10;
    static function kind() { return 'counter'; }
    function adder() { return function ($s, $a) { $GLOBALS['got'] = $this->n + $a; }; }
    static function scoped() { return static function ($s, $a) { $GLOBALS['got'] = static::kind() . $a; }; }
    function method($s, $a) { $GLOBALS['got'] = "method $a"; }
}
function plain_fn($s, $a, $b = 'default') { $GLOBALS['got'] = "$a $b"; }

$form = gui_create('TForm', 0);
$b = gui_create('TButton', $form);
gui_parent($b, $form);
$counter = new Counter;
$cases = [
    'sender and every argument' => [function (...$all) use ($b) { $GLOBALS['got'] = [$all[0] === $b, array_slice($all, 1)]; },
                                    [5, 'x', 1.5, true], [true, [5, 'x', 1.5, true]]],
    'more arguments than parameters' => [function ($s) { $GLOBALS['got'] = array_slice(func_get_args(), 1); }, [1, 2], [1, 2]],
    'a default for a missing argument' => [function ($s, $a, $b = 'default') { $GLOBALS['got'] = "$a $b"; }, [1], '1 default'],
    'no parameters' => [function () { $GLOBALS['got'] = func_num_args(); }, [1, 2], 3],
    'typed parameter' => [function ($s, int $a) { $GLOBALS['got'] = $a * 2; }, [21], 42],
    'bound object' => [$counter->adder(), [5], 15],
    'static scope' => [Counter::scoped(), ['!'], 'counter!'],
    'from a function' => [Closure::fromCallable('plain_fn'), ['a', 'b'], 'a b'],
    'from a method' => [Closure::fromCallable([$counter, 'method']), [3], 'method 3'],
];
// Twice round, and each closure fired twice: a closure is worked out on its first call.
for ($round = 1; $round <= 2; $round++) {
    foreach ($cases as $name => [$callback, $args, $expected]) {
        event_set($b, 'OnClick', $callback);
        for ($firing = 1; $firing <= 2; $firing++) {
            $got = null;
            event_run($b, 'OnClick', $args);
            check_same($got, $expected, "$name, round $round, firing $firing");
        }
    }
}

// An exception the callback leaves goes to the script's handler, and firings go on.
$caught = [];
set_exception_handler(function ($e) { $GLOBALS['caught'][] = $e->getMessage(); });
event_set($b, 'OnClick', function ($s) { throw new RuntimeException('from the callback'); });
event_run($b, 'OnClick', []);
check_same($caught, ['from the callback'], 'the exception reached the handler');
event_set($b, 'OnClick', function ($s, $a) { $GLOBALS['got'] = $a; });
event_run($b, 'OnClick', [9]);
check_same($got, 9, 'the next firing runs');
restore_exception_handler();

// A callback that fires other events (each with its own arguments) before the next callback
// of its own firing runs: that one still gets the outer firing's arguments.
$inner = gui_create('TButton', $form);
$seen = [];
event_set($inner, 'OnClick', function ($s, $a) { $GLOBALS['seen'][] = "inner $a"; });
event_set($b, 'OnClick', function ($s, $a) use ($inner) {
    $GLOBALS['seen'][] = "first $a";
    event_run($inner, 'OnClick', ['in']);
    event_run($inner, 'OnClick', ['again', 'and more']);
});
event_add($b, 'OnClick', function ($s, $a) { $GLOBALS['seen'][] = "second $a"; });
event_run($b, 'OnClick', ['out']);
check_same($seen, ['first out', 'inner in', 'inner again', 'second out'], 'nested firings keep their own arguments');
$seen = [];
event_run($b, 'OnClick', ['out 2']);
check_same($seen, ['first out 2', 'inner in', 'inner again', 'second out 2'], 'and again');

// Extra arguments of event_args follow the firing's own.
event_set($b, 'OnClick', function ($s, ...$rest) { $GLOBALS['got'] = $rest; });
event_args($b, 'OnClick', [7, 'extra']);
event_run($b, 'OnClick', [1, 'two']);
check_same($got, [1, 'two', 7, 'extra'], 'event arguments, then the extra ones');
event_run($b, 'OnClick', null);
check_same($got, [7, 'extra'], 'only the extra ones');
done();
