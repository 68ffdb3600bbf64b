#!/usr/bin/env bash
# Fails when any tracked C++ file of our own code differs from what clang-format makes of it with the
# repository's .clang-format; each difference is printed as file:line. CLANG_FORMAT picks the binary.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format="${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format || true)}"
if [ -z "$clang_format" ]; then
  echo "clang-format not found (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
folders=(engine platform gamedata game launcher tools tests bench)
patterns=()
for d in "${folders[@]}"; do
  patterns+=("$d/*.cpp" "$d/*.h")
done
mapfile -d '' files < <(git ls-files -z -- "${patterns[@]}")
if [ ${#files[@]} -eq 0 ]; then
  echo "no files to check (is this a git checkout?)" >&2
  exit 1
fi
# Every file is checked even after a failure, so one run lists them all.
if printf '%s\0' "${files[@]}" | xargs -0 -n 32 -P 2 "$clang_format" --dry-run --Werror; then
  echo "${#files[@]} files formatted as .clang-format asks"
else
  echo "clang-format would change the files above; run: $clang_format -i <file>" >&2
  exit 1
fi
