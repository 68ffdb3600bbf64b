#!/usr/bin/env bash
# Time from starting the launcher until its window is on screen, under Xvfb, over several runs.
#   bash bench/launcher_startup.sh [LAUNCHER] [RUNS]    prints each run and the median in milliseconds
set -euo pipefail
launcher=$(realpath "${1:-build/dist/launcher}")
runs=${2:-10}
if [ -z "${LAUNCHER_BENCH_IN_X:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" env LAUNCHER_BENCH_IN_X=1 bash "$0" "$launcher" "$runs"
fi
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$launcher" &
  pid=$!
  until xdotool search --onlyvisible --name '^Blotvale Launcher$' > /dev/null 2>&1; do sleep 0.002; done
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2> /dev/null || true
  echo $(((end - start) / 1000000))
done | sort -n | awk '{ ms[NR] = $1; print "run_ms", $1 } END { print "median_ms", ms[int((NR + 1) / 2)] }'
