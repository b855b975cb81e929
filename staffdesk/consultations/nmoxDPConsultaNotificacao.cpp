/*
 * Selects the contracts in force in a period, runs the notification checks on each of them and
 * shows the outcome in grids, in a message tree, or as report files for a web host. Executar and
 * GerarRelatorioNotificacaoCloud follow the same path: parameters are read, the contracts go into
 * CLCFOLHA under a new run id, cursors are loaded into a TCalculoContainer, and a manager walks
 * the employees. Container and manager are members shared by these steps, so the order is fixed:
 * insertion, cursors, manager, result. The CLCFOLHA rows are deleted at the end of a run, while
 * container and manager stay because the grids show their data.
 */
#include "staffdesk/consultations/nmoxDPConsultaNotificacao.h"

#include <exception>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/files/FileUtils.h"
#include "platform/files/PastaTemporaria.h"
#include "platform/brand/SQLFuncPeriodo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/BaseNotificacoes.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/services/notifications/nMoxNotificacoes.h"

namespace staffdesk {

namespace {

// Drops the time of day and gives the date as SQL text. The queries below embed it in their text,
// so these dates need no bound value.
std::string D(pl::TDateTime d) { return pl::DataParaSQL(pl::DateOf(d)); }

// The settings columns of the notification cursors.
const char* const kColunasNotificacao =
    "A.NOTFERIAS, A.NOTFERIASQTDDIASANTES, A.NOTBASEAVISOS, A.NOTPERIODOSAVISAR, A.NOTAVISAPROGFERIAS, "
    "A.NOTVENCCONTRATEXP, A.NOTCONSIDCONTARTOEXP, A.NOTHISTEFETIVACAO, A.NOTVENCCNH, A.NOTCNHQTDDIASANTES, "
    "A.NOTCNHCONTNUADA, A.NOTVENCEXAMEMED, A.NOTEXAMEPERIODICOS, A.NOTEXAMEQTDDIASANTES, A.NOTEXAMERETTRABALHO, "
    "A.NOTEXAMEMUDFUNCAO, A.NOTEXAMECONTINUADO, A.NOTFALTADOC, A.NOTVACINFREQ, A.NOTEVENTOCALC, A.NOTESTABILIDADE, "
    "A.NOT30ANTESDATABASE, A.NOTFERIASDOBRO, A.NOTAVISOPREVIOPROP, A.NOTPERIODOSCONFLIT, A.NOTRETAFAST, "
    "A.NOTRETAFASTQTDDIASANTES, A.NOTDEBITOFOLHA, A.NOTVALIDADESEGUROVIDA, A.NOTSEGVIDAQTDDIASANTES, "
    "A.NOTSEGVIDACONTINUADA, A.NOTPROGFERIASQTDDIASANTES, A.NOTVENCONTEXPQTDDIASANTES, A.NOTAVISOPREVIO, "
    "A.NOTAVISOPREVIOQTDDIASANTES, A.NOTAVISOPREVIORESCISAOCALC, A.NOTDATASINDICATOCATEG, "
    "A.NOTDATASINDCATQTDDIASANTES";

// Rows of `tabela` (alias A) of the run's contracts.
std::string DosFuncionarios(const std::string& colunas, const std::string& tabela, const std::string& resto = {}) {
  // The placeholders %0:d and %1:s stay in the text for the later pl::Format in CarregarCursores.
  // The WHERE closes the text, so a caller may append " AND ..." or an ORDER BY, while further
  // joins must go in `resto`, ahead of the WHERE.
  return "SELECT " + colunas + " FROM CLCFOLHA TMP JOIN " + tabela +
         " A ON A.CODIGOEMPRESA = TMP.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR " + resto +
         " WHERE TMP.IDCALCULO = %0:d %1:s";
}

// The history row of a contract in force at a date.
std::string UltimoAte(const std::string& tabela, const std::string& alias, const std::string& coluna,
                      const std::string& data, const std::string& base = "TMP") {
  // Takes the row with the greatest start not after `data`. With rows starting 2023-01-01,
  // 2024-02-01 and 2024-06-01 and a date of 2024-03-31, the one of 2024-02-01 is joined. Being a
  // LEFT JOIN, it keeps a contract without such a row, with nulls in the columns of `alias`. The
  // alias in `base` must already be in the FROM clause before this join.
  return " LEFT JOIN " + tabela + " " + alias + " ON " + alias + ".CODIGOEMPRESA = " + base + ".CODIGOEMPRESA AND " +
         alias + ".CODIGOFUNCCONTR = " + base + ".CODIGOFUNCCONTR AND " + alias + "." + coluna + " = (SELECT MAX(X." +
         coluna + ") FROM " + tabela + " X WHERE X.CODIGOEMPRESA = " + base + ".CODIGOEMPRESA AND X.CODIGOFUNCCONTR = " +
         base + ".CODIGOFUNCCONTR AND X." + coluna + " <= " + data + ")";
}

// The SQL conversion switch off for the span of a step.
struct TSemConversao {
  // Member initialisers run before the constructor body, so this holds the state found on entry.
  // Uses can therefore nest: the inner one puts back false and the outer one the first state.
  bool antes = pl::PodeOnSQLConverte();
  TSemConversao() { pl::SetModo(pl::TnModo::PodeOnSQLConverte, false); }
  // Runs on exceptions too, so a failing query does not leave the switch off for the rest of the
  // program.
  ~TSemConversao() { pl::SetModo(pl::TnModo::PodeOnSQLConverte, antes); }
};

}  // namespace

// The aliases are the keys by which Param, Item, the change handler and the JSON names of the web
// entry find a value. Renaming one here means renaming it in all those places.
const pl::ParamItemDef TnmoxDPConsultaNotificacao::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Hint = "Código da Empresa", .Requerid = true},
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pEmpresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas"},
    {.Alias = "pEstabs", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Hint = "Códigos das Filiais"},
    {.Alias = "pOrgans", .Caption = "Organogramas", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true,
     .Hint = "Classificações dos Organogramas"},
    {.Alias = "pFuncs", .Caption = "Contratos", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Hint = "Códigos dos Funcionários"},
    {.Alias = "pSinds", .Caption = "Sindicatos", .Dicionario = "CodigoSind", .ConsultMultSelect = true,
     .Hint = "Códigos dos Sindicatos"},
    {.Alias = "pTiposContrs", .Caption = "Tipos Contratos", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true, .Hint = "Tipos de Contratos dos Funcionários"},
};

TnmoxDPConsultaNotificacao::TnmoxDPConsultaNotificacao() = default;

// Covers an object destroyed without DataModuleDestroy. After that method the grid list is empty
// and both pointers are null, so this second call does nothing and does not touch the form.
TnmoxDPConsultaNotificacao::~TnmoxDPConsultaNotificacao() { LiberarExecucao(); }

void TnmoxDPConsultaNotificacao::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                  const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Notificações");
  a.MenuIndex = 92;
  a.ImageIndex = 100;
}

std::span<const pl::ParamItemDef> TnmoxDPConsultaNotificacao::FormParams() const { return Form; }

void TnmoxDPConsultaNotificacao::DataModuleCreate() {
  pl::TnDMDovodOrozaTab::DataModuleCreate();
  // The steps that write, InserirCLCFOLHA and LimparCLCFOLHA, open and commit their own short
  // transactions.
  SetNaoCriarTrans(true);
}

void TnmoxDPConsultaNotificacao::DataModuleDestroy() {
  LiberarExecucao();
  pl::TnDMDovodOrozaTab::DataModuleDestroy();
}

void TnmoxDPConsultaNotificacao::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  // Kept as a plain pointer, not owned. It stays null when the screen is never configured, and the
  // methods that use it test it first.
  FForm = &form;
  CriarTab(pl::Format("%s ( &%d )", {"Notificações", 2}));
  SetTemAlteracao(false);
  // Hidden from the user, yet LerParametros still reads it, with 0 for an empty or non-numeric
  // value.
  EdVisibleField("pCodigoEmpresa", false);
}

// Keeps filters that exclude each other apart: a filled item clears and disables its dependents,
// an emptied one enables them again. A filled pFuncs, for instance, clears and locks pEstabs,
// pOrgans, pSinds and pTiposContrs. Values cleared this way are not brought back.
void TnmoxDPConsultaNotificacao::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  // Stops a change made by this handler from being handled as one of the user's. Without it, a
  // group that clears pFuncs could come back here with pFuncs empty, and that branch would enable
  // pEstabs, pOrgans, pSinds and pTiposContrs again.
  if (FAlterando) return;
  std::vector<const char*> dependentes;
  if (pl::SameText(item.Alias, "pCodigoGrupoProc"))
    dependentes = {"pEmpresas", "pEstabs", "pOrgans", "pFuncs", "pSinds", "pTiposContrs"};
  else if (pl::SameText(item.Alias, "pFuncs"))
    dependentes = {"pEstabs", "pOrgans", "pSinds", "pTiposContrs"};
  else if (pl::SameText(item.Alias, "pEstabs") || pl::SameText(item.Alias, "pOrgans") ||
           pl::SameText(item.Alias, "pTiposContrs") || pl::SameText(item.Alias, "pSinds"))
    dependentes = {"pFuncs"};
  // Items outside the branches above, such as the dates or pEmpresas, have no dependents and end
  // here.
  if (dependentes.empty()) return;
  const bool preenchido = !pl::Trim(item.GetAsString()).empty();
  FAlterando = true;
  try {
    for (const char* d : dependentes) {
      if (preenchido) Item(d).Clear();
      EdEnabledField(d, !preenchido);
    }
  } catch (...) {
    // The flag must fall on failure too, or the handler would ignore every later change.
    FAlterando = false;
    throw;
  }
  FAlterando = false;
}

void TnmoxDPConsultaNotificacao::ValidarDado() {
  pl::TnDMDovodOrozaTab::ValidarDado();
  const pl::TDateTime ini = Item("pDataInicial").GetAsDate(), fim = Item("pDataFinal").GetAsDate();
  // The run has a single month, FCompet, taken from the initial date, so both dates must lie in
  // it. 2024-01-01 to 2024-01-31 passes; 2024-01-20 to 2024-02-05 is refused. The year is compared
  // as well, or January 2023 and January 2024 would match.
  if (pl::YearOf(ini) != pl::YearOf(fim) || pl::MonthOf(ini) != pl::MonthOf(fim))
    throw pl::Exception("Data Inicial e Final devem ser o mesmo mês e ano!");
}

void TnmoxDPConsultaNotificacao::LerParametros() {
  FCodigoEmpresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  // A null date becomes today's date without its time; the same holds for the final date.
  FDataInicial = Item("pDataInicial").IsNull() ? pl::DateOf(pl::DataAtual()) : Item("pDataInicial").GetAsDate();
  FDataFinal = Item("pDataFinal").IsNull() ? pl::DateOf(pl::DataAtual()) : Item("pDataFinal").GetAsDate();
  FCodigoGrupoProc = pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0);
  FEmpresas = Param("pEmpresas");
  FEstabs = Param("pEstabs");
  FOrgans = Param("pOrgans");
  FFuncs = Param("pFuncs");
  FSinds = Param("pSinds");
  FTiposContrs = Param("pTiposContrs");
  // Must come after both the group and the typed companies are read, since the result replaces the
  // typed list and is what the SQL filters use.
  FEmpresas = pl::EmpresasGrupoCalculo(FCodigoGrupoProc, FEmpresas, true);
}

void TnmoxDPConsultaNotificacao::Executar() {
  LerParametros();
  pl::TnDMDovodOrozaTab::Executar();
  pl::TnFraProgresso& pg = GetProgresso();
  pg.MostrarSimples();
  // A local guard whose destructor hides the progress panel on every way out, including the
  // exceptions rethrown below.
  struct TFimProgresso {
    pl::TnFraProgresso& pg;
    ~TFimProgresso() { pg.Esconder(); }
  } fimProgresso{pg};
  // Frees the grids of the previous run before its container is replaced, as they show data held
  // by that run's manager. Where no manager exists there are no grids either, and the assignment
  // below replaces any container left behind.
  if (FNotGerente) LiberarExecucao();
  FContainer = std::make_unique<TCalculoContainer>();
  TCalculoContainer& c = *FContainer;
  c.FCodigoTipoCalc = tncfNormal;
  c.FCodigoEmpresa = FCodigoEmpresa;
  // The first day of the period's month: an initial date of 2024-03-15 gives 2024-03-01. The
  // schooling cursor compares against this date.
  c.FCompet = pl::StartOfTheMonth(FDataInicial);
  c.FDataInicial = FDataInicial;
  c.FDataFinal = FDataFinal;
  c.FEmpresas = pl::Trim(FEmpresas);
  c.FEstabs = pl::Trim(FEstabs);
  c.FOrganogramas = pl::Trim(FOrgans);
  c.FFuncs = pl::Trim(FFuncs);
  c.FSindicatos = pl::Trim(FSinds);
  c.FTiposContrs = pl::Trim(FTiposContrs);
  // Stands outside the try because a failed insertion is not committed and is undone with its
  // transaction, so there are no rows to delete.
  InserirCLCFOLHA();
  // From the insertion on, this run's rows go whatever fails.
  try {
    CarregarCursores();
    // The instance's name chooses the output: 2 fills the message tree and 0 builds grids. The
    // same number is handed to the manager as its context.
    const int modo = pl::ContainsText(Name, "SelecaoFiltro") ? 2 : 0;
    pg.ConfigurarProgressoTotal(c.FcurFuncionario->RecordCount(), "Consultando Notificações...");
    ExecutarGerente(modo);
    MostrarResultado(modo);
  } catch (...) {
    // A failure of the clean-up is swallowed here so that the caller gets the first error, the one
    // that stopped the run.
    try {
      LimparCLCFOLHA();
    } catch (...) {
    }
    throw;
  }
  // On the normal path a failing clean-up is not swallowed: its exception reaches the caller
  // although the result has already been shown.
  LimparCLCFOLHA();
}

// Fixes the run's contracts in CLCFOLHA once, so that most cursors can join to that short list
// instead of repeating the filters. Needs FContainer filled with dates and filters, and sets
// FIDCalculo for the later steps.
void TnmoxDPConsultaNotificacao::InserirCLCFOLHA() {
  TCalculoContainer& c = *FContainer;
  // A new sequence value per run keeps the rows of simultaneous runs apart, as the cursors and the
  // final delete select by it.
  FIDCalculo = static_cast<int>(pl::PegarProximaSequence("GEN_IDCLCFOLHA"));
  // FUNCLOCAL is joined just when a branch or organisation filter is given. Without one, a
  // contract that has no row there is still selected.
  const bool local = !c.FEstabs.empty() || !c.FOrganogramas.empty();
  const std::string ini = D(c.FDataInicial), fim = D(c.FDataFinal);
  std::string s =
      "INSERT INTO CLCFOLHA(IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, DATADEM, DATAFNPERAQUIS, GRAUINSTR, "
      "DATALIMPGTO, TIPOCONTR) \nSELECT " +
      pl::IntToStr(FIDCalculo) +
      " AS IDCALCULO, F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATADEM, P.DATAFINAL AS DATAFNPERAQUIS, FP.GRAUINSTR, "
      "P.DATALIMPGTO, TC.TIPOCONTR ";
  s += local ? "FROM FUNCLOCAL T JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = T.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = "
               "T.CODIGOFUNCCONTR "
             : "FROM FUNCCONTRATO F ";
  // The union row is an inner join: a contract with none starting on or before the initial date is
  // not inserted. PERIODOAQUIS is a left join that accepts just the latest period, and only if it
  // ended by the final date. With periods ending 2023-05-31 and 2024-05-31 and a final date of
  // 2023-12-31, the latest one fails the date test, so DATAFNPERAQUIS and DATALIMPGTO stay null
  // while the contract is kept.
  s += "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
       "JOIN (SELECT FSS.CODIGOEMPRESA, FSS.CODIGOFUNCCONTR, MAX(FSS.DATAINICIAL) AS DATAINICIAL FROM FUNCSINDICATO "
       "FSS WHERE FSS.DATAINICIAL <= " +
       ini +
       " GROUP BY FSS.CODIGOEMPRESA, FSS.CODIGOFUNCCONTR) FSA ON FSA.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
       "FSA.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
       "JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = F.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND "
       "FS.DATAINICIAL = FSA.DATAINICIAL "
       "LEFT JOIN PERIODOAQUIS P ON P.CODIGOEMPRESA = F.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND "
       "P.DATAFINAL <= " +
       fim +
       // The contract's latest period only (the greatest end and start of all its periods).
       " AND P.DATAFINAL = (SELECT MAX(P2.DATAFINAL) FROM PERIODOAQUIS P2 WHERE P2.CODIGOEMPRESA = P.CODIGOEMPRESA "
       "AND P2.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR)"
       " AND P.DATAINICIAL = (SELECT MAX(P2.DATAINICIAL) FROM PERIODOAQUIS P2 WHERE P2.CODIGOEMPRESA = "
       "P.CODIGOEMPRESA AND P2.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR)"
       " LEFT JOIN TIPOCONTRATO TC ON F.CODIGOTIPOCONTR = TC.CODIGOTIPOCONTR WHERE " +
       pl::SQLDemFunc("F", c.FDataInicial, c.FDataFinal) + " AND " + pl::SQLAdmFunc("F", c.FDataFinal) + " AND " +
       (c.FEmpresas.empty() ? std::string(" 0 = 0 ") : pl::FilterInterval("F.CodigoEmpresa", c.FEmpresas, 1, 0, false));
  // No " AND " is written before these filters, so FilterInterval has to supply it. The company
  // filter above follows an AND already in the text and passes false as its last argument.
  if (!c.FFuncs.empty()) s += pl::FilterInterval("F.CODIGOFUNCCONTR", c.FFuncs, 1);
  if (!c.FSindicatos.empty()) s += pl::FilterInterval("FS.CODIGOSIND", c.FSindicatos, 1);
  if (!c.FTiposContrs.empty()) s += pl::FilterInterval("F.CODIGOTIPOCONTR", c.FTiposContrs, 1);
  // Compares the filters with one place per contract, that of its latest transfer before the final
  // date. With transfers on 10 January and 20 March and a final date of 31 March, the place of 20
  // March counts. Without this condition, a contract that once belonged to a chosen branch would
  // be selected too.
  if (local) {
    s += " AND T.DATATRANSF = (SELECT MAX(B.DATATRANSF) FROM FUNCLOCAL B WHERE B.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
         "B.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR AND B.DATATRANSF < " +
         fim + ")";
    if (!c.FEstabs.empty()) s += pl::FilterInterval("T.CODIGOESTAB", c.FEstabs, 1);
    if (!c.FOrganogramas.empty()) s += pl::FilterInterval("T.CLASSIFORGAN", c.FOrganogramas, pl::tiString);
  }
  // A contract whose RECEBE13SAL is null or neither of the two values is left out, since IN is not
  // true for null.
  s += " AND F.RECEBE13SAL IN (" + pl::ValorParaSQL(pl::Variant(std::string("1"))) + ", " +
       pl::ValorParaSQL(pl::Variant(std::string("0"))) + ") ORDER BY 1, 2";
  // Opened once the SQL text is complete, so the transaction spans the insertion alone. The commit
  // makes the rows visible to the cursors whichever transaction they read in.
  pl::TTransacao t;
  pl::ExecutarSQLDireto(s);
  t.Commit();
}

// Fills the container with the data the checks work on and then creates the manager, so it must
// run after InserirCLCFOLHA and before ExecutarGerente. The column order of these queries matters,
// because the ORDER BY clauses and some reads go by position.
void TnmoxDPConsultaNotificacao::CarregarCursores() {
  TCalculoContainer& c = *FContainer;
  TSemConversao semConversao;
  const std::string ini = D(c.FDataInicial), fim = D(c.FDataFinal);
  // Puts the run id in %0:d and the second argument in %1:s. Names such as :pData are left alone
  // by this step and get their values from `valores`.
  auto abrir = [&](const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    return pl::ExecutarSQL(pl::Format(texto, {FIDCalculo, std::string()}), valores);
  };
  // For settings tables with alias A that hold data per company. EXISTS gives one row per settings
  // row, where a join to CLCFOLHA would repeat it for each contract of the company.
  const std::string daRodada =
      " WHERE EXISTS(SELECT 1  FROM CLCFOLHA TMP  WHERE TMP.CODIGOEMPRESA = A.CODIGOEMPRESA AND TMP.IDCALCULO = %0:d  "
      "%1:S ) order by 1";
  // The cursor that drives the employee loop. ExecutarGerente reads company and contract as
  // columns 1 and 2, counted from 0, so ORDEMCALCULO must stay first and those two right after it.
  // The MULTIPLOVINCULOFUNC part is grouped by contract so that several links do not repeat the
  // employee; the lowest order wins, and 0 stands for none.
  c.FcurFuncionario = abrir(
      "SELECT COALESCE(MVF.ORDEMCALCULO, 0) ORDEMCALCULO, TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR, FS.CODIGOSIND, "
      "F.DATAADM, TMP.DATADEM, F.CODIGOTIPOCONTR, FP.DATANASC, F.CATEGORIA, F.DIACONTREXP, F.DIAPRORROGCONTREXP, "
      "F.FORMACALCULO, F.DATAOPCAOFGTS, FS.DESCMENSSIND, FS.MESCONTRIBSIND, F.RECEBE13SAL, F.PERCADTO, "
      "F.SIGLAESTADOMINREG, F.CODIGOCATEG, F.OPTANTEFGTS, FUS.CODIGOSEGURO, COALESCE(FEVT.CODIGOESCVT, 0) "
      "CODIGOESCVT, F.RECEBEADTO, F.PERPGTO, F.DATAPGTORESCCOMPL, TMP.GRAUINSTR, TMP.DATAFNPERAQUIS, "
      "TMP.DATALIMPGTO, FS.DESCCUSTCONFED, FS.DESCTAXAASSIST, FP.SEXO, TMP.TIPOCONTR, FUSP.CODIGOSEGURO "
      "CODIGOSEGUROPROP, FP.NOMEFUNC, FP.VALIDCNH, FP.CNHFUNC, FP.CATEGCNH, FEVR.CODIGOESCALAREFEICAO, "
      "FS.DESCONTAREVSAL, TC.CALCULAPIS, FS.DESCCONTRIBSIND, FS.DATAINICIAL DATAFUNCSINDICATO, "
      "FB.CODIGOESCALABENEFICIO, FS.MESTAXAASSISTENCIAL, FUS.NUMEROAPOLICE, FUS.DATAVALIDADE, FS.DESCANOADMISSAO, "
      "F.CATEGESOCIAL, FP.CPFFUNC FROM CLCFOLHA TMP "
      "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = TMP.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
      "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR" +
      UltimoAte("FUNCSINDICATO", "FS", "DATAINICIAL", fim) + UltimoAte("FUNCSEGURO", "FUS", "DATAINICIAL", fim) +
      UltimoAte("FUNCSEGUROPROP", "FUSP", "DATAINICIAL", fim) +
      UltimoAte("FUNCBENEFICIO", "FB", "DATAINICIAL", fim) +
      UltimoAte("FUNCESCALAVALEREFEICAO", "FEVR", "DATAINICIAL", fim) +
      UltimoAte("FUNCESCALAVALETRANSP", "FEVT", "DATAINICIAL", fim, "F") +
      " LEFT JOIN (SELECT M.CODIGOEMPRESA, M.CODIGOFUNCCONTR, MIN(M.ORDEMCALCULO) ORDEMCALCULO FROM "
      "MULTIPLOVINCULOFUNC M WHERE M.COMPETINI <= " +
      fim + " AND (M.COMPETFIM >= " + ini +
      " OR M.COMPETFIM IS NULL) GROUP BY M.CODIGOEMPRESA, M.CODIGOFUNCCONTR) MVF ON MVF.CODIGOEMPRESA = "
      "TMP.CODIGOEMPRESA AND MVF.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "WHERE TMP.IDCALCULO = %0:d AND (F.DATADEM >= " +
      ini + " OR F.DATADEM IS NULL) ORDER BY 2, 3");
  c.FcurMoxNotificacaoEmp = abrir(std::string("SELECT A.CODIGOEMPRESA, E.NOMEEMPRESA, ") + kColunasNotificacao +
                                  " FROM MOXNOTIFICACAOEMP A JOIN EMPRESA E  ON A.CODIGOEMPRESA = E.CODIGOEMPRESA" +
                                  daRodada);
  c.FcurMoxNotificacaoEmp->SetIndexFieldNames("CODIGOEMPRESA");
  // Column 3 descending puts an employee's newest period first.
  c.FcurPeriodoAqui = abrir(DosFuncionarios(
      "TMP.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAINICIAL, A.DATAFINAL, A.SITPERIODO, A.DIASJAPAGOS, A.DIASABONO, "
      "A.DIASFALTAS, A.DIASAFAST, A.DIASLICREM, A.DIASLICMATERN, A.DIASSERVMILIT, A.DATALIMPGTO, A.CODIGOUSUARIO, "
      "A.ORIGEMDADO",
      "PERIODOAQUIS") + " order by 1, 2, 3 desc, 5");
  // An employee's rows found by bisection, not by a walk from the first row
  // (the index keeps the query's order: ties stay in the order read).
  c.FcurPeriodoAqui->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
  c.FcurProgFerias = abrir(DosFuncionarios(
      "TMP.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAINICIAL, A.INICPROGFERIAS, A.FIMPROGFERIAS, A.DIASFERIAS, "
      "A.DIASABONO, A.DATAABONO, A.PAGAADTO13, A.DATAPGTO, A.DESCADTO",
      "PROGFERIAS") + " order by 1, 2, 3");
  c.FcurExameMedico =
      abrir("SELECT CODIGOEXAMEMED, DESCREXAMEMED, MESESRENOV, TIPOEXAMEMED FROM EXAMEMEDICO order by 1, 2, 3");
  c.FcurFuncExameMedico = abrir(DosFuncionarios(
      "TMP.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.CODIGOEXAMEMED, A.DATAEXAME, A.DATAREALIZADO, A.CODIGONATUREXAME, "
      "A.EXAMERSPPP, A.RESULTEXAME, A.ALTEREXAME, A.ORIGEMEXAME, A.RESPONSAVEL, A.CODIGOEMPRESP, "
      "A.CODIGOFUNCCONTRRESP, A.CODIGOTERC, A.CODIGOOUTEMPEMP",
      "FUNCEXAMEMED") + " order by 1, 2, 4");
  c.FcurFuncDoc = abrir(DosFuncionarios(
      "TMP.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAINICIAL, A.CODIGODOC, A.DATAENTREGA, D.DESCRICAO, "
      "D.RESPONSABILIDADE, D.GERAAVISO, D.ADMISSAO, D.DATAINICIAL DOCDATAINICIAL, FD.DESCRICAO DESCRFUNCDOCUMENTO",
      "FUNCDOCITEM",
      "JOIN FUNCDOCUMENTO FD ON FD.CODIGOEMPRESA = A.CODIGOEMPRESA AND FD.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR AND "
      "FD.DATAINICIAL = A.DATAINICIAL JOIN DOCUMENTO D ON D.CODIGODOC = A.CODIGODOC") +
                        " ORDER by 1, 2, 3, 4");
  c.FcurAfastamento = abrir(DosFuncionarios(
      "TMP.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST, A.SEQ, A.QTDEHORAFALTA, A.HORAAFAST, A.CODIGOSIT, "
      "A.DIASLICMEDICA, A.DATATERMINO, A.HORATERMINO, A.DATAPREVTERMINO, A.PERDEVALETRANSP, A.QTDEVALETRANSP, "
      "A.PERDEDSR, A.PERDEFERIAS, A.PERDE13, A.EXAMERETORNO, A.DATAPARTO, S.TIPOSIT, S.PAGAADTOSAL, "
      "S.AVOSUP15DIAS13, S.DESCRSIT, A.OBSERV, A.ORIGEMDADO",
      "AFASTAMENTO", "JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT") + " order by 1, 2, 3, 4");
  // Gives one row per contract and line of the entitlement table, by rising DIASFALTAS. The joins
  // are inner, so a contract type without an entitlement or without lines yields no row.
  c.FcurDireitoFerias = abrir(
      "SELECT TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR, DF.MAXDIASDIREITO, DF.AVODIASFERIAS, DF.MAXDIASDIREITO "
      "DIASDIREITOSEMFALTA, DFD.DIASDIREITO DIASDIREITOCOMFALTA, DFD.DIASFALTAS FROM CLCFOLHA TMP "
      "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = TMP.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
      "JOIN DIREITOFERIAS DF ON DF.CODIGODIRFERIAS = TC.CODIGODIRFERIAS "
      "JOIN DIRFERIASDET DFD ON DFD.CODIGODIRFERIAS = DF.CODIGODIRFERIAS WHERE TMP.IDCALCULO = %0:d %1:s "
      "ORDER BY TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR, DFD.DIASFALTAS");
  // One salary state per contract, the latest starting by the final date; later raises are not
  // seen.
  c.FcurFuncSalario = abrir(
      "SELECT FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.TIPOSALARIO, FS.VALORSAL, FS.COMPLSAL, FS.ANTECSAL, "
      "FS.DATAINICIAL, FS.SALCARNE FROM CLCFOLHA TMP JOIN FUNCSALARIO FS ON FS.CODIGOEMPRESA = TMP.CODIGOEMPRESA AND "
      "FS.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR AND FS.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCSALARIO X "
      "WHERE X.CODIGOEMPRESA = FS.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND X.DATAINICIAL <= " +
      fim + ") WHERE TMP.IDCALCULO = %0:d %1:s ORDER BY 1, 2, 7");
  c.FcurTipoContrato = pl::ExecutarSQL("TipoContrato01");
  c.FcurFuncCargo = abrir(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.CODIGOCARGO, C.CODIGOSELECAO, FC.DATAINICIAL, C.DESCRCARGO, "
      "C.CBO FROM CLCFOLHA TMP JOIN FUNCCARGO FC ON FC.CODIGOEMPRESA = TMP.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = "
      "TMP.CODIGOFUNCCONTR AND FC.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCCARGO X WHERE X.CODIGOEMPRESA = "
      "FC.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X.DATAINICIAL <= " +
      fim + ") JOIN CARGO C ON C.CODIGOCARGO = FC.CODIGOCARGO WHERE TMP.IDCALCULO = %0:d %1:s ORDER BY 1, 2");
  // Not joined to CLCFOLHA, so rows of contracts outside the run are loaded as well and a reader
  // has to match both company and contract. The dependents, schooling and notice cursors below are
  // alike in this.
  c.FcurAfastTempoServ = abrir(
      "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST, A.DATATERMINO, A.DIASLICMEDICA, S.TIPOSIT, "
      "S.TEMPOSERVICO, S.AVOSUP15DIAS13, A.PERDE13, A.EXAMERETORNO, A.CODIGOSIT, S.AFASTAMENTOESOCIAL, "
      "S.CONSIDERAAVO13MEDIA, A.DATAPREVTERMINO FROM AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT "
      "WHERE A.DATAAFAST <= " +
      fim + " AND (S.TEMPOSERVICO = " + pl::ValorParaSQL(pl::Variant(std::string("0"))) +
      " OR S.AVOSUP15DIAS13 = " + pl::ValorParaSQL(pl::Variant(std::string("0"))) +
      " OR S.TIPOSIT IN ('04', '05', '06', '14', '26') OR A.EXAMERETORNO = '1') ORDER BY 1, 2, 3");
  // The general settings, with no company of their own. The two constant columns give this cursor
  // the same columns as FcurMoxNotificacaoEmp, and both share kColunasNotificacao so that they
  // stay equal.
  c.FcurMoxNotificacao = abrir(std::string("SELECT CAST('0' AS CHAR(1)) CODIGOEMPRESA, CAST('0' AS CHAR(1)) "
                                           "NOMEEMPRESA, ") +
                               kColunasNotificacao + " FROM MOXNOTIFICACAO A order by 1");
  c.FcurCfgEmpresaMox = abrir(
      "SELECT A.CODIGOEMPRESA, A.PAGAFERIADO, A.PERDEDSRFALTAS, A.PGTOADMMENS, A.HORASNOT5230, A.ESCALAMENSALHOR, "
      "A.VACINFREQ, A.SEPDSRMENS, A.FOLHAHORADIA, A.VALORARRED, A.UTILVALETRANSP, A.UTILRATEIO, A.RATEIOGERENCIAL, "
      "A.PERCPIS, A.SALFAMADMDEM, A.UTILCALCPROF, A.CALCULOFALTAS, A.HORANORMALCRITRAT, A.UTILREFEICAO, "
      "A.PGTOFOLHAMENSALADTO, A.PGTODEMMENS, A.FORMAGERACAODARF, A.SEPDSRHRMENSFER, A.CODIGOANUIDADE, "
      "A.SISTEMAANUIDADE, A.ANUIDADETEMPOSERVICO, B.NOMEEMPRESA, A.SEPARARHORASAPT, A.SEPARARFERIASIND, "
      "A.PAGAFASTMENSALISTA, A.GERARDEBITOFOLHACTR, A.ESCALAMENSALPROF, A.UTILBENEFICIO, A.CODIGOASSIDUIDADE, "
      "A.UTILFAIXAREMUN, A.UTILOBRATOMADORTABFERIADO, A.PAGASALFAMINTERMITENTE, A.FORMACALCTROCAESCALAMES, "
      "A.CONSIDERAREDUCAO13MEDIA FROM CFGEMPRESAMOX A JOIN EMPRESA B ON B.CODIGOEMPRESA = A.CODIGOEMPRESA" +
      daRodada);
  c.FcurCfgEmpresaMox->SetIndexFieldNames("CODIGOEMPRESA");
  {
    // Values are bound by position: eight times the final date, then the union code. Their number
    // and order must follow the parameters of Sindicato06.
    std::vector<pl::Variant> v(8, pl::Variant::FromDate(pl::DateOf(c.FDataFinal)));
    v.push_back(c.FCodigoSindDissidioEmp);
    c.curSindicato = pl::ExecutarSQL(pl::Format(pl::PegarSQL("Sindicato06"), {std::string("DataInicial")}),
                                     pl::Variant(std::move(v)));
  }
  c.FcurSituacao = pl::ExecutarSQL("Situacao01");
  c.FcurFaixaSalFam = pl::ExecutarSQL("FaixaSalFam03", pl::VarArrayOf({pl::Variant::FromDate(pl::DateOf(c.FDataFinal))}));
  // Keeps dependents born by the final date and not yet removed on it: a null DATABAIXA, or one on
  // or after that date, stays in.
  c.FcurDependente = abrir(
      "SELECT D.CODIGOEMPRESA, D.CODIGOFUNCCONTR, D.CODIGODEPEND, D.DATANASC, D.PARENTESCO, D.IDADELIMSALFAM, "
      "D.IDADELIMIR, D.DATAVACIN, D.CONTROLEVACIN, D.IDADELIMCRECHE, D.NOMEDEPEND, D.IDADEMINCRECHE, "
      "D.FORMACONTROLEIR FROM DEPENDENTE D WHERE D.DATANASC <= " +
      fim + " AND (D.DATABAIXA >= " + fim + " OR D.DATABAIXA IS NULL ) ORDER BY 1, 2, 3");
  // Looks strictly before the run's month. For a run in March, FCompet is 1 March, so a March row
  // is passed over and the contract's latest earlier month is taken.
  c.FcurDependEduc = abrir(
      "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.CODIGODEPEND, A.COMPET, A.FREQUENCIA FROM DEPENDEDUC A WHERE "
      "A.COMPET = (SELECT MAX(B.COMPET) FROM DEPENDEDUC B WHERE B.CODIGOEMPRESA = A.CODIGOEMPRESA AND "
      "B.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR AND B.COMPET < " +
      D(c.FCompet) + ") ORDER BY 1, 2, 3, 4");
  // Debts due before today, whatever the period asked for. Credits are summed by the grouping; the
  // left join keeps a debt without credits, whose VALORCREDITO is then null rather than 0.
  c.FcurDebitoFolhaVencido =
      abrir(DosFuncionarios("TMP.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.TIPOMOVIMENTO, A.DATAVENCIMENTO, A.VALORDEBITO, "
                            "CAST(SUM(C.VALORCREDITO) AS NUMERIC(16,2)) VALORCREDITO",
                            "DEBITOFOLHA", "LEFT JOIN CREDITOFOLHA C ON C.CHAVEDEBITOFOLHA = A.CHAVEDEBITOFOLHA") +
                " AND A.SITUACAODEBITO <> 3 AND A.DATAVENCIMENTO < :pData GROUP BY TMP.CODIGOEMPRESA, "
                "A.CODIGOFUNCCONTR, A.TIPOMOVIMENTO, A.DATAVENCIMENTO, A.VALORDEBITO ORDER BY 1, 2, 3",
            pl::VarArrayOf({pl::Variant::FromDate(pl::DateOf(pl::DataAtual()))}));
  // The termination dates are those of the notice's termination row.
  c.FcurAvisoPrevio = abrir(
      "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, R.CODIGOFUNCCONTR CODIGOFUNCCONTRRESCISAO, A.AVISOPREVIO, "
      "R.DATARESC, A.DATAAVPREVIO, A.CODIGOCAUSA, C.DESCRCAUSA, R.DATAPGTORESC FROM FUNCAVISOPREVIO A JOIN "
      "CAUSADEMISSAO C ON C.CODIGOCAUSA = A.CODIGOCAUSA LEFT JOIN RESCISAO R ON R.CODIGOEMPRESA = A.CODIGOEMPRESA AND "
      "R.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR AND R.COMPLEMENTAR = A.COMPLEMENTAR WHERE A.AVISOPREVIO IN (1, 4) "
      "ORDER BY 1, 2");
  // Reached through the employees' union rows and the company filter, not through CLCFOLHA. The
  // GROUP BY reduces the many employees of one union to a single row. One value is passed for
  // :DATAINICIAL, which stands twice in the text.
  c.FcurSindicatoConvencoes = pl::ExecutarSQL(
      "SELECT S.CODIGOSIND, S.NOMESIND, SC.DATAINICIAL, SC.MESDATABASE FROM SINDICATO S JOIN FUNCSINDICATO FS ON "
      "FS.CODIGOSIND = S.CODIGOSIND AND FS.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCSINDICATO X WHERE "
      "X.CODIGOEMPRESA = FS.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND X.DATAINICIAL < :DATAINICIAL) "
      "JOIN SINDCONVENCAO SC ON SC.CODIGOSIND = S.CODIGOSIND AND SC.DATAINICIAL = (SELECT MAX(Y.DATAINICIAL) FROM "
      "SINDCONVENCAO Y WHERE Y.CODIGOSIND = S.CODIGOSIND AND Y.DATAINICIAL < :DATAINICIAL) WHERE " +
          (c.FEmpresas.empty() ? std::string(" 0 = 0 ")
                               : pl::FilterInterval("FS.CodigoEmpresa", c.FEmpresas, 1, 0, false)) +
          " GROUP BY S.CODIGOSIND, S.NOMESIND, SC.DATAINICIAL, SC.MESDATABASE ORDER BY 1, 2, 3, 4",
      pl::VarArrayOf({pl::Variant::FromDate(pl::DateOf(FDataInicial))}));
  c.FcurSindicatoConvencoes->SetIndexFieldNames("CODIGOSIND");
  // Taken again in each run, because the container and its cursor are new each time.
  MapFuncionario = &c.FcurFuncionario->Map<TMapFuncionario>();
  // A second view of the same exams with its own index by DATAREALIZADO, so that searching by that
  // date does not disturb the order or position of the first cursor.
  c.FcurFuncExameMedicoClone = pl::CloneCDS(*c.FcurFuncExameMedico, true);
  c.FcurFuncExameMedicoClone->SetIndexFieldNames("CODIGOEMPRESA;CodigoFuncContr;DATAREALIZADO");
  // Created last, when the cursors are ready. It gets a plain pointer to the container, which
  // therefore has to outlive it.
  FNotGerente = std::make_unique<TnMoxGerenteNotificacao>();
  FNotGerente->SetContainer(FContainer.get());
}

// Moves the shared container from employee to employee and lets the manager collect the
// notifications of each. Needs the cursors and the manager from CarregarCursores.
void TnmoxDPConsultaNotificacao::ExecutarGerente(int modo) {
  TCalculoContainer& c = *FContainer;
  TnMoxGerenteNotificacao& g = *FNotGerente;
  pl::TnFraProgresso& pg = GetProgresso();
  pl::TnClientDataSet& f = *c.FcurFuncionario;
  for (f.First(); !f.Eof(); f.Next()) {
    pg.IncProgressoTotal();
    // Company and contract are set before the filter and the settings are loaded, so that these
    // work for the current employee. The company can change from one row to the next, which is why
    // the settings are loaded inside the loop.
    c.FCodigoEmpresa = f.Fields(1)->AsInteger();
    c.setCodigoFuncContr(f.Fields(2)->AsInteger());
    g.SetContexto(static_cast<std::uint8_t>(modo));
    // The manager serves the whole run; without clearing, one more filter would pile up with each
    // employee.
    g.GetFiltros().Clear();
    g.GetFiltros().Add(std::make_unique<TnMoxNotFiltroContainer>(FContainer.get()));
    g.CarregarConfiguracoes();
    // The list is sorted once after the last employee: a stable sort by the
    // same key gives the order a sort per employee would, without sorting
    // the whole list again for every employee.
    g.Executar();
  }
  g.Ordenar();
}

void TnmoxDPConsultaNotificacao::MostrarResultado(int modo) {
  TnMoxGerenteNotificacao& g = *FNotGerente;
  if (modo == 2) {
    pl::TnAviso aviso;
    g.Show(aviso);
    aviso.Listar(GetMsgTreeLista());
    return;
  }
  // Without a configured form there is nowhere to put grids, so nothing is generated.
  if (!FForm) return;
  // Must precede the reading of the checks, whose result sets are fetched with GetResultado below.
  g.GerarCDS();
  g.Ordenar();
  if (g.GetNotificacoes().Count() == 0) {
    pl::nMessageDlg("Não há notificações!", pl::mtInformation, {"OK"});
    return;
  }
  int n = 0;
  // Goes from the last check to the first, and numbers just those with a result. With three checks
  // where the first and the last have one, the last becomes "Fra0" and the first "Fra1".
  for (int i = g.GetChecagens().Count() - 1; i >= 0; --i) {
    pl::TnNotChecagem& ch = g.GetChecagens().Get(i);
    pl::TnClientDataSet* ds = ch.GetResultado();
    if (!ds) continue;
    for (int k = 0; k < ds->FieldCount(); ++k) {
      pl::TField* campo = ds->Fields(k);
      // The description is looked up by the label, or by the field name where the label is empty.
      // A field without a description keeps the label it had.
      const std::string nome = campo->DisplayLabel.empty() ? campo->FieldName() : campo->DisplayLabel;
      const std::string descr = ch.PegarDescrPropriedade(nome);
      if (!descr.empty()) campo->DisplayLabel = descr;
    }
    const std::string nome = "Fra" + pl::IntToStr(n++);
    pl::TnGradeTela& grade = FForm->CriarGrade(ds, nome);
    grade.ReadOnly = true;
    grade.Caption = ch.GetTitulo();
    // Recorded so that LiberarExecucao can remove the grid by name before its data set goes.
    FListFra.push_back(nome);
  }
}

// Deletes the rows of this run's id and leaves those of other runs. Both Executar and the web
// report call it on success and on failure.
void TnmoxDPConsultaNotificacao::LimparCLCFOLHA() {
  // Declared before the transaction, so it is destroyed after it: the switch is still off while an
  // uncommitted delete is undone.
  TSemConversao semConversao;
  pl::TTransacao t;
  try {
    pl::ExecutarSQLDireto("Delete From CLCFOLHA where IDCALCULO = :IDCALCULO", pl::VarArrayOf({FIDCalculo}));
    t.Commit();
  } catch (const std::exception& e) {
    // The transaction is undone on leaving.
    throw pl::Exception(std::string("Problema ao limpar tabela CLCFolha.") + e.what());
  }
}

// The order matters: grids first, since they show the checks' data sets, then the manager, which
// points to the container, and the container last. Calling it again is harmless, as the list is
// empty and the pointers null.
void TnmoxDPConsultaNotificacao::LiberarExecucao() {
  if (FForm)
    for (const std::string& n : FListFra) FForm->RemoverGrade(n);
  FListFra.clear();
  FNotGerente.reset();
  FContainer.reset();
}

// Substituto: the graphic report "nKivRRNotificacaoGrafico" and its exports (kind 5 PDF, kind 6 "nhz") — the
// report output's files of the same data stand for both exports.
std::string TnmoxDPConsultaNotificacao::GerarRelatorioNotificacaoCloud(const std::string& AParams) {
  // The answer is a JSON text in each of three cases: parameters and file lists when there are
  // notifications, an empty object when there are none, and an error message in "Conteudo" when a
  // standard exception occurs.
  nlohmann::json doc = nlohmann::json::object();
  try {
    const nlohmann::json params = nlohmann::json::parse(AParams);
    std::vector<std::pair<std::string, std::string>> nomeValor;
    // A string is taken as it is, because dump() would keep its quotation marks; other values use
    // their JSON text, so 12 becomes "12".
    for (auto it = params.begin(); it != params.end(); ++it)
      nomeValor.emplace_back(it.key(), it->is_string() ? it->get<std::string>() : it->dump());
    // A name that is no parameter of the screen is skipped here, but it stays in nomeValor and is
    // passed on to the report.
    for (const auto& [nome, valor] : nomeValor)
      if (pl::TnpqParamItem* item = npqDovodOroza->ParamUnCheck(nome)) item->SetValue(valor);
    // Called explicitly because Executar is not used here. A refused period ends up as the message
    // in "Conteudo", before anything is inserted.
    ValidarDado();
    LerParametros();
    if (FNotGerente) LiberarExecucao();
    FContainer = std::make_unique<TCalculoContainer>();
    TCalculoContainer& c = *FContainer;
    c.FCodigoTipoCalc = tncfNormal;
    c.FCodigoEmpresa = FCodigoEmpresa;
    c.FCompet = pl::StartOfTheMonth(FDataInicial);
    c.FDataInicial = FDataInicial;
    c.FDataFinal = FDataFinal;
    c.FEmpresas = pl::Trim(FEmpresas);
    c.FEstabs = pl::Trim(FEstabs);
    c.FOrganogramas = pl::Trim(FOrgans);
    c.FFuncs = pl::Trim(FFuncs);
    c.FSindicatos = pl::Trim(FSinds);
    c.FTiposContrs = pl::Trim(FTiposContrs);
    InserirCLCFOLHA();
    std::vector<std::string> arquivos;
    try {
      CarregarCursores();
      ExecutarGerente(0);
      // The result sets must be generated before they are gathered below; the number of
      // notifications then decides whether a report is written.
      FNotGerente->GerarCDS();
      FNotGerente->Ordenar();
      if (FNotGerente->GetNotificacoes().Count() > 0) {
        // The report's data, written into the temporary folder.
        std::vector<std::pair<std::string, const pl::TnClientDataSet*>> dados;
        // The name uses the check's own index, not a running count: with results in the first and
        // third checks the names are "Fra0" and "Fra2". The pointers belong to the manager, which
        // has to live until the report is written.
        for (int i = 0; i < FNotGerente->GetChecagens().Count(); ++i) {
          pl::TnNotChecagem& ch = FNotGerente->GetChecagens().Get(i);
          if (ch.GetResultado()) dados.emplace_back("Fra" + pl::IntToStr(i), ch.GetResultado());
        }
        // A folder of the run's own (mkdtemp, owner only) under the temporary
        // folder: the host reads the files by their path relative to it.
        const std::string temporaria = pl::PegarDirTemp();
        pl::TPastaTemporaria relatorio("RelatorioNotificacaoMox" +
                                       pl::FormatDateTime("ddmmhhnnsszzz", pl::DataAtual()) + "_");
        const std::filesystem::path pasta = relatorio.Caminho();
        // A copy of the program-wide output settings, since the folder is changed in place two
        // lines below and has to be put back afterwards.
        const pl::TnConfigSaida saida = pl::ConfigSaida();
        pl::TnReportSinkArquivos sink;
        pl::ConfigSaida().Pasta = pasta.string();
        // The sink is a local object, so it must be deregistered before this block ends, both in
        // the catch and on the normal path. Otherwise the global pointer would refer to a
        // destroyed object.
        pl::SetReportSink(&sink);
        try {
          std::vector<std::pair<std::string, std::string>> p = nomeValor;
          p.emplace_back("pGerouDados", "1");
          sink.Relatorio("nKivRRNotificacaoGrafico", p, dados);
        } catch (...) {
          pl::SetReportSink(nullptr);
          pl::ConfigSaida() = saida;
          throw;
        }
        pl::SetReportSink(nullptr);
        pl::ConfigSaida() = saida;
        // Written: kept for the host; a failed report takes its folder away.
        relatorio.Manter();
        // Runs before the sink goes out of scope. A file /tmp/abc/x.pdf with the temporary folder
        // /tmp is listed as abc/x.pdf, with forward slashes on any platform.
        for (const std::string& a : sink.Arquivos())
          arquivos.push_back(std::filesystem::relative(a, temporaria).generic_string());
      }
    } catch (...) {
      // As in Executar, a second failure during clean-up must not hide the first, which becomes
      // the message for the host.
      try {
        LimparCLCFOLHA();
      } catch (...) {
      }
      throw;
    }
    LimparCLCFOLHA();
    if (!arquivos.empty()) {
      doc["Params"] = params;
      // Both keys receive the same list of files.
      doc["Conteudo"] = {{"Origem", arquivos}, {"OrigemPDF", arquivos}};
    }
  } catch (const std::exception& e) {
    // Here "Conteudo" is a text instead of an object, which is how a caller can tell an error from
    // a result.
    doc["Conteudo"] = std::string("Erro ao chegar notificações no módulo Folha de Pagamento \r\n") + e.what();
  }
  return doc.dump();
}

}  // namespace staffdesk

// Registers the class under its name; the web entry below creates it by that name, so the two have
// to agree.
PL_REGISTER_CLASS(staffdesk::TnmoxDPConsultaNotificacao);

// The web entry, for the host that calls it by name: the document text of
// the screen's GerarRelatorioNotificacaoCloud.
extern "C" __attribute__((visibility("default"))) void StaffdeskGerarRelatorioNotificacaoCloud(const std::string& params,
                                                                                            std::string& documento) {
  pl::TnComponent* comp = pl::CriarDMNovo("TnmoxDPConsultaNotificacao");
  auto* tela = dynamic_cast<staffdesk::TnmoxDPConsultaNotificacao*>(comp);
  // If the created component is not of this class, the cast gives null and the host gets an empty
  // JSON object, the same answer as for a run without notifications.
  documento = tela ? tela->GerarRelatorioNotificacaoCloud(params) : std::string("{}");
  // The text has already been copied to `documento`, so the component can go, and with it the
  // container and manager of the run.
  pl::DestruirDMDefinitivo(comp);
}
