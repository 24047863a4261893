#!/usr/bin/env bash
# Real input on the inspector's number, track, button, tool-bar and colour rows and on a
# category's box (see scripts/propertygrid_editors.php).
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
run_until_shown "$exe" "$here/scripts/propertygrid_editors.php" "$work/err"
point() { grep "^\$1 " "$work/err" | head -n1 | cut -d' ' -f2-; }
focus_window Editors
xdotool mousemove \$(point COUNT) click 1; sleep 0.4
xdotool key Up; sleep 0.2
xdotool key Return; sleep 0.4
xdotool mousemove \$(point LEVEL) click 1; sleep 0.4
xdotool mousemove \$(point OPEN) click 1; sleep 0.4
xdotool mousemove \$(point TOOL2) click 1; sleep 0.4
xdotool mousemove \$(point SHADE) click 1; sleep 0.6
xdotool key Down Return; sleep 0.4
xdotool mousemove \$(point BOX) click 1; sleep 0.4
xdotool mousemove \$(point DONE) click 1
wait_exit 5 || kill \$pid
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh"
got=$(grep -E '^(CHANGE|TOOLBAR|BUTTONITEM|RESULT) ' "$work/err" | tr '\n' '|')
want='CHANGE Count 7|CHANGE Level 50|BUTTONITEM Open|TOOLBAR Tools 1|CHANGE Shade clMaroon|RESULT 7 50 clMaroon False|'
[ "$got" = "$want" ] || { echo "events: $got"; echo "wanted: $want"; status=1; }
finish "$work/err"
