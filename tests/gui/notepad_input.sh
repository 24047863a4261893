#!/usr/bin/env bash
# The note pad example driven by real input: typing marks it changed, Ctrl+F (its menu's short
# cut) shows the find bar, Replace all with the typed words changes the text, Ctrl+S saves.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
printf 'alpha beta alpha\n' > "$work/note.txt"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
(cd "$here/scripts" && exec "$exe" -run notepad_input.php "$work/note.txt") 2>"$work/err" &
pid=\$!
for i in \$(seq 50); do grep -q SHOWN "$work/err" 2>/dev/null && break; sleep 0.2; done
focus_window "note.txt - Note pad"
xdotool mousemove 300 300 click 1; sleep 0.3
xdotool key ctrl+Home; xdotool type "zeta "; sleep 0.4
xdotool key ctrl+f
for i in \$(seq 25); do grep -q '^ALL AT' "$work/err" && break; sleep 0.2; done
at() { grep "^\$1 AT" "$work/err" | head -n1 | cut -d' ' -f3-; }
xdotool mousemove \$(at FIND) click 1; sleep 0.2; xdotool type alpha; sleep 0.2
xdotool mousemove \$(at REPLACE) click 1; sleep 0.2; xdotool type omega; sleep 0.2
xdotool mousemove \$(at ALL) click 1; sleep 0.4
xdotool mousemove 300 300 click 1; sleep 0.2; xdotool key ctrl+s
wait_exit 10 || kill \$pid
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh"
expect_line "CAPTION *note.txt - Note pad"
expect_line "SAVED zeta omega beta omega|"
expect_line "STATUS 1 lines"
cat "$work/err"
finish
