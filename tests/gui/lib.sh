# Shared set-up of the GUI tests, sourced after `exe=$1`: a scratch folder `work` removed at
# exit, the unattended environment, `here` (this folder) and `runner`, which gives a virtual
# display when none is set.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVALE_UNATTENDED=1 XDG_RUNTIME_DIR=$work
runner=()
[ -n "${DISPLAY:-}" ] || runner=(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp")

# Runs a script in the real executable until it reports SHOWN on stderr, then takes a
# screenshot of the whole display into $work/shot.png (stderr in $work/err).
screenshot_of() {
  cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
"$exe" -run "$1" 2>"$work/err" &
pid=\$!
for i in \$(seq 50); do grep -q SHOWN "$work/err" 2>/dev/null && break; sleep 0.2; done
sleep 1
import -window root "$work/shot.png"
kill \$pid
DRIVE
  chmod +x "$work/drive.sh"
  timeout 60 "${runner[@]}" "$work/drive.sh"
}
