#!/usr/bin/env bash
# Drag docking with real input: a dockable panel dragged into a managed dock site docks there
# and fills it below its caption bar; dragged out by the caption bar it floats in the host's
# captioned floating form; dragged back it docks again, and the site freed inside that drop
# (taking the panel with it) leaves the program running. A caption bar's close button hides
# its panel. A floating form is kept above other programs' windows while the program is
# active; when another program's window takes the focus it asks to be stacked below that
# window and no longer above (the requests a window manager would get).
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
source "$here/tools/driver.sh"
"$(dirname "$exe")/tests/netwmwatch" 60 >> "$work/netwm" &
watch=$!
for i in $(seq 25); do grep -q '^FG' "$work/netwm" && break; sleep 0.2; done
run_until_shown "$exe" "$here/scripts/docking_input.php" "$work/err"
focus_window Docker
sleep 0.5
floater=$(xdotool search --name '^Floater$' | head -n1)
echo "$floater" > "$work/floater"
xdotool windowfocus "$(grep '^FG' "$work/netwm" | cut -d' ' -f2)"; sleep 1.2
echo "INACTIVE" >> "$work/netwm"
focus_window Docker; sleep 1.2
echo "ACTIVE" >> "$work/netwm"
drag() { # x1 y1 x2 y2: press, move in steps, release
  xdotool mousemove $1 $2 mousedown 1; sleep 0.3
  for f in 1 2 3 4; do
    xdotool mousemove $(($1 + ($3 - $1) * f / 4)) $(($2 + ($4 - $2) * f / 4)); sleep 0.2
  done
  sleep 0.2; xdotool mouseup 1; sleep 0.6
}
xdotool mousemove 581 259 click 1; sleep 0.4
drag 500 160 250 250
drag 150 109 800 400
read -r x y w h cls < <(grep '^AT ' "$work/err" | tail -n1 | cut -d' ' -f2-)
drag $((x + w / 2)) $((y + h / 2)) 250 250
wait_exit 10 || kill $pid
kill $watch; wait $watch
exit 0
DRIVE
sed -i "s|\$here|$here|g; s|\$exe|$exe|g; s|\$work|$work|g" "$work/drive.sh"
chmod +x "$work/drive.sh"
timeout 90 "${runner[@]}" "$work/drive.sh"

expect_line "STARTDOCK TDragDockObjectCep"
expect_line "DOCKDROP 1 TDragDockObjectCep"
expect_line "ENDDOCK TPanel OVER 0,2"
# Docked alone: the whole site below the caption bar (the form's client starts at 100,100).
expect_line "AT 100 118 300 282 TPanel"
expect_line "UNDOCK 0"
# Out of the site at once: entered, then left.
expect_line "ENDDOCK TCustomDockFormCep OVER 0,1"
# Floating where it was dropped: the form keeps the grab offset, the panel sits inside the
# drawn border (2) and caption bar (18 + 1).
expect_line "AT 752 430 96 57 TCustomDockFormCep"
expect_line "DOCKDROP 2 TDragDockObjectCep"
# The close button hid the other site's panel; it stays docked there.
expect_line 'DONE ["","",false,1]'
[ "$(grep -c '^ENDDOCK' "$work/err")" = 2 ] || { echo "the freed panel should raise no third end-dock"; status=1; }
[ "$(grep -c '^STARTDOCK' "$work/err")" = 3 ] || { echo "three dock drags should start"; status=1; }
# Requests for the floating form's window: above while active, then below the foreground
# window and not above, then above again.
f=$(cat "$work/floater")
got=$(sed -n "/^STATE $f .*ABOVE\|^RESTACK $f \|^INACTIVE\|^ACTIVE/p" "$work/netwm" | sed "s/ $f / W /" | tr '\n' ';')
want="STATE W 1 _NET_WM_STATE_ABOVE;RESTACK W BELOW_FG 1;STATE W 0 _NET_WM_STATE_ABOVE;INACTIVE;STATE W 1 _NET_WM_STATE_ABOVE;ACTIVE;"
[ -n "$f" ] && [ "${got#*$want}" != "$got" ] || { echo "stacking requests: expected ...$want got $got"; status=1; }
finish "$work/err" "$work/netwm"
