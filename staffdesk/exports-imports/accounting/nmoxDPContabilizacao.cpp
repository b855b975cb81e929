/*
 * Gathers the choices for taking a payroll period into accounting, checks them and starts the
 * accounting run. The constructor builds the form items; Padroes fills the defaults and
 * AtualizarLookup reads the period's calculation type into FCodigoTipoCalc, on which the date
 * check, the provision refusal and the run itself depend. ValidarDado therefore renews that lookup
 * before it checks anything of its own. Executar then enters DoProcess, which turns provision
 * periods away, marks the companies as busy, refuses outdated charges or results, and passes the
 * arguments to a TmoxOContabilizacao that lives in FSou for that one run.
 */
#include "staffdesk/exports-imports/accounting/nmoxDPContabilizacao.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"
#include "wagebase/payroll-records/ResultadosAlterados.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"
#include "wagecore/employercontributions/EncargosDesatualizados.h"
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocial.h"
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocialDebitos.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

namespace staffdesk {

namespace {

// Shared by the option list and by the constructor, which cuts this exact text out of it.
// ValidarDado tests the same code as a literal "23", so a change of code has to be made in both
// places.
constexpr const char* kLogix = "Logix=23";

const char* const kMsgDataLcto =
    "Data de lançamento está fora da competência informada no período de cálculo ou data de pagamento!";
const char* const kMsgPasta = "Deverá ser informado um nome válido para a pasta de geração do(s) arquivo(s)!";
const char* const kMsgLogix =
    "Para o leiaute do Logix informe o Documento: Cod. da Empresa (2 posições), VDP - denominação do sistema "
    "gerador do arquivo (3 posições) e número do lote (3 posições)";

// A day inside [de, ate], both ends included, the last day up to its end.
bool NoIntervalo(pl::TDateTime d, pl::TDateTime de, pl::TDateTime ate) {
  // floor drops the time of ate and + 1 gives the next midnight, which is itself outside. With ate
  // = 45382.0 or 45382.99 the limit is 45383: 45382.75 is in, 45383.0 is out.
  return d >= de && d < std::floor(ate) + 1;
}

// The day of mes does not matter, as it is widened to its whole month: mes = 5 March accepts d
// from 1 March to the end of 31 March. The year counts too, so March of another year is refused.
bool NoMes(pl::TDateTime d, pl::TDateTime mes) {
  return NoIntervalo(d, pl::StartOfTheMonth(mes), pl::EndOfTheMonth(mes));
}

// Gives 0 for an absent field and for a null one alike; ValidarDataLancamento reads 0 as "no such
// date" and skips the comparison.
pl::TDateTime Data(const pl::TField* f) { return f == nullptr || f->IsNull() ? 0 : f->AsDateTime(); }

}  // namespace

const std::string& OpcoesTipoContabArqTxt() {
  // Built on the first call and shared afterwards, hence the const reference: the constructor
  // edits its own copy, not this text.
  static const std::string opcoes =
      std::string(kLogix) +
      ";;Tovaris=1;Tovaris Geral=2;Sysmo=3;NM=4;Ford=5;LASA=6;Strategya=7;Datacel=8;PH=9;WK=10;Microcel=11;"
      "Nova Era=12;Pontes=13;SAP=14;NBS=15;Seprocom=16;Prodesys=17;Focco3i=18;Kugel=19;Outros=20;PROSYST=21;"
      "DATASUL=22;CNP Apollo=24;FIATNET=25;Outros SP=26;MAXICOM=27;NBS 2=28;NBS 3=29;Focco3i 2=30;Morvane=31;"
      "RM Saldus=32;Siare=33;Tovaris 2=34;DATASUL 2=35;DelSoft=36;Tasy=37;System Layout 2=38;Tovaris 3=39;"
      "CLE Brasil=40;KnowHow=41;EBS=42;DataSul Calvetti=43;Brelvan=44;Siare 2=45;Logix 2=46;Kugel Filial=47;"
      "Lindar=48;Quoral=49;QXN=50;Linx=51;Microsiga Fixo=52;Microsiga Variável=53;SE=54;Totvs=55;Primus=56;"
      "Mega ERP=57;Sapiens=58;Hoskel=59;TSystems=60;Linx 2=61;Dovrell=62;Tovaris 4=63;SAP 2=64;Exactus=65;"
      "Focco3i 3=66;Personalizado=67;AvaCorp=68;SAP Business One=69;Siscont.Net=70;";
  return opcoes;
}

bool OfereceLeiauteLogix() {
  if (pl::EhUsoInterno()) return true;
  // Substituto: the personalization module's code of the installation (GetPersoCodigo) — read from the
  // settings; the client to which the Logix layout is offered is a setting too, empty by default.
  const std::string cliente = pl::Trim(pl::nConfig().GetString("PersoCodigoLogix"));
  // The test for an empty client is needed because the setting is empty by default: without it an
  // installation with no code of its own would compare equal, empty to empty, and be offered the
  // layout.
  return !cliente.empty() && pl::Trim(pl::nConfig().GetPersoCodigo()) == cliente;
}

// Defined here and not in the header, where TmoxOContabilizacao and TnClientDataSet are just
// declared: unique_ptr needs the complete types to destroy them.
TnmoxDPContabilizacao::~TnmoxDPContabilizacao() = default;

void TnmoxDPContabilizacao::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                            const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("Contabilização");
  a.MenuIndex = 10;
}

// The items are built with the screen: the option list of TipoArqTexto
// depends on the installation.
TnmoxDPContabilizacao::TnmoxDPContabilizacao() {
  // The option text must be final before FForm is built, because the TipoArqTexto item takes its
  // c_str(). Changing the string later could leave that item with a stale pointer.
  FOpcoesTipoArqTexto = OpcoesTipoContabArqTxt();
  if (!OfereceLeiauteLogix()) {
    // Worked through: "Logix=23;;Tovaris=1;..." loses its first entry and becomes
    // ";;Tovaris=1;...", the loop reduces it to ";Tovaris=1;..." and the last step drops the
    // leading separator, giving "Tovaris=1;...". "Logix 2=46" does not contain the searched text
    // and stays on offer.
    const std::size_t p = pl::UpperCase(FOpcoesTipoArqTexto).find(pl::UpperCase(kLogix));
    if (p != std::string::npos) FOpcoesTipoArqTexto.erase(p, std::char_traits<char>::length(kLogix));
    std::size_t q;
    while ((q = FOpcoesTipoArqTexto.find(";;")) != std::string::npos) FOpcoesTipoArqTexto.replace(q, 2, ";");
    if (!FOpcoesTipoArqTexto.empty() && FOpcoesTipoArqTexto.front() == ';') FOpcoesTipoArqTexto.erase(0, 1);
  }
  // One condition for the fields that concern a text file: the layout is enabled and required by
  // it, the folder is just enabled by it.
  const char* tipoCtb2 = "IGUAL ( TIPOCTB, 2 )";
  // DataInicial, DataFinal and Compet are closed to typing and come from one external function,
  // told apart by its last argument 1, 2 or 3, so they follow the company and period chosen.
  // Empresas and CodigoGrupoProc exclude each other: a group disables and clears the company list.
  // CodigoEstab is cleared unless TipoCtb is 2.
  FForm = {
      {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "DICINTEIRO5", .Requerid = true},
      {.Alias = "EmpresaAtiva", .Caption = "Empresa Ativa", .Dicionario = "DICINTEIRO5"},
      {.Alias = "CodigoPerCalculo", .Caption = "Período de Cálculo", .Dicionario = "CodigoPerCalculo",
       .Requerid = true},
      {.Alias = "DataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Enabled = false,
       .ExprValue = "EXTERNO(\"PEGARDATAINICIALEFINALPERIODOCALC\",[CODIGOEMPRESA,CODIGOPERCALCULO,1])"},
      {.Alias = "DataFinal", .Caption = "à  ", .Dicionario = "DICDATA", .Enabled = false,
       .ExprValue = "EXTERNO(\"PEGARDATAINICIALEFINALPERIODOCALC\",[CODIGOEMPRESA,CODIGOPERCALCULO,2])"},
      {.Alias = "Compet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Enabled = false,
       .ExprValue = "EXTERNO(\"PEGARDATAINICIALEFINALPERIODOCALC\",[CODIGOEMPRESA,CODIGOPERCALCULO,3])"},
      {.Alias = "DataLcto", .Caption = "Data de lançamento", .Dicionario = "DICDATA",
       .Hint = "Data que será efetuado os lançamentos contábeis", .Requerid = true},
      {.Alias = "TipoCtb", .Caption = "Tipo de contabilização", .CtrlType = pl::ntcComboBox,
       .CtrlNameValues = "Contabilidade=1;Arquivo Texto=2;", .Hint = "Tipo de contabilização dos dados",
       .Requerid = true, .Value = "1"},
      {.Alias = "TipoArqTexto", .Caption = "Tipo Arquivo Texto", .CtrlType = pl::ntcComboBox,
       .CtrlNameValues = FOpcoesTipoArqTexto.c_str(), .ExprRequired = tipoCtb2, .ExprEnabled = tipoCtb2},
      // Required for a file run: ValidarDado refuses it with its own message.
      {.Alias = "PastaArq", .Caption = "Pasta", .Dicionario = "DICDIRETORIO",
       .Hint = "Pasta para geração do(s) arquivo(s)", .ExprEnabled = tipoCtb2},
      {.Alias = "NumeroDocto", .Caption = "Documento", .Hint = "Número do Documento"},
      {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
       .Consult = "nmoxDCGrupoProcessam"},
      {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa",
       .Hint = "Empresas que serão geradas a contabilização", .ExprEnabled = "VAZIO(CODIGOGRUPOPROC)",
       .ExprClear = "NOT(VAZIO(CODIGOGRUPOPROC))"},
      {.Alias = "CodigoEstab", .Caption = "Filiais", .Dicionario = "CodigoEstab", .Hint = "Código da Filial",
       .ExprClear = "NOT(IGUAL ( TIPOCTB, 2 ))"},
      {.Alias = "pDiretorioSalvar", .Dicionario = "DICDIRETORIO", .Visible = false},
      {.Alias = "pGerarArqSeparado", .Caption = "pGerarArqSeparado", .Dicionario = "DICSIMNAO", .Visible = false},
      // The configuration of the automated calculation that opened the screen.
      {.Alias = "CodigoConfig", .Caption = "CodigoConfig", .Visible = false},
  };
}

void TnmoxDPContabilizacao::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
  // Each company's posting is a transaction of the posting run: one that
  // fails is undone alone and the others are kept.
  FNaoCriarTrans = true;
}

void TnmoxDPContabilizacao::DataModuleDestroy() {
  // The period dataset is released while the base module still stands, before the base takes
  // itself down.
  cPeriodoCalculo.reset();
  pl::TnDMDovodOroza::DataModuleDestroy();
}

void TnmoxDPContabilizacao::Padroes() {
  const std::string per = pl::Trim(pl::PegarValorExternalVar("gCodigoPerCalculo"));
  // The period remembered by the application is used just when the field holds no usable number
  // (empty, 0 or not numeric), so a period the clerk has already chosen survives a Refresh.
  if (!per.empty() && per != "0" && pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0) == 0)
    Item("CodigoPerCalculo").SetValue(per);
  // Proposes the last day of the competence, which ValidarDataLancamento accepts: competence March
  // gives 31 March. Compet is computed from the period, so the period is settled first. As Refresh
  // also comes through here, a date typed before it is replaced.
  if (!Item("Compet").IsNull()) Item("DataLcto").SetAsDate(pl::EndOfTheMonth(Item("Compet").AsDate()));
  Item("EmpresaAtiva").SetValue(Param("CodigoEmpresa"));
}

void TnmoxDPContabilizacao::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.CriarLabel("lblAviso",
                  "Aviso: Para que não existam diferenças de arredondamento, este relatório deverá ser impresso "
                  "após ao \"Cálculo da GPS (INSS)\" e\r\n\"Geração do SEFIP (FGTS)\". Isto se deve pela forma "
                  "como são efetuados os arredondamentos pelo INSS e SEFIP.",
                  "clRed");
  // The company goes in before Padroes, which copies it to EmpresaAtiva, and before
  // AtualizarLookup, which searches by company and period.
  Item("CodigoEmpresa").SetValue(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")));
  Padroes();
  AtualizarLookup();
}

void TnmoxDPContabilizacao::Refresh() {
  pl::TnDMDovodOroza::Refresh();
  // Keeps the exclusion stated in the form: with no group the list returns to the application's
  // current company, with a group it is emptied so that the group alone names the companies.
  if (Item("CodigoGrupoProc").IsNull())
    Item("Empresas").SetValue(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")));
  else
    Item("Empresas").Clear();
  Padroes();
  AtualizarLookup();
}

// Goes through the exit handler of the period field, so the calculation type is read the same way
// whether the clerk leaves the field or the code asks for it.
void TnmoxDPContabilizacao::AtualizarLookup() { npqDovodOrozaParamExit(Item("CodigoPerCalculo")); }

void TnmoxDPContabilizacao::npqDovodOrozaParamExit(pl::TnpqParamItem& item) {
  pl::TnDMDovodOroza::npqDovodOrozaParamExit(item);
  // Leaving another field ends here; just the period decides the calculation type. The base
  // handler has already run for the field in either case.
  if (!pl::SameText(item.Alias, "CodigoPerCalculo")) return;
  const int empresa = pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0);
  const int periodo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
  // The parameters go in the order company, period. An empty or non-numeric field arrives as 0.
  cPeriodoCalculo = pl::ExecutarSQL("PeriodoCalculo03", pl::VarArrayOf({empresa, periodo}));
  cPeriodoCalculo->First();
  // A period that does not exist keeps the type of the last one found.
  if (!cPeriodoCalculo->Eof()) FCodigoTipoCalc = cPeriodoCalculo->FieldByName("CODIGOTIPOCALC")->AsInteger();
}

void TnmoxDPContabilizacao::ValidarDataLancamento() {
  const pl::TDateTime lcto = Item("DataLcto").AsDate();
  const pl::TDateTime compet = Item("Compet").AsDate();
  const int empresa = pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0);
  const int periodo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
  // A competence of 0 means that none was found and cannot accept a date by itself; the date then
  // depends on the second test, open to two calculation types.
  const bool noCompet = compet != 0 && NoMes(lcto, compet);
  bool aceita = noCompet;
  // These two types may also be posted in the month of payment. With competence March and payment
  // on 5 April, 10 April is accepted and 10 May is refused, unless the homologation date read
  // below falls in May.
  if (!aceita && (FCodigoTipoCalc == 7 || FCodigoTipoCalc == 15)) {
    auto per = pl::ExecutarSQL(
        "SELECT DATAPGTO, CODIGOPERCALCULOAGRUPADOR, TIPODCTOCOMPL FROM PERIODOCALCULO "
        "WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
        pl::VarArrayOf({empresa, periodo}));
    pl::TDateTime pgto = 0;
    int agrupador = 0;
    if (!per->Eof()) {
      pgto = Data(per->FieldByName("DATAPGTO"));
      // The grouping period is followed just when TIPODCTOCOMPL is 3; otherwise agrupador stays 0
      // and the homologation date is not searched for.
      if (!per->FieldByName("TIPODCTOCOMPL")->IsNull() && per->FieldByName("TIPODCTOCOMPL")->AsInteger() == 3)
        agrupador = per->FieldByName("CODIGOPERCALCULOAGRUPADOR")->AsInteger();
    }
    pl::TDateTime homolog = 0;
    if (agrupador != 0) {
      auto h = pl::ExecutarSQL(
          "SELECT DATAHOMOLG FROM PERIODOCALCULOOUTINF WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
          pl::VarArrayOf({empresa, agrupador}));
      if (!h->Eof()) homolog = Data(h->FieldByName("DATAHOMOLG"));
    }
    // The arguments of the second NoMes are in the opposite order from the first, with the same
    // result: both ask whether two dates share a calendar month. One match is enough.
    aceita = (pgto != 0 && NoMes(lcto, pgto)) || (homolog != 0 && NoMes(homolog, lcto));
  }
  if (!aceita) throw pl::EnParam(Item("DataLcto"), kMsgDataLcto);
}

void TnmoxDPContabilizacao::ValidarPasta() {
  const bool arquivo = pl::StrToIntDef(pl::Trim(Param("TipoCtb")), 0) == 2;
  // On a cloud installation a folder left from an earlier file choice is emptied when the run is
  // not for a file, so it does not reach the run's arguments.
  if (pl::EhCloud() && !arquivo) Item("PastaArq").Clear();
  // Direct posting writes no file: its folder is not asked for.
  if (arquivo && pl::Trim(Param("PastaArq")).empty()) throw pl::EnParam(Item("PastaArq"), kMsgPasta);
}

void TnmoxDPContabilizacao::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  // Must precede ValidarDataLancamento, which decides by FCodigoTipoCalc: the company or period
  // may have changed without the period field being left.
  AtualizarLookup();
  ValidarDataLancamento();
  ValidarPasta();
  // The eight characters are the 2 + 3 + 3 positions the message describes, as in "01VDP001". The
  // length is taken on the untrimmed text, so blanks count as positions.
  if (pl::Trim(Param("TipoArqTexto")) == "23" && pl::Length(Param("NumeroDocto")) != 8)
    throw pl::EnParam(Item("NumeroDocto"), kMsgLogix);
}

void TnmoxDPContabilizacao::Executar() {
  pl::TnDMDovodOroza::Executar();
  DoProcess();
}

std::unique_ptr<TmoxOContabilizacao> TnmoxDPContabilizacao::CriarContabilizacao() {
  return std::make_unique<TmoxOContabilizacao>();
}

namespace {

// The period of each company, as the accounting posts it: its competence,
// kind and whether the employer step bases it.
struct TPeriodoContabil {
  // The fields are filled by position in LerPeriodo's return, so their order here and there must
  // agree; the query's columns come in a different order.
  bool Existe = false, ComEncargos = false;
  int Tipo = 0;
  pl::TDateTime Compet = 0;
};

TPeriodoContabil LerPeriodo(int empresa, int periodo) {
  // The third column is 1 when the shared condition of the employer charges holds or the type is
  // 60 or 61, and 0 otherwise.
  auto q = pl::ExecutarSQL("SELECT P.COMPET, P.CODIGOTIPOCALC, CASE WHEN " +
                               TnMoxSQLCalculoPatronaleSocial::CondicaoPeriodoDasBases("P.") +
                               " OR P.CODIGOTIPOCALC IN (60, 61) THEN 1 ELSE 0 END FROM PERIODOCALCULO P "
                               "WHERE P.CODIGOEMPRESA = :E AND "
                               "P.CODIGOPERCALCULO = :P",
                           pl::VarArrayOf({empresa, periodo}));
  // A company without this period gets ComEncargos false, so RecusarEncargosDoPeriodo passes over
  // it.
  if (q->IsEmpty()) return {};
  return {true, q->Fields(2)->AsInteger() == 1, q->Fields(1)->AsInteger(),
          pl::DateOf(q->Fields(0)->AsDateTime())};
}

// The postings book the employer charges of the period's competence: they
// must stand for its results (refused, nothing written, otherwise).
void RecusarEncargosDoPeriodo(const std::vector<int>& empresas, int periodo) {
  // The same period code can have different competences from company to company, and the charges
  // are checked by competence. If companies 1 and 2 have it in March and 3 in April, there are two
  // checks, {1, 2} and {3}. The description is that of the last company read in the group.
  std::map<pl::TDateTime, std::pair<std::vector<int>, std::string>> porCompet;
  for (int empresa : empresas) {
    const TPeriodoContabil p = LerPeriodo(empresa, periodo);
    if (!p.ComEncargos) continue;
    auto& [lista, nome] = porCompet[p.Compet];
    lista.push_back(empresa);
    nome = DescreverPeriodo(periodo, p.Tipo, p.Compet);
  }
  for (const auto& [compet, v] : porCompet)
    RecusarEncargosDesatualizados(v.first, compet, "A contabilização do " + v.second);
}

// The period has calculated results in one of the companies: payroll
// events, a termination period's terminations, a vacation period's receipts.
bool TemResultados(const std::vector<int>& empresas, int periodo) {
  for (int empresa : empresas) {
    // COUNT(*) counts the period's own row, so it is 0 both when the period is missing and when it
    // has no results. The vacation branch looks at no period type: a receipt with events counts
    // when its vacation starts between DATAINICIALFOLHA and DATAFINALFOLHA.
    auto q = pl::ExecutarSQL(
        "SELECT COUNT(*) FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :E AND P.CODIGOPERCALCULO = :P AND ("
        "EXISTS (SELECT 1 FROM CALCULOEVENTO C WHERE C.CODIGOEMPRESA = P.CODIGOEMPRESA AND "
        "C.CODIGOPERCALCULO = "
        "P.CODIGOPERCALCULO) OR (P.CODIGOTIPOCALC IN (60, 61) AND EXISTS (SELECT 1 FROM RESCISAO R JOIN "
        "RESCISAOEVENTO RE ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
        "AND "
        "RE.COMPLEMENTAR = R.COMPLEMENTAR WHERE " +
            TnMoxSQLCalculoPatronaleSocialDebitos::CondicaoRescisaoDoPeriodo("R.", "P.") +
            ")) OR EXISTS (SELECT 1 FROM RECIBOFERIAS F JOIN FERIASEVENTO FE ON FE.CODIGOEMPRESA = "
            "F.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND FE.DATAINICIAL = F.DATAINICIAL "
            "AND "
            "FE.DATAINICIALFERIAS = F.DATAINICIALFERIAS WHERE F.CODIGOEMPRESA = P.CODIGOEMPRESA AND "
            "F.DATAINICIALFERIAS BETWEEN P.DATAINICIALFOLHA AND P.DATAFINALFOLHA))",
        pl::VarArrayOf({empresa, periodo}));
    // One company with results is enough; the remaining ones are not queried.
    if (q->Fields(0)->AsInteger() > 0) return true;
  }
  return false;
}

}  // namespace


void TnmoxDPContabilizacao::RecusarPeriodoDeProvisao() {
  const int empresa = pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0);
  const int periodo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
  // The left join keeps the provision period's row even when its competence has no period of type
  // 1, so the month can still be named. If there are several, the lowest code is the one shown.
  auto mensal = pl::ExecutarSQL(
      "SELECT M.CODIGOPERCALCULO, P.COMPET FROM PERIODOCALCULO P LEFT JOIN PERIODOCALCULO M ON M.CODIGOEMPRESA = "
      "P.CODIGOEMPRESA AND M.COMPET = P.COMPET AND M.CODIGOTIPOCALC = 1 WHERE P.CODIGOEMPRESA = :E AND "
      "P.CODIGOPERCALCULO = :P ORDER BY M.CODIGOPERCALCULO",
      pl::VarArrayOf({empresa, periodo}));
  std::string compet, onde = "a folha mensal da competência";
  // The message grows with what was found: no period row gives neither month nor code, a row
  // without a monthly payroll gives the month alone, and a full match adds both, as in "de
  // 03/2024" and "(período 12)".
  if (!mensal->IsEmpty()) {
    compet = " de " + pl::FormatDateTime("mm/yyyy", mensal->Fields(1)->AsDateTime());
    if (!mensal->Fields(0)->IsNull()) onde += " (período " + mensal->Fields(0)->AsString() + ")";
  }
  MsgTree(pl::ntMsgErro, "O período de cálculo " + std::to_string(periodo) + " é de provisão (tipo " +
                             std::to_string(FCodigoTipoCalc) + "): as provisões" + compet +
                             " são contabilizadas com " + onde + ", que grava os seus lançamentos com os da " +
                             "folha. Nada foi gravado.");
}

void TnmoxDPContabilizacao::DoProcess() {
  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.MostrarMultiplo();
  FNoRaiz = MsgTree(pl::ntMsgConfirmacao, "Geração da Contabilização Folha");
  pl::TnMoxCalcAutoEtapaEmp& etapas = pl::ControleCalcAutoEtapaEmp();
  const bool calcAuto = pl::EhCalcAutoFolha();
  // Its destructor runs on the early return and on exceptions too, so a refusal further down still
  // releases the run and hides the progress panel. The run goes first because it was given a
  // pointer to that panel.
  struct TFim {
    TnmoxDPContabilizacao& tela;
    pl::TnFraProgresso& progresso;
    ~TFim() {
      tela.FSou.reset();
      progresso.Esconder();
    }
  } fim{*this, progresso};
  if (calcAuto) etapas.AtualizarStatusEtapaConfigTodasEmp(pl::tExecutarContabilizacao, pl::tsecaProcessando, "");

  // A provision period posts nothing of its own: its rows go with the
  // accounting of the competence's monthly payroll, which the clerk is told.
  if (FCodigoTipoCalc == 70 || FCodigoTipoCalc == 71 || FCodigoTipoCalc == 72) {
    RecusarPeriodoDeProvisao();
    SetarIconErro(FNoRaiz);
    return;
  }

  // The postings are made of what the calculation records: not beside a
  // running one (refused naming its holder, nothing written), and no
  // calculation starts under them.
  std::vector<int> empresas;
  // This resolved list serves the mark, the refusals and the final message. The run receives the
  // group and the Empresas text as typed, so both must keep meaning the same companies.
  const auto lista = pl::CriarListaEmpresa(pl::EmpresasGrupoCalculo(
      pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0), Param("Empresas"), true));
  for (lista->First(); !lista->Eof(); lista->Next()) empresas.push_back(lista->Fields(0)->AsInteger());
  // Taken before the two refusals below, so that what they check cannot be recalculated between
  // the check and the posting, and held until the function ends.
  const TnMarcaCalculoTrabalho marca(empresas, TnTrabalhoMarca::ContabilizacaoFolha);
  const int periodo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
  RecusarEncargosDoPeriodo(empresas, periodo);
  RecusarResultadosDesatualizados(empresas, 0, "A contabilização do período " + std::to_string(periodo),
                                  periodo);

  FSou = CriarContabilizacao();
  FSou->GerarArqSeparado = pl::StrToIntDef(pl::Trim(Param("pGerarArqSeparado")), 0) == 1;
  TParametroExecContabilizacao& p = FParamExecContabilizacao;
  // The structure is a member and outlives the run; clearing it keeps values of an earlier
  // processing out of this one.
  p = {};
  p.FCodigoEmpresas = Param("Empresas");
  p.FCodigoEstab = pl::Trim(Param("CodigoEstab"));
  p.FCodigoFuncContr = "";
  p.FCodigoGrupoProc = pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0);
  p.FEmpresaAtiva = pl::StrToIntDef(pl::Trim(Param("EmpresaAtiva")), 0);
  p.FCodigoPerCalculo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
  p.FCodigoTipoCalc = FCodigoTipoCalc;
  p.FDataLcto = Item("DataLcto").AsDate();
  p.FNumeroDocto = Param("NumeroDocto");
  p.FTipoCtb = pl::StrToIntDef(pl::Trim(Param("TipoCtb")), 0);
  p.FTipoArqTexto = pl::StrToIntDef(pl::Trim(Param("TipoArqTexto")), 0);
  p.FPastaArq = Param("PastaArq");
  p.FProgresso = &progresso;
  p.FMsgTreeLista = GetMsgTreeLista();
  // The arguments follow the order of the structure's fields. Several neighbours are plain int,
  // such as group, active company, period and type, so swapping two of them would still compile.
  FSou->Executar(p.FCodigoEmpresas, p.FCodigoEstab, p.FCodigoFuncContr, p.FCodigoGrupoProc, p.FEmpresaAtiva,
                 p.FCodigoPerCalculo, p.FCodigoTipoCalc, p.FDataLcto, p.FNumeroDocto, p.FTipoCtb, p.FTipoArqTexto,
                 p.FPastaArq, p.FProgresso, p.FMsgTreeLista, true, true, 0, ocContabilizacaoFolha, true, false);
  if (FSou->TemErro()) SetarIconErro(FNoRaiz);
  // A file or a posting asked for and nothing of it written: why.
  if (!FSou->TemErro() && !FSou->Gravou() && (p.FTipoCtb == tcArquivo || p.FTipoCtb == tcContabilizar)) {
    // Reached just when the run reported no error of its own. The text separates two causes
    // through TemResultados: results that gave no entry point to the accounting tables, no results
    // point to the calculation. Companies 3 and 5 are listed as "3, 5".
    std::string lista;
    for (int e : empresas) lista += (lista.empty() ? "" : ", ") + std::to_string(e);
    MsgTree(pl::ntMsgErro,
            "Contabilização não gerada: " +
                std::string(p.FTipoCtb == tcArquivo ? "nenhum arquivo gravado"
                                                    : "nenhum lançamento contábil gravado") +
                ", " +
                (TemResultados(empresas, periodo)
                     ? "nenhum lançamento saiu dos resultados calculados do período " +
                           std::to_string(periodo) + " da(s) empresa(s) " + lista +
                           " (confira as tabelas contábeis dos eventos e das empresas)."
                     : "o período " + std::to_string(periodo) + " da(s) empresa(s) " + lista +
                           " não tem resultados calculados: calcule-o e contabilize de novo."),
            FNoRaiz);
    SetarIconErro(FNoRaiz);
  }
  if (calcAuto) etapas.AtualizarStatusEtapaConfigEmpresasSemRestricoes(pl::tExecutarContabilizacao, pl::tsecaConcluido);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPContabilizacao);
