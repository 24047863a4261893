<?php
// The note pad example under real input: the driver types into the text, opens the find
// bar, types the words to find and replace, presses Replace all and Save. The file the pad
// opened is given as the first argument.
require 'lib.php';
require '../../../examples/notepad/notepad.php';

$pad = new NotePad();
$pad->open($argv[1]);
$pad->show();
$timer = new TTimer($pad->form);
$timer->interval = 100;
$said = [];
$timer->onTimer = function () use ($pad, $argv, &$said) {
    if (!isset($said['shown'])) {
        $said['shown'] = true;
        say('SHOWN');
    }
    if ($pad->findBar->visible && !isset($said['find'])) {
        $said['find'] = true;
        foreach (['FIND' => $pad->findEdit, 'REPLACE' => $pad->replaceEdit, 'ALL' => $pad->form->replaceAll] as $what => $c) {
            say("$what AT " . ($c->screenX() + 20) . ' ' . ($c->screenY() + 10));
        }
    }
    if ($pad->modified && !isset($said['typed'])) {
        $said['typed'] = true;
        say('CAPTION ' . $pad->form->caption);
    }
    if (isset($said['typed']) && !$pad->modified) {
        say('SAVED ' . str_replace("\n", '|', file_get_contents($argv[1])));
        say('STATUS ' . $pad->status->caption);
        say('EDITS ' . $pad->findEdit->text . '|' . $pad->replaceEdit->text);
        application_terminate();
    }
};
