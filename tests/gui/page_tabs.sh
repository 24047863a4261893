#!/usr/bin/env bash
# Real input on a page control: a click on a tab changes the page through OnChanging and
# OnChange; a refusal in OnChanging keeps the page; Ctrl+Shift+Tab in an edit on the page
# moves to the previous page through the same events, and so does Right on the focused tabs.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
"$exe" -run "$here/scripts/page_tabs.php" 2>"$work/err" &
pid=\$!
for i in \$(seq 50); do grep -q SHOWN "$work/err" 2>/dev/null && break; sleep 0.2; done
point() { grep "^\$1" "$work/err" | head -n1 | cut -d' ' -f\$2-; }
win=\$(xdotool search --name '^Pages\$' | head -n1)
for i in \$(seq 25); do
  xdotool windowfocus \$win 2>/dev/null; sleep 0.2
  [ "\$(xdotool getwindowfocus 2>/dev/null)" = "\$win" ] && break
done
xdotool mousemove \$(point 'TAB 1 ' 3) click 1; sleep 0.5
xdotool mousemove \$(point 'TAB 2 ' 3) click 1; sleep 0.5
xdotool mousemove \$(point 'EDIT ' 2) click 1; sleep 0.3
xdotool key ctrl+shift+Tab; sleep 0.5
xdotool mousemove \$(point 'TAB 0 ' 3) click 1; sleep 0.3
xdotool key Right; sleep 0.5
xdotool mousemove \$(point 'DONE ' 2) click 1
for i in \$(seq 25); do kill -0 \$pid 2>/dev/null || break; sleep 0.2; done
kill \$pid 2>/dev/null
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh"
got=$(grep -E '^(CHANGING|CHANGE|ACTIVE) ' "$work/err" | tr '\n' '|')
want='CHANGING One|CHANGE Two|CHANGING Two|CHANGING Two|CHANGE One|CHANGING One|CHANGE Two|ACTIVE Two|'
if [ "$got" = "$want" ]; then
  echo "1 passed, 0 failed"
else
  echo "events: $got"; echo "wanted: $want"; cat "$work/err"; echo "0 passed, 1 failed"; exit 1
fi
