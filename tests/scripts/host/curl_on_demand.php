<?php
// The curl extension is there from the start (functions, classes, constants), but its library
// is loaded only when a script first uses it; transfers then work on the main thread and in
// script threads alike.
require '../lib/check.php';

function curl_mapped() {
    return str_contains(file_get_contents('/proc/self/maps'), 'libcurl');
}

function fetch($url) {
    $h = curl_init($url);
    curl_setopt($h, CURLOPT_RETURNTRANSFER, true);
    curl_setopt($h, CURLOPT_TIMEOUT, 10);
    $body = curl_exec($h);
    return [$body, curl_getinfo($h, CURLINFO_SIZE_DOWNLOAD), curl_errno($h)];
}

check_same(extension_loaded('curl'), true, 'the extension is loaded');
check_same(defined('CURLOPT_URL') && class_exists('CurlHandle') && function_exists('curl_multi_init'), true,
    'constants, classes and functions are registered');
check_same(curl_mapped(), false, 'the library is not loaded before the first use');

$version = curl_version();
check(in_array('https', $version['protocols']) && $version['ssl_version'] !== '', 'curl_version names TLS and https');
check_same(curl_mapped(), true, 'the first use loads the library');

$file = tempnam(sys_get_temp_dir(), 'qvcurl');
file_put_contents($file, str_repeat('payload ', 1000));
[$body, $size, $errno] = fetch('file://' . $file);
check_same([$body, $size, $errno], [str_repeat('payload ', 1000), 8000.0, 0], 'a transfer returns the file');
[$body, , $errno] = fetch('file://' . $file . '.missing');
check_same([$body, $errno], [false, CURLE_FILE_COULDNT_READ_FILE], 'a failed transfer reports its error');

// Multi and share handles, and an escape round trip.
$h = curl_init('file://' . $file);
curl_setopt($h, CURLOPT_RETURNTRANSFER, true);
$share = curl_share_init();
curl_share_setopt($share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
curl_setopt($h, CURLOPT_SHARE, $share);
$multi = curl_multi_init();
curl_multi_add_handle($multi, $h);
do {
    $status = curl_multi_exec($multi, $running);
    if ($running) curl_multi_select($multi, 1.0);
} while ($running && $status === CURLM_OK);
check_same(strlen(curl_multi_getcontent($h)), 8000, 'a multi transfer returns the file');
curl_multi_remove_handle($multi, $h);
check_same(curl_unescape($h, curl_escape($h, 'a b&c')), 'a b&c', 'escape and unescape round trip');

// A script thread makes its own transfer.
function thread_fetch($t) {
    [$body, , $errno] = fetch(gui_threadData($t, 'url'));
    gui_threadData($t, 'result', $errno === 0 ? strlen($body) : "error $errno");
}
$t = gui_threadCreate();
gui_threadData($t, 'url', 'file://' . $file);
event_set($t, 'OnExecute', 'thread_fetch');
$base = gui_threadGetCount();
gui_threadResume($t);
$until = microtime(true) + 20;
while (gui_threadGetCount() >= $base && microtime(true) < $until) usleep(1000);
check_same((int)gui_threadData($t, 'result'), 8000, 'a script thread makes a transfer');
unlink($file);
done();
