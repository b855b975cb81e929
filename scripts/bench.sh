#!/usr/bin/env bash
# Builds the benchmark programs (bench/*.cpp -> build/bin/bench_*) and runs
# them, one after another, each writing its Google Benchmark JSON into a
# folder of results.
#   scripts/bench.sh [--so-compilar] [--saida PASTA] [--limite SEGUNDOS] [REGEX]
# REGEX picks the programs by name (default: all); --so-compilar only
# builds them; --saida names the folder of the JSON files (default: a new
# folder under /tmp, printed at the end); --limite stops a program past
# that many seconds. Beside each JSON, PROGRAMA.fim says how the program
# ended (exit code, seconds, limit). scripts/bench-resultados.py turns the
# folder into bench/RESULTADOS.md.
set -euo pipefail
cd "$(dirname "$0")/.."
so_compilar=0
saida=""
filtro="."
limite=""
while [ $# -gt 0 ]; do
  case "$1" in
    --so-compilar) so_compilar=1 ;;
    --saida) saida=$2; shift ;;
    --limite) limite=$2; shift ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    *) filtro=$1 ;;
  esac
  shift
done
cmake --preset default -DFOLHA_BENCH=ON >/dev/null
alvos=$(cmake --build build --target help | sed -n 's/^\(bench_[A-Za-z0-9_]*\):.*/\1/p' | grep -E "$filtro" || true)
[ -n "$alvos" ] || { echo "Nenhum benchmark corresponde a '$filtro'." >&2; exit 2; }
# shellcheck disable=SC2086
FOLHA_ALVOS="$alvos" ./scripts/build.sh -DFOLHA_BENCH=ON
n=$(echo "$alvos" | wc -w)
if [ "$so_compilar" = 1 ]; then
  echo "$n benchmarks compilados em build/bin."
  exit 0
fi
[ -n "$saida" ] || saida=$(mktemp -d /tmp/folha-bench.XXXXXX)
mkdir -p "$saida"
falhas=0
for a in $alvos; do
  echo "== $a"
  # The printed lines (the ratios) kept beside the JSON for
  # scripts/bench-resultados.py.
  limitado=()
  [ -z "$limite" ] || limitado=(timeout -k 10 "$limite")
  inicio=$(date +%s.%N)
  set +e
  "${limitado[@]}" "build/bin/$a" --benchmark_out="$saida/$a.json" --benchmark_out_format=json | tee "$saida/$a.txt"
  rc=${PIPESTATUS[0]}
  set -e
  {
    echo "codigo $rc"
    echo "segundos $(echo "$(date +%s.%N) - $inicio" | bc)"
    [ -z "$limite" ] || echo "limite $limite"
  } >"$saida/$a.fim"
  if [ "$rc" != 0 ]; then
    echo "[Erro] $a falhou (código $rc)" >&2
    falhas=$((falhas + 1))
  fi
done
echo "$n benchmarks executados ($falhas com falha); resultados JSON em $saida."
[ "$falhas" = 0 ]
