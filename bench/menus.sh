#!/usr/bin/env bash
# Frame times of every menu screen in a real window under Xvfb (Mesa's llvmpipe without a graphics card):
# the game is walked to the screen by a --script and left there; --bench prints the times of every frame.
#   bash bench/menus.sh [WIDTHxHEIGHT] [FRAMES] [SCREEN...]   one line per screen, with the load average
# BLOTVALE=PROGRAM measures another build of the game over the same data (before and after a change);
# SHOTS=FOLDER keeps a picture of each screen's last frame there, to compare what the builds show.
# Screens: intro profiles character main_menu level_select briefing pause credits (default: all).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
size=${1:-1280x1024}
frames=${2:-600}
shift $(($# < 2 ? $# : 2))
screens=("$@")
[ ${#screens[@]} -gt 0 ] || screens=(intro profiles character main_menu level_select briefing pause credits)
source "$root/scripts/scratch-game-folder.sh"
scratch_game_folder "$root/build/dist"
game=${BLOTVALE:-$root/build/dist/blotvale}
w=${size%x*} h=${size#*x}
# Slot 0 set up (every level open), slot 1 empty.
mkdir -p "$dir/profiles"
python3 - "$dir/profiles/data.zqf" <<'PY'
import struct, sys
new = struct.pack("<4iIB3x2iB3x2i", 0, 0, 0, 0, 0xffff0000, 0, 0, 0, 5, 2, 0)
set_up = struct.pack("<4iIB3x2iB3x2i", 1, 2, 2, 1, 0xff00ff00, 1, 3, 120, 5, 2, 18)
open(sys.argv[1], "wb").write(set_up + new * 3)
PY
for screen in "${screens[@]}"; do
  intro=0
  [ "$screen" = intro ] && intro=1
  printf '%s\n' "[setup]" "display=window" "intro=$intro" "mouse_sens=1" "res_x=$w" "res_y=$h" > "$dir/config.ini"
  # The clicks that reach the screen, at positions from the menus' layout; the pointer then rests there.
  python3 - "$screen" "$w" "$h" > "$dir/script.txt" <<'PY'
import sys
screen, W, H = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
sy = 1024 / H
pair = (W - W // 10, H - H / 6)
main_row = lambda i: (W / 2, H / 1.5 + i * 60 / sy)
paths = {
    "intro": [], "profiles": [],
    "character": [(W / 2, H / 1.8 + 60 / sy), pair],
    "main_menu": [pair],
    "level_select": [pair, main_row(1)],
    "briefing": [pair, main_row(0)],
    "pause": [pair, main_row(0), pair, "escape"],
    "credits": [pair, main_row(3)],
}
f = 5
for step in paths[screen]:
    if step == "escape":
        print(f"{f + 30} key down 1\n{f + 33} key up 1")
        f += 40
        continue
    print(f"{f - 1} mouse at {int(step[0] + 0.5)} {int(step[1] + 0.5)}\n{f} mouse down 1\n{f + 1} mouse up 1")
    f += 10
PY
  shot=()
  [ -n "${SHOTS:-}" ] && shot=(--screenshot "$((frames - 1)):$SHOTS/${screen}_$size.png")
  line=$(xvfb-run -a -s "-screen 0 ${size}x24" "$game" --game-dir "$dir" \
    --frames "$frames" --frame-ms 16 --seed 1 --script "$dir/script.txt" --trace "$dir/trace.jsonl" --bench ${shot[@]+"${shot[@]}"} 2> /dev/null | tail -1)
  state=$(tail -1 "$dir/trace.jsonl" | python3 -c 'import json, sys; print(json.load(sys.stdin)["gameStateName"])')
  echo "$screen $size $line load $(cut -d' ' -f1 /proc/loadavg) at $state"
done
