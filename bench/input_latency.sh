#!/usr/bin/env bash
# Keyboard input-to-screen latency in a real window under Xvfb (bench/input_latency.py): the soldier on
# the densest level turned round by real key events, each turn timed from the press to its first frame
# on the screen. With several programs (builds, each beside its own data) the runs take turns, ROUNDS
# rounds of all of them, so a change in the machine's load falls on each alike.
#   bash bench/input_latency.sh [ROUNDS] [TURNS] [SIZE] [PROGRAM...]   (defaults: 3 40 1280x800 this build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rounds=${1:-3}
turns=${2:-40}
size=${3:-1280x800}
shift $(($# < 3 ? $# : 3))
programs=("$@")
[ ${#programs[@]} -eq 0 ] && programs=("$root/build/dist/blotvale")
source "$root/scripts/scratch-game-folder.sh"
for round in $(seq "$rounds"); do
  for program in "${programs[@]}"; do
    scratch_game_folder "$(cd "$(dirname "$program")" && pwd)" > /dev/null
    printf '%s\n' "[setup]" "intro=0" "lang=eng" > "$dir/config.ini"
    result=$(xvfb-run -a -s "-screen 0 2560x1080x24" python3 "$root/bench/input_latency.py" "$program" "$dir" \
      "$size" "$turns" | tr '\n' ' ')
    echo "round $round $program $result"
    rm -rf "$dir"
  done
done
