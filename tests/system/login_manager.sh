#!/usr/bin/env bash
# Shutdown, restart, log off and suspend requests go to the login manager on the system bus.
# The bus here is a private one served by a stand-in that only records the requests: the
# host is never started unless the stand-in owns the login manager's name on that bus, so a
# test run never logs off, suspends or powers off the machine.
set -u
exe=$1 standin=$2
source "$(dirname "$0")/../gui/lib.sh"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
address="unix:path=$work/bus"
dbus-daemon --session --nofork --address="$address" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -S "$work/bus" ] && break; sleep 0.1; done

run() {  # answer, log
  : > "$2"
  "$standin" "$address" "$2" "$1" > "$work/standin.out" 2>&1 &
  local p=$!
  pids+=($p)
  for _ in $(seq 50); do grep -q READY "$work/standin.out" && break; sleep 0.1; done
  owner=$(dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus / \
          org.freedesktop.DBus.GetNameOwner string:org.freedesktop.login1 2>/dev/null)
  if [ -z "$owner" ]; then echo "the stand-in does not serve the private bus: host not started"; status=1; return; fi
  DBUS_SYSTEM_BUS_ADDRESS=$address DBUS_SESSION_BUS_ADDRESS=$address XDG_SESSION_ID=qvtest \
    bash "$here/../run_script_test.sh" "$exe" "$here/../system/login_manager.php" "$1" || status=1
  kill $p 2>/dev/null
  wait $p 2>/dev/null
}

run yes "$work/yes.log"
# the privilege is looked up once (any of the three actions), then every request in order
want_yes="CanPowerOff 
PowerOff false
Reboot false
PowerOff false
TerminateSession qvtest
CanPowerOff 
Suspend false"
[ "$(cat "$work/yes.log")" = "$want_yes" ] || { echo "requests (allowed):"; cat "$work/yes.log"; status=1; }

run no "$work/no.log"
grep -qE '^(PowerOff|Reboot|Suspend)' "$work/no.log" && { echo "a refused privilege still asked:"; cat "$work/no.log"; status=1; }
grep -qx "TerminateSession qvtest" "$work/no.log" || { echo "log off not asked:"; cat "$work/no.log"; status=1; }
finish
