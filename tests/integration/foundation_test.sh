#!/usr/bin/env bash
# Integration checks of the game's spine: start-up, frame loop, harness and profiles.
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
  dir=$(new_game_dir d intro=0)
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
*)
  fail "unknown check $check"
  ;;
esac
echo "ok: $check"
