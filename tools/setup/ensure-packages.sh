#!/usr/bin/env bash
# Installs the Debian packages that the build needs and that are missing.
# Usage: ensure-packages.sh LIST... (each a file with one package a line)
# The check asks dpkg once for the whole list, so it is cheap enough to make on every start.
set -euo pipefail
wanted=()
for list in "$@"; do
  while read -r pkg; do
    case "$pkg" in ''|'#'*) continue ;; esac
    wanted+=("$pkg")
  done <"$list"
done
[ ${#wanted[@]} -eq 0 ] && exit 0
if ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian-like system. Please install: ${wanted[*]}" >&2
  exit 1
fi
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed["${name%%:*}"]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for pkg in "${wanted[@]}"; do
  [ -n "${installed[$pkg]:-}" ] || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
if ! command -v apt-get >/dev/null; then
  echo "This is not a Debian-like system. Please install: ${missing[*]}" >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then sudo=()
elif command -v sudo >/dev/null; then sudo=(sudo)
else
  echo "Please install these packages as root: ${missing[*]}" >&2
  exit 1
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
