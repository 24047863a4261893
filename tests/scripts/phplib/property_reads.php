<?php
// Plain published properties are read natively; a script class keeps the say over names it
// declares and over reads when it has its own __get, and odd spellings and freed objects
// behave as through __get.
require '../lib/check.php';
require 'quorvale.php';

class LoggedButton extends TButton
{
    public array $reads = [];
    public function __get($name)
    {
        $this->reads[] = $name;
        return parent::__get($name);
    }
}

class ShadowButton extends TButton
{
    public string $caption = 'own field';
}

$form = new TForm();
$b = new TButton($form);
$b->caption = 'Plain';
$b->visible = false;
$b->tag = 7;
foreach ([
    ['caption', 'Plain'], ['CAPTION', 'Plain'], ['visible', false], ['Visible', false],
    ['tag', 7], ['cursor', 0],
] as [$name, $want]) {
    check_same($b->$name, $want, "read of $name");
}
check_same($b->font instanceof TFont, true, 'object properties still come as objects');

$logged = new LoggedButton($form);
$logged->caption = 'L';
check_same($logged->caption, 'L', 'a class with its own __get reads through it');
check_same($logged->reads, ['caption'], 'and its __get saw the read');

$shadow = new ShadowButton($form);
gui_propSet($shadow->handle(), 'Caption', 'native');
check_same($shadow->caption, 'own field', 'a declared field of the class is its own');

$b->free();
try {
    $b->caption;
    check(false, 'a freed object reads nothing');
} catch (QuorvaleFreedError $e) {
    check(true, 'a freed object throws on read');
}
done();
