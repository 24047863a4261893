#!/usr/bin/env bash
# Sets everything up, then runs the demo application. Without a display it runs on a
# virtual one, unattended, and reports what it showed on standard error.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"
cd "$here/examples/demo"
if [ -n "${DISPLAY:-}" ]; then
  exec "$here/build/quorvale" -run main.php
fi
export QUORVALE_UNATTENDED=1 QUORVALE_DEMO_SECONDS=${QUORVALE_DEMO_SECONDS:-3}
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
exec xvfb-run -a "$here/build/quorvale" -run main.php
