<?php
// Background worker: sums the primes below a limit in a script thread, with a progress
// line, a Cancel button and the result, while the window stays responsive.
require_once 'quorvale.php';

/** The work itself; runs in the thread (it sees functions and classes, not variables). */
function worker_count_primes(int $handle): void
{
    $self = TThread::current();
    $limit = (int)$self->data('limit');
    $sum = 0;
    $found = 0;
    // Look up every few numbers: cancel at once, report each new percent.
    $step = min(1000, max(1, intdiv($limit, 100)));
    $reported = -1;
    for ($n = 2; $n < $limit; $n++) {
        if ($n % $step === 0) {
            if ($self->terminated()) {
                $self->notify('cancelled', $n);
                return;
            }
            $percent = intdiv($n * 100, $limit);
            if ($percent !== $reported) $self->notify('progress', $reported = $percent);
        }
        for ($d = 2; $d * $d <= $n; $d++) {
            if ($n % $d === 0) continue 2;
        }
        $sum += $n;
        $found++;
    }
    $self->notify('result', $found, $sum);
}

class PrimeWorker
{
    public TForm $form;
    public TEdit $limit;
    public TButton $start;
    public TButton $cancel;
    public TLabel $progress;
    public TLabel $result;
    public ?TThread $thread = null;
    /** @var string[] what happened, in order */
    public array $log = [];

    public function __construct()
    {
        $this->form = new TForm();
        $this->form->setBounds(120, 120, 360, 170);
        $this->form->caption = 'Prime worker';
        $this->limit = new TEdit($this->form);
        $this->limit->setBounds(10, 10, 120, 24);
        $this->limit->text = '200000';
        $this->start = new TButton($this->form);
        $this->start->setBounds(140, 10, 90, 26);
        $this->start->caption = 'Start';
        $this->start->onClick = fn () => $this->run();
        $this->cancel = new TButton($this->form);
        $this->cancel->setBounds(240, 10, 90, 26);
        $this->cancel->caption = 'Cancel';
        $this->cancel->enabled = false;
        $this->cancel->onClick = fn () => $this->thread?->terminate();
        $this->progress = new TLabel($this->form);
        $this->progress->setBounds(10, 50, 320, 20);
        $this->progress->caption = 'Idle';
        $this->result = new TLabel($this->form);
        $this->result->setBounds(10, 80, 320, 20);
        $this->result->caption = '';
    }

    public function run(): void
    {
        $this->start->enabled = false;
        $this->cancel->enabled = true;
        $this->result->caption = '';
        $this->log = [];
        $t = new TThread('worker_count_primes');
        $t->data('limit', (string)(int)$this->limit->text);
        $t->on('progress', function (TThread $t, int $percent) {
            $this->progress->caption = "Working: $percent %";
            $this->log[] = "progress $percent";
        });
        $t->on('result', function (TThread $t, int $found, int $sum) {
            $this->result->caption = "$found primes, sum $sum";
            $this->log[] = 'result';
        });
        $t->on('cancelled', function (TThread $t, int $at) {
            $this->result->caption = "Cancelled at $at";
            $this->log[] = 'cancelled';
        });
        $t->on('done', function (TThread $t) {
            $this->progress->caption = 'Idle';
            $this->start->enabled = true;
            $this->cancel->enabled = false;
            $this->log[] = 'done';
        });
        $this->thread = $t;
        $t->start();
    }
}
