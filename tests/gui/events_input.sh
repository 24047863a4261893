#!/usr/bin/env bash
# Events from real input reach script callbacks: a click with the button's handle, a
# mouse-down with Shift and Ctrl held, a swallowed key press, and a resize the callback
# leaves as proposed.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
run_until_shown "$exe" "$here/scripts/events_input.php" "$work/err"
focus_window Events
xdotool mousemove 150 122 click 1; sleep 0.4
xdotool keydown shift keydown ctrl; xdotool mousemove 150 122 mousedown 1; sleep 0.2
xdotool mouseup 1; xdotool keyup ctrl keyup shift; sleep 0.4
xdotool mousemove 150 160 click 1; sleep 0.3
xdotool type axbxc; sleep 0.3
xdotool windowsize \$win 420 260; sleep 0.6
xdotool mousemove 150 202 click 1
wait_exit 10 || kill \$pid
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh"
expect_line "CLICK self"
expect_line "DOWN 0 ssShift,ssCtrl,ssLeft,"
expect_line "TEXT abc"
grep -q '^CANRESIZE 420 260 true$' "$work/err" || { echo "no resize event with the proposed size"; status=1; }
expect_line "SIZE 420x260"
cat "$work/err"
finish
