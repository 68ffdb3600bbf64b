# Sourced by the build scripts: compiler_cache holds the CMake options that compile through ccache when it
# is installed (nothing otherwise). Paths are hashed relative to the source folder, so a fresh clone
# elsewhere finds what an earlier clone compiled.
compiler_cache=()
if command -v ccache > /dev/null; then
  compiler_cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(pwd)} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  # A precompiled header is used as it stands only when ccache may trust its defines and time stamps.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
fi
