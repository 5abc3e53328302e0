#!/usr/bin/env bash
# Throughput of `turnwise-calc --batch` through a pipe against its floor, in
# one run: LINES cross products as JSON Lines requests, the same cross
# products as six bare numbers a line for batch_floor (std::from_chars in, the
# same number formatter out, no JSON, no engine), and LINES requests of the mix
# in bench/batch_throughput.sh. Precision is (line number mod 10) in all of
# them. The three commands take turns, run after run, so that a machine whose
# speed drifts slows all three alike, and the ratio to the floor is taken
# within each round. Prints each median as lines per second, wall clock and
# CPU (user + system of everything in the pipe), and the median ratios to the
# floor with their spread.
#
#   bench/batch_cross_throughput.sh [BUILD_DIR] [LINES] [RUNS]
set -euo pipefail
build="${1:-build/release}"
lines="${2:-1000000}"
runs="${3:-7}"
here="$(dirname "$0")"
calc="$build/cli/turnwise-calc"
floor="$build/bench/batch_floor"
# Without them every command below fails at once and would be timed as if it
# had run.
for program in "$calc" "$floor"; do
  if [ ! -x "$program" ]; then
    echo "batch_cross_throughput: no $program: build turnwise-calc and batch_floor in $build first" >&2
    exit 1
  fi
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

awk -v n="$lines" -v json="$work/cross.jsonl" -v bare="$work/cross.txt" 'BEGIN {
  for (i = 0; i < n; i++) {
    ax = (i % 97) / 8; ay = -(i % 13) / 4; az = (i % 7) + 0.5
    bx = (i % 89) / 16; by = 5.125 - (i % 11); bz = -(i % 5) - 6
    a = ax " " ay " " az; b = bx " " by " " bz
    printf "{\"op\":\"cross\",\"a\":\"%s\",\"b\":\"%s\",\"precision\":%d}\n", a, b, i % 10 > json
    print a " " b > bare
  }
}'
"$here/batch_throughput.sh" --generate "$work/mix.jsonl" "$lines"

# Both programs must give the same numbers before their speed means anything.
if ! diff <("$calc" --batch < "$work/cross.jsonl" | sed 's/^{"result":"//; s/"}$//') \
          <("$floor" < "$work/cross.txt") > /dev/null; then
  echo "batch_cross_throughput: turnwise-calc and batch_floor disagree" >&2
  exit 1
fi

echo "lines: $lines a file; runs: $runs; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$lines" "$runs" \
  "$calc --batch < $work/cross.jsonl | cat > /dev/null" \
  "$floor < $work/cross.txt | cat > /dev/null" \
  "$calc --batch < $work/mix.jsonl | cat > /dev/null" <<'PY'
import os, statistics, subprocess, sys, time

lines, runs = int(sys.argv[1]), int(sys.argv[2])
names = ("cross", "floor", "mix")
commands = dict(zip(names, sys.argv[3:6]))

def timed(command):
    """Wall and CPU seconds of one run; CPU counts every process of the pipe."""
    start = time.perf_counter()
    child = subprocess.Popen(["sh", "-c", command])
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"batch_cross_throughput: failed: {command}")
    return wall, usage.ru_utime + usage.ru_stime

for name in names:  # one round unmeasured, to warm the caches
    timed(commands[name])
times = {name: [] for name in names}
for _ in range(runs):
    for name in names:
        times[name].append(timed(commands[name]))

def median(name, which):
    return statistics.median(t[which] for t in times[name])

for name in names:
    wall, cpu = median(name, 0), median(name, 1)
    print(f"{name}: wall {wall:.3f} s, {lines / wall:,.0f} lines/s; "
          f"CPU {cpu:.3f} s, {lines / cpu:,.0f} lines/s")
for which, label in ((0, "wall"), (1, "CPU")):
    ratios = sorted(c[which] / f[which] for c, f in zip(times["cross"], times["floor"]))
    print(f"cross / floor, {label}: median {statistics.median(ratios):.2f}x "
          f"(rounds from {ratios[0]:.2f}x to {ratios[-1]:.2f}x)")
PY
