// The audits of code 910 that read the accounting configuration: events
// calculated without a suitable accounting table, employees without a
// usable accounting place, and accounting tables whose account for a side
// they post is missing where the posting looks for it.
#include <string>

#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wageaudit/audits/accounting/nMoxAuditoriaContabil.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

namespace {

// The row under the cursor supplies both values, so a query whose findings begin with this text
// has to select CODIGOEMPRESA and NOMEEMPRESA. The trailing separator lets the caller append its
// own part directly.
std::string Inicio(const pl::TnClientDataSet& ds) {
  return "Empresa: " + Str(ds, "CODIGOEMPRESA") + " " + Str(ds, "NOMEEMPRESA") + " | ";
}

// True when the list is empty or holds nothing but blanks. FiltroContabilizaSim then returns no
// condition, so an audit that went on would also read companies that do not post; the Executar
// methods here therefore return on it before running their query.
bool SemEmpresasQueContabilizam(const pl::TParams& p) {
  return pl::Trim(Texto(p, "pEmpresasContabilizaSim")).empty();
}

// One part of the event audit: the calculated events of the audited
// periods, with the event E and its table ETC in the company's group.
std::string ParteEvento(int onde, const std::string& filtro, bool semTabela, const std::string& condicao) {
  // With semTabela the table is joined by LEFT JOIN and the closing IS NULL keeps just the events
  // for which no row was found. TC is not joined in that case, so `condicao` may name TC only when
  // semTabela is false. A company whose group is NULL matches no table, and its events count as
  // having none. ONDE carries the number of the part into the row, where Executar uses it to
  // choose the text. The column list is the same whatever the arguments, as the UNION of the parts
  // requires.
  return "SELECT FPC.CODIGOEMPRESA, EP.NOMEEMPRESA, FPC.CODIGOFUNCCONTR, FP.NOMEFUNC, CE.CODIGOEVENTO, " +
         std::to_string(onde) + " AS ONDE " + PeriodosAuditados(true, true) +
         "JOIN CFGEMPRESAMOX CFG ON CFG.CODIGOEMPRESA = CE.CODIGOEMPRESA "
         "JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO " +
         (semTabela ? "LEFT JOIN " : "JOIN ") +
         "EVENTOTABELACONTABIL ETC ON ETC.CODIGOEVENTO = E.CODIGOEVENTO "
         "AND ETC.CODIGOGRUPOTABELACONTABIL = CFG.CODIGOGRUPOTABELACONTABIL " +
         (semTabela ? "" : "JOIN TABELACONTABIL TC ON TC.CODIGOTABCTB = ETC.CODIGOTABCTB "
                           "AND TC.CODIGOGRUPOTABELACONTABIL = ETC.CODIGOGRUPOTABELACONTABIL ") +
         "WHERE " + kPeriodoSelecionado + filtro + " AND E.CODIGOEVENTO < 5000 AND " + condicao +
         (semTabela ? " AND ETC.CODIGOTABCTB IS NULL" : "");
}

// The index is the ONDE number that Executar passes to ParteEvento, so entries and parts must be
// reordered together. Entry 3, for example, belongs to the part testing TIPOEVENTO = 3 with
// TIPOLCTO = 1. The texts end in "Evento: " because the event code is appended right behind them.
const char* const kTextoEvento[] = {
    "Evento Tipo Provento Sem Tabela Contábil: | Evento: ",
    "Evento Tipo Provento Tabela Contábil somente Crédito: | Evento: ",
    "Evento Tipo Desconto Sem Tabela Contábil: | Evento: ",
    "Evento Tipo Desconto Tabela Contábil somente Débito: | Evento: ",
    "Evento Tipo Imposto Sem Tabela Contábil: | Evento: ",
    "Evento Tipo Outros/Outros Proventos ou Outros Descontos e Tabela Contábil somente Débito ou Crédito: | Evento: "};

// The employee's current accounting place (FLC: the latest assignment on
// or before the period's last payroll day), the apportionment to other
// companies in the period (RAT, OEE) and the account rows the posting
// looks up: the employee's own (TCF), the place's (TCL) and the company's
// (TCE), place and company rows in the accounting company.
constexpr const char* kContas =
    "JOIN FUNCLOCALCTB FLC ON FLC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FLC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
    "AND FLC.DATAOPCAO = (SELECT MAX(F2.DATAOPCAO) FROM FUNCLOCALCTB F2 WHERE F2.CODIGOEMPRESA = FPC.CODIGOEMPRESA "
    "AND F2.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND F2.DATAOPCAO <= PC.DATAFINALFOLHA) "
    "LEFT JOIN (SELECT DISTINCT CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOOUTEMP FROM CALCULORATEIO) RAT "
    "ON RAT.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND RAT.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
    "AND RAT.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
    "LEFT JOIN OUTRAEMPEMP OEE ON OEE.CODIGOEMPRESA = RAT.CODIGOEMPRESA AND OEE.CODIGOOUTEMP = RAT.CODIGOOUTEMP "
    "LEFT JOIN TABCTBFUNC TCF ON TCF.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND TCF.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
    "AND TCF.CODIGOTABCTB = TC.CODIGOTABCTB AND TCF.CODIGOGRUPOTABELACONTABIL = TC.CODIGOGRUPOTABELACONTABIL "
    "LEFT JOIN TABCTBLOCALCTB TCL ON TCL.CODIGOEMPRESA = COALESCE(CEF.CODIGOEMPCTB, FPC.CODIGOEMPRESA) "
    "AND TCL.CODIGOTABCTB = TC.CODIGOTABCTB AND TCL.CODIGOGRUPOTABELACONTABIL = TC.CODIGOGRUPOTABELACONTABIL "
    "AND TCL.CODIGOLOCALCTB = CASE WHEN FLC.LOCALCTBRATEIO = 2 AND RAT.CODIGOFUNCCONTR IS NOT NULL "
    "THEN OEE.CODIGOLOCALCTB ELSE FLC.CODIGOLOCALCTB END "
    "LEFT JOIN TABCTBEMP TCE ON TCE.CODIGOEMPRESA = COALESCE(CEF.CODIGOEMPCTB, FPC.CODIGOEMPRESA) "
    "AND TCE.CODIGOTABCTB = TC.CODIGOTABCTB AND TCE.CODIGOGRUPOTABELACONTABIL = TC.CODIGOGRUPOTABELACONTABIL ";

// The account of a side is missing: on the employee's own row when there
// is one, else on the place's row at level 1; on the company's row at
// level 2 whatever the employee's row.
std::string ContaFaltante(const std::string& conta, const std::string& nivel) {
  // `conta` is the account column of one side and `nivel` the column of TC holding the level of
  // that same side; the two must be passed as a matching pair. TCF, TCL and TCE come from LEFT
  // JOINs, so an absent row reads as NULL and counts as a missing account too. Example: at level
  // 2, an employee's own row with the account filled does not help if the company's row lacks it,
  // and the third test reports it. The outer parentheses keep the ORs together when the caller
  // adds an AND.
  return "((TCF.CODIGOFUNCCONTR IS NOT NULL AND TCF." + conta + " IS NULL) OR (TCF.CODIGOFUNCCONTR IS NULL AND TC." +
         nivel + " = 1 AND TCL." + conta + " IS NULL) OR (TC." + nivel + " = 2 AND TCE." + conta + " IS NULL))";
}

// The flag decides which tables are examined: with true just those that post both sides (TIPOLCTO
// 3), with false the one-sided ones as well. The query using the result must have joined TC and
// appended kContas.
std::string TesteContas(bool ambosOsLados) {
  if (ambosOsLados)
    return "TC.TIPOLCTO = 3 AND (" + ContaFaltante("CONTADEB", "NIVELLCTODEBITO") + " OR " +
           ContaFaltante("CONTACRED", "NIVELLCTOCREDITO") + ")";
  // TIPOLCTO 1 posts the debit, 2 the credit and 3 both, and a side is tested only where it is
  // posted. A table of type 1 without CONTACRED is thus no finding, while for type 3 one missing
  // side is enough.
  return "((TC.TIPOLCTO IN (1, 3) AND " + ContaFaltante("CONTADEB", "NIVELLCTODEBITO") +
         ") OR (TC.TIPOLCTO IN (2, 3) AND " + ContaFaltante("CONTACRED", "NIVELLCTOCREDITO") + "))";
}

}  // namespace

// ---- Events without a suitable table ---------------------------------------------------------------

void TnMoxAuditoriaCalculosProvento::Executar(const pl::TParams& AParams) {
  // The count belongs to the object and would otherwise carry over from an earlier run, which
  // would affect the closing message of NenhumProblema.
  FTotalRegistro = 0;
  const std::string f = FiltroContabilizaSim("PC.CODIGOEMPRESA", AParams);
  // This exit leaves no result at all, not even the closing message, because NenhumProblema is
  // reached only after the query has run.
  if (SemEmpresasQueContabilizam(AParams)) return;
  // The values stand in the order in which kPeriodoSelecionado names its parameters: company
  // first, then period. The six parts repeat the same two names, so the pair serves the whole
  // statement.
  const pl::Variant valores = pl::VarArrayOf({EmpresaAtivaContabil(), Inteiro(AParams, "pCodigoPerCalculo")});
  // UNION drops equal rows, so an event calculated for an employee in several audited periods
  // gives one finding per part instead of one per period. The closing positions mean company,
  // ONDE, event and employee, which groups the findings of a company by kind. A new column in
  // ParteEvento would shift these positions.
  const std::string consulta =
      "SELECT * FROM (" + ParteEvento(0, f, true, "E.TIPOEVENTO = 1") + " UNION " +
      ParteEvento(1, f, false, "E.TIPOEVENTO = 1 AND TC.TIPOLCTO = 2") + " UNION " +
      ParteEvento(2, f, true, "E.TIPOEVENTO = 3") + " UNION " +
      ParteEvento(3, f, false, "E.TIPOEVENTO = 3 AND TC.TIPOLCTO = 1") + " UNION " +
      ParteEvento(4, f, true,
                  "E.TIPOEVENTO = 4 AND E.REFEREVENTO = 7 AND COALESCE(E.CODIGOESTRUT, '') NOT IN "
                  "('98.01.08', '98.01.09', '98.01.15')") +
      " UNION " +
      ParteEvento(5, f, false, "E.TIPOEVENTO IN (4, 5, 6, 7) AND E.REFEREVENTO <> 7 AND TC.TIPOLCTO <> 3") +
      ") X ORDER BY 1, 6, 5, 3";
  auto cur = pl::ExecutarSQL(consulta, valores);
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA"), onde = Int(ds, "ONDE");
    // The range test keeps the index inside the six texts; a number outside 0 to 5 would leave
    // this part of the message empty instead of reading past the array.
    const std::string parte = (onde >= 0 && onde <= 5) ? kTextoEvento[onde] : "";
    Achado(empresa,
           Inicio(ds) + parte + Str(ds, "CODIGOEVENTO") + " | " + "Funcionário: " + Str(ds, "CODIGOFUNCCONTR") + " " +
               Str(ds, "NOMEFUNC") + " ",
           Chave(empresa, Int(ds, "CODIGOFUNCCONTR")));
  }
  NenhumProblema();
}

// ---- Employees without a usable place ----------------------------------------------------------------

void TnMoxAuditoriaCalculosDesconto::Executar(const pl::TParams& AParams) {
  FTotalRegistro = 0;
  const std::string f = FiltroContabilizaSim("PC.CODIGOEMPRESA", AParams);
  if (SemEmpresasQueContabilizam(AParams)) return;
  const pl::Variant valores = pl::VarArrayOf({EmpresaAtivaContabil(), Inteiro(AParams, "pCodigoPerCalculo")});
  // Each selection adds the place code, its description and ONDE to these four columns. The first
  // two have no description to show and cast NULL to VARCHAR(50), which gives the column the same
  // shape in all three selections.
  const std::string colunas = "SELECT FPC.CODIGOEMPRESA, EP.NOMEEMPRESA, FPC.CODIGOFUNCCONTR, FP.NOMEFUNC, ";
  // The first argument is false, so employees are reached directly and not through their
  // calculated events; one without any event in the period is examined too.
  const std::string base = PeriodosAuditados(false, true);
  // This is the WHERE text shared by the selections, not the ONDE column that numbers the kinds of
  // finding. It has to follow the joins of a selection and come before its extra AND conditions.
  const std::string onde = std::string(" WHERE ") + kPeriodoSelecionado + f;
  // The second selection takes its upper limit from PCB, the selected period, and its lower one
  // from the contract's admission; both ends are included, so an assignment made on the admission
  // day is enough. An assignment dated before the admission does not count. The final ORDER BY
  // applies to the whole union: company, ONDE, employee and place.
  const std::string consulta =
      // The place zero, while the company posts.
      colunas + "0 AS CODIGOLOCALCTB, CAST(NULL AS VARCHAR(50)) AS DESCRLOCALCTB, 0 AS ONDE " + base +
      "JOIN FUNCLOCALCTB FLC ON FLC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FLC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
      "AND FLC.CODIGOLOCALCTB = 0 "
      "JOIN LOCALCONTABIL LC ON LC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND LC.CODIGOLOCALCTB = FLC.CODIGOLOCALCTB "
      "JOIN CFGEMPRESAMOX CEF ON CEF.CODIGOEMPRESA = FPC.CODIGOEMPRESA" +
      onde + " AND COALESCE(CEF.CONTABILIZA, '') <> '0' UNION " +
      // No assignment from the admission to the selected period's end.
      colunas + "0 AS CODIGOLOCALCTB, CAST(NULL AS VARCHAR(50)) AS DESCRLOCALCTB, 1 AS ONDE " + base + onde +
      " AND NOT EXISTS (SELECT 1 FROM FUNCLOCALCTB FLC WHERE FLC.CODIGOEMPRESA = FC.CODIGOEMPRESA "
      "AND FLC.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FLC.DATAOPCAO BETWEEN FC.DATAADM AND PCB.DATAFINALFOLHA) "
      "UNION " +
      // A place missing from the company whose places are used.
      colunas + "LC.CODIGOLOCALCTB, LC.DESCRLOCALCTB, 2 AS ONDE " + base +
      "JOIN FUNCLOCALCTB FLC ON FLC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FLC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
      "AND FLC.CODIGOLOCALCTB <> 0 AND FLC.DATAOPCAO <= PC.COMPET "
      "JOIN LOCALCONTABIL LC ON LC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND LC.CODIGOLOCALCTB = FLC.CODIGOLOCALCTB "
      "JOIN CFGEMPRESAMOX CEF ON CEF.CODIGOEMPRESA = FPC.CODIGOEMPRESA" +
      onde +
      " AND CEF.CODIGOEMPCTB IS NOT NULL AND LC.CODIGOLOCALCTB <> CEF.CODIGOEMPCTB "
      "AND NOT EXISTS (SELECT 1 FROM LOCALCONTABIL L2 WHERE L2.CODIGOEMPRESA = CEF.CODIGOEMPCTB "
      "AND L2.CODIGOLOCALCTB = LC.CODIGOLOCALCTB) ORDER BY 1, 7, 3, 5";
  auto cur = pl::ExecutarSQL(consulta, valores);
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA");
    std::string parte;
    // ONDE can be 0, 1 or 2 here, so the default branch is kind 2. It alone prints the place,
    // since the other two selections fill those columns with 0 and NULL.
    switch (Int(ds, "ONDE")) {
      case 0: parte = "Funcionário no Local Contábil Zero"; break;
      case 1: parte = "Funcionário sem Local Contábil na Competência"; break;
      default:
        parte = "Não existe Local Contábil na Empresa Padrão de Contabilização | Local Contábil: " +
                Str(ds, "CODIGOLOCALCTB") + " " + Str(ds, "DESCRLOCALCTB");
    }
    Achado(empresa,
           Inicio(ds) + parte + " | " + "Funcionário: " + Str(ds, "CODIGOFUNCCONTR") + " " + Str(ds, "NOMEFUNC") + " ",
           Chave(empresa, Int(ds, "CODIGOFUNCCONTR")));
  }
  NenhumProblema();
}

// ---- Tables of the calculated events -------------------------------------------------------------------

void TnMoxAuditoriaCalculosOutros::Executar(const pl::TParams& AParams) {
  FTotalRegistro = 0;
  const std::string f = FiltroContabilizaSim("CE.CODIGOEMPRESA", AParams);
  if (SemEmpresasQueContabilizam(AParams)) return;
  // The third value binds :pCodigoEvento, which appears in the text after the two names of
  // kPeriodoSelecionado. It sets the same upper limit that ParteEvento writes into its SQL: events
  // from 5000 on are left out.
  const pl::Variant valores =
      pl::VarArrayOf({EmpresaAtivaContabil(), Inteiro(AParams, "pCodigoPerCalculo"), 5000});
  // The joins come before kContas because that text refers to FPC, PC, CEF and TC; renaming one of
  // these aliases here breaks it. Inner joins to the event's table mean that an event without a
  // table is no finding here; that case belongs to the event audit above. The rows are ordered by
  // company, employee and table.
  auto cur = pl::ExecutarSQL(
      "SELECT FPC.CODIGOEMPRESA, EP.NOMEEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, ETC.CODIGOTABCTB, TC.DESCRTABCTB, "
      "RAT.CODIGOOUTEMP " +
          PeriodosAuditados(true, true) +
          "JOIN CFGEMPRESAMOX CEF ON CEF.CODIGOEMPRESA = CE.CODIGOEMPRESA "
          "JOIN EVENTOTABELACONTABIL ETC ON ETC.CODIGOEVENTO = CE.CODIGOEVENTO "
          "AND ETC.CODIGOGRUPOTABELACONTABIL = CEF.CODIGOGRUPOTABELACONTABIL "
          "JOIN TABELACONTABIL TC ON TC.CODIGOTABCTB = ETC.CODIGOTABCTB "
          "AND TC.CODIGOGRUPOTABELACONTABIL = ETC.CODIGOGRUPOTABELACONTABIL " +
          kContas + "WHERE " + kPeriodoSelecionado + f + " AND CE.CODIGOEVENTO < :pCodigoEvento AND " +
          TesteContas(false) + " ORDER BY 1, 3, 5",
      valores);
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA");
    Achado(empresa,
           Inicio(ds) + "Funcionário: " + Str(ds, "CODIGOFUNCCONTR") + " " + Str(ds, "NOMEFUNC") + " | " +
               "Tabela Contábil sem informação da Conta: " + Str(ds, "CODIGOTABCTB") + " " + Str(ds, "DESCRTABCTB") +
               " ",
           Chave(empresa, Int(ds, "CODIGOFUNCCONTR")));
  }
  NenhumProblema();
}

// ---- Provision tables --------------------------------------------------------------------------------

void TnMoxAuditoriaCalculosLocalContabil::Executar(const pl::TParams& AParams) {
  FTotalRegistro = 0;
  const std::string f = FiltroContabilizaSim("FPC.CODIGOEMPRESA", AParams);
  if (SemEmpresasQueContabilizam(AParams)) return;
  const pl::Variant valores = pl::VarArrayOf({EmpresaAtivaContabil(), Inteiro(AParams, "pCodigoPerCalculo")});
  // The tables are picked by number from the company's group, without regard to the events
  // calculated. The employees still take part, because kContas looks for the account on their own
  // row or that of their place. GROUP BY then folds them: ten employees lacking the account in
  // table 1500 give one finding for the company. TesteContas(true) limits the test to tables
  // posting both sides.
  auto cur = pl::ExecutarSQL(
      "SELECT FPC.CODIGOEMPRESA, EP.NOMEEMPRESA, TC.CODIGOTABCTB, TC.DESCRTABCTB " + PeriodosAuditados(false, true) +
          "JOIN CFGEMPRESAMOX CEF ON CEF.CODIGOEMPRESA = FPC.CODIGOEMPRESA "
          "JOIN TABELACONTABIL TC ON TC.CODIGOGRUPOTABELACONTABIL = CEF.CODIGOGRUPOTABELACONTABIL "
          "AND (TC.CODIGOTABCTB BETWEEN 1500 AND 1523 OR TC.CODIGOTABCTB BETWEEN 1600 AND 1620) " +
          kContas + "WHERE " + kPeriodoSelecionado + f + " AND CEF.CONTABILIZA = '1' AND " + TesteContas(true) +
          " GROUP BY FPC.CODIGOEMPRESA, EP.NOMEEMPRESA, TC.CODIGOTABCTB, TC.DESCRTABCTB ORDER BY 1, 3",
      valores);
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA");
    // The key holds the company alone, since the grouped row no longer belongs to one employee.
    Achado(empresa,
           Inicio(ds) + "Tabela Contábil sem informação da conta: " + Str(ds, "CODIGOTABCTB") + " " +
               Str(ds, "DESCRTABCTB") + " ",
           {pl::Variant(empresa)});
  }
  NenhumProblema();
}
