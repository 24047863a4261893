#!/usr/bin/env bash
# The script console driven by real key presses: F9 runs the memo, a second F9 reports the
# redeclared function through the error path, F5 then F9 runs in a fresh engine, Ctrl+S
# saves "_code.php" in the current directory, and the console's Timer1, enabled from a
# script, ends the program.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cd "$work"
printf 'fwrite(fopen("php://stderr","w"), "RUN ".(isset($GLOBALS["seen"]) ? "old" : "fresh")."\\n");\n$seen = 1;\nfunction hello() {}\n' > _code.php
cat > drive.sh <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
"$exe" 2>"$work/err" &
pid=\$!
focus_window Tarnwick || { echo "no console window"; kill \$pid; exit 1; }
sleep 0.5
for key in F9 F9 F5 F9; do xdotool key \$key; sleep 0.7; done
xdotool mousemove --window \$win 100 100 click 1
sleep 0.3
xdotool key ctrl+a
xdotool type 'gui_propSet(reg_component("__fMain", "Timer1"), "Enabled", true);'
xdotool key ctrl+s
sleep 0.5
xdotool key F9
wait_exit 10 || { echo "Timer1 did not end the program"; kill \$pid; exit 1; }
exit 0
DRIVE
chmod +x drive.sh
timeout 60 "${runner[@]}" ./drive.sh || { cat "$work/err"; exit 1; }
grep -c '^RUN fresh$' err | grep -qx 2 || { echo "expected two fresh runs"; status=1; }
grep -q 'Cannot redeclare hello()' err || { echo "no redeclaration report"; status=1; }
grep -q '^RUN old' err && { echo "a run saw the old engine"; status=1; }
grep -q 'Timer1' _code.php || { echo "_code.php not saved: $(cat _code.php)"; status=1; }
cat err
finish
