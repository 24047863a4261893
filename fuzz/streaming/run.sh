#!/bin/sh
# Builds a component-form fuzz target with clang and runs it for the given number of seconds.
#   [FUZZ_TARGET=streaming_fuzz|reader_fuzz|stream_fuzz] fuzz/streaming/run.sh [seconds] [extra libFuzzer options...]
# streaming_fuzz: the text and binary forms and their conversions; reader_fuzz: the component
# reader (builds the whole component layer); stream_fuzz: memory-stream positions and the
# resource header.
set -eu
seconds=${1:-60}
[ $# -gt 0 ] && shift
target=${FUZZ_TARGET:-streaming_fuzz}
here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD_DIR:-$here/build}
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target "$target"
corpus="$build/corpus-$target"
mkdir -p "$corpus"
cd "$build"
exec "./$target" "$corpus" "$here/seeds" -dict="$here/streaming.dict" -max_total_time="$seconds" -max_len=4096 \
  -print_final_stats=1 "$@"
