#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when some are missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config ccache clang libclang-rt-14-dev
  libsdl2-dev libepoxy-dev libglm-dev libstb-dev libturbojpeg0-dev libpng-dev zlib1g-dev libopenal-dev libopenal1
  libsimpleini-dev libpugixml-dev libcairo2-dev libpango1.0-dev libgtk-3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils openbox xcompmgr imagemagick libgl1-mesa-dri fonts-dejavu-core python3 locales clang-format
  desktop-file-utils appstream lintian dpkg-dev file
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The settings tests read numbers under a locale whose decimal separator is a comma.
if ! locale -a 2>/dev/null | grep -qi '^pl_PL.utf-\?8$'; then
  $SUDO localedef -i pl_PL -f UTF-8 pl_PL.UTF-8
fi
