#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel --target tyazhemer
exec ./build/tyazhemer
