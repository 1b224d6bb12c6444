#!/usr/bin/env bash
# Builds the scripted player with the address and undefined-behaviour sanitizers and lets a restless
# player loose on a new and an advanced profile, online and offline, at several frame rates, each
# seeded so that a failure can be played again. Any sanitizer report, engine error or lost screen fails.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build="${ROOKRUN_SANITIZE_DIR:-build-sanitize}"
seconds="${ROOKRUN_MONKEY_SECONDS:-90}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROOKRUN_SANITIZE=ON -DROOKRUN_TESTS=OFF
fi
cmake --build "$build" --target rookrun-drive ${ROOKRUN_JOBS:+-j "$ROOKRUN_JOBS"}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
script="$(mktemp)"
trap 'rm -f "$script"' EXIT
#      seed  fps  profile   network
runs=("11   60   new       off"
      "12   30   advanced  on"
      "13   20   advanced  off")
for run in "${runs[@]}"; do
  read -r seed fps profile network <<<"$run"
  {
    echo "home"
    [ "$profile" = advanced ] && printf 'grant level 20\ngrant coins 50000\ngrant lives 5\n'
    echo "online $network"
    echo "monkey $seconds"
    echo "home"
    echo "state"
  } >"$script"
  echo "monkey: seed $seed, $fps frames a second, $profile profile, online $network"
  "$build/rookrun-drive" --seed "$seed" --fps "$fps" "$script" >/dev/null
done
echo "the sanitized monkey found nothing"
