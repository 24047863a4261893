<?php
// The rich text box from scripts: character attributes by name (only true switches a style
// on), rich text read and written, plain text mode, files, and the selection functions.
require '../lib/check.php';

$form = gui_create('TForm', 0);
$rich = gui_create('TRichEdit', $form);
gui_parent($rich, $form);
gui_propSet($form, 'Visible', true);
application_processmessages();

control_text($rich, 'Hello world');
edit_selstart($rich, 0);
edit_sellength($rich, 5);
check_same(edit_seltext($rich, null), 'Hello', 'selected text');

// "BOLD" in capitals with true sets bold; 1 is not true and clears it.
rich_command($rich, 'BOLD', true);
check_same(rich_command($rich, 'bold', null), true, 'bold set by the name in capitals');
rich_command($rich, 'bold', 1);
check_same(rich_command($rich, 'bold', null), false, 'bold and 1 removes bold');
foreach (['italic', 'underline', 'strikeout'] as $style) {
    rich_command($rich, $style, true);
    check_same(rich_command($rich, $style, null), true, "$style set");
    rich_command($rich, $style, false);
    check_same(rich_command($rich, $style, null), false, "$style cleared");
}
rich_command($rich, 'color', 0x0000FF);
check_same(rich_command($rich, 'color', null), 0x0000FF, 'colour');
rich_command($rich, 'size', 14);
check_same(rich_command($rich, 'size', null), 14, 'size in points');
rich_command($rich, 'name', 'Courier New');
check_same(rich_command($rich, 'name', null), 'Courier New', 'font name');
rich_command($rich, 'charset', 204);
check_same(rich_command($rich, 'charset', null), 204, 'character set');
check_same(rich_command($rich, 'nosuch', true), null, 'an unknown attribute does nothing');
rich_command($rich, 'bold', true);

// The contents as rich text: the formats survive a round trip.
$rtf = rich_text($rich, null);
check(str_starts_with($rtf, '{\rtf1'), 'rich text format written');
check(str_contains($rtf, '\b'), 'bold written');
check(str_contains($rtf, '\red255\green0\blue0'), 'colour table holds red');
check(str_contains($rtf, '\fcharset204 Courier New'), 'font table holds the font with its character set');
$other = gui_create('TRichEdit', $form);
gui_parent($other, $form);
rich_text($other, $rtf);
check_same(control_text($other, null), 'Hello world', 'text read back');
edit_selstart($other, 1);
edit_sellength($other, 0);
check_same(rich_command($other, 'bold', null), true, 'bold read back');
check_same(rich_command($other, 'size', null), 14, 'size read back');
check_same(rich_command($other, 'color', null), 0x0000FF, 'colour read back');

// Unicode and code-page escapes, paragraphs and alignment from another writer.
rich_text($other, "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset204 Arial;}}" .
                  "\\pard\\qc\\f0 caf\\'e9 \\u8364? {\\f1\\'c6}\\par\\pard x\\tab y}");
check_same(control_text($other, null), "café € Ж\r\nx\ty", 'escapes decoded into text');

// Plain text mode reads and writes text as it is.
gui_propSet($other, 'PlainText', true);
rich_text($other, '{\rtf1 not read}');
check_same(control_text($other, null), '{\rtf1 not read}', 'plain text mode keeps braces');
check_same(rich_text($other, null), '{\rtf1 not read}', 'plain text mode returns the text');

// Files.
$file = tempnam(sys_get_temp_dir(), 'rich');
rich_savetofile($rich, $file);
check(str_starts_with(file_get_contents($file), '{\rtf1'), 'saved as rich text');
$third = gui_create('TRichEdit', $form);
gui_parent($third, $form);
rich_loadfile($third, $file);
check_same(control_text($third, null), 'Hello world', 'loaded from the file');
unlink($file);
$memo = gui_create('TMemo', $form);
rich_savetofile($memo, $file);
check_same(file_exists($file), false, 'a memo is not saved by rich_savetofile');
check_same(rich_text($memo, null), null, 'rich_text of a memo: null');
done();
