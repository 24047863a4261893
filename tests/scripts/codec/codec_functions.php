<?php
// Base64 with its gates, and the encoded-include functions.
require '../lib/check.php';
require getenv('QUORVALE_BUILD_DIR') . '/generated/buildsettings.php';

$data = str_repeat('A', 57);
$enc = b64_encode($data, QV_B64_ENCODE_GATE);
check_same($enc, base64_encode($data) . "\r\n", '57 bytes give one full line');
check_same(b64_encode($data, 'wrong'), $data, 'wrong gate: data unchanged');
$bin = "\0\x01\xFF zero bytes";
check_same(b64_decode(b64_encode($bin, QV_B64_ENCODE_GATE), QV_B64_DECODE_GATE), $bin, 'round trip keeps bytes');
check_same(b64_decode("QUJ\r\nD\nRA==", QV_B64_DECODE_GATE), 'ABCD', 'line breaks skipped');
check_same(b64_decode('QUJD', 'nope'), 'QUJD', 'decode gate');
check_same(include_get('<? code', QV_INCLUDE_GATE), '<? code', 'include_get gate number');
check_same(include_get('<? code', 1), base64_encode('<? code') . '', 'include_get otherwise encodes');
check_same(enc_getvalue('__incCode'), 'global $APPLICATION, $SCREEN, $_c, $progDir, $_PARAMS, $argv;', 'enc_getvalue');
check_same(enc_getvalue('other'), null, 'enc_getvalue other names');

$dir = sys_get_temp_dir() . '/qv_codec_' . getmypid();
@mkdir($dir);
file_put_contents("$dir/plain.php", '<? $GLOBALS["fromPlain"] = 11; ?>');
file_put_contents("$dir/encoded.txt", base64_encode('$GLOBALS["fromEncoded"] = 22;'));
include_enc(str_replace('/', '\\', "$dir/plain.php"));
check_same($fromPlain ?? null, 11, 'include_enc runs the file, backslashes accepted');
include_enc2("$dir/encoded.txt");
check_same($fromEncoded ?? null, 22, 'include_enc2 decodes and runs');
check_same(include_encode("$dir/plain.php"), null, 'include_encode reads only');
check_same(include_enc("$dir/missing.php"), null, 'missing file runs nothing');
array_map('unlink', glob("$dir/*"));
rmdir($dir);
done();
