#!/usr/bin/env bash
# Integration checks of the world: every level loads from the built data tree, a damaged level is
# refused cleanly, and the levels look like levels under a real window.
set -euo pipefail
check=$1
game=$2
dist=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A game folder that shares the built images and sounds; levels are copied when a test damages them.
new_game_dir() { # name, copy-levels (0/1), config lines...
  local dir=$work/$1 copy=$2; shift 2
  mkdir -p "$dir"
  ln -s "$dist/gfx" "$dir/gfx"
  ln -s "$dist/sfx" "$dir/sfx"
  if [ "$copy" = 1 ]; then cp -r "$dist/lvl" "$dir/lvl"; else ln -s "$dist/lvl" "$dir/lvl"; fi
  printf '%s\n' "[setup]" "display=window" "$@" > "$dir/config.ini"
  echo "$dir"
}

[ -f "$dist/lvl/level18/info.zqi" ] || fail "no compiled levels in $dist/lvl"

case $check in
levels_load_clean)
  dir=$(new_game_dir clean 0 intro=0 log=1 lang=pl)
  for level in $(seq 0 18); do
    rm -f "$dir/debug.log"
    "$game" --game-dir "$dir" --video null --frames 5 --frame-ms 16 --seed 1 --level "$level" \
      --trace "$work/t.jsonl" > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "level $level did not run"; }
    if grep -E "Nie mozna|brak pliku|odrzucona" "$dir/debug.log"; then fail "level $level names a missing file"; fi
    python3 - "$work/t.jsonl" "$level" <<'PY'
import json, sys
last = [json.loads(l) for l in open(sys.argv[1])][-1]
assert last["gameState"] == 2 and last["currentLevel"] == int(sys.argv[2]), last
PY
  done
  ;;
relative_game_dir)
  # A game folder given relative to the working folder finds the same terrain as an absolute one.
  dir=$(new_game_dir rel 0 intro=0)
  "$game" --game-dir "$dir" --video null --frames 60 --frame-ms 16 --seed 1 --level 1 --trace "$work/abs.jsonl" > /dev/null 2>&1
  (cd "$work" && "$game" --game-dir rel --video null --frames 60 --frame-ms 16 --seed 1 --level 1 \
    --trace "$work/rel.jsonl" > /dev/null 2>&1)
  cmp -s "$work/abs.jsonl" "$work/rel.jsonl" || fail "a relative game folder plays differently"
  ;;
bad_level_returns)
  dir=$(new_game_dir bad 1 intro=0 log=1 lang=pl)
  head -c 1000 "$dist/lvl/level3/merged.obj" > "$dir/lvl/level3/merged.obj"
  if "$game" --game-dir "$dir" --video null --frames 20 --level 3 > "$work/out.txt" 2>&1; then
    fail "a damaged level was reported as success"
  fi
  grep -q 'lvl\\level3\\merged.obj' "$work/out.txt" || { cat "$work/out.txt"; fail "the message does not name the file"; }
  # It gives up at once instead of retrying every frame.
  [ "$(grep -c "Nie mozna wczytac poziomu" "$dir/debug.log")" -eq 1 ] || fail "the load was retried"
  ;;
pictures)
  # Day, night, snow and water levels at two sizes, once the level has faded in from black (2 s); the
  # pictures are kept for review when asked.
  out=${BLOTVALE_KEEP_PICTURES:-$work/pictures}
  mkdir -p "$out"
  for size in 1280x1024 800x600; do
    w=${size%x*}; h=${size#*x}
    dir=$(new_game_dir "p$size" 0 intro=0 res_x=$w res_y=$h)
    for level in 1 7 9 10; do
      xvfb-run -a -s "-screen 0 ${size}x24" "$game" --game-dir "$dir" --level "$level" --frames 130 \
        --frame-ms 16 --seed 1 --screenshot "129:$out/level${level}_$size.png" > /dev/null 2>&1 \
        || fail "level $level at $size did not run"
      PYTHONPATH="$(dirname "$0")" python3 - "$out/level${level}_$size.png" "$w" "$h" "$level" <<'PY'
import sys
from png_rows import read_png
w, h, bpp, rows = read_png(sys.argv[1])
assert (w, h) == (int(sys.argv[2]), int(sys.argv[3])), (w, h)
# The picture's spread of colours:
colours = set()
for y in range(0, h, 16):
    for x in range(0, w, 16):
        px = rows[y][x * bpp:x * bpp + 3]
        colours.add((px[0] >> 4, px[1] >> 4, px[2] >> 4))
# A drawn level has sky, terrain and props: many distinct colours, not a blank or placeholder frame.
assert len(colours) > 40, len(colours)
if sys.argv[4] == "1":
    # The meadow between the camera and the soldiers' line shows blades and stones up close, not a smooth
    # smear: the mean Laplacian of its brightness was 6 to 8 while it was a smear, 11 to 17 since.
    grey = lambda row, x: (row[x * bpp] * 299 + row[x * bpp + 1] * 587 + row[x * bpp + 2] * 114) // 1000
    total = count = 0
    for y in range(int(h * 0.70), int(h * 0.85)):
        up, row, down = rows[y - 1], rows[y], rows[y + 1]
        for x in range(w // 10, w * 9 // 10, 2):
            total += abs(4 * grey(row, x) - grey(row, x - 1) - grey(row, x + 1) - grey(up, x) - grey(down, x))
            count += 1
    assert total / count > 9, f"the ground in front is a smear: {total / count:.2f}"
PY
    done
  done
  ;;
render_scale)
  # The world drawn at half the screen's size and scaled up, against the same frame at full scale: the
  # picture keeps the screen's size, the HUD its sharpness, and the scene its look (loosely: it is softer).
  size=1280x1024 w=1280 h=1024
  for scale in 1 0.5; do
    dir=$(new_game_dir "s$scale" 0 intro=0 res_x=$w res_y=$h lang=eng render_scale=$scale)
    xvfb-run -a -s "-screen 0 ${size}x24" "$game" --game-dir "$dir" --level 3 --frames 120 --frame-ms 16 \
      --seed 1 --screenshot "119:$work/scale$scale.png" > /dev/null 2>&1 || fail "level 3 at scale $scale did not run"
  done
  PYTHONPATH="$(dirname "$0")" python3 - "$work/scale1.png" "$work/scale0.5.png" "$w" "$h" <<'PY'
import sys
from png_rows import read_png

def rows_of(path):
    w, h, bpp, rows = read_png(path)
    grey = [[(r[x * bpp] * 299 + r[x * bpp + 1] * 587 + r[x * bpp + 2] * 114) // 1000 for x in range(w)] for r in rows]
    return w, h, grey

full, half = rows_of(sys.argv[1]), rows_of(sys.argv[2])
W, H = int(sys.argv[3]), int(sys.argv[4])
assert (full[0], full[1]) == (W, H) and (half[0], half[1]) == (W, H), (full[:2], half[:2])
g1, g2 = full[2], half[2]

def sharpness(g, x0, y0, x1, y1):
    t = n = 0
    for y in range(y0, y1):
        for x in range(x0, x1):
            t += abs(4 * g[y][x] - g[y][x - 1] - g[y][x + 1] - g[y - 1][x] - g[y + 1][x])
            n += 1
    return t / n

def mean_diff(x0, y0, x1, y1):
    return sum(abs(g1[y][x] - g2[y][x]) for y in range(y0, y1) for x in range(x0, x1)) / ((x1 - x0) * (y1 - y0))

# The health panel's icon and boxes (top left, placed by the HUD's 1280 x 1024 layout).
sx, sy = W / 1280, H / 1024
hud = (int(80 * sx), int(40 * sy), int(330 * sx), int(90 * sy))
world = (int(W * 0.1), int(H * 0.35), int(W * 0.9), int(H * 0.85))
# The HUD is drawn at full size whatever the world's scale: as sharp, and nearly the same pixels (its panel
# lets a little of the world through).
assert sharpness(g2, *hud) > 0.9 * sharpness(g1, *hud), (sharpness(g1, *hud), sharpness(g2, *hud))
assert mean_diff(*hud) < 2, mean_diff(*hud)
# The world is drawn at half the size and scaled up: softer (12 against 5 when this was written).
assert sharpness(g2, *world) < 0.7 * sharpness(g1, *world), (sharpness(g1, *world), sharpness(g2, *world))
# The whole picture in blocks of 16 pixels: the scaled-down world shows the same scene.
B = 16
blocks = [abs(sum(g1[y][x] for y in range(by, by + B) for x in range(bx, bx + B)) -
              sum(g2[y][x] for y in range(by, by + B) for x in range(bx, bx + B))) / (B * B)
          for by in range(0, H - B + 1, B) for bx in range(0, W - B + 1, B)]
# 0.4 and 10 when this was written.
assert sum(blocks) / len(blocks) < 3 and max(blocks) < 40, (sum(blocks) / len(blocks), max(blocks))
PY
  ;;
*)
  fail "unknown check $check"
  ;;
esac
echo "ok: $check"
