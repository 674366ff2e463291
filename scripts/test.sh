#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds, and runs every test headless: once as
# the program is built for use, and once more built with the address and undefined-behaviour
# sanitizers, where any report of theirs fails the run.
#
#   scripts/test.sh            both passes (what CI runs)
#   scripts/test.sh --normal   the first pass only, while working
set -euo pipefail
cd "$(dirname "$0")/.."

sanitizer_pass=1
for arg in "$@"; do
  case "$arg" in
    --normal) sanitizer_pass=0 ;;
    *) echo "usage: $0 [--normal]" >&2; exit 2 ;;
  esac
done

./scripts/setup.sh

# The tests and benchmarks are asked for: run.sh may have configured this folder without them.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTYZ_BUILD_TESTS=ON -DTYZ_BUILD_BENCH=ON
cmake --build build --parallel
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")

if [ "$sanitizer_pass" = 0 ]; then
  exit 0
fi

# The sanitizer build: the tests and the program, no benchmarks, lightly optimised.
sanitizers="-fsanitize=address,undefined"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTYZ_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-O1 -fno-omit-frame-pointer $sanitizers -fno-sanitize-recover=all" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
cmake --build build-asan --parallel
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Leaks inside third-party libraries only; never the program's own.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")
