#!/usr/bin/env bash
# Runs bench/scripts/events.php in the real executable and clicks its button through the
# X server (XTest) as fast as it takes them. Usage: events_click.sh path/to/quorvale
set -u
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVALE_UNATTENDED=1 XDG_RUNTIME_DIR=$work QV_BENCH_CLICKS=200
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
"$exe" -run "$here/scripts/events.php" 2>"$work/err" &
pid=\$!
for i in \$(seq 100); do grep -q READY "$work/err" 2>/dev/null && break; sleep 0.1; done
sleep 0.5
xdotool mousemove 160 130 click --repeat 200 --delay 1 1
for i in \$(seq 100); do kill -0 \$pid 2>/dev/null || break; sleep 0.1; done
kill \$pid 2>/dev/null
grep -v READY "$work/err"
DRIVE
chmod +x "$work/drive.sh"
if [ -n "${DISPLAY:-}" ]; then "$work/drive.sh"; else xvfb-run -a -s "-screen 0 1024x768x24" "$work/drive.sh"; fi
