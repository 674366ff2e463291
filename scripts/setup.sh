#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and run the program and its tests and
# benchmarks; with --program-only, what building and running the program alone needs.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins fonts-wine fonts-liberation)
case "${1:-}" in
  --program-only) ;;
  "") packages+=(libgtest-dev libgmock-dev libbenchmark-dev) ;;
  *) echo "usage: $0 [--program-only]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
