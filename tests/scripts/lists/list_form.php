<?php
// A designer-style form with a report list view (its columns) and a header control (its
// sections) loads and writes back to the same text, also through the binary format.
require '../lib/check.php';

$text = <<<'DFM'
object Form1: TForm
  Left = 10
  Top = 20
  Caption = 'Files'
  ClientHeight = 200
  ClientWidth = 320
  object ListView1: TListView
    Left = 8
    Top = 30
    Width = 300
    Height = 160
    Checkboxes = True
    Columns = <
      item
        Caption = 'Name'
        Width = 120
      end
      item
        Alignment = taRightJustify
        Caption = 'Size'
        Width = 80
      end
      item
        Caption = 'Kind'
      end>
    MultiSelect = True
    ReadOnly = True
    ParentColor = False
    SortType = stText
    TabOrder = 0
    ViewStyle = vsReport
  end
  object HeaderControl1: THeaderControl
    Left = 0
    Top = 0
    Width = 320
    Height = 20
    Sections = <
      item
        Text = 'One'
        Width = 100
      end
      item
        AllowClick = False
        Text = 'Two'
        Width = 60
      end>
  end
end
DFM;
$norm = fn ($s) => str_replace("\r\n", "\n", $s);
// The lines between $from and $to (both included) of a form text.
$block = function ($text, $from, $to) use ($norm) {
    $t = $norm($text);
    $a = strpos($t, $from);
    $b = strpos($t, $to, $a);
    return $a === false || $b === false ? null : substr($t, $a, $b + strlen($to) - $a);
};
$form = gui_create('TForm', 0);
gui_readStr($form, $text);
$lv = find_component($form, 'ListView1');
check_same(gui_class($lv), 'TListView', 'the list view loaded');
check_same(gui_class(gui_propGet($lv, 'Columns')), 'TListColumns', 'its columns');
check_same(gui_propGet($lv, 'ViewStyle'), 'vsReport', 'report style');
$written = gui_writeStr($form);
foreach ([['    Columns = <', "'Kind'\n      end>"], ['    Sections = <', "Width = 60\n      end>"],
          ['    MultiSelect', 'vsReport']] as [$from, $to])
    check_same($block($written, $from, $to), $block($text, $from, $to), "written back: $from");

$bin = tstream_create();
tstream_write_component($bin, $form);
obj_free($form);
tstream_set_position($bin, 0);
$fromBinary = tstream_read_component($bin, null);
check_same(gui_writeStr($fromBinary), $written, 'the same through the binary format');
obj_free($fromBinary);
$again = gui_create('TForm', 0);
gui_readStr($again, $written);
check_same(gui_writeStr($again), $written, 'the written text loads and writes back equal');
done();
