<?php
// Every control, form, application, screen and dialog function exists and keeps its
// argument count: declared functions refuse one argument too few and one too many,
// direct functions refuse one below their minimum. Each refused call warns and returns
// null without running, so no call here ever shows a dialog, waits or ends the program.
require '../lib/check.php';

// name => argument count; declared counts are exact, direct counts are minimums
$declared = [
    // control functions
    'control_w' => 2, 'control_h' => 2, 'control_x' => 2, 'control_y' => 2,
    'control_visible' => 2, 'control_hint' => 2, 'control_helpkeyword' => 2,
    'control_text' => 2, 'control_doublebuffer' => 2,
    'control_repaint' => 1, 'control_invalidate' => 1, 'control_to_front' => 1,
    'control_to_back' => 1, 'control_focused' => 1,
    'getabsolutex' => 2, 'getabsolutey' => 2,
    'tabcontrol_indexofxy' => 3, 'pagecontrol_activepage' => 2,
    'pagecontrol_pagecount' => 1, 'pagecontrol_pages' => 2,
    'scrollbox_vsshowing' => 1, 'scrollbox_hsshowing' => 1, 'scrollbox_sbsize' => 1,
    'novisual_loadfile' => 2, 'novisual_clear' => 1, 'convert_file_to_bmp' => 2,
    'bitmap_empty' => 1, 'string2stream' => 2, 'show_hint' => 3, 'delay' => 1,
    'fileexists' => 1, 'datetime_str' => 1, 'str_datetime' => 1, 'wtime_str' => 1,
    'str_wtime' => 1, 'idle_enable' => 1,
    // focus and scrolling
    'control_focus' => 1, 'gui_getscrollpos' => 2, 'gui_setscrollpos' => 4,
    // forms
    'form_show_modal' => 1, 'form_close' => 1, 'form_modalresult' => 2,
    'form_scrollby' => 3, 'form_parent' => 2, 'tabsheet_parent' => 2,
    // screen and cursor
    'screen_form_count' => 0, 'screen_form_by_id' => 1, 'screen_form_active' => 0,
    'cursor_pos_x' => 0, 'cursor_pos_y' => 0,
    // application
    'application_terminate' => 0, 'application_minimize' => 0, 'application_restore' => 0,
    'application_tofront' => 0, 'application_processmessages' => 0,
    'application_set_title' => 1, 'application_get_title' => 0,
    'application_find_component' => 1, 'application_messagebox' => 3,
    'message_dlg' => 3, 'message_beep' => 1, 'application_prop' => 2,
    // common dialogs
    'dialog_execute' => 1, 'dialog_items' => 1, 'dialog_close' => 1,
];
$direct = [
    'gui_setFocus' => 1, 'gui_isFocused' => 1, 'gui_repaint' => 1, 'gui_toFront' => 1,
    'gui_toBack' => 1, 'gui_doubleBuffer' => 1,
    'gui_listGetFont' => 2, 'gui_listClearFont' => 2, 'gui_listSetColor' => 3,
    'gui_listGetColor' => 2,
    'gui_formCreate' => 1, 'gui_formShowModal' => 1, 'gui_formClose' => 1,
    'gui_formSetMain' => 1, 'gui_message' => 1, 'gui_safeMessage' => 1, 'gui_confirm' => 1,
];

// Calls $name with $argc nulls; the call must warn about its count and return null.
function expect_refused($name, $argc, $label) {
    $seen = [];
    set_error_handler(function ($level, $message) use (&$seen) {
        $seen[] = [$level, $message];
        return true;
    });
    try {
        $result = $name(...array_fill(0, $argc, null));
    } finally {
        restore_error_handler();
    }
    $want = "Wrong parameter count for $name()";
    $warned = count($seen) === 1 && $seen[0][0] === E_WARNING && strcasecmp($seen[0][1], $want) === 0;
    check($warned, "$label: $argc arguments should warn '$want', saw " . json_encode($seen));
    check_same($result, null, "$label: result with $argc arguments");
}

foreach ([[$declared, true], [$direct, false]] as [$table, $exact]) {
    foreach ($table as $name => $count) {
        $label = $name . ($exact ? " (exactly $count)" : " (at least $count)");
        if (!function_exists($name)) {
            check(false, "$label: function missing");
            continue;
        }
        if ($count > 0) expect_refused($name, $count - 1, $label);
        if ($exact) expect_refused($name, $count + 1, $label);
    }
}
done();
