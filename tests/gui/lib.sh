# Shared set-up of the GUI tests, sourced after `exe=$1`: a scratch folder `work` removed at
# exit, the unattended environment, `here` (this folder) and `runner`, which gives a virtual
# display when none is set.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVALE_UNATTENDED=1 XDG_RUNTIME_DIR=$work
runner=()
[ -n "${DISPLAY:-}" ] || runner=(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp")
