#!/usr/bin/env bash
# The main job: sets up, builds, creates the demo embedded database
# (out/demo.fdb) afresh and calculates the monthly payroll of June 2025
# (period 2) of both demo companies through the payroll calculation screen,
# as the menu action runs it, then the other calculation kinds of the demo
# (each a period of its own type) the same way; then prints, per kind and
# contract, what was recorded; then writes the month's files through the
# screens that hand them out (bank credit, payslips, FGTS, debits,
# accounting, RAIS, CAGED, eSocial events) into out/arquivos/, lists them,
# prints the count of eSocial events per type and reads every file back
# with scripts/demo-verificar.sh (readers that did not write them). The
# database gets a user of the web interface (code 1) with a password drawn at
# random; the script ends telling how to start `folha web` and log in.
#
#   scripts/demo.sh [--format tabela|csv|json] [--no-build] [--saida PASTA] [--folha PROGRAMA] [--dados PASTA]
#
# The build makes only what the main job runs (the host, its plug-ins and
# libraries, the transmission programs); `.ci/run` builds the tests too.
# --saida names the folder of the database and of the files (default out),
# --folha the host program (default build/bin/folha), --dados a folder where
# the read-back keeps what it read from the new database, for later read-backs
# of the same database (scripts/demo-verificar.sh --dados). --format csv
# starts every line of the results with the block's name (column BLOCO);
# --format json prints them as one JSON array of {tipo, empresa, competencia,
# periodo, linhas}.
#
# Exit code: 0 when every kind was calculated and every file written, or
# when a kind or a file stopped at a step not available yet (the script
# names it and goes on with the others), and the read-back found no fault;
# 1 on any other failure.
set -euo pipefail
cd "$(dirname "$0")/.."

formato=tabela
construir=1
saida=out
folha=./build/bin/folha
dados=""
while [ $# -gt 0 ]; do
  case "$1" in
    --format|--formato) formato="${2:-}"; shift 2 ;;
    --format=*|--formato=*) formato="${1#*=}"; shift ;;
    --no-build) construir=0; shift ;;
    --saida) saida="${2:-}"; shift 2 ;;
    --saida=*) saida="${1#*=}"; shift ;;
    --folha) folha="${2:-}"; shift 2 ;;
    --folha=*) folha="${1#*=}"; shift ;;
    --dados) dados="${2:-}"; shift 2 ;;
    --dados=*) dados="${1#*=}"; shift ;;
    -h|--help) sed -n "2,30p" "$0"; exit 0 ;;
    *) echo "demo.sh: opção desconhecida: $1" >&2; exit 2 ;;
  esac
done
case "$formato" in tabela|table|csv|json) ;; *) echo "demo.sh: formato inválido: $formato (tabela, csv ou json)" >&2; exit 2 ;; esac
[ "$formato" = table ] && formato=tabela

if [ "$construir" = 1 ]; then
  ./scripts/setup.sh
  FOLHA_ALVOS="folha staffdesk recordsdesk gridpanes relaymon retentionjob" ./scripts/build.sh
fi
[ -n "$saida" ] || { echo "demo.sh: --saida vazia" >&2; exit 2; }
mkdir -p "$saida"
saida=$(cd "$saida" && pwd)
rm -f "$saida/demo.fdb"
# What an earlier run kept describes the old database: read afresh.
if [ -n "$dados" ]; then rm -f "$dados/completo"; fi
banco="fb:$saida/demo.fdb"
"$folha" db demo --db "$banco" >&2
# The user of the web interface, with a password drawn at random for this
# database (none is built into the code or the demo's files); told at the end.
usuario_web=1
senha_web=$(head -c 18 /dev/urandom | base64 | tr -d '/+=' | head -c 16)
"$folha" usuario criar "$usuario_web" "Usuário da demonstração" --db "$banco" >&2
printf '%s\n' "$senha_web" | "$folha" usuario senha "$usuario_web" --db "$banco" >&2

# The calculation kinds in building order: caption, competence, period, the
# contracts of each company it calculates (empty: all of them; "-": none) and the
# stored query that reads what it recorded. July's payroll takes every
# contract with a vacation in July: its payslip is the one the vacation paid
# on 27/06 is declared under in the S-1210 of June.
# Fields: caption|competence|period|contracts of company 1|of company 2|query.
tipos=(
  "Folha mensal|06/2025|2|||ResultadoFolhaDemo01"
  "Adiantamento salarial|07/2025|3|||ResultadoFolhaDemo01"
  "Férias|07/2025|4|1;7|1|ResultadoFolhaDemo02"
  "Folha mensal com férias e adiantamento|07/2025|5|1;2;5;7|1;2|ResultadoFolhaDemo01"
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
    FOLHA_PROGRESSO=$progresso "$folha" run TnmoxDPCalculo --db "$banco" --out "$saida" --selecao CodigoEmpresa=$empresa \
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
# With --format csv every line starts with the block's name (kind, company,
# competence); with --format json the output is one JSON array of objects
# {tipo, empresa, competencia, periodo, linhas}.
primeiro=1
[ "$formato" = json ] && printf '[\n'
for tipo in "${tipos[@]}"; do
  IFS='|' read -r titulo compet periodo funcs1 funcs2 consulta <<<"$tipo"
  for empresa in 1 2; do
    funcs=$funcs1
    [ "$empresa" = 2 ] && funcs=$funcs2
    [ "$funcs" = - ] && continue
    case "$pulados" in *" $periodo/$empresa "*) continue ;; esac
    consultar=("$folha" consulta "$consulta" --db "$banco" -p CODIGOEMPRESA=$empresa -p CODIGOPERCALCULO=$periodo)
    case "$formato" in
      tabela)
        echo "== $titulo, empresa $empresa, competência $compet" >&2
        "${consultar[@]}" --formato tabela ;;
      csv)
        # Every line names its block in its first column, the header too.
        "${consultar[@]}" --formato csv |
          awk -v b="$titulo, empresa $empresa, competência $compet" 'NR == 1 { print "BLOCO;" $0; next } { print b ";" $0 }' ;;
      json)
        linhas=$("${consultar[@]}" --formato json)
        [ "$primeiro" = 1 ] || printf ',\n'
        primeiro=0
        printf '  {"tipo": "%s", "empresa": %d, "competencia": "%s", "periodo": %d, "linhas": %s}' \
          "$titulo" "$empresa" "$compet" "$periodo" "$linhas" ;;
    esac
  done
done
# JSON: one document, an array of the blocks.
[ "$formato" = json ] && printf '\n]\n'
if [ ${#indisponiveis[@]} -gt 0 ]; then
  echo "demo.sh: cálculos ainda não disponíveis:" >&2
  printf '  %s\n' "${indisponiveis[@]}" >&2
fi

# The month's files, as the payroll office hands them out after the
# calculations: each through the clerk's own screen into <saida>/arquivos/<kind>/.
# A screen that stops at a step not available yet is named at the end; any
# other failure ends the script with 1.
arquivos=$saida/arquivos
rm -rf "$arquivos"
mkdir -p "$arquivos"
arquivos_indisponiveis=()
# arquivo CAPTION FOLDER folha-arguments...: runs one screen; FOLDER (under
# the files' folder) is made first and given to the screen as its output folder.
arquivo() {
  local titulo=$1 pasta=$arquivos/$2 codigo
  shift 2
  mkdir -p "$pasta"
  echo "== Arquivo: $titulo" >&2
  set +e
  "$folha" --db "$banco" --out "$pasta" "$@" >"$log" 2>&1
  codigo=$?
  set -e
  cat "$log" >&2
  if grep -q "não disponível ainda" "$log"; then
    arquivos_indisponiveis+=("$titulo ($(grep -m1 -o '[^ ]*: não disponível ainda' "$log"))")
  elif [ $codigo -ne 0 ]; then
    echo "demo.sh: $titulo não foi concluído sem erros (código $codigo)." >&2
    situacao=1
  fi
}
# The bank credit files of the June payroll (paid on 04/07/2025): company 1
# through Banco do Brasil (the account at Bradesco by TED), company 2 its
# head office's Caixa account through Caixa and, by PIX through its Bradesco
# agreement, the account at another bank and the three branch employees
# paid on a key (one of each key kind: CPF, e-mail, phone, random key);
# each file takes its account's next sequence number.
salarios=(GerarVlr=1 CodigoPerCalc=2 CodigoEstab=1 DataGerac=03/07/2025 DataPgto=04/07/2025
  DataInicial=01/07/2025 DataFinal=31/07/2025 pImprimirRel=0 --yes)
arquivo "Crédito bancário 06/2025 da empresa 1 (Banco do Brasil, CNAB 240)" banco run TnmoxDPExportSal \
  --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 Banco=1 AgenciaEmpresa=1234 \
  NumeroConta1=56789 QualBanco=2 Funcs=1.. PastaArq="$arquivos/banco" "${salarios[@]}"
arquivo "Crédito bancário 06/2025 da empresa 2 (Caixa, CNAB 240)" banco run TnmoxDPExportSal \
  --selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=2 CodigoEmpresa=2 Banco=10104 AgenciaEmpresa=610 \
  NumeroConta1=30001 QualBanco=1 Funcs=1 PastaArq="$arquivos/banco" "${salarios[@]}" Estabs=1..2
arquivo "Crédito bancário 06/2025 da empresa 2 (PIX, Bradesco CNAB 240)" banco run TnmoxDPExportSal \
  --selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=2 CodigoEmpresa=2 Banco=60237 AgenciaEmpresa=3456 \
  NumeroConta1=40002 QualBanco=2 Funcs="2;3;4;5" PastaArq="$arquivos/banco" "${salarios[@]}" Estabs=1..2
# The payslips of the June payroll of each company, printed as PDF beside
# their datasets.
for empresa in 1 2; do
  arquivo "Holerites 06/2025 da empresa $empresa" holerite/empresa$empresa run TnMoxDPHoleriteRelGrafico \
    pEmpresaAtiva=$empresa pCodigoEmpresa=$empresa pCodigoPerCalculo=2 pModeloLayout=0 \
    --pdf "$arquivos/holerite/empresa$empresa/Holerites_062025_empresa$empresa.pdf"
done
# The termination forms (TRCT) of August's terminations, the report the
# termination work area opens by name, one page a termination.
case "$pulados" in
  *" 8/2 "*) ;;
  *) arquivo "TRCT 08/2025 da empresa 2" rescisao run nmoxRRTermoRescisaoCtroTrab pCodigoEmpresa=2 \
       pCodigoPerCalculo=8 --pdf "$arquivos/rescisao/TRCT_082025_empresa2.pdf" ;;
esac
# FGTS Digital follows the law's date (June 2025 is after 03/2024): the
# employer calculation below records each worker's FGTS charge (code 1000)
# and the DCTFWeb screen makes the FGTS Digital debits of the companies and
# of the workers of those charges, with no configuration.
# The employer contributions of June by the eSocial rules (both companies
# opted for them from 06/2025; the payroll calculation ran them after its
# employees), run again as the clerk does before the debits: the run sets
# the payroll's tax rows to its charges (the GPS reads them) and the
# DCTFWeb screen makes its social-security debits of these charges.
for empresa in 1 2; do
  arquivo "Cálculo patronal eSocial 06/2025 da empresa $empresa" debitos run \
    TnMoxDPCalculoPatronaleSocial --selecao CodigoEmpresa=$empresa --selecao CodigoPerCalculo=2 \
    CodigoEmpresa=$empresa Empresas=$empresa --yes
done
# A debits' consultation of June for both companies in one CSV (its header
# once): CONSULTA FILE.
debitos_de_junho() {
  local empresa
  for empresa in 1 2; do
    "$folha" consulta "$1" --db "$banco" -p CODIGOEMPRESA=$empresa -p DATAINICIAL=01/06/2025 -p DATAFINAL=30/06/2025 \
      --formato csv | if [ "$empresa" = 1 ]; then cat; else tail -n +2; fi
  done >"$2"
}
# The GPS of each establishment and the DCTFWeb debits of June.
for estab in 1/1 2/1 2/2; do
  arquivo "Débito GPS 06/2025 da empresa ${estab%/*}, estabelecimento ${estab#*/}" debitos run \
    TnMoxDPGerarDebitoGPSEmpresa pCodigoEmpresa=${estab%/*} pCodigoEstab=${estab#*/} pDataInicial=01/06/2025 \
    pDataFinal=30/06/2025 --yes
done
debitos_de_junho DebitosDemo03 "$arquivos/debitos/DebitosGPS_062025.csv"
for empresa in 1 2; do
  arquivo "DCTFWeb 06/2025 da empresa $empresa" debitos run TnDPGerarImpostoFederal \
    pCompet=06/2025 pIndApuracao=1 pCodigoEmpresa=$empresa --yes
done
# The FGTS of June: from March 2024 the SEFIP screen writes no SEFIP file
# (the FGTS goes by FGTS Digital): it reports the FGTS Digital debits the
# DCTFWeb screen made above.
arquivo "SEFIP / FGTS Digital 06/2025" sefip run TnmoxDPSefip Compet=01/06/2025 TipoArq1=1 Empresas=1..2 \
  BuscarPorteEmp=1 VersaoValid=600 TipoGPS1=1 PastaArq="$arquivos/sefip"
# The FGTS Digital debits of June: the companies' and each worker's.
debitos_de_junho DebitosDemo01 "$arquivos/sefip/DebitosFGTSDigital_062025.csv"
debitos_de_junho DebitosDemo06 "$arquivos/sefip/DebitosFGTSDigitalTrabalhadores_062025.csv"
debitos_de_junho DebitosDemo02 "$arquivos/debitos/DebitosDCTFWeb_062025.csv"
# The accounting of June in text layout 2 of both companies.
arquivo "Contabilização 06/2025" contabilidade run TnmoxDPContabilizacao --selecao CodigoEmpresa=1 \
  --selecao CodigoPerCalculo=2 Empresas="1;2" TipoCtb=2 TipoArqTexto=2 PastaArq="$arquivos/contabilidade" --yes
# The RAIS of base year 2025 (the data first, then the file, only for
# checking: from 2023 the RAIS comes from eSocial) and the CAGED of August
# 2025, the month of the terminations.
arquivo "RAIS 2025 (dados)" rais run TnmoxDPRaisGeracao AnoBase1=2025 pGerar=2 Empresas=1..2
arquivo "RAIS 2025" rais run TnmoxDPRais AnoBase=2025 TipoRais=2 pGerar=2 pGerarObrigadas=1 Empresas=1..2 \
  PastaArq="$arquivos/rais" pResponsavel=1 pResponsavelCPF=2 pConsidEntregue=0 pGerarConferencia=1
arquivo "CAGED 08/2025" caged run TnmoxDPCaged TipoCaged=0 Compet=01/08/2025 Empresas=1..2 pResponsavel=1 \
  pContato=2 PastaArq="$arquivos/caged"
# The eSocial events in the order a receiver takes them: the companies'
# initial load (employer, establishments, rubrics, tax allocations and the
# bonds), then the remunerations of everything calculated (S-1200: June,
# July with the advance and the vacations; the annual S-1200 of the 13th
# salary, both instalments, in December), then, competence by competence,
# the payments of the month (S-1210: June the vacation paid on 27/06, July
# June's payroll and the advance, August July's payroll and the
# terminations, November and December the 13th salary) and the closing of
# the competence (S-1299; December also the annual one); the terminations'
# S-2299 come with the load's non-periodic events. August and November have
# no monthly payroll: their S-1210 alone is what their S-1299 closes. Then
# the XML: the initial load first, then the rest.
arquivo "eSocial: carga inicial" esocial run TnMoxDPeSocialGerarEventosIniciais "pCodigoEmpresa=1;2" \
  pTipoEvento=0 "pEventoInicialTabela=1000;1005;1010;1020" pEventoInicialNaoPeriodico=2200 \
  pDataLimite=01/06/2025 --yes
# The bonds admitted after the obligation (01/03/2018) are admitted one by
# one through the contract filter (S-2200 with cadIni N; the resignation of
# 2/2 with its S-2299): the remuneration of a bond needs its admission sent.
for contrato in 1/3 1/4 1/5 1/6 1/7 2/2 2/5; do
  arquivo "eSocial: admissão do contrato $contrato" esocial run TnMoxDPeSocialGerarEventosIniciais \
    "pCodigoEmpresa=${contrato%/*}" pTipoEvento=2 pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025 \
    "pCodigoFuncContr=${contrato#*/}" --yes
done
# The remunerations before the payments: a payment names the payslip of its
# reference period (the vacation paid in June, July's payslip).
for compet in 06/2025 07/2025; do
  arquivo "eSocial: remunerações $compet (S-1200)" esocial run TnMoxDPeSocialGerarEventosIniciaisPeriodicos \
    "pCodigoEmpresa=1;2" pCompet=$compet pEventoInicialPeriodico=12001 --yes
done
arquivo "eSocial: remunerações anuais do 13º salário 2025 (S-1200)" esocial run \
  TnMoxDPeSocialGerarEventosIniciaisPeriodicos "pCodigoEmpresa=1;2" pCompet=12/2025 pEventoInicialPeriodico=12002 --yes
for compet in 06/2025 07/2025 08/2025 11/2025 12/2025; do
  arquivo "eSocial: pagamentos $compet (S-1210)" esocial run TnMoxDPeSocialGerarEventosIniciaisPeriodicos \
    "pCodigoEmpresa=1;2" pCompet=$compet pEventoInicialPeriodico=1210 --yes
  fechamentos=12991
  [ "$compet" = 12/2025 ] && fechamentos="12991;12992"
  arquivo "eSocial: fechamento $compet (S-1299)" esocial run TnMoxDPeSocialGerarEventosIniciaisPeriodicos \
    "pCodigoEmpresa=1;2" pCompet=$compet "pEventoInicialPeriodico=$fechamentos" --yes
done
arquivo "eSocial: XML da carga inicial (S-1000, S-1005, S-1010, S-1020, S-2200)" esocial run \
  TnMoxDPeSocialExportacaoXML "pEmpresas=1;2" pTipoXml=1 "pEventos=S-1000;S-1005;S-1010;S-1020;S-2190;S-2200" \
  pPastaDestino="$arquivos/esocial"
arquivo "eSocial: XML dos eventos do cálculo (S-1200, S-1210, S-1299, S-2299)" esocial run \
  TnMoxDPeSocialExportacaoXML "pEmpresas=1;2" pTipoXml=1 "pEventos=S-1200;S-1210;S-1299;S-2299" \
  pPastaDestino="$arquivos/esocial"
echo "demo.sh: eventos do eSocial exportados, por tipo:" >&2
find "$arquivos/esocial" -name '*.xml' -printf '%f\n' | sed 's/_.*//' | sort | uniq -c |
  while read -r quantidade tipo; do printf '  %-8s %4d\n' "$tipo" "$quantidade"; done >&2

# Every file written, with its size.
echo "demo.sh: arquivos gravados em $arquivos:" >&2
(cd "$arquivos" && find . -type f -printf '%P\t%s\n' | sort | while IFS=$'\t' read -r nome tamanho; do
  nota=""
  # A debit list with its header alone: the screen recorded no debit.
  case "$nome" in */Debitos*.csv) [ "$(wc -l <"$nome")" -le 1 ] && nota="  (nenhum débito)" ;; esac
  printf '  %-60s %10s bytes%s\n' "$nome" "$tamanho" "$nota"
done) >&2
if [ ${#arquivos_indisponiveis[@]} -gt 0 ]; then
  echo "demo.sh: arquivos ainda não disponíveis:" >&2
  printf '  %s\n' "${arquivos_indisponiveis[@]}" >&2
fi
[ $situacao -eq 0 ] || exit $situacao

# The month read back by readers that did not write it.
echo "== Verificação dos arquivos (scripts/demo-verificar.sh)" >&2
set +e
./scripts/demo-verificar.sh --saida "$saida" --folha "$folha" ${dados:+--dados "$dados"} >&2
verificacao=$?
set -e
[ $verificacao -eq 0 ] || { echo "demo.sh: a verificação dos arquivos falhou (código $verificacao)." >&2; exit 1; }
# How to open the same database in the browser.
{
  echo "demo.sh: interface web: $folha web --db $banco"
  echo "  abra http://127.0.0.1:8080/ e entre com o usuário $usuario_web e a senha $senha_web"
  echo "  (senha sorteada para este banco; troque-a com: $folha usuario senha $usuario_web --db $banco)"
} >&2
exit 0
