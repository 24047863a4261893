#!/bin/sh
# Builds the rich text fuzz target with clang and runs it for the given number of seconds.
#   fuzz/richtext/run.sh [seconds] [extra libFuzzer options...]
set -eu
seconds=${1:-60}
[ $# -gt 0 ] && shift
here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD_DIR:-$here/build}
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2
corpus="$build/corpus"
mkdir -p "$corpus"
cd "$build"
exec ./richtext_fuzz "$corpus" "$here/seeds" -dict="$here/richtext.dict" -max_total_time="$seconds" -max_len=4096 \
  -print_final_stats=1 "$@"
