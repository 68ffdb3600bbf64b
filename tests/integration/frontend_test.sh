#!/usr/bin/env bash
# The front end in the real game: frontend_test.sh CHECK GAME LEVEL_COMPILER DIST_DIR FIXTURE_SOURCES
# Scripted runs with --video null are checked by their trace and by what profiles/data.zqf holds; the
# pictures check plays the same runs in a real window under Xvfb at 1280 x 1024 and 800 x 600 (or the
# sizes in $BLOTVALE_PICTURE_SIZES) in both languages, kept in $BLOTVALE_KEEP_PICTURES when set.
# Real X events need a display of their own, made before anything else is set up.
if [ "$1" = real_clicks ] && [ -z "${FRONTEND_TEST_IN_X:-}" ]; then
  exec xvfb-run -a -s "-screen 0 800x600x24" env FRONTEND_TEST_IN_X=1 bash "$0" "$@"
fi
source "$(dirname "$0")/scripted_runs.sh" "$@"
path=$(dirname "$0")/frontend_path.py
out=${BLOTVALE_KEEP_PICTURES:-$work/pictures}
mkdir -p "$out"

configure() { printf '%s\n' "[setup]" "display=window" "mouse_sens=1" "$@" > "$dir/config.ini"; }

# play SIZE FRAMES [OPTIONS]: the game from its start with the script in $work/script.txt, no level given.
play() {
  local size=$1 frames=$2
  shift 2
  configure "res_x=${size%x*}" "res_y=${size#*x}" ${keys[@]+"${keys[@]}"}
  "$game" --game-dir "$dir" --video null --frames "$frames" --frame-ms 16 --seed 1 \
    --script "$work/script.txt" --trace "$work/trace.jsonl" "$@" > "$work/out.txt" 2>&1 ||
    { cat "$work/out.txt"; fail "game exited non-zero"; }
}

# states: the trace's game states with repeats folded, as a Python list.
states_are() {
  check_trace "
seen = []
for r in rows:
    if not seen or seen[-1] != r['gameState']: seen.append(r['gameState'])
assert seen == $1, seen
assert all(r['gameStateName'].startswith('State') for r in rows)
${2:-}"
}

# profile SLOT: the slot's fields in the file, as Python literals for a check.
profile_check() {
  python3 - "$dir/profiles/data.zqf" "$1" "$2" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 176, len(data)
f = struct.unpack("<4iIB3x2iB3x2i", data[44 * int(sys.argv[2]):44 * int(sys.argv[2]) + 44])
p = dict(zip("head arms torso legs paint created reached score lives difficulty best".split(), f))
assert eval("(" + sys.argv[3] + ")"), p
PY
}

# prepared SLOT CREATED REACHED LIVES SCORE BEST: a profiles file with that slot set so, the others new.
prepared() {
  mkdir -p "$dir/profiles"
  python3 - "$dir/profiles/data.zqf" "$@" <<'PY'
import struct, sys
path, slot, created, reached, lives, score, best = sys.argv[1], *map(int, sys.argv[2:])
new = struct.pack("<4iIB3x2iB3x2i", 0, 0, 0, 0, 0xffff0000, 0, 0, 0, 5, 2, 0)
rec = struct.pack("<4iIB3x2iB3x2i", 1, 2, 2, 1, 0xff00ff00, created, reached, score, lives, 2, best)
open(path, "wb").write(b"".join(rec if i == slot else new for i in range(4)))
PY
}

# ending_script game_over|campaign_end|finished|closed W H: the clicks from the profiles screen on: slot 1
# restarts its last life in level 17 from the pause menu; slot 0 walks past the end of level 17, or (its
# campaign finished) goes straight to the campaign's end; then it leaves the campaign's end picture and
# opens the profiles screen. "closed": slot 0 is selected and the pointer rests on the main menu's level
# selection.
ending_script() {
  PYTHONPATH="$(dirname "$0")" python3 - "$@" <<'PY'
import sys
from menu_layout import MenuLayout
W, H = int(sys.argv[2]), int(sys.argv[3])
L = MenuLayout(W, H)
pair = L.pair()
def click(f, x, y): print(f"{f - 1} mouse at {int(x + 0.5)} {int(y + 0.5)}\n{f} mouse down 1\n{f + 1} mouse up 1")
if sys.argv[1] == "game_over":
    click(10, *L.profile_slot(1))  # slot 1
click(20, *pair)  # select
if sys.argv[1] == "closed":
    x, y = L.main_row(1)
    print(f"29 mouse at {int(x + 0.5)} {int(y + 0.5)}")  # onto level selection
    sys.exit()
click(30, *L.main_row(0))  # campaign
if sys.argv[1] != "finished":
    click(40, *pair)  # start
if sys.argv[1] == "game_over":
    print("100 key down 1\n103 key up 1")  # pause
    click(110, *L.pause_row(1))  # restart
else:
    leave = 1200 if sys.argv[1] == "campaign_end" else 60
    if sys.argv[1] == "campaign_end":
        print("60 key down 205")  # walk right, past the end
    click(leave, W / 2, H / 2)  # leave the campaign's end
    click(leave + 20, *L.main_row(2))  # profiles
PY
}

# wait_for PYTHON: until the expression holds on r, the last line of the running game's trace.
wait_for() {
  for _ in $(seq 1 300); do
    python3 - "$work/trace.jsonl" "$1" <<'PY' && return 0
import json, sys
try:
    r = json.loads(open(sys.argv[1]).read().splitlines()[-1])
except (IndexError, ValueError, OSError):
    sys.exit(1)
sys.exit(0 if eval(sys.argv[2]) else 1)
PY
    sleep 0.1
  done
  fail "the game never showed: $1"
}

# in_window SIZE LANG FRAMES "FRAME:LABEL ...": $work/script.txt played in a window under Xvfb, a picture
# LABEL_SIZE_LANG.png at each frame given.
in_window() {
  local size=$1 lang=$2 frames=$3 options=()
  for shot in $4; do options+=(--screenshot "${shot%%:*}:$out/${shot#*:}_${size}_$lang.png"); done
  xvfb-run -a -s "-screen 0 ${size}x24" "$game" --game-dir "$dir" --frames "$frames" --frame-ms 16 --seed 1 \
    --script "$work/script.txt" "${options[@]}" > "$work/gl.txt" 2>&1 ||
    { cat "$work/gl.txt"; fail "the run for $4 at $size did not run"; }
  for shot in $4; do
    [ -s "$out/${shot#*:}_${size}_$lang.png" ] || fail "no picture ${shot#*:} at $size in $lang"
  done
}

# frozen_level_shows SIZE LANG: the pause menu shows the level as it stopped, darkened: the lower fifth of
# its picture is the played frame's at 0.4 of the brightness, compared coarsely (the level runs on for the
# three frames between the two pictures).
frozen_level_shows() {
  local w=${1%x*} h=${1#*x} rmse
  local region="${w}x$((h / 5))+0+$((h - h / 5))"
  convert "$out/playing_$1_$2.png" -crop "$region" +repage -scale '32x8!' -evaluate multiply 0.4 "$work/level.png"
  convert "$out/pause_$1_$2.png" -crop "$region" +repage -scale '32x8!' "$work/behind_pause.png"
  # compare answers 1 for pictures that differ at all
  rmse=$(compare -metric RMSE "$work/level.png" "$work/behind_pause.png" null: 2>&1 | sed -E 's/.*\((.*)\)/\1/' || true)
  python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) < 0.03 else 1)" "$rmse" ||
    fail "the pause menu at $1 in $2 does not show the level behind it (difference $rmse)"
}

walkthrough_states='[-1, 3, 10, 0, 11, 1, 2, 5, 4, 0, 7, 0, 12, 13, 2, 5, 4, 0, 66]'

case $check in
walkthrough)
  # The whole path at both sizes; the game ends itself through the main menu's quit.
  dir=$(game_dir)
  for size in 1280x1024 800x600; do
    rm -rf "$dir/profiles"
    mkdir -p "$dir/profiles"
    keys=(intro=1)
    python3 "$path" "${size%x*}" "${size#*x}" script > "$work/script.txt"
    play "$size" 2000
    states_are "$walkthrough_states" '
played = [r for r in rows if r["gameState"] == 2]
assert {r["currentLevel"] for r in played} == {0, 1} and played[-1]["freeMode"], played[-1]
assert rows[-1]["gameState"] == 66 and len(rows) < 2000, len(rows)
assert all(r["profile"] == 0 for r in rows)
# the level has the pointer only while it is played; every screen and the pause menu free it (a frame
# that changes the state is traced with the pointer as that frame began)
steady = [b for a, b in zip(rows, rows[1:]) if a["gameState"] == b["gameState"]]
assert all(r["pointerCaptured"] == (r["gameState"] == 2) for r in steady)'
    # head and torso one up (arms follow the torso), blue paint, hard, set up with everything unlocked
    profile_check 0 'p["head"] == 1 and p["torso"] == 1 and p["arms"] == 1 and p["legs"] == 0 and
      p["paint"] == 0xff0000ff and p["difficulty"] == 3 and p["created"] == 1 and p["best"] == 18 and
      p["reached"] == 0'
    profile_check 1 'p["created"] == 0'
  done
  ;;
intro_clock)
  # The intro lasts 31 s of the engine's clock at any frame rate, then the profiles screen follows.
  dir=$(game_dir)
  keys=(intro=1)
  for ms in 10 40; do
    : > "$work/script.txt"
    play 800x600 $((33000 / ms)) --frame-ms "$ms"
    check_trace "
end = next(r['frame'] for r in rows if r['gameState'] == 3)
assert abs(end * $ms - 31000) <= 2 * $ms, end * $ms"
  done
  ;;
endings)
  # Slot 1 plays its last life in level 17: restarting from the pause menu ends the campaign (game over,
  # back to level 0, 5 lives, no score; what free play unlocked stays). Then slot 0 wins level 17: the
  # campaign ends, the trophy stands on the profiles screen.
  dir=$(game_dir 17)
  keys=(intro=0 res_x=800 res_y=600)
  prepared 1 1 17 0 250 9
  ending_script game_over 800 600 > "$work/script.txt"
  play 800x600 1100
  states_are '[3, 0, 11, 1, 2, 5, 15, 16, 0]' '
over = [r for r in rows if r["gameState"] == 16]
assert 820 <= len(over) <= 840, len(over)'
  profile_check 1 'p["created"] == 1 and p["reached"] == 0 and p["lives"] == 5 and p["score"] == 0 and p["best"] == 9'

  prepared 0 1 17 3 120 17
  ending_script campaign_end 800 600 > "$work/script.txt"
  play 800x600 1240
  states_are '[3, 0, 11, 1, 2, 6, 17, 0, 3]'
  profile_check 0 'p["reached"] == 666 and p["best"] == 18 and p["score"] == 120'
  ;;
pictures)
  # Every screen at both sizes in both languages, from the walkthrough played in a real window; then
  # game over, the campaign's end and the trophy from a prepared profile.
  dir=$(game_dir 17)
  for size in ${BLOTVALE_PICTURE_SIZES:-1280x1024 800x600}; do
    shots=$(python3 "$path" "${size%x*}" "${size#*x}" shots)
    for lang in pl eng; do
      python3 "$path" "${size%x*}" "${size#*x}" script > "$work/script.txt"
      rm -rf "$dir/profiles"
      mkdir -p "$dir/profiles"
      configure intro=1 "res_x=${size%x*}" "res_y=${size#*x}" "lang=$lang"
      in_window "$size" "$lang" 2000 "$shots"
      frozen_level_shows "$size" "$lang"
      # game over at its full title, the campaign's end, the trophy on the profiles screen, and the main
      # menu of a soldier who has not opened level selection yet (its entry grey, even under the pointer)
      for ending in "game_over 360 350:game_over" "finished 100 55:campaign_end 95:profiles_trophy" \
        "closed 45 40:main_menu_closed"; do
        read -r kind frames shots_of_ending <<< "$ending"
        case $kind in
        game_over) prepared 1 1 17 0 250 9 ;;
        finished) prepared 0 1 666 3 120 18 ;;
        closed) prepared 0 1 0 5 0 0 ;;
        esac
        ending_script "$kind" "${size%x*}" "${size#*x}" > "$work/script.txt"
        configure intro=0 "res_x=${size%x*}" "res_y=${size#*x}" "lang=$lang"
        in_window "$size" "$lang" "$frames" "$shots_of_ending"
      done
    done
  done
  ;;
shapes)
  # At every common screen shape, from 4:3 to 21:9, the walkthrough and the endings lay out every screen
  # with no picture drawn out of its own proportions (check_trace asserts that after every run).
  dir=$(game_dir 17)
  for size in 800x600 1280x720 1280x800 1280x1024 1920x1080 2560x1080; do
    rm -rf "$dir/profiles"
    mkdir -p "$dir/profiles"
    keys=(intro=1)
    python3 "$path" "${size%x*}" "${size#*x}" script > "$work/script.txt"
    play "$size" 2000
    states_are "$walkthrough_states" "assert rows[-1]['screen']['w'] == ${size%x*} and rows[-1]['screen']['h'] == ${size#*x}"
    for ending in "game_over 1 1 17 0 250 9 400" "finished 0 1 666 3 120 18 120" "campaign_end 0 1 17 3 120 17 1240"; do
      read -r kind slot created reached lives score best frames <<< "$ending"
      prepared "$slot" "$created" "$reached" "$lives" "$score" "$best"
      ending_script "$kind" "${size%x*}" "${size#*x}" > "$work/script.txt"
      keys=(intro=0)
      play "$size" "$frames"
      check_trace "assert len({r['gameState'] for r in rows}) > 2"
    done
  done
  ;;
real_clicks)
  # The walkthrough by real clicks (xdotool) in a window at 800 x 600 on the real clock, pictures of every
  # screen on the way; it ends by quitting from the main menu, so the trace is complete.
  dir=$(game_dir)
  mkdir -p "$dir/profiles"
  configure intro=1 res_x=800 res_y=600
  "$game" --game-dir "$dir" --trace "$work/trace.jsonl" > "$work/out.txt" 2>&1 &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Blotvale$' | head -1) || fail "no game window"
  # Xvfb has no window manager to give the new window the keyboard.
  xdotool windowfocus --sync "$window"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  sleep 1.5
  python3 "$path" 800 600 actions > "$work/actions.txt"
  # Each step waits for the game to show its screen, and each press is held until the game has acted
  # on it (a press and release within one slow frame would not be seen).
  while read -r action x y label state; do
    wait_for "r['gameState'] == $state and not r['latched']"
    sleep 0.3
    [ "$label" != - ] && import -window root "$out/real_${label}_800x600.png"
    if [ "$action" = escape ]; then
      xdotool keydown Escape
      wait_for "r['gameState'] != $state"
      xdotool keyup Escape
    else
      xdotool mousemove --sync $((X + x)) $((Y + y)) && sleep 0.3
      xdotool mousedown 1
      wait_for "r['latched'] or r['gameState'] != $state"
      xdotool mouseup 1
    fi
  done < "$work/actions.txt"
  for _ in $(seq 1 50); do kill -0 "$pid" 2> /dev/null || break; sleep 0.2; done
  wait "$pid" || { cat "$work/out.txt"; fail "the game did not end through its quit entry"; }
  states_are "$walkthrough_states"
  profile_check 0 'p["head"] == 1 and p["torso"] == 1 and p["paint"] == 0xff0000ff and p["difficulty"] == 3'
  ;;
*) fail "unknown check $check" ;;
esac
echo "ok $check"
