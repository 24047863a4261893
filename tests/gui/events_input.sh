#!/usr/bin/env bash
# Events from real input reach script callbacks: a click with the button's handle, a
# mouse-down with Shift and Ctrl held, a swallowed key press, and a resize the callback
# leaves as proposed.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
"$exe" -run "$here/scripts/events_input.php" 2>"$work/err" &
pid=\$!
for i in \$(seq 50); do grep -q SHOWN "$work/err" 2>/dev/null && break; sleep 0.2; done
win=\$(xdotool search --name '^Events\$' | head -n1)
for i in \$(seq 25); do
  xdotool windowfocus \$win 2>/dev/null; sleep 0.2
  [ "\$(xdotool getwindowfocus 2>/dev/null)" = "\$win" ] && break
done
xdotool mousemove 150 122 click 1; sleep 0.4
xdotool keydown shift keydown ctrl; xdotool mousemove 150 122 mousedown 1; sleep 0.2
xdotool mouseup 1; xdotool keyup ctrl keyup shift; sleep 0.4
xdotool mousemove 150 160 click 1; sleep 0.3
xdotool type axbxc; sleep 0.3
xdotool windowsize \$win 420 260; sleep 0.6
xdotool mousemove 150 202 click 1
for i in \$(seq 50); do kill -0 \$pid 2>/dev/null || break; sleep 0.2; done
kill \$pid 2>/dev/null
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh"
status=0
want() { grep -qxF -- "$1" "$work/err" || { echo "missing: $1"; status=1; }; }
want "CLICK self"
want "DOWN 0 ssShift,ssCtrl,ssLeft,"
want "TEXT abc"
grep -q '^CANRESIZE 420 260 true$' "$work/err" || { echo "no resize event with the proposed size"; status=1; }
want "SIZE 420x260"
cat "$work/err"
[ $status = 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $status
