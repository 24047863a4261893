#!/usr/bin/env bash
# Extended edits driven by real clicks and keys: the text hint shows, goes on focus and comes
# back on blur; the colour on enter applies and is restored and a left margin keeps the text
# in (screenshot pixels); Enter moves the focus forward and Shift+Enter back.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
"$exe" -run "$here/scripts/edit_focus.php" 2>"$work/err" &
pid=\$!
for i in \$(seq 50); do grep -q SHOWN "$work/err" 2>/dev/null && break; sleep 0.2; done
win=\$(xdotool search --name '^EditFocus\$' 2>/dev/null | head -n1)
[ -n "\$win" ] || { echo "no window"; kill \$pid; exit 1; }
for i in \$(seq 25); do
  xdotool windowfocus \$win 2>/dev/null
  sleep 0.2
  [ "\$(xdotool getwindowfocus 2>/dev/null)" = "\$win" ] && break
done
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
for i in \$(seq 25); do kill -0 \$pid 2>/dev/null || break; sleep 0.2; done
kill -0 \$pid 2>/dev/null && { echo "typing q did not end the program"; kill \$pid; }
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh" 2>"$work/marks"
pixel() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
status=0
check() {
  local got; got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || { echo "$1 pixel $2,$3: expected $4, got $got"; status=1; }
}
# e1 spans 120..320 x 120..~145 on the screen (form at 100,100)
check before 300 132 255,255,255
check focused 300 132 255,0,0
check left 300 132 255,255,255
# e3's text (top at 220) keeps out of its 60-pixel left margin
dark() { convert "$work/before.png" -crop "$1x12+$2+226" +repage -threshold 50% -negate -format '%[fx:int(mean*w*h)]' info:; }
[ "$(dark 46 124)" = 0 ] || { echo "text inside the left margin"; status=1; }
[ "$(dark 60 180)" -gt 0 ] || { echo "no text after the margin"; status=1; }
expect() { grep -qxF -- "$1" "$work/err" || { echo "missing: $1"; status=1; }; }
expect "SHOWN hint=Name"
expect "FOCUS e1 text="
expect "BLUR e1 text=Name"
# focus order after the click on e2: Enter -> e3, Shift+Enter -> e2, Enter -> e3, Enter -> e1
got=$(grep -E '^FOCUS' "$work/err" | tail -n 5 | cut -d' ' -f2 | tr '\n' ' ')
[ "$got" = "e2 e3 e2 e3 e1 " ] || { echo "focus order: $got"; status=1; }
grep -q "FOCUS e1 text=Name" "$work/err" && { echo "the hint stayed while focused"; status=1; }
[ $status = 0 ] && echo "1 passed, 0 failed" || { cat "$work/err" "$work/marks"; echo "0 passed, 1 failed"; }
exit $status
