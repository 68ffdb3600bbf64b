#!/usr/bin/env bash
# The real game with damaged or foreign input: what the player sees and whether the game keeps running.
set -euo pipefail
check=$1
game=$2
dist=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

new_game_dir() { # name, config lines...: the built data without its settings and profiles
  local dir=$work/$1; shift
  mkdir -p "$dir"
  for item in gfx lvl sfx; do [ -e "$dist/$item" ] && ln -s "$dist/$item" "$dir/$item"; done
  printf '%s\n' "[setup]" "$@" > "$dir/config.ini"
  echo "$dir"
}

case $check in
window_too_large)
  # No window of 100000 x 100000: the player is told and the game ends, it does not run on unseen.
  dir=$(new_game_dir w intro=0 res_x=100000 res_y=100000)
  status=0
  timeout 120 xvfb-run -a "$game" --game-dir "$dir" --frames 600 > "$work/out.txt" 2>&1 || status=$?
  cat "$work/out.txt"
  [ "$status" -eq 1 ] || fail "expected exit status 1, got $status"
  grep -q "Nie można otworzyć okna gry 100000 x 100000" "$work/out.txt" || fail "the player was not told"
  ;;
missing_game_dir)
  status=0
  "$game" --game-dir "$work/no/such/folder" --video null --frames 2 > "$work/out.txt" 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "expected exit status 2, got $status"
  grep -q "does not exist" "$work/out.txt" || fail "no message"
  [ ! -e "$work/no" ] || fail "the folder was made"
  ;;
quiet_without_sound_device)
  # The sound libraries look for a device (ALSA here, which this machine lacks or need not have): at most
  # one line of the game's own reaches the terminal.
  dir=$(new_game_dir q intro=0)
  env -u ALSOFT_CONF ALSOFT_DRIVERS=alsa "$game" --game-dir "$dir" --video null --frames 3 > "$work/out.txt" 2>&1
  cat "$work/out.txt"
  [ "$(wc -l < "$work/out.txt")" -le 1 ] || fail "more than one line on the terminal"
  ! grep -q "ALSA lib\|AL lib\|ALSOFT" "$work/out.txt" || fail "the sound libraries printed"
  ;;
profile_out_of_range)
  # A profiles file of the right size whose difficulty and lives no game wrote: the level starts with a
  # living player, and the file is left as it was.
  dir=$(new_game_dir p intro=0)
  mkdir -p "$dir/profiles"
  python3 - "$dir/profiles/data.zqf" <<'PY'
import struct, sys
record = struct.pack('<iiiiIB3xiiB3xii', 0, 0, 0, 0, 0xFFFF0000, 1, 0, 0, 0, 9, 18)
open(sys.argv[1], 'wb').write(record * 4)
PY
  cp "$dir/profiles/data.zqf" "$work/before.zqf"
  "$game" --game-dir "$dir" --video null --frames 30 --frame-ms 16 --level 1 --trace "$work/t.jsonl" > /dev/null
  python3 - "$work/t.jsonl" <<'PY'
import json, sys
play = [json.loads(l) for l in open(sys.argv[1]) if json.loads(l)["gameState"] == 2]
assert play, "no played frame"
assert play[-1]["player"]["life"] == 3 and not play[-1]["player"]["dead"], play[-1]["player"]
PY
  cmp -s "$work/before.zqf" "$dir/profiles/data.zqf" || fail "the file was rewritten before any save"
  ;;
absurd_values)
  # Finite but absurd numbers in config.ini and a level's info.zqi: the game plays on and its trace stays
  # JSON (no nan).
  dir=$(new_game_dir a intro=0)
  printf '%s\n' "[player]" "size=1e30" "texsize=1" >> "$dir/config.ini"
  rm "$dir/lvl"
  cp -r "$dist/lvl" "$dir/lvl"
  sed -i 's/^start_x=.*/start_x=3e38/; s/^start_y=.*/start_y=-3e38/; s/^water_height=.*/water_height=3e38/' \
    "$dir/lvl/level1/info.zqi"
  "$game" --game-dir "$dir" --video null --frames 120 --frame-ms 16 --level 1 --trace "$work/t.jsonl" \
    > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "game exited non-zero"; }
  ! grep -qE '[:,[]-?(nan|inf)' "$work/t.jsonl" || fail "the trace holds a number that is not finite"
  python3 -c "import json,sys; [json.loads(l) for l in open(sys.argv[1])]" "$work/t.jsonl"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
echo "ok: $check"
