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
ninja -C "$pasta" -t commands | grep -oE ' -c [^ ]+' | sed 's/^ -c //' | sort > "$lista"
passos=$(wc -l < "$lista")
fontes=$(uniq < "$lista" | wc -l)
echo "passos de compilação: $passos; fontes distintas: $fontes"
if [ "$passos" != "$fontes" ]; then
  echo "fontes compiladas mais de uma vez:"
  uniq -c < "$lista" | awk '$1 > 1 {print "  " $1 "x " $2}' | sort -rn | head -50
  exit 1
fi
