#!/usr/bin/env bash
# Prints every core performance figure of the host next to its C++ counterpart on Qt (and the
# engine alone), from one run. Wall-clock figures are the best of several runs; instruction
# counts come from callgrind when valgrind is installed (they do not depend on machine load).
# Usage: bench/run_all.sh [build folder] (default: build). Uses $DISPLAY, else xvfb-run.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
exe=$build/quorvale qt=$build/bench/bench_qt_counterpart php=$build/bench/bench_php_counterpart
scripts=$here/scripts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVALE_UNATTENDED=1 XDG_RUNTIME_DIR=$work QUORVALE_BUILD_DIR=$build
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"; fi
runs=${QV_BENCH_RUNS:-3}
# Rounds of the thread figures: two busy threads are what other programs on a shared machine
# disturb most, so those take the best of more rounds.
rounds=${QV_BENCH_THREAD_ROUNDS:-7}

# field NAME FILE: the first number after NAME in FILE
field() { awk -v k="$1" '$1 == k {print $2; exit}' "$2"; }
min() { sort -g | head -n 1; }
now() { date +%s.%N; }

row() { printf '%-52s %14s %14s %8s\n' "$@"; }
echo "Quorvale core figures ($(date -u +%Y-%m-%d\ %H:%M) UTC, $(git -C "$here" rev-parse --short HEAD 2>/dev/null))"
row "figure" "host" "C++ / Qt" "ratio"
row "------" "----" "--------" "-----"

# ---- creation of buttons --------------------------------------------------------------
declare -A host_ms qt_ms
for n in 1000 10000; do
  h=$(for r in $(seq "$runs"); do "$exe" -run "$scripts/perf_buttons.php" "$n" 2>&1 | awk '$1 == "BUTTONS" {print $3}'; done | min)
  q=$(for r in $(seq "$runs"); do "$qt" buttons "$n" 2>&1 | awk '$1 == "BUTTONS" {print $3}'; done | min)
  host_ms[$n]=$h qt_ms[$n]=$q
  row "create $n buttons (ms)" "$h" "$q" "$(awk -v a="$h" -v b="$q" 'BEGIN {printf "%.2f", a / b}')"
done
per() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", (b / 10000) / (a / 1000)}'; }
row "cost per button, 10,000 / 1,000" "$(per "${host_ms[1000]}" "${host_ms[10000]}")" \
  "$(per "${qt_ms[1000]}" "${qt_ms[10000]}")" ""
# The same by instructions (the creation loop only, no painting): load does not change these.
if command -v valgrind >/dev/null && [ "${QV_BENCH_NO_CREATE_COUNT:-}" = "" ]; then
  loop() {  # loop MARKER OUT COMMAND...: instructions of the second phase
    valgrind --tool=callgrind --separate-threads=yes --dump-before="$1" --callgrind-out-file="$work/$2.%p" "${@:3}" >/dev/null 2>&1
    local f
    f=$(ls "$work/$2".*.2-01 2>/dev/null | head -n 1)
    [ -n "$f" ] && awk '/^(summary|totals):/ {print $2; exit}' "$f"
  }
  declare -A host_ins qt_ins
  for n in 1000 10000; do
    host_ins[$n]=$(loop zif_usleep hb$n "$exe" -run "$scripts/perf_buttons.php" "$n" count)
    qt_ins[$n]=$(loop bench_phase qb$n "$qt" buttons "$n" count)
    row "create $n buttons (instructions per button)" "$(awk -v a="${host_ins[$n]}" -v n=$n 'BEGIN {printf "%.0f", a / n}')" \
      "$(awk -v a="${qt_ins[$n]}" -v n=$n 'BEGIN {printf "%.0f", a / n}')" \
      "$(awk -v a="${host_ins[$n]}" -v b="${qt_ins[$n]}" 'BEGIN {if (b > 0) printf "%.2f", a / b}')"
  done
  row "instructions per button, 10,000 / 1,000" "$(per "${host_ins[1000]}" "${host_ins[10000]}")" \
    "$(per "${qt_ins[1000]}" "${qt_ins[10000]}")" ""
fi

# ---- instructions per call (callgrind) ---------------------------------------------------
# Each phase of N calls ends at a marker call (usleep in the script, bench_phase in C++);
# callgrind dumps its counts there, so a phase's instructions are one dump's total. Only the
# main thread's dumps count: a start-up helper still running would otherwise add its own.
phases() {  # phases OUTPREFIX: the totals of the main thread's dumps in order
  for f in $(ls "$1".* 2>/dev/null | grep -E '\.[0-9]+-01$' | sed -E 's/.*\.([0-9]+)-01$/\1 &/' | sort -n | cut -d' ' -f2-); do
    awk '/^(summary|totals):/ {print $2; exit}' "$f"
  done
}
if command -v valgrind >/dev/null; then
  n=20000
  valgrind --tool=callgrind --separate-threads=yes --dump-before=zif_usleep --callgrind-out-file="$work/host.%p" \
    "$exe" -run "$scripts/perf_calls.php" "$n" >/dev/null 2>&1
  mapfile -t hp < <(phases "$(ls "$work"/host.* | head -n 1 | sed -E 's/(host\.[0-9]+).*/\1/')")
  valgrind --tool=callgrind --separate-threads=yes --dump-before=bench_phase --callgrind-out-file="$work/qt.%p" \
    "$qt" click "$n" >/dev/null 2>&1
  mapfile -t qp < <(phases "$(ls "$work"/qt.* | head -n 1 | sed -E 's/(qt\.[0-9]+).*/\1/')")
  # host phases: [start] empty abs control_visible u8chr event_run closure propGet
  # C++ phases:  [start] empty emit-clicked click(); the C++ empty loop is optimised away
  ins() { awk -v p="$1" -v e="$2" -v n="$n" 'BEGIN {printf "%.0f", (p - e) / n}'; }
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b}'; }
  he=${hp[1]:-0} qe=${qp[1]:-0}
  ev=$(ins "${hp[5]:-0}" "$he") emit=$(ins "${qp[2]:-0}" "$qe") click=$(ins "${qp[3]:-0}" "$qe")
  row "click to a script closure (event_run) / C++ slot" "$ev" "$click" "$(ratio "$ev" "$click")"
  row "  (C++: signal emitted straight to the slot)" "" "$emit" ""
  row "closure call from a script (instr)" "$(ins "${hp[6]:-0}" "$he")" "" ""
  abs=$(ins "${hp[2]:-0}" "$he") dec=$(ins "${hp[3]:-0}" "$he") dir=$(ins "${hp[4]:-0}" "$he")
  row "declared call control_visible(\$b, null) / abs()" "$dec" "$abs" "$(ratio "$dec" "$abs")"
  row "direct call u8chr(\$i) / abs()" "$dir" "$abs" "$(ratio "$dir" "$abs")"
  row "gui_propGet(\$b, 'Width') (instr)" "$(ins "${hp[7]:-0}" "$he")" "" ""
else
  echo "(valgrind not installed: no instruction counts)"
fi

# ---- start-up to the first painted form -------------------------------------------------
painted() {  # painted COMMAND...: ms from exec to the PAINTED line
  local t0 t1
  t0=$(now)
  t1=$("$@" 2>&1 | awk '$1 == "PAINTED" {print $2; exit}')
  awk -v a="$t0" -v b="$t1" 'BEGIN {if (b > 0) printf "%.1f\n", (b - a) * 1000}'
}
"$exe" -run "$scripts/perf_start.php" >/dev/null 2>&1  # warm the file cache
hs=$(for r in $(seq 5); do painted "$exe" -run "$scripts/perf_start.php"; done | min)
qs=$(for r in $(seq 5); do painted "$qt" start; done | min)
row "start to first painted form, one button (ms)" "$hs" "$qs" "$(awk -v a="$hs" -v b="$qs" 'BEGIN {printf "+%.1f", a - b}')"

# The same in instructions (process start to the first paint and the exit right after it).
if command -v valgrind >/dev/null; then
  total() {  # total OUT COMMAND...: instructions of the whole process
    valgrind --tool=callgrind --callgrind-out-file="$work/$1.%p" "${@:2}" >/dev/null 2>&1
    local f
    f=$(ls -S "$work/$1".* 2>/dev/null | head -n 1)
    [ -n "$f" ] && awk '/^(summary|totals):/ {print $2; exit}' "$f"
  }
  hi=$(total hs "$exe" -run "$scripts/perf_start.php") qi=$(total qs "$qt" start)
  row "  start to first paint (million instructions)" "$(awk -v a="$hi" 'BEGIN {printf "%.1f", a / 1e6}')" \
    "$(awk -v a="$qi" 'BEGIN {printf "%.1f", a / 1e6}')" "$(awk -v a="$hi" -v b="$qi" 'BEGIN {if (b > 0) printf "%.2f", a / b}')"
  # The main thread alone: what the first paint waits for when helpers have cores of their own.
  mainthread() {  # mainthread OUT COMMAND...: instructions of the process's first thread
    valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$work/$1.%p" "${@:2}" >/dev/null 2>&1
    local f
    f=$(ls -S "$work/$1".*-01 2>/dev/null | head -n 1)
    [ -n "$f" ] && awk '/^(summary|totals):/ {print $2; exit}' "$f"
  }
  hm=$(mainthread hm "$exe" -run "$scripts/perf_start.php") qm=$(mainthread qm "$qt" start)
  row "  the same, main thread only (million instructions)" "$(awk -v a="$hm" 'BEGIN {printf "%.1f", a / 1e6}')" \
    "$(awk -v a="$qm" 'BEGIN {printf "%.1f", a / 1e6}')" "$(awk -v a="$hm" -v b="$qm" 'BEGIN {if (b > 0) printf "%.2f", a / b}')"
fi

# ---- resident memory at start -------------------------------------------------------------
"$exe" -run "$scripts/perf_rss.php" >"$work/rss" 2>&1
hr=$(field RSS_KB "$work/rss")
qr=$("$qt" rss 2>&1 | awk '$1 == "RSS_KB" {print $2}')
pr=$("$php" 2>&1 | awk '$1 == "RSS_KB" {print $2}')
mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
row "resident memory, empty form shown (MiB)" "$(mib "$hr")" "$(mib "$qr")" ""
row "  engine alone, same extensions (MiB)" "" "$(mib "$pr")" ""
row "  host against Qt + engine alone" "$(mib "$hr")" "$(mib $((qr + pr)))" "$(awk -v a="$hr" -v b=$((qr + pr)) 'BEGIN {printf "%.2f", a / b}')"
awk '$1 == "RSS_PART" {n = $3; for (i = 4; i <= NF; i++) n = n " " $i; printf "    %-48s %14.1f\n", n, $2 / 1024}' "$work/rss"

# ---- script threads ---------------------------------------------------------------------
"$exe" -run "$scripts/perf_threads.php" 30000000 "$rounds" >"$work/threads" 2>&1
t1=$(field THREADS1 "$work/threads") t2=$(field THREADS2 "$work/threads")
row "one script thread, CPU-bound (ms)" "$t1" "" ""
row "two script threads, same work each (ms)" "$t2" "" ""
speed() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", 2 * a / b}'; }
row "speed of two threads against one" "$(speed "$t1" "$t2")" "" ""
# The machine's own figure for the same work: the same loop in two processes of the host at
# once (two engines sharing nothing), and a C++ loop in two threads. Where the two CPUs are
# shared with other machines, all three fall short of two together.
scriptloop() { "$exe" -run "$scripts/perf_loop.php" 30000000 2>&1 | awk '$1 == "LOOP" {print $2}'; }
p1=$(for r in $(seq "$rounds"); do scriptloop; done | min)
p2=$(for r in $(seq "$rounds"); do { scriptloop & scriptloop & wait; } | sort -g | tail -n 1; done | min)
"$qt" threads 300000000 "$rounds" >"$work/qtthreads" 2>&1
row "  the same loop, two processes against one" "$(speed "$p1" "$p2")" "" ""
row "  a C++ loop, two threads against one" "" \
  "$(speed "$(field THREADS1 "$work/qtthreads")" "$(field THREADS2 "$work/qtthreads")")" ""
# Each thread's own figures: time on a CPU, waiting for one (other programs), and blocked.
times() { awk -v k="$1" -v i="$2" '$1 == k {print $(i + 1); exit}' "$work/threads"; }
for n in 1 2; do
  row "  one thread's work of $n: CPU / run queue (ms)" "$(times THREADS${n}_TIMES 1) / $(times THREADS${n}_TIMES 2)" "" ""
  row "  one thread's work of $n: blocked (ms)" "$(times THREADS${n}_TIMES 3)" "" ""
done
row "thread start, small application (ms)" "$(field THREADSTART_SMALL "$work/threads")" "" ""
row "  after one closure string ran 2,000 times (ms)" "$(field THREADSTART_EVALS "$work/threads")" "" ""
row "thread start in a 1 MB application (ms)" "$(field THREADSTART "$work/threads")" "" ""
row "  the first one after the code was loaded (ms)" "$(field THREADSTART_FIRST "$work/threads")" "" ""
row "  CPU time of a thread's context before its body ran (ms)" "$(field THREADSTART_CPU "$work/threads")" "" ""

# ---- the engine library -------------------------------------------------------------------
lib=$build/libphp.so
debug=no
readelf -S "$lib" 2>/dev/null | grep -q '\.debug_info' && debug=yes
row "libphp.so size (MB), debug info: $debug" "$(awk -v s="$(stat -c %s "$lib")" 'BEGIN {printf "%.1f", s / 1e6}')" "" ""
