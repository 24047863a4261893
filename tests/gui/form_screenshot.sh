#!/usr/bin/env bash
# A form built by a script appears as a real window that looks as its properties say:
# pixels of a screenshot are checked inside a red panel, its blue bottom-aligned child and
# the white form.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
screenshot_of "$here/scripts/red_panel.php"
pixel() { convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
status=0
check() {
  local got; got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || { echo "pixel $1,$2: expected $3, got $got"; status=1; }
}
check 150 150 255,0,0      # the red panel (form at 100,100; panel at 20,30, 120 x 80)
check 150 205 0,0,255      # its blue child aligned to the bottom (20 high)
check 250 250 255,255,255  # the white form
check 50 50 0,0,0          # the empty screen outside the form
[ $status = 0 ] && echo "1 passed, 0 failed" || { cat "$work/err"; echo "0 passed, 1 failed"; }
exit $status
