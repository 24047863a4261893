#!/usr/bin/env bash
# Files dragged from another program (a Qt drag source, over the X11 drag-and-drop protocol)
# onto a panel with a drop target reach OnDropFiles with their names and the drop point, also
# after the panel's window was re-created by moving it to another parent.
set -u
exe=$1
source=$(dirname "$exe")/tests/dragsource
source "$(dirname "$0")/lib.sh"
[ -x "$source" ] || { echo "no drag source at $source"; exit 1; }
touch "$work/a.txt" "$work/b c.txt"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
run_until_shown "$exe" "$here/scripts/drop_files.php" "$work/err"
drag() {  # drag the named files from the source onto screen point x y
  local x=\$1 y=\$2; shift 2
  "$source" "\$@" >>"$work/out" &
  local spid=\$!
  sleep 1
  xdotool mousemove 660 160 mousedown 1
  sleep 0.3
  for s in 1 2 3 4 5 6 7 8; do xdotool mousemove \$((660 + (x - 660) * s / 8)) \$((160 + (y - 160) * s / 8)); sleep 0.1; done
  sleep 0.3
  xdotool mouseup 1
  for i in \$(seq 25); do kill -0 \$spid 2>/dev/null || break; sleep 0.2; done
  kill \$spid 2>/dev/null
}
drag 200 210 "$work/a.txt" "$work/b c.txt"
for i in \$(seq 25); do grep -q REPARENTED "$work/err" 2>/dev/null && break; sleep 0.2; done
drag 210 200 "$work/a.txt"
wait_exit 5 || { echo "the drop did not end the program"; kill \$pid; }
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 90 "${runner[@]}" "$work/drive.sh"
expect_line "TARGET panel"
# panel at 150,150 on the screen: the drop at 200,210 is at 50,60 inside it
expect_line "DROP $work/a.txt|$work/b c.txt at 50,60"
expect_line "REPARENTED"
expect_line "DROP $work/a.txt at 60,50"
grep -qx 'DRAG copied' "$work/out" 2>/dev/null || { echo "the source saw no accepted drop"; status=1; }
finish "$work/err" "$work/out"
