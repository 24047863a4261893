<?php
// Texts between two host processes and a system-wide hot key. This process receives: a
// second host (this script with "send") sends texts with quotes, backslashes, "<?" and a
// zero byte, and checks after each send that the receiver's code had already run. Then
// Ctrl+A pressed with XTest while an edit of this program has the focus (and again with Num
// Lock on) must reach HotKey::event(2, 65).
require '../../scripts/lib/check.php';
require 'quorvale.php';

$texts = ["it's", 'back\\slash \\\' \'', '<?php echo "x"; ?> <? ?>', "before\0after", str_repeat("long\n", 50000)];

if (($argv[1] ?? '') === 'send') {
    [, , $handle, $log] = $argv;
    $fails = [];
    foreach ($texts as $i => $t) {
        receiver_send((int)$handle, $t);
        $n = count(file($log) ?: []);
        if ($n !== $i + 1) $fails[] = "after text $i the receiver had run $n times";
    }
    // Windows that are no receivers, and numbers that are no windows: nothing happens.
    $form = component_create('TForm', null);
    foreach ([gui_getHandle($form), 0, 0x7FFFFFF0] as $w) {
        $t0 = microtime(true);
        $r = receiver_send($w, 'lost');
        if ($r !== null || microtime(true) - $t0 > 2) $fails[] = "receiver_send to $w";
    }
    receiver_send((int)$handle, 'end:' . json_encode($fails));
    application_terminate();
    return;
}

$log = sys_get_temp_dir() . '/qvmsg' . getmypid();
if (file_exists($log)) unlink($log);
$handle = receiver_handle();
check(is_int($handle) && $handle > 0, 'receiver_handle is a window number');
check_same(receiver_handle(), $handle, 'receiver_handle stays the same');

$received = [];
$presses = 0;
$timer = new TTimer(null);
$timer->interval = 40000;
$timer->onTimer = function () {
    check(false, 'timed out');
    done();
    application_terminate();
};

new HotKey(2, 0x41, function () use (&$presses) {
    $presses++;
    check(true, "hot key press $presses reached HotKey::event(2,65)");
    if ($presses === 1) exec('xdotool key Num_Lock ctrl+a Num_Lock > /dev/null 2>&1 &');
    if ($presses === 2) {
        done();
        application_terminate();
    }
});

Receiver::listen(function (int $sender, string $text) use (&$received, $log, $texts) {
    usleep(150000);  // the sender must still be waiting when the log grows
    if (str_starts_with($text, 'end:')) {
        check_same(json_decode(substr($text, 4)), [], 'the sender saw each text handled before its send returned');
        $want = $texts;
        $want[3] = 'before';
        check_same(count($received), count($want), 'every text arrived once');
        foreach ($want as $i => $t) {
            check_same($received[$i][1] ?? null, $t, "text $i arrives unchanged (cut at a zero byte)");
            check_same($received[$i][0] ?? null, 0, "text $i comes with the sender value 0");
        }
        // An edit of this program has the focus: the grabbed key still reaches HotKey.
        $GLOBALS['form'] = $form = new TForm();
        $form->caption = 'HotKeyFocus';
        $GLOBALS['edit'] = $edit = new TEdit($form);
        $form->visible = true;
        $edit->setFocus();
        exec('xdotool search --sync --name "^HotKeyFocus$" windowfocus --sync > /dev/null 2>&1; xdotool key ctrl+a > /dev/null 2>&1 &');
        return;
    }
    $received[] = [$sender, $text];
    file_put_contents($log, base64_encode($text) . "\n", FILE_APPEND);
});

$exe = getenv('QUORVALE_BUILD_DIR') . '/quorvale';
$GLOBALS['sender'] = proc_open([$exe, '-run', $argv[0], 'send', (string)$handle, $log],
    [0 => ['file', '/dev/null', 'r'], 1 => ['file', '/dev/null', 'w'], 2 => ['file', "$log.err", 'w']], $pipes);
check(is_resource($GLOBALS['sender']), 'the sending host started');
