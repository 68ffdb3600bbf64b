#!/usr/bin/env bash
# Time from starting the launcher until its window is mapped on screen, under Xvfb, over several runs:
# the wall time, and the processor time the launcher used by then (what a busy machine does not inflate).
# A watcher started beforehand reports the map at once, so no polling delay is counted.
#   bash bench/launcher_startup.sh [LAUNCHER] [RUNS]    prints each run and the medians in milliseconds
set -euo pipefail
launcher=$(realpath "${1:-build/dist/launcher}")
runs=${2:-10}
if [ -z "${LAUNCHER_BENCH_IN_X:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" env LAUNCHER_BENCH_IN_X=1 bash "$0" "$launcher" "$runs"
fi
events=$(mktemp -u)
mkfifo "$events"
stdbuf -oL xev -root -event substructure > "$events" &
watcher=$!
trap 'kill "$watcher" 2> /dev/null || true; rm -f "$events"' EXIT
exec 3< "$events"
sleep 0.5
tick_ms=$((1000 / $(getconf CLK_TCK)))
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$launcher" &
  pid=$!
  while read -r line <&3; do [[ $line == MapNotify* ]] && break; done
  end=$(date +%s%N)
  # utime and stime are fields 14 and 15; the name in field 2 holds no spaces here.
  cpu_ticks=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  kill "$pid"
  wait "$pid" 2> /dev/null || true
  echo "$(((end - start) / 1000000)) $((cpu_ticks * tick_ms))"
done | python3 -c '
import statistics, sys
runs = [tuple(map(int, line.split())) for line in sys.stdin]
for wall, cpu in runs:
    print("run wall_ms", wall, "cpu_ms", cpu)
print("median wall_ms", statistics.median(r[0] for r in runs), "cpu_ms", statistics.median(r[1] for r in runs),
      "load", open("/proc/loadavg").read().split()[0])'
