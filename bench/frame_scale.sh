#!/usr/bin/env bash
# Frame times of the densest level in a real window under Xvfb (Mesa's llvmpipe, no graphics card): at
# 800 x 600 drawn at full scale, and at 1280 x 800, 1920 x 1080 and 2560 x 1080 with the world's scale
# chosen as the game runs (render_scale auto), plus each size's floor (a cleared frame presented and
# nothing else). The cases take turns, REPEATS rounds of all of them, so a change in the machine's load
# falls on every case alike. Each run plays FRAMES frames and counts them from frame FROM on: the level's
# loading and the scale's settling (its first judgements, a window of 90 frames each) are left out.
#   bash bench/frame_scale.sh [REPEATS] [FRAMES] [FROM] [LEVEL]   (defaults: 3 900 400 18)
# Prints each run, then per case the medians of the runs' p50 and p99 (ms) and the scale auto chose,
# and the ratios the frame budget asks for. BLOTVALE=PROGRAM measures another build over the same data.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
repeats=${1:-3}
frames=${2:-900}
from=${3:-400}
level=${4:-18}
source "$root/scripts/scratch-game-folder.sh"
scratch_game_folder "$root/build/dist"
game=${BLOTVALE:-$root/build/dist/blotvale}
printf '%s\n' "[setup]" "intro=0" "lang=eng" "render_scale=auto" > "$dir/config.ini"
results=$(mktemp)
trap 'rm -rf "$dir" "$results"' EXIT

# name size scale [empty]
cases=(
  "native_800x600 800x600 1"
  "auto_1280x800 1280x800 auto"
  "auto_1920x1080 1920x1080 auto"
  "auto_2560x1080 2560x1080 auto"
  "floor_800x600 800x600 1 empty"
  "floor_1280x800 1280x800 1 empty"
  "floor_1920x1080 1920x1080 1 empty"
  "floor_2560x1080 2560x1080 1 empty"
)
for round in $(seq "$repeats"); do
  for c in "${cases[@]}"; do
    read -r name size scale empty <<< "$c"
    extra=(--level "$level" --god-mode)
    [ -n "${empty:-}" ] && extra=(--bench-empty)
    out=$(xvfb-run -a -s "-screen 0 2560x1080x24" "$game" --game-dir "$dir" --size "$size" \
      --render-scale "$scale" --frames "$frames" --frame-ms 16 --seed 1 --bench --bench-from "$from" \
      "${extra[@]}" 2> /dev/null | tail -2)
    chosen=$(echo "$out" | awk '/^render_scale/ {print $2}')
    line=$(echo "$out" | tail -1)
    echo "round $round $name scale $chosen $line load $(cut -d' ' -f1 /proc/loadavg)"
    echo "$name $chosen $line" >> "$results"
  done
done
python3 - "$results" <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    w = line.split()
    name, scale, f = w[0], w[1], dict(zip(w[2::2], w[3::2]))
    runs.setdefault(name, []).append((float(f["p50_ms"]), float(f["p99_ms"]), scale))
med = {n: (statistics.median(r[0] for r in rs), statistics.median(r[1] for r in rs),
           "/".join(sorted({r[2] for r in rs}))) for n, rs in runs.items()}
print(f"{'case':<18} {'scale':>10} {'p50_ms':>8} {'p99_ms':>8}")
for n, (p50, p99, scale) in med.items():
    print(f"{n:<18} {scale:>10} {p50:8.2f} {p99:8.2f}")
# Each ratio two ways: of the cases' medians, and the median of each round's own ratio (a round's cases run
# minutes apart at most, so a machine that drifts over the whole run moves both sides of it alike).
def ratio(a, b):
    of_medians = med[a][0] / med[b][0]
    rounds = statistics.median(x[0] / y[0] for x, y in zip(runs[a], runs[b]))
    return f"{of_medians:.2f} of the medians, {rounds:.2f} of the rounds"
print(f"auto_1280x800 p50 / native_800x600 p50  = {ratio('auto_1280x800', 'native_800x600')}"
      "  (goal <= 1.15; p50 <= 16.7 ms)")
print(f"auto_1920x1080 p50 / native_800x600 p50 = {ratio('auto_1920x1080', 'native_800x600')}  (goal <= 1.6)")
a1280 = med["auto_1280x800"]
print(f"auto_1280x800 p99 / p50                 = {a1280[1] / a1280[0]:.2f}  (goal <= 2)")
PY
