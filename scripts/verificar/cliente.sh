#!/usr/bin/env bash
# The guide's "Cadastrar um cliente" as a test of what it hands out: the
# page's examples run in order in a folder standing for the project's root
# (a fresh demo database in out/demo.fdb), then the month's step of the page
# (its section 9) once more on the empty database the page's "Num banco
# vazio" fills; on each database the client's files (eSocial, bank, payslips)
# and its debits are read back by scripts/verificar/cliente.py against the
# payroll recorded there.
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
trap 'rm -rf "$tmp"' EXIT
w=$tmp/raiz
mkdir -p "$w/out" "$w/build/bin"
printf '#!/bin/sh\nexec %q "$@"\n' "$folha" >"$w/build/bin/folha"
chmod +x "$w/build/bin/folha"
ln -s "$raiz/db" "$w/db"
"$folha" db demo --db "fb:$w/out/demo.fdb" >/dev/null || exit 1

# The page's ```sh blocks, in order, each with the exit code its info string
# states (codigo=N, 0 otherwise); the ones of section 9 apart too.
PYTHONDONTWRITEBYTECODE=1 python3 - "$pagina" "$tmp/blocos" <<'FIM' || exit 1
import os, re, sys
texto = open(sys.argv[1], encoding="utf-8").read().split("\n")
saida = sys.argv[2]
os.makedirs(saida)
n, secao, dentro, corpo, info = 0, "", False, [], ""
for linha in texto:
    if not dentro and linha.startswith("## "):
        secao = linha
    if not dentro and linha.startswith("```sh"):
        dentro, corpo, info = True, [], linha[5:]
        continue
    if dentro and linha.startswith("```"):
        dentro = False
        if "sem-execucao" in info:
            continue
        n += 1
        codigo = re.search(r"codigo=(\d+)", info)
        mes = "1" if secao.startswith("## 9.") else "0"
        with open(os.path.join(saida, f"{n:03d}.sh"), "w", encoding="utf-8") as f:
            f.write("\n".join(corpo) + "\n")
        with open(os.path.join(saida, f"{n:03d}.info"), "w", encoding="utf-8") as f:
            f.write(f"{codigo.group(1) if codigo else 0} {mes}\n")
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
# The month's step on the empty database, into its own folder.
for s in "$tmp"/blocos/*.sh; do
  read -r _ mes <"${s%.sh}.info"
  [ "$mes" = 1 ] || continue
  v=${s%.sh}.vazio.sh
  sed -e 's|fb:out/cliente.fdb|fb:out/vazio.fdb|g' -e 's|out/cliente/|out/vazio/|g' -e 's|out/cliente |out/vazio |g' \
    "$s" >"$v"
  rodar "$v" 0
done
[ $falhas -eq 0 ] || { echo "cliente.sh: $falhas exemplo(s) falharam"; exit 1; }

for banco in cliente vazio; do
  echo "== $banco.fdb"
  dados=$tmp/dados-$banco
  mkdir -p "$dados"
  con=(--db "fb:$w/out/$banco.fdb")
  periodo=(-p CODIGOEMPRESA=3 -p DATAINICIAL=01/08/2025 -p DATAFINAL=31/08/2025 --formato csv)
  "$folha" consulta ResultadoFolhaDemo01 "${con[@]}" -p CODIGOEMPRESA=3 -p CODIGOPERCALCULO=1 --formato csv \
    >"$dados/folha.csv" &&
    "$folha" consulta DebitosDemo01 "${con[@]}" "${periodo[@]}" >"$dados/fgts.csv" &&
    "$folha" consulta DebitosDemo06 "${con[@]}" "${periodo[@]}" >"$dados/fgts_trabalhadores.csv" &&
    "$folha" consulta DebitosDemo02 "${con[@]}" "${periodo[@]}" >"$dados/dctfweb.csv" &&
    "$folha" consulta VerificacaoDemo01 "${con[@]}" --formato csv >"$dados/contratos.csv" || exit 1
  PYTHONDONTWRITEBYTECODE=1 python3 "$raiz/scripts/verificar/cliente.py" --arquivos "$w/out/$banco" \
    --xsd "$raiz/reference/esocial-xsd" --dados "$dados" || falhas=$((falhas + 1))
done

# A union that pays the 13th's first instalment with November's payroll
# (month rule 11): that payroll deposits the FGTS of the instalment too
# (8 % of half the salary beside 8 % of the salary).
echo "== 1ª parcela do 13º na folha de novembro"
cp "$w/out/demo.fdb" "$w/out/novembro.fdb"
sed 's/^COMMIT;$/UPDATE SINDCONVENCAO SET MESADTO13 = 11 WHERE CODIGOSIND = 10;\nCOMMIT;/' "$w/out/cliente.sql" \
  >"$tmp/novembro.sql"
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
  pg="$FOLHA_PG dbname=$nome"
  "$folha" db create --db "pg:$pg" >/dev/null || exit 1
  # The page's file, its 4th statement mistyped.
  awk '/^cat >out\/tabelas-2027.sql/{f=1;next} /^FIM$/{f=0} f' "$raiz/docs/guia/tabelas-oficiais.md" |
    awk 'BEGIN{n=0} /^INSERT/{n++} { if (n==4 && /^INSERT/) sub(/^INSERT INTO/, "INSERT INTO FAIXAINSSX"); print }' \
    >"$tmp/tabelas-2027.sql"
  grep -q FAIXAINSSX "$tmp/tabelas-2027.sql" || { echo "FALHA: o arquivo da página não foi encontrado"; exit 1; }
  if psql "$pg" -q -v ON_ERROR_STOP=1 -1 -f "$tmp/tabelas-2027.sql" >/dev/null 2>&1; then
    echo "FALHA: o psql da página gravou um arquivo com erro"; falhas=$((falhas + 1))
  fi
  linhas=$(psql "$pg" -At -c "SELECT COUNT(*) FROM FAIXAINSS WHERE DATAINICIAL = DATE '2027-01-01'")
  linhas=$((linhas + $(psql "$pg" -At -c "SELECT COUNT(*) FROM SALARIOMINIMO WHERE DATAINICIAL = DATE '2027-01-01'")))
  if [ "$linhas" = 0 ]; then
    echo "ok: PostgreSQL: o arquivo com erro não deixou nenhuma linha (psql -1)"
  else
    echo "FALHA: PostgreSQL: o arquivo com erro deixou $linhas linha(s)"; falhas=$((falhas + 1))
  fi
  psql "$FOLHA_PG" -q -c "DROP DATABASE $nome" >/dev/null || true
fi
[ $falhas -eq 0 ]
