#!/usr/bin/env bash
# Reads back the files the demo handed out (scripts/demo.sh) as an outside
# receiver would, with readers that did not write them: every eSocial XML
# against its official schema and the layouts' cross-file rules, every CNAB
# 240 credit file by the FEBRABAN manual, the FGTS Digital and GPS debits,
# the accounting file and the RAIS by their layouts, the termination forms
# (TRCT) through pdftotext, and their sums (the employer INSS of the GPS,
# the DCTFWeb and the accounting too) against the payroll recorded in the
# demo database.
#
#   scripts/demo-verificar.sh [--saida PASTA] [--folha PROGRAMA] [--so PARTES] [--dados PASTA]
#
# --saida: the demo's folder (default out: its demo.fdb and arquivos/);
# --folha: the host program (default build/bin/folha); --so: only these parts
# (esocial,banco,fgts,gps,contabilidade,rais,rescisao; gps holds the DCTFWeb
# too); --dados: keeps what was read from the database in this folder, or,
# when an earlier run on the same database left it there, reads it from
# there instead of querying the database again (which --saida then need not
# hold).
#
# Each check prints one line (ok / FALHA / pendente). Exit code 1 when any
# check fails ("pendente" names a check that waits on a writer still being
# mended and does not fail), 2 on a wrong command line or a missing tool.
set -euo pipefail
cd "$(dirname "$0")/.."

saida=out
folha=./build/bin/folha
so=""
guardados=""
while [ $# -gt 0 ]; do
  case "$1" in
    --saida) saida="${2:-}"; shift 2 ;;
    --saida=*) saida="${1#*=}"; shift ;;
    --folha) folha="${2:-}"; shift 2 ;;
    --folha=*) folha="${1#*=}"; shift ;;
    --so) so="${2:-}"; shift 2 ;;
    --so=*) so="${1#*=}"; shift ;;
    --dados) guardados="${2:-}"; shift 2 ;;
    --dados=*) guardados="${1#*=}"; shift ;;
    -h|--help) sed -n '2,23p' "$0"; exit 0 ;;
    *) echo "demo-verificar.sh: opção desconhecida: $1" >&2; exit 2 ;;
  esac
done
for programa in python3 xmllint pdftotext; do
  command -v "$programa" >/dev/null || {
    echo "demo-verificar.sh: $programa não encontrado (scripts/setup.sh instala-o)" >&2
    exit 2
  }
done
[ -d "$saida/arquivos" ] || { echo "demo-verificar.sh: $saida/arquivos não existe (rode scripts/demo.sh)" >&2; exit 2; }
# What the payroll recorded, read from the database through stored queries
# (the list ends with the marker file "completo", so a run cut short leaves
# nothing another run would take as whole).
if [ -n "$guardados" ] && [ -f "$guardados/completo" ]; then
  dados=$(cd "$guardados" && pwd)
else
  [ -f "$saida/demo.fdb" ] || { echo "demo-verificar.sh: $saida/demo.fdb não existe (rode scripts/demo.sh)" >&2; exit 2; }
  banco="fb:$(cd "$saida" && pwd)/demo.fdb"
  if [ -n "$guardados" ]; then
    mkdir -p "$guardados"
    dados=$(cd "$guardados" && pwd)
  else
    dados=$(mktemp -d)
    trap 'rm -rf "$dados"' EXIT
  fi
  "$folha" consulta VerificacaoDemo01 --db "$banco" --formato csv >"$dados/contratos.csv"
  "$folha" consulta VerificacaoDemo02 --db "$banco" --formato csv >"$dados/pagamentos.csv"
  "$folha" consulta VerificacaoDemo03 --db "$banco" --formato csv >"$dados/rais_2025.csv"
  for empresa in 1 2; do
    "$folha" consulta ResultadoFolhaDemo01 --db "$banco" -p CODIGOEMPRESA=$empresa -p CODIGOPERCALCULO=2 \
      --formato csv >"$dados/folha_${empresa}_2.csv"
    "$folha" consulta DebitosDemo04 --db "$banco" -p CODIGOEMPRESA=$empresa -p CODIGOPERCALCULO=2 \
      --formato csv >"$dados/encargos_${empresa}_2.csv"
    "$folha" consulta DebitosDemo05 --db "$banco" -p CODIGOEMPRESA=$empresa -p CODIGOPERCALCULO=2 \
      --formato csv >"$dados/terceiros_${empresa}_2.csv"
  done
  # The terminations of August (company 2, period 8), for the TRCT's net.
  "$folha" consulta ResultadoFolhaDemo03 --db "$banco" -p CODIGOEMPRESA=2 -p CODIGOPERCALCULO=8 \
    --formato csv >"$dados/rescisao_2_8.csv"
  "$folha" consulta VerificacaoDemo04 --db "$banco" --formato csv >"$dados/trct.csv"
  "$folha" consulta VerificacaoDemo05 --db "$banco" --formato csv >"$dados/trct_eventos.csv"
  "$folha" consulta VerificacaoDemo06 --db "$banco" --formato csv >"$dados/pagamento_2.csv"
  if [ -n "$guardados" ]; then : >"$dados/completo"; fi
fi
saida=$(cd "$saida" && pwd)

argumentos=(--arquivos "$saida/arquivos" --xsd reference/esocial-xsd --dados "$dados")
[ -n "$so" ] && argumentos+=(--so "$so")
PYTHONDONTWRITEBYTECODE=1 python3 scripts/verificar/verificar.py "${argumentos[@]}"
