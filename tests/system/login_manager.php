<?php
// Privileges and shutdown requests reach the login manager (a stand-in on a private bus,
// see login_manager.sh). The stand-in's answer comes as the first argument.
require __DIR__ . '/../scripts/lib/check.php';
$allowed = ($argv[1] ?? 'yes') === 'yes';

check_same(win_exit_windows(1, 0), false, 'shutting down needs the privilege first');
check_same(win_set_privilege('SeShutdownPrivilege', true), null, 'win_set_privilege returns null');
check_same(win_exit_windows(1, 0), $allowed, 'shut down (1)');
check_same(win_exit_windows(2, 0), $allowed, 'restart (2)');
check_same(win_exit_windows(8 | 4, 0), $allowed, 'forced power off (8 + 4)');
win_set_privilege('SeShutdownPrivilege', false);
check_same(win_exit_windows(2, 0), false, 'the privilege given up');
win_set_privilege('SeNoSuchPrivilege', true);
check_same(win_exit_windows(0, 0), true, 'log off needs no privilege');
check_same(win_sleep(), null, 'win_sleep');
done();
