#!/usr/bin/env bash
# A form built by a script appears as a real window that looks as its properties say:
# pixels of a screenshot are checked inside a red panel, its blue bottom-aligned child and
# the white form.
set -u
exe=$1
source "$(dirname "$0")/lib.sh"
screenshot_of "$here/scripts/red_panel.php"
shot=$work/shot.png
expect_pixel "$shot" 150 150 255,0,0      # the red panel (form at 100,100; panel at 20,30, 120 x 80)
expect_pixel "$shot" 150 205 0,0,255      # its blue child aligned to the bottom (20 high)
expect_pixel "$shot" 250 250 255,255,255  # the white form
expect_pixel "$shot" 50 50 0,0,0          # the empty screen outside the form
finish "$work/err"
