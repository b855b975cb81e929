#!/usr/bin/env bash
# Checks the build graph of a configured build folder (default: build): every
# source is compiled by exactly one step. Prints the number of compile steps
# and of distinct sources, and each source compiled more than once; exits 1
# when the two numbers differ.
set -euo pipefail
pasta=${1:-build}
[ -f "$pasta/build.ninja" ] || { echo "fontes-unicas: $pasta não foi configurada (cmake --preset …)" >&2; exit 2; }
lista=$(mktemp)
trap 'rm -f "$lista"' EXIT
# The source of a compile step is the argument after -c.
# A unity batch of test files (scripts/lotes-de-teste.py) stands for the
# files it includes, so a file both batched and compiled alone is seen.
raiz=$(cd "$(dirname "$0")/.." && pwd)
ninja -C "$pasta" -t commands | grep -oE ' -c [^ ]+' | sed 's/^ -c //' | while read -r f; do
  case "$f" in
    *-lote[0-9]*.cpp) sed -n 's/^#include "\(.*\)"$/\1/p' "$f" | sed "s|^|$raiz/|" ;;
    *) echo "$f" ;;
  esac
done | sort > "$lista"
passos=$(wc -l < "$lista")
fontes=$(uniq < "$lista" | wc -l)
echo "passos de compilação: $passos; fontes distintas: $fontes"
if [ "$passos" != "$fontes" ]; then
  echo "fontes compiladas mais de uma vez:"
  uniq -c < "$lista" | awk '$1 > 1 {print "  " $1 "x " $2}' | sort -rn | head -50
  exit 1
fi
