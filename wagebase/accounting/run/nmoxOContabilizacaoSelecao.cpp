// What the run accounts: the calculation periods of the request, the
// employees of each period, how each employee's values are split, and the
// side cursors the special postings read. List texts of the request reach
// the SQL only as conditions of the interval filter (codes and ranges).
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/accounting/run/ContabilizacaoSQL.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"

using namespace pl;
using contabilizacao::Abrir;
using contabilizacao::AbrirOuAtualizar;

namespace {

// " and <condition>" for a condition without its own "and"; "" for none.
std::string ComAnd(const std::string& cond) { return Trim(cond).empty() ? std::string() : " and " + cond; }

// Columns of the employee query, in the order the run reads them.
constexpr const char* kColunasFunc =
    "F.CODIGOFUNCCONTR, FP.NOMEFUNC, FLB.CODIGOLOCALCTB, FLB.LOCALCTBRATEIO, TC.TIPOCONTR, "
    "CFG.CODIGOESTABCTB,"
    " CFG.CODIGOTABGPS, FLF.CLASSIFORGAN, CTB.DESCRLOCALCTB";

// Contract, person, accounting location at the period's end, establishment
// configuration and contract type of the location row FLF.
constexpr const char* kComuns =
    " JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = FLF.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = FLF.CODIGOFUNCCONTR"
    " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA"
    " LEFT JOIN FUNCLOCALCTB FLB ON FLB.CODIGOEMPRESA = F.CODIGOEMPRESA AND FLB.CODIGOFUNCCONTR = "
    "F.CODIGOFUNCCONTR"
    "  AND FLB.DATAOPCAO = (SELECT MAX(B.DATAOPCAO) FROM FUNCLOCALCTB B WHERE B.CODIGOEMPRESA = "
    "F.CODIGOEMPRESA"
    "  AND B.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND B.DATAOPCAO <= PC.DATAFINALFOLHA)"
    " LEFT JOIN LOCALCONTABIL CTB ON CTB.CODIGOEMPRESA = FLB.CODIGOEMPRESA AND CTB.CODIGOLOCALCTB = "
    "FLB.CODIGOLOCALCTB"
    " LEFT JOIN CFGESTABMOX CFG ON CFG.CODIGOEMPRESA = FLF.CODIGOEMPRESA AND CFG.CODIGOESTAB = "
    "FLF.CODIGOESTAB"
    " LEFT JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR";

// The latest location row of contract `contr` on or before the period's end.
std::string UltimoLocal(const char* emp, const char* contr) {
  // The alias PC must already be joined when this text is appended, because the subquery compares
  // with PC.DATAFINALFOLHA. With transfers on 1 March and 20 April and a period that ends on 31
  // March, the row of 1 March is taken. The join is an inner one, so a contract with no location
  // row up to the period's end drops out of the branch.
  return Format(
      " JOIN FUNCLOCAL FLF ON FLF.CODIGOEMPRESA = %0:s AND FLF.CODIGOFUNCCONTR = %1:s"
      "  AND FLF.DATATRANSF = (SELECT MAX(L.DATATRANSF) FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = %0:s"
      "  AND L.CODIGOFUNCCONTR = %1:s AND L.DATATRANSF <= PC.DATAFINALFOLHA)",
      {std::string(emp), std::string(contr)});
}

// The tax rows (ComProcesso '1') of the contract in the period.
std::string SemImposto(const char* emp, const char* contr) {
  // Half of an anti-join: the LEFT JOIN keeps contracts that have no tax row, and the callers add
  // IC.CODIGOEMPRESA IS NULL to keep those alone. COMPROCESSO has to be tested in the ON clause;
  // in the WHERE it would reject the very null rows that are wanted.
  return Format(
      " LEFT JOIN IMPOSTOCALCULO IC ON IC.CODIGOEMPRESA = %0:s AND IC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO"
      "  AND IC.CODIGOFUNCCONTR = %1:s AND IC.COMPROCESSO = '1'",
      {std::string(emp), std::string(contr)});
}

// The accounting location that a location filter is compared with. Without apportionment in the
// company, or with LOCALCTBRATEIO 1, it is the employee's own; with 2 it is that of the other
// company, falling back to the employee's when that one is null. There is no ELSE, so other values
// give NULL and match no code or range. It needs the aliases CC, FLB and OEE in the query.
constexpr const char* kLocalCtbExpr =
    "(CASE WHEN CC.UTILRATEIO = 0 THEN FLB.CODIGOLOCALCTB WHEN FLB.LOCALCTBRATEIO = 1 THEN FLB.CODIGOLOCALCTB"
    " WHEN FLB.LOCALCTBRATEIO = 2 THEN COALESCE(OEE.CODIGOLOCALCTB, FLB.CODIGOLOCALCTB) END)";

}  // namespace

// Counts, per contract, the termination events whose structure code is one of 01.03.03 to
// 01.03.15. The join includes COMPLEMENTAR so that each event meets its own termination and is not
// multiplied by the contract's others. A contract without such events has no row, rather than a
// row with zero.
void TmoxOContabilizacao::AbrirCursorEventosDissidioRescisao() {
  Abrir(
      FCurEventosDissidioRescisao,
      Format(
          "SELECT X.CODIGOEMPRESA, X.CODIGOFUNCCONTR, COUNT(*) AS EVENTOS"
          " FROM RESCISAOEVENTO X JOIN RESCISAO R ON R.CODIGOEMPRESA = X.CODIGOEMPRESA"
          " AND R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND R.COMPLEMENTAR = X.COMPLEMENTAR"
          " JOIN EVENTO E ON E.CODIGOEVENTO = X.CODIGOEVENTO"
          " WHERE E.CODIGOESTRUT IN ('01.03.03', '01.03.04', '01.03.05', '01.03.06', '01.03.07', '01.03.08',"
          " '01.03.09', '01.03.10', '01.03.11', '01.03.12', '01.03.13', '01.03.14', '01.03.15') %s"
          " GROUP BY X.CODIGOEMPRESA, X.CODIGOFUNCCONTR ORDER BY X.CODIGOEMPRESA, X.CODIGOFUNCCONTR",
          {ComAnd(condEmpresas_) + condFuncsRescisao_}));
}

// Lists the periods to account, starting from the one requested: PC_1 is that period, and X is
// every period with the same calculation type and competence in the selected companies. For types
// 7, 8, 10 and 20 that would bring in too much, so there X must also carry the requested period
// code.
void TmoxOContabilizacao::AbrirCursorPeriodoCalculo(int ACodigoEmpresa, int ACodigoPerCalculo,
                                                    int ACodigoLayoutContabilizacao) {
  const std::string per = std::to_string(ACodigoPerCalculo);
  // Zero means that each company keeps the layout of its own configuration. Another number is
  // written into the query as a constant, so 12 gives layout 12 on every row whatever the
  // companies have configured.
  const std::string layout = ACodigoLayoutContabilizacao == 0
                                 ? std::string("CFG.CODIGOLAYOUTCONTABILIZACAO")
                                 : " cast(" + std::to_string(ACodigoLayoutContabilizacao) +
                                       " as Integer) CodigoLayoutContabilizacao ";
  // The cursor is read by position elsewhere, so the repeated COMPET has to stay: without it each
  // later column would move down by one. The company condition is shared with the
  // termination-event and outgoing-transfer queries, and X is the only alias common to the three,
  // so it can't be renamed in one of them alone.
  Abrir(
      FCurPeriodoCalculo,
      "SELECT X.CODIGOEMPRESA, X.CODIGOPERCALCULO, X.CODIGOTIPOCALC, X.COMPET, X.COMPET, X.DATAINICIALFOLHA,"
      " X.DATAFINALFOLHA, CFG.INSSSEPAR, CFG.CODIGOEMPCTB, CFG.UTILRATEIO, CFG.RATEIOGERENCIAL, "
      "CFG.CONTABILIZA,"
      " E.NOMEEMPRESA, CFG.CODIGOGRUPOTABELACONTABIL, " +
          layout +
          " FROM PERIODOCALCULO PC_1"
          " JOIN PERIODOCALCULO X ON X.CODIGOTIPOCALC = PC_1.CODIGOTIPOCALC AND X.COMPET = PC_1.COMPET"
          " JOIN CFGEMPRESAMOX CFG ON CFG.CODIGOEMPRESA = X.CODIGOEMPRESA"
          " JOIN EMPRESA E ON E.CODIGOEMPRESA = CFG.CODIGOEMPRESA"
          " WHERE PC_1.CODIGOPERCALCULO = " +
          per + " AND PC_1.CODIGOEMPRESA = " + std::to_string(ACodigoEmpresa) +
          " AND (X.CODIGOTIPOCALC NOT IN (7, 8, 10, 20) OR X.CODIGOPERCALCULO = " + per + ")" +
          ComAnd(condEmpresas_) + " ORDER BY X.CODIGOEMPRESA, X.CODIGOPERCALCULO");
}

// Reads the employees transferred out during the month of competPrimeiraLinha_, which must be set
// beforehand. Both limits are derived from that one date, so 15 February 2024 selects from 1 to 29
// February. The array supplies the values in the order in which the parameters appear in the text.
void TmoxOContabilizacao::AbrirCursorTransfFuncSaida() {
  Abrir(FCurTransfFuncSaida,
        "SELECT X.CODIGOEMPRESA, X.CODIGOFUNCCONTR, FP.NOMEFUNC FROM TRANSFFUNCSAIDA X"
        " JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = X.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR"
        " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA"
        " WHERE X.DATATRANSF BETWEEN :DATAINICIAL AND :DATAFINAL" +
            ComAnd(condEmpresas_) + " ORDER BY X.CODIGOEMPRESA, FP.NOMEFUNC",
        VarArrayOf({Variant::FromDate(StartOfTheMonth(competPrimeiraLinha_)),
                    Variant::FromDate(EndOfTheMonth(competPrimeiraLinha_))}));
}

// Sums the branch transfer values of all selected employees into one row per establishment. The
// company condition stands directly after WHERE and so has no "and" of its own, while the employee
// condition brings one; their order can't be swapped. COMPET is compared for equality, which is
// why the date is first taken back to the start of the month.
void TmoxOContabilizacao::AbrirCursorFilialTransfProvisao() {
  // The run refuses a request without companies, so the condition is there.
  Abrir(FCurFilialTransfProvisaoFeriasEmDias,
        "SELECT CODIGOEMPRESA, CODIGOESTAB, SUM(TRANSFERENCIAFILIALREMUNERACAO) AS VALORTRANSF"
        " FROM PROVISAOFERIASEMDIAS WHERE " +
            condEmpresasProvisao_ + condFuncsProvisao_ +
            " AND COMPET = :COMPET GROUP BY CODIGOEMPRESA, CODIGOESTAB ORDER BY CODIGOEMPRESA, CODIGOESTAB",
        Variant::FromDate(StartOfTheMonth(competPrimeiraLinha_)));
}

// Builds the employee list of the current period in one of two forms. A filter by accounting
// location, cost centre or other company needs the tax rows, so that form goes through
// IMPOSTOCALCULO; otherwise the calculation rows are enough. Both forms add terminations paid in
// the period that have no tax row. All branches select kColunasFunc, since UNION matches columns
// by position and the run reads them the same way.
void TmoxOContabilizacao::AbrirCursorFuncPerCalculo() {
  // These conditions go into each branch unchanged, so every branch must offer the aliases they
  // use. The employee condition is also placed in the health-plan and vacation queries, where F is
  // a different table that has the same contract column.
  const std::string filtros = condEstabs_ + condFuncs_;
  std::string texto;
  if (!LocalContab.empty() || !CentroCusto.empty() || !OutraEmpresa.empty()) {
    const std::string extra = FilterInterval(kLocalCtbExpr, LocalContab, tiNumeric, 0, true, 1) +
                              FilterInterval("OEE.CodigoOutEmp", OutraEmpresa, tiNumeric, 0, true, 1) +
                              FilterInterval("IC.CodigoCentroCusto", CentroCusto, tiNumeric, 0, true, 1);
    // DISTINCT is needed because a contract can have several tax rows in one period, and each
    // would repeat the employee. The location row is the one whose date the calculation stored in
    // DATALOCAL, and rows located after the period's end are left out. The second branch has no
    // such stored date, so it takes the latest location instead, and it requires at least one
    // RESCISAORATEIO row.
    texto =
        std::string("SELECT DISTINCT ") + kColunasFunc +
        " FROM FUNCPERCALCULO FPC"
        " JOIN IMPOSTOCALCULO IC ON IC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND IC.CODIGOFUNCCONTR = "
        "FPC.CODIGOFUNCCONTR"
        "  AND IC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO"
        " LEFT JOIN OUTRAEMPEMP OEE ON OEE.CODIGOEMPRESA = IC.CODIGOEMPRESA AND OEE.CODIGOOUTEMP = "
        "IC.CODIGOOUTEMP"
        " JOIN FUNCLOCAL FLF ON FLF.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FLF.CODIGOFUNCCONTR = "
        "FPC.CODIGOFUNCCONTR"
        "  AND FLF.DATATRANSF = FPC.DATALOCAL"
        " JOIN CFGEMPRESAMOX CC ON CC.CODIGOEMPRESA = FPC.CODIGOEMPRESA"
        " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
        "FPC.CODIGOPERCALCULO" +
        std::string(kComuns) +
        " WHERE FPC.CODIGOEMPRESA = :pCodigoEmpresa AND FPC.CODIGOPERCALCULO = :pCodigoPerCalculo"
        " AND PC.DATAFINALFOLHA >= FPC.DATALOCAL AND IC.COMPROCESSO = '1'" +
        filtros + extra + " UNION SELECT DISTINCT " + kColunasFunc +
        " FROM RESCISAO R"
        " JOIN RESCISAORATEIO RR ON RR.CODIGOEMPRESA = R.CODIGOEMPRESA AND RR.COMPLEMENTAR = R.COMPLEMENTAR"
        "  AND RR.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR"
        " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = R.CODIGOEMPRESA" +
        UltimoLocal("R.CODIGOEMPRESA", "R.CODIGOFUNCCONTR") +
        " JOIN CFGEMPRESAMOX CC ON CC.CODIGOEMPRESA = R.CODIGOEMPRESA" +
        SemImposto("R.CODIGOEMPRESA", "R.CODIGOFUNCCONTR") +
        " LEFT JOIN OUTRAEMPEMP OEE ON OEE.CODIGOEMPRESA = IC.CODIGOEMPRESA AND OEE.CODIGOOUTEMP = "
        "IC.CODIGOOUTEMP" +
        kComuns +
        " WHERE R.CODIGOEMPRESA = :pCodigoEmpresa AND PC.CODIGOPERCALCULO = :pCodigoPerCalculo"
        " AND R.DATAPGTORESC BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA AND R.TIPORESCISAO IN (3, 5)"
        " AND IC.CODIGOEMPRESA IS NULL" +
        filtros + extra;
  } else {
    // UNION also removes duplicates, so an employee with both a calculation and a termination in
    // the period appears once if the columns agree. The third branch adds contracts of a
    // collective agreement approved within the period; it finds the period by pCompet lying
    // between its dates, not by period code. ORDER BY 6, 1 means accounting establishment, then
    // contract, and has to follow the column order of kColunasFunc.
    texto =
        std::string("SELECT ") + kColunasFunc +
        " FROM FUNCPERCALCULO FPC"
        " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
        "FPC.CODIGOPERCALCULO"
        " JOIN FUNCLOCAL FLF ON FLF.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FLF.CODIGOFUNCCONTR = "
        "FPC.CODIGOFUNCCONTR"
        "  AND FLF.DATATRANSF = FPC.DATALOCAL" +
        std::string(kComuns) +
        " WHERE FPC.CODIGOEMPRESA = :pCodigoEmpresa AND FPC.CODIGOPERCALCULO = :pCodigoPerCalculo"
        " AND PC.DATAFINALFOLHA >= FPC.DATALOCAL" +
        filtros + " UNION SELECT " + kColunasFunc +
        " FROM RESCISAO R JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = R.CODIGOEMPRESA" +
        UltimoLocal("R.CODIGOEMPRESA", "R.CODIGOFUNCCONTR") + kComuns +
        SemImposto("R.CODIGOEMPRESA", "R.CODIGOFUNCCONTR") +
        " WHERE R.CODIGOEMPRESA = :pCodigoEmpresa AND PC.CODIGOPERCALCULO = :pCodigoPerCalculo"
        " AND R.DATAPGTORESC BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA AND R.TIPORESCISAO IN (3, 5)"
        " AND IC.CODIGOEMPRESA IS NULL" +
        filtros + " UNION SELECT " + kColunasFunc +
        " FROM SINDDISSIDIO D"
        " JOIN SINDDISSIDIOCALCULOPARCDET C ON D.CODIGOSINDDISSIDIO = C.CODIGOSINDDISSIDIOEMP"
        " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = C.CODIGOEMPRESA"
        "  AND PC.CODIGOSINDDISSIDIOEMP = C.CODIGOSINDDISSIDIOEMP" +
        UltimoLocal("C.CODIGOEMPRESA", "C.CODIGOFUNCCONTR") + kComuns +
        SemImposto("C.CODIGOEMPRESA", "C.CODIGOFUNCCONTR") +
        " WHERE C.CODIGOEMPRESA = :pCodigoEmpresa"
        " AND D.DATAHOMOLOGACAO BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA"
        " AND PC.DATAINICIALFOLHA <= :pCompet AND PC.DATAFINALFOLHA >= :pCompet AND IC.CODIGOEMPRESA IS "
        "NULL" +
        filtros + " ORDER BY 6, 1";
  }
  Abrir(FCurFuncPerCalculo, texto, *FParams);
}

// Sums health-plan values per contract, plan company, expense type and vacation. A value belongs
// to the month through its calculation period, or, when it has none, through a termination in the
// month or a vacation that starts or ends in it. A vacation from 25 February to 10 March therefore
// qualifies in both months. Values are added up but days take the maximum, so three rows of 20
// days still give 20.
void TmoxOContabilizacao::AbrirCursorPlanoSaude() {
  // The range begins at pCompet exactly as given, without going back to the start of the month, so
  // it covers a whole month only when pCompet is the first day. Three values serve all the
  // repeated parameter names: company, first date and last date.
  const TDateTime compet = Param("pCompet").AsDateTime();
  // A termination is tested with EXISTS, so that complementary terminations
  // of the contract do not count its values again.
  Abrir(
      FCurPlanoSaude,
      "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.CODIGOOUTEMP, F.TIPODESPESA, F.DATAINICIALFERIAS,"
      " RF.DATAFINALFERIAS, RF.DATAABONO, OEE.CODIGOTABCTB, CAST(SUM(F.VALOR) AS NUMERIC(14,2)) AS VALOR,"
      " MAX(F.DIASFERIAS) AS DIASFERIAS, MAX(F.DIASABONO) AS DIASABONO"
      " FROM CALCULOFUNCPLANOSAUDE F"
      " JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = F.CODIGOOUTEMP"
      " JOIN OUTRAEMPEMP OEE ON OEE.CODIGOEMPRESA = F.CODIGOEMPRESA AND OEE.CODIGOOUTEMP = F.CODIGOOUTEMP"
      " JOIN CFGEMPRESAMOX CFG ON CFG.CODIGOEMPRESA = F.CODIGOEMPRESA"
      " JOIN TABELACONTABIL TC ON TC.CODIGOTABCTB = OEE.CODIGOTABCTB"
      "  AND TC.CODIGOGRUPOTABELACONTABIL = CFG.CODIGOGRUPOTABELACONTABIL"
      " LEFT JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = F.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
      "F.CODIGOPERCALCULO"
      " LEFT JOIN RECIBOFERIAS RF ON RF.CODIGOEMPRESA = F.CODIGOEMPRESA AND RF.CODIGOFUNCCONTR = "
      "F.CODIGOFUNCCONTR"
      "  AND RF.DATAINICIALFERIAS = F.DATAINICIALFERIAS"
      " WHERE F.CODIGOEMPRESA = :pCodigoEmpresa"
      " AND (PC.COMPET BETWEEN :pDataInicial AND :pDataFinal"
      "  OR (F.CODIGOPERCALCULO IS NULL AND EXISTS (SELECT 1 FROM RESCISAO R WHERE R.CODIGOEMPRESA = "
      "F.CODIGOEMPRESA"
      "   AND R.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND R.DATARESC BETWEEN :pDataInicial AND :pDataFinal))"
      "  OR (F.CODIGOPERCALCULO IS NULL AND (F.DATAINICIALFERIAS BETWEEN :pDataInicial AND :pDataFinal"
      "   OR RF.DATAFINALFERIAS BETWEEN :pDataInicial AND :pDataFinal)))" +
          condFuncs_ +
          " GROUP BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.CODIGOOUTEMP, F.TIPODESPESA, F.DATAINICIALFERIAS,"
          " RF.DATAFINALFERIAS, RF.DATAABONO, OEE.CODIGOTABCTB"
          " ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.CODIGOOUTEMP, F.DATAINICIALFERIAS",
      VarArrayOf({Param("pCodigoEmpresa").AsInteger(), Variant::FromDate(compet),
                  Variant::FromDate(EndOfTheMonth(compet))}));
}

// Finds the contracts with a vacation starting in the month of pCompet whose receipt has
// PAGAADTO13 set to '1'. The join to FUNCLOCAL is there for the establishment condition and has no
// date limit, so it yields one row per location of the contract; DISTINCT reduces them to one.
void TmoxOContabilizacao::AbrirCursorReciboFerias() {
  const TDateTime compet = Param("pCompet").AsDateTime();
  Abrir(
      FCurReciboFerias,
      "SELECT DISTINCT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR FROM RECIBOFERIAS F"
      " JOIN FUNCLOCAL FLF ON FLF.CODIGOEMPRESA = F.CODIGOEMPRESA AND FLF.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
      " WHERE F.CODIGOEMPRESA = :pCOdigoEmpresa AND F.DATAINICIALFERIAS BETWEEN :pDataInicial AND :pDataFinal"
      " AND F.PAGAADTO13 = '1'" +
          condEstabs_ + condFuncs_ + " ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR",
      VarArrayOf({Param("pCodigoEmpresa").AsInteger(), Variant::FromDate(compet),
                  Variant::FromDate(EndOfTheMonth(compet))}));
}

// Positions the tax rows on the current employee without a query per employee: the period's rows
// are loaded once and then narrowed to a range.
void TmoxOContabilizacao::AbrirCursorImpostoCalculo() {
  // Only a null cursor causes a load, so on a change of period the pointer has to be reset first,
  // or the rows of the earlier period stay in use. The loader must leave the cursor set, as the
  // next line dereferences it.
  if (!FCurImpostoCalculo) LerCalculosDoPeriodo();
  FaixaDoEmpregado(*FCurImpostoCalculo);
}

// Works like AbrirCursorImpostoCalculo and shares its loader, but tests and narrows its own
// cursor, so the range set on one does not depend on the other having been opened.
void TmoxOContabilizacao::AbrirCursorEncontraCalculoRateio() {
  if (!FCurEncontraCalculoRateio) LerCalculosDoPeriodo();
  FaixaDoEmpregado(*FCurEncontraCalculoRateio);
}
