#!/usr/bin/env bash
# Configures and builds one build folder:
#   build.sh <folder> [cmake options...] [-- targets...]
# The folder is configured on every run with its own options (the ones below for the
# folders the scripts use, then the ones given), so they always win over what an earlier
# command left in its cache. Without targets everything is built.
set -euo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/$dir"
case "$dir" in
  build) # the program, every test and the benchmarks
    options=(-DBUILD_TESTING=ON -DTVX_GUI=ON -DTVX_BENCH=ON -DTVX_SANITIZE=OFF -DTVX_FUZZ=OFF) ;;
  build-asan) # every test and the fuzz corpora under AddressSanitizer and UBSan
    options=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=ON -DTVX_GUI=ON
             -DTVX_SANITIZE=ON -DTVX_FUZZ=ON -DTVX_BENCH=OFF) ;;
  *) options=() ;;
esac
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--" ]; then shift; targets=("$@"); break; fi
  options+=("$1"); shift
done

generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" "${options[@]}" >/dev/null

# When source files come or go (a merge, a new widget), AUTOMOC's list of headers can
# go stale in an existing folder: redo the moc step.
sources=$(cd "$root" && find src tests -name '*.h' -o -name '*.cpp' | sort | md5sum)
stamp="$build/.tvx-source-list"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" != "$sources" ]; then
  find "$build" -path '*_autogen/timestamp' -delete
fi
target_args=()
for t in "${targets[@]}"; do target_args+=(--target "$t"); done
cmake --build "$build" --parallel "$(nproc)" "${target_args[@]}"
echo "$sources" > "$stamp"
