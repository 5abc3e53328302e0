#!/usr/bin/env bash
# Throughput of `turnwise-calc --batch` through a pipe against its floor, in
# one hyperfine run: LINES cross products as JSON Lines requests, the same
# cross products as six bare numbers a line for batch_floor (std::from_chars
# in, the same number formatter out, no JSON, no engine), and LINES requests of
# the mix in bench/batch_throughput.sh. Precision is (line number mod 10) in
# all of them. Prints each median as lines per second, wall clock and CPU
# (user + system, which a busy machine disturbs less), and the ratios to the
# floor.
#
#   bench/batch_cross_throughput.sh [BUILD_DIR] [LINES] [RUNS]
set -euo pipefail
build="${1:-build/release}"
lines="${2:-1000000}"
runs="${3:-7}"
here="$(dirname "$0")"
calc="$build/cli/turnwise-calc"
floor="$build/bench/batch_floor"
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

echo "lines: $lines a file; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
hyperfine --warmup 1 --runs "$runs" --export-json "$work/times.json" \
  -n cross "$calc --batch < $work/cross.jsonl | cat > /dev/null" \
  -n floor "$floor < $work/cross.txt | cat > /dev/null" \
  -n mix "$calc --batch < $work/mix.jsonl | cat > /dev/null"
python3 - "$work/times.json" "$lines" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
lines = int(sys.argv[2])
def wall(name):
    return results[name]["median"]
def cpu(name):  # hyperfine keeps the mean of user and system time
    return results[name]["user"] + results[name]["system"]
for name in ("cross", "floor", "mix"):
    print(f"{name}: wall {wall(name):.3f} s, {lines / wall(name):,.0f} lines/s; "
          f"CPU {cpu(name):.3f} s, {lines / cpu(name):,.0f} lines/s")
print(f"cross / floor: wall {wall('cross') / wall('floor'):.2f}x, CPU {cpu('cross') / cpu('floor'):.2f}x")
PY
