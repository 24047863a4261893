<?php
// The generated classes against the host's registry at run time: every class a script can
// create by name is a library class listing exactly the properties the engine publishes.
require '../lib/check.php';
require 'quorvale.php';

$compared = 0;
$registered = 0;
foreach (get_declared_classes() as $class) {
    if (!is_subclass_of($class, QuorvaleObject::class) || !defined("$class::REGISTERED") || !$class::REGISTERED) continue;
    if ($class::NATIVE !== $class) continue;
    $registered++;
    check(gui_is(get_application(), $class) || gui_create($class, 0) !== null, "$class is known to the host");
    $h = gui_create($class, 0);
    if (!$h) continue;
    check_same(gui_class($h), $class, "$class creates its own class");
    $names = array_values(array_filter(explode("\r\n", gui_propList($h, 0)), 'strlen'));
    $listed = array_values(array_unique(array_column($class::PROPS, 0)));
    sort($names);
    sort($listed);
    check_same($listed, $names, "$class lists every published property");
    foreach ($class::PROPS as $p) {
        if ($p[1] === 'm') check_same(gui_propType($h, $p[0]), 8, "$class.{$p[0]} is an event");
    }
    $compared++;
    gui_destroy($h);
}
check($registered >= 60, "the registered classes are generated ($registered)");
check($compared >= 40, "component classes compared with the engine ($compared)");

// Classes that are not components are compared through an object that holds one.
$form = new TForm();
$font = $form->font;
$names = $font->propertyNames();
$listed = array_values(array_unique(array_column(TFont::PROPS, 0)));
sort($names);
sort($listed);
check_same($listed, $names, 'TFont lists every published property');
done();
