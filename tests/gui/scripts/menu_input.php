<?php
// A form read from designer text with a main menu (File > Save on Ctrl+S) and a panel given a
// styled popup menu: the driver types the short cut, right-clicks the panel, hovers the second
// popup item for a screenshot and clicks it. Styler colours: gutter green, items blue,
// selected red.
require 'lib.php';
$form = gui_create('TForm', 0);
gui_readStr($form, <<<'DFM'
object Menus: TForm
  Left = 100
  Top = 100
  Caption = 'Menus'
  ClientHeight = 300
  ClientWidth = 400
  Menu = MainMenu1
  Position = poDesigned
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 400
    Height = 300
    Align = alClient
    TabOrder = 0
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
end
DFM);
$find = fn ($name) => find_component($form, $name);
event_set($find('Save1'), 'OnClick', fn () => say('SAVE'));

function item($caption, $owner, $onClick) {
    $i = gui_create('TMenuItem', $owner);
    gui_propSet($i, 'Caption', $caption);
    event_set($i, 'OnClick', $onClick);
    return $i;
}
$popup = gui_create('TPopupMenu', $form);
say('ISSHOW ' . (popup_isshow($popup) ? 'yes' : 'no'));
popup_additem($popup, item('First', $form, fn () => say('FIRST')));
popup_additem($popup, item('Second', $form, function () use (&$popup) {
    say('SECOND');
    say('ISSHOW ' . (popup_isshow($popup) ? 'yes' : 'no'));
    application_terminate();
}));
event_set($popup, 'OnPopup', fn () => say('POPUP'));
popup_set($popup, $find('Panel1'));
stylemenu_command($popup, 'guttercolor', 0x00FF00);
stylemenu_command($popup, 'menucolor', 0xFF0000);
stylemenu_command($popup, 'selectedcolor', 0x0000FF);
stylemenu_command($popup, 'minheight', 30);
stylemenu_command($popup, 'minwidth', 200);
stylemenu_command($popup, 'add', true);
show_then_say_shown($form);
