<?php
// qvpack: packs a PHP application into a copy of the host executable.
//
//   tools/qvpack.sh <main.php> <out-executable> [--ini php.ini] [--include path ...]
//                   [--host executable] [--settings buildsettings.php]
//
// The arguments are the script's own ($argv after the script), or, when the environment
// variable QVPACK_ARGS is set, its lines, one argument per line: tools/qvpack.sh passes them
// that way so that none of them is taken for an option of the toolkit. When QVPACK_STATUS
// names a file, the outcome is written there: "ok" or "error: <text>".
//
// The template is the host running this script unless --host names another. The build
// settings (digest prefixes, launcher key) are read from the first file found of: --settings,
// $QVPACK_SETTINGS, $QUORVALE_BUILD_DIR/generated/buildsettings.php, and
// generated/buildsettings.php or buildsettings.php beside the template.
//
// The packed executable is the host with these payload entries appended, in this order:
// Launcher (scrambled launcher script), Launcher.hash, Modules, Modules.hash, Modules_M,
// phpts.size (size of the engine library beside the host), PHPINI, PHPINI.HASH.
// The launcher carries the main script and every included file; at run time it serves them
// under qvpack://app/ and includes the main script from there.

function qvpack_say($text)
{
    static $err = null;
    if ($err === null) $err = fopen('php://stderr', 'w');
    fwrite($err, "qvpack: $text\n");
}

function qvpack_status($text)
{
    $file = getenv('QVPACK_STATUS');
    if ($file !== false && $file !== '') file_put_contents($file, $text . "\n");
}

// Engine errors would otherwise leave the host waiting in its message loop.
function qvpack_fatal($type, $message, $file, $line)
{
    if (!($type & (E_ERROR | E_CORE_ERROR | E_COMPILE_ERROR | E_USER_ERROR | E_RECOVERABLE_ERROR | E_PARSE))) {
        qvpack_say("warning: $message (line $line)");
        return;
    }
    qvpack_say("error: $message (line $line)");
    qvpack_status("error: $message");
    application_terminate();
}

class QvPackError extends Exception
{
}

const QVPACK_USAGE = 'usage: qvpack.sh <main.php> <out-executable> [--ini php.ini] [--include path ...] [--host executable] [--settings buildsettings.php]';

function qvpack_args()
{
    $raw = getenv('QVPACK_ARGS');
    if ($raw !== false) $list = trim($raw) === '' ? [] : explode("\n", rtrim($raw, "\n"));
    else $list = array_slice($GLOBALS['argv'] ?? [], 1);
    if (!$list) throw new QvPackError(QVPACK_USAGE);
    $opts = ['ini' => null, 'include' => [], 'host' => null, 'settings' => null, 'files' => []];
    for ($i = 0; $i < count($list); $i++) {
        $a = $list[$i];
        if (in_array($a, ['--ini', '--include', '--host', '--settings'], true)) {
            if (!isset($list[$i + 1])) throw new QvPackError("$a needs a value");
            $value = $list[++$i];
            if ($a === '--include') $opts['include'][] = $value;
            else $opts[substr($a, 2)] = $value;
        } elseif (strncmp($a, '--', 2) === 0) {
            throw new QvPackError("unknown option $a\n" . QVPACK_USAGE);
        } else {
            $opts['files'][] = $a;
        }
    }
    if (count($opts['files']) !== 2) throw new QvPackError(QVPACK_USAGE);
    return $opts;
}

// Absolute form of a path given on the command line (relative to the current folder).
function qvpack_absolute($path)
{
    if ($path === '') throw new QvPackError('empty path');
    return $path[0] === '/' ? $path : getcwd() . '/' . $path;
}

function qvpack_real_file($path, $what)
{
    $real = realpath(qvpack_absolute($path));
    if ($real === false || !is_file($real) || !is_readable($real)) throw new QvPackError("$what not readable: $path");
    return $real;
}

// Every regular file of an include argument: the file itself, or a folder's files, sorted.
function qvpack_collect($path)
{
    $real = realpath(qvpack_absolute($path));
    if ($real === false) throw new QvPackError("include not found: $path");
    if (is_file($real)) return [qvpack_real_file($real, 'include')];
    if (!is_dir($real)) throw new QvPackError("include is neither file nor folder: $path");
    $files = [];
    $it = new RecursiveIteratorIterator(new RecursiveDirectoryIterator($real, FilesystemIterator::SKIP_DOTS));
    foreach ($it as $entry) {
        if ($entry->isFile()) $files[] = qvpack_real_file($entry->getPathname(), 'include');
    }
    sort($files, SORT_STRING);
    return $files;
}

// The deepest folder that holds every file.
function qvpack_common_root(array $files)
{
    $root = explode('/', dirname($files[0]));
    foreach ($files as $f) {
        $parts = explode('/', dirname($f));
        $n = 0;
        while ($n < count($root) && $n < count($parts) && $root[$n] === $parts[$n]) $n++;
        $root = array_slice($root, 0, $n);
    }
    return rtrim(implode('/', $root), '/') . '/';
}

function qvpack_settings($given, $hostDir)
{
    $candidates = [];
    if ($given !== null) $candidates[] = qvpack_absolute($given);
    if (($v = getenv('QVPACK_SETTINGS')) !== false && $v !== '') $candidates[] = $v;
    if (($b = getenv('QUORVALE_BUILD_DIR')) !== false && $b !== '') $candidates[] = "$b/generated/buildsettings.php";
    $candidates[] = $hostDir . 'generated/buildsettings.php';
    $candidates[] = $hostDir . 'buildsettings.php';
    foreach ($candidates as $c) {
        if (is_file($c)) {
            require_once $c;
            foreach (['QV_LAUNCHER_PREFIX', 'QV_MODULES_PREFIX', 'QV_CONFIG_PREFIX', 'QV_LAUNCHER_KEY'] as $name) {
                if (!defined($name)) throw new QvPackError("$c does not define $name");
            }
            return $c;
        }
        if ($given !== null) break;
    }
    throw new QvPackError('build settings (buildsettings.php) not found; pass --settings');
}

// Module names from the configuration: extension= lines make "Modules", zend_extension=
// lines "Modules_M".
function qvpack_modules($ini, $key)
{
    preg_match_all('/^[ \t]*' . $key . '[ \t]*=[ \t]*"?([^";\r\n]*?)"?[ \t]*(?:;.*)?$/mi', $ini, $m);
    return implode(',', array_filter(array_map('trim', $m[1]), 'strlen'));
}

// The launcher script: a stream wrapper over the packed files, then the main script. It
// holds no "<?", so the host runs it wrapped in its own delimiters.
function qvpack_launcher(array $files, $mainKey)
{
    $table = '';
    foreach ($files as $key => $bytes) {
        $table .= var_export($key, true) . " => '" . base64_encode($bytes) . "',\n";
    }
    $code = <<<'PHP'
// Packed application: its files are served from memory under qvpack://app/.
final class __QvPackedFiles
{
    public static $files = [];
    public $context;
    private $data = '';
    private $pos = 0;
    private $list = [];

    // The file key of a qvpack://app/ path, with "." and ".." resolved; null when outside.
    private static function key($path)
    {
        $prefix = 'qvpack://app';
        if (strncasecmp($path, $prefix, strlen($prefix)) !== 0) return null;
        $out = [];
        foreach (explode('/', str_replace('\\', '/', substr($path, strlen($prefix)))) as $part) {
            if ($part === '' || $part === '.') continue;
            if ($part === '..') {
                if (!$out) return null;
                array_pop($out);
            } else {
                $out[] = $part;
            }
        }
        return implode('/', $out);
    }

    private static function isDir($key)
    {
        if ($key === '') return true;
        foreach (self::$files as $name => $unused) {
            if (strncmp($name, $key . '/', strlen($key) + 1) === 0) return true;
        }
        return false;
    }

    private static function stat($size, $dir)
    {
        $mode = $dir ? 040555 : 0100444;
        return ['dev' => 0, 'ino' => 0, 'mode' => $mode, 'nlink' => 1, 'uid' => 0, 'gid' => 0, 'rdev' => 0,
                'size' => $size, 'atime' => 0, 'mtime' => 0, 'ctime' => 0, 'blksize' => -1, 'blocks' => -1];
    }

    public function stream_open($path, $mode, $options, &$opened)
    {
        $key = self::key($path);
        if ($key === null || strpbrk($mode, 'waxc+') !== false || !isset(self::$files[$key])) return false;
        $this->data = base64_decode(self::$files[$key]);
        $this->pos = 0;
        $opened = 'qvpack://app/' . $key;
        return true;
    }

    public function stream_read($count)
    {
        $chunk = (string)substr($this->data, $this->pos, $count);
        $this->pos += strlen($chunk);
        return $chunk;
    }

    public function stream_eof() { return $this->pos >= strlen($this->data); }
    public function stream_tell() { return $this->pos; }

    public function stream_seek($offset, $whence)
    {
        $base = $whence === SEEK_CUR ? $this->pos : ($whence === SEEK_END ? strlen($this->data) : 0);
        if ($base + $offset < 0) return false;
        $this->pos = $base + $offset;
        return true;
    }

    public function stream_stat() { return self::stat(strlen($this->data), false); }
    public function stream_set_option($option, $arg1, $arg2) { return false; }
    public function stream_close() { $this->data = ''; }

    public function url_stat($path, $flags)
    {
        $key = self::key($path);
        if ($key === null) return false;
        if (isset(self::$files[$key])) return self::stat(strlen(base64_decode(self::$files[$key])), false);
        return self::isDir($key) ? self::stat(0, true) : false;
    }

    public function dir_opendir($path, $options)
    {
        $key = self::key($path);
        if ($key === null || !self::isDir($key)) return false;
        $prefix = $key === '' ? '' : $key . '/';
        $names = [];
        foreach (self::$files as $name => $unused) {
            if ($prefix !== '' && strncmp($name, $prefix, strlen($prefix)) !== 0) continue;
            $names[explode('/', substr($name, strlen($prefix)))[0]] = true;
        }
        $this->list = array_keys($names);
        return true;
    }

    public function dir_readdir()
    {
        $name = current($this->list);
        next($this->list);
        return $name;
    }

    public function dir_rewinddir() { reset($this->list); return true; }
    public function dir_closedir() { $this->list = []; return true; }
}

PHP;
    $code .= "__QvPackedFiles::\$files = [\n" . $table . "];\n";
    $code .= "stream_wrapper_register('qvpack', '__QvPackedFiles');\n";
    $code .= "set_include_path('qvpack://app' . PATH_SEPARATOR . 'qvpack://app/" . QVPACK_LIBRARY_KEY . "' . PATH_SEPARATOR . get_include_path());\n";
    $code .= 'require ' . var_export('qvpack://app/' . $mainKey, true) . ";\n";
    if (strpos($code, '<?') !== false) throw new QvPackError('a file name holds "<?"');
    return $code;
}

// The object library (require 'quorvale.php') goes into the payload with the application
// that requires it, under .quorvale/ on the packed program's include path.
const QVPACK_LIBRARY_KEY = '.quorvale';

function qvpack_object_library(array $files)
{
    $uses = false;
    foreach ($files as $key => $bytes) {
        if (preg_match('/\b(?:require|include)(?:_once)?[\s(]*[\'"]quorvale\.php[\'"]/', $bytes)) $uses = true;
    }
    if (!$uses) return [];
    $entry = stream_resolve_include_path('quorvale.php');
    if ($entry === false) throw new QvPackError('the application requires quorvale.php, but the object library was not found beside the host (phplib/)');
    $dir = dirname(realpath($entry));
    $out = [];
    foreach (qvpack_collect($dir) as $path) {
        if (substr($path, -4) !== '.php') continue;
        // The editor stubs are never loaded at run time.
        if (strpos(substr($path, strlen($dir) + 1), 'stubs/') === 0) continue;
        $bytes = file_get_contents($path);
        if ($bytes === false) throw new QvPackError("cannot read $path");
        $out[QVPACK_LIBRARY_KEY . '/' . substr($path, strlen($dir) + 1)] = $bytes;
    }
    return $out;
}

function qvpack_scramble($bytes, $key)
{
    if ($bytes === '') return '';
    $k = str_repeat($key, intdiv(strlen($bytes), strlen($key)) + 1);
    return $bytes ^ substr($k, 0, strlen($bytes));
}

function qvpack_run()
{
    $opts = qvpack_args();
    $host = $opts['host'] !== null ? qvpack_real_file($opts['host'], 'host executable')
                                   : qvpack_real_file(readlink('/proc/self/exe'), 'host executable');
    $hostDir = dirname($host) . '/';
    qvpack_settings($opts['settings'], $hostDir);

    $main = qvpack_real_file($opts['files'][0], 'main script');
    $out = qvpack_absolute($opts['files'][1]);
    if (is_dir($out)) throw new QvPackError("output is a folder: $out");
    if (realpath($out) === $host) throw new QvPackError('the output would replace the host executable');

    $paths = [$main];
    foreach ($opts['include'] as $inc) {
        foreach (qvpack_collect($inc) as $f) $paths[] = $f;
    }
    $paths = array_values(array_unique($paths));
    $root = qvpack_common_root($paths);
    $files = [];
    foreach ($paths as $p) {
        $bytes = file_get_contents($p);
        if ($bytes === false) throw new QvPackError("cannot read $p");
        $files[substr($p, strlen($root))] = $bytes;
    }
    $mainKey = substr($main, strlen($root));
    $library = qvpack_object_library($files);
    foreach ($library as $key => $bytes) $files[$key] = $bytes;

    $ini = '';
    if ($opts['ini'] !== null) {
        $ini = file_get_contents(qvpack_real_file($opts['ini'], 'configuration'));
        if ($ini === false) throw new QvPackError("cannot read {$opts['ini']}");
    }
    $engine = $hostDir . 'libphp.so';
    clearstatcache();
    if (!is_file($engine)) throw new QvPackError("engine library not found beside the host: $engine");
    $engineSize = filesize($engine);

    $launcher = qvpack_scramble(qvpack_launcher($files, $mainKey), QV_LAUNCHER_KEY);
    $modules = qvpack_modules($ini, 'extension');
    $entries = [
        ['Launcher', $launcher],
        ['Launcher.hash', md5(QV_LAUNCHER_PREFIX . $launcher)],
        ['Modules', $modules],
        ['Modules.hash', md5(QV_MODULES_PREFIX . $modules)],
        ['Modules_M', qvpack_modules($ini, 'zend_extension')],
        ['phpts.size', (string)$engineSize],
        ['PHPINI', $ini],
        ['PHPINI.HASH', md5(QV_CONFIG_PREFIX . $ini)],
    ];

    exemod_start($host);
    // A host that carries a payload already gets a fresh one; longer names go first so
    // that no end marker is mistaken for another's.
    $names = array_reverse(array_column($entries, 0));
    $plainHost = !array_filter($names, 'exemod_exists');
    foreach ($names as $name) {
        for ($n = 0; $n < 16 && exemod_exists($name); $n++) exemod_erase($name);
        if (exemod_exists($name)) throw new QvPackError("cannot remove the entry $name from the host");
    }
    foreach ($entries as [$name, $data]) exemod_addstr($name, $data);

    $dir = dirname($out);
    if (!is_dir($dir) && !mkdir($dir, 0777, true)) throw new QvPackError("cannot create $dir");
    $out = realpath($dir) . '/' . basename($out);
    exemod_saveexe($out);
    exemod_finish();

    // Read the written file back: every entry must come out as it went in.
    clearstatcache();
    if (!is_file($out)) throw new QvPackError("cannot write $out");
    exemod_start($out);
    foreach ($entries as [$name, $data]) {
        if (exemod_extractstr($name) !== $data) throw new QvPackError("entry $name does not read back; output is unusable");
    }
    exemod_finish();
    if ((fileperms($out) & 0111) === 0) throw new QvPackError("$out is not executable");
    // A host without payload must come out unchanged in front of the entries.
    if ($plainHost) {
        $size = filesize($host);
        $in = fopen($host, 'rb');
        $res = fopen($out, 'rb');
        $same = $in && $res && stream_get_contents($in) === stream_get_contents($res, $size);
        if ($in) fclose($in);
        if ($res) fclose($res);
        if (!$same) throw new QvPackError("$out does not start with the host executable");
    }

    qvpack_say(sprintf('wrote %s: %d file(s) under %s, launcher %d bytes, engine size %d',
                       $out, count($files), $root, strlen($launcher), $engineSize));
}

set_fatal_handler('qvpack_fatal');
try {
    qvpack_run();
    qvpack_status('ok');
} catch (Throwable $e) {
    qvpack_say('error: ' . $e->getMessage());
    qvpack_status('error: ' . $e->getMessage());
}
application_terminate();
