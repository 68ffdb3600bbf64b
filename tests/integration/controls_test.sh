#!/usr/bin/env bash
# The whole game without a mouse, and keys of the player's choosing: controls_test.sh CHECK GAME
# LEVEL_COMPILER DIST_DIR FIXTURE_SOURCES.
# keys_tutorial, pad_tutorial: from the intro through the profiles, a new soldier, the main menu and the
# briefing into the tutorial and on to its end, with the keyboard alone or a pad alone (the menus by a
# script, the level by the playing driver in the same run). rebound_keys: a [keys] section with the
# walking keys swapped drives the soldier the other way; a bad line keeps that action's defaults.
source "$(dirname "$0")/scripted_runs.sh" "$@"

# The front end as far as the briefing: the intro skipped, the empty first slot taken for a new soldier,
# his set-up confirmed five rows down and one to the right, the campaign chosen. The driver starts the
# briefing's mission.
prelude() { # ACTIVATE DOWN RIGHT: what a press of each is, as "key 28" or "pad button a"
  local frame
  press() { printf '%s\n%s\n' "$1 ${2% *} down ${2##* }" "$(($1 + 2)) ${2% *} up ${2##* }"; }
  for frame in 10 30; do press $frame "$1"; done
  for frame in 45 55 65 75 85; do press $frame "$2"; done
  press 90 "$3"
  for frame in 100 115; do press $frame "$1"; done
}

tutorial() { # HANDS: plays it, then checks the run and that no other device was touched
  dir=$(game_dir)
  printf '%s\n' "[setup]" "display=window" "intro=1" "lang=eng" > "$dir/config.ini"
  mkdir -p "$work/run"
  python3 "$(dirname "$0")/aim_and_fire.py" "$game" "$dir" menus 6000 "$work/run" "$1" "$work/prelude.txt" \
    > "$work/summary.txt" || fail "the driver failed"
  cp "$work/run/live.jsonl" "$work/trace.jsonl"
  SUMMARY=$(tail -1 "$work/summary.txt") check_trace '
import os
s = json.loads(os.environ["SUMMARY"])
assert s["exit"] == 0 and s["won"] and s["level"] == 0, s
seen = []
for r in rows:
    if not seen or seen[-1] != r["gameState"]: seen.append(r["gameState"])
# intro, profiles, new soldier, main menu, briefing, loading, the tutorial
assert seen[:7] == [-1, 3, 10, 0, 11, 1, 2], seen
won = next(r for r in rows if r["missionOver"])
assert won["currentLevel"] == 0 and not won["freeMode"], (won["currentLevel"], won["freeMode"])
'
  [ -s "$dir/profiles/data.zqf" ] || fail "the new soldier was not saved"
}

case $check in
keys_tutorial)
  prelude "key 28" "key 208" "key 205" > "$work/prelude.txt" # Enter, Down, Right
  tutorial keys
  ! grep -q -e mouse -e pad "$work/run/journal.txt" || fail "the keyboard run touched the mouse or a pad"
  grep -q "key down 29" "$work/run/journal.txt" && grep -q "key down 18" "$work/run/journal.txt" ||
    fail "no shot or aim by keys"
  ;;
pad_tutorial)
  prelude "pad button a" "pad button dpdown" "pad button dpright" > "$work/prelude.txt"
  tutorial pad
  ! grep -q -e mouse -e key "$work/run/journal.txt" || fail "the pad run touched the keyboard or the mouse"
  grep -q "pad axis righttrigger 1" "$work/run/journal.txt" && grep -q "pad axis rightx" "$work/run/journal.txt" ||
    fail "no shot or aim by the pad"
  ;;
rebound_keys)
  # D and A swapped; the jump's line names a key nobody has, so W still jumps.
  dir=$(game_dir 1)
  printf '%s\n' "[setup]" "display=window" "intro=0" "log=1" "lang=eng" \
    "[keys]" "right = A, Left" "left = D, Right" "jump = W, Hyperspace" > "$dir/config.ini"
  run 1 260 "150 key down 32
180 key up 32
200 key down 30
230 key up 30
240 key down 17
242 key up 17"
  check_trace '
x = lambda f: P(rows[f])["x"]
assert x(180) < x(150) - 1, ("D did not walk left", x(150), x(180))
assert x(230) > x(200) + 1, ("A did not walk right", x(200), x(230))
assert max(P(r)["y"] for r in rows[241:260]) > P(rows[240])["y"] + 1, "W no longer jumps"
'
  grep -q 'config.ini \[keys\] jump' "$dir/debug.log" || fail "the bad line was not logged"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
