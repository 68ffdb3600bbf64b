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
# takes half the time of -O2 with full debug information. GCC's static bounds warnings misfire on the
# instrumented -O1 code (std::vector::resize "exceeds maximum object size"); the normal build keeps them.
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLOTVALE_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS="-Wno-stringop-overflow -Wno-array-bounds" \
    -DBLOTVALE_BENCH=OFF -DBLOTVALE_DATA_FROM="$root/build/dist" "${compiler_cache[@]}" >/dev/null
fi
cmake --build build-asan -j"$(nproc)" --target unit_tests blotvale

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitize/leaks.supp:print_suppressions=0
export BLOTVALE_HEADLESS_MESSAGES=1 ALSOFT_DRIVERS=null
start=$SECONDS

# play_levels FOLDER LEVEL...: a scripted play of each level in a game folder of its own (links to the
# data, its own profiles and log), so two lanes run side by side.
play_levels() {
  local dir=$1 item n log
  shift
  rm -rf "$dir" && mkdir -p "$dir"
  for item in build-asan/dist/*; do
    case $(basename "$item") in
    profiles | debug.log) ;;
    *) ln -s "$root/$item" "$dir/" ;;
    esac
  done
  for n in "$@"; do
    log=build-asan/play-level$n.txt
    if ! build-asan/dist/blotvale --game-dir "$dir" --video null --frames "$frames" --frame-ms 16 \
      --seed "$n" --level "$n" --script tests/sanitize/play.txt >"$log" 2>&1; then
      cat "$log"
      echo "sanitizers: level $n failed" >&2
      return 1
    fi
    if grep -q "runtime error\|ERROR: .*Sanitizer" "$log"; then
      cat "$log"
      echo "sanitizers: level $n reported" >&2
      return 1
    fi
  done
}

# The unit tests and two lanes of levels at once: each is one process, and the machine has cores to spare.
(cd build-asan/tests && ./unit_tests --gtest_brief=1 > ../unit-tests.txt 2>&1) &
unit=$!
levels=$(ls -d build-asan/dist/lvl/level* | sed 's/.*level//' | sort -n)
play_levels build-asan/lane1 $(echo "$levels" | awk 'NR % 2 == 1') &
lane1=$!
play_levels build-asan/lane2 $(echo "$levels" | awk 'NR % 2 == 0') &
lane2=$!
failed=0
if ! wait $unit; then
  cat build-asan/unit-tests.txt
  echo "sanitizers: unit tests failed" >&2
  failed=1
else
  echo "sanitizers: unit tests clean"
fi
wait $lane1 || failed=1
wait $lane2 || failed=1
[ $failed = 0 ] || exit 1
echo "sanitizers: $(echo "$levels" | wc -l) levels played clean, $frames frames each, unit tests beside ($((SECONDS - start)) s)"
