#!/usr/bin/env bash
# Sets up everything the host needs on Debian 12 (as root): build dependencies, the
# thread-safe PHP 8.2 embed library (built once from Debian's own source package and
# cached), then the host itself in ./build.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cache=${QUORVALE_CACHE:-/var/cache/quorvale}
jobs=$(nproc)

packages=(build-essential cmake pkg-config dpkg-dev autoconf automake libtool bison re2c
  libxml2-dev libsqlite3-dev libssl-dev libcurl4-openssl-dev zlib1g-dev libonig-dev
  libpcre2-dev qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev libxtst-dev libxcb1-dev
  xvfb xauth x11-utils xdotool xclip dbus imagemagick libgtest-dev python3 clang-format
  libqscintilla2-qt6-dev qt6-webengine-dev unrtf xdg-utils)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done

src_list=/etc/apt/sources.list.d/quorvale-deb-src.sources
need_update=0
if [ ! -f "$src_list" ]; then
  cat > "$src_list" <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  need_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ $need_update = 1 ]; then
  apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# --- the engine library ---------------------------------------------------------
php_flags=(--enable-embed=shared --enable-zts --disable-all --disable-cli --disable-cgi
  --disable-phpdbg --without-pear --with-external-pcre --with-pcre-jit
  --enable-ctype --enable-mbstring --with-iconv --enable-tokenizer --enable-filter
  --with-zlib --enable-sockets --with-sqlite3 --enable-pdo --with-pdo-sqlite
  --with-libxml --enable-dom --enable-simplexml --enable-xml --enable-xmlreader
  --enable-xmlwriter --enable-fileinfo --with-openssl --with-curl)
php_version=$(apt-cache showsrc php8.2 2>/dev/null | awk '/^Version:/ && !v {v=$2} END {print v}')
[ -n "$php_version" ] || { echo "setup: Debian's php8.2 source package is not available" >&2; exit 1; }
# The curl extension links scripts/engine/curlondemand.c in place of libcurl: the system's
# libcurl and its libraries are then loaded when a script first uses curl, not at every start.
curl_shim=$here/scripts/engine/curlondemand.c
recipe=curl-on-demand-3  # names the build steps below: a change to them gives it a new name
key=$(printf '%s\n' "$php_version" "${php_flags[@]}" "$(sha1sum < "$curl_shim")" "$recipe" | sha1sum | cut -c1-12)
prefix="$cache/php-$php_version-$key"

if [ ! -f "$prefix/.complete" ]; then
  echo "setup: building PHP $php_version (thread-safe embed) into $prefix"
  work="$cache/src-$key"
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  (cd "$work" && apt-get source -qq php8.2 >/dev/null 2>&1)
  srcdir=$(find "$work" -maxdepth 1 -type d -name 'php8.2-*' | head -n1)
  shim=$work/curl-on-demand
  mkdir -p "$shim/lib/pkgconfig"
  cc -O2 -g -fPIC -fvisibility=hidden -Wall $(pkg-config --cflags libcurl) -c "$curl_shim" -o "$shim/curlondemand.o"
  ar rcs "$shim/lib/libcurlondemand.a" "$shim/curlondemand.o"
  # Its folder reaches the linker through LIBS: a folder in the library line would also become
  # a search path recorded in the engine library. Its symbols are hidden, so the engine library
  # exports no curl function.
  cat > "$shim/lib/pkgconfig/libcurl.pc" <<PC
supported_features="$(pkg-config --variable=supported_features libcurl)"
Name: libcurl
Description: the system's libcurl, opened on first use
Version: $(pkg-config --modversion libcurl)
Libs: -lcurlondemand -ldl -lpthread
Cflags: $(pkg-config --cflags libcurl)
PC
  cd "$srcdir"
  ./buildconf --force >/dev/null 2>&1 || true
  PKG_CONFIG_PATH="$shim/lib/pkgconfig" LIBS="-L$shim/lib" \
    ./configure --prefix="$prefix" "${php_flags[@]}" >"$work/configure.log" 2>&1 \
    || { tail -n 40 "$work/configure.log" >&2; exit 1; }
  make -j"$jobs" >"$work/make.log" 2>&1 || { tail -n 60 "$work/make.log" >&2; exit 1; }
  make install-sapi install-headers >"$work/install.log" 2>&1 \
    || { tail -n 40 "$work/install.log" >&2; exit 1; }
  cd "$here"
  rm -rf "$work"
  touch "$prefix/.complete"
fi

# The engine library ships without its debug information, kept in libphp.so.debug beside it
# (a cache built before this step gets it here once).
lib=$(find "$prefix/lib" -name libphp.so | head -n1)
if [ -n "$lib" ] && readelf -S "$lib" | grep -q '\.debug_info'; then
  objcopy --only-keep-debug "$lib" "$lib.debug"
  (cd "$(dirname "$lib")" && objcopy --strip-debug --add-gnu-debuglink=libphp.so.debug libphp.so libphp.so.tmp)
  mv -f "$lib.tmp" "$lib"
fi

# --- the host -------------------------------------------------------------------
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release -DQUORVALE_PHP_PREFIX="$prefix" >/dev/null
# QUORVALE_BUILD_TARGET builds another target, e.g. package (the packages, after everything).
cmake --build "$here/build" -j"$jobs" ${QUORVALE_BUILD_TARGET:+--target "$QUORVALE_BUILD_TARGET"}
