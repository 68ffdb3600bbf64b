#!/usr/bin/env bash
# Builds the libFuzzer binary of the WAV reader with clang and, given a number of seconds, runs it
# from the replay's seeds: tests/fuzz/build-wav-fuzzer.sh [OUT_DIR] [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-$root/build-fuzz}"
seconds="${2:-0}"
mkdir -p "$out"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$root" \
  "$root/tests/fuzz/wav_fuzz.cpp" "$root/game/sound/WavReader.cpp" -o "$out/wav_fuzz"
clang++ -std=c++20 -O1 -I"$root" "$root/tests/fuzz/wav_fuzz.cpp" "$root/tests/fuzz/wav_fuzz_replay.cpp" \
  "$root/game/sound/WavReader.cpp" -o "$out/wav_fuzz_replay"
"$out/wav_fuzz_replay" --write-seeds "$out/wav_corpus"
echo "built $out/wav_fuzz"
if [ "$seconds" -gt 0 ]; then
  "$out/wav_fuzz" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=512 "$out/wav_corpus"
fi
