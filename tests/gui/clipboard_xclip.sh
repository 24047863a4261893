#!/usr/bin/env bash
# Clipboard round trips with another X client: scripts/clipboard_xclip.php reports as
# script tests do.
set -u
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
bash "$here/../run_script_test.sh" "$exe" "$here/scripts/clipboard_xclip.php"
