<?php
// The classes the host calls: TApplication::doTerminate runs the application's handlers
// when the program ends, TThread runs a closure body with progress and cancel, Receiver and
// HotKey dispatch what the host passes them.
// expect-stderr: terminate handler 1 ran
// expect-stderr: terminate handler 2 ran
require '../lib/check.php';
require 'quorvale.php';

TApplication::onTerminate(function () { fwrite(STDERR, "terminate handler 1 ran\n"); });
TApplication::onTerminate(function () { throw new Exception('a failing handler'); });
TApplication::onTerminate(function () { fwrite(STDERR, "terminate handler 2 ran\n"); });
check(TApplication::instance() instanceof TApplication, 'the application object is a TApplication');
check_same(TApplication::instance(), TApplication::instance(), 'always the same one');

// A thread: progress from the body reaches the main thread; terminate stops the loop.
$progress = [];
$done = 0;
$limit = 7;
$thread = new TThread(static function (int $handle) use ($limit) {
    $self = TThread::current();
    $self->data('init', TThread::inWorker() ? 'worker' : 'main');
    for ($i = 1; $i <= 1000 && !$self->terminated(); $i++) {
        $self->notify('progress', $i, "step $i");
        if ($i === $limit) $self->notify('ask');
    }
});
$thread->on('progress', function (TThread $t, int $i, string $text) use (&$progress) { $progress[] = $text; });
$thread->on('ask', function (TThread $t) { $t->terminate(); });
$thread->on('done', function (TThread $t) use (&$done) { $done++; });
check_same($thread->finished(), false, 'not finished before it starts');
$thread->start();
check($thread->waitFor(20), 'the body returns');
for ($i = 0; $i < 50 && !$done; $i++) { application_processmessages(); usleep(2000); }
check_same($thread->data('init'), 'worker', 'TThread::__init ran in the worker context');
check_same(count($progress), $limit, 'terminate stops the body at the next check');
check_same($progress[0] ?? null, 'step 1', 'notify passes its arguments');
check_same($done, 1, 'done is notified once');

check_same($self ?? null, null, 'the body ran in its own context');
check_same(TThread::current(), null, 'no current thread on the main thread');

// Receiver and HotKey: the calls the host generates, run as the host runs them.
class LogReceiver extends Receiver
{
    public array $texts = [];
    public function receive(int $sender, string $text): void { $this->texts[] = [$sender, $text]; }
}
$receiver = new LogReceiver();
$heard = [];
Receiver::listen(function (int $sender, string $text) use (&$heard) { $heard[] = $text; });
runcode("Receiver::event(0,'it\\'s \\\\ here');");
check_same($receiver->texts, [[0, "it's \\ here"]], 'a receiver subclass gets the text unchanged');
check_same($heard, ["it's \\ here"], 'and so does a listener');
$pressed = [];
new HotKey(2, 65, function (HotKey $k) use (&$pressed) { $pressed[] = 'ctrl+A'; });
new HotKey(1, 66, function (HotKey $k) use (&$pressed) { $pressed[] = 'alt+B'; });
runcode('HotKey::event(2,65);');
check_same($pressed, ['ctrl+A'], 'the hot key with those modifiers and key is pressed');
done();
