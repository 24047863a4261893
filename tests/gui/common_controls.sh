#!/usr/bin/env bash
# Real input on common controls: dragging a splitter resizes the panel beside it (OnMoved);
# Right and End on the focused track bar move it and fire OnChange; clicks on an up-down's
# arrows step the number in its associate edit; Up on a date picker's year moves the day number
# a year on; Ctrl+S in a hot-key box gives 0x4053 and Shift+A (Shift alone is refused) Alt+A;
# typing into a mask edit fills its places past the literal and refuses a letter.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
run_until_shown "$exe" "$here/scripts/common_controls.php" "$work/err"
point() { grep "^\$1 " "$work/err" | head -n1 | cut -d' ' -f2-; }
focus_window Common
xdotool key Home; sleep 0.2
xdotool key Right Right; sleep 0.3
xdotool key End; sleep 0.3
xdotool mousemove \$(point UP) click 1; sleep 0.3
xdotool mousemove \$(point UP) click 1; sleep 0.3
xdotool mousemove \$(point DOWN) click 1; sleep 0.3
xdotool mousemove \$(point PICKER) click 1; sleep 0.3
xdotool key Up; sleep 0.3
xdotool mousemove \$(point HOTKEYBOX) click 1; sleep 0.3
xdotool key ctrl+s; sleep 0.3
xdotool key shift+a; sleep 0.3
xdotool mousemove \$(point MASKBOX) click 1; sleep 0.3
xdotool key Home; sleep 0.2
xdotool type --delay 80 '1x234'; sleep 0.3
set -- \$(point SPLIT)
xdotool mousemove \$1 \$2 mousedown 1; sleep 0.3
for dx in 10 20 30 40 50 60; do xdotool mousemove \$((\$1 + dx)) \$2; sleep 0.1; done
xdotool mouseup 1; sleep 0.5
xdotool mousemove \$(point DONE) click 1
wait_exit 5 || kill \$pid
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh"
expect_line 'MOVED 160 166'
got=$(grep -E '^(TRACK|UPDOWN) ' "$work/err" | tr '\n' '|')
want='TRACK 1|TRACK 2|TRACK 10|UPDOWN 1|UPDOWN 2|UPDOWN 1|'
[ "$got" = "$want" ] || { echo "events: $got"; echo "wanted: $want"; status=1; }
expect_line 'FINAL 160 10 1'
expect_line 'DATE 45366'
got=$(grep '^HOTKEY ' "$work/err" | tr '\n' '|')
[ "$got" = 'HOTKEY 16467|HOTKEY 32833|' ] || { echo "hot keys: $got"; status=1; }
expect_line 'MASK 12/34'
finish "$work/err"
