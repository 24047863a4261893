<?php
// One case of free_in_events.sh (its name in QV_FREE_CASE): a callback frees its sender, its
// form or its owner from inside an event raised by real input (or by a timer). The driver
// acts at the POINT the script reports. A timer of no form then reports whether the freed
// object's handle is gone and the object really went (its parent, owner or the screen
// counts one less), and ends the program.
require 'lib.php';

$case = getenv('QV_FREE_CASE');
$form = test_form('Free', 300, 200);
$slot = ['Left' => 10, 'Top' => 10, 'Width' => 120, 'Height' => 25];
$target = null;   // the object the callback frees
$count = null;    // counts the objects of the kind freed, natively
$handleGone = null;

// The callback's free: the object's handle names nothing from then on, even while the
// toolkit still finishes the event.
function free_now($obj) {
    global $target, $handleGone;
    $target = $obj;
    gui_destroy($obj);
    $handleGone = gui_class($obj) === '';
}

function forms() { return screen_form_count(); }

// [event owner, event, what is freed, control class, control properties, driver action]
$cases = [
    'click_sender'     => ['control', 'OnClick', 'sender', 'TButton', [], 'click'],
    'click_form'       => ['control', 'OnClick', 'form', 'TButton', [], 'click'],
    'bitbtn_close'     => ['form', 'OnClose', 'form', 'TBitBtn', ['Kind' => 'bkClose'], 'click'],
    'close_form'       => ['form', 'OnClose', 'form', 'TButton', [], 'click'],
    'show_form'        => ['other', 'OnShow', 'other', 'TButton', [], 'click'],
    'hide_form'        => ['form', 'OnHide', 'form', 'TButton', [], 'click'],
    'change_sender'    => ['control', 'OnChange', 'sender', 'TEdit', [], 'type'],
    'change_form'      => ['control', 'OnChange', 'form', 'TEdit', [], 'type'],
    'select_sender'    => ['control', 'OnSelect', 'sender', 'TComboBox', ['Style' => 'csDropDownList'], 'down'],
    'select_form'      => ['control', 'OnSelect', 'form', 'TComboBox', ['Style' => 'csDropDownList'], 'down'],
    'keydown_sender'   => ['control', 'OnKeyDown', 'sender', 'TEdit', [], 'type'],
    'keydown_form'     => ['control', 'OnKeyDown', 'form', 'TEdit', [], 'type'],
    'keydown_preview'  => ['form', 'OnKeyDown', 'control', 'TEdit', [], 'type'],
    'keypress_sender'  => ['control', 'OnKeyPress', 'sender', 'TEdit', [], 'type'],
    'mousedown_sender' => ['control', 'OnMouseDown', 'sender', 'TPanel', [], 'click'],
    'mouseup_form'     => ['control', 'OnMouseUp', 'form', 'TPanel', [], 'click'],
    'changing_page'    => ['control', 'OnChanging', 'page', 'TPageControl', [], 'tab'],
    'changing_form'    => ['control', 'OnChanging', 'form', 'TPageControl', [], 'tab'],
    'timer_sender'     => ['control', 'OnTimer', 'sender', 'TTimer', [], 'none'],
    'timer_owner'      => ['control', 'OnTimer', 'form', 'TTimer', [], 'none'],
];
[$where, $event, $what, $class, $props, $action] = $cases[$case];

if ($class === 'TTimer') {
    $control = gui_create('TTimer', $form);
    gui_propSet($control, 'Interval', 200);
} else {
    $control = place($class, $form, $props + $slot);
}
$point = [100 + 10 + 60, 100 + 10 + 12];
$page = null;
if ($class === 'TPageControl') {
    gui_propSet($control, 'Height', 150);
    foreach (['One', 'Two'] as $caption) {
        $sheet = gui_create('TTabSheet', $form);
        tabsheet_parent($sheet, $control);
        gui_propSet($sheet, 'Caption', $caption);
    }
    $page = pagecontrol_pages($control, 1);
}
if ($class === 'TComboBox') {
    control_text($control, "a\r\nb\r\nc");
    gui_propSet($control, 'ItemIndex', 0);
}
$other = null;
if ($what === 'other') $other = test_form('Other', 100, 50, ['Left' => 500]);
if ($case === 'keydown_preview') gui_propSet($form, 'KeyPreview', true);

$victim = ['sender' => $control, 'form' => $form, 'control' => $control, 'page' => $page, 'other' => $other][$what];
$counter = match ($what) {
    'form', 'other' => 'forms',
    'page' => fn() => pagecontrol_pagecount($control),
    default => $class === 'TTimer' ? fn() => component_count($form) : fn() => control_count($form),
};
$before = null;

$source = ['control' => $control, 'form' => $form, 'other' => $other][$where];
event_set($source, $event, function () use ($victim) { free_now($victim); });

// What the input starts, when it is not the event itself.
if ($case === 'close_form' || $case === 'show_form' || $case === 'hide_form')
    event_set($control, 'OnClick', function () use ($case, $form, $other) {
        if ($case === 'close_form') gui_formClose($form);
        if ($case === 'show_form') gui_propSet($other, 'Visible', true);
        if ($case === 'hide_form') gui_propSet($form, 'Visible', false);
    });

$check = gui_create('TTimer', 0);
gui_propSet($check, 'Interval', 100);
event_set($check, 'OnTimer', function () use ($check, $case, $counter, &$before, $victim) {
    global $target, $handleGone;
    if ($target === null) return;
    gui_propSet($check, 'Enabled', false);
    $after = $counter();
    $gone = $handleGone && gui_class($victim) === '' && $after === $before - 1;
    say(($gone ? 'FREED ' : 'NOT FREED ') . "$case handle " . var_export($handleGone, true) . " count $before -> $after");
    application_terminate();
});

gui_propSet($form, 'Visible', true);
if ($class === 'TComboBox' || $class === 'TEdit') gui_setFocus($control);
application_processmessages();
if ($class === 'TPageControl') {
    for ($x = 0; $x < 300 && tabcontrol_indexofxy($control, $x, 8) !== 1; $x++);
    $point = [100 + 10 + $x + 10, 100 + 10 + 8];
}
$before = $counter();
say('POINT ' . $point[0] . ' ' . $point[1]);
if ($class === 'TTimer') gui_propSet($control, 'Enabled', true);
say('SHOWN');
