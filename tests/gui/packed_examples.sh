#!/usr/bin/env bash
# Each example application packed into one executable with the object library: started from
# another folder with an argument, it shows its window with the argument's effect in the
# title, and writes no error.
set -u
exe=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$(dirname "$exe")" && pwd)
source "$(dirname "$0")/lib.sh"
export QUORVALE=$exe QUORVALE_BUILD_DIR=$build
mkdir -p "$work/dist" "$work/files/docs"
printf 'one\ntwo\n' > "$work/files/note.txt"
cp "$root/tests/scripts/graphics/images/pattern.png" "$work/files/"
printf "object Form1: TForm\n  Caption = 'Form1'\n  object Button1: TButton\n    Left = 8\n    Top = 8\n    Caption = 'OK'\n  end\nend\n" > "$work/files/form.qform"
cp "$build/libphp.so" "$build/libquorvale_engine.so" "$work/dist/"
# example | argument | window title it must show
cases=(
  "notepad|$work/files/note.txt|note.txt - Note pad"
  "imageviewer|$work/files/pattern.png|pattern.png - Image viewer"
  "filepane|$work/files/docs|docs"
  "worker||Prime worker"
  "designer|$work/files/form.qform|form.qform - Form designer"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name arg title <<< "$c"
  bash "$root/tools/qvpack.sh" "$root/examples/$name/main.php" "$work/dist/$name" \
    --include "$root/examples/$name" >"$work/pack-$name" 2>&1 || { echo "packing $name failed"; cat "$work/pack-$name"; status=1; }
  cat > "$work/drive-$name.sh" <<DRIVE
#!/usr/bin/env bash
cd /
"$work/dist/$name" ${arg:+"$arg"} 2>"$work/err-$name" &
pid=\$!
for i in \$(seq 100); do xdotool search --name '^$title\$' >/dev/null 2>&1 && break; sleep 0.1; done
xdotool search --name '^$title\$' >/dev/null 2>&1 && echo WINDOW > "$work/window-$name"
kill \$pid
wait \$pid
DRIVE
  chmod +x "$work/drive-$name.sh"
  timeout 60 "${runner[@]}" "$work/drive-$name.sh"
  [ -f "$work/window-$name" ] || { echo "packed $name showed no window titled '$title'"; status=1; }
  [ -s "$work/err-$name" ] && { echo "packed $name wrote: $(cat "$work/err-$name")"; status=1; }
done
finish
