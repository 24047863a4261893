<?php
// The classes the host calls: TApplication::doTerminate (classes.php, with its methods),
// TThread::__init, Receiver::event and HotKey::event. Applications extend them.

/**
 * A script thread whose body is a closure, run in an engine context of its own on a worker.
 *
 *   $t = new TThread(static function (int $handle) {
 *       $self = TThread::current();
 *       for ($i = 1; $i <= 10 && !$self->terminated(); $i++) $self->notify('progress', $i * 10);
 *   });
 *   $t->on('progress', fn (TThread $t, int $percent) => $bar->caption = "$percent %");
 *   $t->on('done', fn (TThread $t) => ...);
 *   $t->start();
 *
 * The body is copied into the worker: it sees the main script's functions, classes and
 * constants and the plain values it binds with use, not objects or other closures. It gets
 * the thread's handle; TThread::current() is its object there. Give it data through data()
 * and answer the main script with notify(), whose handlers run on the main thread while the
 * body waits. 'done' is notified on the main thread when the body has returned.
 */
class TThread extends TScriptThread
{
    public function __construct(?callable $body = null)
    {
        $this->adopt((int)gui_threadCreate());
        if ($body !== null) $this->body($body);
    }

    /**
     * Called by the host in the worker's engine context before the body runs: when the body
     * returns and the context ends, the thread is marked finished and 'done' is notified.
     */
    public static function __init(): void
    {
        $h = (int)($GLOBALS['THREAD_SELF'] ?? 0);
        $GLOBALS['__quorvale_worker'] = $h;
        if (!$h) return;
        register_shutdown_function(static function () use ($h) {
            gui_threadData($h, '__finished', '1');
            if (gui_threadData($h, '__on_done') === '1') {
                gui_threadSync($h, '__quorvale_thread_message', serialize(['done', []]));
            }
        });
    }

    /** Inside a body: the running thread's object; null on the main thread. */
    public static function current(): ?TThread
    {
        $h = (int)($GLOBALS['__quorvale_worker'] ?? 0);
        return $h ? QuorvaleObject::wrap($h, static::class) : null;
    }

    /** True inside a thread's body (in the worker's engine context). */
    public static function inWorker(): bool
    {
        return !empty($GLOBALS['__quorvale_worker']);
    }

    /** Sets the body: a static closure, a function name or a static method, given the handle. */
    public function body(callable $body): static
    {
        $h = $this->handle();
        if (event_set($h, 'OnExecute', $body) !== true) throw new QuorvaleError('the thread body cannot be bound');
        return $this;
    }

    /** Starts the body (or resumes a suspended thread). */
    public function start(): static
    {
        gui_threadResume($this->handle());
        return $this;
    }

    /** Suspends the worker. */
    public function suspend(): void
    {
        gui_threadSuspend($this->handle());
    }

    /** Asks the body to stop; the body sees it through terminated(). */
    public function terminate(): void
    {
        $h = $this->handle();
        gui_threadData($h, '__terminated', '1');
        gui_threadTerminate($h);
    }

    /** True once terminate() was called. */
    public function terminated(): bool
    {
        return gui_threadData($this->handle(), '__terminated') === '1';
    }

    /** True once the body has returned. */
    public function finished(): bool
    {
        return gui_threadData($this->handle(), '__finished') === '1';
    }

    /** Waits for the body to return, serving window messages (and notify calls) meanwhile. */
    public function waitFor(float $seconds = 60.0): bool
    {
        $until = microtime(true) + $seconds;
        while (!$this->finished() && microtime(true) < $until) {
            application_processmessages();
            usleep(1000);
        }
        return $this->finished();
    }

    /** Shared text data by name (case-insensitive): reads with one argument, sets with two. */
    public function data(string $name, ?string $value = null): string
    {
        $h = $this->handle();
        if ($value !== null) gui_threadData($h, $name, $value);
        return (string)gui_threadData($h, $name);
    }

    /** Adds a main-thread handler for the messages of that name (see notify). */
    public function on(string $message, callable $handler): static
    {
        $this->data('__on_' . strtolower($message), '1');
        $GLOBALS['__quorvale_thread_handlers'][$this->handle()][strtolower($message)][] = $handler;
        return $this;
    }

    /**
     * From the body: runs the handlers of that message on the main thread, with this thread
     * and the arguments (plain values; they travel serialized), and waits for them.
     */
    public function notify(string $message, mixed ...$args): void
    {
        $h = $this->handle();
        if (gui_threadData($h, '__on_' . strtolower($message)) !== '1') return;
        gui_threadSync($h, '__quorvale_thread_message', serialize([strtolower($message), $args]));
    }

    /** Frees the thread's event bindings on the main thread (the thread object stays). */
    public function release(): void
    {
        gui_threadFree($this->handle());
    }
}

/** @internal Runs on the main thread for TThread::notify. */
function __quorvale_thread_message($h, $data): void
{
    [$message, $args] = unserialize($data);
    $thread = QuorvaleObject::wrap($h, TThread::class);
    foreach ($GLOBALS['__quorvale_thread_handlers'][(int)$h][$message] ?? [] as $handler) {
        $handler($thread, ...$args);
    }
}

/**
 * Texts sent to this program by other programs (the host calls Receiver::event). Extend it
 * and override receive(), then create an instance; or give a callable to listen().
 */
class Receiver
{
    /** @var Receiver[] */
    private static array $receivers = [];
    /** @var callable[] */
    private static array $listeners = [];

    public function __construct()
    {
        self::$receivers[] = $this;
    }

    /** Called for each text received; $sender is the sending window (0 when unknown). */
    public function receive(int $sender, string $text): void
    {
    }

    /** Stops this receiver. */
    public function remove(): void
    {
        self::$receivers = array_values(array_filter(self::$receivers, fn ($r) => $r !== $this));
    }

    /** Adds a callable called as fn(int $sender, string $text). */
    public static function listen(callable $listener): void
    {
        self::$listeners[] = $listener;
    }

    /** Called by the host with each text that arrives. */
    public static function event($sender, $text): void
    {
        foreach (self::$receivers as $r) $r->receive((int)$sender, (string)$text);
        foreach (self::$listeners as $l) $l((int)$sender, (string)$text);
    }
}

/**
 * A system-wide hot key (the host calls HotKey::event with the modifier flags and the key
 * code). Extend it and override pressed(), or give a callable; create one per key.
 */
class HotKey
{
    /** @var HotKey[] */
    private static array $keys = [];
    /** @var callable|null */
    private $handler;

    public function __construct(public readonly int $modifiers, public readonly int $key, ?callable $handler = null)
    {
        $this->handler = $handler;
        self::$keys[] = $this;
        if (function_exists('reg_hot_key')) reg_hot_key(count(self::$keys), $modifiers, $key);
    }

    /** Called when the key is pressed. */
    public function pressed(): void
    {
        if ($this->handler) ($this->handler)($this);
    }

    /** Stops reacting to the key. */
    public function remove(): void
    {
        self::$keys = array_values(array_filter(self::$keys, fn ($k) => $k !== $this));
    }

    /** Called by the host when a registered hot key is pressed. */
    public static function event($modifiers, $key): void
    {
        foreach (self::$keys as $k) {
            if ($k->modifiers === (int)$modifiers && $k->key === (int)$key) $k->pressed();
        }
    }
}
