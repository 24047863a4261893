#!/usr/bin/env bash
# Time from process start to the packed demo's first form shown (its OnShow), over five
# runs. Usage: packed_start.sh path/to/quorvale
set -u
exe=$1
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$(dirname "$exe")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVALE_UNATTENDED=1 XDG_RUNTIME_DIR=$work QUORVALE=$exe QUORVALE_BUILD_DIR=$build
mkdir -p "$work/dist"
bash "$root/tools/qvpack.sh" "$root/examples/demo/main.php" "$work/dist/demo" --include "$root/examples/demo/ui.php" >/dev/null
cp "$build/libphp.so" "$build/libquorvale_engine.so" "$work/dist/"
cat > "$work/run.sh" <<RUN
#!/usr/bin/env bash
for i in 1 2 3 4 5 6; do
  start=\$(date +%s%N)
  QUORVALE_DEMO_SECONDS=0.01 "$work/dist/demo" 2>&1 | while IFS= read -r line; do
    case \$line in "DEMO SHOWN") echo \$(( (\$(date +%s%N) - start) / 1000 )) ;; esac
  done
done
RUN
chmod +x "$work/run.sh"
if [ -n "${DISPLAY:-}" ]; then runs=$("$work/run.sh"); else runs=$(xvfb-run -a "$work/run.sh"); fi
echo "$runs" | tail -n 5 | sort -n | awk '{a[NR]=$1} END {printf "packed demo, start to first form shown: median %.1f ms (min %.1f, max %.1f, 5 runs after a warm-up)\n", a[3]/1000, a[1]/1000, a[5]/1000}'
