<?php
// The browser control from scripts: the command and value functions before and after the
// page exists, pages loaded from strings and files read back as source, text and address,
// page script changing the page, the zoom level, the user style sheet and default encoding,
// and events with their write-backs (a refused navigation, console messages, a control freed
// from its own event). One web engine start serves every case.
require '../lib/check.php';

function wait_until($cond, $label, $secs = 20) {
    $end = microtime(true) + $secs;
    while (!$cond()) {
        if (microtime(true) > $end) {
            check(false, "timed out waiting: $label");
            return false;
        }
        application_processmessages();
        usleep(5000);
    }
    return true;
}

// ---- without a browser object ------------------------------------------------------------
$loose = gui_create('TChromium', 0);
check_same(gui_class($loose), 'TChromium', 'a browser control is made');
$cases = [
    // [command, args, expected, label]
    [3, [], null, 'can go back fails without a browser'],
    [1, [], null, 'reload fails without a browser'],
    [38, [], null, 'source is null without a main frame'],
    [39, [], null, 'address is null without a main frame'],
    [15, ['about:blank'], null, 'load by address does nothing without a parent window'],
    [16, [10, 10], null, 'scrolling does nothing without a browser'],
    [37, ['windows-1251'], null, 'setting the encoding needs no browser'],
    [37, [], 'windows-1251', 'the encoding set before is read back'],
    ['37', 'not a list', 'windows-1251', 'a command as a string, anything but an array as no values'],
    [36, ['data:text/css,p{}'], null, 'setting the style sheet location needs no browser'],
    [36, [], 'data:text/css,p{}', 'the style sheet location is read back'],
    [18, [], null, '18 does nothing'],
    [99, [1, 2], null, 'a number not in the table does nothing'],
];
foreach ($cases as [$cmd, $args, $want, $label]) check_same(chromium_exec($loose, $cmd, $args), $want, $label);
check_same(chromium_free($loose, 1, null), null, 'zoom level fails without a browser');
check_same(chromium_exec(0, 37, []), null, 'handle 0 fails');
$button = gui_create('TButton', 0);
check_same(chromium_exec($button, 37, []), null, 'a handle of another class fails');
check_same(chromium_prop($loose, 1, 2), null, 'chromium_prop does nothing');
gui_destroy($loose);

// ---- the page ------------------------------------------------------------------------------
$log = ['libload' => 0, 'loads' => 0, 'titles' => [], 'addresses' => [], 'browse' => [], 'console' => []];
$form = gui_create('TForm', 0);
gui_propSet($form, 'Width', 640);
gui_propSet($form, 'Height', 480);
$web = gui_create('TChromium', $form);
gui_parent($web, $form);
gui_propSet($web, 'Align', 'alClient');
event_set($web, 'OnChromiumLibLoad', function ($s) { $GLOBALS['log']['libload']++; });
event_set($web, 'OnLoadEnd', function ($s, $status, &$proceed) { $GLOBALS['log']['loads']++; });
event_set($web, 'OnTitleChange', function ($s, $title) { $GLOBALS['log']['titles'][] = $title; });
event_set($web, 'OnAddressChange', function ($s, $url) { $GLOBALS['log']['addresses'][] = $url; });
event_set($web, 'OnConsoleMessage', function ($s, $message, $source, $line, &$proceed) {
    $GLOBALS['log']['console'][] = [$message, $source, $line];
    $proceed = false;  // handled here: not written to the log
});
// A navigation to an address with "blocked" in it is refused.
event_set($web, 'OnBeforeBrowse', function ($s, $url, $method, $navType, $redirect, &$proceed) {
    $GLOBALS['log']['browse'][] = [$url, $method, $navType, $redirect];
    if (strpos($url, 'blocked') !== false) $proceed = false;
});
gui_propSet($form, 'Visible', true);
application_processmessages();
check_same($log['libload'], 1, 'OnChromiumLibLoad once the browser exists');
check_same(chromium_exec($web, 3, []), false, 'a new page cannot go back');
check_same(chromium_exec($web, 5, []), false, 'a new page cannot go forward');
check_same(chromium_exec($web, 13, [0, 65, 0, 0]), null, 'a key event with four values does nothing');
check_same(chromium_exec($web, 9, []), null, 'focus with no values');

$title = function ($want) use (&$log) {
    return wait_until(function () use (&$log, $want) { return in_array($want, $log['titles'], true); }, "title $want");
};

// A string as a page with its own address.
$address = 'https://quorvale.invalid/one.html';
$html = '<html><head><title>One</title></head><body><p id="p">Hello page</p></body></html>';
chromium_exec($web, 32, [$html, $address]);
$title('One');
wait_until(function () use (&$log) { return $log['loads'] >= 1; }, 'first load');
check_same(chromium_exec($web, 39, []), $address, 'the string page has the given address');
check_same(chromium_exec($web, '39', []), $address, 'the command as a string of digits');
check_same(chromium_free($web, 2, 1), $address, 'chromium_free 2 with a value: the address');
check_same(chromium_free($web, 2, null), null, 'chromium_free 2 with null: nothing');
check(strpos((string) chromium_exec($web, 38, []), '<p id="p">Hello page</p>') !== false, 'the source holds the page');
check(strpos((string) chromium_free($web, 3, null), 'Hello page') !== false, 'chromium_free 3: the source');
check_same(chromium_free($web, 3, 1), null, 'chromium_free 3 with a value: nothing');
check_same(trim((string) chromium_free($web, 4, null)), 'Hello page', 'chromium_free 4: the page as text');
check(in_array($address, $log['addresses'], true), 'OnAddressChange gave the address');

// Page script changes the page.
chromium_exec($web, 34, ["document.getElementById('p').textContent = 'Changed by script'; document.title = 'Two';",
    'https://quorvale.invalid/code.js', 1]);
$title('Two');
check_same(trim((string) chromium_free($web, 4, null)), 'Changed by script', 'executed code changed the text');
check_same(chromium_exec($web, 34, ['document.title = "x"', 'u']), null, 'too few values: nothing runs');

// Console messages reach the event.
chromium_exec($web, 34, ["console.log('from the page');", 'https://quorvale.invalid/log.js', 1]);
wait_until(function () use (&$log) { return count($log['console']) > 0; }, 'console message');
check_same($log['console'][0][0] ?? null, 'from the page', 'OnConsoleMessage: the message');

// The zoom level.
check_same(chromium_free($web, 1, null), 0.0, 'normal size is zoom level 0');
chromium_free($web, 1, 1.5);
check_same(chromium_free($web, 1, null), 1.5, 'zoom level 1.5 read back');
chromium_free($web, 1, '-2');
check_same(chromium_free($web, 1, null), -2.0, 'zoom level from a numeric string');
chromium_free($web, 1, 0);

// Files: the default encoding decides how their bytes read; a navigation refused by
// OnBeforeBrowse leaves the page as it was.
$dir = sys_get_temp_dir() . '/qv_browser_' . getmypid();
@mkdir($dir);
file_put_contents("$dir/page.html", "<html><head><title>Three</title></head><body>\xcf\xf0\xe8\xe2\xe5\xf2</body></html>");
file_put_contents("$dir/blocked.html", '<html><head><title>Blocked</title></head><body>no</body></html>');
file_put_contents("$dir/open.html", '<html><head><title>Open</title></head><body>open</body></html>');
chromium_exec($web, 37, ['windows-1251']);
chromium_exec($web, 33, ["$dir/page.html", 'https://quorvale.invalid/three.html']);
$title('Three');
check_same(trim((string) chromium_free($web, 4, null)), 'Привет', 'the file read in the default encoding');
check_same(chromium_exec($web, 33, ["$dir/missing.html", 'https://quorvale.invalid/x.html']), null,
    'a file that cannot be opened: nothing');
$browsed = count($log['browse']);
chromium_exec($web, 31, ["file://$dir/blocked.html"]);
wait_until(function () use (&$log, $browsed) { return count($log['browse']) > $browsed; }, 'OnBeforeBrowse');
[$url, $method, $navType, $redirect] = $log['browse'][$browsed];
check_same($url, "file://$dir/blocked.html", 'OnBeforeBrowse: the address');
check_same([$method, $navType, $redirect], ['GET', 5, false], 'OnBeforeBrowse: method, other navigation, no redirect');
chromium_exec($web, 31, ["file://$dir/open.html"]);
$title('Open');
check(!in_array('Blocked', $log['titles'], true), 'the refused page never loaded');
check_same(chromium_exec($web, 39, []), "file://$dir/open.html", 'the allowed page loaded');
check_same(chromium_exec($web, 3, []), true, 'history: can go back now');
chromium_exec($web, 17, []);
check_same(chromium_exec($web, 3, []), false, 'history cleared');
// With the callbacks cleared the navigation goes ahead.
event_set($web, 'OnBeforeBrowse', null);
chromium_exec($web, 31, ["file://$dir/blocked.html"]);
$title('Blocked');

// The user style sheet applies to the page.
chromium_exec($web, 36, ['data:text/css,body{background-color:rgb(1,2,3)}']);
chromium_exec($web, 34, ["document.title = getComputedStyle(document.body).backgroundColor;", '', 0]);
$title('rgb(1, 2, 3)');

// ---- a control freed from inside its own event -----------------------------------------------
$second = gui_create('TChromium', $form);
gui_parent($second, $form);
$freed = false;
event_set($second, 'OnTitleChange', function ($s, $title) use (&$freed) {
    if ($title === 'Free me') {
        gui_destroy($s);
        $freed = true;
    }
});
chromium_exec($second, 15, ['about:blank']);
chromium_exec($second, 32, ['<title>Free me</title>', 'https://quorvale.invalid/free.html']);
wait_until(function () use (&$freed) { return $freed; }, 'the freeing event');
for ($i = 0; $i < 20; $i++) { application_processmessages(); usleep(5000); }
check_same(gui_class($second), '', 'the control freed by its own event is gone');
check_same(chromium_exec($web, 39, []), "file://$dir/blocked.html", 'the other browser still answers');

array_map('unlink', glob("$dir/*"));
rmdir($dir);
done();
