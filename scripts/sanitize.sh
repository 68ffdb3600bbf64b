#!/usr/bin/env bash
# The game and its unit tests built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/),
# then the unit tests and a scripted play of every level (null video, OpenAL's null output) run under
# them. Any report fails. Needs the normal build first: its data tree is copied rather than generated
# again here.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
frames=${BLOTVALE_SANITIZE_FRAMES:-1500}
source scripts/compiler-cache.sh
# -O1 with line tables only: the sanitizers find the same faults and name file and line, and the build
# takes half the time of -O2 with full debug information.
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLOTVALE_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DBLOTVALE_BENCH=OFF -DBLOTVALE_DATA_FROM="$root/build/dist" "${compiler_cache[@]}" >/dev/null
fi
cmake --build build-asan -j"$(nproc)" --target unit_tests blotvale

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitize/leaks.supp:print_suppressions=0
export BLOTVALE_HEADLESS_MESSAGES=1 ALSOFT_DRIVERS=null
start=$SECONDS
(cd build-asan/tests && ./unit_tests --gtest_brief=1)
echo "sanitizers: unit tests clean ($((SECONDS - start)) s)"

levels=$(ls -d build-asan/dist/lvl/level* | sed 's/.*level//' | sort -n)
for n in $levels; do
  log=build-asan/play-level$n.txt
  if ! build-asan/dist/blotvale --game-dir build-asan/dist --video null --frames "$frames" --frame-ms 16 \
    --seed "$n" --level "$n" --script tests/sanitize/play.txt >"$log" 2>&1; then
    cat "$log"
    echo "sanitizers: level $n failed" >&2
    exit 1
  fi
  if grep -q "runtime error\|ERROR: .*Sanitizer" "$log"; then
    cat "$log"
    echo "sanitizers: level $n reported" >&2
    exit 1
  fi
done
echo "sanitizers: $(echo "$levels" | wc -l) levels played clean, $frames frames each ($((SECONDS - start)) s)"
