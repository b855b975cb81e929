#!/usr/bin/env bash
# The read-back of the demo as a test: the demo built afresh in a temporary
# folder (scripts/demo.sh, which ends by reading its files back with
# scripts/demo-verificar.sh and fails when a check fails), then each reader
# shown to catch what it claims on a file made wrong on purpose: an eSocial
# event out of its schema, an S-1200 whose registration number no S-2200
# declares, an S-1210 payment of a demonstrative no S-1200 declares, an
# S-1210 net pay changed, a closing removed and one declaring payments the
# annual period cannot have, a rubric without S-1010, an S-1020 without its
# third parties, a worker's FGTS Digital debit one cent more, a GPS
# debit of June beside the DCTFWeb's (owed twice), a DCTFWeb debit's
# employer part changed and its base zeroed, one of its third
# parties removed and one without its revenue code, a CNAB 240 file
# trailer's record count and a batch trailer's sum changed, a PIX key
# declared of another kind, an accounting entry removed and a third
# party's entry one cent more, a RAIS record out
# of sequence, a joint-stock company's RAIS legal nature changed to a
# limited company's, a RAIS indemnified notice zeroed and one counted into
# the termination month's remuneration too, a RAIS FGTS fine zeroed, a
# TRCT without one of the terminations and one whose balance of salary
# shows another field.
#
#   scripts/verificar/testes.sh [--so-demo] [PROGRAMA_FOLHA]
#
# --so-demo stops after the demo and its read-back (the sanitizer build: the
# wrong files test the readers, which are the same scripts in either build).
set -uo pipefail
cd "$(dirname "$0")/../.."
so_demo=0
if [ "${1:-}" = --so-demo ]; then so_demo=1; shift; fi
folha=${1:-./build/bin/folha}
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
falhas=0

echo "== demo.sh com a verificação dos arquivos"
# The read-back keeps what it read from the database in $pasta/dados: the
# wrong files below leave the database as it is, so they are checked against
# that reading instead of querying the database again for each.
if ! ./scripts/demo.sh --no-build --saida "$pasta/demo" --folha "$folha" --format csv --dados "$pasta/dados" \
    >"$pasta/demo.out" 2>"$pasta/demo.err"; then
  echo "FALHOU: scripts/demo.sh não terminou com 0"
  tail -40 "$pasta/demo.err"
  exit 1
fi
grep -E '^(ok|FALHA|pendente):' "$pasta/demo.err"
if [ "$so_demo" = 1 ]; then
  echo "testes.sh: demo verificada (os arquivos errados de propósito ficam para a build normal)"
  exit 0
fi

# errado NOME PARTE TEXTO-ESPERADO COMANDO...: copies the demo's files, runs
# COMMAND on the copy (its folder in $copia), then the read-back of PART, which
# must end with 1 and print a FALHA line holding TEXTO-ESPERADO, against what
# the demo's read-back read from the database. errado_no_banco, for a COMMAND
# that runs the host on the database: the copy holds the database too and the
# read-back queries it afresh. Each case works on a copy of its own, so the
# cases run side by side (FOLHA_VERIFICAR_JOBS at a time, half the processors
# by default); their results are printed in order once all have ended.
paralelos=${FOLHA_VERIFICAR_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}
casos=()
errado() { lancar arquivos "$@"; }
errado_no_banco() { lancar banco "$@"; }
lancar() {
  local nome=$2
  casos+=("$nome")
  while [ "$(jobs -pr | wc -l)" -ge "$paralelos" ]; do wait -n || true; done
  caso_errado "$@" >"$pasta/$nome.resultado" 2>&1 &
}
caso_errado() {
  local onde=$1 nome=$2 parte=$3 esperado=$4
  shift 4
  copia="$pasta/$nome"
  rm -rf "$copia"
  mkdir -p "$copia"
  cp -r "$pasta/demo/arquivos" "$copia/arquivos"
  local leitura=(--dados "$pasta/dados")
  if [ "$onde" = banco ]; then
    cp "$pasta/demo/demo.fdb" "$copia/demo.fdb"
    leitura=()
  fi
  "$@"
  local saida codigo
  saida=$(./scripts/demo-verificar.sh --saida "$copia" --folha "$folha" --so "$parte" "${leitura[@]}" 2>&1)
  codigo=$?
  rm -rf "$copia"
  if [ $codigo -eq 1 ] && grep -q "^FALHA: .*$esperado" <<<"$saida"; then
    echo "ok: $nome: $(grep -m1 '^FALHA' <<<"$saida" | cut -c1-160)"
  else
    echo "FALHOU: $nome: código $codigo, sem a linha FALHA com \"$esperado\":"
    echo "$saida"
  fi
}

# The file trailer's record count (positions 24-29) of the Banco do Brasil file.
trailer_do_arquivo() {
  local f
  f=$(ls "$copia"/arquivos/banco/BB* | head -1)
  PYTHONDONTWRITEBYTECODE=1 python3 - "$f" <<'PY'
import sys
p = sys.argv[1]
b = open(p, "rb").read().decode("latin-1")
sep = "\r\n" if "\r\n" in b else "\n"
l = b.split(sep)
i = max(k for k, x in enumerate(l) if x.startswith(l[0][:3] + "99999"))
n = int(l[i][23:29]) + 1
l[i] = l[i][:23] + f"{n:06d}" + l[i][29:]
open(p, "wb").write(sep.join(l).encode("latin-1"))
PY
}
# The first batch trailer's sum of amounts (positions 24-41) of the Caixa file.
soma_do_lote() {
  local f
  f=$(ls "$copia"/arquivos/banco/CEF* | head -1)
  PYTHONDONTWRITEBYTECODE=1 python3 - "$f" <<'PY'
import sys
p = sys.argv[1]
b = open(p, "rb").read().decode("latin-1")
sep = "\r\n" if "\r\n" in b else "\n"
l = b.split(sep)
i = next(k for k, x in enumerate(l) if len(x) == 240 and x[7] == "5")
n = int(l[i][23:41]) + 1
l[i] = l[i][:23] + f"{n:018d}" + l[i][41:]
open(p, "wb").write(sep.join(l).encode("latin-1"))
PY
}
# The PIX file's CPF key declared as an e-mail key (form of initiation at
# 15-17 of its segment B changed from 03 to 02).
chave_pix_de_outra_forma() {
  local f
  f=$(ls "$copia"/arquivos/banco/Bradesco* | head -1)
  PYTHONDONTWRITEBYTECODE=1 python3 - "$f" <<'PY'
import sys
p = sys.argv[1]
b = open(p, "rb").read().decode("latin-1")
sep = "\r\n" if "\r\n" in b else "\n"
l = b.split(sep)
i = next(k for k, x in enumerate(l) if len(x) == 240 and x[7] == "3" and x[13] == "B" and x[14:17] == "03 ")
l[i] = l[i][:14] + "02 " + l[i][17:]
open(p, "wb").write(sep.join(l).encode("latin-1"))
PY
}
# One S-1200's registration number changed to one no S-2200 declares.
matricula_sem_admissao() {
  local f
  f=$(grep -l "<matricula>" "$copia"/arquivos/esocial/*/S-1200_* | head -1)
  sed -i 's|<matricula>[^<]*</matricula>|<matricula>9-9999</matricula>|' "$f"
}
# The IRRF entry (credit account 2102) of the first company removed.
lancamento_removido() {
  local f
  f=$(ls "$copia"/arquivos/contabilidade/* | head -1)
  PYTHONDONTWRITEBYTECODE=1 python3 - "$f" <<'PY'
import sys
p = sys.argv[1]
l = open(p, encoding="latin-1").read().splitlines(True)
i = next(k for k, x in enumerate(l) if [c.strip() for c in x.split(",")][4] == "2102")
del l[i]
open(p, "w", encoding="latin-1").write("".join(l))
PY
}
# The bank's net line dated the month's last day, as if paid then.
banco_no_fim_do_mes() {
  local f
  f=$(ls "$copia"/arquivos/contabilidade/* | head -1)
  PYTHONDONTWRITEBYTECODE=1 python3 - "$f" <<'PY'
import sys
p = sys.argv[1]
l = open(p, encoding="latin-1").read().splitlines(True)
i = next(k for k, x in enumerate(l) if [c.strip() for c in x.split(",")][4] == "1001")
c = l[i].split(",")
c[2] = "30062025"
l[i] = ",".join(c)
open(p, "w", encoding="latin-1").write("".join(l))
PY
}
# Two RAIS records swapped.
rais_fora_de_ordem() {
  local f
  f=$(ls "$copia"/arquivos/rais/* | head -1)
  PYTHONDONTWRITEBYTECODE=1 python3 - "$f" <<'PY'
import sys
p = sys.argv[1]
b = open(p, "rb").read().decode("latin-1")
sep = "\r\n" if "\r\n" in b else "\n"
l = b.split(sep)
l[2], l[3] = l[3], l[2]
open(p, "wb").write(sep.join(l).encode("latin-1"))
PY
}
# A RAIS record changed: the joint-stock company's establishments declared
# as limited companies (2062), the terminated worker's indemnified notice
# left at zero, that notice counted into the termination month's
# remuneration too, or the FGTS termination fine left at zero.
rais_alterada() {
  local f
  f=$(ls "$copia"/arquivos/rais/* | head -1)
  PYTHONDONTWRITEBYTECODE=1 python3 - "$f" "$1" <<'PY'
import sys
p, acao = sys.argv[1:3]
b = open(p, "rb").read().decode("latin-1")
sep = "\r\n" if "\r\n" in b else "\n"
l = b.split(sep)
for i, x in enumerate(l):
    if acao == "natureza" and x[22:23] == "1" and x[23:75].strip().upper().endswith(" SA"):
        l[i] = x[:271] + "2062" + x[275:]
    elif acao == "aviso" and x[22:23] == "2" and x[296:305].strip("0"):
        l[i] = x[:296] + "000000000" + x[305:]
    elif acao == "aviso-no-mes" and x[22:23] == "2" and x[296:305].strip("0"):
        m = int(x[160:162])
        a = 162 + 9 * (m - 1)
        l[i] = x[:a] + f"{int(x[a:a + 9]) + int(x[296:305]):09d}" + x[a + 9:]
    elif acao == "multa" and x[22:23] == "2" and x[377:385].strip("0"):
        l[i] = x[:377] + "00000000" + x[385:]
open(p, "wb").write(sep.join(l).encode("latin-1"))
PY
}

# An S-1200's period of assessment out of its type (AAAA-MM).
fora_do_esquema() {
  local f
  f=$(ls "$copia"/arquivos/esocial/*/S-1200_* | head -1)
  sed -i 's|<perApur>[^<]*</perApur>|<perApur>2025-6</perApur>|' "$f"
}
# An S-1210 payment of a demonstrative no S-1200 declares.
demonstrativo_sem_remuneracao() {
  local f
  f=$(grep -l "<ideDmDev>" "$copia"/arquivos/esocial/*/S-1210_* | head -1)
  sed -i '0,/<ideDmDev>[^<]*<\/ideDmDev>/s//<ideDmDev>99-99<\/ideDmDev>/' "$f"
}
# One S-1210 payment's net pay one cent higher.
liquido_alterado() {
  local f
  f=$(grep -l "<vrLiq>" "$copia"/arquivos/esocial/*/S-1210_* | head -1)
  PYTHONDONTWRITEBYTECODE=1 python3 - "$f" <<'PY'
import re, sys
p = sys.argv[1]
x = open(p, encoding="utf-8").read()
x = re.sub(r"<vrLiq>([0-9.]+)</vrLiq>", lambda m: f"<vrLiq>{float(m.group(1)) + 0.01:.2f}</vrLiq>", x, count=1)
open(p, "w", encoding="utf-8").write(x)
PY
}
# The closing of one competence removed.
fechamento_removido() {
  rm -f "$(grep -l "<perApur>2025-08</perApur>" "$copia"/arquivos/esocial/*/S-1299_* | head -1)"
}
# A closing declaring payments its period has none of (the annual one).
fechamento_com_pagamentos() {
  local f
  f=$(grep -l "<indApuracao>2</indApuracao>" "$copia"/arquivos/esocial/*/S-1299_* | head -1)
  sed -i 's|<evtPgtos>N</evtPgtos>|<evtPgtos>S</evtPgtos>|' "$f"
}
# An S-1200 rubric no S-1010 declares.
rubrica_sem_tabela() {
  local f
  f=$(grep -l "<codRubr>" "$copia"/arquivos/esocial/*/S-1200_* | head -1)
  sed -i '0,/<codRubr>[^<]*<\/codRubr>/s//<codRubr>ZZ999<\/codRubr>/' "$f"
}
# An S-1020 without its third parties.
terceiros_zerados() {
  local f
  f=$(grep -l "<codTercs>" "$copia"/arquivos/esocial/*/S-1020_* | head -1)
  sed -i 's|<codTercs>[^<]*</codTercs>|<codTercs>0000</codTercs>|' "$f"
}
# The GPS of June that the contributions' DCTFWeb debits already cover (the
# company-1 debit the screen wrote before it knew of the DCTFWeb): owed twice.
gps_em_dobro() {
  printf '1;1;1;2100;0;01/06/2025;2.621,76;5.878,43;1.623,57;0,00;0,00;10.123,76;18/07/2025\n' \
    >>"$copia/arquivos/debitos/DebitosGPS_062025.csv"
}
# The first worker's FGTS Digital debit one cent more.
fgts_trabalhador_alterado() {
  PYTHONDONTWRITEBYTECODE=1 python3 - "$copia/arquivos/sefip/DebitosFGTSDigitalTrabalhadores_062025.csv" <<'PY'
import sys
p = sys.argv[1]
l = open(p, encoding="utf-8").read().splitlines(True)
c = l[1].split(";")
c[5] = f"{float(c[5].replace(',', '.')) + 0.01:.2f}".replace(".", ",")
l[1] = ";".join(c)
open(p, "w", encoding="utf-8").write("".join(l))
PY
}
# The accounting entry of company 1's SENAC (payable account 2115) one cent
# more: still balanced, no longer the recorded charge.
terceiro_contabil_alterado() {
  local f
  f=$(ls "$copia"/arquivos/contabilidade/* | head -1)
  PYTHONDONTWRITEBYTECODE=1 python3 - "$f" <<'PY'
import sys
p = sys.argv[1]
l = open(p, encoding="latin-1").read().splitlines(True)
i = next(k for k, x in enumerate(l)
         if x.startswith("12345678") and [c.strip() for c in x.split(",")][4] == "2115")
c = l[i].split(",")
largura = len(c[5])
c[5] = f"{float(c[5]) + 0.01:.2f}".rjust(largura)
l[i] = ",".join(c)
open(p, "w", encoding="latin-1").write("".join(l))
PY
}

# A DCTFWeb debit of company 1 changed: dctfweb_alterado CODE ACTION, ACTION
# one of "mais1centavo" (its amount one cent more), "removido" (the line
# removed), "semcodigo" (its revenue code blanked).
dctfweb_alterado() {
  PYTHONDONTWRITEBYTECODE=1 python3 - "$copia/arquivos/debitos/DebitosDCTFWeb_062025.csv" "$1" "$2" <<'PY2'
import sys
p, codigo, acao = sys.argv[1:4]
l = open(p, encoding="utf-8").read().splitlines(True)
i = next(k for k, x in enumerate(l) if x.split(";")[0] == "1" and x.split(";")[2] == codigo)
c = l[i].split(";")
if acao == "mais1centavo":
    c[6] = f"{float(c[6].replace(',', '.')) + 0.01:.2f}".replace(".", ",")
    l[i] = ";".join(c)
elif acao == "semcodigo":
    c[2] = ""
    l[i] = ";".join(c)
elif acao == "sembase":
    c[5] = "0,00"
    l[i] = ";".join(c)
else:
    del l[i]
open(p, "w", encoding="utf-8").write("".join(l))
PY2
}

# The TRCT printed again with the dismissed contract's page alone.
trct_sem_um_termo() {
  "$folha" --db "fb:$copia/demo.fdb" --out "$copia" run nmoxRRTermoRescisaoCtroTrab pCodigoEmpresa=2 \
    pCodigoFuncContr=3 --pdf "$copia/arquivos/rescisao/TRCT_082025_empresa2.pdf" >/dev/null
}
# The balance of salary's event given another field of the form (51, the
# commissions') and the TRCT drawn again.
trct_campo_trocado() {
  echo "UPDATE EVENTO SET CAMPORESCISAO = 51 WHERE CODIGOEVENTO = 400; COMMIT;" |
    isql-fb -q -user SYSDBA "$copia/demo.fdb" >/dev/null
  "$folha" --db "fb:$copia/demo.fdb" --out "$copia" run nmoxRRTermoRescisaoCtroTrab pCodigoEmpresa=2 \
    pCodigoPerCalculo=8 --pdf "$copia/arquivos/rescisao/TRCT_082025_empresa2.pdf" >/dev/null
}

# The INSS of the 13th salary given the whole field 112 (the form has only
# 112.1 and 112.2) and the TRCT drawn again.
trct_campo_inteiro() {
  echo "UPDATE EVENTO SET CAMPORESCISAO = '112' WHERE CODIGOEVENTO = 802; COMMIT;" |
    isql-fb -q -user SYSDBA "$copia/demo.fdb" >/dev/null
  "$folha" --db "fb:$copia/demo.fdb" --out "$copia" run nmoxRRTermoRescisaoCtroTrab pCodigoEmpresa=2 \
    pCodigoPerCalculo=8 --pdf "$copia/arquivos/rescisao/TRCT_082025_empresa2.pdf" >/dev/null
}

errado fora-do-esquema esocial "esquema oficial" fora_do_esquema
errado demonstrativo-sem-s1200 esocial "99-99" demonstrativo_sem_remuneracao
errado rubrica-sem-s1010 esocial "ZZ999" rubrica_sem_tabela
errado liquido-do-s1210-alterado esocial "diferentes do líquido" liquido_alterado
errado s1299-removido esocial "2025-08: 0 S-1299" fechamento_removido
errado s1299-anual-com-pagamentos esocial "evtPgtos S (esperado N" fechamento_com_pagamentos
errado codtercs-zerado esocial "codTercs 0000" terceiros_zerados
errado fgts-trabalhador-alterado fgts "empresa 1, contrato 1: débito 388.01, FGTS da folha 388.00" fgts_trabalhador_alterado
errado gps-em-dobro gps "que a DCTFWeb de 06/2025 já cobra" gps_em_dobro
errado dctfweb-sem-base gps "1138 com base 0.00" dctfweb_alterado 1138 sembase
errado dctfweb-segurados-sem-base gps "1082 com base 0.00" dctfweb_alterado 1082 sembase
errado dctfweb-patronal-alterado gps "1138 (empresa 20 %) 5598.52" dctfweb_alterado 1138 mais1centavo
errado dctfweb-sebrae-removido gps "terceiros 1455.59" dctfweb_alterado 1200 removido
errado dctfweb-sem-codigo gps "sem código de receita" dctfweb_alterado 1646 semcodigo
errado trailer-do-arquivo banco "G056" trailer_do_arquivo
errado soma-do-lote banco "P007" soma_do_lote
errado chave-pix-de-outra-forma banco "e-mail" chave_pix_de_outra_forma
errado matricula-sem-s2200 esocial "9-9999" matricula_sem_admissao
errado lancamento-removido contabilidade "conta 2001 saldo" lancamento_removido
errado banco-no-fim-do-mes contabilidade "banco 1001 em 30062025, a folha paga em 04072025" banco_no_fim_do_mes
errado terceiro-contabil-alterado contabilidade "conta 2115 (código 1191): 279.69 em vez de 279.68" terceiro_contabil_alterado
errado rais-fora-de-ordem rais "sequência" rais_fora_de_ordem
errado rais-natureza-limitada rais "natureza jurídica 2062" rais_alterada natureza
errado rais-aviso-zerado rais "aviso prévio indenizado 0.00, rescisão 6480.00" rais_alterada aviso
errado rais-aviso-no-mes rais "remuneração de 08 8280.00, gravada no mês da rescisão 1800.00" rais_alterada aviso-no-mes
errado rais-multa-zerada rais "multa do FGTS 0.00, rescisão 7551.36" rais_alterada multa
errado_no_banco trct-sem-um-termo rescisao "Tatiane Melo Araújo: 0 página" trct_sem_um_termo
errado_no_banco trct-campo-trocado rescisao "evento 400 (Saldo de Salário) no campo 51, o do modelo é 50" \
  trct_campo_trocado
errado_no_banco trct-campo-inteiro rescisao "evento 802 (INSS 13º Salário) no campo 112, o do modelo é 112.2" \
  trct_campo_inteiro

wait
for nome in "${casos[@]}"; do
  cat "$pasta/$nome.resultado"
  grep -q '^ok: ' "$pasta/$nome.resultado" || falhas=$((falhas + 1))
done
[ $falhas -eq 0 ] || { echo "testes.sh: $falhas caso(s) falharam"; exit 1; }
echo "testes.sh: demo verificada e os ${#casos[@]} arquivos errados de propósito recusados"
