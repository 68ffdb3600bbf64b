#!/usr/bin/env bash
# The whole campaign played by the driver: campaign_test.sh CHECK GAME LEVEL_COMPILER DIST_DIR FIXTURE_SOURCES

source "$(dirname "$0")/scripted_runs.sh" "$@"

# reached_and_best FILE: the first profile's levelReached and bestLevel.
reached_and_best() {
  python3 -c "
import struct, sys
data = open(sys.argv[1], 'rb').read()
print(*struct.unpack_from('<i', data, 24), *struct.unpack_from('<i', data, 40))" "$1"
}

case $check in
won_from_new_profile)
  # Profile 1 is new (tutorial next, five lives, no score); the driver walks it through every briefing
  # and level until the campaign-end screen. Its journal then replays the same run.
  dir=$(game_dir)
  mkdir -p "$dir/profiles" "$work/run"
  write_profiles "$dir/profiles/data.zqf" 0 5 0
  cp "$dir/profiles/data.zqf" "$work/new_profile.zqf"
  python3 "$(dirname "$0")/aim_and_fire.py" "$game" "$dir" campaign:1 400000 "$work/run" > "$work/summary.txt" ||
    fail "the driver failed"
  cp "$work/run/moments.jsonl" "$work/trace.jsonl"
  SUMMARY=$(tail -1 "$work/summary.txt") check_trace '
import os
s = json.loads(os.environ["SUMMARY"])
assert s["exit"] == 0, s
assert not any(r["gameState"] == 16 for r in rows), "game over"
assert rows[-1]["gameState"] == 17, ("the campaign-end screen never came", rows[-1]["gameState"])
won = [r["currentLevel"] for r in rows if r["gameState"] == 2 and r["missionOver"] and not r["freeMode"]]
assert won == list(range(18)), ("levels won in turn", won)
for level in s["levels"]:
    print("level %(level)2d won after %(frames)6d frames, %(deaths)d deaths" % level)
'
  read -r reached best < <(reached_and_best "$dir/profiles/data.zqf")
  [ "$reached" = 666 ] && [ "$best" = 18 ] || fail "profile after the campaign: reached $reached, best $best"
  cp "$work/new_profile.zqf" "$dir/profiles/data.zqf"
  mkfifo "$work/replay.fifo"
  sha256sum < "$work/replay.fifo" > "$work/replay.sha256" &
  "$game" --game-dir "$dir" --video null --frames 400000 --frame-ms 16 --seed 1 --campaign 1 \
    --script "$work/run/journal.txt" --trace "$work/replay.fifo" > /dev/null 2>&1 || fail "the replay exited non-zero"
  wait
  [ "$(cut -d' ' -f1 "$work/replay.sha256")" = "$(cat "$work/run/trace.sha256")" ] ||
    fail "the journal does not replay the run"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
