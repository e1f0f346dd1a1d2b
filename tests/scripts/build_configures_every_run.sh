#!/usr/bin/env bash
# The build script configures a folder with its options on every run: the start command
# (program only) followed by the test command must leave the tests built, whatever an
# older configuration of the folder said.
#   build_configures_every_run.sh <path of scripts/build.sh>
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A project of the same shape: a program, and tests only with BUILD_TESTING.
mkdir -p "$work/scripts" "$work/src" "$work/tests"
cp "$script" "$work/scripts/build.sh"
cat > "$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.22)
project(probe LANGUAGES NONE)
option(BUILD_TESTING "" ON)
option(TVX_GUI "" ON)
option(TVX_BENCH "" ON)
option(TVX_SANITIZE "" OFF)
option(TVX_FUZZ "" OFF)
add_custom_target(tavrenix ALL COMMAND ${CMAKE_COMMAND} -E touch program.built)
if(BUILD_TESTING)
  add_custom_target(tests ALL COMMAND ${CMAKE_COMMAND} -E touch tests.built)
endif()
CMAKE

fail() { echo "FAIL: $*"; exit 1; }
cache() { grep "^$1:" "$work/build/CMakeCache.txt" | cut -d= -f2; }

# A folder left by an older start command, with the tests switched off.
cmake -S "$work" -B "$work/build" -G Ninja -DBUILD_TESTING=OFF -DTVX_BENCH=OFF >/dev/null

# The start command builds the program alone.
"$work/scripts/build.sh" build -- tavrenix >/dev/null
[ -f "$work/build/program.built" ] || fail "the program was not built"
[ ! -f "$work/build/tests.built" ] || fail "the start command built the tests"

# The test command builds the tests in the same folder.
"$work/scripts/build.sh" build >/dev/null
[ "$(cache BUILD_TESTING)" = ON ] || fail "BUILD_TESTING stayed $(cache BUILD_TESTING)"
[ "$(cache TVX_BENCH)" = ON ] || fail "TVX_BENCH stayed $(cache TVX_BENCH)"
[ -f "$work/build/tests.built" ] || fail "the tests were not built"

# Options given on the command line win over the folder's own.
"$work/scripts/build.sh" build -DTVX_BENCH=OFF >/dev/null
[ "$(cache TVX_BENCH)" = OFF ] || fail "a given option was not applied"
echo "ok"
