<?php
// Processes and the shell with real programs: command lines split as a shell splits them
// reach the program as the right arguments, waited processes have ended on return (with the
// host's messages served meanwhile), processes found and ended by name, programs and
// documents started by shell_execute, the current and special folders, the command line.
require '../lib/check.php';
require 'quorvale.php';

function until(callable $cond, $ms = 5000) {
    for ($t = 0; $t < $ms && !$cond(); $t += 20) { application_processmessages(); delay(20); }
    return $cond();
}

$tmp = win_tempdir();
check(str_ends_with($tmp, '/') && is_dir($tmp), 'win_tempdir is a folder ending with "/"');
check_same(fileperms($tmp) & 0777, 0700, 'the temporary folder is private');
$work = $tmp . 'processes ' . getmypid() . '/';
@mkdir($work);
$out = $work . 'args.txt';
// A program that writes each argument on a line of its own, in brackets, then its folder.
$prog = $work . 'print args.sh';
file_put_contents($prog, "#!/bin/sh\nfor a in \"\$@\"; do printf '[%s]\\n' \"\$a\"; done > \"\$OUT.tmp\"\npwd >> \"\$OUT.tmp\"\nsleep \"\${PAUSE:-0}\"\nmv \"\$OUT.tmp\" \"\$OUT\"\n");
chmod($prog, 0755);
putenv("OUT=$out");
function fresh() { global $out; if (file_exists($out)) unlink($out); }
function args_seen() {
    global $out;
    $lines = file_exists($out) ? explode("\n", rtrim(file_get_contents($out), "\n")) : [];
    array_pop($lines);  // the folder
    return $lines;
}

// ---- command lines
// [parameters, arguments seen, whether shell_execute_wait sees the same] ("\" is a separator there)
$cases = [
    ['plain "two words" \'single "quoted"\' mixed"join"ed ""', ['plain', 'two words', 'single "quoted"', 'mixedjoined', ''], true],
    ["  a\t b  ", ['a', 'b'], true],
    ['"dq \\$x and \\"inner\\"" \\ a\\ b', ['dq $x and "inner"', ' a b'], false],
];
foreach ($cases as [$params, $want, $same]) {
    $want = array_map(fn ($a) => "[$a]", $want);
    fresh();
    shell_execute_wait2($prog, $params);
    check_same(args_seen(), $want, "shell_execute_wait2 arguments of: $params");
    if (!$same) continue;
    fresh();
    check_same(shell_execute_wait("\"$prog\" $params", false, 1), null, 'shell_execute_wait returns null');
    check_same(args_seen(), $want, "shell_execute_wait arguments of: $params");
}
fresh();
shell_execute_wait(str_replace('/', '\\', "\"$prog\"") . ' x', true, 0);
check(file_exists($out), 'backslashes in the command line are separators; hidden wait');

// ---- waiting serves messages (hide false) and sees the end of the process
putenv('PAUSE=0.6');
$ticks = 0;
$timer = new TTimer();
$timer->interval = 50;
$timer->onTimer = function () use (&$ticks) { $ticks++; };
$timer->enabled = true;
fresh();
shell_execute_wait("\"$prog\" waited", false, 1);
check(file_exists($out), 'the waited process has ended when the call returns');
check($ticks > 0, "timer events ran while waiting ($ticks)");
$timer->enabled = false;
$before = $ticks;
fresh();
shell_execute_wait2($prog, 'waited2');
check(file_exists($out), 'shell_execute_wait2 returns after the process ended');
check_same($ticks, $before, 'no messages served by shell_execute_wait2');
putenv('PAUSE=0');
shell_execute_wait('/no/such/program here', false, 1);
shell_execute_wait2('/no/such/program', '');
check(true, 'programs that cannot start end the calls quietly');

// ---- shell_execute: programs run directly, in the given folder; documents by the opener
fresh();
shell_execute(0, 'open', $prog, 'via "shell execute"', rtrim($work, '/'), 1);
check(until(fn () => file_exists($out)), 'shell_execute started the program');
check_same(file_exists($out) ? file_get_contents($out) : '', "[via]\n[shell execute]\n" . rtrim($work, '/') . "\n", 'with its arguments, in its folder');
$bin = $work . 'bin/';
@mkdir($bin);
file_put_contents($bin . 'xdg-open', "#!/bin/sh\nprintf '%s\\n' \"\$@\" > \"\$OUT\"\n");
chmod($bin . 'xdg-open', 0755);
$path = getenv('PATH');
putenv("PATH=$bin:$path");
fresh();
file_put_contents($work . 'a document.txt', 'text');
shell_execute(0, '', $work . 'a document.txt', '', '', 1);
check(until(fn () => file_exists($out)), 'a document goes to the desktop opener');
check_same(file_exists($out) ? file_get_contents($out) : '', $work . "a document.txt\n", 'the opener gets the document');
putenv("PATH=$path");

// ---- processes by name: a copy of sleep with a name of its own
$name = 'qvsleep' . getmypid();
$sleeper = $work . $name;
copy('/bin/sleep', $sleeper);
chmod($sleeper, 0755);
check_same(exists_task($name), false, 'not running yet');
shell_execute(0, '', $sleeper, '30', '', 0);
check(until(fn () => exists_task($name)), 'exists_task sees the started program');
check_same(exists_task(strtoupper($name)), true, 'names compare without case');
check_same(exists_task($sleeper), true, 'and as the whole path');
kill_task(strtoupper($name));
check(until(fn () => !exists_task($name)), 'kill_task with the bare name in capitals ends it');
shell_execute(0, '', $sleeper, '30', '', 0);
check(until(fn () => exists_task($name)), 'started again');
$written = str_replace('/', '\\', strtoupper(dirname($sleeper))) . '\\\\' . $name;
kill_task($written);
check(until(fn () => !exists_task($name)), "kill_task with backslashes and a doubled separator ends it ($written)");
check_same(exists_task('no-such-program-' . getmypid()), false, 'exists_task of no program');
check_same(kill_task('no-such-program-' . getmypid()), null, 'kill_task of no program');
check_same(exists_task(basename(param_str(0))), true, 'this host runs');

// ---- folders and the command line
$cwd = getcwd();
check_same(setcurrentdir(str_replace('/', '\\', $work)), true, 'setcurrentdir with backslashes');
check_same(getcwd(), rtrim($work, '/'), 'the script\'s current folder changed');
fresh();
shell_execute_wait2($prog, '');
check_same(file_exists($out) ? file_get_contents($out) : '', rtrim($work, '/') . "\n", 'programs start in the new current folder');
check_same(setcurrentdir($work . 'missing'), false, 'a missing folder');
setcurrentdir($cwd);
// In a script thread: the thread's own folder changes, and the wait holds up only the thread.
fresh();
$thread = new TThread(static function (int $handle) use ($work, $prog) {
    $self = TThread::current();
    $self->data('set', setcurrentdir($work) ? 'yes' : 'no');
    $self->data('cwd', getcwd());
    shell_execute_wait2($prog, 'from a thread');
    $self->data('arg', param_str(1));
});
$thread->start();
check($thread->waitFor(20), 'the thread returns');
check_same([$thread->data('set'), $thread->data('cwd'), $thread->data('arg')], ['yes', rtrim($work, '/'), '-run'],
           'setcurrentdir and param_str in a script thread');
check_same(file_exists($out) ? file_get_contents($out) : '', "[from]\n[a]\n[thread]\n" . rtrim($work, '/') . "\n",
           'a program waited for by a thread starts in the folder the thread set');
setcurrentdir($cwd);
check_same(getcwd(), $cwd, 'the main script\'s folder is its own again');
putenv("XDG_CONFIG_HOME={$work}cfg");
putenv("XDG_DATA_HOME={$work}data");
putenv("XDG_CONFIG_DIRS=/etc/qvtest:/etc/xdg");
foreach ([[26, "{$work}cfg/"], [28, "{$work}data/"], [35, '/etc/qvtest/'], [0x8000 | 26, "{$work}cfg/"],
          [40, rtrim(getenv('HOME'), '/') . '/'], [10, ''], [9999, '']] as [$n, $want])
    check_same(__winlocalpath($n), $want, "special folder $n");
check(str_ends_with(__winlocalpath(5), '/'), 'documents folder');
check_same(param_str(0), realpath(getenv('QUORVALE_BUILD_DIR') . '/quorvale'), 'param_str(0) is the program');
check_same(param_str(1), '-run', 'param_str(1) is the first argument');
check_same(param_str(1000), '', 'beyond the last argument');

// ---- fonts of the application
$fonts = glob('/usr/share/fonts/truetype/*/*.ttf');
if ($fonts) {
    $font = $work . 'font.ttf';
    copy($fonts[0], $font);
    check_same(win_addfont($font), 1, 'one font family added');
    check_same(win_delfont($font), true, 'removed');
    check_same(win_delfont($font), false, 'removed once only');
} else {
    note('no TrueType font installed: font checks skipped');
}
check_same(win_addfont($work . 'missing.ttf'), 0, 'a missing font file adds nothing');

// ---- the folder picker (unattended: reported and cancelled)
check_same(select_directory('Pick a folder', $work), null, 'a cancelled folder picker gives null');
// expect-stderr: [Folder] Pick a folder: 
exec('rm -rf ' . escapeshellarg($work));
done();
