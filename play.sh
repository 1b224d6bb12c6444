#!/usr/bin/env bash
# Builds the game if anything changed, then starts it. Arguments go to the game.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
tools/setup/ensure-packages.sh tools/setup/packages.txt
build="${ROOKRUN_BUILD_DIR:-build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ROOKRUN_CMAKE_ARGS:-}
fi
cmake --build "$build" --target rookrun ${ROOKRUN_JOBS:+-j "$ROOKRUN_JOBS"}
exec "$build/rookrun" "$@"
