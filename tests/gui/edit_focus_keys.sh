#!/usr/bin/env bash
# Extended edits driven by real clicks and keys: the text hint shows, goes on focus and comes
# back on blur; the colour on enter applies and is restored and a left margin keeps the text
# in (screenshot pixels); Enter moves the focus forward and Shift+Enter back.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
run_until_shown "$exe" "$here/scripts/edit_focus.php" "$work/err"
focus_window EditFocus || { echo "no window"; kill \$pid; exit 1; }
sleep 0.3
shot() { import -window root "$work/\$1.png"; }
shot before
xdotool mousemove --window \$win 200 30 click 1     # into e1
sleep 0.5; shot focused
xdotool mousemove --window \$win 200 130 click 1    # into e3: e1 loses the focus
sleep 0.5; shot left
xdotool mousemove --window \$win 200 80 click 1     # e2, then Enter and Shift+Enter
sleep 0.3; echo MARK-ENTER >&2
xdotool key Return; sleep 0.3
xdotool key shift+Return; sleep 0.3
xdotool key Return; sleep 0.3
xdotool key Return; sleep 0.3
xdotool type q
wait_exit 5 || { echo "typing q did not end the program"; kill \$pid; }
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh" 2>"$work/marks"
# e1 spans 120..320 x 120..~145 on the screen (form at 100,100)
expect_pixel "$work/before.png" 300 132 255,255,255
expect_pixel "$work/focused.png" 300 132 255,0,0
expect_pixel "$work/left.png" 300 132 255,255,255
# e3's text (top at 220) keeps out of its 60-pixel left margin
dark() { convert "$work/before.png" -crop "$1x12+$2+226" +repage -threshold 50% -negate -format '%[fx:int(mean*w*h)]' info:; }
[ "$(dark 46 124)" = 0 ] || { echo "text inside the left margin"; status=1; }
[ "$(dark 60 180)" -gt 0 ] || { echo "no text after the margin"; status=1; }
expect_line "SHOWN hint=Name"
expect_line "FOCUS e1 text="
expect_line "BLUR e1 text=Name"
# focus order after the click on e2: Enter -> e3, Shift+Enter -> e2, Enter -> e3, Enter -> e1
got=$(grep -E '^FOCUS' "$work/err" | tail -n 5 | cut -d' ' -f2 | tr '\n' ' ')
[ "$got" = "e2 e3 e2 e3 e1 " ] || { echo "focus order: $got"; status=1; }
grep -q "FOCUS e1 text=Name" "$work/err" && { echo "the hint stayed while focused"; status=1; }
finish "$work/err" "$work/marks"
