#!/usr/bin/env bash
# Where the game keeps the player's files: an installed game (PREFIX/bin, PREFIX/share/blotvale) in the XDG
# folders, a portable copy of the build beside itself; and the command line's --help and --version.
# install_layout_test.sh CHECK GAME LEVEL_COMPILER DIST_DIR FIXTURE_SOURCES

source "$(dirname "$0")/scripted_runs.sh" "$@"
path=$(dirname "$0")/frontend_path.py
# The installed data is made read-only: writable again before it is removed.
trap 'chmod -R u+w "$work" 2> /dev/null; rm -rf "$work"' EXIT

# A home of its own with the XDG folders set (and an unset XDG_STATE_HOME: its ~ fallback is used).
export HOME=$work/home XDG_CONFIG_HOME=$work/xdg/config XDG_DATA_HOME=$work/xdg/data
unset XDG_STATE_HOME
mkdir -p "$HOME"
config_dir=$XDG_CONFIG_HOME/blotvale saves_dir=$XDG_DATA_HOME/blotvale log_dir=$HOME/.local/state/blotvale

# installed PREFIX: the build installed there by its own rules (the programs in PREFIX/bin, the data in
# PREFIX/share/blotvale), all of it read-only.
installed() {
  cmake --install "$(dirname "$(dirname "$game")")" --prefix "$1" > "$work/install.txt" 2>&1 ||
    { cat "$work/install.txt"; fail "cmake --install failed"; }
  [ -x "$1/bin/blotvale" ] && [ -d "$1/share/blotvale/gfx" ] || fail "nothing installed where expected"
  chmod -R a-w "$1"
}
# portable DIR: a copy of the build's game folder (the data linked, its own config.ini and profiles).
portable() {
  mkdir -p "$1"
  cp "$game" "$1/blotvale"
  for item in gfx lvl sfx; do ln -s "$dist/$item" "$1/$item"; done
  cp -r "$dist/profiles" "$1/"
  cp "$dist/config.ini" "$1/"
  chmod u+w "$1/config.ini"
}
listing() { find "$1" -printf '%p %s %T@ %m\n' | sort; }
# new_soldier PROGRAM: the front end from the intro over a new soldier to the campaign's first level and out
# again, which saves the profiles; the player's settings ask for the log.
new_soldier() {
  python3 "$path" 800 600 script > "$work/script.txt"
  timeout 300 "$1" --video null --frames 700 --frame-ms 16 --seed 1 --script "$work/script.txt" \
    > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "$1 exited non-zero"; }
}
# first_start PROGRAM SAVES: a start with no profiles asks nothing and saves a fresh file in SAVES, kept as
# fresh.zqf.
first_start() {
  BLOTVALE_HEADLESS_MESSAGES=1 timeout 120 "$1" --video null --frames 5 > "$work/out.txt" 2>&1 ||
    { cat "$work/out.txt"; fail "the first start failed"; }
  if grep "^Blotvale:" "$work/out.txt"; then fail "the first start showed a message"; fi
  [ -f "$2/profiles/data.zqf" ] || fail "no profiles in $2"
  cp "$2/profiles/data.zqf" "$work/fresh.zqf"
}
settings_with_log() { printf '%s\n' "[setup]" "display=window" "res_x=800" "res_y=600" "lang=eng" "log=1" > "$1"; }

case $check in
installed_uses_xdg_folders)
  installed "$work/prefix"
  listing "$work/prefix" > "$work/before.txt"
  # First start with no files at all: the defaults, nothing asked, nothing wrong.
  first_start "$work/prefix/bin/blotvale" "$saves_dir"
  # The settings the player keeps in the XDG config folder are the ones read (they ask for the log).
  mkdir -p "$config_dir"
  settings_with_log "$config_dir/config.ini"
  new_soldier "$work/prefix/bin/blotvale"
  cmp -s "$saves_dir/profiles/data.zqf" "$work/fresh.zqf" && fail "the new soldier was not saved in $saves_dir"
  compgen -G "$saves_dir/replays/p*-level*-last.bvreplay" > /dev/null || fail "the level's replay is not in $saves_dir"
  grep -q "game dir = $work/prefix/share/blotvale/" "$log_dir/debug.log" || fail "no log in $log_dir"
  listing "$work/prefix" > "$work/after.txt"
  diff "$work/before.txt" "$work/after.txt" || fail "something was written under the prefix"
  [ ! -e "$HOME/.config/blotvale" ] || fail "XDG_CONFIG_HOME was not followed"
  ;;
portable_copy_keeps_files_beside_it)
  portable "$work/copy"
  settings_with_log "$work/copy/config.ini"
  first_start "$work/copy/blotvale" "$work/copy"
  new_soldier "$work/copy/blotvale"
  cmp -s "$work/copy/profiles/data.zqf" "$work/fresh.zqf" && fail "the new soldier was not saved beside the game"
  compgen -G "$work/copy/replays/p*-level*-last.bvreplay" > /dev/null || fail "the level's replay is not beside the game"
  grep -q "game dir = $work/copy/" "$work/copy/debug.log" || fail "no log beside the game"
  [ ! -e "$work/xdg" ] && [ ! -e "$HOME/.local" ] || fail "a portable game wrote to the XDG folders"
  ;;
read_only_settings_move_to_xdg)
  # A game folder whose config.ini the player cannot change is no place for the player's files.
  portable "$work/copy"
  chmod a-w "$work/copy/config.ini"
  first_start "$work/copy/blotvale" "$saves_dir"
  [ -z "$(ls -A "$work/copy/profiles")" ] || fail "profiles written beside a read-only config.ini"
  ;;
command_line)
  "$game" --help > "$work/help.txt" || fail "--help exited non-zero"
  grep -q "^Usage: blotvale" "$work/help.txt" && grep -q -- "--game-dir DIR" "$work/help.txt" ||
    fail "--help: $(cat "$work/help.txt")"
  [ "$("$game" --version)" = "blotvale $BLOTVALE_VERSION" ] || fail "--version: $("$game" --version)"
  status=0
  "$game" --fly > "$work/out.txt" 2> "$work/err.txt" || status=$?
  [ "$status" -ne 0 ] || fail "an unknown option exited 0"
  [ ! -s "$work/out.txt" ] || fail "an unknown option printed to standard output"
  grep -q "unknown option --fly" "$work/err.txt" && grep -q "^Usage: blotvale" "$work/err.txt" ||
    fail "an unknown option: $(cat "$work/err.txt")"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
echo "ok: $check"
