#!/usr/bin/env bash
# Profiles saved by real games: profiles_test.sh CHECK GAME LEVEL_COMPILER DIST_DIR FIXTURE_SOURCES

source "$(dirname "$0")/scripted_runs.sh" "$@"

# in_range_profiles FILE: a profiles file every field of which is in range, so loading changes nothing;
# the first profile is on level 3 with 4 lives and a score of 1230.
in_range_profiles() {
  python3 - "$1" <<'PY'
import struct, sys
rec = lambda created, reached, lives, score: struct.pack("<4iIB3x2iB3x2i", 1, 2, 3, 1, 0xFFFF0000, created,
                                                         reached, score, lives, 2, reached)
open(sys.argv[1], "wb").write(rec(1, 3, 4, 1230) + rec(0, 0, 5, 0) * 3)
PY
}

# restart_script FILE CYCLES: pause and choose "restart" again and again; each restart of a campaign
# level saves the profiles.
restart_script() {
  python3 - "$1" "$2" <<'PY'
import sys
path, cycles = sys.argv[1], int(sys.argv[2])
lines = []
for k in range(cycles):
    f = 30 + 14 * k
    lines += [f"{f} key down 1", f"{f + 1} key up 1", f"{f + 3} mouse at 400 335", f"{f + 4} mouse down 1",
              f"{f + 5} mouse up 1"]
open(path, "w").write("\n".join(lines) + "\n")
PY
}

# watch FILE STOPFILE: reads the file over and over until STOPFILE appears; prints how many reads found it
# missing or not a whole table.
watch_file() {
  python3 - "$1" "$2" <<'PY'
import os, sys
path, stop = sys.argv[1], sys.argv[2]
torn = 0
while not os.path.exists(stop):
    try:
        with open(path, "rb") as f:
            if len(f.read()) != 176:
                torn += 1
    except OSError:
        torn += 1
print(torn)
PY
}

case $check in
two_games_one_folder)
  # Two games on one folder at once (the launcher's "Start game" pressed twice): the first saves, the
  # second is told the folder is in use and plays on without saving; the file stays whole throughout.
  dir=$(game_dir)
  mkdir -p "$dir/profiles"
  printf '%s\n' "[setup]" "display=window" "intro=0" "log=1" "lang=pl" > "$dir/config.ini"
  in_range_profiles "$dir/profiles/data.zqf"
  cp "$dir/profiles/data.zqf" "$work/start.zqf"
  # A save replaces the file; the filesystem may hand the new one the old inode number again, so the
# replacement shows in the file's change time instead.
changed=$(stat -c %z "$dir/profiles/data.zqf")
  restart_script "$work/script.txt" 200
  watch_file "$dir/profiles/data.zqf" "$work/stop" > "$work/torn.txt" &
  watcher=$!
  for g in 1 2; do
    "$game" --game-dir "$dir" --video null --frames 2900 --frame-ms 16 --seed $g --campaign 1 \
      --script "$work/script.txt" > "$work/game$g.txt" 2>&1 &
    pids[$g]=$!
  done
  # Meanwhile more games start on the same profiles folder (from a folder of their own, so the two keep
  # their debug.log to themselves) and read the file as they find it; the last one reads what is left.
  observer=$work/observer
  mkdir "$observer"
  for item in "$dir"/*; do [ "$(basename "$item")" = debug.log ] || ln -s "$item" "$observer/"; done
  while kill -0 "${pids[1]}" 2> /dev/null || kill -0 "${pids[2]}" 2> /dev/null; do
    "$game" --game-dir "$observer" --video null --frames 2 > /dev/null 2>&1 || fail "a third game exited non-zero"
  done
  wait "${pids[1]}" || fail "game 1 exited non-zero"
  wait "${pids[2]}" || fail "game 2 exited non-zero"
  touch "$work/stop"
  wait "$watcher"
  "$game" --game-dir "$observer" --video null --frames 2 > /dev/null 2>&1 || fail "the last game exited non-zero"
  failed=$(grep -c "nie mozna zapisac pliku profili" "$dir/debug.log" || true)
  set_aside=$(find "$dir/profiles" -name 'data.zqf.bad*' | wc -l)
  cmp -s "$dir/profiles/data.zqf" "$work/start.zqf" && wiped=0 || wiped=1
  leftovers=$(find "$dir/profiles" -name 'data.zqf.tmp*' | wc -l)
  told=$( (grep -l "W tym folderze działa już inna gra" "$work"/game[12].txt || true) | wc -l)
  echo "failed saves $failed, torn reads $(cat "$work/torn.txt"), profiles set aside as damaged $set_aside, wiped $wiped," \
    "temporaries left $leftovers, games told of the lock $told"
  [ "$failed" = 0 ] || fail "$failed saves failed"
  [ "$(cat "$work/torn.txt")" = 0 ] || fail "data.zqf was seen missing or torn"
  [ "$set_aside" = 0 ] || fail "a start found the profiles damaged and began anew"
  cmp -s "$dir/profiles/data.zqf" "$work/start.zqf" || fail "the profiles changed"
  [ "$leftovers" = 0 ] || fail "temporary files left"
  [ "$(stat -c %z "$dir/profiles/data.zqf")" != "$changed" ] || fail "no game saved"
  [ "$told" = 1 ] || fail "$told games reported the folder in use, not exactly one"
  ;;
stale_temporaries_removed)
  # What a save killed midway left behind goes at the next start; files that only look alike stay.
  dir=$(game_dir)
  mkdir -p "$dir/profiles"
  write_profiles "$dir/profiles/data.zqf" 3 4 1230
  ours=(data.zqf.tmp data.zqf.tmp-Ab3xQ9 data.zqf.tmp-000000)
  theirs=(data.zqf.tmp-abc data.zqf.tmp-abcdefg data.zqf.tmpAbcdef other.zqf.tmp-Ab3xQ9 notes.txt)
  for f in "${ours[@]}" "${theirs[@]}"; do echo x > "$dir/profiles/$f"; done
  "$game" --game-dir "$dir" --video null --frames 2 > "$work/out.txt" 2>&1 || fail "game exited non-zero"
  for f in "${ours[@]}"; do [ ! -e "$dir/profiles/$f" ] || fail "$f left behind"; done
  for f in "${theirs[@]}"; do [ -e "$dir/profiles/$f" ] || fail "$f removed"; done
  ;;
*)
  fail "unknown check $check"
  ;;
esac
