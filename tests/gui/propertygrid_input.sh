#!/usr/bin/env bash
# Real input on a property inspector and a category-button panel (see
# scripts/propertygrid_input.php), and the colours they draw at known places: the category row,
# the selected row, the colour row's swatch, the panel's category header.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
run_until_shown "$exe" "$here/scripts/propertygrid_input.php" "$work/err"
point() { grep "^\$1 " "$work/err" | head -n1 | cut -d' ' -f2-; }
focus_window Inspector
import -window root "$work/shot.png"
xdotool mousemove \$(point NAME) click 1; sleep 0.4
xdotool key ctrl+a; xdotool type --delay 50 beta; sleep 0.2
xdotool key Return; sleep 0.4
xdotool mousemove \$(point NAME) click 1; sleep 0.4
xdotool key ctrl+a; xdotool type --delay 50 gamma; sleep 0.2
xdotool key Return; sleep 0.4
xdotool mousemove \$(point KIND) click 1; sleep 0.4
xdotool key Down Return; sleep 0.4
xdotool mousemove \$(point CHECK) click 1; sleep 0.4
xdotool mousemove \$(point SAVE) click 1; sleep 0.4
xdotool mousemove \$(point DONE) click 1
wait_exit 5 || kill \$pid
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh"
got=$(grep -E '^(EDIT|CHANGE|BUTTON|RESULT) ' "$work/err" | tr '\n' '|')
want='EDIT Name beta|EDIT Name gamma|CHANGE Name gamma gamma|EDIT Kind two|CHANGE Kind two two|EDIT Enabled True|CHANGE Enabled True True|BUTTON Save same selected|RESULT gamma two True Save 0|'
[ "$got" = "$want" ] || { echo "events: $got"; echo "wanted: $want"; status=1; }
# Colours before any input: the category row (green), the selected row's caption (blue), the
# red swatch of the colour row, the panel's yellow category header.
expect_pixel "$work/shot.png" 300 113 0,255,0
expect_pixel "$work/shot.png" 220 133 0,0,255
expect_pixel "$work/shot.png" 240 200 255,0,0
expect_pixel "$work/shot.png" 560 113 255,255,0
finish "$work/err"
