<?php
// Message boxes and dialogs answered unattended, application settings, finding components.
// expect-stderr: [message] Caption: yes or no
// expect-stderr: [message] Confirmation: proceed?
// expect-stderr: [message] Warning: no buttons
// expect-stderr: [dialog] Open: Pick
require '../lib/check.php';

$MB_YESNO = 4; $MB_ICONQUESTION = 0x20; $MB_DEFBUTTON2 = 0x100;
check_same(application_messagebox('yes or no', 'Caption', $MB_YESNO | $MB_ICONQUESTION), 6, 'Yes answered');
foreach ([[0, 1], [1, 1], [2, 3], [3, 6], [5, 4], [$MB_YESNO | $MB_DEFBUTTON2, 7], [3 | 0x200, 2]] as [$flags, $want])
    check_same(application_messagebox('t', 'c', $flags), $want, "message box flags $flags");

check_same(message_dlg('proceed?', 3, 4), 6, 'code 4 answered Yes');
check_same(message_dlg('no buttons', 0, 9), 0, 'code 9 has no buttons');
check_same(message_dlg('ok', 2, 1), 1, 'OK, Cancel answers OK');
check_same(message_dlg('plain', 4, 0), 1, 'no type');
check_same(message_beep(0), null, 'beep');

// application settings
application_set_title('My App');
check_same(application_prop('TITLE', null), 'My App', 'key in capitals');
check_same(application_prop('title', 'Other'), null, 'set returns null');
check_same(application_get_title(), 'Other', 'title set');
$ints = ['hint.pause' => 100, 'hint.hidepause' => 4000, 'hint.shortpause' => 20, 'hint.color' => 0xFFCC00];
foreach ($ints as $k => $v) {
    application_prop($k, $v);
    check_same(application_prop($k, null), $v, "integer key $k");
}
foreach (['mainformontaskbar', 'showmainform'] as $k) {
    application_prop($k, true);
    check_same(application_prop($k, null), true, "$k on");
    application_prop($k, 0);
    check_same(application_prop($k, null), false, "$k off");
}
check(is_bool(application_prop('active', null)), 'active');
check(is_int(application_prop('handle', null)), 'handle');
check_same(application_prop('modallevel', null), 0, 'no modal forms');
check_same(application_prop('nosuchkey', null), null, 'unknown key');
check_same(application_prop('nosuchkey', 5), null, 'unknown key set');

$f = component_create('TForm', -1);
gui_propSet($f, 'Name', 'SettingsForm');
check_same(application_find_component('settingsform'), $f, 'found ignoring case');
check_same(application_find_component('none'), 0, 'not found');

// common dialogs
$dlg = gui_create('TOpenDialog', 0);
gui_propSet($dlg, 'Title', 'Pick');
check_same(dialog_execute($dlg), false, 'unattended dialog cancelled');
check_same(dialog_items($dlg), '', 'no files chosen');
check_same(dialog_items($f), null, 'items of a non-dialog');
check_same(dialog_execute($f), null, 'execute of a non-dialog');
check_same(dialog_close($f), null, 'close ignores other objects');
done();
