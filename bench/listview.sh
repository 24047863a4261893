#!/usr/bin/env bash
# Adding 100,000 list-view items through listitems_command against the same work in C++ on
# the Qt view the list view uses, from one run; best of several runs each.
# Usage: bench/listview.sh [build folder] [items]. Uses $DISPLAY, else xvfb-run.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
n=${2:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVALE_UNATTENDED=1 XDG_RUNTIME_DIR=$work QUORVALE_BUILD_DIR=$build
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$n"; fi
runs=${QV_BENCH_RUNS:-3}
for r in $(seq "$runs"); do "$build/quorvale" -run "$here/scripts/perf_listview.php" "$n" 2>>"$work/host"; done
for r in $(seq "$runs"); do "$build/bench/bench_listview_counterpart" "$n" 2>>"$work/qt"; done
# best KEY FILE COLUMN: the smallest figure of that column (3 wall clock, 4 CPU time)
best() { awk -v k="$1" -v c="$3" '$1 == "LISTVIEW" && $2 == k {print $c}' "$2" | sort -g | head -n 1; }
printf '%-44s %10s %10s %6s %10s %10s %6s\n' "list view, $n items (ms)" "host" "C++/Qt" "ratio" "host CPU" "C++ CPU" "ratio"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
for k in add add_update page; do
  h=$(best $k "$work/host" 3) q=$(best $k "$work/qt" 3) hc=$(best $k "$work/host" 4) qc=$(best $k "$work/qt" 4)
  case $k in
    add) label="add one by one, with caption" ;;
    add_update) label="add inside begin/end update" ;;
    page) label="page through the list, per page" ;;
  esac
  printf '%-44s %10s %10s %6s %10s %10s %6s\n' "$label" "$h" "$q" "$(ratio "$h" "$q")" "$hc" "$qc" "$(ratio "$hc" "$qc")"
done
