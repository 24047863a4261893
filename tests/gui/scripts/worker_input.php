<?php
// The background worker example under real input: the driver types a large limit, presses
// Start, then Cancel while the thread works.
require 'lib.php';
require '../../../examples/worker/worker.php';

$w = new PrimeWorker();
$w->form->position = 'poDesigned';
$w->form->visible = true;
$timer = new TTimer($w->form);
$timer->interval = 50;
$said = [];
$timer->onTimer = function () use ($w, &$said) {
    if (!isset($said['shown'])) {
        $said['shown'] = true;
        say('SHOWN');
    }
    if (str_starts_with($w->progress->caption, 'Working') && !isset($said['working'])) {
        $said['working'] = true;
        say('WORKING limit ' . $w->limit->text . ' cancel ' . ($w->cancel->enabled ? 'enabled' : 'disabled'));
    }
    if (in_array('done', $w->log, true)) {
        say('RESULT ' . $w->result->caption);
        say('START ' . ($w->start->enabled ? 'enabled' : 'disabled'));
        application_terminate();
    }
};
