#!/usr/bin/env bash
# The file manager pane example driven by real input: files dragged from another program
# (over the X11 drag-and-drop protocol) onto its list are copied into the shown folder, and
# a double-click on a folder opens it.
set -u
exe=$1
source=$(dirname "$exe")/tests/dragsource
source "$(dirname "$0")/lib.sh"
[ -x "$source" ] || { echo "no drag source at $source"; exit 1; }
mkdir -p "$work/pane/inner" "$work/from"
echo one > "$work/from/one.txt"
echo two > "$work/from/two.txt"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
(cd "$here/scripts" && exec "$exe" -run filepane_input.php "$work/pane") 2>"$work/err" &
pid=\$!
for i in \$(seq 50); do grep -q SHOWN "$work/err" 2>/dev/null && break; sleep 0.2; done
"$source" "$work/from/one.txt" "$work/from/two.txt" >>"$work/out" &
spid=\$!
sleep 1
xdotool mousemove 660 160 mousedown 1
sleep 0.3
for s in 1 2 3 4 5 6 7 8; do xdotool mousemove \$((660 - 400 * s / 8)) \$((160 + 140 * s / 8)); sleep 0.1; done
sleep 0.3
xdotool mouseup 1
for i in \$(seq 25); do kill -0 \$spid 2>/dev/null || break; sleep 0.2; done
kill \$spid 2>/dev/null
for i in \$(seq 25); do grep -q '^LIST' "$work/err" && break; sleep 0.2; done
focus_window pane
xdotool mousemove 150 140 click --repeat 2 --delay 60 1
wait_exit 10 || { echo "the double-click opened no folder"; kill \$pid; }
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 90 "${runner[@]}" "$work/drive.sh"
expect_line "STATUS 1 folders, 2 files - copied 2"
expect_line "LIST inner/|one.txt|two.txt"
expect_line "OPENED inner"
[ "$(cat "$work/pane/two.txt" 2>/dev/null)" = two ] || { echo "two.txt was not copied"; status=1; }
finish "$work/err" "$work/out"
