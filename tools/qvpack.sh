#!/bin/sh
# Packs a PHP application into a copy of the host executable (see README.md, "Packing an
# application"):
#   qvpack.sh <main.php> <out-executable> [--ini php.ini] [--include path ...]
#             [--host executable] [--settings buildsettings.php]
# The host that runs the packer is $QUORVALE, else the first of ../quorvale and
# ../build/quorvale (relative to this folder), else quorvale on the PATH.
# Exit status: 0 when the executable was written and read back intact, 1 otherwise.
set -eu
# Through a link (an installed package's bin/qvpack) this is the folder of the script itself.
here=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
host=${QUORVALE:-}
if [ -z "$host" ]; then
  for candidate in "$here/../quorvale" "$here/../build/quorvale"; do
    if [ -x "$candidate" ]; then host=$candidate; break; fi
  done
fi
[ -n "$host" ] || host=$(command -v quorvale || true)
if [ -z "$host" ] || [ ! -x "$host" ]; then
  echo "qvpack: no quorvale executable found; set QUORVALE" >&2
  exit 1
fi

# The script gets its arguments one per line.
nl='
'
args=
for a in "$@"; do
  case $a in *"$nl"*) echo "qvpack: arguments must not contain line breaks" >&2; exit 1 ;; esac
  args="$args$a$nl"
done

status=$(mktemp)
trap 'rm -f "$status"' EXIT
# No one needs to see the host's windows; its boxes go to standard error.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
QUORVALE_UNATTENDED=1 QVPACK_ARGS=$args QVPACK_STATUS=$status \
  QVPACK_SETTINGS=${QVPACK_SETTINGS:-$here/buildsettings.php} \
  "$host" -run "$here/qvpack.php" >/dev/null || true
[ "$(head -n 1 "$status")" = ok ]
