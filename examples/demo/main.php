<?php
// Quorvale demo: a small note pad built from forms and controls, with events.
require __DIR__ . '/ui.php';

$form = make('TForm', 0, ['Caption' => 'Quorvale demo', 'ClientWidth' => 420, 'ClientHeight' => 300,
                          'Position' => 'poScreenCenter', 'Name' => 'DemoForm']);
$pages = make('TPageControl', $form, ['Align' => 'alClient']);
$notes = make('TTabSheet', $form, ['Caption' => 'Notes']);
tabsheet_parent($notes, $pages);
$about = make('TTabSheet', $form, ['Caption' => 'About']);
tabsheet_parent($about, $pages);

$title = make('TLabel', $notes, ['Left' => 8, 'Top' => 8, 'Caption' => 'Type a note and press Add:']);
font_prop($title, 'Style', 'fsBold');
$edit = make('TEdit', $notes, ['Left' => 8, 'Top' => 30, 'Width' => 300, 'Anchors' => 'akLeft,akTop,akRight',
                               'TextHint' => 'What is on your mind?']);
$add = make('TButton', $notes, ['Left' => 316, 'Top' => 28, 'Width' => 80, 'Height' => 25, 'Caption' => 'Add',
                                'Anchors' => 'akTop,akRight', 'Default' => true]);
$list = make('TListBox', $notes, ['Left' => 8, 'Top' => 62, 'Width' => 388, 'Height' => 160,
                                  'Anchors' => 'akLeft,akTop,akRight,akBottom', 'TwoColor' => 0xF5EFE6]);
$status = make('TLabel', $notes, ['Left' => 8, 'Top' => 230, 'Anchors' => 'akLeft,akBottom',
                                  'Caption' => 'No notes yet']);
$info = make('TMemo', $about, ['Align' => 'alClient', 'ReadOnly' => true, 'ScrollBars' => 'ssVertical']);
tstrings_set_text(gui_propGet($info, 'Lines'), "Quorvale demo\n\nPHP " . PHP_VERSION . ' on ' . php_uname('s') .
    "\nExtensions: " . implode(', ', get_loaded_extensions()));

event_set($add, 'OnClick', function () use ($edit, $list, $status) {
    $text = trim(gui_propGet($edit, 'Text'));
    // An empty edit that is not focused shows its hint as its text.
    if ($text === '' || $text === gui_propGet($edit, 'TextHint')) return;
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
control_focus($edit);

// Unattended runs (no one at the screen) end by themselves.
$seconds = (float)getenv('QUORVALE_DEMO_SECONDS');
if ($seconds > 0) {
    $timer = make('TTimer', $form, ['Interval' => (int)($seconds * 1000), 'Enabled' => true]);
    event_set($timer, 'OnTimer', function () { application_terminate(); });
}
