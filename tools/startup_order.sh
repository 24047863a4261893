#!/usr/bin/env bash
# Writes cmake/startup_text.ld: the executable's functions that run from process start to the
# first painted form (bench/scripts/perf_start.php) and to an empty form shown
# (bench/scripts/perf_rss.php), counted under callgrind. The link places them together, so
# start-up touches few code pages. Run after start-up code changed much, then rebuild.
# Usage: tools/startup_order.sh [build folder] (default: build). Needs valgrind and $DISPLAY
# (else xvfb-run).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVALE_UNATTENDED=1 XDG_RUNTIME_DIR=$work
exe=$build/quorvale
for s in perf_start perf_rss; do
  valgrind --tool=callgrind --demangle=no --separate-threads=yes --callgrind-out-file="$work/$s.%p" \
    "$exe" -run "$root/bench/scripts/$s.php" >/dev/null 2>&1 || true
done
out=$root/cmake/startup_text.ld
{
  echo "/* The executable's code that start-up runs, placed together (tools/startup_order.sh writes"
  echo "   this list; a name the program no longer has matches nothing). */"
  echo "SECTIONS"
  echo "{"
  echo "  .text.startup_path :"
  echo "  {"
  echo "    *(.text.startup .text.startup.*)"
  for f in "$work"/*-[0-9]*; do
    callgrind_annotate --inclusive=no --threshold=100 "$f" 2>/dev/null || true
  done | awk -v exe="[$exe]" '
    index($0, exe) {
      sub(/ \[.*$/, ""); sub(/^ *[0-9,]+ \([^)]*\) +/, ""); sub(/^[^:]*:/, "")
      if ($0 ~ /^[A-Za-z_][A-Za-z0-9_.$]*$/ && $0 !~ /^_GLOBAL__sub_I/ && !seen[$0]++) print "    *(.text." $0 ")"
    }' | LC_ALL=C sort
  echo "  }"
  echo "}"
  echo "INSERT BEFORE .text;"
} >"$out"
echo "$(grep -c '^    \*(.text\._' "$out") functions in $out"
