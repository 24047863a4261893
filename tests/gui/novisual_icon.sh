#!/usr/bin/env bash
# A non-visual component's placeholder on screen: its colour inside the box, its icon centred
# and its name label under it (screenshot pixels).
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
export ICON=$work/icon.png
convert -size 10x10 xc:red "$ICON"
screenshot_of "$here/scripts/novisual_icon.php"
pixel() { convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
status=0
check() {
  local got; got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || { echo "pixel $1,$2: expected $3, got $got"; status=1; }
}
check 140 140 255,0,0      # the icon centred in the box at 120..160
box=$(pixel 125 125)         # the button-face colour around it
case $box in 255,255,255|255,0,0) echo "box at 125,125 not in its own colour: $box"; status=1;; esac
check 180 140 255,255,255  # the form beside it
# the name label under the box (top at 163) holds dark text pixels
dark=$(convert "$work/shot.png" -crop 60x14+110+164 +repage -threshold 50% -negate -format '%[fx:int(mean*w*h)]' info:)
[ "$dark" -gt 0 ] || { echo "no name label under the box"; status=1; }
[ $status = 0 ] && echo "1 passed, 0 failed" || { cat "$work/err"; echo "0 passed, 1 failed"; }
exit $status
