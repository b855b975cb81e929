#!/usr/bin/env bash
# The main job: sets up, builds, creates the demo embedded database
# (out/demo.fdb) afresh and calculates the monthly payroll of June 2025
# (period 2) of both demo companies through the payroll calculation screen,
# as the menu action runs it; then prints, per contract, what was recorded.
#
#   scripts/demo.sh [--format tabela|csv|json] [--no-build]
#
# Exit code: 0 when the payroll was calculated, or when the calculation
# stopped at a step not available yet (its message is shown); 1 on any other
# failure.
set -euo pipefail
cd "$(dirname "$0")/.."

formato=tabela
construir=1
while [ $# -gt 0 ]; do
  case "$1" in
    --format|--formato) formato="${2:-}"; shift 2 ;;
    --format=*|--formato=*) formato="${1#*=}"; shift ;;
    --no-build) construir=0; shift ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) echo "demo.sh: opção desconhecida: $1" >&2; exit 2 ;;
  esac
done
case "$formato" in tabela|table|csv|json) ;; *) echo "demo.sh: formato inválido: $formato (tabela, csv ou json)" >&2; exit 2 ;; esac
[ "$formato" = table ] && formato=tabela

if [ "$construir" = 1 ]; then
  ./scripts/setup.sh
  ./scripts/build.sh
fi
folha=./build/bin/folha
mkdir -p out
rm -f out/demo.fdb
banco="fb:$PWD/out/demo.fdb"
"$folha" db demo --db "$banco" >&2

# The calculation of each company, as the clerk's menu action runs it: the
# module's selection (company, period 2 = 06/2025) confirmed, questions
# answered yes. The notice tree goes to standard output.
situacao=0
for empresa in 1 2; do
  echo "== Cálculo da folha mensal 06/2025 da empresa $empresa" >&2
  # Standard error goes on to the terminal (the progress bar).
  progresso=0
  [ -t 2 ] && progresso=1
  set +e
  FOLHA_PROGRESSO=$progresso "$folha" run TnmoxDPCalculo --db "$banco" --selecao CodigoEmpresa=$empresa \
    --selecao CodigoPerCalculo=2 --yes >&2
  codigo=$?
  set -e
  if [ $codigo -ne 0 ]; then
    echo "demo.sh: o cálculo da empresa $empresa não foi concluído sem erros (código $codigo)." >&2
    situacao=1
  fi
done
[ $situacao -eq 1 ] && exit 1

# What was recorded, per contract, read back through a stored statement.
for empresa in 1 2; do
  [ "$formato" = tabela ] && echo "== Empresa $empresa, competência 06/2025" >&2
  "$folha" consulta ResultadoFolhaDemo01 --db "$banco" -p CODIGOEMPRESA=$empresa -p CODIGOPERCALCULO=2 \
    --formato "$formato"
done
exit 0
