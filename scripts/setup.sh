#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and run the program and its tests and
# benchmarks; with --program-only, what building and running the program alone needs.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins fonts-wine fonts-liberation)
case "${1:-}" in
  --program-only) ;;
  "") packages+=(libgtest-dev libgmock-dev libbenchmark-dev python3) ;;
  *) echo "usage: $0 [--program-only]" >&2; exit 2 ;;
esac
# One query for all: a start with everything in place stays quick.
installed=" $(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null \
  | sed -n 's/ install ok installed$//p' | tr '\n' ' ' || true) "
missing=()
for p in "${packages[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
