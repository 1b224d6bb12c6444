#!/usr/bin/env bash
# Builds the game if anything changed, then starts it. Arguments go to the game.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
# The package check is skipped while its list is unchanged since it last passed.
stamp="${ROOKRUN_BUILD_DIR:-build}/.packages-checked"
if [ ! -f "$stamp" ] || [ tools/setup/packages.txt -nt "$stamp" ]; then
  tools/setup/ensure-packages.sh tools/setup/packages.txt
  mkdir -p "$(dirname "$stamp")" && touch "$stamp"
fi
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --target rookrun
exec build/rookrun "$@"
