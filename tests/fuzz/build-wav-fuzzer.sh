#!/usr/bin/env bash
# Builds the libFuzzer binary of the WAV reader with clang and, given a number of seconds, runs it
# from the replay's seeds: tests/fuzz/build-wav-fuzzer.sh [OUT_DIR] [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-$root/build-fuzz}"
seconds="${2:-0}"
# A build folder of its own: the reader is instrumented there, so it is never shared with a normal build.
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DBLOTVALE_FUZZ=ON -DBLOTVALE_BENCH=OFF >/dev/null
cmake --build "$out" --target wav_fuzz wav_fuzz_replay
fuzz="$out/tests/wav_fuzz"
"$out/tests/wav_fuzz_replay" --write-seeds "$out/wav_corpus"
echo "built $fuzz"
if [ "$seconds" -gt 0 ]; then
  "$fuzz" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=512 "$out/wav_corpus"
fi
