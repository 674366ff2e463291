#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds the program (not its tests or benchmarks)
# and starts it. The build folder is configured only the first time: a folder configured
# before, here or by test.sh, keeps its configuration, and a build with nothing changed does
# nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh --program-only
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTYZ_BUILD_TESTS=OFF -DTYZ_BUILD_BENCH=OFF
fi
cmake --build build --parallel --target tyazhemer
exec ./build/tyazhemer
