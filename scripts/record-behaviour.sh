#!/usr/bin/env bash
# Records what a build does, to compare two builds after a change that must not change behaviour:
#   scripts/record-behaviour.sh GAME_FOLDER OUT_DIR
# writes OUT_DIR/trace<N>.jsonl for a scripted run (walk, jump, fire, aim, duck, bullet time, walk back) of
# every level 0..18 with --video null, and OUT_DIR/shot<N>-<F>.png at 1280 x 1024 under Xvfb for five
# levels. Two recordings compare with: cmp -s A/f B/f for every file (runs repeat to the bit).
set -euo pipefail
dist=$(realpath "$1")
out=$2
mkdir -p "$out"
source "$(dirname "$0")/scratch-game-folder.sh"
scratch_game_folder "$dist"
cat > "$out/script.txt" << 'SCRIPT'
150 key down 205
200 key down 200
202 key up 200
260 mouse down 1
262 mouse up 1
280 mouse move 40 -30
300 key down 208
340 key up 208
350 mouse down 2
420 mouse up 2
430 mouse down 1
431 mouse up 1
500 key up 205
510 key down 203
560 key down 200
562 key up 200
640 key up 203
SCRIPT
fresh_profiles() { rm -rf "$dir/profiles" && mkdir -p "$dir/profiles"; }
printf '%s\n' "[setup]" "display=window" "intro=0" "mouse_sens=1" > "$dir/config.ini"
for level in $(seq 0 18); do
  fresh_profiles
  "$dist/blotvale" --game-dir "$dir" --video null --frames 700 --frame-ms 16 --seed 1 --level "$level" \
    --script "$out/script.txt" --trace "$out/trace$level.jsonl" > /dev/null 2>&1 || echo "level $level: exit status $?"
done
printf '%s\n' "[setup]" "display=window" "intro=0" "mouse_sens=1" "res_x=1280" "res_y=1024" > "$dir/config.ini"
for level in 1 4 8 15 17; do
  fresh_profiles
  xvfb-run -a -s "-screen 0 1280x1024x24" "$dist/blotvale" --game-dir "$dir" --frames 460 --frame-ms 16 \
    --seed 1 --level "$level" --script "$out/script.txt" --screenshot 300:"$out/shot$level-300.png" \
    --screenshot 400:"$out/shot$level-400.png" > /dev/null 2>&1 || echo "level $level (picture): exit status $?"
done
