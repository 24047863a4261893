<?php
// Balloon tips go to the desktop's notification service: on a private session bus a
// stand-in service records each call. Titles are cut to 63 characters, texts to 255, the
// timeout is taken in seconds modulo 256, and a new tip first hides the one shown before.
require '../lib/check.php';

$dir = sys_get_temp_dir() . '/qvballoon' . getmypid();
@mkdir($dir, 0700, true);
$bus = proc_open(['dbus-daemon', '--session', '--nofork', '--print-address=1', "--address=unix:path=$dir/bus"],
    [1 => ['pipe', 'w'], 2 => ['file', '/dev/null', 'w']], $busPipes);
$address = trim((string)fgets($busPipes[1]));
check(str_starts_with($address, 'unix:'), 'a private session bus runs');
putenv("DBUS_SESSION_BUS_ADDRESS=$address");
$log = "$dir/log";
$service = proc_open([getenv('QUORVALE_BUILD_DIR') . '/tests/notifyservice', $log],
    [1 => ['pipe', 'w'], 2 => ['file', '/dev/null', 'w']], $servicePipes);
check_same(trim((string)fgets($servicePipes[1])), 'ready', 'the stand-in notification service runs');

function calls(): array {
    global $log;
    return array_map(fn ($l) => explode("\t", $l), file($log, FILE_IGNORE_NEW_LINES) ?: []);
}

$icon = component_create('TCoolTrayIcon', null);
check_same(trayicon_balloontip(component_create('TTimer', null), 't', 'x', 1, 1), null, 'another component is no tray icon: null');
$title = str_repeat('T', 100);
$text = str_repeat('x', 300);
check_same(trayicon_balloontip($icon, $title, $text, 2, 261), true, 'the service accepts a tip');
check_same(calls(), [['Notify', '0', 'dialog-warning', str_repeat('T', 63), str_repeat('x', 255), '5000']],
    'title cut to 63, text to 255, warning icon, 261 s is 5 s');

check_same(trayicon_balloontip($icon, str_repeat('ü', 70), 'second', 1, 10), true, 'a second tip');
$c = calls();
check_same($c[1], ['Close', '1'], 'the tip shown before is hidden first');
check_same($c[2], ['Notify', '0', 'dialog-information', str_repeat('ü', 63), 'second', '10000'], 'characters, not bytes, are counted');
trayicon_balloontip($icon, 'none', 'error', 3, 0);
trayicon_balloontip($icon, 'none', 'plain', 0, 0);
$c = calls();
check_same([$c[4][2], $c[6][2]], ['dialog-error', ''], 'error icon, and no icon');

check_same(trayicon_hideballoontip($icon), true, 'hiding is accepted');
$c = calls();
check_same(end($c), ['Close', '4'], 'hiding closes the shown tip');
check_same(trayicon_balloontip(null, 't', 'x', 1, 1), null, 'no tray icon: null');
check_same(trayicon_hideballoontip(null), null, 'no tray icon to hide: null');

proc_terminate($service);
proc_close($service);
usleep(200000);
check_same(trayicon_balloontip($icon, 't', 'x', 1, 1), false, 'without a service the tip is refused');
check_same(trayicon_hideballoontip($icon), false, 'and so is hiding');

proc_terminate($bus);
proc_close($bus);
exec('rm -rf ' . escapeshellarg($dir));
done();
