#!/usr/bin/env bash
# Pictures of every level for reviewing the art: scripts/level-sheets.sh GAME_FOLDER OUT_DIR
# writes OUT_DIR/800x600/level<N>-{start,middle,end}.png, OUT_DIR/1280x1024/level<N>-start.png, one
# labelled contact sheet per size (OUT_DIR/sheet-800x600.png, OUT_DIR/sheet-1280x1024.png) and
# OUT_DIR/white.txt, the share of pure-white pixels per level over its three 800 x 600 pictures.
# The middle and end pictures start the soldier there (a copy of the level with start_x moved), so
# nothing has to walk; the bots cannot hurt him (--god-mode). Pictures already in OUT_DIR are kept, so an
# interrupted run resumes; SHEET_LEVELS="1 4" takes some levels, SHEET_LARGE=0 skips 1280 x 1024,
# SHEET_SHOTS=start takes only the start pictures (no sheet then).
# Needs xvfb-run and ImageMagick.
set -euo pipefail
dist=$(realpath "$1")
out=$(realpath -m "$2")
levels=${SHEET_LEVELS:-$(seq 0 18)}
mkdir -p "$out/800x600" "$out/1280x1024"
source "$(dirname "$0")/scratch-game-folder.sh"
scratch_game_folder "$dist" lvl
mkdir -p "$dir/lvl"
for item in "$dist"/lvl/*; do ln -sfn "$item" "$dir/lvl/$(basename "$item")"; done

# Share of pure-white pixels over the given pictures.
white() { convert "$@" -append -fill black +opaque white -fill white -opaque white -format "%[fx:mean]" info:; }

info_value() { sed -n "s/^$2=//p" "$1" | head -n1; }

# shoot LEVEL START_X WIDTH HEIGHT FILE: the level from START_X (empty: its own start), frame 300.
shoot() {
  local level=$1 x=$2 w=$3 h=$4 file=$5
  [ -s "$file" ] && return 0
  rm -rf "$dir/profiles" && mkdir -p "$dir/profiles"
  printf '%s\n' "[setup]" "display=window" "intro=0" "res_x=$w" "res_y=$h" > "$dir/config.ini"
  rm -rf "$dir/lvl/level$level"
  if [ -n "$x" ]; then
    # Dropped from high up, he lands on whatever is there long before the picture.
    mkdir -p "$dir/lvl/level$level"
    for f in "$dist/lvl/level$level"/*; do ln -sfn "$f" "$dir/lvl/level$level/$(basename "$f")"; done
    rm "$dir/lvl/level$level/info.zqi"
    sed -e "s/^start_x=.*/start_x=$x/" -e "s/^start_y=.*/start_y=60/" \
      "$dist/lvl/level$level/info.zqi" > "$dir/lvl/level$level/info.zqi"
  else
    ln -sfn "$dist/lvl/level$level" "$dir/lvl/level$level"
  fi
  xvfb-run -a -s "-screen 0 ${w}x${h}x24" "$dist/blotvale" --game-dir "$dir" --frames 301 --frame-ms 16 \
    --seed 1 --god-mode --level "$level" --screenshot 300:"$file" > /dev/null 2>&1 ||
    echo "level $level at ${x:-start} ($w x $h): exit status $?"
}

: > "$out/white.txt"
for level in $levels; do
  info=$dist/lvl/level$level/info.zqi
  sx=$(info_value "$info" start_x)
  ex=$(info_value "$info" end_x)
  read -r mid late < <(python3 -c "s, e = $sx, $ex; print(round(s + (e - s) / 2), round(e - 25))")
  shots=${SHEET_SHOTS:-start middle end}
  for shot in $shots; do
    case $shot in
    start) x= ;;
    middle) x=$mid ;;
    end) x=$late ;;
    esac
    shoot "$level" "$x" 800 600 "$out/800x600/level$level-$shot.png"
  done
  [ "${SHEET_LARGE:-1}" = 1 ] && shoot "$level" "" 1280 1024 "$out/1280x1024/level$level-start.png"
  all=$(white $(for shot in $shots; do echo "$out/800x600/level$level-$shot.png"; done))
  start=$(white "$out/800x600/level$level-start.png")
  printf 'level %2d  white at the start %.4f, over the pictures %.4f\n' "$level" "$start" "$all" >> "$out/white.txt"
done
[ "${SHEET_SHOTS:-}" = start ] && exec cat "$out/white.txt"
montage -font DejaVu-Sans -label '%t' -pointsize 14 -tile 3x -geometry 400x300+4+4 \
  $(for l in $levels; do echo "$out/800x600/level$l"-{start,middle,end}.png; done) "$out/sheet-800x600.png"
[ "${SHEET_LARGE:-1}" = 1 ] && montage -font DejaVu-Sans -label '%t' -pointsize 14 -tile 4x -geometry 320x256+4+4 \
  $(for l in $levels; do echo "$out/1280x1024/level$l-start.png"; done) "$out/sheet-1280x1024.png"
cat "$out/white.txt"
