#!/usr/bin/env bash
# Writes the schema of an earlier commit as the tests' fixture of that
# version: the files of its db/schema that differ from the clone's (byte for
# byte), and ausentes.txt, the clone's files it did not have. The test puts
# them over the clone's files and checks the result's hash against the one
# that version's databases hold, so the fixture stays that commit's schema
# while later changes touch other files: run this again when the test says so.
#   scripts/esquema-anterior.sh COMMIT PASTA     e.g. 5831354e host/tests/esquema-v1
set -euo pipefail
[ $# -eq 2 ] || { echo "uso: $0 COMMIT PASTA" >&2; exit 2; }
cd "$(dirname "$0")/.."
commit=$1 destino=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
git archive "$commit" db/schema | tar -x -C "$tmp"
rm -rf "$destino"
mkdir -p "$destino"
(cd "$tmp/db/schema" && find . -name '*.sql' | sed 's|^\./||' | sort) > "$tmp/antigos"
(cd db/schema && find . -name '*.sql' | sed 's|^\./||' | sort) > "$tmp/atuais"
while read -r f; do
  if [ ! -f "db/schema/$f" ] || ! cmp -s "$tmp/db/schema/$f" "db/schema/$f"; then
    mkdir -p "$destino/$(dirname "$f")"
    cp "$tmp/db/schema/$f" "$destino/$f"
  fi
done < "$tmp/antigos"
comm -13 "$tmp/antigos" "$tmp/atuais" > "$destino/ausentes.txt"
# The hash its databases hold, as the build computes it.
cmake -DPASTA="$tmp/db/schema" -DSAIDA="$tmp/schema.cpp" -DNOME=Schema -P platform/db/cmake/EmbutirArquivos.cmake
echo "$commit: $(grep -o '"[0-9a-f]\{64\}"' "$tmp/schema.cpp" | tr -d '"')"
