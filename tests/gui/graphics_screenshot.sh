#!/usr/bin/env bash
# Drawing on screen, checked by the pixels of a screenshot (the form's client area at 100,100):
# a rectangle, a line and upward text drawn on the form's canvas outside any paint, a shape,
# an image control stretching a 32 x 32 PNG, the own image control tiling it, and an
# image-list icon on a tab.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
screenshot_of "$here/scripts/graphics.php"
shot=$work/shot.png
expect_pixel "$shot" 135 130 0,0,255      # rectangle fill (form 10,10 - 60,50)
expect_pixel "$shot" 110 130 255,0,0      # its 3-pixel red outline
expect_pixel "$shot" 130 170 0,0,0        # the line at y = 70
expect_pixel "$shot" 130 172 255,255,255  # and nothing under it
expect_pixel "$shot" 190 130 0,255,0      # the shape's brush (70,10 40 x 40)
expect_pixel "$shot" 170 130 255,0,0      # its pen at the left edge
expect_pixel "$shot" 120 210 0,0,255      # the stretched PNG: blue top-left half (10,100 64 x 64)
expect_pixel "$shot" 160 250 255,255,255  # white bottom-right half
expect_pixel "$shot" 185 205 0,0,255      # the tiles: blue at (0,0), (32,0), (64,0), (96,0) ...
expect_pixel "$shot" 217 205 0,0,255
expect_pixel "$shot" 249 205 0,0,255
expect_pixel "$shot" 282 205 255,255,255  # nothing beyond the control (100 wide)
expect_pixel "$shot" 278 205 0,0,255      # (the last tile cut at the control's edge)
expect_pixel "$shot" 185 237 0,0,255      # ... and the second row at y = 32
expect_pixel "$shot" 200 220 255,255,255  # white between the tiles' blue quarters
# the rotated text: dark pixels above its point (350,190), none to the right of the point
read -r _ len hgt < <(grep '^TEXT ' "$work/err")
above=$(convert "$shot" -crop "${hgt}x${len}+350+$((190 - len))" +repage -threshold 50% -negate -format '%[fx:int(mean*w*h)]' info:)
right=$(convert "$shot" -crop "${len}x${hgt}+$((352 + hgt))+172" +repage -threshold 50% -negate -format '%[fx:int(mean*w*h)]' info:)
[ "$above" -gt 20 ] || { echo "no upward text above 350,190 ($above dark pixels)"; status=1; }
[ "$right" -eq 0 ] || { echo "text ran to the right ($right dark pixels)"; status=1; }
# the image-list icon (red) on a tab of the tab control at 300,200
reds=$(convert "$shot" -crop 180x30+300+200 +repage -fx 'r>0.9&&g<0.1&&b<0.1' -format '%[fx:int(mean*w*h)]' info:)
[ "$reds" -gt 100 ] || { echo "no red icon on the tabs ($reds red pixels)"; status=1; }
finish "$work/err"
