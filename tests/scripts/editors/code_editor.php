<?php
// The code editor from scripts: caret, offsets and lines (multi-byte text and tabs), undo and
// redo, highlighters and their attributes, and the completion list.
require '../lib/check.php';

// A new editor, with and without a window, has its caret at column 1 of line 1.
$loose = gui_create('TSynEdit', 0);
check_same(synedit_caret_x($loose, null), 1, 'new editor without window: caret x');
check_same(synedit_caret_y($loose, null), 1, 'new editor without window: caret y');

$form = gui_create('TForm', 0);
gui_propSet($form, 'Width', 500);
gui_propSet($form, 'Height', 300);
$ed = gui_create('TSynEdit', $form);
gui_parent($ed, $form);
gui_propSet($ed, 'Align', 'alClient');
gui_propSet($form, 'Visible', true);
application_processmessages();
check_same(synedit_caret_x($ed, null), 1, 'new editor in a window: caret x');

// Offsets count characters (é and ж are two bytes, € three, a tab one; a line break two).
foreach ([$loose, $ed] as $n => $e) {
    $label = $n ? 'window' : 'no window';
    $lines = gui_propGet($e, 'Lines');
    tstrings_set_text($lines, "a\tbé€\r\nжxy");
    check_same(tstrings_get_text($lines), "a\tbé€\r\nжxy\r\n", "$label: lines text");
    synedit_caret_y($e, 2);
    synedit_caret_x($e, 3);
    check_same(edit_selstart($e, null), 9, "$label: caret at line 2 column 3 is offset 9");
    check_same(synedit_linetext($e, null), 'жxy', "$label: caret line text");
    synedit_selstart($e, 2);
    synedit_selend($e, 5);
    check_same(edit_seltext($e, null), 'bé€', "$label: three characters selected from offset 2");
    check_same(edit_sellength($e, null), 3, "$label: selection length in characters");
    check_same(synedit_caret_x($e, null), 6, "$label: caret after the selection is at column 6");
    edit_seltext($e, 'Z');
    check_same(tstrings_get_text($lines), "a\tZ\r\nжxy\r\n", "$label: selection replaced");
    edit_undo($e);
    check_same(tstrings_get_text($lines), "a\tbé€\r\nжxy\r\n", "$label: undo restores the text");
    edit_redo($e);
    check_same(tstrings_get_text($lines), "a\tZ\r\nжxy\r\n", "$label: redo replays the change");
    synedit_caret_y($e, 2);
    synedit_linetext($e, 'new line');
    check_same(tstrings_get_text($lines), "a\tZ\r\nnew line\r\n", "$label: line text replaced");
    edit_selectall($e);
    check_same(edit_sellength($e, null), 13, "$label: select all");
}

// Every line break kind in the set text becomes CR LF; runs between breaks keep their bytes.
$breaks = [
    "a\rb\nc\r\nd" => "a\r\nb\r\nc\r\nd\r\n",
    "\n\r\r\n\n" => "\r\n\r\n\r\n\r\n",
    "x\n\ry" => "x\r\n\r\ny\r\n",
    "é€\r" => "é€\r\n",
    "only" => "only\r\n",
    "" => "",
];
foreach ([$loose, $ed] as $n => $e) {
    foreach ($breaks as $in => $want) {
        $in = (string) $in;
        tstrings_set_text(gui_propGet($e, 'Lines'), $in);
        check_same(tstrings_get_text(gui_propGet($e, 'Lines')), $want, ($n ? 'window' : 'no window') . ': breaks of ' . json_encode($in));
    }
    tstrings_set_text(gui_propGet($e, 'Lines'), "a\tZ\r\nnew line");
}

// Clipboard through the system clipboard.
edit_selstart($ed, 0);
edit_sellength($ed, 1);
edit_copytoclipboard($ed);
$memo = gui_create('TMemo', $form);
gui_parent($memo, $form);
edit_pastefromclipboard($memo);
check_same(control_text($memo, null), 'a', 'copied from the code editor, pasted into a memo');

// A memo has no redo: edit_redo leaves it alone.
control_text($memo, 'one');
edit_selstart($memo, 3);
edit_seltext($memo, ' two');
check_same(control_text($memo, null), 'one two', 'memo: text inserted at the caret');
edit_undo($memo);
$afterUndo = control_text($memo, null);
check($afterUndo !== 'one two', 'memo: undo takes the insertion back');
edit_redo($memo);
check_same(control_text($memo, null), $afterUndo, 'memo: edit_redo does nothing');

// Wrong kinds of object: reading gives null, commands do nothing.
$button = gui_create('TButton', $form);
check_same(edit_selstart($button, null), null, 'a button has no selection');
check_same(synedit_caret_x($button, null), null, 'a button has no caret');

// Highlighters: every language class, with attributes that change the editor.
foreach (['TSynPHPSyn', 'TSynGeneralSyn', 'TSynCppSyn', 'TSynCssSyn', 'TSynHTMLSyn', 'TSynSQLSyn', 'TSynJScriptSyn',
          'TSynXMLSyn'] as $cls) {
    $h = gui_create($cls, $form);
    check($h != 0, "$cls created");
    check_same(gui_propExists($h, 'CommentAttri'), true, "$cls has a comment attribute");
    synedit_highlight($ed, $h);
    check_same(gui_propGet($ed, 'Highlighter'), $h, "$cls highlights the editor");
}
$php = gui_create('TSynPHPSyn', $form);
synedit_highlight($ed, $php);
$key = gui_propGet($php, 'KeyAttri');
gui_propSet($key, 'Foreground', 0x0000FF);
check_same(gui_propGet($key, 'Foreground'), 0x0000FF, 'keyword colour set');
gui_propSet($key, 'Style', '[fsBold,fsItalic]');
check_same(gui_propGet($key, 'Style'), 'fsBold,fsItalic', 'keyword style set');
// The attributes travel with the highlighter in forms: changed ones are written.
$text = gui_writeStr($php);
check(str_contains($text, 'KeyAttri.Foreground = clRed'), 'changed keyword colour is streamed: ' . $text);
check(!str_contains($text, 'CommentAttri.Foreground'), 'unchanged attributes are not streamed');
$copy = gui_create('TSynPHPSyn', 0);
gui_readStr($copy, $text);
check_same(gui_propGet(gui_propGet($copy, 'KeyAttri'), 'Foreground'), 0x0000FF, 'keyword colour read back');
check_same(gui_propGet(gui_propGet($copy, 'KeyAttri'), 'Style'), 'fsBold,fsItalic', 'keyword style read back');
gui_destroy($php);
check_same(gui_propGet($ed, 'Highlighter'), 0, 'a freed highlighter leaves the editor');

// Completion: the list filters by the word before the caret and inserts the chosen entry.
$cp = gui_create('TSynCompletionProposal', $form);
syncomplete_editor($cp, $ed);
check_same(syncomplete_editor($cp, null), $ed, 'completion list attached');
tstrings_set_text(gui_propGet($cp, 'ItemList'), "print\r\nprintf\r\nstrlen\r\n");
tstrings_set_text(gui_propGet($cp, 'InsertList'), "print(\r\nprintf(\r\nstrlen(\r\n");
tstrings_set_text(gui_propGet($ed, 'Lines'), 'x = pri');
synedit_caret_x($ed, 8);
$log = [];
event_set($cp, 'OnExecute', function ($s) use (&$log) { $log[] = 'execute'; });
event_set($cp, 'OnClose', function ($s) use (&$log) { $log[] = 'close'; });
event_set($cp, 'OnCodeCompletion', function ($s, &$value, $shift, $index) use (&$log) {
    $log[] = "complete $value $index";
    $value = strtoupper($value);
});
syncomplete_activate($cp, true);
check_same(syncomplete_visible($cp), true, 'completion list shown');
check_same(syncomplete_currentstring($cp), 'pri', 'typed text so far');
check_same(syncomplete_empty($cp), false, 'entries match pri');
syncomplete_activate($cp, false);
check_same(syncomplete_visible($cp), false, 'closed');
check_same($log, ['execute', 'close'], 'execute on open, close on cancel');
synedit_caret_x($ed, 4);
edit_seltext($ed, 'q');
synedit_caret_x($ed, 6);
syncomplete_activate($cp, true);
check_same(syncomplete_currentstring($cp), '', 'no word before the caret');
check_same(syncomplete_empty($cp), false, 'every entry matches no typed text');
syncomplete_activate($cp, false);
tstrings_set_text(gui_propGet($ed, 'Lines'), 'zz');
synedit_caret_x($ed, 3);
check_same(syncomplete_empty($cp), true, 'closed list: nothing matches the word zz');

// Status changes name what changed.
$status = [];
event_set($loose, 'OnStatusChange', function ($s, $changes) use (&$status) { $status[] = $changes; });
synedit_caret_y($loose, 1);
check(count($status) > 0 && str_contains($status[0], 'scCaretX,'), 'caret move reported: ' . json_encode($status));
$status = [];
gui_propSet($loose, 'ReadOnly', true);
check_same($status, ['scReadOnly,'], 'read-only change reported');
gui_propSet($loose, 'ReadOnly', false);

// Objects freed inside their own events leave the editor working.
$victim = gui_create('TSynEdit', $form);
gui_parent($victim, $form);
event_set($victim, 'OnChange', function ($s) { gui_destroy($s); });
$other = gui_create('TSynCompletionProposal', $form);
syncomplete_editor($other, $victim);
tstrings_set_text(gui_propGet($victim, 'Lines'), 'gone');
check_same(gui_class($other), 'TSynCompletionProposal', 'the completion list outlives its editor');
check_same(syncomplete_editor($other, null), 0, 'and no longer names it');
event_set($cp, 'OnClose', function ($s) { gui_destroy($s); });
tstrings_set_text(gui_propGet($ed, 'Lines'), 'pr');
synedit_caret_x($ed, 3);
syncomplete_activate($cp, true);
syncomplete_activate($cp, false);  // the list frees itself when closed
edit_selectall($ed);
edit_seltext($ed, 'pr');
check_same(tstrings_get_text(gui_propGet($ed, 'Lines')), "pr\r\n", 'editor text after the list went');
edit_seltext($ed, 'x');
check_same(synedit_caret_x($ed, null), 4, 'editor still works');
done();
