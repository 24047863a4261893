<?php
// Pasting into a text box while the clipboard holds nothing leaves its text as it was; once
// something is copied, pasting brings it in. Each box runs in a host on a display of its own,
// so the clipboard starts empty.
require '../lib/check.php';

$host = realpath(getenv('QUORVALE_BUILD_DIR')) . '/quorvale';
$dir = sys_get_temp_dir() . '/qv_paste_' . getmypid();
@mkdir($dir);
foreach (['TEdit', 'TMemo', 'TRichEdit'] as $class) {
    file_put_contents("$dir/child.php", <<<PHP
<?php
\$f = gui_create('TForm', 0);
\$box = gui_create('$class', \$f);
gui_parent(\$box, \$f);
\$source = gui_create('TEdit', \$f);
gui_parent(\$source, \$f);
gui_propSet(\$f, 'Visible', true);
application_processmessages();
control_text(\$box, 'kept');
edit_pastefromclipboard(\$box);
echo trim(control_text(\$box, null)), "|";
control_text(\$source, 'copied');
edit_selectall(\$source);
edit_copytoclipboard(\$source);
control_text(\$box, '');
edit_pastefromclipboard(\$box);
echo trim(control_text(\$box, null)), "\\n";
application_terminate();
PHP);
    $out = [];
    exec('cd ' . escapeshellarg($dir) . ' && env -u DISPLAY QUORVALE_UNATTENDED=1 timeout 60 xvfb-run -a -s "-noreset" '
         . escapeshellarg($host) . ' -run child.php 2>&1', $out, $rc);
    check_same([$rc, implode("\n", $out)], [0, 'kept|copied'], "$class: paste from an empty clipboard, then a copy");
}
exec('rm -rf ' . escapeshellarg($dir));
done();
