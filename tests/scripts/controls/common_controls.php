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
foreach ([['!99/99/0000;1;_', '12/3', '12/3 /    '], ['(999) 000-0000;0;_', '5551234567', '5551234567'],
          ['(999) 000-0000;0;_', '555123', '555123'], ['>LL-00;1;*', 'ab-12', 'AB-12'], ['000;0;_', '1 3', '1 3']]
         as [$m, $set, $want]) {
    gui_propSet($mask, 'EditMask', $m);
    gui_propSet($mask, 'Text', $set);
    check_same(gui_propGet($mask, 'Text'), $want, "mask $m with $set");
}
gui_propSet($mask, 'EditMask', '');
check_same(gui_propGet($mask, 'Text'), '1 3', 'a mask going keeps the text');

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
check_same([gui_propGet($hk, 'InvalidKeys'), gui_propGet($hk, 'Modifiers')], ['hcNone,hcShift', 'hkAlt'],
    'no modifier and Shift alone are refused and become Alt');
gui_propSet($hk, 'InvalidKeys', 'hcNone,hcCtrlAlt');
gui_propSet($hk, 'Modifiers', '[hkCtrl, hkShift]');
check_same([gui_propGet($hk, 'HotKey'), gui_propGet($hk, 'InvalidKeys'), gui_propGet($hk, 'Modifiers')],
    [0x4053, 'hcNone,hcCtrlAlt', 'hkShift,hkCtrl'], 'hot key and its key sets');

// Colour boxes: the selected colour picks its item; styles choose and name the colours.
$cb = gui_create('TColorBox', $form);
gui_parent($cb, $form);
check_same(gui_propGet($cb, 'Selected'), 0, 'black at first');
$names = explode("\r\n", rtrim(control_text($cb, null)));
check_same([count($names), $names[9], $names[16], $names[20]], [50, 'clRed', 'clMoneyGreen', 'clActiveBorder'],
    'standard, extended and system colours by their names');
gui_propSet($cb, 'Selected', 0xFF);
gui_propSet($cb, 'Style', 'cbStandardColors,cbIncludeNone,cbPrettyNames');
$names = explode("\r\n", rtrim(control_text($cb, null)));
check_same([count($names), $names[0], $names[16], gui_propGet($cb, 'Selected')], [17, 'Black', 'None', 0xFF],
    'sixteen standard colours and none, pretty names, the selection kept');
gui_propSet($cb, 'Style', 'cbCustomColor,cbStandardColors');
gui_propSet($cb, 'Selected', 0x123456);
$names = explode("\r\n", rtrim(control_text($cb, null)));
check_same([$names[0], count($names), gui_propGet($cb, 'Selected')], ['Custom...', 17, 0x123456],
    'the custom item takes an unlisted colour');
gui_propSet($cb, 'Selected', 0x808000);
check_same(gui_propGet($cb, 'Selected'), 0x808000, 'clTeal from the list');

// Up-down (its associate comes from a form): Position shows in the associate with group
// commas, typed numbers are taken, Min and Max bound it.
$f2 = gui_create('TForm', 0);
gui_readStr($f2, "object F2: TForm\n  object E: TEdit\n    Width = 100\n  end\n  object U: TUpDown\n"
    . "    Left = 100\n    Max = 2000\n    Position = 1500\n    Associate = E\n  end\nend\n");
$edit = find_component($f2, 'E');
$ud = find_component($f2, 'U');
check_same([gui_propGet($edit, 'Text'), __rtii_link($ud, 'Associate')], ['1,500', $edit], 'the associate shows the position');
gui_propSet($edit, 'Text', '42');
check_same(gui_propGet($ud, 'Position'), 42, 'a number typed into the associate');
gui_propSet($ud, 'Position', 5000);
check_same(gui_propGet($edit, 'Text'), '2,000', 'Max bounds the position');
gui_propSet($ud, 'Thousands', false);
gui_propSet($ud, 'Position', -7);
check_same(gui_propGet($edit, 'Text'), '0', 'Min bounds it too, without group commas');

// Track bars: OnChange for every new position, none for the same one.
$track = gui_create('TTrackBar', $form);
$seen = [];
event_set($track, 'OnChange', function ($sender) use (&$seen, $track) { $seen[] = gui_propGet($track, 'Position'); });
foreach ([3, 3, 50, -1] as $p) gui_propSet($track, 'Position', $p);
check_same($seen, [3, 10, 0], 'positions kept inside Min..Max, one OnChange each');

// Tab sets: a new tab index raises OnChange (a notification here) and can be out of bounds.
$ts = gui_create('TTabSet', $form);
gui_parent($ts, $form);
tstrings_set_text(gui_propGet($ts, 'Tabs'), "One\r\nTwo");
$tabChanges = 0;
event_set($ts, 'OnChange', function ($sender) use (&$tabChanges) { $tabChanges++; });
gui_propSet($ts, 'TabIndex', 1);
check_same([gui_propGet($ts, 'TabIndex'), $tabChanges, gui_propSet($ts, 'TabIndex', 2)], [1, 1, false],
    'a tab set changes its tab and refuses one it does not have');

// Animations play what the window system reads: a three-frame GIF opens at its size and a
// single play stops by itself; an AVI cannot be opened.
gui_propSet($form, 'Visible', true);
$gif = sys_get_temp_dir() . '/qv_anim_' . getmypid() . '.gif';
file_put_contents($gif, base64_decode('R0lGODlhBAADAPAAAP8AAAAAACH5BAAFAAAAIf8LTkVUU0NBUEUyLjADAQAAACwAAAAABAADAAACA4SPVgAh'
    . '+QQABQAAACwAAAAABAADAIAAAP8AAAACA4SPVgAh+QQABQAAACwAAAAABAADAIAA/wAAAAACA4SPVgA7'));
$anim = gui_create('TAnimate', $form);
gui_parent($anim, $form);
gui_propSet($anim, 'FileName', $gif);
check_same([gui_propGet($anim, 'Open'), gui_propGet($anim, 'Width'), gui_propGet($anim, 'Height')], ['True', 4, 3],
    'a GIF opens and the control takes its frame size');
gui_propSet($anim, 'Repetitions', 1);
gui_propSet($anim, 'Active', true);
check_same(gui_propGet($anim, 'Active'), 'True', 'playing');
for ($i = 0; $i < 100 && gui_propGet($anim, 'Active') === 'True'; $i++) { usleep(20000); application_processmessages(); }
check_same(gui_propGet($anim, 'Active'), 'False', 'one play of three frames ends');
file_put_contents($gif, 'RIFF not really a movie');
$avi = gui_create('TAnimate', $form);
gui_parent($avi, $form);
check_same([gui_propSet($avi, 'FileName', $gif), gui_propGet($avi, 'Open')], [false, 'False'], 'an unreadable movie is not opened');
unlink($gif);

// A designer-style form: read, then written back unchanged.
$text = <<<'FORM'
object Form2: TForm
  Left = 0
  Top = 0
  Width = 500
  Height = 300
  AutoScroll = True
  Caption = 'Form2'
  Color = clBtnFace
  Ctl3D = True
  ParentFont = False
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  Visible = False
  object Edit1: TEdit
    Left = 8
    Top = 8
    Width = 84
    Height = 21
    Color = clWindow
    ParentColor = False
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
    Color = clWindow
    EditMask = '!99/99/0000;1;_'
    ParentColor = False
    TabOrder = 3
    Text = '12/3 /    '
  end
  object LabeledEdit1: TLabeledEdit
    Left = 200
    Top = 8
    Width = 121
    Height = 21
    Color = clWindow
    EditLabel.Width = 32
    EditLabel.Height = 13
    EditLabel.Caption = 'Name'
    LabelPosition = lpLeft
    ParentColor = False
    TabOrder = 4
  end
  object DateTimePicker1: TDateTimePicker
    Left = 200
    Top = 40
    Width = 186
    Height = 21
    Date = 45000d
    Format = 'yyyy-MM-dd'
    Time = 0.5d
    TabOrder = 5
  end
  object ColorBox1: TColorBox
    Left = 200
    Top = 72
    Width = 145
    Height = 22
    Selected = clRed
    Style = [cbStandardColors, cbPrettyNames]
    Color = clWindow
    ItemHeight = 16
    ParentColor = False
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
  object CoolBar1: TCoolBar
    Left = 0
    Top = 260
    Width = 500
    Height = 40
    Align = alBottom
    Anchors = [akLeft, akRight, akBottom]
    Bands = <
      item
        Control = Edit2
        Text = 'Find'
        Width = 200
      end
      item
        Break = False
        MinHeight = 30
        Width = 296
      end>
    BiDiMode = bdLeftToRight
    Color = clBtnFace
    ParentBackground = False
    ParentColor = False
    object Edit2: TEdit
      Left = 43
      Top = 6
      Width = 157
      Height = 21
      Color = clWindow
      ParentColor = False
      TabOrder = 0
    end
  end
end
FORM;
$copy = gui_create('TForm', 0);
gui_readStr($copy, $text);
$back = gui_writeStr($copy);
check_same(rtrim(str_replace("\r\n", "\n", $back)), $text, 'the form writes back as it was read');
$edit2 = find_component($copy, 'Edit2');
check_same([gui_propGet($edit2, 'Left') > 12, gui_propGet($edit2, 'Left') + gui_propGet($edit2, 'Width')], [true, 200],
    'a cool bar band places its control after its header and fills the band');
done();
