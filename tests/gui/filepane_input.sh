#!/usr/bin/env bash
# The file manager pane example driven by real input on a scratch folder: the rows show the
# icon of their kind; files dragged from another program (over the X11 drag-and-drop
# protocol) are copied into the shown folder; expanding the top node of the tree lists its
# subfolders; a click on the Size column sorts by size; F2 renames a file in place; a file
# dragged from the list onto a folder of the tree is moved there; Del deletes a file; a
# double-click on a folder opens it, and so does selecting a folder in the tree.
set -u
exe=$1
source=$(dirname "$exe")/tests/dragsource
source "$(dirname "$0")/lib.sh"
[ -x "$source" ] || { echo "no drag source at $source"; exit 1; }
mkdir -p "$work/pane/inner/deep" "$work/from"
printf 'ten bytes\n' > "$work/pane/a.txt"
head -c 3000 /dev/zero > "$work/pane/big.bin"
head -c 500 /dev/zero > "$work/pane/pic.png"
echo one > "$work/from/one.txt"
echo two > "$work/from/two.txt"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
(cd "$here/scripts" && exec "$exe" -run filepane_input.php "$work/pane") 2>"$work/err" &
pid=\$!
for i in \$(seq 50); do grep -q SHOWN "$work/err" 2>/dev/null && break; sleep 0.2; done
point() { grep "^\$1 " "$work/err" | tail -n1 | awk '{print \$(NF-1), \$NF}'; }
await() { for i in \$(seq 30); do grep -qF -- "\$1" "$work/err" && return 0; sleep 0.2; done; echo "no line: \$1" >>"$work/out"; }
sleep 0.5
import -window root "$work/shot.png"
"$source" "$work/from/one.txt" "$work/from/two.txt" >"$work/source" &
spid=\$!
sleep 1
xdotool mousemove 660 160 mousedown 1
sleep 0.3
for s in 1 2 3 4 5 6 7 8; do xdotool mousemove \$((660 - 200 * s / 8)) \$((160 + 240 * s / 8)); sleep 0.1; done
sleep 0.3
xdotool mouseup 1
for i in \$(seq 25); do kill -0 \$spid 2>/dev/null || break; sleep 0.2; done
kill \$spid 2>/dev/null
await 'copied 2'
focus_window pane
xdotool mousemove \$(point 'NODE pane') click 1; sleep 0.3
xdotool key Right
await 'TREE pane|-inner|--'
xdotool mousemove \$(point HEAD) click 1
await 'LIST inner|one.txt|two.txt|a.txt|pic.png|big.bin'
sleep 0.3
xdotool mousemove \$(point 'ROW a.txt') click 1; sleep 0.3
xdotool key F2; sleep 0.5
xdotool key ctrl+a; xdotool type --delay 40 notes.txt; sleep 0.2
xdotool key Return
await 'renamed a.txt to notes.txt'
sleep 0.3
from=\$(point 'ROW big.bin'); to=\$(point 'NODE pane/inner')
read fx fy <<< "\$from"; read tx ty <<< "\$to"
xdotool mousemove \$fx \$fy mousedown 1; sleep 0.3
for s in 1 2 3 4 5 6 7 8; do xdotool mousemove \$((fx + (tx - fx) * s / 8)) \$((fy + (ty - fy) * s / 8)); sleep 0.1; done
sleep 0.3
xdotool mouseup 1
await 'moved 1'
sleep 0.3
xdotool mousemove \$(point 'ROW pic.png') click 1; sleep 0.3
xdotool key Delete
await 'deleted 1'
sleep 0.3
xdotool mousemove \$(point 'ROW inner') click --repeat 2 --delay 60 1
await 'FOLDER inner'
sleep 0.3
xdotool mousemove \$(point 'NODE pane/inner') click 1; sleep 0.3
xdotool key Right
await 'NODE pane/inner/deep'
xdotool mousemove \$(point 'NODE pane/inner/deep') click 1
wait_exit 10 || { echo "selecting deep in the tree opened no folder" >>"$work/out"; kill \$pid; }
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 120 "${runner[@]}" "$work/drive.sh"
expect_line "STATUS 4 items, 3.4 KB"
expect_line "LIST inner|a.txt|big.bin|one.txt|pic.png|two.txt"
expect_line "LIST deep|big.bin"
expect_line "OPENED deep"
[ -s "$work/out" ] && { cat "$work/out"; status=1; }
[ "$(cat "$work/pane/two.txt" 2>/dev/null)" = two ] || { echo "two.txt was not copied"; status=1; }
[ -f "$work/pane/notes.txt" ] && [ ! -e "$work/pane/a.txt" ] || { echo "a.txt was not renamed"; status=1; }
[ -f "$work/pane/inner/big.bin" ] && [ ! -e "$work/pane/big.bin" ] || { echo "big.bin was not moved"; status=1; }
[ ! -e "$work/pane/pic.png" ] || { echo "pic.png was not deleted"; status=1; }
# The icons down the list, one colour run per row: folder, text, other file, image.
read x y h <<< "$(grep '^ICONS ' "$work/err" | head -n1 | cut -d' ' -f2-)"
runs=$(convert "$work/shot.png" -crop "1x${h:-1}+${x:-0}+${y:-0}" +repage txt:- 2>/dev/null | grep -oE '#[0-9A-F]{6}' |
  sed 's/#FFC800/folder/;s/#285ADC/text/;s/#969696/file/;s/#28AA3C/image/;s/#.*/-/' | uniq -c |
  awk '$1 >= 8 && $2 != "-" {printf "%s ", $2}')
[ "$runs" = "folder text file image " ] || { echo "icons down the list: $runs"; status=1; }
[ -n "${KEEP_SHOT:-}" ] && cp "$work/shot.png" "$KEEP_SHOT"
finish "$work/err" "$work/out"
