#!/usr/bin/env bash
# Objects freed inside their own events: for each case of scripts/free_in_events.php a
# callback frees its sender, its form, its owner or the page about to be shown, from an
# event raised by real input (click, key, typing, mouse, tab pick) or by a timer. The host
# must neither crash nor hang, the freed object's handle must be gone at once and the object
# itself once the event has returned.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
# case name and what the driver does at the point the script reports
cases=(
  "click_sender click" "click_form click" "bitbtn_close click" "close_form click" "show_form click"
  "hide_form click" "change_sender type" "change_form type" "select_sender down" "select_form down"
  "keydown_sender type" "keydown_form type" "keydown_preview type" "keypress_sender type"
  "mousedown_sender click" "mouseup_form click" "changing_page click" "changing_form click"
  "timer_sender none" "timer_owner none"
)
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
# drive.sh CASE ACTION: one run of the script; its exit status is the host's.
source "$here/tools/driver.sh"
export QV_FREE_CASE=\$1
run_until_shown "$exe" "$here/scripts/free_in_events.php" "$work/err.\$1"
point=\$(sed -n 's/^POINT //p' "$work/err.\$1" | head -n1)
focus_window Free
case \$2 in
  click) xdotool mousemove \$point click 1 ;;
  type) xdotool type a ;;
  down) xdotool key Down ;;
esac
wait_exit 10 || { kill \$pid; echo "host still running"; }
wait \$pid
DRIVE
chmod +x "$work/drive.sh"
for c in "${cases[@]}"; do
  set -- $c
  timeout 60 "${runner[@]}" "$work/drive.sh" "$1" "$2" >"$work/out.$1" 2>&1
  rc=$?
  if [ $rc -ne 0 ] || ! grep -q "^FREED $1 " "$work/err.$1"; then
    echo "case $1: exit status $rc"
    cat "$work/out.$1" "$work/err.$1"
    status=1
  fi
done
finish
