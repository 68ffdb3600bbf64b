#!/usr/bin/env bash
# Integration checks of the game's spine: start-up, frame loop, harness and profiles, also with damaged
# or foreign settings, profiles and level values (a clear message and a running game or a clean exit).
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
  printf '%s\n' "[setup]" "display=window" "$@" > "$dir/config.ini"
  echo "$dir"
}

case $check in
repeatable_trace)
  dir=$(new_game_dir g intro=0)
  for run in 1 2; do
    "$game" --game-dir "$dir" --video null --frames 120 --frame-ms 16 --seed 5 --level 2 \
      --trace "$work/t$run.jsonl" > /dev/null
  done
  [ "$(wc -l < "$work/t1.jsonl")" -eq 120 ] || fail "expected 120 trace lines"
  cmp -s "$work/t1.jsonl" "$work/t2.jsonl" || fail "two runs with one seed differ"
  python3 - "$work/t1.jsonl" <<'PY'
import json, sys
rows = [json.loads(l) for l in open(sys.argv[1])]
assert rows[0]["frame"] == 0 and rows[-1]["frame"] == 119
assert rows[-1]["gameState"] == 2, rows[-1]
assert rows[-1]["currentLevel"] == 2 and rows[-1]["freeMode"] is True
# frameTime is the 0.04/0.96 average of a steady 16 ms
expected = 0.0
for r in rows:
    expected = 0.04 * 16 + 0.96 * expected
    assert abs(r["frameTime"] - expected) < 1e-3, (r["frame"], r["frameTime"], expected)
PY
  ;;
window_and_log)
  dir=$(new_game_dir w log=1 res_x=1280 res_y=1024 intro=0)
  xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --game-dir "$dir" --frames 60 \
    --screenshot "59:$work/shot.png" > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "game exited non-zero"; }
  [ -s "$work/shot.png" ] || fail "no screenshot"
  python3 - "$work/shot.png" "$dir/debug.log" <<'PY'
import struct, sys
png = open(sys.argv[1], "rb").read()
assert png[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
w, h = struct.unpack(">II", png[16:24])
assert (w, h) == (1280, 1024), (w, h)
lines = [l.rstrip("\n") for l in open(sys.argv[2], encoding="utf-8", errors="replace")]
wanted = ["screen ratio 5/4", "_xs :1280", "_ys :1024", "_RSx :1280", "_RSy :1024", "game dir = "]
pos = 0
for want in wanted:
    while pos < len(lines) and not lines[pos].startswith(want):
        pos += 1
    assert pos < len(lines), "missing or out of order: " + want + "\n" + "\n".join(lines)
    pos += 1
PY
  ;;
damaged_profiles)
  dir=$(new_game_dir d intro=0 lang=pl)
  mkdir -p "$dir/profiles"
  head -c 100 /dev/zero > "$dir/profiles/data.zqf"
  "$game" --game-dir "$dir" --video null --frames 5 > "$work/out.txt" 2>&1 || fail "game stopped on a damaged profile file"
  grep -q "uszkodzony" "$work/out.txt" || fail "the user was not told"
  [ "$(stat -c %s "$dir/profiles/data.zqf.bad")" -eq 100 ] || fail "damaged file not kept aside"
  [ "$(stat -c %s "$dir/profiles/data.zqf")" -eq 176 ] || fail "no fresh profile file"
  # And a missing profiles folder is simply created.
  dir2=$(new_game_dir e intro=0)
  "$game" --game-dir "$dir2" --video null --frames 3 > /dev/null 2>&1 || fail "missing folder stopped the game"
  [ "$(stat -c %s "$dir2/profiles/data.zqf")" -eq 176 ] || fail "profiles folder not created"
  ;;
close_quits)
  # A close request (here the terminate signal, which the window system turns into one) ends the game
  # cleanly. (Ctrl-C works alike in a terminal; background jobs of a script ignore that signal.)
  dir=$(new_game_dir c intro=0)
  xvfb-run -a "$game" --game-dir "$dir" > "$work/out.txt" 2>&1 &
  runner=$!
  # The game itself, not the xvfb-run script whose command line holds the same words.
  pattern="^$game --game-dir $dir\$"
  for _ in $(seq 1 100); do pgrep -f -- "$pattern" > /dev/null && break; sleep 0.1; done
  sleep 1
  pkill -TERM -f -- "$pattern" || fail "the game did not start"
  for _ in $(seq 1 100); do kill -0 "$runner" 2> /dev/null || break; sleep 0.1; done
  if kill -0 "$runner" 2> /dev/null; then
    pkill -KILL -f -- "$pattern"
    cat "$work/out.txt"
    fail "the game ignored the close request"
  fi
  wait "$runner" || fail "the game ended with a failure status"
  ;;
state_walk)
  # intro=1 starts in the intro, intro=0 in the profiles screen.
  for intro in 0 1; do
    dir=$(new_game_dir s$intro intro=$intro)
    "$game" --game-dir "$dir" --video null --frames 2 --trace "$work/s$intro.jsonl" > /dev/null
  done
  python3 - "$work/s0.jsonl" "$work/s1.jsonl" <<'PY'
import json, sys
assert json.loads(open(sys.argv[1]).readline())["gameState"] == 3
assert json.loads(open(sys.argv[2]).readline())["gameState"] == -1
PY
  ;;
window_too_large)
  # A window of 100000 x 100000 is no size a player meant: the default window opens, the log says why.
  dir=$(new_game_dir w intro=0 log=1 lang=pl res_x=100000 res_y=100000)
  timeout 120 xvfb-run -a "$game" --game-dir "$dir" --frames 30 --screenshot 20:"$work/shot.png" \
    > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "the game did not run"; }
  [ "$(identify -format '%w x %h' "$work/shot.png")" = "800 x 600" ] || fail "not the default window"
  [ "$(grep -c "res_[xy]=100000 poza zakresem" "$dir/debug.log")" -eq 2 ] || { cat "$dir/debug.log"; fail "the log does not say why"; }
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
