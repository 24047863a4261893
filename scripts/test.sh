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
# The build ends with the packages, checked by the test system.package.
QUORVALE_BUILD_TARGET=package bash "$here/scripts/setup.sh"
source "$here/scripts/testdisplay.sh"
cd "$here/build"
ctest --output-on-failure -j2
