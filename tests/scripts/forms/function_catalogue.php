<?php
// Every native function of the host exists and keeps its argument count: declared
// functions refuse one argument too few and one too many, direct functions refuse one
// below their minimum. Each refused call warns and returns null without running, so no
// call here ever shows a dialog, waits or ends the program. The catalogue is written at
// build time from the function families' tables.
require '../lib/check.php';
$catalogue = require getenv('QUORVALE_BUILD_DIR') . '/generated/catalogue.php';

// name => argument count; declared counts are exact, direct counts are minimums
$declared = [];
$unhandled = [];
foreach ($catalogue['declared'] as [$name, $library, $count, $handled]) {
    if ($handled) $declared[$name] = $count; else $unhandled[] = $name;
}
$direct = [];
foreach ($catalogue['direct'] as [$name, $group, $min]) $direct[$name] = $min;
check(count($declared) > 0 && count($direct) > 0, 'the catalogue lists declared and direct functions');

// Calls $name with $argc nulls; the call must warn about its count and return null.
function expect_refused($name, $argc, $label) {
    $seen = [];
    set_error_handler(function ($level, $message) use (&$seen) {
        $seen[] = [$level, $message];
        return true;
    });
    try {
        $result = $name(...array_fill(0, $argc, null));
    } finally {
        restore_error_handler();
    }
    $want = "Wrong parameter count for $name()";
    $warned = count($seen) === 1 && $seen[0][0] === E_WARNING && strcasecmp($seen[0][1], $want) === 0;
    check($warned, "$label: $argc arguments should warn '$want', saw " . json_encode($seen));
    check_same($result, null, "$label: result with $argc arguments");
}

foreach ([[$declared, true], [$direct, false]] as [$table, $exact]) {
    foreach ($table as $name => $count) {
        $label = $name . ($exact ? " (exactly $count)" : " (at least $count)");
        if (!function_exists($name)) {
            check(false, "$label: function missing");
            continue;
        }
        if ($count > 0) expect_refused($name, $count - 1, $label);
        if ($exact) expect_refused($name, $count + 1, $label);
    }
}
// Declarations without handler accept any arguments: null, and no warning.
foreach ($unhandled as $name) {
    foreach ([0, 3] as $argc) {
        $seen = [];
        set_error_handler(function ($level, $message) use (&$seen) {
            $seen[] = $message;
            return true;
        });
        try {
            $result = $name(...array_fill(0, $argc, 1));
        } finally {
            restore_error_handler();
        }
        check($seen === [], "$name (no handler): $argc arguments should not warn, saw " . json_encode($seen));
        check_same($result, null, "$name (no handler): result with $argc arguments");
    }
}
done();
