#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: logic and GUI tests (offscreen),
# then all of them and the fuzz corpora again under AddressSanitizer and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
export QT_QPA_PLATFORM=offscreen

"$root/scripts/build.sh" build
"$root/scripts/build.sh" build-asan

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
(cd "$root/build-asan" && ctest --output-on-failure --no-tests=error --parallel "$(nproc)") || status=1
cd "$root/build" && ctest --output-on-failure --no-tests=error --parallel "$(nproc)" || status=1
exit $status
