#!/usr/bin/env bash
# The script-test runner accepts a script with a passing check and rejects scripts that
# checked nothing.
set -u
exe=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
runner=$here/../run_script_test.sh
status=0

expect() {  # expect WANT_RC SCRIPT TEXT: runner exit status and a line of its report
  local want=$1 script=$2 text=$3 out rc
  out=$("$runner" "$exe" "$here/$script" 2>&1)
  rc=$?
  if { [ "$want" = 0 ] && [ $rc -ne 0 ]; } || { [ "$want" != 0 ] && [ $rc -eq 0 ]; }; then
    echo "FAIL $script: runner exit status $rc"
    status=1
  fi
  if ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL $script: report lacks '$text'"
    status=1
  fi
  echo "--- $script (exit $rc)"
  echo "$out"
}

expect 0 one_check.php "TEST PASS 1 checks, 0 failed"
expect 1 zero_checks.php "no checks ran: TEST PASS 0 checks"
expect 1 no_expectations.php "no checks: no-pass-line without expectations"
exit $status
