#!/usr/bin/env bash
# Configures (once) and builds one build folder: build.sh <folder> [cmake options...]
set -euo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/$dir"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
fi

# When source files come or go (a merge, a new widget), CMake's globs and AUTOMOC's
# list of headers can go stale in an existing folder: re-glob and redo the moc step.
sources=$(cd "$root" && find src tests -name '*.h' -o -name '*.cpp' | sort | md5sum)
stamp="$build/.tvx-source-list"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" != "$sources" ]; then
  cmake "$build" >/dev/null
  find "$build" -path '*_autogen/timestamp' -delete
fi
cmake --build "$build" --parallel "$(nproc)"
echo "$sources" > "$stamp"
