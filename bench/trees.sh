#!/usr/bin/env bash
# Loading 100,000 tree nodes: tree_loadstr on the host's tree view against the same text read
# into a QTreeView in C++ (bench_trees_qt). Best of several runs, in milliseconds.
# Usage: bench/trees.sh [build folder] [nodes]. Uses $DISPLAY, else xvfb-run.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
n=${2:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVALE_UNATTENDED=1 XDG_RUNTIME_DIR=$work
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$n"; fi
runs=${QV_BENCH_RUNS:-3}
best() { sort -g | head -n 1; }
host_load=() qt_load=()
for r in $(seq "$runs"); do
  "$build/quorvale" -run "$here/scripts/perf_tree.php" "$n" 2>"$work/h" >/dev/null
  "$build/bench/bench_trees_qt" "$n" >"$work/q" 2>/dev/null
  awk '$1 == "TREE" {print $3, $4}' "$work/h" >>"$work/hs"
  awk '$1 == "TREE_QT" {print $3, $4}' "$work/q" >>"$work/qs"
  grep -q "differs" "$work/h" && echo "warning: the host's tree lost nodes"
done
hl=$(cut -d' ' -f1 "$work/hs" | best) hs=$(cut -d' ' -f2 "$work/hs" | best)
ql=$(cut -d' ' -f1 "$work/qs" | best) qs=$(cut -d' ' -f2 "$work/qs" | best)
printf '%-44s %12s %12s %8s\n' "figure (ms, best of $runs)" "host" "C++ / Qt" "ratio"
printf '%-44s %12s %12s %8s\n' "load $n tree nodes" "$hl" "$ql" "$(awk -v a="$hl" -v b="$ql" 'BEGIN {printf "%.2f", a / b}')"
printf '%-44s %12s %12s %8s\n' "load $n tree nodes and paint" "$hs" "$qs" "$(awk -v a="$hs" -v b="$qs" 'BEGIN {printf "%.2f", a / b}')"
