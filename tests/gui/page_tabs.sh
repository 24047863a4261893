#!/usr/bin/env bash
# Real input on a page control: a click on a tab changes the page through OnChanging and
# OnChange; a refusal in OnChanging keeps the page; Ctrl+Shift+Tab in an edit on the page
# moves to the previous page through the same events, and so does Right on the focused tabs.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
run_until_shown "$exe" "$here/scripts/page_tabs.php" "$work/err"
point() { grep "^\$1" "$work/err" | head -n1 | cut -d' ' -f\$2-; }
focus_window Pages
xdotool mousemove \$(point 'TAB 1 ' 3) click 1; sleep 0.5
xdotool mousemove \$(point 'TAB 2 ' 3) click 1; sleep 0.5
xdotool mousemove \$(point 'EDIT ' 2) click 1; sleep 0.3
xdotool key ctrl+shift+Tab; sleep 0.5
xdotool mousemove \$(point 'TAB 0 ' 3) click 1; sleep 0.3
xdotool key Right; sleep 0.5
xdotool mousemove \$(point 'DONE ' 2) click 1
wait_exit 5 || kill \$pid
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh"
got=$(grep -E '^(CHANGING|CHANGE|ACTIVE) ' "$work/err" | tr '\n' '|')
want='CHANGING One|CHANGE Two|CHANGING Two|CHANGING Two|CHANGE One|CHANGING One|CHANGE Two|ACTIVE Two|'
[ "$got" = "$want" ] || { echo "events: $got"; echo "wanted: $want"; status=1; }
finish "$work/err"
