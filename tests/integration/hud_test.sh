#!/usr/bin/env bash
# What the player sees over a level: hud_test.sh CHECK GAME LEVEL_COMPILER DIST_DIR FIXTURE_SOURCES
# Each check plays a fixture level with --video null to find its moments in the trace and check the HUD's
# clocks, then plays it again in a real window under Xvfb (the same run, frame for frame) at 1280 x 1024
# and 800 x 600 (or the sizes in $BLOTVALE_PICTURE_SIZES) to take the pictures, kept in
# $BLOTVALE_KEEP_PICTURES when set.
source "$(dirname "$0")/scripted_runs.sh" "$@"
out=${BLOTVALE_KEEP_PICTURES:-$work/pictures}
mkdir -p "$out"

# configure KEY=VALUE...: the game folder's config.ini with these [setup] keys.
configure() { printf '%s\n' "[setup]" "display=window" "intro=0" "mouse_sens=1" "$@" > "$dir/config.ini"; }

# pictures NAME LEVEL LAST_FRAME "FRAME:LABEL ..." [MORE OPTIONS]: the run of $work/script.txt in a window
# at both sizes (and English once when LANGS says so), a picture at each frame given; no picture may be
# drawn out of its own proportions.
pictures() {
  local name=$1 start=(--level "$2") last=$3 shots=$4
  [[ $2 == campaign:* ]] && start=(--campaign "${2#campaign:}")
  shift 4
  for size in ${BLOTVALE_PICTURE_SIZES:-1280x1024 800x600}; do
    for lang in ${LANGS:-pl}; do
      [ "$lang" = eng ] && [ "$size" = 800x600 ] && continue
      configure "res_x=${size%x*}" "res_y=${size#*x}" "lang=$lang" ${extra_keys[@]+"${extra_keys[@]}"}
      local options=()
      for shot in $shots; do
        options+=(--screenshot "${shot%%:*}:$out/${name}_${shot#*:}_${size}_$lang.png")
      done
      xvfb-run -a -s "-screen 0 ${size}x24" "$game" --game-dir "$dir" --frames "$((last + 1))" --frame-ms 16 \
        --seed 1 "${start[@]}" --script "$work/script.txt" --trace "$work/gl.jsonl" "${options[@]}" "$@" \
        > "$work/gl.txt" 2>&1 || { cat "$work/gl.txt"; fail "$name at $size did not run"; }
      python3 - "$work/gl.jsonl" <<'PY' || fail "$name at $size drew pictures out of their proportions"
import json, sys
last = json.loads(open(sys.argv[1]).readlines()[-1])
assert last["screen"]["stretched"] == 0, last["screen"]
PY
      for shot in $shots; do
        [ -s "$out/${name}_${shot#*:}_${size}_$lang.png" ] || fail "no picture ${name}_${shot#*:} at $size"
      done
    done
  done
}

# frame_of PYTHON_EXPRESSION: the first frame of the trace for which the expression on r holds.
frame_of() {
  python3 - "$work/trace.jsonl" "$1" <<'PY'
import json, sys
rows = [json.loads(l) for l in open(sys.argv[1])]
P = lambda r: r["player"]
print(next(r["frame"] for r in rows if eval(sys.argv[2])))
PY
}

case $check in
stage)
  # Walk from frame 150 over the energy, two power-ups and into the hint; bullet time for a while; on to
  # the end: the level fades in, the hint fades in, the power-ups count down, the mission ends.
  dir=$(game_dir 1)
  configure
  run 1 1800 "150 key down 205
250 mouse down 2
320 mouse up 2"
  check_trace '
over_frame = next(i for i, r in enumerate(rows) if r["missionOver"])
# the level-start clock runs on game time (half a unit a second) and stops at 5
steps = [(b["introTimer"] - a["introTimer"], b["ATE"]) for a, b in zip(rows, rows[1:]) if b["introTimer"] < 5]
assert len(steps) > 100 and all(abs(d - ate * 0.0005) < 1e-4 for d, ate in steps), steps[:3]
assert rows[over_frame - 1]["introTimer"] == 5
first = next(i for i, r in enumerate(rows) if r["popups"])
alphas = [rows[first + i]["popups"][0]["alpha"] for i in range(8)]
assert [round(a, 2) for a in alphas[:6]] == [0.16, 0.32, 0.48, 0.64, 0.8, 0.96], alphas
assert alphas[6] == 1 and rows[first + 6]["popups"][0]["state"] == 2, alphas
over = over_frame
t = [r["endMissionTime"] for r in rows[over:over + 10]]
assert all(abs(b - a - 0.48) < 1e-3 for a, b in zip(t, t[1:])), t
left = next(i for i in range(over, len(rows)) if rows[i]["gameState"] != 2)
assert left - over == 937 and rows[left]["gameState"] == 4, (left - over, rows[left]["gameState"])
assert all(r["gameState"] != 2 for r in rows[left:])
'
  hint=$(($(frame_of 'r["popups"]') + 3))
  slow=$(frame_of 'P(r)["slowmo"] >= 4')
  over=$(frame_of 'r["missionOver"]')
  LANGS="pl eng" pictures stage 1 "$((over + 330))" "$hint:hint $slow:bullet_time $((over + 150)):end_title $((over + 330)):end_dark"
  ;;
campaign)
  # Profile 1 has reached the stage with a score: the score and the lives join the panels.
  dir=$(game_dir 1)
  mkdir -p "$dir/profiles"
  write_profiles "$dir/profiles/data.zqf" 1 3 1230
  configure
  run campaign:1 200 "150 key down 205"
  check_trace 'assert not play[-1]["freeMode"] and play[-1]["score"] == 1230 and P(play[-1])["lives"] == 3, play[-1]'
  pictures campaign campaign:1 199 "199:hud"
  ;;
low_health)
  # Two bots shoot a player who walks up to them and stands: the picture once one hit point is left.
  dir=$(game_dir 2)
  configure
  run 2 1100 "150 key down 205
250 key up 205"
  low=$(frame_of 'P(r)["life"] == 1 and not P(r)["dead"]')
  pictures low_health 2 "$((low + 20))" "$((low + 20)):hud"
  ;;
night_and_debug)
  # A night level's flashlight, then the debug console and markers over the stage.
  dir=$(game_dir 1)
  printf '%s\n' "150 key down 205" > "$work/script.txt"
  pictures night 7 200 "200:flashlight"
  extra_keys=(debug=1)
  pictures debug 1 200 "200:console"
  ;;
capture_the_flag)
  # The flag is at 125: "take the flag" as the level starts, "bring it home" once it is taken.
  dir=$(game_dir 5)
  configure
  run 5 1400 "150 key down 205
420 key up 205"
  check_trace '
# the start message runs out first (the clock holds at 5), then the flag message takes it on to 9
taken = next(i for i, r in enumerate(rows) if r["ctfFlagTaken"])
clock = [r["introTimer"] for r in rows[taken:]]
assert clock[0] < 5 and clock[-1] == 9, (clock[0], clock[-1])
assert all(a <= b for a, b in zip(clock, clock[1:]))
'
  back=$(frame_of 'r["ctfFlagTaken"] and r["introTimer"] >= 7')
  pictures ctf 5 "$back" "300:take_flag $back:bring_home"
  ;;
hint_controls)
  # The tutorial's hints picture the controls of the device used last: the default keys, keys of the
  # player's choosing, an Xbox pad and a PlayStation pad (made the device used last by a button that does
  # nothing in play). Pictures of the walking hint at once, and of the shooting one after a walk.
  dir=$(game_dir)
  configure
  pad_script() {
    printf '%s\n' "120 pad attach $1" "125 pad button down x" "127 pad button up x" "150 pad axis leftx 1"
  }
  # The card follows the device from the frame the game knows of it (a pad's press is known the frame after
  # it) or the next one: the pad's glyphs, then the keys again for a key that does nothing.
  run 0 260 "$(pad_script xbox)
200 key down 48
202 key up 48"
  check_trace '
move = [(r["popups"][0]["controls"], r["pad"]) for r in rows if r["popups"] and r["popups"][0]["slot"] == 1]
assert len(move) > 200, len(move)
expect = lambda pad: "keys" if pad["lastUsed"] == "keyboard" else pad["kind"]
assert all(shown in (expect(before), expect(now)) for (_, before), (shown, now) in zip(move, move[1:])), move
shown = [c for c, _ in move]
assert shown[0] == "keys" and "xbox" in shown and shown[-1] == "keys", sorted(set(shown))
'
  BLOTVALE_PICTURE_SIZES=${BLOTVALE_PICTURE_SIZES:-1280x800 800x600}
  printf '%s\n' "150 key down 205" > "$work/script.txt"
  LANGS="pl eng" pictures hints_keys 0 330 "140:move 330:shoot"
  pad_script xbox > "$work/script.txt"
  pictures hints_xbox 0 330 "140:move 330:shoot"
  pad_script playstation > "$work/script.txt"
  pictures hints_playstation 0 140 "140:move"
  extra_keys=("[keys]" "left = J, Left" "right = L, Right")
  pictures hints_rebound 0 140 "140:move"
  extra_keys=()
  # Until the walk the runs show the same world: the pictures differ only where the card's controls are,
  # in the upper right, and there clearly.
  for size in $BLOTVALE_PICTURE_SIZES; do
    PYTHONPATH="$(dirname "$0")" python3 - "$out" "$size" <<'PY' || fail "the hint's controls at $size"
import sys
from png_rows import read_png
out, size = sys.argv[1], sys.argv[2]
def picture(name):
    return read_png(f"{out}/hints_{name}_move_{size}_pl.png")
def differences(a, b):
    w, h, bpp, ra = picture(a)
    rb = picture(b)[3]
    box, count = [w, h, -1, -1], 0
    for y in range(h):
        if ra[y] == rb[y]:
            continue
        for x in range(w):
            p, q = ra[y][x * bpp:x * bpp + 3], rb[y][x * bpp:x * bpp + 3]
            if max(abs(i - j) for i, j in zip(p, q)) > 40:
                count += 1
                box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    return w, h, box, count
for a, b in [("keys", "xbox"), ("keys", "rebound"), ("xbox", "playstation")]:
    w, h, box, count = differences(a, b)
    assert count > w * h // 2000, (a, b, count)
    assert box[0] > w // 2 and box[3] < h // 2, (a, b, box)
PY
  done
  ;;
*)
  fail "unknown check $check"
  ;;
esac
echo "ok: $check"
