#!/usr/bin/env bash
# Installs the Debian packages that the build needs and that are missing, then generates the locales
# that the lists name.
# Usage: ensure-packages.sh LIST... (each a file with one package a line, or a line "locale:NAME", such
# as locale:de_DE.UTF-8, for a locale that must exist; the package locales must then be listed too)
# The check asks dpkg once for the whole list, so it is cheap enough to make on every start.
set -euo pipefail
wanted=()
locales=()
for list in "$@"; do
  while read -r pkg; do
    case "$pkg" in
      ''|'#'*) continue ;;
      locale:*) locales+=("${pkg#locale:}") ;;
      *) wanted+=("$pkg") ;;
    esac
  done <"$list"
done

if [ "$(id -u)" -eq 0 ]; then sudo=()
elif command -v sudo >/dev/null; then sudo=(sudo)
else sudo=(false)
fi

# Generates the listed locales that are missing: NAME as language_TERRITORY.CHARSET.
ensure_locales() {
  [ ${#locales[@]} -eq 0 ] && return 0
  local have name
  have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -d '-')
  for name in "${locales[@]}"; do
    if grep -qx "$(echo "$name" | tr '[:upper:]' '[:lower:]' | tr -d '-')" <<<"$have"; then continue; fi
    echo "Generating the locale $name"
    "${sudo[@]}" localedef -i "${name%%.*}" -c -f "${name#*.}" "$name" || {
      echo "The locale $name could not be generated; please generate it as root" >&2
      exit 1
    }
  done
}

[ ${#wanted[@]} -eq 0 ] && { ensure_locales; exit 0; }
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
[ ${#missing[@]} -eq 0 ] && { ensure_locales; exit 0; }
echo "Installing missing packages: ${missing[*]}"
if ! command -v apt-get >/dev/null; then
  echo "This is not a Debian-like system. Please install: ${missing[*]}" >&2
  exit 1
fi
if [ "${sudo[*]}" = false ]; then
  echo "Please install these packages as root: ${missing[*]}" >&2
  exit 1
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
ensure_locales
