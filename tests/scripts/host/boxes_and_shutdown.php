<?php
// Boxes the host shows, and the shutdown call into the script's application class.
// expect-stderr: [message] Quorvale: plain box
// expect-stderr: [message] PHP4Tarnwick: written to the engine log
// expect-stderr: [message] Quorvale: Quorvale - a desktop runtime for PHP applications.
// expect-stderr: [message] Tarnwick: Tarnwick script host.
// expect-stderr: DOTERMINATE CALLED
// reject-stderr: [message] Quorvale: somebody else
require '../lib/check.php';

class TApplication {
    static function doTerminate() { note('DOTERMINATE CALLED'); }
}

check_same(__message('plain box'), null, '__message returns null');
error_log('written to the engine log');
__copyright('Quorvale');
__copyright('Tarnwick');
__copyright('somebody else');
check_same(gui_confirm('default answer'), true, 'unattended confirm answers Yes');
done();
