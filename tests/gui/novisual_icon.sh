#!/usr/bin/env bash
# A non-visual component's placeholder on screen: its colour inside the box, its icon centred
# and its name label under it (screenshot pixels).
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
export ICON=$work/icon.png
convert -size 10x10 xc:red "$ICON"
screenshot_of "$here/scripts/novisual_icon.php"
shot=$work/shot.png
expect_pixel "$shot" 140 140 255,0,0      # the icon centred in the box at 120..160
box=$(pixel_of "$shot" 125 125)           # the button-face colour around it
case $box in 255,255,255|255,0,0) echo "box at 125,125 not in its own colour: $box"; status=1;; esac
expect_pixel "$shot" 180 140 255,255,255  # the form beside it
# the name label under the box (top at 163) holds dark text pixels
dark=$(convert "$shot" -crop 60x14+110+164 +repage -threshold 50% -negate -format '%[fx:int(mean*w*h)]' info:)
[ "$dark" -gt 0 ] || { echo "no name label under the box"; status=1; }
finish "$work/err"
