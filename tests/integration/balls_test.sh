#!/usr/bin/env bash
# The tutorial walked, stood and shot through: balls_test.sh GAME DIST_DIR
set -euo pipefail
game=$1
dist=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A game folder over the built data with its own config and profiles.
dir=$work/game
mkdir -p "$dir"
for item in "$dist"/*; do
  case $(basename "$item") in
  profiles | config.ini | debug.log) ;;
  *) ln -sfn "$item" "$dir/$(basename "$item")" ;;
  esac
done
printf '%s\n' "[setup]" "display=window" "intro=0" "mouse_sens=1" > "$dir/config.ini"

# Walk right from the start (135), jumping the crate and the sandbags, and stop in the countdown band
# at 300. Standing there: a shot into the ground (aim fully down), then level aim at target 10 on the
# right, then aim a hair up on the left at target 9.
cat > "$work/script.txt" <<'SCRIPT'
150 key down 205
455 key down 200
457 key up 200
715 key down 200
717 key up 200
1852 key up 205
1900 mouse move 0 800
1910 mouse down 1
1912 mouse up 1
1960 mouse move 0 -712
2030 mouse down 1
2032 mouse up 1
2080 mouse move -1000 -10
2100 mouse down 1
2102 mouse up 1
SCRIPT
"$game" --game-dir "$dir" --video null --frames 2200 --frame-ms 16 --seed 1 --level 0 \
  --script "$work/script.txt" --trace "$work/trace.jsonl" > "$work/out.txt" 2>&1 ||
  { cat "$work/out.txt"; fail "game exited non-zero"; }

python3 - "$work/trace.jsonl" <<'PY'
import json, sys
rows = [json.loads(l) for l in open(sys.argv[1])]
assert all(r["gameState"] == 2 and r["currentLevel"] == 0 for r in rows[5:]), "the tutorial plays throughout"
X = lambda r: r["player"]["x"]
raised = lambda r: r["targetsUp"] + r["targetsRising"] + r["targetsDown"]

# The script reads the position the previous frame left: a target rises in the first frame after the
# player passed its threshold (targets 4 and 5 together).
thresholds = [145, 163, 176, 190, 190, 220, 220, 258]
walk = [i for i in range(1, len(rows)) if X(rows[i - 1]) <= 200]
for i in walk:
    expected = sum(1 for t in thresholds if X(rows[i - 1]) > t)
    assert raised(rows[i]) == expected, (rows[i]["frame"], X(rows[i - 1]), raised(rows[i]), expected)
counts = [raised(rows[i]) for i in walk]
assert counts[-1] == 5, counts[-1]
assert 4 not in counts, "targets 4 and 5 rise in the same frame"

# Targets 9 and 10 after two seconds (125 frames of 16 ms) in the band 294..306, under the hint.
band = next(i for i, r in enumerate(rows) if 294 < X(r) < 306)
assert all(294 < X(r) < 306 for r in rows[band:]), "the player stays in the band"
ten = next(i for i, r in enumerate(rows) if raised(r) == 10)
assert 125 <= ten - band <= 127, ten - band

# The shot into the ground leaves a mark; the balls are counted while they fly.
assert max(r["balls"] for r in rows) >= 1
assert rows[-1]["balls"] == 0
marked = next(i for i, r in enumerate(rows) if r["splats"] == 1)
assert rows[marked]["targetsDown"] == 0 and rows[-1]["splats"] == 1

# One target down does not end the mission; both do, once.
first = next(i for i, r in enumerate(rows) if r["targetsDown"] == 1)
second = next(i for i, r in enumerate(rows) if r["targetsDown"] == 2)
assert first < second
# The script sees the second target down in the next frame; from there the mission stays over.
assert not any(r["missionOver"] for r in rows[:second + 1])
assert all(r["missionOver"] for r in rows[second + 1:])
PY
echo "balls: ok"
