#!/usr/bin/env bash
# The launcher's real window under Xvfb, driven by xdotool: what it writes to config.ini, which game it
# starts and what it tells the user when it cannot. LAUNCHER_SHOTS=DIR keeps the screenshots.
set -euo pipefail
check=$1
launcher=$2
dist=$3
if [ -z "${LAUNCHER_TEST_IN_X:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" env LAUNCHER_TEST_IN_X=1 bash "$0" "$@"
fi
work=$(mktemp -d)
launcher_pid=
# A home of its own (an installed game's settings go there) and an English desktop unless a check says
# otherwise.
export HOME=$work/home LANG=C.UTF-8
unset XDG_CONFIG_HOME LC_ALL LC_MESSAGES
trap '[ -n "$launcher_pid" ] && kill "$launcher_pid" 2> /dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/out.txt" ] && cat "$work/out.txt" >&2
  exit 1
}

# A game folder holding the launcher (a copy: it finds its folder through its own path), its skin,
# a config.ini with keys and sections the launcher does not own, and a stand-in game that notes its start.
game=$work/game
mkdir -p "$game/gfx/launcher" "$work/elsewhere"
cp "$launcher" "$game/launcher"
cp "$dist/gfx/launcher/skin.png" "$game/gfx/launcher/"
cat > "$game/config.ini" <<'INI'
; written by hand
[setup]
res_x=1280
res_y=1024
full_screen=0
gfx_detail=3
mouse_sens=2
vol_sfx=0.2
vol_music=1
gamma=1.5
lang=pl
intro=0
custom_key = keep me

[player]
texsize=512
size=3
INI
cp "$game/config.ini" "$work/config.before"
stand_in() { # path, marker: a program that writes its arguments to the marker file
  printf '#!/bin/sh\necho "started $*" > "%s"\n' "$2" > "$1"
  chmod +x "$1"
}
stand_in "$game/blotvale" "$work/game-started"
# A program of the game's name in the folder the launcher is started from and on PATH must stay unused.
stand_in "$work/elsewhere/blotvale" "$work/stray-started"

start_launcher() {
  (cd "$work/elsewhere" && exec env PATH="$work/elsewhere:$PATH" "$game/launcher") > "$work/out.txt" 2>&1 &
  launcher_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Blotvale Launcher$' | head -1) ||
    fail "no launcher window"
  # Xvfb has no window manager to give the new window the keyboard.
  xdotool windowfocus --sync "$window"
  place_of_window
}
stop_launcher() {
  kill "$launcher_pid"
  wait "$launcher_pid" 2> /dev/null || true
  launcher_pid=
}
place_of_window() { eval "$(xdotool getwindowgeometry --shell "$window")"; }
at() { # window pixels; --sync would wait long for a move when the pointer is already there
  local x=$((X + $1)) y=$((Y + $2))
  [[ "$(xdotool getmouselocation)" == "x:$x y:$y "* ]] || xdotool mousemove --sync "$x" "$y"
}
click() { at "$1" "$2" && xdotool click 1 && sleep 0.3; }
shot() { # name: keeps a screenshot when asked to
  [ -n "${LAUNCHER_SHOTS:-}" ] && mkdir -p "$LAUNCHER_SHOTS" && import -window root "$LAUNCHER_SHOTS/$1.png"
  return 0
}
pixel() { # x y in window pixels -> "r g b"
  import -window root -crop "1x1+$((X + $1))+$((Y + $2))" ppm:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
print(*data[-3:])'
}
window_picture() { # file: what the window shows, with the pointer out of its way
  xdotool mousemove --sync 0 0 && sleep 0.3
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}
line_count() { [ -e "$1" ] && wc -l < "$1" || echo 0; }
wait_for_lines() { # file count
  for _ in $(seq 1 50); do [ "$(line_count "$1")" -ge "$2" ] && return 0; sleep 0.1; done
  return 1
}
# Up to 20 s: on a loaded machine the launcher may take seconds to act on a click.
wait_for_file() {
  for _ in $(seq 1 200); do [ -e "$1" ] && return 0; sleep 0.1; done
  return 1
}
# The windows the launcher shows: its own, and a list's popup or a dialog while one is open.
shown_windows() { xdotool search --onlyvisible --pid "$launcher_pid" 2> /dev/null | wc -l; }
wait_for_windows() { # -gt|-eq N: until the launcher shows more than, or exactly, N windows
  for _ in $(seq 1 100); do
    [ "$(shown_windows)" "$1" "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
# A click while a list is still open would only close it; on a loaded machine lists open and close late.
start_game() {
  wait_for_windows -eq 1 || fail "the launcher still shows $(shown_windows) windows"
  click 161 314
}
# The controls dialog, over the launcher; dialog_* take its own pixels.
open_controls() {
  click 296 314
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Blotvale Launcher: controls$' | head -1) ||
    fail "no controls dialog"
  eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/DIALOG_/')"
}
dialog_click() {
  xdotool mousemove --sync $((DIALOG_X + $1)) $((DIALOG_Y + $2)) click 1 && sleep 0.3
}
slot() { dialog_click $((122 + 90 * $1)) $((38 + 24 * $2)); } # key slot (0, 1) of action row (0 = Left)
expect_config() { # lines: config.ini is exactly these
  [ "$(cat "$game/config.ini")" = "$(printf '%s\n' "$@")" ] || fail "config.ini now: $(cat "$game/config.ini")"
}
red_in() { # x y: the dialog's key slot there shows red text
  local reds
  reds=$(import -window root -crop "80x15+$((DIALOG_X + $1 - 40))+$((DIALOG_Y + $2 - 7))" txt:- |
    grep -cE '\((2[0-9][0-9]|1[5-9][0-9]),([0-9]|[1-7][0-9]),([0-9]|[1-7][0-9])\)' || true)
  [ "$reds" -gt 5 ]
}
expect_problem_dialog() {
  timeout 10 xdotool search --sync --onlyvisible --name '^Blotvale Launcher: problem$' > /dev/null ||
    fail "no message about the failure"
  shot "$check-dialog"
}

case $check in
settings_and_start)
  start_launcher
  shot "$check-start"
  # The skin's lime corner is cut out of the window (the empty screen shows there), its panel is not.
  [ "$(pixel 120 3)" = "0 0 0" ] || fail "the cut-out corner shows $(pixel 120 3)"
  [ "$(pixel 120 40)" != "0 0 0" ] || fail "the skin is missing"
  # Dragged by its skin.
  at 60 100 && xdotool mousedown 1 && sleep 0.2
  xdotool mousemove --sync $((X + 100)) $((Y + 130)) && sleep 0.2 && xdotool mouseup 1 && sleep 0.3
  old_x=$X old_y=$Y
  place_of_window
  [ "$X,$Y" = "$((old_x + 40)),$((old_y + 30))" ] || fail "window at $X,$Y after a drag from $old_x,$old_y"
  # The SFX slider dragged to its left end, then seven steps right with the keyboard.
  at 53 223 && xdotool mousedown 1 && sleep 0.2
  xdotool mousemove --sync $((X + 2)) $((Y + 223)) && sleep 0.2 && xdotool mouseup 1
  xdotool key --delay 50 Right Right Right Right Right Right Right
  # One wheel notch is one step: music down from 100 %, sensitivity up from 2.
  at 167 224 && xdotool click 5 && sleep 0.2
  at 283 224 && xdotool click 4 && sleep 0.2
  click 345 165 # detail "Low"
  click 135 165 # the resolution list opens with the current item under the pointer ...
  wait_for_windows -gt 1 || fail "the resolution list did not open"
  sleep 0.2 # its pointer grab follows the mapping
  click 135 165 # ... which is chosen
  wait_for_windows -eq 1 || fail "the resolution list did not close"
  shot "$check-chosen"
  start_game
  wait_for_file "$work/game-started" || fail "the game was not started"
  [ "$(cat "$work/game-started")" = "started " ] || fail "the game got arguments: $(cat "$work/game-started")"
  [ ! -e "$work/stray-started" ] || fail "a game outside the launcher's folder was started"
  kill -0 "$launcher_pid" 2> /dev/null || fail "the launcher closed"
  # The size list was opened and its shown size chosen again: no change, so res_x, res_y and the
  # older full_screen stay as they were, and no display key is added.
  python3 - "$work/config.before" "$game/config.ini" <<'PY'
import sys
before = open(sys.argv[1]).read()
expected = (before.replace("gfx_detail=3", "gfx_detail=1")
            .replace("vol_sfx=0.2", "vol_sfx=0.7")
            .replace("vol_music=1\n", "vol_music=0.9\n").replace("mouse_sens=2", "mouse_sens=3"))
after = open(sys.argv[2]).read()
assert after == expected, "config.ini now:\n" + after
PY
  # Escape closes the window and ends the launcher.
  xdotool key Escape
  for _ in $(seq 1 50); do kill -0 "$launcher_pid" 2> /dev/null || break; sleep 0.1; done
  kill -0 "$launcher_pid" 2> /dev/null && fail "Escape did not close the launcher"
  launcher_pid=
  ;;
display_choice)
  # An older file's full screen (an exclusive mode of 1280 x 1024) shows as such; with the keyboard the
  # player picks a window and then the desktop's size for it. Only those keys change.
  sed -i 's/full_screen=0/full_screen=1/' "$game/config.ini"
  cp "$game/config.ini" "$work/config.before"
  start_launcher
  # Shift+Tab from the last control back: Exit, Controls, Start game, vertical sync, frame cap, 3-D detail,
  # Display.
  xdotool key --delay 100 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Up Up
  # ... then on to the size list: gamma, sensitivity, music, sound, language, detail, size.
  xdotool key --delay 100 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Up
  shot "$check-chosen"
  start_game
  wait_for_file "$work/game-started" || fail "the game was not started"
  python3 - "$work/config.before" "$game/config.ini" <<'PY'
import sys
before = open(sys.argv[1]).read()
# A key the file did not have joins the end of its section.
expected = (before.replace("keep me\n", "keep me\ndisplay=window\n", 1).replace("res_x=1280", "res_x=1024")
            .replace("res_y=1024", "res_y=768"))
after = open(sys.argv[2]).read()
assert after == expected, "config.ini now:\n" + after
PY
  ;;
writes_only_what_was_set)
  # A file without the keys the launcher shows keeps without them when the player starts the game
  # without changing anything: the game goes on following its own defaults (the desktop's full screen).
  printf '%s\n' "[setup]" "intro=0" > "$game/config.ini"
  start_launcher
  shot "$check"
  start_game
  wait_for_file "$work/game-started" || fail "the game was not started"
  expect_config "[setup]" "intro=0"
  ;;
keyboard)
  # Shift+Tab goes round to the last control, "Exit", then back over "Controls" to "Start game"; Enter
  # presses it.
  start_launcher
  xdotool key --delay 100 shift+Tab shift+Tab shift+Tab Return
  wait_for_file "$work/game-started" || fail "Enter on the focused button did not start the game"
  kill -0 "$launcher_pid" 2> /dev/null || fail "the launcher closed"
  ;;
game_beside_launcher_only)
  rm "$game/blotvale"
  start_launcher
  start_game
  expect_problem_dialog
  [ ! -e "$work/stray-started" ] || fail "a game outside the launcher's folder was started"
  kill -0 "$launcher_pid" 2> /dev/null || fail "the launcher closed"
  ;;
see_through)
  # Under a compositor (as on Wayland, which cuts no window to a shape) the skin's cut-out corners show
  # the desktop through the window's alpha, not the theme's background.
  xcompmgr > "$work/compositor.txt" 2>&1 &
  compositor=$!
  sleep 1
  start_launcher
  sleep 0.5
  shot "$check"
  # Its alpha is what cuts it here, not a window shape: 32 bits deep.
  depth=$(xwininfo -id "$window" | awk '/Depth:/ {print $2}')
  [ "$depth" = 32 ] || fail "the window is $depth bits deep under a compositor"
  desktop=$(pixel $((2 - X)) $((2 - Y)))
  cut=0
  for at in "1 1" "$((WIDTH / 4)) 1" "$((WIDTH - 2)) 1" "1 $((HEIGHT / 2))" "$((WIDTH / 2)) $((HEIGHT - 1))"; do
    read -r x y <<< "$at"
    # Only where the skin is cut out (its lime).
    [ "$(convert "$dist/gfx/launcher/skin.png" -format "%[pixel:p{$x,$y}]" info:)" = "srgba(0,255,0,1)" ] || continue
    cut=$((cut + 1))
    [ "$(pixel $x $y)" = "$desktop" ] || fail "the window at $x,$y shows $(pixel $x $y), not the desktop's $desktop"
  done
  [ "$cut" -ge 3 ] || fail "only $cut of the points looked at are cut out of the skin"
  kill "$compositor"
  ;;
dark_theme)
  # The controls set their text and background colours together, so a dark desktop theme changes
  # nothing: no dark text on the theme's dark buttons.
  unset GTK_THEME
  start_launcher
  window_picture "$work/default.png"
  stop_launcher
  GTK_THEME=Adwaita:dark start_launcher
  window_picture "$work/dark.png"
  shot "$check"
  differing=$(compare -metric AE "$work/default.png" "$work/dark.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "$differing pixels differ under the dark theme"
  ;;
double_start)
  # A stand-in game that runs until its hold file goes.
  printf '#!/bin/sh\necho started >> "%s"\nwhile [ -e "%s" ]; do sleep 0.1; done\n' \
    "$work/game-started" "$work/hold" > "$game/blotvale"
  touch "$work/hold"
  start_launcher
  at 161 314 && xdotool click --repeat 2 --delay 80 1
  wait_for_lines "$work/game-started" 1 || fail "the game was not started"
  sleep 1
  [ "$(line_count "$work/game-started")" = 1 ] || fail "a double click started $(line_count "$work/game-started") games"
  shot "$check-running"
  # Once the game has ended, "Start game" starts it again.
  rm "$work/hold"
  sleep 1
  start_game
  wait_for_lines "$work/game-started" 2 || fail "the game did not start again after it ended"
  ;;
controls)
  # The controls dialog: keys taken from real presses (a letter, the keypad's Enter, a mouse button), a
  # control two actions share marked in red, the last key of an action kept; then the defaults again.
  printf '%s\n' "[setup]" "intro=0" "[keys]" "aim_up=W" "fire=Mouse Left, Left Ctrl, Pad RightTrigger" \
    > "$game/config.ini"
  start_launcher
  open_controls
  shot "$check-open"
  red_in 122 86 || fail "W, shared by Jump and Aim up, is not marked"
  slot 0 2 && xdotool key j && sleep 0.3 # Jump: J, Up
  red_in 122 86 && fail "W still marked after Jump let go of it"
  slot 1 3 && xdotool key KP_Enter && sleep 0.3 # Duck: S, Keypad Enter
  slot 1 0 && xdotool click 3 && sleep 0.3      # Left: A, Mouse Right, shared with bullet time
  slot 0 7 && xdotool key BackSpace && sleep 0.3 # Aim down keeps its only key
  dialog_click 463 12 # the pad's aim speed: 3 -> 4
  wait_for_windows -gt 2 || fail "the aim speed list did not open"
  sleep 0.2
  xdotool key Down Return
  wait_for_windows -eq 2 || fail "the aim speed list did not close"
  shot "$check-changed"
  red_in 212 38 || fail "Mouse Right, shared by Left and Bullet time, is not marked"
  dialog_click 432 314 # OK
  start_game
  wait_for_file "$work/game-started" || fail "the game was not started"
  expect_config "[setup]" "intro=0" "pad_sens=4" "[keys]" "aim_up=W" "fire=Mouse Left, Left Ctrl, Pad RightTrigger" \
    "left=A, Mouse Right, Pad DPLeft, Pad LeftX-" "jump=J, Up, Pad A" "duck=S, Keypad Enter, Pad B"
  # Back to the defaults: each line the file holds that differs from them is written back.
  rm "$work/game-started"
  open_controls
  dialog_click 86 314 # Reset to defaults
  shot "$check-defaults"
  dialog_click 432 314
  start_game
  wait_for_file "$work/game-started" || fail "the game was not started again"
  expect_config "[setup]" "intro=0" "pad_sens=4" "[keys]" "aim_up=E" "fire=Mouse Left, Left Ctrl, Pad RightTrigger" \
    "left=A, Left, Pad DPLeft, Pad LeftX-" "jump=W, Up, Pad A" "duck=S, Down, Pad B"
  ;;
read_only_config_moves_to_home)
  # A config.ini the player cannot change (which even the superuser is held to) makes the folder no
  # place for the player's files: the settings go to the XDG config folder, and the game starts.
  chmod 444 "$game/config.ini"
  start_launcher
  click 345 165 # detail "Low"
  start_game
  wait_for_file "$work/game-started" || fail "the game was not started"
  cmp -s "$work/config.before" "$game/config.ini" || fail "config.ini changed"
  [ "$(cat "$HOME/.config/blotvale/config.ini")" = "$(printf '%s\n' "[setup]" "gfx_detail=1")" ] ||
    fail "the home's config.ini: $(cat "$HOME/.config/blotvale/config.ini" 2>&1)"
  ;;
installed)
  # Installed: the launcher and the game in PREFIX/bin, the skin in PREFIX/share/blotvale, the settings in
  # the home's XDG config folder.
  prefix=$work/prefix
  mkdir -p "$prefix/bin" "$prefix/share/blotvale/gfx/launcher"
  cp "$launcher" "$prefix/bin/launcher"
  cp "$dist/gfx/launcher/skin.png" "$prefix/share/blotvale/gfx/launcher/"
  stand_in "$prefix/bin/blotvale" "$work/game-started"
  game=$prefix/bin
  start_launcher
  shot "$check"
  [ "$(pixel 120 40)" != "0 0 0" ] || fail "the skin is missing"
  click 345 165 # detail "Low"
  start_game
  wait_for_file "$work/game-started" || fail "the game beside the launcher was not started"
  [ "$(cat "$HOME/.config/blotvale/config.ini")" = "$(printf '%s\n' "[setup]" "gfx_detail=1")" ] ||
    fail "the home's config.ini: $(cat "$HOME/.config/blotvale/config.ini" 2>&1)"
  [ ! -e "$prefix/bin/config.ini" ] || fail "config.ini written beside the program"
  ;;
language)
  # No language in the file: the desktop's is shown; picking the other one writes it.
  printf '%s\n' "[setup]" "intro=0" > "$game/config.ini"
  LANG=pl_PL.UTF-8 start_launcher
  shot "$check-polish"
  # Shift+Tab from the last control back to the language: Exit, Controls, Start game, vertical sync, frame
  # cap, 3-D detail, Display, gamma, sensitivity, music, sound, language.
  xdotool key --delay 100 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
    shift+Tab shift+Tab shift+Tab shift+Tab Down
  shot "$check-english"
  start_game
  wait_for_file "$work/game-started" || fail "the game was not started"
  expect_config "[setup]" "intro=0" "lang=eng"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
echo "ok: $check"
