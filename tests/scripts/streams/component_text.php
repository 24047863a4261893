<?php
// Forms as text: a hand-written form in the classic designer's style, round trips through
// gui_writeStr/gui_readStr, and the error boxes of bad text.
// expect-stderr: Error reading Broken.Foo: Property Foo does not exist
// expect-stderr: '=' expected on line 2
// expect-stderr: Class TNoSuchControl not found
// expect-stderr: Error reading Form9.Align: Invalid property value
// reject-stderr: Error reading Z.Bad
require '../lib/check.php';

$classic = <<<'DFM'
object Form1: TForm
  Left = 192
  Top = 114
  AutoScroll = False
  Caption = 'Classic '#8211' form'
  ClientHeight = 213
  ClientWidth = 342
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu1
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 31
    Height = 13
    Caption = 'Name:'
  end
  object Panel1: TPanel
    Left = 8
    Top = 32
    Width = 185
    Height = 105
    BevelOuter = bvLowered
    Caption = 'Panel1'
    TabOrder = 0
    object Edit1: TEdit
      Left = 8
      Top = 8
      Width = 121
      Height = 21
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clRed
      Font.Height = -13
      Font.Name = 'Courier New'
      Font.Style = [fsBold, fsItalic]
      ParentFont = False
      TabOrder = 0
      Text = 'It''s a '#13#10'two-line ' +
        'text'
    end
  end
  object ListBox1: TListBox
    Left = 200
    Top = 32
    Width = 121
    Height = 97
    ItemHeight = 13
    Items.Strings = (
      'Alpha'
      'Beta'
      'Gamma')
    PopupMenu = PopupMenu1
    TabOrder = 1
  end
  object Button1: TButton
    Left = 200
    Top = 136
    Width = 75
    Height = 25
    Caption = '&OK'
    Default = True
    ModalResult = 1
    TabOrder = 2
  end
  object MainMenu1: TMainMenu
    Left = 16
    Top = 160
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = '&Open...'
        ShortCut = 16463
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
        Enabled = False
      end
    end
  end
  object PopupMenu1: TPopupMenu
    Left = 48
    Top = 160
    object Copy1: TMenuItem
      Caption = 'Copy'
    end
  end
end
DFM;

$form = gui_create('TForm', 0);
gui_readStr($form, $classic);
$get = fn($owner, $name, $prop) => gui_propGet(find_component($owner, $name), $prop);
check_same(component_name($form), 'Form1', 'the form takes the name of the text');
check_same(gui_propGet($form, 'Caption'), "Classic \u{2013} form", 'caption with a #nnn character');
check_same([gui_propGet($form, 'ClientWidth'), gui_propGet($form, 'ClientHeight')], [342, 213], 'client size');
check_same(gui_propGet($form, 'Color'), 0xFF00000F - 0x100000000, 'clBtnFace by its identifier');
check_same(gui_propGet(gui_propGet($form, 'Font'), 'Name'), 'MS Sans Serif', 'nested font name');
check_same(gui_propGet($form, 'Menu'), find_component($form, 'MainMenu1'), 'menu reference resolved');
check_same($get($form, 'Label1', 'Caption'), 'Name:', 'label caption');
$edit = find_component($form, 'Edit1');
check_same(gui_parent($edit, -1), find_component($form, 'Panel1'), 'edit inside the panel');
check_same(gui_propGet($edit, 'Text'), "It's a \r\ntwo-line text", 'quotes, #13#10 and + continuation');
$font = gui_propGet($edit, 'Font');
check_same([gui_propGet($font, 'Name'), gui_propGet($font, 'Color'), gui_propGet($font, 'Style'), gui_propGet($font, 'Height')],
           ['Courier New', 0xFF, 'fsBold,fsItalic', -13], 'edit font');
check_same($get($form, 'Panel1', 'BevelOuter'), 'bvLowered', 'enumeration');
$list = find_component($form, 'ListBox1');
check_same(tstrings_get_text(gui_propGet($list, 'Items')), "Alpha\r\nBeta\r\nGamma\r\n", 'list items');
check_same(gui_propGet($list, 'PopupMenu'), find_component($form, 'PopupMenu1'), 'popup reference resolved');
check_same([$get($form, 'Button1', 'Default'), $get($form, 'Button1', 'ModalResult')], ['True', 1], 'button');
check_same([$get($form, 'Open1', 'Caption'), $get($form, 'Open1', 'ShortCut')], ['&Open...', 16463], 'menu item');
check_same($get($form, 'Exit1', 'Enabled'), 'False', 'disabled item');
check_same(component_count($form), 12, 'every component of the text');

// Written and read into a new form: the same text.
$text = gui_writeStr($form);
check(strpos($text, "object Form1: TForm\r\n") === 0, 'text form header');
foreach (["    object Edit1: TEdit\r\n", "      Font.Style = [fsBold, fsItalic]\r\n", "      'Gamma')\r\n",
          "      object Open1: TMenuItem\r\n", "  Menu = MainMenu1\r\n"] as $line)
    check(strpos($text, $line) !== false, "written: " . trim($line));
$copy = gui_create('TForm', 0);
gui_readStr($copy, $text);
check_same(gui_writeStr($copy), str_replace('Form1:', 'Form1_1:', $text), 'round trip gives the same text');
check_same(gui_writeStr(0), '', 'no object writes ""');
check_same(gui_writeStr(gui_propGet($form, 'Font')), '', 'not a component writes ""');

// A new component of the named class when the target is 0.
gui_readStr(0, "object Lonely: TPanel\nend");
note('read into no component done');

// Errors: a box with the toolkit's message; what was read before stays.
$broken = gui_create('TForm', 0);
gui_readStr($broken, "object Broken: TForm\n  Caption = 'set first'\n  Foo = 1\n  Width = 99\nend");
check_same(gui_propGet($broken, 'Caption'), 'set first', 'properties before the error stay');
check(gui_propGet($broken, 'Width') !== 99, 'properties after the error are not read');
gui_readStr($broken, "object Broken: TForm\n  Caption 'x'\nend");
gui_readStr($broken, "object Broken: TForm\n  object X: TNoSuchControl\n  end\nend");
gui_readStr(0, "object Form9: TForm\n  Align = alEverywhere\nend");
check_same(gui_readStr($broken), null, 'one argument: null');
gui_readStr(gui_propGet($form, 'Font'), "object Z: TPanel\n  Bad = 1\nend");
note('a handle that is no component reads nothing');
done();
