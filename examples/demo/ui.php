<?php
// Small helpers over the native functions.
function make($class, $parent, array $props = []) {
    $c = gui_create($class, $parent ?: 0);
    if ($parent) gui_parent($c, $parent);
    foreach ($props as $name => $value) gui_propSet($c, $name, $value);
    return $c;
}

function tstrings_add($strings, $line) {
    $text = tstrings_get_text($strings);
    tstrings_set_text($strings, $text === '' ? $line : rtrim($text, "\r\n") . "\n" . $line);
}

function tstrings_count($strings) {
    $text = rtrim(tstrings_get_text($strings), "\r\n");
    return $text === '' ? 0 : count(preg_split('/\r?\n/', $text));
}
