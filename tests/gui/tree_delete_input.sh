#!/usr/bin/env bash
# Real input on a tree view whose events delete their own node: the expansion Right asks for
# deletes Beta (the tree then has no current node: Down goes to the first), the selection of
# Gamma deletes Gamma; the tree goes on with the other nodes.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
run_until_shown "$exe" "$here/scripts/tree_delete_input.php" "$work/err"
focus_window Nodes
xdotool mousemove 150 119 click 1; sleep 0.4
xdotool key Down; sleep 0.3
xdotool key Right; sleep 0.4
xdotool key Down; sleep 0.3
xdotool key Down; sleep 0.4
wait_exit 5 || kill \$pid
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh"
got=$(grep -E '^(EXPANDING|CHANGING|LEFT) ' "$work/err" | tr '\n' '|')
want='CHANGING Alpha|CHANGING Beta|EXPANDING Beta|CHANGING Alpha|CHANGING Gamma|LEFT Alpha|-A1|Delta|'
[ "$got" = "$want" ] || { echo "events: $got"; echo "wanted: $want"; status=1; }
grep -q '^\[message\]' "$work/err" && { echo "an error was reported"; status=1; }
finish "$work/err"
