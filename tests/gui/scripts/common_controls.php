<?php
// Real input on common controls: a splitter between a left panel and the rest, a track bar
// moved by keys, an up-down with its associate edit, a date picker, a hot-key box and a mask
// edit. Each event reports its effect; the Done button reports the final state and ends.
require 'lib.php';
$form = test_form('Common', 400, 300);
// The up-down's associate is a component reference: the controls come from a form text.
gui_readStr($form, <<<'FORM'
object Common: TForm
  object LeftPanel: TPanel
    Align = alLeft
    Width = 100
    object Done: TButton
      Left = 10
      Top = 250
      Width = 80
      Height = 25
      Caption = 'Done'
    end
  end
  object Split: TSplitter
    Left = 100
    Width = 6
    ResizeStyle = rsUpdate
  end
  object RightPanel: TPanel
    Align = alClient
    object Track: TTrackBar
      Left = 10
      Top = 10
      Width = 150
      Height = 40
    end
    object Edit1: TEdit
      Left = 10
      Top = 70
      Width = 64
      Height = 22
    end
    object UpDown1: TUpDown
      Left = 74
      Top = 70
      Width = 16
      Height = 22
      Associate = Edit1
    end
    object Mask: TMaskEdit
      Left = 140
      Top = 70
      Width = 100
      Height = 22
      EditMask = '00/00;1;_'
    end
    object Picker: TDateTimePicker
      Left = 10
      Top = 110
      Width = 120
      Height = 22
      Date = 45000.0
      Format = 'yyyy-MM-dd'
    end
    object HotKey1: THotKey
      Left = 140
      Top = 110
      Width = 120
    end
  end
end
FORM);
foreach (['LeftPanel', 'RightPanel', 'Split', 'Track', 'Edit1', 'UpDown1', 'Mask', 'Picker', 'HotKey1', 'Done'] as $n)
    $$n = find_component($form, $n);
event_set($Split, 'OnMoved', function () use ($LeftPanel, $RightPanel) {
    say('MOVED ' . gui_propGet($LeftPanel, 'Width') . ' ' . gui_propGet($RightPanel, 'Left'));
});
event_set($Track, 'OnChange', function () use ($Track) { say('TRACK ' . gui_propGet($Track, 'Position')); });
event_set($UpDown1, 'OnClick', function () use ($Edit1) { say('UPDOWN ' . gui_propGet($Edit1, 'Text')); });
event_set($Picker, 'OnChange', function () use ($Picker) { say('DATE ' . gui_propGet($Picker, 'Date')); });
event_set($HotKey1, 'OnChange', function () use ($HotKey1) { say('HOTKEY ' . gui_propGet($HotKey1, 'HotKey')); });
event_set($Done, 'OnClick', function () use ($LeftPanel, $Track, $Edit1, $Mask) {
    say('FINAL ' . gui_propGet($LeftPanel, 'Width') . ' ' . gui_propGet($Track, 'Position') . ' ' . gui_propGet($Edit1, 'Text'));
    say('MASK ' . gui_propGet($Mask, 'Text'));
    application_terminate();
});
gui_propSet($form, 'Visible', true);
application_processmessages();
control_focus($Track);
// Screen points (the client area starts at 100,100).
$at = function ($c, $dx, $dy) use ($form) {
    return (100 + getabsolutex($c, $form) + $dx) . ' ' . (100 + getabsolutey($c, $form) + $dy);
};
$uh = gui_propGet($UpDown1, 'Height');
say('SPLIT ' . $at($Split, 3, 150));
say('UP ' . $at($UpDown1, 8, intdiv($uh, 4)));
say('DOWN ' . $at($UpDown1, 8, $uh - intdiv($uh, 4)));
say('PICKER ' . $at($Picker, 6, 10));
say('HOTKEYBOX ' . $at($HotKey1, 20, 8));
say('MASKBOX ' . $at($Mask, 20, 8));
say('DONE ' . $at($Done, 40, 12));
say('SHOWN');
