#!/usr/bin/env bash
# What a firefight sounds like in the mix: scripts/firefight-peak.sh GAME_FOLDER OUT_DIR
# plays level 1 with OpenAL's wave backend writing OUT_DIR/firefight.wav: music and ambience alone for
# the first seconds, then two seconds of held fire (about ten shots) aimed at the ground just ahead (shots and splats), and
# prints the loudness of the quiet part and of the whole recording.
# The wave backend writes at the pace of the wall clock, so the game runs on it too: a real window under
# Xvfb and the engine's own clock (a fixed frame step would play the level faster than it records).
set -euo pipefail
dist=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
source "$(dirname "$0")/scratch-game-folder.sh"
scratch_game_folder "$dist"
mkdir -p "$dir/profiles"
printf '%s\n' "[setup]" "display=window" "intro=0" "mouse_sens=1" > "$dir/config.ini"
printf '%s\n' "[general]" "drivers=wave" "[wave]" "file=$out/firefight.wav" > "$dir/alsoft.conf"
cat > "$dir/script.txt" << 'SCRIPT'
200 mouse move 60 120
250 mouse down 1
375 mouse up 1
SCRIPT
ALSOFT_CONF="$dir/alsoft.conf" ALSOFT_DRIVERS=wave xvfb-run -a -s "-screen 0 1024x768x24" \
  "$dist/blotvale" --game-dir "$dir" --video gl --frames 420 --seed 1 --god-mode --level 1 --script "$dir/script.txt" \
  --trace "$out/firefight.jsonl" > /dev/null 2>&1
shots=$(python3 -c "import json,sys; rows=[json.loads(l) for l in open(sys.argv[1])]; print(rows[249]['player']['ammo'] - rows[390]['player']['ammo'])" "$out/firefight.jsonl" 2>/dev/null || echo "?")
echo "shots fired: $shots"
echo "before the firing (music and ambience):"
python3 "$(dirname "$0")/sound-levels.py" --window 1 3.5 "$out/firefight.wav"
echo "the whole recording, firing included:"
python3 "$(dirname "$0")/sound-levels.py" "$out/firefight.wav"
