#!/usr/bin/env bash
# The background worker example driven by real input: a typed limit, Start, progress while
# the window answers, Cancel stopping the thread early.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
run_until_shown "$exe" "$here/scripts/worker_input.php" "$work/err"
focus_window "Prime worker"
xdotool mousemove 180 142 click --repeat 3 --delay 80 1; sleep 0.2
xdotool key ctrl+a; xdotool type 90000000; sleep 0.2
xdotool mousemove 305 143 click 1
for i in \$(seq 50); do grep -q '^WORKING' "$work/err" && break; sleep 0.2; done
xdotool mousemove 405 143 click 1
wait_exit 20 || kill \$pid
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh"
expect_line "WORKING limit 90000000 cancel enabled"
grep -q '^RESULT Cancelled at [0-9]*$' "$work/err" || { echo "the run was not cancelled"; status=1; }
expect_line "START enabled"
cat "$work/err"
finish
