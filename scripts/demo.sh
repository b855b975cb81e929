#!/usr/bin/env bash
# The main job: sets up, builds, creates the demo embedded database
# (out/demo.fdb) afresh and calculates the monthly payroll of June 2025
# (period 2) of both demo companies through the payroll calculation screen,
# as the menu action runs it, then the other calculation kinds of the demo
# (each a period of its own type) the same way; then prints, per kind and
# contract, what was recorded.
#
#   scripts/demo.sh [--format tabela|csv|json] [--no-build]
#
# Exit code: 0 when every kind was calculated, or when a kind stopped at a
# step not available yet (the script names it and goes on with the
# others); 1 on any other failure.
set -euo pipefail
cd "$(dirname "$0")/.."

formato=tabela
construir=1
while [ $# -gt 0 ]; do
  case "$1" in
    --format|--formato) formato="${2:-}"; shift 2 ;;
    --format=*|--formato=*) formato="${1#*=}"; shift ;;
    --no-build) construir=0; shift ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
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

# The calculation kinds in building order: caption, competence, period, the
# contracts of each company it calculates (empty: all of them; "-": none) and the
# stored query that reads what it recorded.
# Fields: caption|competence|period|contracts of company 1|of company 2|query.
tipos=(
  "Folha mensal|06/2025|2|||ResultadoFolhaDemo01"
  "Adiantamento salarial|07/2025|3|||ResultadoFolhaDemo01"
  "Férias|07/2025|4|1;7|1|ResultadoFolhaDemo02"
  "Folha mensal com férias|07/2025|5|1|1|ResultadoFolhaDemo01"
  "13º salário, 1ª parcela|11/2025|6|1;2;6;7|4|ResultadoFolhaDemo01"
  "13º salário, 2ª parcela|12/2025|7|1;2;6;7|4|ResultadoFolhaDemo01"
  "Rescisão|08/2025|8|-|2;3|ResultadoFolhaDemo03"
)

# The calculation of each kind and company, as the clerk's menu action runs
# it: the module's selection (company, period) confirmed, the contracts as
# the screen's item, questions answered yes. The progress bar and messages
# go on to the terminal, the notice tree to standard error after them; both
# are read for "não disponível ainda".
log=$(mktemp)
trap 'rm -f "$log" "$log.err"' EXIT
situacao=0
indisponiveis=()
pulados=""
for tipo in "${tipos[@]}"; do
  IFS='|' read -r titulo compet periodo funcs1 funcs2 consulta <<<"$tipo"
  for empresa in 1 2; do
    funcs=$funcs1
    [ "$empresa" = 2 ] && funcs=$funcs2
    [ "$funcs" = - ] && continue
    echo "== Cálculo: $titulo $compet da empresa $empresa" >&2
    progresso=0
    [ -t 2 ] && progresso=1
    itens=()
    [ -n "$funcs" ] && itens=("Funcs=$funcs")
    set +e
    FOLHA_PROGRESSO=$progresso "$folha" run TnmoxDPCalculo --db "$banco" --selecao CodigoEmpresa=$empresa \
      --selecao CodigoPerCalculo=$periodo --yes "${itens[@]}" >"$log" 2> >(tee "$log.err" >&2)
    codigo=$?
    set -e
    wait
    cat "$log" >&2
    cat "$log.err" >>"$log"
    if grep -q "não disponível ainda" "$log"; then
      echo "demo.sh: $titulo $compet da empresa $empresa: o cálculo ainda não está disponível ($(grep -m1 -o '[^ ]*: não disponível ainda' "$log"))." >&2
      indisponiveis+=("$titulo $compet, empresa $empresa")
      pulados+=" $periodo/$empresa "
    elif [ $codigo -ne 0 ]; then
      echo "demo.sh: $titulo $compet da empresa $empresa não foi concluído sem erros (código $codigo)." >&2
      situacao=1
    fi
  done
done
[ $situacao -eq 1 ] && exit 1

# What was recorded, per kind and contract, read back through a stored
# statement (the vacation receipts keep their own events); a kind not
# available yet has nothing to show.
for tipo in "${tipos[@]}"; do
  IFS='|' read -r titulo compet periodo funcs1 funcs2 consulta <<<"$tipo"
  for empresa in 1 2; do
    funcs=$funcs1
    [ "$empresa" = 2 ] && funcs=$funcs2
    [ "$funcs" = - ] && continue
    case "$pulados" in *" $periodo/$empresa "*) continue ;; esac
    [ "$formato" = tabela ] && echo "== $titulo, empresa $empresa, competência $compet" >&2
    "$folha" consulta "$consulta" --db "$banco" -p CODIGOEMPRESA=$empresa -p CODIGOPERCALCULO=$periodo \
      --formato "$formato"
  done
done
if [ ${#indisponiveis[@]} -gt 0 ]; then
  echo "demo.sh: cálculos ainda não disponíveis:" >&2
  printf '  %s\n' "${indisponiveis[@]}" >&2
fi
exit 0
