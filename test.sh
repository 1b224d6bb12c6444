#!/usr/bin/env bash
# Builds everything, the scripted player included, and runs every test without a display or sound device.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
tools/setup/ensure-packages.sh tools/setup/packages.txt
build="${ROOKRUN_BUILD_DIR:-build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ROOKRUN_CMAKE_ARGS:-}
fi
cmake --build "$build" ${ROOKRUN_JOBS:+-j "$ROOKRUN_JOBS"}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j "${ROOKRUN_TEST_JOBS:-$(nproc)}" "$@"
