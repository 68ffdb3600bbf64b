#!/usr/bin/env bash
# What recording a replay costs a frame: the densest level played by the same script in a real window
# under Xvfb at 1280 x 800, in real time, with recording on and off in turns (REPEATS rounds), counted from
# frame FROM on. Also the size of the replay a run leaves, per minute of play.
#   bash bench/replay_recording.sh [REPEATS] [FRAMES] [FROM] [LEVEL]   (defaults: 4 1500 200 18)
# BLOTVALE=PROGRAM measures another build over the same data.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
repeats=${1:-4}
frames=${2:-1500}
from=${3:-200}
level=${4:-18}
source "$root/scripts/scratch-game-folder.sh"
scratch_game_folder "$root/build/dist"
game=${BLOTVALE:-$root/build/dist/blotvale}
printf '%s\n' "[setup]" "intro=0" "lang=eng" "render_scale=auto" "ghost=0" > "$dir/config.ini"
results=$(mktemp)
trap 'rm -rf "$dir" "$results"' EXIT

for round in $(seq "$repeats"); do
  for mode in on off; do
    extra=()
    [ "$mode" = off ] && extra=(--no-record)
    rm -rf "$dir/replays"
    line=$(xvfb-run -a -s "-screen 0 1280x800x24" "$game" --game-dir "$dir" --size 1280x800 --frames "$frames" \
      --seed 1 --level "$level" --god-mode --script "$root/tests/sanitize/play.txt" --bench --bench-from "$from" \
      "${extra[@]}" 2> /dev/null | tail -1)
    size=0
    replay=$(ls "$dir"/replays/*-last.bvreplay 2> /dev/null | head -1 || true)
    [ -n "$replay" ] && size=$(stat -c %s "$replay")
    echo "round $round recording_$mode $line replay_bytes $size load $(cut -d' ' -f1 /proc/loadavg)"
    echo "$mode $line replay_bytes $size" >> "$results"
  done
done
python3 - "$results" "$frames" <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    w = line.split()
    runs.setdefault(w[0], []).append(dict(zip(w[1::2], w[2::2])))
for mode, rs in runs.items():
    p50 = statistics.median(float(r["p50_ms"]) for r in rs)
    p99 = statistics.median(float(r["p99_ms"]) for r in rs)
    print(f"recording {mode:<3} p50_ms {p50:6.2f} p99_ms {p99:6.2f}  per round p50: " +
          " ".join(r["p50_ms"] for r in rs))
on = runs["on"]
# The whole run's length: all its frames at the counted ones' mean time.
per_minute = [int(r["replay_bytes"]) / (int(sys.argv[2]) * float(r["avg_ms"]) / 60000) for r in on]
print("replay bytes per minute of play: median %.0f (runs: %s)" %
      (statistics.median(per_minute), " ".join("%.0f" % v for v in per_minute)))
PY
