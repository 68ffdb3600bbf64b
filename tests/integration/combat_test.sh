#!/usr/bin/env bash
# Scripted fights: combat_test.sh CHECK GAME LEVEL_COMPILER DIST_DIR FIXTURE_SOURCES
# Every fixture level is flat ground at 10 with the player starting at 100 and bots from 120 on (the
# compiler keeps bots 20 from the start); the player walks from frame 150 to 270 and stops near 114.

source "$(dirname "$0")/scripted_runs.sh" "$@"

walk="150 key down 205
270 key up 205"

case $check in
one_ball_kills_rookie)
  # A type-1 bot that never thinks (it cannot dodge) 6 ahead; one shot at frame 330.
  dir=$(game_dir 1)
  run 1 500 "$walk
330 mouse down 1
331 mouse up 1" --god-mode
  check_trace '
before = rows[329]
assert B(before)["type"] == 1 and B(before)["health"] == 1 and before["bots"] == 1, B(before)
assert P(before)["speed"] == 0 and 5 < B(before)["x"] - P(before)["x"] < 7, (P(before), B(before))
assert P(rows[-1])["ammo"] == P(before)["ammo"] - 1, "not exactly one ball fired"
hit = next(i for i, r in enumerate(rows) if r["score"] != before["score"])
assert rows[hit]["score"] == before["score"] + 10, rows[hit]["score"]
assert abs(P(rows[hit])["btenergy"] - P(before)["btenergy"] - 0.5) < 1e-4, P(rows[hit])
assert B(rows[hit])["health"] == 0 and B(rows[hit])["dying"], B(rows[hit])
assert rows[hit]["bots"] == 0 and rows[hit]["dyingBots"] == 1
assert before["goodies"] == 0 and rows[hit]["goodies"] == 1, "no drop (g=1) where the bot died"
# the death animation lasts the one-second "kill" timer, then the slot is free
freed = next(i for i in range(hit, len(rows)) if not B(rows[i])["dying"])
assert 55 <= freed - hit <= 70, ("slot freed after", freed - hit, "frames")
assert rows[freed]["dyingBots"] == 0 and rows[-1]["bots"] == 0
assert rows[-1]["score"] == before["score"] + 10, "the dead bot still scored"
'
  ;;
veteran_takes_five)
  # A type-5 bot that never thinks, 6 ahead; the button held until well after five balls landed.
  dir=$(game_dir 2)
  run 2 700 "$walk
330 mouse down 1
520 mouse up 1" --god-mode
  check_trace '
before = rows[329]
assert B(before)["type"] == 5 and B(before)["health"] == 5, B(before)
healths, scores = [B(before)["health"]], [before["score"]]
for a, b in zip(rows[329:], rows[330:]):
    if B(b)["health"] != B(a)["health"]:
        # one step per hit, each worth 10 points, in the same frame
        assert B(b)["health"] == B(a)["health"] - 1, (B(a), B(b))
        assert b["score"] == a["score"] + 10, (a["score"], b["score"])
        healths.append(B(b)["health"])
assert healths == [5, 4, 3, 2, 1, 0], healths
fired = P(before)["ammo"] - min(P(r)["ammo"] for r in rows[330:])
assert fired > 5, ("balls fired", fired)
death = next(i for i, r in enumerate(rows) if B(r)["health"] == 0)
assert B(rows[death])["dying"] and all(B(r)["health"] > 0 and not B(r)["dying"] for r in rows[:death])
assert rows[-1]["score"] == before["score"] + 50, rows[-1]["score"]
assert before["goodies"] == 0 and rows[death]["goodies"] == 1, "no drop (g=1) where the bot died"
assert abs(P(rows[-1])["btenergy"] - P(before)["btenergy"] - 0.5) < 1e-4, P(rows[-1])
'
  ;;
bot_ball_hurts_player)
  # A type-1 bot that fires at the player; he stays more than 2.5 away, so only balls can hurt him.
  dir=$(game_dir 3)
  run 3 1200 "$walk"
  check_trace '
life0 = P(rows[0])["life"]
hit = next(i for i, r in enumerate(rows) if P(r)["life"] != life0)
assert P(rows[hit])["life"] == life0 - 1, P(rows[hit])
assert all(abs(B(r)["x"] - P(r)["x"]) > 2.5 for r in rows[:hit + 1]), "the bot touched the player"
# the balls move after the player, so the hit they flag is taken on his next update
assert rows[hit - 1]["balls"] < rows[hit - 2]["balls"], "no ball ended just before the hit"
assert not P(rows[hit - 1])["godmode"] and P(rows[hit])["godmode"]
end = next(i for i in range(hit, len(rows)) if not P(rows[i])["godmode"])
# two seconds at 16 ms a frame
assert 120 <= end - hit <= 130, ("invulnerable for", end - hit, "frames")
assert all(P(r)["life"] == life0 - 1 for r in rows[hit:end]), "hurt while invulnerable"
'
  ;;
free_mode_death_restarts)
  # Three type-5 bots fire until the player dies; free mode starts the level again.
  dir=$(game_dir 12)
  run 12 2500 "$walk"
  check_trace '
assert all(r["freeMode"] for r in rows)
life0, lives0 = P(rows[0])["life"], P(rows[0])["lives"]
start_x = P(rows[0])["x"]
dead = next(i for i, r in enumerate(rows) if P(r)["dead"])
assert P(rows[dead])["life"] <= 0 and P(rows[dead])["lives"] == lives0, P(rows[dead])
restart = next(i for i in range(dead, len(rows)) if rows[i]["gameState"] == 14)
# the one-second dying sequence comes first (longer in game time as the slow motion deepens)
assert restart - dead >= 60, restart - dead
assert all(r["gameState"] == 2 for r in rows[:restart])
back = next(i for i in range(restart, len(rows)) if rows[i]["gameState"] == 2)
again = P(rows[back])
assert abs(again["x"] - start_x) < 1e-3 and start_x == 100, again
assert again["life"] == life0 and again["lives"] == lives0 and not again["dead"], again
assert rows[back]["bots"] == 3 and all(B(r)["health"] == 5 for r in rows[back:back + 1])
'
  ;;
campaign_death_costs_a_life)
  # The same three type-5 bots in the campaign of profile 1, who has reached level 12 with five lives:
  # dying costs a life, kept in the profiles file, and the level starts again.
  dir=$(game_dir 12)
  mkdir -p "$dir/profiles"
  write_profiles "$dir/profiles/data.zqf" 12 5 120
  run campaign:1 2500 "$walk"
  check_trace '
assert all(not r["freeMode"] for r in rows) and play[0]["currentLevel"] == 12, play[0]
assert P(play[0])["lives"] == 5, P(play[0])
dead = next(i for i, r in enumerate(rows) if P(r)["dead"])
assert P(rows[dead])["lives"] == 4, P(rows[dead])
back = next(i for i in range(dead, len(rows)) if rows[i]["gameState"] == 2 and not P(rows[i])["dead"])
again = P(rows[back])
assert rows[back]["currentLevel"] == 12 and again["lives"] == 4 and again["x"] == 100, again
assert again["life"] == P(play[0])["life"], again
'
  python3 -c "
import struct, sys
data = open(sys.argv[1], 'rb').read()
assert len(data) == 176 and data[32] == 4 and struct.unpack_from('<i', data, 24)[0] == 12, data[:44]" \
    "$dir/profiles/data.zqf" || fail "the lost life is not in the profiles file"
  ;;
played_for_real)
  # Shipped levels won without god mode by a driver that walks on, stops at each bot it sees, aims at
  # it and fires; the journal of what it sent replays the same run as a plain script.
  dir=$(game_dir)
  for n in 1 2 4 9 15 18; do
    mkdir -p "$work/level$n"
    python3 "$(dirname "$0")/aim_and_fire.py" "$game" "$dir" "$n" 20000 "$work/level$n" > "$work/summary.txt" ||
      fail "level $n: the driver failed"
    cp "$work/level$n/live.jsonl" "$work/trace.jsonl"
    SUMMARY=$(tail -1 "$work/summary.txt") check_trace '
import os
s = json.loads(os.environ["SUMMARY"])
assert s["won"] and s["exit"] == 0, s
assert not any(P(r)["dead"] for r in rows), ("died", s)
start = play[0]["bots"]
end = play[-1]["bots"]
assert start - end >= 3, ("level", s["level"], "bots at the start", start, "and the end", end)
# every bot down took at least one ball from the player: ten points a hit
assert play[-1]["score"] - play[0]["score"] >= 10 * (start - end), s
' || fail "level $n"
    "$game" --game-dir "$dir" --video null --frames "$(($(wc -l < "$work/trace.jsonl")))" --frame-ms 16 --seed 1 \
      --level "$n" --script "$work/level$n/journal.txt" --trace "$work/replay.jsonl" > /dev/null 2>&1 ||
      fail "level $n: the replay exited non-zero"
    cmp -s "$work/trace.jsonl" "$work/replay.jsonl" || fail "level $n: the journal does not replay the run"
    echo "level $n won: $(tail -1 "$work/summary.txt")"
  done
  ;;
*)
  fail "unknown check $check"
  ;;
esac
