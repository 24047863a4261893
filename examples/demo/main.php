<?php
// Quorvale demo: a small note pad built from forms and controls, with events.
require __DIR__ . '/ui.php';

$form = make('TForm', 0, ['Caption' => 'Quorvale demo', 'ClientWidth' => 420, 'ClientHeight' => 300,
                          'Position' => 'poScreenCenter', 'Name' => 'DemoForm']);
$title = make('TLabel', $form, ['Left' => 12, 'Top' => 12, 'Caption' => 'Type a note and press Add:']);
font_prop($title, 'Style', 'fsBold');
$edit = make('TEdit', $form, ['Left' => 12, 'Top' => 34, 'Width' => 300, 'Anchors' => 'akLeft,akTop,akRight']);
$add = make('TButton', $form, ['Left' => 320, 'Top' => 32, 'Width' => 88, 'Height' => 25, 'Caption' => 'Add',
                               'Anchors' => 'akTop,akRight', 'Default' => true]);
$list = make('TListBox', $form, ['Left' => 12, 'Top' => 66, 'Width' => 396, 'Height' => 190,
                                 'Anchors' => 'akLeft,akTop,akRight,akBottom']);
$status = make('TLabel', $form, ['Left' => 12, 'Top' => 270, 'Anchors' => 'akLeft,akBottom',
                                 'Caption' => 'PHP ' . PHP_VERSION . ' on ' . php_uname('s')]);

event_set($add, 'OnClick', function () use ($edit, $list, $status) {
    $text = trim(gui_propGet($edit, 'Text'));
    if ($text === '') return;
    $items = gui_propGet($list, 'Items');
    tstrings_add($items, date('H:i:s') . '  ' . $text);
    gui_propSet($edit, 'Text', '');
    gui_propSet($status, 'Caption', tstrings_count($items) . ' note(s)');
});
event_set($form, 'OnCloseQuery', function ($sender, &$canClose) {
    $canClose = gui_confirm('Quit the demo?');
    if ($canClose) application_terminate();
});
event_set($form, 'OnShow', function () { fwrite(fopen('php://stderr', 'w'), "DEMO SHOWN\n"); });

gui_propSet($form, 'Visible', true);
set_main_form($form);

// Unattended runs (no one at the screen) end by themselves.
$seconds = (float)getenv('QUORVALE_DEMO_SECONDS');
if ($seconds > 0) {
    $timer = make('TTimer', $form, ['Interval' => (int)($seconds * 1000), 'Enabled' => true]);
    event_set($timer, 'OnTimer', function () { application_terminate(); });
}
