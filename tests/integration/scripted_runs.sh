# Shared by the scripted-run tests, sourced with the test's arguments: CHECK GAME LEVEL_COMPILER DIST_DIR
# FIXTURE_SOURCES. Sets check, game, levels, dist, fixtures and a work folder removed at exit; run_options
# (extra game options for every run) may be set by the test.
set -euo pipefail
check=$1
game=$2
levels=$3
dist=$(realpath "$4")
fixtures=$(realpath "$5")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# write_profiles FILE REACHED LIVES SCORE: a profiles file whose first profile has reached that level with
# those lives and score (difficulty 2); the other three are new.
write_profiles() {
  python3 - "$@" <<'PY'
import struct, sys
path, reached, lives, score = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
rec = lambda reached, lives, score: struct.pack("<4iIB3x2iB3x2i", 0, 0, 0, 0, 0xff2020ff, 1, reached, score, lives, 2, reached)
open(path, "wb").write(rec(reached, lives, score) + rec(0, 5, 0) * 3)
PY
}

# A game folder over the built data with its own config, profiles and levels; fixture levels (numbers
# given) are compiled into it from the fixture sources, over the shipped level of the same number (the
# compiler removes the files a fixture does not have).
game_dir() {
  local dir=$work/game
  mkdir -p "$dir/lvl"
  for item in "$dist"/*; do
    case $(basename "$item") in
    lvl | profiles | config.ini | debug.log) ;;
    *) ln -sfn "$item" "$dir/$(basename "$item")" ;;
    esac
  done
  [ -d "$dist/lvl" ] && cp -r "$dist/lvl/." "$dir/lvl/"
  # No ghost: a run played again (a journal's replay) would otherwise meet the first run's ghost.
  printf '%s\n' "[setup]" "display=window" "intro=0" "mouse_sens=1" "ghost=0" > "$dir/config.ini"
  for n in "$@"; do
    "$levels" --out "$dir" --sources "$fixtures" --level "$n" > /dev/null || fail "fixture level $n"
  done
  echo "$dir"
}

# run LEVEL FRAMES SCRIPT_TEXT [MORE OPTIONS] -> trace file $work/trace.jsonl; LEVEL "campaign:K" plays
# profile K's campaign instead of a free level.
run() {
  local start=(--level "$1") frames=$2
  [[ $1 == campaign:* ]] && start=(--campaign "${1#campaign:}")
  printf '%s\n' "$3" > "$work/script.txt"
  shift 3
  "$game" --game-dir "$dir" --video null --frames "$frames" --frame-ms 16 --seed 1 "${start[@]}" \
    --script "$work/script.txt" --trace "$work/trace.jsonl" ${run_options[@]+"${run_options[@]}"} "$@" \
    > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "game exited non-zero"; }
}

# check_trace PYTHON: the body runs with rows (every frame), play (the frames of a played level) and
# P(row) (the player) and B(row) (bot slot 1).
check_trace() {
  python3 - "$work/trace.jsonl" <<PY
import json, sys
rows = [json.loads(l) for l in open(sys.argv[1])]
play = [r for r in rows if r["gameState"] == 2]
P = lambda r: r["player"]
B = lambda r: r["botSlots"][0]
$1
# Whatever the run showed, it drew no picture out of its own proportions.
assert not rows or rows[-1]["screen"]["stretched"] == 0, f"pictures drawn stretched: {rows[-1]['screen']}"
PY
}
