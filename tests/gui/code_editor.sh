#!/usr/bin/env bash
# The code editor and rich text box under real typing: PHP keywords show in the highlighter's
# keyword colour (pixels); Ctrl+Space opens the completion list, typing filters it and Return
# inserts the entry; the mouse over the text raises OnMouseCursor with its line; Ctrl+Z and Ctrl+Y undo and redo; text typed bold in the rich text box is
# saved as rich text that an independent reader (unrtf) sees as bold.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
export RICH_OUT=$work/typed.rtf
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
run_until_shown "$exe" "$here/scripts/code_editor.php" "$work/err"
focus_window CodeEditor || { echo "no window"; kill \$pid; exit 1; }
sleep 0.3
xdotool mousemove --window \$win 300 100 click 1; sleep 0.3
xdotool type --delay 30 '<?php echo 1; return 2;'; sleep 0.2
xdotool key Return; sleep 0.3
import -window root "$work/typed.png"
xdotool mousemove --window \$win 60 8; sleep 0.2; xdotool mousemove --window \$win 70 8; sleep 0.3
xdotool type --delay 30 'x = s'; sleep 0.2
xdotool key ctrl+space; sleep 0.5
xdotool key F2; sleep 0.3
xdotool type --delay 30 'ub'; sleep 0.3
xdotool key F2; sleep 0.3
xdotool key Return; sleep 0.3
xdotool key F2; sleep 0.3
xdotool key ctrl+z; sleep 0.3
xdotool key F2; sleep 0.3
xdotool key ctrl+y; sleep 0.3
xdotool key F2; sleep 0.3
xdotool mousemove --window \$win 300 300 click 1; sleep 0.3
xdotool type --delay 30 'plain '; xdotool key F5; sleep 0.2; xdotool type --delay 30 'heavy'; sleep 0.3
xdotool key F3; sleep 0.5
xdotool key F4
wait_exit 5 || kill \$pid
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 90 "${runner[@]}" "$work/drive.sh" 2>"$work/marks"
# keywords (echo, return) in pure red in the editor's first line (screen 100..700 x 100..120)
red=$(convert "$work/typed.png" -crop 600x20+100+100 +repage -fx '(r>0.7&&g<0.4&&b<0.4)?1:0' -format '%[fx:int(mean*w*h)]' info: 2>/dev/null)
[ "${red:-0}" -gt 40 ] || { echo "no keyword pixels in the keyword colour (got ${red:-none})"; status=1; }
expect_line "STATE text=<?php echo 1; return 2;|x = s| visible=true current=s empty=false"
expect_line "STATE text=<?php echo 1; return 2;|x = sub| visible=true current=sub empty=false"
expect_line "COMPLETE substr"
expect_line "STATE text=<?php echo 1; return 2;|x = substr| visible=false current=substr empty=false"
expect_line "STATE text=<?php echo 1; return 2;|x = sub| visible=false current=sub empty=false"
grep -c "STATE text=<?php echo 1; return 2;|x = substr|" "$work/err" | grep -qx 2 || { echo "redo did not bring substr back"; status=1; }
expect_line "SAVED"
expect_line "CURSOR line=1 cursor=-4"
html=$(unrtf --html "$work/typed.rtf" 2>/dev/null)
echo "$html" | tr -d '\n' | grep -qiE '<b>[^<]*heavy' || { echo "unrtf does not see bold: $html"; status=1; }
echo "$html" | grep -q "plain" || { echo "unrtf misses the plain text"; status=1; }
finish "$work/err" "$work/marks"
