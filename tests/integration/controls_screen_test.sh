#!/usr/bin/env bash
# The controls screen: controls_screen_test.sh CHECK GAME LEVEL_COMPILER DIST_DIR FIXTURE_SOURCES.
# rebind_by_keys: from the main menu to the controls by keys, L chosen for walking right, a second choice
# given up with Escape, a pad's X button and its right stick pushed up for walking right's pad controls,
# back out; config.ini's [keys] then names them, and L walks the soldier right.
# pictures: the screen under Xvfb at 1280 x 800 in both languages and at 800 x 600, with a control two
# actions share and a slot waiting (kept in $BLOTVALE_KEEP_PICTURES when set).
source "$(dirname "$0")/scripted_runs.sh" "$@"
out=${BLOTVALE_KEEP_PICTURES:-$work/pictures}
mkdir -p "$out"

# FRAME KEY...: each key pressed at that frame and released two frames later (DirectInput scan codes).
press() {
  local frame=$1
  shift
  for key in "$@"; do echo "$frame key down $key"; done
  for key in "$@"; do echo "$((frame + 2)) key up $key"; done
}
enter=28 escape=1 up=200 down=208 right=205 key_l=38 key_w=17

# The first profile set up already: the keys take over (down and up again) and go on with it to the main
# menu, where the controls are the fourth row.
menus() {
  press 10 $down
  press 15 $up
  press 20 $enter
  press 30 $down
  press 35 $down
  press 40 $down
  press 50 $enter   # the controls: the focus on walking left's first key
  press 65 $down    # walking right's first key
  press 75 $enter   # waits for a key
  press 85 "$1"     # and takes it
  press 95 $enter   # waits again
  press 105 $escape # given up: still on the screen
}

case $check in
rebind_by_keys)
  dir=$(game_dir 1)
  mkdir -p "$dir/profiles"
  write_profiles "$dir/profiles/data.zqf" 1 5 0
  printf '%s\n' "[setup]" "display=window" "intro=0" "lang=eng" "; kept as it is" "[keys]" "jump = W, Up" \
    > "$dir/config.ini"
  {
    echo "5 pad attach"
    menus $key_l
    press 110 $right
    press 115 $right # walking right's first pad control
    press 125 $enter
    printf '%s\n' "135 pad button down x" "137 pad button up x"
    press 145 $right # and its second, taken by a push of the right stick up
    press 150 $enter
    printf '%s\n' "160 pad axis righty -1" "170 pad axis righty 0"
    press 180 $escape
    press 195 $escape
    press 205 $enter
  } > "$work/script.txt"
  "$game" --game-dir "$dir" --video null --frames 300 --frame-ms 16 --seed 1 --script "$work/script.txt" \
    --trace "$work/trace.jsonl" > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "game exited non-zero"; }
  check_trace '
at = {r["frame"]: r for r in rows}
seen = []
for r in rows:
    if not seen or seen[-1] != r["gameState"]: seen.append(r["gameState"])
assert seen == [3, 0, 18, 0, 66], seen
assert at[70]["focus"] == 4 and at[115]["gameState"] == 18 and at[175]["focus"] == 7, (at[70], at[115], at[175])
'
  grep -qx "right=L, Right, Pad X, Pad RightY-" "$dir/config.ini" || { cat "$dir/config.ini"; fail "no right line"; }
  grep -qx "jump = W, Up" "$dir/config.ini" && grep -qx "; kept as it is" "$dir/config.ini" ||
    { cat "$dir/config.ini"; fail "the other lines changed"; }
  [ "$(grep -c = "$dir/config.ini")" = 5 ] || { cat "$dir/config.ini"; fail "unchanged actions written"; }
  run 1 200 "150 key down $key_l
180 key up $key_l"
  check_trace '
x = lambda f: P(rows[f])["x"]
assert x(180) > x(150) + 1, ("L did not walk right", x(150), x(180))
'
  ;;
pictures)
  dir=$(game_dir)
  mkdir -p "$dir/profiles"
  menus $key_w > "$work/script.txt" # W walks right and jumps: shared
  press 120 $enter >> "$work/script.txt" # walking right's first key waits again
  for shape in eng:1280x800 pl:1280x800 eng:800x600; do
    lang=${shape%%:*} size=${shape#*:}
    write_profiles "$dir/profiles/data.zqf" 1 5 0
    printf '%s\n' "[setup]" "display=window" "intro=0" "lang=$lang" "res_x=${size%x*}" "res_y=${size#*x}" \
      > "$dir/config.ini"
    xvfb-run -a -s "-screen 0 ${size}x24" "$game" --game-dir "$dir" --frames 140 --frame-ms 16 --seed 1 \
      --script "$work/script.txt" --trace "$work/trace.jsonl" --screenshot "135:$out/controls_${lang}_$size.png" \
      > "$work/gl.txt" 2>&1 || { cat "$work/gl.txt"; fail "window run $shape"; }
    check_trace '
last = rows[-1]
assert last["gameState"] == 18 and last["screen"]["stretched"] == 0, last
'
    [ -s "$out/controls_${lang}_$size.png" ] || fail "no picture $shape"
  done
  ;;
*)
  fail "unknown check $check"
  ;;
esac
