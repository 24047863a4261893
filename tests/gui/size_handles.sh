#!/usr/bin/env bash
# Move and size handles with real input: a click selects, drags move on the grid (Alt leaves
# it), Escape cancels a drag, a handle sizes, the popup menu over a target, Shift+click adds
# and removes, two targets move together, Tab, Escape and the arrow keys, a locked control, an aligned panel with its one
# active handle, the grid dots, the events' arguments, and freeing a target and the component
# from inside their events.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
source "$here/tools/driver.sh"
run_until_shown "$exe" "$here/scripts/size_handles.php" "$work/err"
focus_window Sizer
drag() { # x y dx dy: press, move in two steps, release
  xdotool mousemove $1 $2 mousedown 1; sleep 0.3
  xdotool mousemove $(($1 + $3 / 2)) $(($2 + $4 / 2)); sleep 0.2
  xdotool mousemove $(($1 + $3)) $(($2 + $4)); sleep 0.3
  xdotool mouseup 1; sleep 0.4
}
xdotool mousemove 150 130; sleep 0.2
xdotool mousemove 156 136 click 1; sleep 0.4
drag 156 136 13 0
xdotool keydown alt; drag 164 136 13 0; xdotool keyup alt
drag 216 136 16 0
xdotool mousemove 185 136 mousedown 1; sleep 0.3; xdotool mousemove 201 136; sleep 0.3
xdotool key Escape; sleep 0.3; xdotool mouseup 1; sleep 0.4
xdotool mousemove 300 136 click 3; sleep 0.3
xdotool mousemove 185 136 click 3; sleep 0.4
xdotool keydown shift; xdotool mousemove 300 136 click 1; sleep 0.6; xdotool keyup shift
import -window root "$work/two.png"
drag 185 136 16 0
xdotool keydown shift; xdotool mousemove 185 136 click 1; sleep 0.4; xdotool keyup shift
xdotool key Tab; sleep 0.3; xdotool key shift+Tab; sleep 0.3
xdotool key Right; sleep 0.2; xdotool key Left; sleep 0.2; xdotool key shift+Left; sleep 0.3
xdotool mousemove 156 220 click 1; sleep 0.4
drag 156 220 20 0
xdotool mousemove 309 257 click 1; sleep 0.4
xdotool key Escape; sleep 0.4
xdotool mousemove 360 210 click 1; sleep 0.6
import -window root "$work/shot.png"
read -r x y w h < <(grep '^AT T ' "$work/err" | tail -n1 | cut -d' ' -f3-)
drag 360 210 0 16
drag $((x + w / 2)) $((y + h - 1)) 0 16
xdotool mousemove 288 136 click 1; sleep 0.4
xdotool key F2; sleep 0.3
drag 288 136 16 0
wait_exit 10 || kill $pid
exit 0
DRIVE
sed -i "s|\$here|$here|g; s|\$exe|$exe|g; s|\$work|$work|g" "$work/drive.sh"
chmod +x "$work/drive.sh"
timeout 90 "${runner[@]}" "$work/drive.sh"

for line in "CURSOR A" "MOUSEDOWN self A 40 20" "TARGETS A" \
    "START 1 A" "DURING 8 0 1" "END 1 A=24,16,80,40" "END 1 A=37,16,80,40" \
    "START 2 A" "DURING 16 0 2" "END 2 A=37,16,96,40" \
    "END 1 A=37,16,96,40" "POPUP 185 136 A" \
    "TARGETS A,B" "TARGETS B" "TARGETS L" \
    "START 1 A,B" "END 1 A=53,16,96,40 B=176,16,80,40" \
    "END 1 B=176,16,80,40" "END 1 B=168,16,80,40" "END 2 B=168,16,72,40" \
    "START 1 L" "END 1 L=16,100,80,40" "TARGETS C" "TARGETS Box" "TARGETS T" \
    "ARMED" "TARGETS FREE 0"; do
  expect_line "$line"
done
grep -q '^START [0-9] T$' "$work/err" && grep -c '^START [0-9] T$' "$work/err" | grep -qx 1 ||
  { echo "the aligned panel should size once by its handle and never move"; status=1; }
grep -q '^END 2 T=.*,36$' "$work/err" || { echo "the aligned panel's bottom handle should size it to 36"; status=1; }
grep -q '^DONE \[null,null\]$' "$work/err" || { echo "the run should end after both were freed"; status=1; }
[ "$(grep -c '^POPUP' "$work/err")" = 1 ] || { echo "only a right click on a target should offer the menu"; status=1; }
grep -q 'B CLICKED' "$work/err" && { echo "a registered button should not see its clicks"; status=1; }
# The grid dots on a white form are gray; between them the form's colour shows.
expect_pixel "$work/shot.png" 108 108 128,128,128
expect_pixel "$work/shot.png" 109 108 255,255,255
# Two targets without MultiTargetResize: their handles are inactive.
expect_pixel "$work/two.png" 232 136 0,255,0
expect_pixel "$work/two.png" 339 136 0,255,0
# Only the bottom-middle handle of the top-aligned panel is active (red); the rest are green.
read -r x y w h < <(grep '^AT T ' "$work/err" | tail -n1 | cut -d' ' -f3-)
for i in 0 1 2 3 4 5 6 7; do
  hx=$((x - 2)); hy=$((y - 2))
  case $i in 2 | 6) hx=$((hx + w / 2)) ;; 3 | 4 | 5) hx=$((hx + w - 1)) ;; esac
  case $i in 0 | 4) hy=$((hy + h / 2)) ;; 5 | 6 | 7) hy=$((hy + h - 1)) ;; esac
  want=0,255,0; [ $i = 6 ] && want=255,0,0
  expect_pixel "$work/shot.png" $((hx + 2)) $((hy + 2)) $want
done
finish "$work/err"
