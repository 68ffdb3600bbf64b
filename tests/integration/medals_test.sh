#!/usr/bin/env bash
# Medals earned in a real game: medals_test.sh CHECK GAME LEVEL_COMPILER DIST_DIR FIXTURE_SOURCES
# Pictures are kept in $BLOTVALE_KEEP_PICTURES when set.

run_options=(--god-mode) # nothing hurts the scripted player: his damage medal is certain
source "$(dirname "$0")/scripted_runs.sh" "$@"
out=${BLOTVALE_KEEP_PICTURES:-$work/pictures}
mkdir -p "$out"

# Walk right from frame 150 (the frame time has settled), firing a while: fixture level 1's end is near.
walk_and_fire="150 key down 205
160 mouse down 1
260 mouse up 1"

# level_select_script W H: the profiles screen's select, the main menu's level selection, on to level 1.
level_select_script() {
  PYTHONPATH="$(dirname "$0")" python3 - "$1" "$2" <<'PY'
import sys
from menu_layout import MenuLayout
L = MenuLayout(int(sys.argv[1]), int(sys.argv[2]))
r = lambda v: int(v + 0.5)
clicks = [L.pair(), L.main_row(1), (L.x(L.iw - L.iw // 4), L.y(L.ih // 2))]
for k, (x, y) in enumerate(clicks):
    f = 30 + 20 * k
    print(f"{f - 1} mouse at {r(x)} {r(y)}\n{f} mouse down 1\n{f + 1} mouse up 1")
print("80 mouse at 5 5")
PY
}

# bronze_at PICTURE X_REF Y_REF: the bronze disc's face at that place of the 1280 x 1024 reference layout.
bronze_at() {
  PYTHONPATH="$(dirname "$0")" python3 - "$@" <<'PY'
import sys
from menu_layout import MenuLayout
from png_rows import read_png
path, rx, ry = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
w, h, bpp, rows = read_png(path)
L = MenuLayout(w, h)
x, y = int(L.x(rx / L.s) + 0.5), int(L.y(ry / L.s) + 0.5)
pixel = tuple(rows[y][x * bpp:x * bpp + 3])
assert all(abs(a - b) <= 16 for a, b in zip(pixel, (204, 128, 56))), (path, x, y, pixel)
PY
}

case $check in
won_level_kept)
  dir=$(game_dir 1)
  mkdir -p "$dir/profiles"
  write_profiles "$dir/profiles/data.zqf" 1 5 0
  run 1 1000 "$walk_and_fire"
  check_trace '
over = next(r for r in play if r["missionOver"])
assert over["shotsFired"] > 0 and over["playMs"] > 0 and over["damageTaken"] == 0, over
assert over["medalAward"]["level"] == 1, over["medalAward"]
earned = over["medalAward"]["earned"]
assert earned[0] == 1 and earned[3] == 2, earned  # finished; nothing lost is the damage gold
'
  medals=$dir/profiles/medals.txt
  grep -q "^0 1 1 " "$medals" || { cat "$medals"; fail "no bronze for profile 0, level 1 in the file"; }
  # the frame at which the overlay shows the medals in full (its clock runs 0.48 a frame)
  shot=$(python3 -c '
import json, sys
print(next(json.loads(l)["frame"] for l in open(sys.argv[1]) if json.loads(l)["missionOver"]) + 430)' \
    "$work/trace.jsonl")
  cp "$medals" "$work/kept.txt"
  # The next start reads them (and says so in its log) and leaves the file as it is.
  printf '%s\n' "[setup]" "display=window" "intro=0" "log=1" "lang=eng" > "$dir/config.ini"
  run 1 60 ""
  grep -q "read the medals file .*medals.txt - levels with medals: 1$" "$dir/debug.log" ||
    { cat "$dir/debug.log"; fail "the next start did not read the medals"; }
  cmp -s "$medals" "$work/kept.txt" || fail "a start without a win rewrote the medals file"
  # The pictures: the won run's overlay (medals new again on a fresh file) and the level selection.
  # One language at each size: both languages' labels and both sizes are seen.
  for shape in 1280x800:pl 800x600:eng; do
    size=${shape%:*} lang=${shape#*:}
    W=${size%x*} H=${size#*x}
    printf '%s\n' "[setup]" "display=window" "intro=0" "mouse_sens=1" "res_x=$W" "res_y=$H" "lang=$lang" \
      > "$dir/config.ini"
    rm -f "$medals"
    printf '%s\n' "$walk_and_fire" > "$work/script.txt"
    end_shot=$out/medals_end_${size}_$lang.png
    xvfb-run -a -s "-screen 0 ${size}x24" "$game" --game-dir "$dir" --frames $((shot + 1)) --frame-ms 16 \
      --seed 1 --level 1 --god-mode --script "$work/script.txt" --trace "$work/gl.jsonl" \
      --screenshot "$shot:$end_shot" > "$work/gl.txt" 2>&1 || { cat "$work/gl.txt"; fail "the win at $size"; }
    level_select_script "$W" "$H" > "$work/script.txt"
    select_shot=$out/medals_select_${size}_$lang.png
    xvfb-run -a -s "-screen 0 ${size}x24" "$game" --game-dir "$dir" --frames 100 --frame-ms 16 --seed 1 \
      --script "$work/script.txt" --trace "$work/sel.jsonl" --screenshot "99:$select_shot" \
      > "$work/sel.txt" 2>&1 || { cat "$work/sel.txt"; fail "the level selection at $size"; }
    python3 - "$work/sel.jsonl" <<'PY' || fail "the level selection did not show level 1"
import json, sys
last = json.loads(open(sys.argv[1]).readlines()[-1])
assert last["gameState"] == 12 and last["freeLevel"] == 1, (last["gameState"], last["freeLevel"])
assert last["screen"]["stretched"] == 0, last["screen"]
PY
    # The bronze disc is the row's first: its face 1.5 steps of 150 left of the row's middle.
    bronze_at "$end_shot" 415 700 || fail "no bronze disc on the overlay at $size"
    bronze_at "$select_shot" 145 864 || fail "no bronze disc on the level selection at $size"
  done
  ;;
*)
  fail "unknown check $check"
  ;;
esac
