#!/usr/bin/env bash
# The game's window under Xvfb, resized by xdotool and switched to and from full screen with Alt+Enter
# while the game runs. A live script holds the game at a frame while the window system acts, so each
# screenshot's frame comes after the change. DISPLAY_SHOTS=DIR keeps the screenshots.
set -euo pipefail
check=$1
game=$2
dist=$3
screen_w=1280
screen_h=800
if [ -z "${DISPLAY_TEST_IN_X:-}" ]; then
  exec xvfb-run -a -s "-screen 0 ${screen_w}x${screen_h}x24" env DISPLAY_TEST_IN_X=1 bash "$0" "$@"
fi
work=$(mktemp -d)
game_pid=
wm_pid=
trap 'exec 3>&- 2> /dev/null; [ -n "$game_pid" ] && kill "$game_pid" 2> /dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2> /dev/null; rm -rf "$work"' EXIT
[ -n "${DISPLAY_KEEP_WORK:-}" ] && trap - EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/out.txt" ] && cat "$work/out.txt" >&2
  [ -f "$work/game/debug.log" ] && tail -20 "$work/game/debug.log" >&2
  exit 1
}

# A game folder of links into the build's, with a config.ini of its own.
dir=$work/game
mkdir -p "$dir"
for item in "$dist"/*; do
  case "$(basename "$item")" in
  profiles | config.ini | debug.log | blotvale | launcher) ;;
  *) ln -s "$item" "$dir/" ;;
  esac
done
printf '%s\n' "[setup]" "display=window" "res_x=800" "res_y=600" "intro=0" "mouse_sens=1" "lang=eng" "log=1" \
  > "$dir/config.ini"

# start ARGS...: the game fed a live script through a pipe (descriptor 3); its window found and focused.
start() {
  mkfifo "$work/script"
  "$game" --game-dir "$dir" --frame-ms 16 --seed 1 --script - --trace "$work/trace.jsonl" "$@" \
    < "$work/script" > "$work/out.txt" 2>&1 &
  game_pid=$!
  exec 3> "$work/script"
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Blotvale$' | head -1) || fail "no game window"
  # Xvfb has no window manager to give the new window the keyboard.
  xdotool windowfocus --sync "$window"
}
# run_to FRAME: lets the game play up to FRAME and waits until it is there.
run_to() {
  echo "$1 sync" >&3
  for _ in $(seq 1 600); do
    [ -s "$work/trace.jsonl" ] && [ "$(tail -n 1 "$work/trace.jsonl" | python3 -c 'import json,sys; print(json.loads(sys.stdin.readline())["frame"])' 2> /dev/null)" = $(($1 - 1)) ] && return 0
    sleep 0.1
  done
  fail "the game did not reach frame $1"
}
finish() {
  exec 3>&-
  wait "$game_pid" || fail "the game exited with status $?"
  game_pid=
}
# A window manager, as a desktop has: without one, X leaves a window that asks for full screen at its size.
start_window_manager() {
  openbox --sm-disable > /dev/null 2>&1 &
  wm_pid=$!
  # A loaded machine (the whole suite on two cores) can take a while to start it.
  for _ in $(seq 1 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id" && return 0
    kill -0 "$wm_pid" 2> /dev/null || fail "the window manager exited before it took the screen"
    sleep 0.1
  done
  fail "no window manager"
}
size_of() { identify -format '%w x %h' "$1"; }
keep() { # file name
  [ -n "${DISPLAY_SHOTS:-}" ] && mkdir -p "$DISPLAY_SHOTS" && cp "$1" "$DISPLAY_SHOTS/$check-$2.png"
  return 0
}
# filled FILE: the picture reaches every edge (no black band where the old, smaller frame ended).
filled() {
  local size w h crop mean
  size=$(identify -format '%w %h' "$1")
  w=${size% *} h=${size#* }
  for crop in "${w}x1+0+0" "${w}x1+0+$((h - 1))" "1x${h}+0+0" "1x${h}+$((w - 1))+0"; do
    mean=$(convert "$1" -crop "$crop" +repage -colorspace gray -format '%[fx:mean]' info:)
    python3 -c "import sys; sys.exit(float(sys.argv[1]) <= 0.05)" "$mean" || fail "$1: the edge $crop is black"
  done
}

case $check in
resize)
  # A window made larger and then smaller again: each screenshot after a change has the window's new
  # size, and the level's picture reaches every edge of it.
  start --level 1 --frames 200 --screenshot 59:"$work/before.png" --screenshot 119:"$work/larger.png" \
    --screenshot 179:"$work/smaller.png"
  run_to 60
  xdotool windowsize --sync "$window" 1100 700
  run_to 120
  xdotool windowsize --sync "$window" 700 450
  echo "200 sync" >&3
  finish
  keep "$work/larger.png" larger
  keep "$work/smaller.png" smaller
  [ "$(size_of "$work/before.png")" = "800 x 600" ] || fail "before: $(size_of "$work/before.png")"
  [ "$(size_of "$work/larger.png")" = "1100 x 700" ] || fail "larger: $(size_of "$work/larger.png")"
  [ "$(size_of "$work/smaller.png")" = "700 x 450" ] || fail "smaller: $(size_of "$work/smaller.png")"
  filled "$work/larger.png"
  filled "$work/smaller.png"
  # Everything sized by the screen was made again once for each change, not every frame.
  [ "$(grep -c '^_xs :' "$dir/debug.log")" = 3 ] || fail "screen size applied $(grep -c '^_xs :' "$dir/debug.log") times"
  grep -q '^_xs :1100' "$dir/debug.log" && grep -q '^_ys :450' "$dir/debug.log" || fail "sizes not in the log"
  ;;
desktop_default)
  # A file that names no display and no size: full screen at the desktop's size, filled by the level.
  printf '%s\n' "[setup]" "intro=0" "mouse_sens=1" "lang=eng" "log=1" > "$dir/config.ini"
  start --level 1 --frames 60 --screenshot 59:"$work/desktop.png"
  echo "60 sync" >&3
  finish
  keep "$work/desktop.png" desktop
  [ "$(size_of "$work/desktop.png")" = "$screen_w x $screen_h" ] || fail "desktop: $(size_of "$work/desktop.png")"
  filled "$work/desktop.png"
  ;;
alt_enter)
  # Alt+Enter in a level: full screen at the desktop's size, and back to the window it was; the soldier
  # standing on the ground neither jumps nor fires, and the game plays on.
  start_window_manager
  start --level 1 --frames 300 --screenshot 99:"$work/window.png" --screenshot 159:"$work/full.png" \
    --screenshot 239:"$work/back.png"
  run_to 100
  xdotool key alt+Return
  run_to 160
  xdotool key alt+Return
  echo "300 sync" >&3
  finish
  keep "$work/full.png" full
  keep "$work/back.png" back
  [ "$(size_of "$work/window.png")" = "800 x 600" ] || fail "window: $(size_of "$work/window.png")"
  [ "$(size_of "$work/full.png")" = "$screen_w x $screen_h" ] || fail "full screen: $(size_of "$work/full.png")"
  [ "$(size_of "$work/back.png")" = "800 x 600" ] || fail "back: $(size_of "$work/back.png")"
  filled "$work/full.png"
  python3 - "$work/trace.jsonl" <<'PY' || fail "the trace"
import json, sys
rows = [json.loads(l) for l in open(sys.argv[1])]
assert rows[-1]["frame"] == 299, rows[-1]["frame"]
assert all(r["gameState"] == 2 for r in rows), "left the level"
start = rows[90]["player"]
for r in rows[90:]:
    p = r["player"]
    assert p["vspeed"] == 0 and p["y"] == start["y"], ("moved up or down", r["frame"], p["y"], p["vspeed"])
    assert p["ammo"] == start["ammo"] and r["balls"] == 0, ("fired", r["frame"])
PY
  ;;
alt_enter_menu)
  # In the menus too; the menu stays where it was (the Enter is no click or choice).
  start_window_manager
  start --frames 200 --screenshot 99:"$work/full.png"
  run_to 60
  xdotool key alt+Return
  echo "200 sync" >&3
  finish
  keep "$work/full.png" menu
  [ "$(size_of "$work/full.png")" = "$screen_w x $screen_h" ] || fail "full screen: $(size_of "$work/full.png")"
  python3 - "$work/trace.jsonl" <<'PY' || fail "the trace"
import json, sys
rows = [json.loads(l) for l in open(sys.argv[1])]
assert len({r["gameState"] for r in rows[50:]}) == 1, "the menu changed"
PY
  ;;
*)
  fail "unknown check $check"
  ;;
esac
echo "ok: $check"
