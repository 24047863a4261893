# Shared set-up of the GUI tests, sourced after `exe=$1`: a scratch folder `work` removed at
# exit, the unattended environment, `here` (this folder), `runner`, which gives a virtual
# display when none is set, `status` and the checks below that set it.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVALE_UNATTENDED=1 XDG_RUNTIME_DIR=$work
runner=()
[ -n "${DISPLAY:-}" ] || runner=(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset")
status=0

# Runs a script in the real executable until it reports SHOWN on stderr, then takes a
# screenshot of the whole display into $work/shot.png (stderr in $work/err).
screenshot_of() {
  cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
source "$here/tools/driver.sh"
run_until_shown "$exe" "$1" "$work/err"
sleep 1
import -window root "$work/shot.png"
kill \$pid
DRIVE
  chmod +x "$work/drive.sh"
  timeout 60 "${runner[@]}" "$work/drive.sh"
}

# The colour of one pixel of a picture, as r,g,b (0..255 each).
pixel_of() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Fails the test unless the pixel of the picture at x y has the colour r,g,b.
expect_pixel() {
  local got; got=$(pixel_of "$1" "$2" "$3")
  [ "$got" = "$4" ] || { echo "$(basename "$1") pixel $2,$3: expected $4, got $got"; status=1; }
}

# Fails the test unless the program wrote exactly this line to stderr ($work/err).
expect_line() { grep -qxF -- "$1" "$work/err" || { echo "missing: $1"; status=1; }; }

# Reports the result in the test runner's format and ends the test; on failure the named
# files are shown first.
finish() {
  if [ $status = 0 ]; then echo "1 passed, 0 failed"; else cat "$@" 2>/dev/null; echo "0 passed, 1 failed"; fi
  exit $status
}
