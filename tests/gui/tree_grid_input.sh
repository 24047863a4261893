#!/usr/bin/env bash
# Real input on a tree view and a string grid: Right expands the focused node through
# OnExpanding (a refusal keeps Beta collapsed); typing into a grid cell and Enter sets its text;
# dragging a fixed cell to the next column moves the column and its cells.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
run_until_shown "$exe" "$here/scripts/tree_grid_input.php" "$work/err"
point() { grep "^\$1 " "$work/err" | head -n1 | cut -d' ' -f2-; }
focus_window Items
xdotool mousemove \$(point NODE) click 1; sleep 0.4
xdotool key Right; sleep 0.3
xdotool key Down Down; sleep 0.3
xdotool key Right; sleep 0.3
xdotool mousemove \$(point CELL) click 1; sleep 0.4
xdotool type --delay 50 hello; sleep 0.2
xdotool key Return; sleep 0.4
xdotool mousemove \$(point HEAD1) mousedown 1; sleep 0.2
xdotool mousemove \$(point HEAD2); sleep 0.2
xdotool mouseup 1; sleep 0.4
xdotool mousemove \$(point DONE) click 1
wait_exit 5 || kill \$pid
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh"
got=$(grep -E '^(EXPANDING|EXPANDED|SETEDIT|MOVED|RESULT) ' "$work/err" | tr '\n' '|')
want='EXPANDING Alpha|EXPANDED Alpha|EXPANDING Beta|SETEDIT 1 1 hello|MOVED 1 2|RESULT True False |hello|'
[ "$got" = "$want" ] || { echo "events: $got"; echo "wanted: $want"; status=1; }
finish "$work/err"
