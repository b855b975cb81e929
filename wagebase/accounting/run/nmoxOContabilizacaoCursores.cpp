// The run state's cursors: chart of accounts, layout, fixed accounting
// tables, former establishments, calculated values per table, and the
// account tables of the accounting-table look-ups.
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Progresso.h"
#include "wagebase/accounting/run/ContabilizacaoSQL.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"

using namespace pl;
using contabilizacao::Abrir;
using contabilizacao::AbrirOuAtualizar;
using contabilizacao::AbrirPorEmpregado;

namespace {

// Fills the client-side datasets a run reads and narrows them to the employee being posted.
// CarregarCursores opens the chart and the file layout before the companies are walked;
// LerCalculosDoPeriodo then reads the events, taxes and apportionments of a whole company and
// period, and FaixaDoEmpregado limits such a dataset to the employee held in pCodigoFuncContr. The
// queries share FParams, so the company, period and employee parameters must be set before the
// loader that uses them. BuscarCodigoTabCtbEvento works from memory: it needs FCurEvento already
// open and FCodigoGrupoTabelaContabil set for the current company.
constexpr const char* kSqlPlEspecCenCus =
    "SELECT P.CLASSIFCONTA FROM PLANOESPEC P"
    " JOIN PLESPECCENCUS C ON C.CODIGOEMPRESA = P.CODIGOEMPRESA AND C.CONTACTB = P.CONTACTB"
    " WHERE C.CODIGOEMPRESA = :pCodigoEmpresa ORDER BY P.CLASSIFCONTA";

// The chart of the accounting company of the company's configuration.
constexpr const char* kSqlPlanoEspecEmpCtb =
    "SELECT P.CONTACTB, P.CLASSIFCONTA FROM PLANOESPEC P"
    " JOIN CFGEMPRESAMOX C ON C.CODIGOEMPCTB = P.CODIGOEMPRESA"
    " WHERE C.CODIGOEMPRESA = :pCodigoEmpresa ORDER BY P.CONTACTB";
// The company's own chart, taken when the query above brings no row, either because no accounting
// company is configured or because its chart is empty. Columns and order are the same in both, so
// readers of FCurPlanoEspec need not know which one was opened.
constexpr const char* kSqlPlanoEspecEmpresa =
    "SELECT P.CONTACTB, P.CLASSIFCONTA FROM PLANOESPEC P WHERE P.CODIGOEMPRESA = :pCodigoEmpresa ORDER BY "
    "P.CONTACTB";

// Shared by the two layout queries, so a field has the same name and position whether the layout
// was found by its code or through the company.
constexpr const char* kColunasLayout =
    "L.NOMEARQ, L.FORMATOARQUIVO, L.TIPOARQ, L.CARACTERDELIMITATOR, L.NATUREZALCTOCREDITO, "
    "L.NATUREZALCTODEBITO,"
    " L.NATUREZALCTOPARTIDADOBRADA, L.CONSIDERARRATEIO, L.PARTIDADOBRADA, L.GERARCABSEPARADOLANC,"
    " L.LAYOUTCABECALHO, L.LAYOUTCABECALHOGERENCIAL, L.LAYOUTTRAILLER, L.LAYOUTTRAILLERGERENCIAL,"
    " L.LAYOUTRODAPE, L.LAYOUTRODAPEGERENCIAL, L.QTDECONTASLINHA";

// The group comes first in the order because BuscarCodigoTabCtbEvento walks one group's rows until
// the group changes. The structures in the list must match its kCampos table; one present in a
// single place sets nothing.
constexpr const char* kSqlEventoTabCtb =
    "SELECT DISTINCT ET.CODIGOGRUPOTABELACONTABIL, ET.CODIGOTABCTB, E.CODIGOESTRUT"
    " FROM EVENTOTABELACONTABIL ET JOIN EVENTO E ON E.CODIGOEVENTO = ET.CODIGOEVENTO"
    " WHERE E.CODIGOESTRUT IN ('97.07.01', '97.07.02', '97.08.01', '97.09.01', '97.09.02', '97.09.03',"
    " '97.09.04', '97.09.05', '97.09.06')"
    " ORDER BY ET.CODIGOGRUPOTABELACONTABIL, E.CODIGOESTRUT, ET.CODIGOTABCTB";

// Every employee of the period at once (last column), browsed by employee;
// the net pay (event 5020) in a row of its own, with the contract's payment
// mode and the employee's payment date.
constexpr const char* kSqlCalculoEvento =
    "SELECT ET.CODIGOTABCTB, CAST(SUM(CE.VALOREVENTO) AS NUMERIC(18,2)) AS VALOR,"
    " CASE WHEN CE.CODIGOEVENTO = 5020 THEN 1 ELSE 0 END AS LIQUIDO, F.MODOPGTO, FPC.DATAPGTOFOLHA,"
    " CE.CODIGOFUNCCONTR"
    " FROM CALCULOEVENTO CE"
    " JOIN CFGEMPRESAMOX CFG ON CFG.CODIGOEMPRESA = CE.CODIGOEMPRESA"
    " JOIN EVENTOTABELACONTABIL ET ON ET.CODIGOEVENTO = CE.CODIGOEVENTO"
    "  AND ET.CODIGOGRUPOTABELACONTABIL = CFG.CODIGOGRUPOTABELACONTABIL"
    " LEFT JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = CE.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = "
    "CE.CODIGOFUNCCONTR"
    " LEFT JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = CE.CODIGOEMPRESA"
    "  AND FPC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO AND FPC.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR"
    " WHERE CE.CODIGOEMPRESA = :pCodigoEmpresa AND CE.CODIGOPERCALCULO = :pCodigoPerCalculo"
    "  AND ET.CODIGOTABCTB IS NOT NULL %s"
    " GROUP BY CE.CODIGOFUNCCONTR, ET.CODIGOTABCTB, CASE WHEN CE.CODIGOEVENTO = 5020 THEN 1 ELSE 0 END,"
    "  F.MODOPGTO, FPC.DATAPGTOFOLHA HAVING SUM(CE.VALOREVENTO) <> 0"
    " ORDER BY CE.CODIGOFUNCCONTR, ET.CODIGOTABCTB";

// The events of the structures the special postings read, every employee
// of the period at once. %s: the condition on the events, then on the
// employees.
constexpr const char* kSqlCalculoEventoComp =
    "SELECT E.CODIGOESTRUT, CE.VALOREVENTO, CE.REFEREVENTO, CE.CODIGOFUNCCONTR FROM CALCULOEVENTO CE"
    " JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO"
    " WHERE CE.CODIGOEMPRESA = :pCodigoEmpresa AND CE.CODIGOPERCALCULO = :pCodigoPerCalculo %s"
    " ORDER BY CE.CODIGOFUNCCONTR, E.CODIGOESTRUT, CE.CODIGOEVENTO";

// Run for one employee, other company and cost centre at a time. A row without other company or
// without cost centre passes through the IS NULL arms whatever value is asked for. The test on
// ET.CODIGOTABCTB turns the LEFT JOIN to the event tables into an inner one, so events without a
// table in the company's group drop out. CODIGOESTABCTB is filled for other companies of type 8
// and is 0 for the rest.
constexpr const char* kSqlCalculoRateio =
    "SELECT CR.CODIGOEMPRESA, CR.CODIGOFUNCCONTR, CR.CODIGOOUTEMP, CR.CODIGOCENTROCUSTO, ET.CODIGOTABCTB,"
    " CAST(SUM(CR.VALOREVENTO) AS NUMERIC(18,2)) AS VALOR,"
    " CASE WHEN OEE.TIPOOUTEMP = 8 THEN OEE.CODIGOESTABCTB ELSE 0 END AS CODIGOESTABCTB"
    " FROM CALCULORATEIO CR"
    " JOIN EVENTO E ON E.CODIGOEVENTO = CR.CODIGOEVENTO"
    " JOIN CFGEMPRESAMOX CFG ON CFG.CODIGOEMPRESA = CR.CODIGOEMPRESA"
    " LEFT JOIN OUTRAEMPEMP OEE ON OEE.CODIGOEMPRESA = CR.CODIGOEMPRESA AND OEE.CODIGOOUTEMP = "
    "CR.CODIGOOUTEMP"
    " LEFT JOIN EVENTOTABELACONTABIL ET ON ET.CODIGOEVENTO = CR.CODIGOEVENTO"
    "  AND ET.CODIGOGRUPOTABELACONTABIL = CFG.CODIGOGRUPOTABELACONTABIL"
    " WHERE CR.CODIGOEMPRESA = :pCodigoEmpresa AND CR.CODIGOPERCALCULO = :pCodigoPerCalculo"
    "  AND CR.CODIGOFUNCCONTR = :pCodigoFuncContr"
    "  AND (CR.CODIGOOUTEMP = :pCodigoOutEmp OR CR.CODIGOOUTEMP IS NULL)"
    "  AND (CR.CODIGOCENTROCUSTO = :pCodigoCentroCusto OR CR.CODIGOCENTROCUSTO IS NULL)"
    "  AND ET.CODIGOTABCTB IS NOT NULL"
    " GROUP BY CR.CODIGOEMPRESA, CR.CODIGOFUNCCONTR, CR.CODIGOOUTEMP, CR.CODIGOCENTROCUSTO, ET.CODIGOTABCTB,"
    "  OEE.TIPOOUTEMP, OEE.CODIGOESTABCTB"
    " HAVING SUM(CR.VALOREVENTO) <> 0"
    " ORDER BY CR.CODIGOEMPRESA, CR.CODIGOOUTEMP, CR.CODIGOFUNCCONTR, ET.CODIGOTABCTB";

// Codes of an IN list of the event condition; Firebird takes 1,500.
constexpr std::size_t kMaxEventosNaLista = 1000;

}  // namespace

// ACodigoEmpresa is the company of the request and not that of a period row: this runs once,
// before the period rows are walked.
void TmoxOContabilizacao::CarregarCursores(int ACodigoEmpresa, int ACodigoLayoutContabilizacao) {
  CriarParams();
  Param("pCodigoEmpresa").SetAsInteger(ACodigoEmpresa);
  AbrirOuAtualizar(FCurPlEspecCenCus, kSqlPlEspecCenCus, *FParams);

  // An open chart cursor is refreshed with the query it already holds; the choice between the two
  // charts is made at the first opening.
  if (FCurPlanoEspec) {
    AbrirOuAtualizar(FCurPlanoEspec, "", *FParams);
  } else {
    Abrir(FCurPlanoEspec, kSqlPlanoEspecEmpCtb, *FParams);
    if (FCurPlanoEspec->IsEmpty()) Abrir(FCurPlanoEspec, kSqlPlanoEspecEmpresa, *FParams);
  }

  // One value serves both layout queries, each of which has a single parameter: layout 12 binds
  // 12, while layout 0 means the configured one and binds the company code.
  const bool porCodigo = ACodigoLayoutContabilizacao != 0;
  const Variant valor = porCodigo ? Variant(ACodigoLayoutContabilizacao) : Variant(ACodigoEmpresa);
  // Refreshing is possible while the kind of look-up stays the same. Going from code to company,
  // or back, needs the other statement, because the old one would read a company code as a layout
  // code.
  if (FcurLeauiteArq && porCodigo == curLayoutPorCodigo_) {
    AbrirOuAtualizar(FcurLeauiteArq, "", valor);
  } else if (porCodigo) {
    Abrir(FcurLeauiteArq,
          std::string("SELECT ") + kColunasLayout +
              " FROM LAYOUTARQCONTABILIZACAO L WHERE L.CODIGOLAYOUTCONTABILIZACAO = "
              ":CodigoLayoutContabilizacao",
          valor);
  } else {
    Abrir(FcurLeauiteArq,
          std::string("SELECT ") + kColunasLayout +
              " FROM LAYOUTARQCONTABILIZACAO L JOIN CFGEMPRESAMOX C"
              " ON C.CODIGOLAYOUTCONTABILIZACAO = L.CODIGOLAYOUTCONTABILIZACAO"
              " WHERE C.CODIGOEMPRESA = :pCodigoEmpresa",
          valor);
  }
  // Set after the opening, so that if it throws the flag still tells which kind of look-up was
  // last opened.
  curLayoutPorCodigo_ = porCodigo;
}

// Reads the tables of all groups in one go; BuscarCodigoTabCtbEvento later picks the current
// company's group from memory, without another query per company.
void TmoxOContabilizacao::CarregaTabelasContabeis() { Abrir(FCurEvento, kSqlEventoTabCtb); }

// Former establishments are the FUNCLOCAL rows dated before the employee's latest one. An employee
// with rows in January, June and October yields January and June; one with a single row yields
// none.
void TmoxOContabilizacao::CarregarCursorTransfFuncSaidaContabil(const std::string& empresas,
                                                                const std::string& funcs) {
  // The fifth argument makes the condition bring its own AND, as it is appended to a WHERE that
  // already has a test. AbreCursorContaCtb passes false because there the condition opens the
  // WHERE.
  const std::string condEmp = FilterInterval("FLL.CODIGOEMPRESA", empresas, tiNumeric, 0, true, 0);
  const std::string condFunc = FilterInterval("FLL.CODIGOFUNCCONTR", funcs, tiNumeric, 0, true, 0);
  Abrir(FCurTransfFuncSaidaContabil,
        "SELECT FLL.CODIGOEMPRESA, FLL.CODIGOFUNCCONTR, FLL.CODIGOESTAB AS CODIGOESTABOLD, FLL.DATATRANSF "
        "FROM FUNCLOCAL FLL"
        " WHERE FLL.DATATRANSF < (SELECT MAX(U.DATATRANSF) FROM FUNCLOCAL U"
        " WHERE U.CODIGOEMPRESA = FLL.CODIGOEMPRESA AND U.CODIGOFUNCCONTR = FLL.CODIGOFUNCCONTR)" +
            condEmp + condFunc + " ORDER BY FLL.CODIGOEMPRESA, FLL.CODIGOFUNCCONTR, FLL.DATATRANSF");
}

// Must run again for each company and period, after pCodigoEmpresa and pCodigoPerCalculo are set
// and while FCurPeriodoCalculo still stands on the row being accounted, since the calculation type
// is taken from that row.
void TmoxOContabilizacao::LerCalculosDoPeriodo() {
  // One query per source for all employees instead of one per employee.
  const std::string funcsCE = FilterInterval("CE.CodigoFuncContr", FReq.Funcs, tiNumeric, 0, true, 0);
  const std::string funcsIC = FilterInterval("IC.CodigoFuncContr", FReq.Funcs, tiNumeric, 0, true, 0);
  const std::string funcsC = FilterInterval("C.CodigoFuncContr", FReq.Funcs, tiNumeric, 0, true, 0);
  // The two statements differ by position: VerifCalculoEvento can read the third column of the
  // variable layout's statement as the event code, whereas in kSqlCalculoEvento that column is the
  // net-pay flag.
  AbrirPorEmpregado(FCurCalculoEvento,
                 EhLayoutVariavel() ? Format(PegarSQL("CalculoEvento08"), {funcsCE})
                                    : Format(kSqlCalculoEvento, {funcsCE}),
                 *FParams);
  AbrirPorEmpregado(FCurCalculoEventoComp,
                    Format(kSqlCalculoEventoComp, {CondEventosLancamentosEspeciais() + funcsCE}), *FParams);
  AbrirPorEmpregado(FCurImpostoCalculo,
                 Format(PegarSQL("ImpostoCalculo39"),
                        {FilterInterval("IC.CodigoCentroCusto", CentroCusto, tiNumeric, 0, true, 1) + funcsIC}),
                 *FParams);
  // Calculation type 1 has an apportionment query of its own; the other types share the second
  // one.
  const bool mensal = FCurPeriodoCalculo->Fields(ixCodigoTipoCalc)->AsInteger() == 1;
  AbrirPorEmpregado(FCurEncontraCalculoRateio,
                 Format(PegarSQL(mensal ? "CalculoRateio19" : "CalculoRateio22"),
                        {FilterInterval("C.CodigoCentroCusto", CentroCusto, tiNumeric, 0, true, 1) + funcsC}),
                 *FParams);
  // The provisions follow on the first employee that needs them.
  DestruirSQL(FCurProvisaoFerias);
  // VerifCalculoEvento takes an existing 13th-salary cursor as already read, so one left from the
  // previous company or period would have its provisions posted again for this one.
  DestruirSQL(FCurProvisao13);
}

// The text is worked out on the first call and kept in the optional, so the EVENTO table is not
// scanned again for the following companies. It starts with AND, or is empty, and goes straight
// into the WHERE of kSqlCalculoEventoComp.
const std::string& TmoxOContabilizacao::CondEventosLancamentosEspeciais() {
  if (condEventosEspeciais_) return *condEventosEspeciais_;
  Cursor ev;
  Abrir(ev, "SELECT CODIGOEVENTO, CODIGOESTRUT FROM EVENTO");
  std::vector<std::int64_t> codigos;
  for (ev->First(); !ev->Eof(); ev->Next())
    if (contabilizacao::EstruturaDosLancamentosEspeciais(Trim(ev->Fields(1)->AsString())))
      codigos.push_back(ev->Fields(0)->AsInteger());
  // Three outcomes: no matching event gives a condition that finds nothing, 1 to 1,000 codes give
  // a list, and 1,001 or more give no condition. The last case reads more rows but loses none.
  // Leaving the text empty in the first case would read the whole period instead of nothing.
  if (codigos.empty())
    condEventosEspeciais_ = " AND CE.CodigoEvento IS NULL";  // a key column: no row, found on the index
  else if (codigos.size() > kMaxEventosNaLista)
    condEventosEspeciais_ = "";  // past what an IN list takes: every event is read
  else
    condEventosEspeciais_ = FilterInterval("CE.CodigoEvento", MontarInclusao(codigos), tiNumeric, 0, true, 0);
  return *condEventosEspeciais_;
}

// Takes the employee from pCodigoFuncContr, so Executar sets that parameter before any posting of
// the employee starts.
void TmoxOContabilizacao::FaixaDoEmpregado(pl::TnClientDataSet& c) {
  contabilizacao::FaixaDoEmpregado(c, Param("pCodigoFuncContr").Value());
}

// When the events are missing the whole period is read, which also fills FCurCalculoEventoComp;
// VerifCalculoEvento uses that dataset right afterwards without testing it.
void TmoxOContabilizacao::CarregarCurCalculoEvento() {
  if (!FCurCalculoEvento) LerCalculosDoPeriodo();
  FaixaDoEmpregado(*FCurCalculoEvento);
}

// Unlike the events, this is queried again for each combination, because the statement binds
// employee, cost centre and other company. The caller must have set those three parameters.
void TmoxOContabilizacao::CarregarCurCalculoRateio() {
  AbrirOuAtualizar(FCurCalculoRateio, EhLayoutVariavel() ? "CalculoRateio05" : kSqlCalculoRateio, *FParams);
}

void TmoxOContabilizacao::AbreCursorContaCtb(const std::string& empresas) {
  // An empty condition leaves the WHERE out altogether and so reads all companies; Executar
  // refuses a request without companies before it gets here.
  const std::string cond = FilterInterval("t.CodigoEmpresa", empresas, tiNumeric, 0, false, 0);
  const std::string onde = Trim(cond).empty() ? "" : " where " + cond;
  auto passo = [&](const char* texto) {
    if (Progresso) Progresso->Progresso(texto);
  };
  // The join to CfgEmpresaMox lets through the rows of the group the company is configured with
  // now; rows kept under another group stay out. The argument segunda names the column that
  // identifies the person or company the accounts belong to, and it becomes the second sort key.
  auto porGrupo = [&](const char* tabela, const char* segunda) {
    return std::string("select t.CodigoEmpresa,t.") + segunda +
           ",t.CodigoTabCtb,t.CodigoGrupoTabelaContabil, t.ContaDeb,t.ContaCred,t.CodigoHist,"
           "t.RateioGerencialDeb,t.RateioGerencialCre from " +
           tabela +
           " t  join CfgEmpresaMox CEF    on CEF.CodigoEmpresa =  T.CodigoEmpresa   and "
           "CEF.CodigoGrupoTabelaContabil = T.CodigoGrupoTabelaContabil " +
           onde + " order by 1, 2, 3, 4";
  };
  passo("Tabela Contábil Funcionários");
  Abrir(FCurTabCtbFunc, porGrupo("TabCtbFunc", "CodigoFuncContr"));
  passo("Tabela Contábil Terceiros");
  Abrir(FCurTabCtbTerc, porGrupo("TabCtbTerc", "CodigoTerc"));
  passo("Tabela Contábil Outra Empresa");
  Abrir(FCurTabCtbOutraEmp, porGrupo("TabCtbOutraEmp", "CodigoOutEmp"));
  passo("Tabela Contábil Empresa");
  // Read without the company condition and without the join on the configured group, as is the
  // local accounting table below. A look-up in these two must therefore match company and group
  // itself.
  Abrir(FCurTabCtbEmp,
        "select t.CodigoEmpresa,t.CodigoTabCtb,t.CodigoGrupoTabelaContabil, "
        "t.ContaDeb,t.ContaCred,t.CodigoHist,"
        "t.RateioGerencialDeb,t.RateioGerencialCre from TabCtbEmp t order by 1, 2, 3");
  passo("Tabela Contábil Local Contábil");
  Abrir(FCurTabCtbLocalCtb,
        "select t.CodigoEmpresa,t.CodigoLocalCtb,t.CodigoTabCtb,t.CodigoGrupoTabelaContabil, t.ContaDeb,"
        "t.ContaCred,t.CodigoHist,t.RateioGerencialDeb,t.RateioGerencialCre from TabCtbLocalCtb t "
        "order by 1, 2, 3, 4");
  passo("Pagamento de Terceiros");
}

// Runs once per period row. The nine codes are zeroed first, so a company whose group lacks a
// structure is left with 0 and not with the previous company's table.
void TmoxOContabilizacao::BuscarCodigoTabCtbEvento() {
  FCodigoTabCtbFerias = FCodigoTabCtbAbono = FCodigoTabCtbLiquidoRescisao = 0;
  FCodigoTabCtbPlanoSaudeAdesao = FCodigoTabCtbPlanoSaudeMensalidade = FCodigoTabCtbPlanoSaudeOutros = 0;
  FCodigoTabCtbPlanoSaudeAdesaoFerias = FCodigoTabCtbPlanoSaudeMensalidadeFerias = 0;
  FCodigoTabCtbPlanoSaudeOutrosFerias = 0;
  if (!FCurEvento) return;
  struct TPorEstrut {
    const char* estrut;
    int TmoxOContabilizacao::*campo;
  };
  // Pairs a structure with the member that receives its table; a new structure needs a line here
  // and an entry in the IN list of kSqlEventoTabCtb.
  static const TPorEstrut kCampos[] = {
      {"97.07.01", &TmoxOContabilizacao::FCodigoTabCtbFerias},
      {"97.07.02", &TmoxOContabilizacao::FCodigoTabCtbAbono},
      {"97.08.01", &TmoxOContabilizacao::FCodigoTabCtbLiquidoRescisao},
      {"97.09.01", &TmoxOContabilizacao::FCodigoTabCtbPlanoSaudeAdesao},
      {"97.09.02", &TmoxOContabilizacao::FCodigoTabCtbPlanoSaudeMensalidade},
      {"97.09.03", &TmoxOContabilizacao::FCodigoTabCtbPlanoSaudeOutros},
      {"97.09.04", &TmoxOContabilizacao::FCodigoTabCtbPlanoSaudeAdesaoFerias},
      {"97.09.05", &TmoxOContabilizacao::FCodigoTabCtbPlanoSaudeMensalidadeFerias},
      {"97.09.06", &TmoxOContabilizacao::FCodigoTabCtbPlanoSaudeOutrosFerias}};
  TnClientDataSet& ev = *FCurEvento;
  // The positioning is approximate and may stop on a later group, which is why the loop tests the
  // group again. When it finds nothing, the codes stay 0.
  if (!ev.GotoKeyAproximado(gkaIG, {Variant(FCodigoGrupoTabelaContabil)})) return;
  for (; !ev.Eof() && ev.Fields(0)->AsInteger() == FCodigoGrupoTabelaContabil; ev.Next()) {
    const std::string estrut = Trim(ev.Fields(2)->AsString());
    // If a structure has several tables in the group the last one read stays: tables 1020 and 1035
    // under 97.07.01 come in ascending order, so FCodigoTabCtbFerias ends as 1035.
    for (const auto& c : kCampos)
      if (estrut == c.estrut) this->*(c.campo) = ev.Fields(1)->AsInteger();
  }
}
