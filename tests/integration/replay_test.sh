#!/usr/bin/env bash
# Replays in the real game: replay_test.sh CHECK GAME LEVEL_COMPILER DIST_DIR FIXTURE_SOURCES
# A fixture stage (flat ground, the end 50 units from the start) is won by script; its run is saved by the
# game's own recording, watched, and the watch must play the level exactly as it was played.
source "$(dirname "$0")/scripted_runs.sh" "$@"
out=${BLOTVALE_KEEP_PICTURES:-$work/pictures}
mkdir -p "$out"

configure() { printf '%s\n' "[setup]" "display=window" "intro=0" "mouse_sens=1" "lang=eng" "log=1" "$@" > "$dir/config.ini"; }

# Walk right, fire, bullet time, a stop and on to the end marker.
walk_script='150 key down 205
200 mouse down 1
230 mouse up 1
250 mouse down 2
320 mouse up 2
500 key up 205
520 key down 205'

# same_play A_FROM A_TO B_FROM [FILE_B]: the trace's level frames A_FROM..A_TO-1 against as many frames
# from B_FROM (of FILE_B, else of the same trace): every field of the play alike, the menus' and the
# pointer's left out.
same_play() {
  python3 - "$work/trace.jsonl" "$1" "$2" "$3" "${4:-$work/trace.jsonl}" <<'PY' || fail "the watch did not play the run as it was played"
import json, sys
a_rows = [json.loads(l) for l in open(sys.argv[1])]
b_rows = [json.loads(l) for l in open(sys.argv[5])]
a0, a1, b0 = (int(v) for v in sys.argv[2:5])
played = [r for r in a_rows if a0 <= r["frame"] < a1]
watched = [r for r in b_rows if r["frame"] >= b0][:len(played)]
assert len(played) > 700 and len(watched) == len(played), (len(played), len(watched))
assert all(r["watch"]["on"] for r in watched) and not any(r["watch"]["on"] for r in played)
# a watch awards no medals: the run it shows has had its award
ui = {"frame", "stateChange", "pointerCaptured", "mouseX", "mouseY", "hovered", "latched", "focus", "keysInUse",
      "watch", "ghost", "medalAward"}
for i, (p, w) in enumerate(zip(played, watched)):
    diff = {k: (p[k], w.get(k)) for k in p if k not in ui and p[k] != w.get(k)}
    assert not diff, ("frame %d of the run" % i, diff)
print("watched %d frames alike" % len(played))
PY
}

# win_stage: the stage won once by script in $dir, which then holds its replays (last and best).
win_stage() {
  configure
  run 1 1000 "$walk_script"
  [ -s "$dir/replays/p1-level01-best.bvreplay" ] || fail "no replay saved"
}

case $check in
watched_as_played)
  # Won, then "watch replay" taken with Enter at the end of the mission: the watch replays the run frame
  # for frame. A second start of the program watches the saved file and plays it alike again.
  dir=$(game_dir 1)
  configure
  run 1 1000 "$walk_script"
  over=$(python3 -c "
import json, sys
print(next(json.loads(l)['frame'] for l in open(sys.argv[1]) if json.loads(l)['missionOver']))" "$work/trace.jsonl")
  asked=$((over + 60))
  rm -rf "$dir/replays"
  run 1 $((asked + 1200)) "$walk_script
$asked key down 28
$((asked + 5)) key up 28"
  check_trace "
asked = $asked
states = [r['gameState'] for r in rows if r['frame'] in (asked, asked + 1, asked + 2)]
assert states == [4, 19, 2], states
watched = [r for r in rows if r['watch']['on']]
assert watched and watched[-1]['watch']['ended'], watched[-1]['watch']
# recorded up to the frame the level was left in
assert watched[-1]['watch']['frames'] == asked + 1, watched[-1]['watch']
# the end of the watch stays on the screen: the game never left for the menu by itself
assert all(r['gameState'] == 2 for r in watched)"
  same_play 0 "$asked" "$((asked + 2))"
  for kind in last best; do
    [ -s "$dir/replays/p1-level01-$kind.bvreplay" ] || fail "no $kind replay saved"
  done
  cp "$work/trace.jsonl" "$work/first.jsonl"
  "$game" --game-dir "$dir" --video null --frames 1200 --frame-ms 16 --seed 7 \
    --watch "$dir/replays/p1-level01-best.bvreplay" --trace "$work/second.jsonl" > "$work/out.txt" 2>&1 ||
    { cat "$work/out.txt"; fail "the second program's watch exited non-zero"; }
  second_start=$(python3 -c "
import json, sys
print(next(json.loads(l)['frame'] for l in open(sys.argv[1]) if json.loads(l)['watch']['on']))" "$work/second.jsonl")
  cp "$work/first.jsonl" "$work/trace.jsonl"
  same_play 0 "$asked" "$second_start" "$work/second.jsonl"
  ;;
controls)
  # Watching by keys, then by the pad, then by the bar's buttons with the pointer: 2x and 4x speed play
  # two and four of the run's frames a shown frame, pause holds the run, leave ends the watch (and, for a
  # watch from the command line, the game).
  dir=$(game_dir 1)
  win_stage
  replay=$dir/replays/p1-level01-last.bvreplay
  watch() {
    printf '%s\n' "$1" > "$work/script.txt"
    "$game" --game-dir "$dir" --video null --frames 400 --frame-ms 16 --watch "$replay" \
      --script "$work/script.txt" --trace "$work/trace.jsonl" > "$work/out.txt" 2>&1 ||
      { cat "$work/out.txt"; fail "the watch exited non-zero"; }
  }
  # steps FRAME: how many of the run's frames the watch played in that program frame
  steps_check() {
    check_trace "
nxt = {r['frame']: r['watch']['next'] for r in rows if r['watch']['on']}
step = lambda f: nxt[f] - nxt[f - 1]
assert [step(f) for f in (40, 80, 120)] == [1, 2, 4], [step(f) for f in (40, 80, 120)]
paused = [nxt[f] for f in range(150, 175)]
assert len(set(paused)) == 1 and rows[160]['watch']['paused'], paused
assert step(200) == 4, step(200)
assert rows[-1]['gameState'] == 66 and rows[-1]['frame'] < 399, rows[-1]['frame']
left = [r['watch'] for r in rows if r['watch']['on']][-1]
assert not left['ended'] and left['next'] < left['frames'], left"
  }
  watch "60 key down 3
61 key up 3
100 key down 5
101 key up 5
140 key down 57
141 key up 57
180 key down 57
181 key up 57
250 key down 1
251 key up 1"
  steps_check
  watch "20 pad attach xbox
60 pad button down LEFTSHOULDER
61 pad button up LEFTSHOULDER
62 pad button down LEFTSHOULDER
63 pad button up LEFTSHOULDER
64 pad button down RIGHTSHOULDER
65 pad button up RIGHTSHOULDER
100 pad button down RIGHTSHOULDER
101 pad button up RIGHTSHOULDER
140 pad button down A
141 pad button up A
180 pad button down A
181 pad button up A
250 pad button down B
251 pad button up B"
  steps_check
  # The bar's buttons as the trace places them: pause, 1x, 2x, 4x, leave.
  buttons=$(python3 -c "
import json, sys
print(' '.join('%d,%d' % tuple(b) for b in json.loads(open(sys.argv[1]).readlines()[30])['watch']['buttons']))" "$work/trace.jsonl")
  read -r pause one two four leave <<< "$buttons"
  click() { printf '%s\n' "$1 mouse at ${2%,*} ${2#*,}" "$(($1 + 1)) mouse down 1" "$(($1 + 2)) mouse up 1"; }
  watch "$(click 58 "$two")
$(click 98 "$four")
$(click 138 "$pause")
$(click 178 "$pause")
$(click 248 "$leave")"
  steps_check
  ;;
from_level_selection)
  # The level selection offers the shown level's replay once it has one; clicked, the watch plays it and
  # Escape brings the player back to the level selection. The ghost's switch beside it is kept in the
  # settings file.
  dir=$(game_dir 1)
  mkdir -p "$dir/profiles"
  write_profiles "$dir/profiles/data.zqf" 1 5 0
  win_stage
  configure res_x=1280 res_y=800
  PYTHONPATH="$(dirname "$0")" python3 - 1280 800 > "$work/script.txt" <<'PY'
import sys
from menu_layout import MenuLayout
L = MenuLayout(int(sys.argv[1]), int(sys.argv[2]))
r = lambda v: int(v + 0.5)
# the profiles screen's select, the main menu's level selection, on to level 1, the ghost's switch, the
# watch button
clicks = [L.pair(), L.main_row(1), (L.x(L.iw - L.iw // 4), L.y(L.ih // 2)), (L.x(830 / L.s), L.y(791 / L.s)),
          (L.x(450 / L.s), L.y(791 / L.s))]
for k, (x, y) in enumerate(clicks):
    f = 30 + 20 * k
    print(f"{f - 1} mouse at {r(x)} {r(y)}\n{f} mouse down 1\n{f + 1} mouse up 1")
print("300 key down 1\n301 key up 1")
PY
  xvfb-run -a -s "-screen 0 1280x800x24" "$game" --game-dir "$dir" --frames 360 --frame-ms 16 --seed 1 \
    --script "$work/script.txt" --trace "$work/trace.jsonl" --screenshot "89:$out/select_watch_1280x800_eng.png" \
    --screenshot "105:$out/select_ghost_off_1280x800_eng.png" \
    > "$work/gl.txt" 2>&1 || { cat "$work/gl.txt"; fail "the level selection's watch did not run"; }
  check_trace "
states = [r['gameState'] for r in rows]
watch_start = states.index(19)
assert states[watch_start - 1] == 12 and rows[watch_start - 1]['freeLevel'] == 1, states[watch_start - 5:watch_start]
watched = [r for r in rows if r['watch']['on']]
assert len(watched) > 150 and watched[-1]['watch']['next'] > 150, len(watched)
assert rows[-1]['gameState'] == 12 and not rows[-1]['watch']['on'], rows[-1]['gameState']"
  grep -qx "ghost=0" "$dir/config.ini" || { cat "$dir/config.ini"; fail "the ghost's switch was not kept"; }
  ;;
refused)
  # A damaged replay, one of another version and a missing one are refused with a message the player
  # can read; the game says so and ends as a watch from the command line does, with a failure status.
  dir=$(game_dir 1)
  win_stage
  good=$dir/replays/p1-level01-last.bvreplay
  head -c 200 "$good" > "$work/cut.bvreplay"
  python3 - "$good" "$work/other.bvreplay" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
at = data.index(b"0.1")
open(sys.argv[2], "wb").write(data[:at] + b"7.3" + data[at + 3:])
PY
  for case_ in "cut.bvreplay:damaged" "other.bvreplay:another version of the game (7.3)" \
    "missing.bvreplay:no replay of this level"; do
    : > "$dir/debug.log"
    status=0
    "$game" --game-dir "$dir" --video null --frames 100 --watch "$work/${case_%%:*}" > "$work/out.txt" 2>&1 ||
      status=$?
    [ "$status" = 1 ] || fail "${case_%%:*}: exit status $status, not 1"
    grep -q "${case_#*:}" "$dir/debug.log" || { cat "$dir/debug.log"; fail "${case_%%:*}: not told why"; }
  done
  ;;
ghost)
  # Once the stage is won, the next run of it has the best run beside it; the setting turns it off.
  dir=$(game_dir 1)
  win_stage
  run 1 500 "250 key down 205"
  check_trace "
ghost = [r['ghost'] for r in play]
assert ghost[0]['frames'] > 800, ghost[0]
nexts = [g['next'] for g in ghost]
assert nexts == sorted(nexts) and nexts[-1] > 400, nexts[::50]"
  configure ghost=0
  run 1 200 "150 key down 205"
  check_trace "assert all(r['ghost']['frames'] == 0 for r in play)"
  ;;
pictures)
  # What the player sees, kept for a person to look at: the offer at the end of a mission, the watch
  # playing at 2x and paused, and the ghost beside the player.
  dir=$(game_dir 1)
  # English at the handheld's size, Polish at the smallest.
  for size_lang in ${BLOTVALE_PICTURE_SIZES:-1280x800:eng 800x600:pl}; do
    size=${size_lang%:*} lang=${size_lang#*:}
    {
      rm -rf "$dir/replays"
      configure "res_x=${size%x*}" "res_y=${size#*x}" "lang=$lang"
      printf '%s\n' "$walk_script" "880 key down 28" "885 key up 28" "1000 key down 3" "1001 key up 3" \
        "1100 key down 57" "1101 key up 57" > "$work/script.txt"
      xvfb-run -a -s "-screen 0 ${size}x24" "$game" --game-dir "$dir" --frames 1160 --frame-ms 16 --seed 1 \
        --level 1 --script "$work/script.txt" --screenshot "860:$out/offer_${size}_$lang.png" \
        --screenshot "1050:$out/watch_2x_${size}_$lang.png" --screenshot "1150:$out/watch_paused_${size}_$lang.png" \
        > "$work/gl.txt" 2>&1 || { cat "$work/gl.txt"; fail "the watch at $size did not run"; }
      printf '%s\n' "230 key down 205" > "$work/script.txt"
      xvfb-run -a -s "-screen 0 ${size}x24" "$game" --game-dir "$dir" --frames 420 --frame-ms 16 --seed 1 \
        --level 1 --script "$work/script.txt" --screenshot "400:$out/ghost_${size}_$lang.png" \
        > "$work/gl.txt" 2>&1 || { cat "$work/gl.txt"; fail "the ghost at $size did not run"; }
      for shot in offer watch_2x watch_paused ghost; do
        [ -s "$out/${shot}_${size}_$lang.png" ] || fail "no picture $shot at $size in $lang"
      done
    }
  done
  ;;
*)
  fail "unknown check $check"
  ;;
esac
