#!/usr/bin/env bash
# Configures (once) and builds everything into build/, the game folder into build/dist/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/compiler-cache.sh
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${compiler_cache[@]}"
fi
cmake --build build -j"$(nproc)"
