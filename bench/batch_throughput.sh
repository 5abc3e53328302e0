#!/usr/bin/env bash
# Throughput of `turnwise-calc --batch`: generates LINES JSON Lines requests
# (a mix of the first seventeen operations with typical operands, a few errors and
# invalid lines), then times the program over them with hyperfine, writing
# the answers to /dev/null (buffered) and through a pipe (flushed whenever the
# program is about to wait for input).
#
#   bench/batch_throughput.sh [PATH/TO/turnwise-calc] [LINES]
#   bench/batch_throughput.sh --generate FILE [LINES]   (only write the requests)
set -euo pipefail

# generate LINES FILE: the mix of requests.
generate() {
awk -v n="$1" 'BEGIN {
  split("add subtract multiply divide dot cross angle length normalise reflect sin cos tan invert rotate convert pi", ops, " ")
  for (i = 0; i < n; i++) {
    op = ops[i % 17 + 1]
    x = (i % 97) / 8; y = -(i % 13) / 4; z = (i % 7) + 0.5
    v = x " " y " " z
    r = "0 0 1 " (i % 628) / 100
    a = v; b = "4 5.125 -6"; extra = ""
    if (op == "subtract" || op == "invert") { a = r; b = "1 0 0 0.7854" }
    if (op == "rotate") { b = r }
    if (op == "sin" || op == "cos" || op == "tan" || op == "convert") { a = x; extra = ",\"degrees\":true" }
    if (op == "reflect") { extra = ",\"axes\":\"xz\"" }
    if (i % 100 == 42) { b = "1 2" }
    if (i % 1000 == 7) { print "{\"op\":\"frob\"}"; continue }
    printf "{\"op\":\"%s\",\"a\":\"%s\",\"b\":\"%s\",\"precision\":%d%s}\n", op, a, b, i % 10, extra
  }
}' > "$2"
}

if [ "${1:-}" = --generate ]; then
  generate "${3:-1000000}" "$2"
  exit 0
fi
calc="${1:-build/release/cli/turnwise-calc}"
lines="${2:-1000000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
generate "$lines" "$work/requests.jsonl"

echo "lines: $(wc -l < "$work/requests.jsonl"), bytes: $(wc -c < "$work/requests.jsonl")"
hyperfine --warmup 1 --runs 5 --export-json "$work/null.json" \
  "$calc --batch < $work/requests.jsonl > /dev/null"
hyperfine --warmup 1 --runs 5 --export-json "$work/pipe.json" \
  "$calc --batch < $work/requests.jsonl | cat > /dev/null"
for kind in null pipe; do
  python3 - "$work/$kind.json" "$lines" "$kind" <<'PY'
import json, sys
result = json.load(open(sys.argv[1]))["results"][0]
lines = int(sys.argv[2])
print(f"{sys.argv[3]}: median {result['median']:.3f} s, {lines / result['median']:,.0f} lines/s")
PY
done
