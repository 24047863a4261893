#!/usr/bin/env bash
# A two-colour list box paints every second row in its colour and a row with a colour of its
# own in that colour: the colours down one column of a screenshot, runs merged, must read
# white, red, white, red, blue, red, then white below the last row.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
screenshot_of "$here/scripts/two_color_list.php"
# The list's inside spans x 120..320, y 120..370 on the screen; column x = 300, inside the frame.
runs=$(convert "$work/shot.png" -crop 1x240+300+125 +repage txt:- | tail -n +2 |
  sed -E 's/.*#([0-9A-F]{6}).*/\1/' |
  awk '{ c = ($1 == "FFFFFF") ? "white" : ($1 == "FF0000") ? "red" : ($1 == "0000FF") ? "blue" : "other";
         if (c != "other" && c != last) { printf "%s ", c; last = c } }')
[ "$runs" = "white red white red blue red white " ] || { echo "colours down the list: $runs"; status=1; }
finish "$work/err"
