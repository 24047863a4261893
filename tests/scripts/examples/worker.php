<?php
// The background worker example, run headless: a run reports progress and its result on
// the main thread; Cancel stops a long run early; the window answers while it works.
require '../lib/check.php';
require '../../../examples/worker/worker.php';

function wait_done(PrimeWorker $w): bool
{
    $until = microtime(true) + 30;
    while (!in_array('done', $w->log, true) && microtime(true) < $until) {
        application_processmessages();
        usleep(2000);
    }
    return in_array('done', $w->log, true);
}

$w = new PrimeWorker();
$w->form->visible = true;
$w->limit->text = '1000';
$w->start->fire('OnClick');
check_same($w->start->enabled, false, 'Start is disabled while working');
check(wait_done($w), 'the run ends');
check_same($w->result->caption, '168 primes, sum 76127', 'the result reaches the window');
check(in_array('progress 50', $w->log, true), 'progress arrives on the way: ' . implode(', ', $w->log));
check_same(array_slice($w->log, -2), ['result', 'done'], 'result, then done');
check_same([$w->start->enabled, $w->progress->caption], [true, 'Idle'], 'ready again');

$w->limit->text = '50000000';
$w->start->fire('OnClick');
$until = microtime(true) + 20;
while (!in_array('progress 5', $w->log, true) && microtime(true) < $until) {
    application_processmessages();
    usleep(1000);
}
check(str_starts_with($w->progress->caption, 'Working'), 'the window shows progress while the thread works');
$w->cancel->fire('OnClick');
check(wait_done($w), 'a cancelled run ends');
check(str_starts_with($w->result->caption, 'Cancelled at '), 'and says so: ' . $w->result->caption);
check(!in_array('result', $w->log, true), 'without a result');
done();
