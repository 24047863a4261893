#!/usr/bin/env bash
# The form designer driven by real input: the palette's Button item and a click on the form
# drop a button there; dragging it moves it on the grid; dragging its right handle widens it;
# the Left key moves it by a grid step; a caption typed into the inspector reaches it; Ctrl+S saves, Ctrl+N empties the form and
# Ctrl+O with the file dialog opens the saved file, which comes back equal.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
# The file dialog is answered by the driver, not by the unattended mode.
unset QUORVALE_UNATTENDED
(cd "$here/scripts" && exec "$exe" -run designer_input.php "$work/one.qform") 2>"$work/err" &
pid=\$!
for i in \$(seq 50); do grep -q SHOWN "$work/err" 2>/dev/null && break; sleep 0.2; done
at() { grep "^\$1 AT" "$work/err" | head -n1 | cut -d' ' -f3-; }
step() { for i in \$(seq 25); do grep -q "^\$1" "$work/err" && return 0; sleep 0.2; done; return 1; }
drag() { # x y dx dy: presses at x y, moves in four steps, releases
  xdotool mousemove \$1 \$2 mousedown 1; sleep 0.3
  for k in 1 2 3 4; do xdotool mousemove \$((\$1 + \$3 * k / 4)) \$((\$2 + \$4 * k / 4)); sleep 0.1; done
  sleep 0.2; xdotool mouseup 1; sleep 0.3
}
focus_window "one.qform - Form designer"
xdotool mousemove \$(at PALETTE) click 1; sleep 0.3
xdotool mousemove \$(at FORM) click 1
step DROPPED && drag \$(at BUTTON) 37 21
step MOVED && drag \$(at HANDLE) 29 0
step SIZED && xdotool key Left
step KEYED && { xdotool mousemove \$(at CAPTION) click 1; sleep 0.3; xdotool key ctrl+a; xdotool type Go; xdotool key Return; }
step CAPTIONED && xdotool key ctrl+s
step SAVED && xdotool key ctrl+n
step NEW && { xdotool key ctrl+o; sleep 1; xdotool type "$work/one.qform"; xdotool key Return; }
wait_exit 10 || kill \$pid
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 90 "${runner[@]}" "$work/drive.sh"
expect_line "DROPPED 96 56 75 25"
expect_line "MOVED 128 72"
expect_line "SIZED 99 INSPECTOR 99"
expect_line "KEYED 120 INSPECTOR 120"
expect_line "CAPTIONED Go"
expect_line "SAVED with the caption"
expect_line "NEW 0 controls"
expect_line "OPENED equal Go 120 72 99 25"
cat "$work/err"
finish
