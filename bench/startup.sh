#!/usr/bin/env bash
# Start-up time and peak memory of Turnwise beside a bare Qt 6 dialog and the
# desktop calculators that are installed, all under one private Xvfb.
#
#   bench/startup.sh [--build DIR] [--runs N] [--settle-ms N] [--install-others]
#
#   --build DIR        optimised build folder (default build/release); the
#                      script configures it and builds Turnwise, the baseline
#                      dialog and the probe there
#   --runs N           measured runs of each program (default 11), after one
#                      warm-up run each that is not counted
#   --settle-ms N      how long after its first window a program's memory is
#                      read (default 700)
#   --install-others   install speedcrunch, galculator and qalculate-gtk with
#                      apt where missing, so they are measured too
#
# For every run, bench/startup_probe starts the program, takes the wall time
# from exec to the display mapping the program's first top-level window, waits
# --settle-ms, reads VmHWM (peak resident memory) from /proc/PID/status and
# ends the program with SIGTERM. The programs take turns run by run, so a
# change of load on the machine falls on all of them alike. Each program runs
# with a temporary HOME and XDG folders, so no real settings are read or
# written. The table gives median, min and max, and the ratio of each median
# to the baseline dialog's.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build/release
runs=11
settle_ms=700
install_others=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build_dir="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --settle-ms) settle_ms="$2"; shift 2 ;;
    --install-others) install_others=1; shift ;;
    -h|--help) sed -n '2,25p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "startup.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done

OTHER_CALCULATORS=(speedcrunch galculator qalculate-gtk)

# apt_install PACKAGE...: installs those not installed yet.
apt_install() {
  local missing=() pkg sudo=""
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "startup.sh: installing ${missing[*]}" >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

command -v Xvfb >/dev/null || apt_install xvfb
[ "$install_others" -eq 1 ] && apt_install "${OTHER_CALCULATORS[@]}"

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTURNWISE_BENCH=ON >/dev/null
cmake --build "$build_dir" --parallel 2 --target Turnwise startup_baseline startup_probe >/dev/null
probe="$build_dir/bench/startup_probe"

# The programs, as "name|command"; the baseline first.
programs=("baseline|$PWD/$build_dir/bench/baseline/startup_baseline"
          "Turnwise|$PWD/$build_dir/app/Turnwise")
for calculator in "${OTHER_CALCULATORS[@]}"; do
  if path=$(command -v "$calculator"); then
    programs+=("$calculator|$path")
  fi
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "startup.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
       XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# measure NAME COMMAND FILE: one run; appends "map_ms hwm_kb exit" to FILE.
measure() {
  local name="$1" command="$2" file="$3" line
  if line=$("$probe" --settle-ms "$settle_ms" -- "$command" 2>>"$work/$name.log" </dev/null); then
    echo "$line" | sed -E 's/map_ms=([^ ]+) hwm_kb=([^ ]+) rss_kb=[^ ]+ exit=(.*)/\1 \2 \3/' >>"$file"
  else
    echo "startup.sh: $name showed no window (see below)" >&2
    tail -5 "$work/$name.log" >&2
  fi
}

echo "Display $DISPLAY, $runs runs each after one warm-up, memory read ${settle_ms} ms after the first window"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for entry in "${programs[@]}"; do
  measure "${entry%%|*}" "${entry#*|}" "$work/warmup"
done
for run in $(seq "$runs"); do
  for entry in "${programs[@]}"; do
    measure "${entry%%|*}" "${entry#*|}" "$work/${entry%%|*}.runs"
  done
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

# stats FILE COLUMN: "median min max" of a column.
stats() {
  cut -d' ' -f"$2" "$1" | sort -g | awk '
    { v[NR] = $1 }
    END {
      if (NR == 0) { print "- - -"; exit }
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      print m, v[1], v[NR]
    }'
}

base_file="$work/baseline.runs"
[ -s "$base_file" ] || { echo "startup.sh: the baseline dialog showed no window" >&2; exit 1; }
read -r base_ms _ _ < <(stats "$base_file" 1)
read -r base_kb _ _ < <(stats "$base_file" 2)

printf '\n%-14s %5s  %-28s %6s  %-28s %6s  %s\n' program runs "start-up ms: median (min-max)" ratio \
  "peak RSS MiB: median (min-max)" ratio "exit codes"
for entry in "${programs[@]}"; do
  name="${entry%%|*}"
  file="$work/$name.runs"
  if [ ! -s "$file" ]; then
    printf '%-14s %5s  no window seen\n' "$name" 0
    continue
  fi
  read -r ms ms_min ms_max < <(stats "$file" 1)
  read -r kb kb_min kb_max < <(stats "$file" 2)
  exits=$(cut -d' ' -f3 "$file" | sort -u | paste -sd, -)
  awk -v n="$name" -v r="$(wc -l <"$file")" -v ms="$ms" -v lo="$ms_min" -v hi="$ms_max" \
      -v kb="$kb" -v klo="$kb_min" -v khi="$kb_max" -v bms="$base_ms" -v bkb="$base_kb" -v ex="$exits" 'BEGIN {
    printf "%-14s %5d  %7.1f (%7.1f-%7.1f)     %5.2fx  %6.1f (%6.1f-%6.1f)        %5.2fx  %s\n",
      n, r, ms, lo, hi, ms / bms, kb / 1024, klo / 1024, khi / 1024, kb / bkb, ex }'
done

settings="$XDG_CONFIG_HOME/quillfen/Turnwise.conf"
if [ -s "$settings" ]; then
  echo "Turnwise wrote its settings on SIGTERM ($(basename "$settings") in the temporary XDG_CONFIG_HOME)."
else
  echo "startup.sh: Turnwise did not write its settings on SIGTERM" >&2
fi
