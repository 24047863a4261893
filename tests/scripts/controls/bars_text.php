<?php
// A designer-style text form with a tool bar (buttons with images, a separator, a drop-down
// button with its menu), a status bar with panels and a main menu: it loads, the bar places
// its buttons, the form writes every line of the bars back, and that text reads back the same.
require '../lib/check.php';

$text = <<<'DFM'
object Form1: TForm
  Left = 0
  Top = 0
  Caption = 'Bars'
  ClientHeight = 200
  ClientWidth = 300
  Menu = MainMenu1
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 300
    Height = 29
    ButtonWidth = 30
    Images = ImageList1
    TabOrder = 0
    object ToolButton1: TToolButton
      Left = 0
      Top = 0
      Width = 30
      Height = 22
      Caption = 'New'
      ImageIndex = 0
    end
    object ToolButton2: TToolButton
      Left = 30
      Top = 0
      Width = 8
      Height = 22
      Style = tbsSeparator
    end
    object ToolButton3: TToolButton
      Left = 38
      Top = 0
      Width = 44
      Height = 22
      Caption = 'Open'
      DropdownMenu = PopupMenu1
      ImageIndex = 1
      Style = tbsDropDown
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 181
    Width = 300
    Height = 19
    Panels = <
      item
        Text = 'Ready'
        Width = 120
      end
      item
        Alignment = taCenter
        Text = 'Ln 1'
        Width = 60
      end>
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Save1: TMenuItem
        Caption = '&Save'
        ShortCut = 16467
      end
    end
  end
  object PopupMenu1: TPopupMenu
    object Recent1: TMenuItem
      Caption = 'Recent'
    end
  end
  object ImageList1: TImageList
  end
end
DFM;

$form = gui_create('TForm', 0);
gui_readStr($form, $text);
$find = fn($name) => find_component($form, $name);
$bar = $find('ToolBar1');
check_same(gui_propGet($bar, 'Images'), $find('ImageList1'), 'tool bar images resolved');
check_same(gui_propGet($find('ToolButton3'), 'DropdownMenu'), $find('PopupMenu1'), 'drop-down menu resolved');
check_same(gui_propGet($find('ToolButton2'), 'Style'), 'tbsSeparator', 'separator style');
$panels = gui_propGet($find('StatusBar1'), 'Panels');
check(is_int($panels) && $panels > 0, 'status bar panels are an object');
check_same(gui_propGet($find('StatusBar1'), 'Align'), 'alBottom', 'status bar at the bottom');
check_same(gui_propGet($find('Save1'), 'ShortCut'), text_to_shortcut('Ctrl+S'), 'menu item short cut');

// Buttons placed left to right: 30 wide, the separator its own 8, the drop-down 30 + 14.
$place = fn($name) => array_map(fn($p) => gui_propGet($find($name), $p), ['Left', 'Top', 'Width', 'Height']);
check_same([$place('ToolButton1'), $place('ToolButton2'), $place('ToolButton3')],
           [[0, 0, 30, 22], [30, 0, 8, 22], [38, 0, 44, 22]], 'buttons in a row');

// A narrow wrapable bar moves the buttons that do not fit to the next row.
gui_propSet($bar, 'Align', 'alNone');
gui_propSet($bar, 'Width', 50);
check_same([$place('ToolButton1'), $place('ToolButton3')], [[0, 0, 30, 22], [0, 22, 44, 22]],
           'a button that does not fit goes to the next row');
gui_propSet($bar, 'Wrapable', false);
check_same($place('ToolButton3'), [38, 0, 44, 22], 'without wrapping the row stays');
gui_propSet($bar, 'Wrapable', true);
gui_propSet($bar, 'Align', 'alTop');

// Grouped check buttons: one down releases the other; the last one down stays down.
$checks = [];
foreach (['A', 'B'] as $caption) {
    $b = gui_create('TToolButton', $form);
    gui_parent($b, $bar);
    foreach (['Style' => 'tbsCheck', 'Grouped' => true, 'Caption' => $caption] as $k => $v) gui_propSet($b, $k, $v);
    $checks[] = $b;
}
gui_propSet($checks[0], 'Down', true);
gui_propSet($checks[1], 'Down', true);
check_same([gui_propGet($checks[0], 'Down'), gui_propGet($checks[1], 'Down')], ['False', 'True'], 'one of a group down');
gui_propSet($checks[1], 'Down', false);
check_same(gui_propGet($checks[1], 'Down'), 'True', 'a group keeps one button down without AllowAllUp');
check_same(gui_propGet($checks[0], 'Left'), 82, 'a new button follows the last one');
foreach ($checks as $b) obj_free($b);

// Written: every part of the bars as in the text; read into a new form, the same text.
$written = gui_writeStr($form);
$lines = array_map('rtrim', explode("\n", $text));
$start = array_search('  object ToolBar1: TToolBar', $lines);
foreach (array_slice($lines, $start) as $line) {
    if (in_array(trim($line), ['Left = 0', 'Top = 0', 'end'], true)) continue;
    check(strpos($written, $line . "\r\n") !== false, 'written: ' . trim($line));
}
check(strpos($written, "Panels = <\r\n      item\r\n        Text = 'Ready'\r\n        Width = 120\r\n      end\r\n") !== false,
      'panels written as a collection');
$copy = gui_create('TForm', 0);
gui_readStr($copy, $written);
check_same(gui_writeStr($copy), str_replace('Form1:', 'Form1_1:', $written), 'read back, the same text');
done();
