#!/usr/bin/env bash
# Starts the game in a virtual display, lets it run a few seconds, takes a screenshot and checks it is alive.
set -euo pipefail
game="$1"
out="${2:-build/ci-window.png}"
profile="$(mktemp -d)"
log="$(mktemp)"
Xvfb :97 -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$profile"' EXIT
export DISPLAY=:97
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
sleep 1
"$game" --profile "$profile" >"$log" 2>&1 &
pid=$!
sleep 8
if ! kill -0 $pid 2>/dev/null; then
  echo "the game exited early:"; cat "$log"; exit 1
fi
command -v import >/dev/null && import -window root "$out" || true
kill $pid
wait $pid 2>/dev/null || true
echo "the game ran in a window for 8 s"
