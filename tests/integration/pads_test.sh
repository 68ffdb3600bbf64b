#!/usr/bin/env bash
# Playing with pads in the real game: pads_test.sh CHECK GAME LEVEL_COMPILER DIST_DIR FIXTURE_SOURCES. The
# pads are SDL's virtual joysticks plugged in by the script, so SDL's game-controller layer sees them as
# real pads, on the null video back end.

run_options=(--god-mode) # the bots cannot hurt the scripted player, but in the hit's check
source "$(dirname "$0")/scripted_runs.sh" "$@"

# Scripts start at frame 150, once the smoothed frame time has settled near 16 ms; a pad's change in frame
# F is read by the game in frame F + 1.

case $check in
plugged_in_pad_drives)
  # No pad until frame 150; then the stick walks, A jumps, B ducks and the right trigger fires.
  dir=$(game_dir 1)
  run 1 420 "150 pad attach
160 pad axis leftx 1
200 pad axis leftx 0
240 pad button down a
242 pad button up a
300 pad button down b
330 pad button up b
360 pad axis righttrigger 1
362 pad axis righttrigger 0"
  check_trace '
assert not rows[149]["pad"]["connected"] and rows[150]["pad"]["connected"], (rows[149]["pad"], rows[150]["pad"])
assert rows[150]["pad"]["lastUsed"] == "keyboard" and rows[161]["pad"]["lastUsed"] == "pad"
assert all(P(r)["speed"] == 0 for r in rows[150:161]), "walked before the stick moved"
assert all(P(r)["speed"] > 0 for r in rows[162:201]), [P(r)["speed"] for r in rows[158:203]]
ground = P(rows[240])["y"]
assert P(rows[240])["vspeed"] == 0 and max(P(r)["y"] for r in rows[241:300]) - ground > 2, "no jump"
assert not P(rows[300])["duck"] and all(P(r)["duck"] for r in rows[302:330]), "no duck"
assert not P(rows[335])["duck"]
assert P(rows[361])["ammo"] == P(rows[360])["ammo"] - 1, (P(rows[360])["ammo"], P(rows[361])["ammo"])
assert P(rows[-1])["ammo"] == P(rows[361])["ammo"], "fired after the trigger was let go"
'
  ;;
unplugged_pad_pauses)
  # The pad in use pulled out mid-level opens the pause menu, as Escape does: without a window, and in a
  # real one under Xvfb, where the window's event pump hands SDL's pad events over.
  dir=$(game_dir 1)
  script="150 pad attach
160 pad axis leftx 1
200 pad detach"
  paused='
assert all(r["gameState"] == 2 for r in rows[150:201]), "paused before the pad went"
assert P(rows[199])["speed"] > 0, "the pad did not walk"
paused = next(r for r in rows if r["gameState"] == 5)
assert paused["stateChange"] == {"from": 2, "to": 5, "frame": 201}, paused["stateChange"]
assert not paused["pad"]["connected"]
assert all(r["gameState"] == 5 for r in rows[201:]), "the pause did not hold"
# The menu centres the pointer: that is no use of the mouse.
assert rows[-1]["pad"]["lastUsed"] == "pad", rows[-1]["pad"]
'
  run 1 260 "$script"
  check_trace "$paused"
  window_game=$work/in-xvfb.sh
  printf '#!/bin/sh\nexec xvfb-run -a -s "-screen 0 800x600x24" "%s" "$@"\n' "$game" > "$window_game"
  chmod +x "$window_game"
  game=$window_game
  run 1 260 "$script" --video gl
  check_trace "$paused"
  ;;
last_pad_used_drives)
  # Two pads, an Xbox one and a PlayStation one: the first one walks right; the second one's jump takes the drive (the first stick, still
  # held, walks no more); a fresh push on the first one's stick takes it back.
  dir=$(game_dir 1)
  run 1 420 "150 pad 1 attach
150 pad 2 attach playstation
160 pad 1 axis leftx 1
220 pad 2 button down a
222 pad 2 button up a
320 pad 1 axis leftx 0
321 pad 1 axis leftx -1"
  check_trace '
assert rows[150]["pad"]["connected"] and rows[150]["pad"]["kind"] == "xbox", rows[150]["pad"]
assert rows[221]["pad"]["kind"] == "playstation" and rows[322]["pad"]["kind"] == "xbox"
assert P(rows[219])["speed"] > 0 and P(rows[219])["vspeed"] == 0
ground = P(rows[220])["y"]
assert max(P(r)["y"] for r in rows[221:320]) - ground > 2, "the second pad did not jump"
assert all(P(r)["speed"] == 0 for r in rows[260:320]), "the first pad still walked"
assert all(P(r)["speed"] < 0 for r in rows[324:]), [P(r)["speed"] for r in rows[318:330]]
'
  ;;
right_stick_aims)
  # A push inside the dead zone leaves the aim alone; a full push up raises it, a full push right
  # moves the cursor right.
  dir=$(game_dir 1)
  run 1 320 "150 pad attach
160 pad axis rightx 0.15
160 pad axis righty -0.1
200 pad axis rightx 0
200 pad axis righty -1
230 pad axis righty 0
260 pad axis rightx 1
280 pad axis rightx 0"
  check_trace '
# The cursor stays put (the angle may still creep as the camera settles).
still = [(r["aimx"], r["aimy"]) for r in rows[158:201]]
assert len(set(still)) == 1, ("the dead zone aimed", sorted(set(still)))
up = [r["aimy"] for r in rows[200:232]]
assert up[0] == 0 and up[-1] == 8, up # up to the top of the range of the cursor
assert all(b > a for a, b in zip(up[1:], up[2:]) if a < 8), up
assert P(rows[231])["angle"] > P(rows[200])["angle"] + 5, (P(rows[200])["angle"], P(rows[231])["angle"])
assert len({r["aimy"] for r in rows[232:]}) == 1, "the aim kept rising after the stick came back"
right = [r["aimx"] for r in rows[260:282]]
assert all(b > a for a, b in zip(right[1:20], right[2:21])), right
'
  ;;
mapping_file)
  # gamecontrollerdb.txt in the game folder describes pads SDL does not know: here the harness pad again
  # (named by the GUID the log gives it) with A and B swapped, so A ducks. A file SDL cannot read is told
  # in the log and the pads work on.
  dir=$(game_dir 1)
  printf '%s\n' "[setup]" "display=window" "intro=0" "log=1" "lang=eng" > "$dir/config.ini"
  script="150 pad attach
160 pad button down a"
  printf 'this is no mapping\n' > "$dir/gamecontrollerdb.txt"
  run 1 200 "$script"
  grep -q "Cannot read the pad mappings: .*gamecontrollerdb.txt" "$dir/debug.log" || fail "no log line for a bad file"
  check_trace 'assert max(P(r)["y"] for r in rows[161:]) > P(rows[160])["y"] + 1, "A did not jump"'
  guid=$(sed -n 's/^Pad connected: .* (\([0-9a-f]*\))$/\1/p' "$dir/debug.log" | head -1)
  [ ${#guid} = 32 ] || fail "no pad GUID in the log: $(grep Pad "$dir/debug.log")"
  buttons="back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,leftshoulder:b9,rightshoulder:b10"
  buttons="$buttons,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,x:b2,y:b3"
  axes="leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5"
  printf '%s,Swapped pad,a:b1,b:b0,%s,%s,platform:Linux,\n' "$guid" "$buttons" "$axes" > "$dir/gamecontrollerdb.txt"
  run 1 200 "$script"
  ! grep -q "Cannot read the pad mappings" "$dir/debug.log" || fail "the good file was refused"
  check_trace '
assert all(P(r)["duck"] for r in rows[162:]) and all(P(r)["vspeed"] == 0 for r in rows[161:]), "A did not duck"
'
  ;;
hit_rumbles)
  # A sentry's ball hits the player, who walks up to it with the pad: the pad rumbles in the hit's frame.
  run_options=()
  dir=$(game_dir 3)
  run 3 1200 "150 pad attach
150 pad axis leftx 1
270 pad axis leftx 0"
  check_trace '
life0 = P(rows[0])["life"]
hit = next(i for i, r in enumerate(rows) if P(r)["life"] != life0)
assert all(r["pad"]["rumbles"][0] == 0 for r in rows[:hit]), "rumbled before the hit"
assert rows[hit]["pad"]["rumbles"][0] == 1, rows[hit]["pad"]
'
  ;;
*)
  fail "unknown check $check"
  ;;
esac
