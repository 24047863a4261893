#!/usr/bin/env bash
# Builds the host a second time with sanitizers and runs its tests there:
#   scripts/sanitize.sh          AddressSanitizer + UndefinedBehaviorSanitizer, every test (build-asan/)
#   scripts/sanitize.sh --tsan   ThreadSanitizer, the thread tests (build-tsan/)
# Extra arguments go to ctest (e.g. -R script.threads). The engine library is the cached
# PHP build (run scripts/setup.sh once); its own heap is switched off (USE_ZEND_ALLOC=0) so
# the sanitizer sees every allocation the engine makes for the host.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cache=${QUORVALE_CACHE:-/var/cache/quorvale}
mode=asan
if [ "${1:-}" = "--tsan" ]; then mode=tsan; shift; fi
prefix=$(dirname "$(ls -t "$cache"/php-*/.complete 2>/dev/null | head -n1)")
[ -f "$prefix/.complete" ] || { echo "sanitize: no engine build in $cache; run scripts/setup.sh" >&2; exit 1; }

if [ $mode = asan ]; then
  flags="-fsanitize=address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
  # Packages are made from the release build only.
  tests=(-E "^system\\.package$")
else
  flags="-fsanitize=thread -fno-omit-frame-pointer"
  tests=(-R "threads")
fi
dir="$here/build-$mode"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVALE_PHP_PREFIX="$prefix" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$flags" "${launcher[@]}" >/dev/null
CCACHE_BASEDIR=$here cmake --build "$dir" -j"${JOBS:-$(nproc)}"

export USE_ZEND_ALLOC=0 ZEND_DONT_UNLOAD_MODULES=1
# Qt and the engine keep process-lifetime allocations: leaks are not reported.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Workers still alive when the program ends are left alone on purpose (the process ends at
# once), so unjoined threads are not reported.
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:report_thread_leaks=0:suppressions=$here/scripts/tsan.supp}
# Instrumented executables start and pack slowly.
export QUORVALE_TEST_TIMEOUT=${QUORVALE_TEST_TIMEOUT:-110}
source "$here/scripts/testdisplay.sh"
cd "$dir"
ctest --output-on-failure -j"${JOBS:-2}" "${tests[@]}" "$@"
