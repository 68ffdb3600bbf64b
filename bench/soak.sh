#!/usr/bin/env bash
# Soak: one level played for a long time on the null back end, the player (who cannot die) walking to
# and fro and firing every 25 frames while the bots fight back, the level restarted from the pause menu
# every 2,000 frames (which also refills the gun, so the fight never stops). Prints the game's resident
# memory shortly after the level started and at the end (sampled every second from /proc), the restarts
# and the live particles, balls in flight and live bots at the end (from the trace). Memory should stay
# flat.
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
python3 - "$frames" "$root/build/dist/config.ini" > "$work/script.txt" <<'PY'
import configparser, sys
frames = int(sys.argv[1])
config = configparser.ConfigParser()
config.read(sys.argv[2])
w = config.getint("setup", "res_x", fallback=800)
h = config.getint("setup", "res_y", fallback=600)
# The pause menu's restart row: one row (60 of 1024 units) below the middle.
restart_x, restart_y = w // 2, round(h / 2 + 60 * h / 1024)
cycle = 2000
for start in range(0, frames, cycle):
    for key, down, up in ((205, 60, 600), (203, 650, 1200), (205, 1250, 1800)):
        print(f"{start + down} key down {key}")
        print(f"{start + up} key up {key}")
    for shot in range(start + 60, start + 1880, 25):
        print(f"{shot} mouse down 1")
        print(f"{shot + 12} mouse up 1")
    # Escape, then a fresh click on the restart row: the level is unloaded and loaded again.
    print(f"{start + 1900} key down 1")
    print(f"{start + 1903} key up 1")
    print(f"{start + 1910} mouse at {restart_x} {restart_y}")
    print(f"{start + 1915} mouse down 1")
    print(f"{start + 1916} mouse up 1")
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
with open(sys.argv[1]) as f:
    restarts = shots = 0
    state = ammo = None
    for line in f:
        row = json.loads(line)
        restarts += row["gameState"] == 14 and state != 14
        shots += ammo is not None and row["player"]["ammo"] < ammo
        state, ammo = row["gameState"], row["player"]["ammo"]
rss = [int(k) for k in sys.argv[2:]]
start = rss[min(2, len(rss) - 1)]
print(f"frames {row['frame'] + 1} rss_start_mb {start / 1024:.1f} rss_end_mb {rss[-1] / 1024:.1f} "
      f"rss_max_mb {max(rss) / 1024:.1f} restarts {restarts} shots {shots} live_particles {row['particles']} "
      f"balls {row['balls']} live_bots {row['bots']}")
PY
tail -1 "$work/out.txt"
