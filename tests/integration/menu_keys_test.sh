#!/usr/bin/env bash
# The front end driven by keys alone: menu_keys_test.sh CHECK GAME LEVEL_COMPILER DIST_DIR FIXTURE_SOURCES
# walkthrough: a scripted run with --video null, checked by its trace and the profiles file; pictures: the
# same run in a window under Xvfb at 1280 x 800 in both languages, the focus frame looked for in the
# main menu's picture (kept in $BLOTVALE_KEEP_PICTURES when set).
source "$(dirname "$0")/scripted_runs.sh" "$@"
out=${BLOTVALE_KEEP_PICTURES:-$work/pictures}
mkdir -p "$out"

configure() { printf '%s\n' "[setup]" "display=window" "intro=1" "res_x=1280" "res_y=800" "$@" > "$dir/config.ini"; }

# FRAME KEY...: each key pressed at that frame and released two frames later (DirectInput scan codes).
press() {
  local frame=$1
  shift
  for key in "$@"; do echo "$frame key down $key"; done
  for key in "$@"; do echo "$((frame + 2)) key up $key"; done
}
enter=28 space=57 escape=1 tab=15 shift=42 up=200 down=208 left=203 right=205 keypad_enter=156
{
  press 10 $enter                  # the intro skipped
  press 30 $enter                  # the current, empty slot: a new soldier
  press 45 $right                  # difficulty up (the focus starts on its arrows)
  press 55 $down                   # to the head's arrows
  press 65 $right                  # head up
  press 75 $tab                    # on to the torso's
  echo "85 key down $shift"
  press 86 $tab                    # Shift+Tab: back to the head's
  echo "89 key up $shift"
  press 95 $down                   # torso
  press 105 $down                  # legs
  press 115 $down                  # paint
  press 125 $right                 # the next colour
  press 135 $down                  # confirm
  press 145 $keypad_enter          # the soldier set up: the main menu
  press 160 $down
  press 170 $up
  press 180 $escape                # Escape on the main menu only shows the quit entry
  press 190 $tab                   # round to the campaign
  press 200 $enter                 # the briefing
  press 215 $escape                # back to the main menu
  press 230 $enter                 # the briefing again
  press 245 $space                 # the tutorial starts
  press 300 $escape                # pause
  echo "320 key down $escape"      # Escape closes the menu; held on, it does not pause again
  echo "330 key up $escape"
  press 350 $escape                # pause
  press 365 $down
  press 375 $down                  # leave
  press 385 $enter
  press 400 $down
  press 405 $down
  press 410 $down                  # credits
  press 420 $enter
  press 440 $escape                # back from the credits
  press 455 $escape                # the quit entry
  press 465 $enter
} > "$work/script.txt"

case $check in
walkthrough)
  dir=$(game_dir)
  configure
  "$game" --game-dir "$dir" --video null --frames 600 --frame-ms 16 --seed 1 --script "$work/script.txt" \
    --trace "$work/trace.jsonl" > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "game exited non-zero"; }
  check_trace '
seen = []
for r in rows:
    if not seen or seen[-1] != r["gameState"]: seen.append(r["gameState"])
assert seen == [-1, 3, 10, 0, 11, 0, 11, 1, 2, 5, 2, 5, 4, 0, 7, 0, 66], seen
at = {r["frame"]: r for r in rows}
# keys alone: the pointer never showed once the intro was skipped by a key
menus = [r for r in rows if r["gameState"] in (3, 10, 0, 11, 5, 7) and r["frame"] > 12]
assert all(r["keysInUse"] for r in menus), [r["frame"] for r in menus if not r["keysInUse"]][:5]
# each screen starts on its natural first item; the focus follows the keys
assert at[20]["gameState"] == 3 and at[20]["focus"] == 0, at[20]
assert at[40]["gameState"] == 10 and at[40]["focus"] == 8, at[40]
assert at[150]["gameState"] == 0 and at[150]["focus"] == 0, at[150]
assert at[165]["focus"] == 1 and at[175]["focus"] == 0
assert at[185]["gameState"] == 0 and at[185]["focus"] == 4, at[185]
assert at[205]["gameState"] == 11 and at[205]["focus"] == 10, at[205]
assert at[260]["gameState"] == 2 and at[260]["currentLevel"] == 0 and not at[260]["freeMode"], at[260]
assert at[310]["gameState"] == 5 and at[310]["focus"] == 0, at[310]
assert all(at[f]["gameState"] == 2 for f in range(322, 345)), [at[f]["gameState"] for f in range(322, 345)]
assert at[380]["focus"] == 2, at[380]'
  # the soldier as the keys set him up: head 1, green paint, hard, created with everything unlocked
  python3 - "$dir/profiles/data.zqf" <<'PY'
import struct, sys
f = struct.unpack("<4iIB3x2iB3x2i", open(sys.argv[1], "rb").read()[:44])
p = dict(zip("head arms torso legs paint created reached score lives difficulty best".split(), f))
assert (p["head"], p["torso"], p["legs"], p["paint"], p["difficulty"], p["created"], p["best"]) == \
    (1, 0, 0, 0xff00ff00, 3, 1, 18), p
PY
  ;;
pictures)
  # The profiles, character, main menu, briefing and pause screens with the focus on them; the main
  # menu's focused entry (the level selection, second row) is framed in gold.
  dir=$(game_dir)
  for lang in eng pl; do
    rm -rf "$dir/profiles" # each language sets up its soldier anew
    configure "lang=$lang"
    shots=(--screenshot "28:$out/keys_profiles_$lang.png" --screenshot "70:$out/keys_character_$lang.png"
      --screenshot "168:$out/keys_main_menu_$lang.png" --screenshot "212:$out/keys_briefing_$lang.png"
      --screenshot "372:$out/keys_pause_$lang.png")
    xvfb-run -a -s "-screen 0 1280x800x24" "$game" --game-dir "$dir" --frames 380 --frame-ms 16 --seed 1 \
      --script "$work/script.txt" "${shots[@]}" > "$work/gl.txt" 2>&1 || { cat "$work/gl.txt"; fail "window run in $lang"; }
    PYTHONPATH="$(dirname "$0")" python3 - "$out/keys_main_menu_$lang.png" <<'PY'
import sys
from menu_layout import MenuLayout
from png_rows import read_png
w, h, bpp, rows = read_png(sys.argv[1])
L = MenuLayout(w, h)
def framed(row):
    """Whether the row's top-left and bottom-right corners, 6 reference pixels outside its 512 x 56 bar
    and 4 thick, are gold near their tips."""
    x, y = L.main_row(row)
    corners = [(x - (256 + 4) / L.s, y - (28 + 4) / L.s), (x + (256 + 4) / L.s, y + (28 + 4) / L.s)]
    def gold(cx, cy):
        for py in range(int(cy) - 1, int(cy) + 2):
            r, g, b = rows[py][int(cx) * bpp:int(cx) * bpp + 3]
            if r > 220 and 170 < g < 230 and b < 80:
                return True
        return False
    return all(gold(cx, cy) for cx, cy in corners)
# the focused entry (level selection) is framed, no other
assert [framed(i) for i in range(5)] == [False, True, False, False, False], [framed(i) for i in range(5)]
PY
  done
  ;;
*) fail "unknown check $check" ;;
esac
echo "ok $check"
