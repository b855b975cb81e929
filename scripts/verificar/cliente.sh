#!/usr/bin/env bash
# The guide's "Cadastrar um cliente" as a test of what it hands out: the
# page's examples run in order in a folder standing for the project's root
# (the client's year in a new database with the standard catalogue,
# out/cliente.fdb, beside a fresh demo database in out/demo.fdb); the year's
# results, debits and files (eSocial, bank, payslips, TRCT) are then read back
# by scripts/verificar/cliente.py against the figures worked by hand. With
# FOLHA_PG set, the same year runs on a PostgreSQL database (the page's
# commands with its --db, the SQL files by psql in one transaction) and is
# read back the same way.
#
#   scripts/verificar/cliente.sh [PROGRAMA_FOLHA]
#
# Exit code 0 when every example ran and every check passed, 1 otherwise.
set -uo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
folha=$(cd "$(dirname "${1:-$raiz/build/bin/folha}")" && pwd)/$(basename "${1:-$raiz/build/bin/folha}")
pagina=$raiz/docs/guia/cadastrar-cliente.md
for programa in python3 xmllint pdftotext isql-fb; do
  command -v "$programa" >/dev/null || { echo "cliente.sh: $programa não encontrado (scripts/setup.sh instala-o)" >&2; exit 1; }
done
tmp=$(mktemp -d)
pgnome=""
limpar() {
  [ -n "$pgnome" ] && psql "$FOLHA_PG" -q -c "DROP DATABASE IF EXISTS $pgnome" >/dev/null 2>&1
  rm -rf "$tmp"
}
trap limpar EXIT
w=$tmp/raiz
mkdir -p "$w/out" "$w/build/bin"
printf '#!/bin/sh\nexec %q "$@"\n' "$folha" >"$w/build/bin/folha"
chmod +x "$w/build/bin/folha"
ln -s "$raiz/db" "$w/db"
"$folha" db demo --db "fb:$w/out/demo.fdb" >/dev/null || exit 1

# The page's ```sh blocks, in order, each with the exit code its info string
# states (codigo=N, 0 otherwise) and whether it is of the client's year (it
# names out/cliente.fdb and no other database).
PYTHONDONTWRITEBYTECODE=1 python3 - "$pagina" "$tmp/blocos" <<'FIM' || exit 1
import os, re, sys
texto = open(sys.argv[1], encoding="utf-8").read().split("\n")
saida = sys.argv[2]
os.makedirs(saida)
n, dentro, corpo, info = 0, False, [], ""
for linha in texto:
    if not dentro and linha.startswith("```sh"):
        dentro, corpo, info = True, [], linha[5:]
        continue
    if dentro and linha.startswith("```"):
        dentro = False
        if "sem-execucao" in info:
            continue
        n += 1
        codigo = re.search(r"codigo=(\d+)", info)
        script = "\n".join(corpo) + "\n"
        bancos = set(re.findall(r"out/[\w-]+\.fdb", script))
        ano = "1" if bancos <= {"out/cliente.fdb"} and codigo is None else "0"
        with open(os.path.join(saida, f"{n:03d}.sh"), "w", encoding="utf-8") as f:
            f.write(script)
        with open(os.path.join(saida, f"{n:03d}.info"), "w", encoding="utf-8") as f:
            f.write(f"{codigo.group(1) if codigo else 0} {ano}\n")
        continue
    if dentro:
        corpo.append(linha)
FIM

falhas=0
rodar() {  # $1 the script, $2 the exit code it must end with
  local codigo
  (cd "$w" && bash -e -o pipefail "$1") >"$1.saida" 2>&1
  codigo=$?
  if [ "$codigo" != "$2" ]; then
    echo "FALHA: $(basename "$1") terminou com $codigo (esperado $2):"
    tail -20 "$1.saida"
    falhas=$((falhas + 1))
  fi
}
for s in "$tmp"/blocos/*.sh; do
  read -r codigo _ <"${s%.sh}.info"
  rodar "$s" "$codigo"
done
[ $falhas -eq 0 ] || { echo "cliente.sh: $falhas exemplo(s) falharam"; exit 1; }

# The year's results and debits, read from database $1 (a --db text) into folder $2.
ler_dados() {
  local con=(--db "$1") d=$2 p c
  mkdir -p "$d"
  for p in 1 2 3 4 5 6 7 8 9 10; do
    c=01
    case $p in 3) c=02 ;; 7) c=03 ;; esac
    "$folha" consulta ResultadoFolhaDemo$c "${con[@]}" -p CODIGOEMPRESA=3 -p CODIGOPERCALCULO=$p --formato csv \
      >"$d/folha_$p.csv" || return 1
  done
  for c in 08/2025:31 09/2025:30 10/2025:31 11/2025:30 12/2025:31 01/2026:31; do
    local m=${c%%:*} ultimo=${c#*:}
    local periodo=(-p CODIGOEMPRESA=3 -p DATAINICIAL=01/$m -p DATAFINAL=$ultimo/$m --formato csv)
    "$folha" consulta DebitosDemo01 "${con[@]}" "${periodo[@]}" >"$d/fgts_${m/\//}.csv" &&
      "$folha" consulta DebitosDemo06 "${con[@]}" "${periodo[@]}" >"$d/trabalhadores_${m/\//}.csv" &&
      "$folha" consulta DebitosDemo02 "${con[@]}" "${periodo[@]}" >"$d/dctfweb_${m/\//}.csv" || return 1
  done
  "$folha" consulta VerificacaoDemo01 "${con[@]}" --formato csv >"$d/contratos.csv" &&
    "$folha" consulta VerificacaoDemo02 "${con[@]}" --formato csv >"$d/pagamentos.csv" &&
    "$folha" consulta VerificacaoDemo04 "${con[@]}" --formato csv >"$d/trct.csv" &&
    "$folha" consulta VerificacaoDemo05 "${con[@]}" --formato csv >"$d/trct_eventos.csv"
}
conferir() {  # $1 the name of the road, $2 its --db text, $3 the folder of its files
  echo "== $1"
  ler_dados "$2" "$tmp/dados-$1" || { echo "FALHA: $1: as consultas do ano não rodaram"; falhas=$((falhas + 1)); return; }
  PYTHONDONTWRITEBYTECODE=1 python3 "$raiz/scripts/verificar/cliente.py" --arquivos "$3" \
    --xsd "$raiz/reference/esocial-xsd" --dados "$tmp/dados-$1" || falhas=$((falhas + 1))
}
conferir firebird "fb:$w/out/cliente.fdb" "$w/out/cliente"

# The same year on PostgreSQL: the year's blocks with the database and the
# SQL files' road of PostgreSQL, into files of their own.
if [ -n "${FOLHA_PG:-}" ] && command -v psql >/dev/null; then
  pgnome=folha_cliente_$$
  pg="$FOLHA_PG dbname=$pgnome"
  antes=$falhas
  for s in "$tmp"/blocos/*.sh; do
    read -r _ ano <"${s%.sh}.info"
    [ "$ano" = 1 ] || continue
    v=${s%.sh}.pg.sh
    { printf 'pg=%q\n' "$pg"
      sed -e 's|--db fb:out/cliente.fdb|--db "pg:$pg"|g' \
        -e 's|isql-fb -q -bail -user SYSDBA out/cliente.fdb -i |psql "$pg" -q -v ON_ERROR_STOP=1 -1 -f |g' \
        -e 's|out/cliente/|out/cliente-pg/|g' -e 's|out/cliente \([a-zA-Z]\)|out/cliente-pg \1|g' \
        -e 's|--out out/cliente |--out out/cliente-pg |g' "$s"; } >"$v"
    rodar "$v" 0
  done
  [ $falhas -eq "$antes" ] && conferir postgresql "pg:$pg" "$w/out/cliente-pg"
fi

# A union that pays the 13th's first instalment with November's payroll
# (month rule 11): that payroll deposits the FGTS of the instalment too
# (8 % of half the salary beside 8 % of the salary).
echo "== 1ª parcela do 13º na folha de novembro"
"$folha" db create --catalogo --db "fb:$w/out/novembro.fdb" >/dev/null || exit 1
{ cat "$w/out/cliente.sql"; echo "UPDATE SINDCONVENCAO SET MESADTO13 = 11 WHERE CODIGOSIND = 10;"; } >"$tmp/novembro.sql"
isql-fb -q -bail -user SYSDBA "$w/out/novembro.fdb" -i "$tmp/novembro.sql" || exit 1
for m in 08 09 10 11; do
  "$folha" run TnMoxDPCriarPeriodoCalculoAutomatico --db "fb:$w/out/novembro.fdb" pCodigoTipoCalc=1 \
    pCompetencia=$m/2025 pEmpresas=3 >/dev/null || exit 1
done
# November's payroll is the client's 4th period.
"$folha" run TnmoxDPCalculo --db "fb:$w/out/novembro.fdb" --selecao CodigoEmpresa=3 --selecao CodigoPerCalculo=4 \
  --yes >/dev/null 2>&1
fgts=$("$folha" consulta ResultadoFolhaDemo01 --db "fb:$w/out/novembro.fdb" -p CODIGOEMPRESA=3 -p CODIGOPERCALCULO=4 \
  --formato csv | awk -F';' 'NR > 1 { printf "%s=%s/%s ", $2, $4, $7 }')
if [ "$fgts" = "1=4200/336 2=2850/228 " ]; then
  echo "ok: a folha de novembro paga a 1ª parcela e deposita o FGTS dela (336,00 e 228,00)"
else
  echo "FALHA: a folha de novembro com a 1ª parcela (contrato=bruto/FGTS): $fgts (esperado 1=4200/336 2=2850/228)"
  falhas=$((falhas + 1))
fi

# The 13th's advance period of that client (kind 20): its union pays the
# advance with the monthly payroll, so the period is refused naming the
# union's rule, exit 2, and records nothing.
echo "== período de adiantamento do 13º com a 1ª parcela na folha mensal"
"$folha" run TnMoxDPCriarPeriodoCalculoAutomatico --db "fb:$w/out/novembro.fdb" pCodigoTipoCalc=20 \
  pCompetencia=11/2025 pEmpresas=3 pDataPagamento=28/11/2025 >/dev/null || exit 1
"$folha" run TnmoxDPCalculo --db "fb:$w/out/novembro.fdb" --selecao CodigoEmpresa=3 --selecao CodigoPerCalculo=5 \
  --yes >"$tmp/adto13.saida" 2>&1
codigo=$?
gravados=$(echo "SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 3 AND CODIGOPERCALCULO = 5;" |
  isql-fb -q -user SYSDBA "$w/out/novembro.fdb" | awk 'NF == 1 && $1 ~ /^[0-9]+$/ { print $1 }')
esperado="O adiantamento do 13º dos contratos 1, 2 da empresa 3 já é pago na folha mensal (sindicato 10, \
Sindicato dos Comerciários de Demonstração, mês do adiantamento 11): nada a calcular no período de adiantamento 5; \
nada foi gravado."
if [ "$codigo" = 2 ] && grep -qF "$esperado" "$tmp/adto13.saida" && [ "$gravados" = 0 ]; then
  echo "ok: o período de tipo 20 é recusado com a regra do sindicato (código 2, nada gravado)"
else
  echo "FALHA: o período de tipo 20 do sindicato de regra 11 terminou com $codigo, $gravados evento(s) gravado(s):"
  cat "$tmp/adto13.saida"
  falhas=$((falhas + 1))
fi

# The official tables' page on PostgreSQL: its psql command (one transaction,
# -1) with the year's file broken at the 4th statement leaves no row of it.
if [ -n "${FOLHA_PG:-}" ] && command -v psql >/dev/null; then
  echo "== PostgreSQL: a tabela do ano com um erro no meio"
  nome=folha_tabelas_$$
  pgt="$FOLHA_PG dbname=$nome"
  "$folha" db create --db "pg:$pgt" >/dev/null || exit 1
  # The page's file, its 4th statement mistyped.
  awk '/^cat >out\/tabelas-2027.sql/{f=1;next} /^FIM$/{f=0} f' "$raiz/docs/guia/tabelas-oficiais.md" |
    awk 'BEGIN{n=0} /^INSERT/{n++} { if (n==4 && /^INSERT/) sub(/^INSERT INTO/, "INSERT INTO FAIXAINSSX"); print }' \
    >"$tmp/tabelas-2027.sql"
  grep -q FAIXAINSSX "$tmp/tabelas-2027.sql" || { echo "FALHA: o arquivo da página não foi encontrado"; exit 1; }
  if psql "$pgt" -q -v ON_ERROR_STOP=1 -1 -f "$tmp/tabelas-2027.sql" >/dev/null 2>&1; then
    echo "FALHA: o psql da página gravou um arquivo com erro"; falhas=$((falhas + 1))
  fi
  linhas=$(psql "$pgt" -At -c "SELECT COUNT(*) FROM FAIXAINSS WHERE DATAINICIAL = DATE '2027-01-01'")
  linhas=$((linhas + $(psql "$pgt" -At -c "SELECT COUNT(*) FROM SALARIOMINIMO WHERE DATAINICIAL = DATE '2027-01-01'")))
  if [ "$linhas" = 0 ]; then
    echo "ok: PostgreSQL: o arquivo com erro não deixou nenhuma linha (psql -1)"
  else
    echo "FALHA: PostgreSQL: o arquivo com erro deixou $linhas linha(s)"; falhas=$((falhas + 1))
  fi
  psql "$FOLHA_PG" -q -c "DROP DATABASE $nome" >/dev/null || true
fi
[ $falhas -eq 0 ]
