<?php
// A code editor with the PHP highlighter (keywords pure red) and a completion list on
// Ctrl+Space, for real typing; a rich text box below it. Reports its state on stderr when
// the driver asks with F2 (text, completion state), saves the rich text box on F3, turns bold
// on for typing on F5 and ends on F4.
require 'lib.php';
$form = test_form('CodeEditor', 600, 400, ['Color' => clWhite]);
$ed = place('TSynEdit', $form, ['Left' => 0, 'Top' => 0, 'Width' => 600, 'Height' => 200, 'Color' => clWhite]);
$php = gui_create('TSynPHPSyn', $form);
synedit_highlight($ed, $php);
gui_propSet(gui_propGet($php, 'KeyAttri'), 'Foreground', 0x0000FF);
gui_propSet(gui_propGet($php, 'KeyAttri'), 'Style', '[]');
$cp = gui_create('TSynCompletionProposal', $form);
syncomplete_editor($cp, $ed);
// Two columns each: the name (filtered and inserted) and its result type.
tstrings_set_text(gui_propGet($cp, 'ItemList'), "strlen|int\r\nstrpos|int\r\nsubstr|string\r\n");
event_set($cp, 'OnCodeCompletion', function ($s, &$value) { say("COMPLETE $value"); });
$rich = place('TRichEdit', $form, ['Left' => 0, 'Top' => 210, 'Width' => 600, 'Height' => 180]);
$keys = function ($s, &$key, $shift) use ($ed, $cp, $rich) {
    if ($key == 0x71) {  // F2
        $text = str_replace("\r\n", '|', tstrings_get_text(gui_propGet($ed, 'Lines')));
        say('STATE text=' . $text . ' visible=' . var_export(syncomplete_visible($cp), true) .
            ' current=' . syncomplete_currentstring($cp) . ' empty=' . var_export(syncomplete_empty($cp), true));
        $key = 0;
    } elseif ($key == 0x72) {  // F3
        rich_savetofile($rich, getenv('RICH_OUT'));
        say('SAVED');
        $key = 0;
    } elseif ($key == 0x74) {  // F5: bold on for what is typed next
        rich_command($rich, 'BOLD', true);
        $key = 0;
    } elseif ($key == 0x73) {
        application_terminate();
    }
};
event_set($ed, 'OnKeyDown', $keys);
// The mouse over the text: its line is reported once, and a hand cursor asked for.
event_set($ed, 'OnMouseCursor', function ($s, $char, $line, &$cursor) {
    static $said = false;
    if (!$said && $char > 1) say("CURSOR line=$line cursor=$cursor");
    $said = $said || $char > 1;
    $cursor = -21;
});
event_set($rich, 'OnKeyDown', $keys);
gui_propSet($form, 'Visible', true);
gui_setFocus($ed);
$t = gui_create('TTimer', $form);
gui_propSet($t, 'Interval', 300);
event_set($t, 'OnTimer', function () use ($t) {
    gui_propSet($t, 'Enabled', false);
    say('SHOWN');
});
gui_propSet($t, 'Enabled', true);
