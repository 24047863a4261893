#!/usr/bin/env bash
# Sets everything up, then runs every test (unit tests and script tests in the real
# executable) under one virtual X display.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# --sanitize: the same tests in a second build with ASan and UBSan; --tsan: thread tests with TSan.
case "${1:-}" in
  --sanitize) shift; exec bash "$here/scripts/sanitize.sh" "$@" ;;
  --tsan) shift; exec bash "$here/scripts/sanitize.sh" --tsan "$@" ;;
esac
bash "$here/scripts/setup.sh"
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
if [ -z "${DISPLAY:-}" ]; then
  display=:$((90 + RANDOM % 400))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
  export DISPLAY=$display
  sleep 1
fi
cd "$here/build"
ctest --output-on-failure -j2
