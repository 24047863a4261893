<?php
// From a script: a 100,000-line PHP file loaded into the code editor through its Lines, and a
// 1 MB rich text file through rich_text (files written by build/bench/bench_editors DIR, which
// prints the same loads from C++). Usage: quorvale -run bench/scripts/editors.php DIR
$dir = $argv[1] ?? '/tmp';
$form = gui_create('TForm', 0);
gui_propSet($form, 'Width', 800);
gui_propSet($form, 'Height', 600);
$ed = gui_create('TSynEdit', $form);
gui_parent($ed, $form);
gui_propSet($ed, 'Height', 300);
synedit_highlight($ed, gui_create('TSynPHPSyn', $form));
$rich = gui_create('TRichEdit', $form);
gui_parent($rich, $form);
gui_propSet($rich, 'Top', 300);
gui_propSet($form, 'Visible', true);
application_processmessages();
function best($fn) {
    $best = INF;
    for ($i = 0; $i < 3; $i++) {
        $t = hrtime(true);
        $fn();
        application_processmessages();
        $best = min($best, (hrtime(true) - $t) / 1e6);
    }
    return $best;
}
$lines = gui_propGet($ed, 'Lines');
$code = best(function () use ($lines, $dir) { tstrings_set_text($lines, file_get_contents("$dir/bench_editor.php")); });
$richMs = best(function () use ($rich, $dir) { rich_text($rich, file_get_contents("$dir/bench_rich.rtf")); });
printf("script: code editor Lines of %d lines: %.1f ms; rich_text of %.2f MB: %.1f ms\n",
       substr_count(tstrings_get_text($lines), "\n"), $code, filesize("$dir/bench_rich.rtf") / 1e6, $richMs);
application_terminate();
