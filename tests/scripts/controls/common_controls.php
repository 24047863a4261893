<?php
// Common controls through the real engine: each class made by name and placed, the rules that
// can go wrong (mask edit text with literals and blanks, date and time day numbers, hot-key
// numbers and key sets, colour box selection and names, up-down bounds and its associate,
// track bar events), and a designer-style form with several of them read and written back.
require '../lib/check.php';

$form = gui_create('TForm', 0);
gui_propSet($form, 'Name', 'Form1');
$classes = ['TCoolBar', 'TControlBar', 'TPageScroller', 'TProgressBar', 'TTrackBar', 'TUpDown', 'THotKey',
            'TAnimate', 'TDateTimePicker', 'TMonthCalendar', 'TMaskEdit', 'TLabeledEdit', 'TColorBox',
            'TStaticText', 'TSplitter', 'TTabSet', 'TComboBoxEx'];
foreach ($classes as $class) {
    $c = gui_create($class, $form);
    gui_parent($c, $form);
    check_same([gui_class($c), gui_is($c, 'TControl'), gui_parent($c, -1)], [$class, true, $form], "$class made by name");
}
check_same([gui_is(gui_create('TDateTimePicker', 0), 'TCommonCalendar'), gui_create('TCoolBand', 0)], [true, 0],
    'ancestors are registered; a band is no component');

// Mask edits: Text keeps literals only when the mask saves them; empty places read as blanks.
$mask = gui_create('TMaskEdit', $form);
gui_parent($mask, $form);
foreach ([['!99/99/0000;1;_', '12/3', '12/3 /    '], ['(999) 000-0000;0;_', '(555) 123-4567', '(555) 123-4567'],
          ['(999) 000-0000;0;_', '555123', '555123'], ['>LL-00;1;*', 'ab-12', 'AB-12'], ['000;0;_', '1 3', '1 3']]
         as [$m, $set, $want]) {
    gui_propSet($mask, 'EditMask', $m);
    gui_propSet($mask, 'Text', $set);
    check_same(gui_propGet($mask, 'Text'), $want, "mask $m with $set");
}
gui_propSet($mask, 'EditMask', '');
check_same(gui_propGet($mask, 'Text'), '(55) 612-3___', 'without a mask the field keeps what it showed');

// Dates are day numbers since 30 December 1899, the time the fraction.
$picker = gui_create('TDateTimePicker', $form);
gui_parent($picker, $form);
gui_propSet($picker, 'Date', 45000.0);
gui_propSet($picker, 'Time', 0.75);
check_same([gui_propGet($picker, 'Date'), gui_propGet($picker, 'Time')], [45000.0, 0.75], 'date and time parts');
gui_propSet($picker, 'Date', -1.0);
check_same([gui_propGet($picker, 'Date'), gui_propGet($picker, 'Time')], [-1.0, 0.75], 'a day before day 0 keeps its time');
gui_propSet($picker, 'MaxDate', 45000.0);
gui_propSet($picker, 'Date', 45100.0);
check_same(gui_propGet($picker, 'Date'), 45000.0, 'MaxDate bounds the date');
$changes = 0;
event_set($picker, 'OnChange', function () use (&$changes) { $changes++; });
gui_propSet($picker, 'Date', 44000.0);
check_same($changes, 1, 'a new date raises OnChange');

// Hot keys: short cut numbers (0x4053 Ctrl+S, 0x8041 Alt+A) and the key sets.
$hk = gui_create('THotKey', $form);
check_same(gui_propGet($hk, 'HotKey'), 0x8041, 'Alt+A at first');
gui_propSet($hk, 'HotKey', 0x4053);
gui_propSet($hk, 'InvalidKeys', ['hcNone', 'hcCtrlAlt']);
gui_propSet($hk, 'Modifiers', ['hkCtrl', 'hkShift']);
check_same([gui_propGet($hk, 'HotKey'), gui_propGet($hk, 'InvalidKeys'), gui_propGet($hk, 'Modifiers')],
    [0x4053, ['hcNone', 'hcCtrlAlt'], ['hkShift', 'hkCtrl']], 'hot key and its key sets');

// Colour boxes: the selected colour picks its item; styles choose and name the colours.
$cb = gui_create('TColorBox', $form);
gui_parent($cb, $form);
gui_propSet($cb, 'Selected', 'clRed');
check_same([gui_propGet($cb, 'ItemIndex'), gui_propGet($cb, 'Selected')], [9, 'clRed'], 'clRed is the tenth colour');
gui_propSet($cb, 'Style', ['cbStandardColors', 'cbIncludeNone', 'cbPrettyNames']);
$names = explode("\r\n", rtrim(control_text($cb, null)));
check_same([count($names), $names[0], $names[16], gui_propGet($cb, 'Selected')], [17, 'Black', 'None', 'clRed'],
    'sixteen standard colours and none, pretty names, the selection kept');
gui_propSet($cb, 'Selected', 0x123456);
check_same([gui_propGet($cb, 'ItemIndex'), gui_propGet($cb, 'Selected')], [-1, 0x123456], 'an unlisted colour selects no item');
gui_propSet($cb, 'Style', ['cbCustomColor', 'cbStandardColors']);
gui_propSet($cb, 'Selected', 0x123456);
check_same([gui_propGet($cb, 'ItemIndex'), gui_propGet($cb, 'Selected')], [0, 0x123456], 'the custom item takes an unlisted colour');

// Up-down: Position shows in the associate, typed numbers are taken, Min and Max bound it.
$edit = gui_create('TEdit', $form);
gui_parent($edit, $form);
gui_propSet($edit, 'Width', 100);
$ud = gui_create('TUpDown', $form);
gui_parent($ud, $form);
gui_propSet($ud, 'Max', 2000);
gui_propSet($ud, 'Position', 1500);
gui_propSet($ud, 'Associate', $edit);
check_same([gui_propGet($edit, 'Text'), gui_propGet($edit, 'Width') + gui_propGet($ud, 'Width'), gui_propGet($ud, 'Left')],
    ['1,500', 100, gui_propGet($edit, 'Width')], 'the associate shows the position; the arrows stand at its right');
gui_propSet($edit, 'Text', '42');
check_same(gui_propGet($ud, 'Position'), 42, 'a number typed into the associate');
gui_propSet($ud, 'Position', 5000);
check_same(gui_propGet($edit, 'Text'), '2,000', 'Max bounds the position');

// Track bars: OnChange for every new position, none for the same one.
$track = gui_create('TTrackBar', $form);
$seen = [];
event_set($track, 'OnChange', function ($sender) use (&$seen, $track) { $seen[] = gui_propGet($track, 'Position'); });
foreach ([3, 3, 50, -1] as $p) gui_propSet($track, 'Position', $p);
check_same($seen, [3, 10, 0], 'positions kept inside Min..Max, one OnChange each');

// A designer-style form: read, then written back unchanged.
$text = <<<'FORM'
object Form2: TForm
  Left = 0
  Top = 0
  Caption = 'Form2'
  ClientHeight = 300
  ClientWidth = 500
  object Edit1: TEdit
    Left = 8
    Top = 8
    Width = 84
    Height = 21
    TabOrder = 0
    Text = '7'
  end
  object UpDown1: TUpDown
    Left = 92
    Top = 8
    Width = 16
    Height = 21
    Associate = Edit1
    Max = 50
    Position = 7
    TabOrder = 1
  end
  object TrackBar1: TTrackBar
    Left = 8
    Top = 40
    Width = 150
    Height = 45
    Max = 20
    Position = 5
    TabOrder = 2
    TickMarks = tmBoth
  end
  object MaskEdit1: TMaskEdit
    Left = 8
    Top = 96
    Width = 120
    Height = 21
    EditMask = '!99/99/0000;1;_'
    TabOrder = 3
    Text = '12/3 /    '
  end
  object LabeledEdit1: TLabeledEdit
    Left = 200
    Top = 8
    Width = 121
    Height = 21
    EditLabel.Width = 40
    EditLabel.Height = 13
    EditLabel.Caption = 'Name'
    LabelPosition = lpLeft
    TabOrder = 4
  end
  object DateTimePicker1: TDateTimePicker
    Left = 200
    Top = 40
    Width = 186
    Height = 21
    Date = 45000.000000000000000000
    Format = 'yyyy-MM-dd'
    Time = 0.500000000000000000
    TabOrder = 5
  end
  object ColorBox1: TColorBox
    Left = 200
    Top = 72
    Width = 145
    Height = 22
    Selected = clRed
    Style = [cbStandardColors, cbPrettyNames]
    TabOrder = 6
  end
  object HotKey1: THotKey
    Left = 200
    Top = 104
    Width = 121
    Height = 19
    HotKey = 16467
    TabOrder = 7
  end
  object TabSet1: TTabSet
    Left = 8
    Top = 200
    Width = 185
    Height = 21
    Tabs.Strings = (
      'One'
      'Two')
    TabIndex = 1
  end
  object ProgressBar1: TProgressBar
    Left = 8
    Top = 240
    Width = 150
    Height = 16
    Position = 40
    TabOrder = 9
  end
  object StaticText1: TStaticText
    Left = 200
    Top = 240
    Width = 40
    Height = 17
    BorderStyle = sbsSunken
    Caption = 'Static'
    TabOrder = 10
  end
end
FORM;
$copy = gui_create('TForm', 0);
gui_readStr($copy, $text);
$back = gui_writeStr($copy);
check_same($back, $text, 'the form writes back as it was read');
$le = find_component($copy, 'LabeledEdit1');
check_same(control_text($le, null), '', 'a labelled edit is an edit');
done();
