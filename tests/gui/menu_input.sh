#!/usr/bin/env bash
# Real input on menus: Ctrl+S typed on a form fires its main menu item; a right click on a
# panel opens its popup menu, painted by the styler (green gutter, blue items, the hovered item
# red), and a click on the second item fires its OnClick; popup_isshow turns true.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
run_until_shown "$exe" "$here/scripts/menu_input.php" "$work/err"
focus_window Menus
xdotool key ctrl+s; sleep 0.5
xdotool mousemove 300 300 click 3; sleep 1
# Popup at 300,300: a 1-pixel frame, then items 30 high and 200 wide.
xdotool mousemove 400 346; sleep 0.7
import -window root "$work/shot.png"
xdotool click 1
wait_exit 5 || kill \$pid
exit 0
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh"
got=$(grep -E '^(SAVE|POPUP|FIRST|SECOND|ISSHOW .*)$' "$work/err" | tr '\n' '|')
# The popup counts as shown once popped up at its stored position.
[ "$got" = 'ISSHOW no|SAVE|POPUP|SECOND|ISSHOW yes|' ] || { echo "events: $got"; status=1; }
if [ -f "$work/shot.png" ]; then
  expect_pixel "$work/shot.png" 310 316 0,255,0    # gutter of the first item
  expect_pixel "$work/shot.png" 480 316 0,0,255    # first item right of the gutter
  expect_pixel "$work/shot.png" 480 346 255,0,0    # the hovered second item
  expect_pixel "$work/shot.png" 310 346 255,0,0    # selected: the gutter too
else
  echo "no screenshot"; status=1
fi
finish "$work/err"
