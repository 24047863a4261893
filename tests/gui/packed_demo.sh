#!/usr/bin/env bash
# The demo application packed by the packer starts from its payload and shows its form;
# with one launcher byte changed it runs nothing; with a changed configuration it ends at
# once, before any window.
set -u
exe=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$(dirname "$exe")" && pwd)
source "$(dirname "$0")/lib.sh"
export QUORVALE=$exe QUORVALE_BUILD_DIR=$build
printf 'memory_limit=96M\n' > "$work/php.ini"
mkdir -p "$work/dist"
bash "$root/tools/qvpack.sh" "$root/examples/demo/main.php" "$work/dist/demo" --ini "$work/php.ini" \
  --include "$root/examples/demo/ui.php" >/dev/null || { echo "packing failed"; echo "0 passed, 1 failed"; exit 1; }
cp "$build/libphp.so" "$build/libquorvale_engine.so" "$work/dist/"
# Copies with one byte changed: in the scrambled launcher, and in the configuration text.
python3 - "$work/dist" <<'PY'
import sys
d = sys.argv[1]
data = open(d + "/demo", "rb").read()
def flipped(marker):
    start = data.find(marker.encode() + b"\xb6")
    assert start > 0, marker
    i = start + len(marker) + 5
    return data[:i] + bytes([data[i] ^ 1]) + data[i + 1:]
for name, marker in (("demo-launcher", "SO!#LAUNCHER"), ("demo-config", "SO!#PHPINI")):
    open(d + "/" + name, "wb").write(flipped(marker))
PY
chmod +x "$work/dist/demo-launcher" "$work/dist/demo-config"
cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
cd /
QUORVALE_DEMO_SECONDS=2 "$work/dist/demo" 2>"$work/err-ok" &
pid=\$!
for i in \$(seq 50); do xdotool search --name '^Quorvale demo\$' >/dev/null 2>&1 && break; sleep 0.1; done
xdotool search --name '^Quorvale demo\$' >/dev/null 2>&1 && echo WINDOW > "$work/window"
wait \$pid
QUORVALE_DEMO_SECONDS=1 timeout 3 "$work/dist/demo-launcher" 2>"$work/err-launcher"; echo \$? > "$work/rc-launcher"
timeout 10 "$work/dist/demo-config" 2>"$work/err-config"; echo \$? > "$work/rc-config"
DRIVE
chmod +x "$work/drive.sh"
timeout 60 "${runner[@]}" "$work/drive.sh"
[ -f "$work/window" ] || { echo "the packed demo showed no window"; status=1; }
grep -q "DEMO SHOWN" "$work/err-ok" || { echo "the packed demo did not run its launcher"; status=1; }
[ "$(cat "$work/rc-launcher")" = 124 ] || { echo "changed launcher: expected to keep waiting, rc $(cat "$work/rc-launcher")"; status=1; }
grep -q "DEMO SHOWN" "$work/err-launcher" && { echo "changed launcher still ran"; status=1; }
# It ends by itself (a run that kept waiting would end by the timeout, code 124).
[ "$(cat "$work/rc-config")" = 0 ] || { echo "changed configuration: rc $(cat "$work/rc-config")"; status=1; }
[ -s "$work/err-config" ] && { echo "changed configuration printed: $(cat "$work/err-config")"; status=1; }
finish
