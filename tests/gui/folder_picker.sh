#!/usr/bin/env bash
# select_directory shows a real folder dialog: Escape cancels it (null), Return takes the
# folder it opened at (given with backslashes).
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
mkdir -p "$work/root/inner"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
export PICK_ROOT="$work/root"
unset QUORVALE_UNATTENDED
run_until_shown "$exe" "$here/scripts/folder_picker.php" "$work/err"
dialog() {  # waits for the dialog and gives it the focus
  for i in \$(seq 50); do
    d=\$(xdotool search --name "^Pick a folder" 2>/dev/null | head -n1)
    [ -n "\$d" ] && break
    sleep 0.2
  done
  [ -n "\$d" ] && xdotool windowfocus "\$d" 2>/dev/null
  sleep 0.5
}
dialog; xdotool key Escape
for i in \$(seq 50); do grep -q FIRST "$work/err" && break; sleep 0.2; done
dialog; xdotool key Return
wait_exit 10 || { echo "the program did not end"; kill \$pid; }
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 90 "${runner[@]}" "$work/drive.sh" 2>"$work/marks"
expect_line "FIRST NULL"
expect_line "SECOND '$work/root'"
finish "$work/err" "$work/marks"
