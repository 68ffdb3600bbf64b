#!/usr/bin/env bash
# Scripted runs of the player's soldier: player_test.sh CHECK GAME LEVEL_COMPILER DIST_DIR FIXTURE_SOURCES

run_options=(--god-mode) # the bots cannot hurt the scripted player
source "$(dirname "$0")/scripted_runs.sh" "$@"

# Scripts start at frame 150, once the smoothed frame time has settled near 16 ms.

case $check in
walk_and_pickups)
  dir=$(game_dir 1)
  run 1 700 "150 key down 205"
  check_trace '
start = next(i for i, r in enumerate(rows) if P(r)["speed"] > 0)
top = next(i for i, r in enumerate(rows) if P(r)["speed"] == 3)
assert (top - start) * 16 <= 80, ("top speed 3 after", (top - start) * 16, "ms")
assert P(rows[start])["ammo"] == 20, "the first frame reloads"
# clips: 2 at start, 1 after the reload, 2 after the magazine, 5 at the station; the last magazine stays.
clips = [P(r)["clips"] for r in play]
assert clips[0] == 1 and 2 in clips and clips[-1] == 5, sorted(set(clips))
assert play[-1]["goodies"] == 2, play[-1]["goodies"] # the station and the last magazine
over = next(r for r in rows if r["missionOver"])
assert P(over)["x"] > 130, P(over)
assert P(over)["legs"] in [str(i) for i in range(8)]
'
  ;;
jump)
  dir=$(game_dir 1)
  run 1 300 "150 key down 200
152 key up 200"
  check_trace '
ground = P(rows[149])["y"]
assert P(rows[149])["vspeed"] == 0, P(rows[149])
peak = max(P(r)["y"] for r in rows[150:])
assert 2.4 < peak - ground <= 2.6, peak - ground
assert any(P(r)["anim"] == "jump" for r in rows[150:])
assert P(rows[-1])["vspeed"] == 0 and abs(P(rows[-1])["y"] - ground) < 1e-3, P(rows[-1])
'
  ;;
duck)
  dir=$(game_dir 1)
  run 1 300 "150 key down 205
180 key down 208
180 mouse down 1
260 key up 208
280 mouse up 1"
  check_trace '
ducked = [r for r in rows[181:260]]
assert all(P(r)["duck"] and P(r)["anim"] == "duck" and P(r)["top"] == -0.15 for r in ducked)
assert P(ducked[-1])["speed"] == 0, P(ducked[-1])
# the frame the button goes down still stands (fire comes before the duck step)
assert len(set(P(r)["ammo"] for r in ducked)) == 1, "fired while ducking"
assert P(rows[-1])["ammo"] < 20, "no shot after standing up"
'
  ;;
wall)
  dir=$(game_dir 2)
  run 2 800 "150 key down 205"
  check_trace '
hit = [r for r in rows if r["col_x"]]
assert hit, "never touched the wall"
assert max(P(r)["x"] for r in rows) < 129 - 0.45 + 0.1, max(P(r)["x"] for r in rows)
assert P(rows[-1])["speed"] <= 0.8 and not rows[-1]["missionOver"]
'
  ;;
underside_and_platform)
  dir=$(game_dir 2)
  run 2 800 "150 key down 205
150 key down 200"
  check_trace '
stood = [r for r in rows if P(r)["boxfloor"] == 12 and P(r)["vspeed"] == 0]
assert stood, "never stood on the platform"
first_stand = rows.index(stood[0])
assert any(12 > P(r)["y"] > 10 + 1.47 for r in rows[:first_stand]), "platform not passed from below"
bumps = [r for r in rows if r["col_y"]]
assert bumps, "never hit the hanging block"
assert all(P(r)["vspeed"] < 0 for r in bumps), [P(r) for r in bumps]
'
  ;;
bullet_time)
  dir=$(game_dir 1)
  run 1 400 "150 mouse down 2
150 mouse down 1
230 mouse up 2
230 mouse up 1"
  check_trace '
deep = [r for r in rows[150:230] if P(r)["slowmo"] == 8]
assert deep, "slow motion never reached 8"
# game time runs at an eighth (the frame after the ramp ends still used the last ramp value)
assert all(abs(r["ATE"] - r["frameTime"] / 8) < 1e-3 for r in deep[1:])
# and the timers with it: the shot cadence counts down by an eighth of the frame
drops = [a["shootTimer"] - b["shootTimer"] for a, b in zip(deep, deep[1:]) if b["shootTimer"] > 0]
assert drops and all(abs(d - 0.016 / 8) < 2e-4 for d in drops), drops
assert any(P(r)["bullettime"] for r in deep)
pitches = [r["shootPitch"] for r in deep if r["shootPitch"] >= 0]
assert pitches and min(pitches) <= 0.55, pitches
assert P(rows[-1])["slowmo"] == 1 and not P(rows[-1])["bullettime"]
'
  ;;
capture_the_flag)
  dir=$(game_dir 5)
  run 5 1300 "150 key down 205
560 key up 205
561 key down 203"
  check_trace '
taken = next(i for i, r in enumerate(rows) if r["ctfFlagTaken"])
assert P(rows[taken])["x"] >= 130 and not rows[taken]["missionOver"], rows[taken]
over = next(r for r in rows if r["missionOver"])
assert P(over)["x"] <= 100, P(over)
'
  ;;
play_apart_from_drawing)
  # The same script at the lowest and the highest graphics detail plays the same game; the live particles,
  # a cosmetic count, are all that may differ. A run repeats to the byte.
  dir=$(game_dir 3)
  script="150 key down 205
215 key down 200
330 key up 200
330 mouse down 1
360 mouse up 1
420 mouse down 2
480 mouse up 2"
  for detail in 1 3 3; do
    printf '%s\n' "[setup]" "display=window" "intro=0" "mouse_sens=1" "gfx_detail=$detail" > "$dir/config.ini"
    run 3 700 "$script"
    n=$work/detail$detail.jsonl
    [ -f "$n" ] && n=$work/again.jsonl
    mv "$work/trace.jsonl" "$n"
  done
  cmp -s "$work/detail3.jsonl" "$work/again.jsonl" || fail "two runs of one script differ"
  cp "$work/detail1.jsonl" "$work/trace.jsonl"
  check_trace '
inside = [r for r in play[216:330] if abs(P(r)["x"] - 120) < 4.5]
assert len(inside) > 10, len(inside)
assert all(P(r)["vspeed"] == 0 for r in inside), "jumped inside the house the low detail does not draw"
rows3 = [json.loads(l) for l in open(sys.argv[1].replace("trace.jsonl", "detail3.jsonl"))]
assert len(rows3) == len(rows)
for a, b in zip(rows, rows3):
    a.pop("particles"), b.pop("particles")
    assert a == b, ("graphics detail changed the play at frame", a["frame"])
assert any(B(r)["x"] != 150 for r in play), "the bots never walked"
'
  ;;
pause_with_fire_held)
  # Fire held through Escape with the aim's pointer over each row of the pause menu (800 x 600: resume
  # 300, restart 335, controls 370, leave 405) and over none: the menu opens with the pointer at the middle and acts
  # on nothing until the button is released and pressed again; that fresh press, a click quicker than a
  # frame, then does its row's work.
  dir=$(game_dir 1)
  for row in "300 2" "335 14" "370 18" "405 4" "100 5"; do
    read -r y after <<< "$row"
    run 1 300 "200 mouse at 400 $y
210 mouse down 1
220 key down 1
225 key up 1
260 mouse up 1
270 mouse at 400 $y
275 mouse down 1
275 mouse up 1"
    check_trace "
held = rows[221:275]
states = [r['gameState'] for r in held]
assert set(states) == {5}, ('y $y: the pause did not hold', sorted(set(states)))
paused = next(r for r in rows if r['gameState'] == 5)
assert paused['stateChange'] == {'from': 2, 'to': 5, 'frame': paused['frame']}, paused['stateChange']
assert all(r['mouseX'] == 400 and r['mouseY'] == 300 and r['hovered'] == 0 for r in held[:39]), held[0]
fresh = [r['gameState'] for r in rows[275:]]
assert $after in fresh and not {4, 14, 15} - {$after} & set(fresh), ('y $y', sorted(set(fresh)))
"
  done
  ;;
levels)
  # Every shipped level walked from start_x to its end (and back home in capture-the-flag levels),
  # jumping all the way past the bots (which cannot hurt him here).
  [ -f "$dist/lvl/level18/info.zqi" ] || fail "no compiled levels in $dist/lvl"
  dir=$(game_dir)
  for n in ${PLAYER_LEVELS:-$(seq 0 18)}; do
    info=$dir/lvl/level$n/info.zqi
    read -r sx ex ctf maxx < <(python3 - "$info" <<'PY'
import configparser, sys
c = configparser.ConfigParser(); c.read(sys.argv[1])
m = c["main"]
print(m.get("start_x", "0"), m.get("end_x", "1024"), m.get("ctf_mode", "0"), m.get("max_x", "1024"))
PY
)
    # 0.096 units a frame at top speed; twice that for the jumps and slopes.
    frames=$(python3 -c "print(int(2 * (min($ex, $maxx) - $sx) / 0.096) + 450)")
    script="150 key down 205
150 key down 200"
    total=$frames
    if [ "$ctf" = 1 ]; then
      script="$script
$frames key up 205
$((frames + 1)) key down 203"
      total=$((2 * frames))
    fi
    run "$n" "$total" "$script"
    LEVEL=$n EX=$ex MAXX=$maxx CTF=$ctf check_trace '
import os
n, ex, maxx, ctf = int(os.environ["LEVEL"]), float(os.environ["EX"]), float(os.environ["MAXX"]), os.environ["CTF"] == "1"
xs = [P(r)["x"] for r in rows]
if ex > maxx:
    assert max(xs) >= maxx - 0.5, ("level", n, "stuck at", max(xs))
elif ctf:
    assert any(r["ctfFlagTaken"] for r in rows), ("level", n, "flag not reached, stuck at", max(xs))
    assert rows[-1]["missionOver"], ("level", n, "not back home, at", xs[-1])
else:
    assert rows[-1]["missionOver"], ("level", n, "end not reached, stuck at", max(xs))
assert not any(P(r)["dead"] for r in rows), ("level", n, "died")
' || fail "level $n"
    echo "level $n walked"
  done
  ;;
*)
  fail "unknown check $check"
  ;;
esac
