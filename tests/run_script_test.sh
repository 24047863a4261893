#!/usr/bin/env bash
# Runs one script test in the real executable, unattended, and judges it by what it wrote
# to standard error:
#   - the check helper's closing line "TEST PASS N checks, ..." must appear with N > 0 (a
#     script that ran no check proves nothing), and no "CHECK FAILED" line;
#   - every "// expect-stderr: TEXT" line of the script must appear as a substring of stderr;
#   - every "// reject-stderr: TEXT" line must not.
#   - when the script has "// expect-stdout: TEXT" lines, standard output must be exactly
#     those lines, in order, each ended by a line feed.
# A script with "// no-pass-line" only has its expectations checked (for programs that end
# in ways the helper cannot report, such as an engine that does not start); it needs at least
# one expect-stderr or reject-stderr line.
# The script gets the arguments after its path, then one more for each "// arg: VALUE" line.
# QUORVALE_TEST_TIMEOUT sets the time limit in seconds (30; sanitizer builds need more).
set -u
exe=$1 script=$2
shift 2
dir=$(dirname "$script")
out=$(mktemp) stdout=$(mktemp) wanted=$(mktemp)
trap 'rm -f "$out" "$stdout" "$wanted"' EXIT
while IFS= read -r arg; do set -- "$@" "$arg"; done < <(sed -n 's|^// arg: ||p' "$script")
export QUORVALE_UNATTENDED=1
export QUORVALE_BUILD_DIR=$(cd "$(dirname "$exe")" && pwd)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
runner=()
[ -n "${DISPLAY:-}" ] || runner=(xvfb-run -a -s "-noreset")
(cd "$dir" && timeout "${QUORVALE_TEST_TIMEOUT:-30}" "${runner[@]}" "$exe" -run "$(basename "$script")" "$@") 2>"$out" >"$stdout"
rc=$?
status=0
if [ $rc -ne 0 ]; then echo "exit code $rc"; status=1; fi
if grep -q "^// no-pass-line" "$script"; then
  grep -qE "^// (expect|reject)-stderr: " "$script" || { echo "no checks: no-pass-line without expectations"; status=1; }
else
  pass=$(grep "^TEST PASS" "$out" | tail -n 1)
  if [ -z "$pass" ]; then
    echo "no TEST PASS line"
    status=1
  elif ! [[ "$pass" =~ ^TEST\ PASS\ ([0-9]+)\ checks ]] || [ "${BASH_REMATCH[1]}" -eq 0 ]; then
    echo "no checks ran: $pass"
    status=1
  fi
fi
if grep -q "CHECK FAILED" "$out"; then status=1; fi
while IFS= read -r want; do
  grep -qF -- "$want" "$out" || { echo "missing on stderr: $want"; status=1; }
done < <(sed -n 's|^// expect-stderr: ||p' "$script")
while IFS= read -r reject; do
  grep -qF -- "$reject" "$out" && { echo "unexpected on stderr: $reject"; status=1; }
done < <(sed -n 's|^// reject-stderr: ||p' "$script")
if grep -q "^// expect-stdout: " "$script"; then
  sed -n 's|^// expect-stdout: ||p' "$script" >"$wanted"
  cmp -s "$wanted" "$stdout" || {
    echo "standard output differs (expected, then got):"; cat "$wanted"; echo "--"; cat "$stdout"; status=1; }
fi
cat "$out"
exit $status
