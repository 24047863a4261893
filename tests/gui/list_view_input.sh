#!/usr/bin/env bash
# Real input on a report list view: a screenshot shows the columns and the first item's
# image; clicks on column headers sort through the compare event; a double click on a row
# edits its caption and Enter writes the edited text back through OnEdited.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
run_until_shown "$exe" "$here/scripts/list_view.php" "$work/err"
point() { grep "^\$1 " "$work/err" | head -n1 | cut -d' ' -f2-; }
focus_window 'List view'
sleep 0.5
import -window root "$work/shot.png"
xdotool mousemove \$(point HEAD0) click 1; sleep 0.4
xdotool mousemove \$(point REPORT) click 1; sleep 0.4
xdotool mousemove \$(point HEAD1) click 1; sleep 0.4
xdotool mousemove \$(point REPORT) click 1; sleep 0.4
xdotool mousemove \$(point ROW0); sleep 0.2
xdotool click --repeat 2 --delay 80 1; sleep 0.6
xdotool type --delay 40 zed; sleep 0.2
xdotool key Return; sleep 0.4
xdotool mousemove \$(point REPORT) click 1; sleep 0.4
xdotool mousemove \$(point DONE) click 1
wait_exit 5 || kill \$pid
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh"
got=$(grep -E '^(COLUMN|ORDER|EDITING|EDITED) ' "$work/err" | tr '\n' '|')
want='COLUMN Name|ORDER a,b,c|COLUMN Size|ORDER c,b,a|EDITING c|EDITED c zed|ORDER ZED,b,a|'
[ "$got" = "$want" ] || { echo "events: $got"; echo "wanted: $want"; status=1; }
# The list view's client starts at 111,111: the header row (to 129), then rows as tall as the
# 32-pixel images; the third row shows the red image at its left. Text stands in the Size
# column of the first row, none in Kind.
shot=$work/shot.png
expect_pixel "$shot" 130 214 255,0,0
dark() { convert "$shot" -crop "$1" -threshold 50% -format '%[fx:mean<1]' info:; }
[ "$(dark 80x20+235+137)" = 1 ] || { echo "no text in the Size column"; status=1; }
[ "$(dark 90x20+315+137)" = 0 ] || { echo "text in the empty Kind column"; status=1; }
[ -n "${KEEP_SHOT:-}" ] && cp "$shot" "$KEEP_SHOT"
finish "$work/err"
