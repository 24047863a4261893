#!/usr/bin/env bash
# Texts between two host processes and a hot key pressed with XTest: the script
# scripts/messages_hotkeys.php checks both and reports as script tests do.
set -u
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
bash "$here/../run_script_test.sh" "$exe" "$here/scripts/messages_hotkeys.php"
