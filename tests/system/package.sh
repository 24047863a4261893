#!/usr/bin/env bash
# The packages the build made (`cmake --build build --target package`): the Debian package
# names its libraries' packages and holds the run-time folder without build paths or debug
# files; unpacked (never installed), its executable runs a script through the bin/ link in a
# real window with the engine, modules and phplib/ of the unpacked tree, and its packer packs
# a program that runs; the .tar.gz holds the same tree.
set -u
build=$1 version=$2
source "$(dirname "$0")/../gui/lib.sh"
unset QUORVALE QUORVALE_BUILD_DIR QVPACK_SETTINGS
fail() { echo "$*"; status=1; }

debs=("$build"/quorvale_"$version"_*.deb)
if [ ${#debs[@]} != 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "no package quorvale_${version}_*.deb in $build: cmake --build build --target package"
  finish
fi
deb=${debs[0]}
tgz=${deb%.deb}.tar.gz
[ -f "$tgz" ] || fail "no archive $(basename "$tgz") beside the Debian package"

# Control fields: name, version and the packages of the libraries the host and modules load.
dpkg-deb -I "$deb" > "$work/info"
grep -qx ' Package: quorvale' "$work/info" || fail "package name"
grep -qx " Version: $version" "$work/info" || fail "package version"
depends=$(sed -n 's/^ Depends: //p' "$work/info" | tr ',' '\n' | sed 's/^ *//; s/ .*//; s/:any$//')
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libqt6webenginewidgets6 \
         libqscintilla2-qt6-15 libxml2 libsqlite3-0 libssl3 libcurl4 libonig5 libpcre2-8-0 zlib1g \
         libx11-6 libxtst6 libxcb1; do
  grep -qx "$p" <<< "$depends" || fail "Depends lacks $p"
done

# Contents: the run-time folder, the links, the documents; no build paths, no debug file.
dpkg-deb -c "$deb" | awk '{ sub(/^\.\//, "", $6); print $6 ($7 == "->" ? " -> " $8 : "") }' > "$work/list"
for entry in "usr/bin/quorvale -> ../lib/quorvale/quorvale" "usr/bin/qvpack -> ../lib/quorvale/tools/qvpack.sh" \
    usr/lib/quorvale/quorvale usr/lib/quorvale/libphp.so usr/lib/quorvale/libquorvale_engine.so \
    usr/lib/quorvale/libquorvale_codeeditor.so usr/lib/quorvale/libquorvale_browser.so \
    usr/lib/quorvale/phplib/quorvale.php usr/lib/quorvale/phplib/quorvale/classes.php \
    usr/lib/quorvale/phplib/stubs/quorvale_functions.php usr/lib/quorvale/tools/qvpack.sh \
    usr/lib/quorvale/tools/qvpack.php usr/lib/quorvale/tools/buildsettings.php \
    usr/share/doc/quorvale/README.md usr/share/doc/quorvale/docs/functions.md \
    usr/share/doc/quorvale/examples/demo/main.php; do
  grep -qxF -- "$entry" "$work/list" || fail "package lacks $entry"
done
grep -E '\.debug$|CMakeFiles|/build/|/work/|/var/cache/|/tmp/' "$work/list" && fail "build files or paths in the package"

# The .tar.gz holds the same tree below its top folder.
if [ -f "$tgz" ]; then
  tar -tvzf "$tgz" | awk '{ sub(/^[^\/]*\//, "", $6); if ($6 != "") print $6 ($7 == "->" ? " -> " $8 : "") }' \
    | sed 's:/$::' | sort > "$work/tlist"
  sed 's:/$::' "$work/list" | grep -v '^$' | sort > "$work/dlist"
  diff "$work/dlist" "$work/tlist" > "$work/tdiff" || { fail "the archive's tree differs from the package's:"; head -20 "$work/tdiff"; }
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
lib=$root/usr/lib/quorvale
# Libraries are found by name or beside the file, never in a build folder.
for f in "$lib"/quorvale "$lib"/*.so; do
  rpath=$(readelf -d "$f" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p')
  [ -z "$rpath" ] || [ "$rpath" = '$ORIGIN' ] || fail "$(basename "$f") searches $rpath"
  ldd "$f" | grep 'not found' && fail "$(basename "$f") misses a library"
done

# A script in a real window through the bin/ link, from another folder: the engine, the
# code editor's module and phplib/ come from the unpacked tree.
cat > "$work/check.php" <<'PHP'
<?php
require 'quorvale.php';
$form = new TForm();
$form->caption = 'Package check';
$button = new TButton($form);
$button->caption = 'OK';
$form->visible = true;
$editor = gui_create('TSynEdit', $form->handle());
gui_parent($editor, $form->handle());
gui_propSet(gui_propGet($editor, 'Lines'), 'Text', 'x');
application_processmessages();
echo 'FORM ', $form->caption, ' ', $button->caption, ' ', find_window('quorvale', 'Package check') != 0 ? 'shown' : 'hidden', "\n";
echo 'PHP ', PHP_MAJOR_VERSION, '.', PHP_MINOR_VERSION, ' ', PHP_ZTS ? 'zts' : 'nts', "\n";
echo 'LIB ', implode(' ', preg_grep('~/quorvale\.php$~', get_included_files())), "\n";
preg_match_all('~\S+/(libphp|libquorvale_engine|libquorvale_codeeditor)\.so$~m', file_get_contents('/proc/self/maps'), $m);
foreach (array_unique($m[0]) as $path) echo 'MAP ', $path, "\n";
application_terminate();
PHP
(cd / && timeout 60 "${runner[@]}" "$root/usr/bin/quorvale" -run "$work/check.php" > "$work/out" 2> "$work/err")
echo "$?" > "$work/rc"
[ "$(cat "$work/rc")" = 0 ] || fail "the unpacked executable ended with status $(cat "$work/rc")"
want="FORM Package check OK shown
PHP 8.2 zts
LIB $lib/phplib/quorvale.php
MAP $lib/libphp.so
MAP $lib/libquorvale_engine.so
MAP $lib/libquorvale_codeeditor.so"
[ "$(sort "$work/out")" = "$(sort <<< "$want")" ] || { fail "script output:"; cat "$work/out"; echo "expected:"; echo "$want"; }

# The packer of the unpacked tree packs a program that uses the object library; the program
# runs with the engine and its binding copied beside it.
mkdir -p "$work/app" "$work/dist"
cat > "$work/app/main.php" <<'PHP'
<?php
require 'quorvale.php';
$form = new TForm();
$form->caption = 'Packed';
$form->visible = true;
application_processmessages();
echo 'PACKED ', $form->caption, ' ', $argc, "\n";
application_terminate();
PHP
printf 'memory_limit=64M\n' > "$work/app/php.ini"
(cd / && timeout 60 "${runner[@]}" "$root/usr/bin/qvpack" "$work/app/main.php" "$work/dist/app" --ini "$work/app/php.ini" \
  > "$work/pack.out" 2>&1) || { fail "packing with the unpacked tree failed:"; cat "$work/pack.out"; }
cp "$lib/libphp.so" "$lib/libquorvale_engine.so" "$work/dist/"
mv "$work/app" "$work/app.away"
(cd / && timeout 60 "${runner[@]}" "$work/dist/app" one > "$work/packed.out" 2> "$work/packed.err")
[ "$(cat "$work/packed.out")" = "PACKED Packed 2" ] || { fail "packed program output:"; cat "$work/packed.out" "$work/packed.err"; }
finish "$work/err"
