#!/usr/bin/env bash
# Builds one libFuzzer target with clang in build-fuzz/ and runs it from a copy of its committed seeds:
#   tests/fuzz/run-fuzzer.sh NAME [RUNS]      (NAME: image, dds, wav, land, level_tables, ini_files, ...)
# New inputs that found new paths land in build-fuzz/corpus/NAME; a crash is written to
# build-fuzz/crashes/NAME-*: copy it into tests/fuzz/corpus/NAME once it is mended, so it stays a test.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
name="$1"
runs="${2:-1000000}"
out="$root/build-fuzz"
if [ ! -f "$out/build.ninja" ]; then
  cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DBLOTVALE_FUZZ=ON -DBLOTVALE_BENCH=OFF >/dev/null
fi
nice -n 10 cmake --build "$out" --target "${name}_fuzz"
mkdir -p "$out/corpus/$name" "$out/crashes"
cp -n "$root/tests/fuzz/corpus/$name"/* "$out/corpus/$name/" 2>/dev/null || true
export BLOTVALE_HEADLESS_MESSAGES=1
# Targets over readers that take a path write every input to a file: in memory that is several times faster.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
nice -n 10 "$out/tests/${name}_fuzz" -runs="$runs" -max_len=65536 -rss_limit_mb=2048 -timeout=20 \
  -print_final_stats=1 -artifact_prefix="$out/crashes/$name-" "$out/corpus/$name"
