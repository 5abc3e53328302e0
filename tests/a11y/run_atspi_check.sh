#!/usr/bin/env bash
# Starts TURNWISE (the program, first argument) under a virtual display with
# a session bus and the AT-SPI accessibility bus, with Qt's accessibility
# bridge on, and reads its controls with atspi_check.py. Needs xvfb-run,
# dbus-run-session, at-spi2-core and python3-pyatspi; exits 77 (skipped)
# when one of them is missing.
set -euo pipefail
program="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
# The system's Python, where apt installs pyatspi (not one a version manager
# put first on the PATH).
python=/usr/bin/python3

launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher="$candidate" && break
done
if [ -z "$launcher" ] || ! command -v xvfb-run >/dev/null || ! command -v dbus-run-session >/dev/null ||
   ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "skipped: needs xvfb-run, dbus-run-session, at-spi2-core and python3-pyatspi" >&2
  exit 77
fi

if [ "${TURNWISE_ATSPI_INNER:-}" != 1 ]; then
  export TURNWISE_ATSPI_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- "$0" "$@"
fi

# Inside the display and the session bus.
work="$(mktemp -d)"

# ended PID: whether child PID has ended (gone, or a zombie not yet waited for).
ended() {
  [ ! -e "/proc/$1/stat" ] || [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)" = Z ]
}

# stop PID: ends child PID with SIGTERM and waits until it has ended, with
# SIGKILL if it is still there after ten seconds. The program saves its
# settings under $work as it ends, so nothing may be removed before then.
stop() {
  local pid="$1" i
  kill -TERM "$pid" 2>/dev/null || true
  for ((i = 0; i < 100; i++)); do
    ended "$pid" && break
    sleep 0.1
  done
  ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

bus_pid=""
program_pid=""
# The program first (it may still talk to the bus as it ends), then the bus.
cleanup() {
  [ -z "$program_pid" ] || stop "$program_pid"
  [ -z "$bus_pid" ] || stop "$bus_pid"
  rm -rf "$work"
}
trap cleanup EXIT

"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
bus_pid=$!
sleep 1

export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME="$work/config"   # leave the user's settings alone
"$program" >"$work/program.log" 2>&1 &
program_pid=$!

status=0
"$python" "$here/atspi_check.py" || status=$?

# Ended as a desktop session ends it, the program saves its settings.
stop "$program_pid"
program_pid=""
if [ "$status" -eq 0 ] && [ ! -s "$XDG_CONFIG_HOME/quillfen/Turnwise.conf" ]; then
  echo "the program saved no settings when ended with SIGTERM" >&2
  status=1
fi
if [ "$status" -ne 0 ]; then
  echo "--- program output" >&2
  cat "$work/program.log" >&2
fi
exit "$status"
