<?php
// The editor stubs (phplib/stubs/quorvale_functions.php) are valid PHP that the real engine
// parses and compiles, and declare every native function with its argument count (exact for
// declared functions, the required ones for direct functions) and every host constant with
// its value. The stubs are compiled inside a namespace of their own, so that their
// declarations do not clash with the native functions.
require '../lib/check.php';
$catalogue = require getenv('QUORVALE_BUILD_DIR') . '/generated/catalogue.php';
$path = __DIR__ . '/../../../phplib/stubs/quorvale_functions.php';
$code = file_get_contents($path);
check(is_string($code) && strncmp($code, "<?php\n", 6) === 0, "the stubs are readable and start with <?php");

try {
    token_get_all($code, TOKEN_PARSE);
    check(true, 'the stubs parse');
} catch (ParseError $e) {
    check(false, 'the stubs parse: ' . $e->getMessage() . ' on line ' . $e->getLine());
}

const NS = 'QuorvaleStubCheck';
try {
    eval('namespace ' . NS . ";\n" . substr($code, 6));
    check(true, 'the stubs compile');
} catch (Throwable $e) {
    check(false, 'the stubs compile: ' . get_class($e) . ': ' . $e->getMessage() . ' on line ' . $e->getLine());
}

$declared = 0;
foreach ($catalogue['declared'] as [$name, $library, $count, $handled]) {
    $stub = NS . '\\' . $name;
    check(function_exists($stub), "$name ($library) has a stub");
    if (!function_exists($stub)) continue;
    $f = new ReflectionFunction($stub);
    if ($handled) {
        check_same([$f->getNumberOfParameters(), $f->getNumberOfRequiredParameters()], [$count, $count],
                   "$name: the stub's parameters and required parameters");
    }
    $declared++;
}
$direct = 0;
foreach ($catalogue['direct'] as [$name, $group, $min]) {
    $stub = NS . '\\' . $name;
    check(function_exists($stub), "$name (direct) has a stub");
    if (!function_exists($stub)) continue;
    check_same((new ReflectionFunction($stub))->getNumberOfRequiredParameters(), $min, "$name: the stub's required parameters");
    $direct++;
}
check($declared === count($catalogue['declared']) && $direct === count($catalogue['direct']) && $declared + $direct > 400,
      "every function of the catalogue has a stub ($declared declared, $direct direct)");

// Every constant of the stubs is the host's, with the same value.
$constants = 0;
foreach (get_defined_constants(true)['user'] ?? [] as $name => $value) {
    if (strncmp($name, NS . '\\', strlen(NS) + 1) !== 0) continue;
    $plain = substr($name, strlen(NS) + 1);
    check(defined($plain) && constant($plain) === $value, "the stub constant $plain is the host's, $value");
    $constants++;
}
check($constants >= 42 && defined('clNone') && constant(NS . '\\clNone') === clNone, "the stubs declare the host's colour constants ($constants)");
done();
