#!/usr/bin/env bash
# The game installed as a Linux desktop expects it: `cmake --install` into a fresh prefix, the Debian
# package cpack makes, and the windows' class the desktop matches to the entries.
set -euo pipefail
check=$1
build=$2
dist=$3
work=$(mktemp -d)
pid=
# A program started in the background leads a process group of its own, which stop ends whole.
start() {
  setsid "$@" > /dev/null 2>&1 &
  pid=$!
}
stop() {
  [ -n "$pid" ] && kill -KILL -- -"$pid" 2> /dev/null
  wait "$pid" 2> /dev/null || true
  pid=
}
trap 'stop; rm -rf "$work"' EXIT
# The player's files of every run land in a home of its own.
export HOME=$work/home XDG_CONFIG_HOME=$work/xdg/config XDG_DATA_HOME=$work/xdg/data XDG_STATE_HOME=$work/xdg/state
mkdir -p "$HOME"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# A game folder of its own over shipped data, so the player's files a run writes land in $work.
game_folder() { # data folder -> $work/game
  mkdir -p "$work/game"
  for d in gfx lvl sfx; do ln -sfn "$1/$d" "$work/game/$d"; done
}

# What a prefix must hold, relative to it, with the programs in its folder $2.
expect_layout() { # root programs
  local root=$1 f size
  for f in blotvale blotvale-launcher; do [ -x "$root/$2/$f" ] || fail "no program $2/$f"; done
  [ "$(ls "$root/$2")" = "$(printf 'blotvale\nblotvale-launcher')" ] || fail "other programs in $2: $(ls "$root/$2")"
  for f in share/applications/blotvale.desktop share/applications/blotvale-launcher.desktop \
    share/metainfo/blotvale.metainfo.xml share/man/man6/blotvale.6.gz share/man/man6/blotvale-launcher.6.gz \
    share/icons/hicolor/scalable/apps/blotvale.svg share/blotvale/gfx/launcher/skin.png; do
    [ -s "$root/$f" ] || fail "missing $f"
  done
  for size in 16 32 48 64 128 256; do
    f=$root/share/icons/hicolor/${size}x$size/apps/blotvale.png
    [ "$(identify -format '%wx%h' "$f")" = "${size}x$size" ] || fail "$f is not $size pixels square"
  done
  grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/blotvale.svg" || fail "the scalable icon is no SVG"
  # Everything the build's game folder holds is shipped, except the programs and the player's own files.
  for f in "$dist"/*; do
    case ${f##*/} in
      blotvale | launcher | config.ini | profiles | debug.log) ;;
      *) diff -rq "$f" "$root/share/blotvale/${f##*/}" > /dev/null || fail "${f##*/} not shipped as built" ;;
    esac
  done
  for f in config.ini profiles debug.log; do
    [ ! -e "$root/share/blotvale/$f" ] || fail "the player's $f was shipped"
  done
  grep -q 'game\\-dir' <<< "$(zcat "$root/share/man/man6/blotvale.6.gz")" || fail "the manual lacks the options"
}

# The game runs from where it was installed, finding its data there by itself: version, options, a few
# frames without a window, with the log naming the data folder.
run_installed() { # program data
  grep -qx "blotvale [0-9.]*" <<< "$("$1" --version)" || fail "--version says nothing"
  grep -q -- '--frames' <<< "$("$1" --help)" || fail "--help lists no options"
  mkdir -p "$XDG_CONFIG_HOME/blotvale"
  printf '%s\n' "[setup]" "log=1" > "$XDG_CONFIG_HOME/blotvale/config.ini"
  ALSOFT_DRIVERS=null BLOTVALE_HEADLESS_MESSAGES=1 "$1" --video null --frames 5 > /dev/null ||
    fail "the installed game does not run"
  grep -q "game dir = $2/" "$XDG_STATE_HOME/blotvale/debug.log" || fail "the game did not read $2"
}

case $check in
  layout)
    cmake --install "$build" --prefix "$work/p" > "$work/install.txt" || fail "cmake --install failed"
    expect_layout "$work/p" bin
    desktop-file-validate "$work/p/share/applications/"*.desktop || fail "desktop entries do not validate"
    grep -q '^Name\[pl\]\|^Comment\[pl\]' "$work/p/share/applications/blotvale.desktop" || fail "no Polish entry"
    # The id is not a reverse domain name: a warning, never an error.
    appstreamcli validate --no-net "$work/p/share/metainfo/blotvale.metainfo.xml" > "$work/as.txt" 2>&1 || true
    if grep -q '^E:' "$work/as.txt"; then cat "$work/as.txt" >&2; fail "AppStream data has errors"; fi
    grep -q "version=\"$("$work/p/bin/blotvale" --version | cut -d' ' -f2)\"" \
      "$work/p/share/metainfo/blotvale.metainfo.xml" || fail "the release is not the program's version"
    run_installed "$work/p/bin/blotvale" "$work/p/share/blotvale"
    ;;
  package)
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" > "$work/cpack.txt" 2>&1 ||
      { cat "$work/cpack.txt" >&2; fail "cpack failed"; }
    deb=$(ls "$work/deb"/blotvale_*_*.deb)
    [ "$(dpkg-deb --field "$deb" Package)" = blotvale ] || fail "package name"
    [ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "section"
    depends=$(dpkg-deb --field "$deb" Depends)
    for lib in libsdl2 libepoxy0 libgtk-3-0 libpugixml libpng16 libturbojpeg libc6; do
      grep -q "$lib" <<< "$depends" || fail "Depends lacks $lib: $depends"
    done
    ! grep -q -- '-dev' <<< "$depends" || fail "Depends names a -dev package: $depends"
    grep -q libopenal1 <<< "$(dpkg-deb --field "$deb" Recommends)" || fail "OpenAL is not recommended"
    # Debian keeps a game's programs in /usr/games.
    grep -q ' \./usr/games/blotvale-launcher$' <<< "$(dpkg-deb --contents "$deb")" || fail "not in /usr/games"
    dpkg-deb -x "$deb" "$work/root"
    expect_layout "$work/root/usr" games
    ! grep -q 'not stripped' <<< "$(file "$work/root/usr/games/"*)" || fail "programs not stripped"
    run_installed "$work/root/usr/games/blotvale" "$work/root/usr/share/blotvale"
    ;;
  window_class)
    if [ -z "${INSTALL_TEST_IN_X:-}" ]; then
      exec xvfb-run -a -s "-screen 0 1024x768x24" env INSTALL_TEST_IN_X=1 bash "$0" "$@"
    fi
    # Copies under other names: the class must come from the programs, not from their file names. The
    # launcher under its installed name still starts the game beside it.
    mkdir -p "$work/bin/gfx/launcher"
    cp "$dist/blotvale" "$work/game-copy"
    cp "$dist/launcher" "$work/bin/launcher"
    cp "$dist/launcher" "$work/bin/blotvale-launcher"
    cp "$dist/gfx/launcher/skin.png" "$work/bin/gfx/launcher/"
    printf '#!/bin/sh\ntouch "%s"\n' "$work/game-started" > "$work/bin/blotvale"
    chmod +x "$work/bin/blotvale"
    class_of() { # window name pattern
      local window
      window=$(timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -1) || fail "no window $1"
      xprop -id "$window" WM_CLASS
    }
    game_folder "$dist"
    start env ALSOFT_DRIVERS=null "$work/game-copy" --game-dir "$work/game" --size 640x400
    class_of '^Blotvale$' | grep -qx 'WM_CLASS(STRING) = "blotvale", "blotvale"' || fail "game window class"
    stop
    start "$work/bin/launcher"
    class_of '^Blotvale Launcher$' | grep -q '"blotvale-launcher"' || fail "launcher window class"
    stop
    start "$work/bin/blotvale-launcher"
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Blotvale Launcher$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --sync $((X + 161)) $((Y + 314)) click 1 # "Start game"
    for _ in $(seq 1 200); do [ -e "$work/game-started" ] && break; sleep 0.1; done
    [ -e "$work/game-started" ] || fail "blotvale-launcher did not start the game beside it"
    ;;
  *) fail "unknown check $check" ;;
esac
echo "ok $check"
