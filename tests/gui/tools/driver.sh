# Helpers for the scripts that drive the executable on the display; they source this file.

# run_until_shown EXE SCRIPT ERR: starts EXE on SCRIPT from the script's folder (scripts find
# their helpers there) with stderr in ERR, sets pid, and returns once the script has written
# SHOWN (after 10 s at the most).
run_until_shown() {
  (cd "$(dirname "$2")" && exec "$1" -run "$(basename "$2")") 2>"$3" &
  pid=$!
  for i in $(seq 50); do grep -q SHOWN "$3" 2>/dev/null && break; sleep 0.2; done
}

# focus_window TITLE: waits for the window of exactly that title (sets win), gives it the
# keyboard focus and waits until the window system reports it; false when no window came.
# Real key presses go to the focused window.
focus_window() {
  win=
  for i in $(seq 50); do
    win=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$win" ] && break
    sleep 0.2
  done
  [ -n "$win" ] || return 1
  for i in $(seq 25); do
    xdotool windowfocus "$win" 2>/dev/null
    sleep 0.2
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$win" ] && break
  done
  return 0
}

# wait_exit SECONDS: true when the program ($pid) ends within that time.
wait_exit() {
  for i in $(seq $(($1 * 5))); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.2; done
  ! kill -0 "$pid" 2>/dev/null
}
