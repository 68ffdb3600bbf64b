#!/usr/bin/env bash
# Soak: one level played for a long time on the null back end, the player (who cannot die) walking to
# and fro and firing while the bots fight back. Prints the game's resident memory shortly after the
# level started and at the end (sampled every second from /proc), and the live particles, balls in
# flight and live bots at the end (from the trace). Memory should stay flat.
#   bench/soak.sh [LEVEL] [FRAMES]        (defaults: level 3, 100000 frames)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
level=${1:-3}
frames=${2:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A folder of its own over the built data, so the run's profiles and log stay out of build/dist.
mkdir -p "$work/game"
for item in "$root"/build/dist/*; do
  case $(basename "$item") in profiles | debug.log) ;; *) ln -s "$item" "$work/game/" ;; esac
done
python3 - "$frames" > "$work/script.txt" <<'PY'
import sys
frames = int(sys.argv[1])
for start in range(60, frames, 1200):
    print(f"{start} key down 205")
    print(f"{start + 550} key up 205")
    print(f"{start + 600} key down 203")
    print(f"{start + 1150} key up 203")
    for shot in range(start, start + 1200, 150):
        print(f"{shot} mouse down 1")
        print(f"{shot + 90} mouse up 1")
PY
"$root/build/dist/blotvale" --game-dir "$work/game" --video null --frames "$frames" --frame-ms 16 --seed 7 \
  --level "$level" --god-mode --script "$work/script.txt" --trace "$work/trace.jsonl" --bench \
  > "$work/out.txt" 2>&1 &
pid=$!
samples=()
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  [ -n "$rss" ] && samples+=("$rss")
  sleep 1
done
wait "$pid"
python3 - "$work/trace.jsonl" "${samples[@]}" <<'PY'
import json, sys
last = None
with open(sys.argv[1]) as f:
    for line in f:
        last = line
row = json.loads(last)
rss = [int(k) for k in sys.argv[2:]]
start = rss[min(2, len(rss) - 1)]
print(f"frames {row['frame'] + 1} rss_start_mb {start / 1024:.1f} rss_end_mb {rss[-1] / 1024:.1f} "
      f"rss_max_mb {max(rss) / 1024:.1f} live_particles {row['particles']} "
      f"balls {row['balls']} live_bots {row['bots']}")
PY
tail -1 "$work/out.txt"
