// Teacher inputs of the run, read once for every employee of the run: class
// hours per class type, the class value, reductions (resilição), write-offs
// by status and the weekly class schedule of the period.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// A linear search over a short list of codes; an empty list gives false, so a type that is not
// listed always takes the caller's other branch.
bool Entre(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (v == x) return true;
  return false;
}

// The time of day is cut off before the date becomes SQL text, so every literal built here stands
// for a whole day.
std::string Data(pl::TDateTime d) { return pl::DataParaSQL(pl::DateOf(d)); }

// Counts back to the Monday on or before the date, taking Monday as day 1 and Sunday as day 7: a
// Wednesday (3) goes back 2 days and a Monday stays where it is.
pl::TDateTime SegundaFeira(pl::TDateTime d) { return pl::DateOf(d) - (pl::DayOfTheWeek(d) - 1); }
// Counts forward to the Sunday that closes the same week: a Wednesday (3) moves on 7 - 3 = 4 days
// and a Sunday stays.
pl::TDateTime Domingo(pl::TDateTime d) { return pl::DateOf(d) + (7 - pl::DayOfTheWeek(d)); }

// The class salary FSP of the class type: the greatest start date that
// passes `testeData` (on FS) and, of that date, the greatest salary sequence.
std::string CondicaoValorAula(const std::string& testeData) {
  // The text is correlated to the alias FSP, so the query that receives it must have
  // FUNCSALARIOPROF under that name. The parentheses around `testeData` keep an OR inside it from
  // escaping the employee and class-type conditions. The second subquery needs no date test, since
  // the date is already fixed. With rows of 1 March (sequences 1 and 2) and 1 June (sequence 1)
  // and a limit of 31 May, the row of 1 March with sequence 2 is chosen.
  return "FSP.DATAINICIAL = (select max(FS.DATAINICIAL) from FUNCSALARIOPROF FS "
         "where FS.CODIGOEMPRESA = FSP.CODIGOEMPRESA and FS.CODIGOFUNCCONTR = FSP.CODIGOFUNCCONTR "
         "and FS.CODIGOPROFTIPOAULA = FSP.CODIGOPROFTIPOAULA and (" +
         testeData +
         ")) and FSP.SEQFUNCSALARIO = (select max(FS2.SEQFUNCSALARIO) from FUNCSALARIOPROF FS2 "
         "where FS2.CODIGOEMPRESA = FSP.CODIGOEMPRESA and FS2.CODIGOFUNCCONTR = FSP.CODIGOFUNCCONTR "
         "and FS2.CODIGOPROFTIPOAULA = FSP.CODIGOPROFTIPOAULA and FS2.DATAINICIAL = FSP.DATAINICIAL)";
}

// The limit is inclusive, so a salary starting on :Data itself counts. A query that uses this
// condition must be run with the parameter list that holds Data.
std::string BuscarSQLMaxHistoricoSalarialNormal() { return CondicaoValorAula("FS.DATAINICIAL <= :Data"); }

// Needs the alias FC in the query. The sum is null when either index is null, because SQL addition
// does not treat null as zero.
const char* const kIndices =
    "FC.INDICESEMANAL, FC.INDICEDSR, CAST((FC.INDICEDSR + FC.INDICESEMANAL) AS NUMERIC(13,3)) INDICESEMANALDSR";

}  // namespace

// When the flag is off nothing is run: the cursors and the map pointers keep whatever they held
// before, so their readers must depend on the same flag.
void TmoxOCalculo::carregarSQLProfessor() {
  if (FContainer->FUtilCalcProf) SQLProfessores();
}

// Returns a fragment that starts with "and" and expects the alias FC and the parameter :Data. It
// takes rows of status 2 that ended in an earlier month of the year: with a period and FCompet in
// June, ends from January to May pass, and with FCompet in January none do. The "not exists" drops
// a row that is itself the latest of its class type among those starting up to :Data.
std::string TmoxOCalculo::FiltrarTipoAulaBaixaManual() {
  const TCalculoContainer& c = *FContainer;
  return " and {EXTRACT(YEAR, FC.DataFinal)} = " + std::to_string(pl::YearOf(c.FDataInicial)) +
         " and {EXTRACT(MONTH, FC.DataFinal)} < " + std::to_string(pl::MonthOf(c.FCompet)) +
         " and coalesce(FC.Status, 0) = 2 and not exists (select 1 from FUNCCONTRATOPROF FCS "
         "where FCS.CODIGOEMPRESA = FC.CODIGOEMPRESA and FCS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "and FCS.CODIGOPROFTIPOAULA = FC.CODIGOPROFTIPOAULA and FCS.DATAINICIAL = FC.DATAINICIAL "
         "and FCS.STATUS = FC.STATUS and FCS.DATAINICIAL = (select max(FCC.DATAINICIAL) from FUNCCONTRATOPROF FCC "
         "where FCC.CODIGOEMPRESA = FCS.CODIGOEMPRESA and FCC.CODIGOFUNCCONTR = FCS.CODIGOFUNCCONTR "
         "and FCC.CODIGOPROFTIPOAULA = FCS.CODIGOPROFTIPOAULA" +
         SQLDesconsiderarMotvReducaoJornada("FCC") + " and FCC.DATAINICIAL <= :Data)) ";
}

// A status 2 row passes in one of two ways: it ended in an earlier month of the year, or it has an
// end date and the latest start of its class type within an acquisition period that has a matching
// vacation receipt. A receipt matches when its vacation starts in the period, ends in it or spans
// it; for a period of 1 to 30 June, 20 May to 5 June matches by its end and 20 May to 10 July by
// spanning. TipoRecibo 3 matches whatever the dates.
std::string TmoxOCalculo::FiltrarTipoAulaBaixaManualPeriodoAquisitivo() {
  const TCalculoContainer& c = *FContainer;
  const std::string di = Data(c.FDataInicial);
  const std::string df = Data(c.FDataFinal);
  return " and coalesce(FC.Status, 0) = 2 and (({EXTRACT(YEAR, FC.DataFinal)} = " +
         std::to_string(pl::YearOf(c.FDataInicial)) + " and {EXTRACT(MONTH, FC.DataFinal)} < " +
         std::to_string(pl::MonthOf(c.FCompet)) +
         ") or exists (select 1 from FUNCCONTRATOPROF FCS "
         "where FCS.CODIGOEMPRESA = FC.CODIGOEMPRESA and FCS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "and FCS.CODIGOPROFTIPOAULA = FC.CODIGOPROFTIPOAULA and FCS.DATAINICIAL = FC.DATAINICIAL "
         "and FCS.STATUS = FC.STATUS and FCS.DATAFINAL is not null "
         "and FCS.DATAINICIAL = (select max(FCC.DATAINICIAL) from FUNCCONTRATOPROF FCC "
         "join PERIODOAQUIS PA on PA.CODIGOEMPRESA = FCC.CODIGOEMPRESA and PA.CODIGOFUNCCONTR = FCC.CODIGOFUNCCONTR "
         "join RECIBOFERIAS RF on RF.CODIGOEMPRESA = PA.CODIGOEMPRESA and RF.CODIGOFUNCCONTR = PA.CODIGOFUNCCONTR "
         "and RF.DATAINICIAL = PA.DATAINICIAL "
         "where FCC.CODIGOEMPRESA = FCS.CODIGOEMPRESA and FCC.CODIGOFUNCCONTR = FCS.CODIGOFUNCCONTR "
         "and FCC.CODIGOPROFTIPOAULA = FCS.CODIGOPROFTIPOAULA" +
         SQLDesconsiderarMotvReducaoJornada("FCC") + " and ((RF.DataInicialFerias between " + di + " and " + df +
         ") or (RF.DataFinalFerias between " + di + " and " + df + ") or (RF.DataInicialFerias < " + di +
         " and RF.DataFinalFerias > " + df +
         ") or RF.TipoRecibo = 3) AND FCC.DATAINICIAL between PA.DataInicial and pa.datafinal) )) ";
}

// Rebuilds the cursors one after another, and the order matters: the parameter and the shared SQL
// fragments come first because later queries are assembled from them. Each cursor is destroyed
// before it is replaced, so a map pointer taken from the old one must be taken again right after
// the new query.
void TmoxOCalculo::SQLProfessores() {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  const std::string di = Data(c.FDataInicial);
  const std::string df = Data(c.FDataFinal);
  const std::string ys = Data(pl::StartOfTheYear(c.FDataInicial));

  // 1. :Data and the status filter.
  pl::TParams& prm = FParametros->Lista("prmData");
  // The list is fetched by name and may already hold its parameter, so Data is added only when the
  // list is empty; the value is then overwritten on each call with the last day of the period.
  if (prm.Count() == 0) prm.Add("Data", pl::ftDate);
  prm.Items(0).SetAsDate(pl::DateOf(c.FDataFinal));
  // This filter goes into both forms of the class-hours query in step 4. While a reduction is
  // being calculated the last branch applies whatever the type. In the branches with a status list
  // a null status is left out, since coalesce turns it into 0, which is not listed, and a plain IN
  // never accepts null. The branch for 60 and 61 sets no dates of its own; the start is still
  // limited by `ultimoInicio`.
  std::string s;
  if (!c.FCalculandoResilicao && Entre(tipo, {20, 21, 23}))
    s = " and (FC.DataInicial <= :Data  and (FC.DataFinal >= " + ys +
        " or FC.DataFinal is null)  and coalesce(FC.Status, 0) in (1, 2, 5, 6)) ";
  else if (!c.FCalculandoResilicao && Entre(tipo, {50, 52}))
    s = " and (FC.DataInicial <= :Data  and (FC.DataFinal >= " + Data(c.FDataInicioPerAquis) +
        " or FC.DataFinal is null)  and coalesce(FC.Status, 0) in (1, 2, 5, 6)) ";
  else if (!c.FCalculandoResilicao && Entre(tipo, {60, 61}))
    s = " AND (FC.STATUS IN(1, 2, 4, 6))";
  else
    s = " AND (FC.DataInicial <= :Data and (FC.DataFinal >= " + di + " or FC.DataFinal is null))";

  // The class value of a reduction: from the history recorded with the
  // competence in collective-agreement and vacation periods.
  const std::string valorResilicao =
      c.PeriodoEhDissidioColetivoOUFerias()
          ? CondicaoValorAula(PegarSQLHistCalculoMensal("FS.DATAINICIAL", "DATASALARIO", "FSP",
                                                        "FS.DATAINICIAL <= :Data", ""))
          : BuscarSQLMaxHistoricoSalarialNormal();
  // Gives one line per reduction item, not per employee, so an employee with several items or
  // reductions appears several times.
  const std::string joinResilicao =
      "from CLCFOLHA TMP join RESILICAO R on R.CODIGOEMPRESA = TMP.CODIGOEMPRESA "
      "and R.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "join RESILICAOITEM RI on RI.CODIGOEMPRESA = R.CODIGOEMPRESA and RI.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
      "and RI.SEQ = R.SEQ ";
  // Begins without the join keyword so that each query chooses its own: step 2 puts "left join"
  // before it, steps 3 and 4 put "join".
  const std::string joinResilicaoFC =
      "FUNCCONTRATOPROF FC on FC.CODIGOEMPRESA = RI.CODIGOEMPRESA and FC.CODIGOFUNCCONTR = RI.CODIGOFUNCCONTR "
      "and FC.CODIGOPROFTIPOAULA = RI.CODIGOPROFTIPOAULA and FC.DATAINICIAL = RI.DATAINICIAL" +
      SQLDesconsiderarMotvReducaoJornada("FC") + " ";
  // The class-value condition sits in the ON part of a left join, so an item with no salary row
  // keeps its line with a null VALORAULA; moved to the WHERE it would remove the line. The
  // fragment ends inside the WHERE, so whatever follows must start with "and".
  const std::string joinValorResilicao =
      "left join FUNCSALARIOPROF FSP on FSP.CODIGOEMPRESA = RI.CODIGOEMPRESA "
      "and FSP.CODIGOFUNCCONTR = RI.CODIGOFUNCCONTR and FSP.CODIGOPROFTIPOAULA = RI.CODIGOPROFTIPOAULA and " +
      valorResilicao +
      " left join PROFTIPOAULA TA on TA.CODIGOPROFTIPOAULA = RI.CODIGOPROFTIPOAULA "
      "where TMP.IDCalculo = %0:d  %1:S ";

  // 2. Class-type rows reduced in the period.
  if (Entre(tipo, {1, 5, 6, 7, 60, 61})) {
    // Only the types listed rebuild this cursor; for the others it is left as it was.
    pl::DestruirSQL(c.FcurResilicao);
    // The hours come from RI, so they are the hours taken away and not those that remain. An item
    // without a matching class row has a null FC.DATAFINAL and fails the date range. The parameter
    // list is passed because the class-value condition can contain :Data.
    c.FcurResilicao = ExecutarSQLTemp(
        "select TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR, RI.CODIGOPROFTIPOAULA, FC.DATAINICIAL, FC.DATAFINAL, "
        "RI.QTDEHORADIURNA, RI.QTDEHORANOTURNA, FSP.VALORAULA, TA.DESCRPROFTIPOAULA, " +
            std::string(kIndices) + ", R.DIASTRAB " + joinResilicao + "left join " + joinResilicaoFC +
            joinValorResilicao + "and FC.DATAFINAL between " + di + " and " + df + " order by 1,2,3,4",
        "FuncContratoProf", &prm, true, false, {});
  }

  // 3. Class-type rows reduced in the year up to the period's end.
  pl::DestruirSQL(c.FcurFuncProfResilicao);
  // The distinct is needed because two reduction items can point to the same class row. Only
  // literal dates are used, hence the empty parameter argument. For a June period this covers ends
  // from 1 January to 30 June, where step 2 covers June alone.
  c.FcurFuncProfResilicao = ExecutarSQLTemp(
      "select distinct FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.CODIGOPROFTIPOAULA, FC.DATAINICIAL, FC.DATAFINAL " +
          joinResilicao + "join " + joinResilicaoFC + "where TMP.IDCalculo = %0:d  %1:S and FC.DataFinal Between " +
          ys + " and " + df + " order by 1, 2, 3, 4",
      "curFuncProfResilicao", pl::Variant(), true, false, {});
  MapFuncProfResilicao = &c.FcurFuncProfResilicao->Map<TMapFuncProfResilicao>();

  // 4. Class hours valid at :Data.
  std::string texto;
  // Both branches give the same column names, since one map type reads the result of either. Here
  // a contract row of 20 day hours with a reduction of 5 gives 15, and null hours on either side
  // give null. The reduction must be dated exactly on the last day of the period, because that is
  // the value of :Data.
  if (c.FCalculandoResilicao) {
    // The hours left after the reduction dated :Data.
    texto = "select TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR, FC.CODIGOPROFTIPOAULA, FC.DATAINICIAL, FC.DATAFINAL, "
            "FC.DATAINICIAL DATAINICIALPARAAVO, FC.DATAFINAL DATAFINALPARAAVO, "
            "CAST((FC.QTDEHORADIURNA - RI.QTDEHORADIURNA) AS DECIMAL(18, 10)) QTDEHORADIURNA, "
            "CAST((FC.QTDEHORANOTURNA - RI.QTDEHORANOTURNA) AS DECIMAL(18, 10)) QTDEHORANOTURNA, FSP.VALORAULA, "
            "TA.DESCRPROFTIPOAULA, " +
            std::string(kIndices) + ", TA.CODIGOTIPOAULA CODIGOTIPOAULAANT, TA.INSALUBRE, FC.STATUS " +
            joinResilicao + "join " + joinResilicaoFC + joinValorResilicao + s +
            " AND NOT FC.DATAFINAL IS NULL  AND R.DATARESILICAO = :Data  order by 1, 2, 3, 4";
  } else {
    // Each of the three choices must yield text that can follow a WHERE condition directly. The
    // effect-date rule is tested first, so it wins when the period also counts as a collective
    // agreement or vacation one.
    std::string valor;
    if (c.CalcularHistoricoPelaDataEfeito()) {
      // The salary row with the latest effect date of the agreement's
      // homologation month, or the usual one when that month has none.
      const pl::TDateTime mes = pl::StartOfTheMonth(c.FDataHomolog);
      // These bounds are applied to DataInicial of the salary row, not to its effect date: a
      // homologation on 18 May gives 1 to 31 May.
      const std::string noMes = "between " + Data(mes) + " and " + Data(pl::EndOfTheMonth(mes));
      // In the first half FS is the FUNCSALARIO row joined below; inside the fallback condition FS
      // is the subquery's own FUNCSALARIOPROF, which hides the outer one. When the left join finds
      // no FUNCSALARIO row, the first half cannot be true and only the fallback can let the line
      // through.
      valor = " and((FS.DataEfeito is not null and FS.DataEfeito = (select max(FS2.DataEfeito) from FUNCSALARIO FS2 "
              "where FS2.CODIGOEMPRESA = FS.CODIGOEMPRESA and FS2.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR "
              "and FS2.DataEfeito <= :Data and FS2.DataInicial " +
              noMes +
              ") and FS.SEQ = (select max(FS3.SEQ) from FUNCSALARIO FS3 where FS3.CODIGOEMPRESA = FS.CODIGOEMPRESA "
              "and FS3.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR and FS3.DataEfeito = FS.DataEfeito and FS3.DataInicial " +
              noMes +
              ")) or (not exists (select 1 from FUNCSALARIO FS4 where FS4.CODIGOEMPRESA = FC.CODIGOEMPRESA "
              "and FS4.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR and FS4.DataEfeito is not null and FS4.DataInicial " +
              noMes + ") and " + BuscarSQLMaxHistoricoSalarialNormal() + ")) ";
    } else if (c.PeriodoEhDissidioColetivoOUFerias()) {
      valor = PegarSQLHistCalculoMensal("FSP.DATAINICIAL", "DATASALARIO", "FSP",
                                        BuscarSQLMaxHistoricoSalarialNormal(), " AND ");
    } else {
      // The helper returns a bare condition, so the connecting word is added here.
      valor = " AND " + BuscarSQLMaxHistoricoSalarialNormal();
    }
    // FUNCSALARIOPROF is an inner join here, so a class type without a salary row gives no line at
    // all, unlike in the reduction queries. FUNCSALARIO is tied to the same start date and
    // sequence, which is what lets `valor` test the effect date of that very salary.
    const std::string joinValor =
        "from CLCFOLHA TMP join FUNCCONTRATOPROF FC on FC.CODIGOEMPRESA = TMP.CODIGOEMPRESA "
        "and FC.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
        "join FUNCSALARIOPROF FSP on FSP.CODIGOEMPRESA = FC.CODIGOEMPRESA and FSP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
        "and FSP.CODIGOPROFTIPOAULA = FC.CODIGOPROFTIPOAULA "
        "left join PROFTIPOAULA TA on TA.CODIGOPROFTIPOAULA = FC.CODIGOPROFTIPOAULA "
        "left join FUNCSALARIO FS on FS.CODIGOEMPRESA = FSP.CODIGOEMPRESA and FS.CODIGOFUNCCONTR = FSP.CODIGOFUNCCONTR "
        "and FS.DATAINICIAL = FSP.DATAINICIAL and FS.SEQ = FSP.SEQFUNCSALARIO "
        "where TMP.IDCalculo = %0:d  %1:S " +
        valor;
    // Keeps one start date per class type: with rows starting on 1 February and 1 August and :Data
    // on 30 June, the February row is taken. A later row replaces the earlier one from the day it
    // starts.
    const std::string ultimoInicio =
        "  AND FC.DATAINICIAL = (SELECT MAX(FCC.DATAINICIAL) from FUNCCONTRATOPROF FCC "
        "where FCC.CODIGOEMPRESA = FC.CODIGOEMPRESA and FCC.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
        "and FCC.CODIGOPROFTIPOAULA = FC.CODIGOPROFTIPOAULA" +
        SQLDesconsiderarMotvReducaoJornada("FCC") + " AND FCC.DATAINICIAL <= :Data) ";
    // Rows written off: no hours, their own end and status.
    const std::string colunasBaixa =
        "select TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR, FC.CODIGOPROFTIPOAULA, FC.DATAINICIAL, FC.DATAFINAL, "
        "FC.DATAINICIAL DATAINICIALPARAAVO, FC.DATAFINAL DATAFINALPARAAVO, CAST(0 AS DECIMAL(18, 10)) "
        "QTDEHORADIURNA, CAST(0 AS DECIMAL(18, 10)) QTDEHORANOTURNA, FSP.VALORAULA, TA.DESCRPROFTIPOAULA, " +
        std::string(kIndices) + ", TA.CODIGOTIPOAULA CODIGOTIPOAULAANT, TA.INSALUBRE, CAST(FC.STATUS AS SMALLINT) STATUS ";
    // Part 1: the row valid at :Data; a row ending after :Data is reported
    // open (no end) and in force (status 1).
    texto = "select TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR, FC.CODIGOPROFTIPOAULA, FC.DATAINICIAL, "
            "case when FC.DATAFINAL > :Data then null else FC.DATAFINAL end DATAFINAL, "
            "FC.DATAINICIAL DATAINICIALPARAAVO, "
            "case when FC.DATAFINAL > :Data then null else FC.DATAFINAL end DATAFINALPARAAVO, "
            "CAST(FC.QTDEHORADIURNA AS DECIMAL(18, 10)) QTDEHORADIURNA, "
            "CAST(FC.QTDEHORANOTURNA AS DECIMAL(18, 10)) QTDEHORANOTURNA, FSP.VALORAULA, TA.DESCRPROFTIPOAULA, " +
            std::string(kIndices) +
            ", TA.CODIGOTIPOAULA CODIGOTIPOAULAANT, TA.INSALUBRE, "
            "CAST(case when FC.DATAFINAL > :Data and FC.DATAFINAL is not null then 1 else FC.STATUS end AS SMALLINT) "
            "STATUS " +
            joinValor + ultimoInicio + s;
    if (!Entre(tipo, {20, 21, 23}))
      texto += " union " + colunasBaixa + joinValor + ultimoInicio + FiltrarTipoAulaBaixaManual();
    // The parts of a union must agree in column order and type, which is why hours and status are
    // cast alike in all of them; a column added to one must be added to the others. This part has
    // its own joins, without FUNCSALARIO, so it cannot take `valor`, whose effect-date form refers
    // to that table.
    if (tipo == tncfNormal)
      // Part 2: rows written off by hand during the acquisition period of a
      // vacation of the period.
      texto += " union " + colunasBaixa +
               "from CLCFOLHA TMP join FUNCCONTRATOPROF FC on FC.CODIGOEMPRESA = TMP.CODIGOEMPRESA "
               "and FC.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
               "join FUNCSALARIOPROF FSP on FSP.CODIGOEMPRESA = FC.CODIGOEMPRESA "
               "and FSP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR and FSP.CODIGOPROFTIPOAULA = FC.CODIGOPROFTIPOAULA "
               "left join PROFTIPOAULA TA on TA.CODIGOPROFTIPOAULA = FC.CODIGOPROFTIPOAULA "
               "where TMP.IDCalculo = %0:d  %1:S "
               "and FSP.DATAINICIAL = (select max(FS.DATAINICIAL) from FUNCSALARIOPROF FS "
               "where FS.CODIGOEMPRESA = FSP.CODIGOEMPRESA and FS.CODIGOFUNCCONTR = FSP.CODIGOFUNCCONTR "
               "and FS.CODIGOPROFTIPOAULA = FSP.CODIGOPROFTIPOAULA and FS.DATAINICIAL <= :Data) "
               "AND FC.DATAINICIAL = (SELECT MAX(FCC.DATAINICIAL) from FUNCCONTRATOPROF FCC "
               "where FCC.CODIGOEMPRESA = FC.CODIGOEMPRESA and FCC.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
               "and FCC.CODIGOPROFTIPOAULA = FC.CODIGOPROFTIPOAULA AND FCC.DATAINICIAL <= :Data) " +
               FiltrarTipoAulaBaixaManualPeriodoAquisitivo();
    // The sort applies to the whole union, so it has to come after the last part, and it uses
    // column positions: company, contract, class type and start date.
    texto += " order by 1,2,3,4";
  }
  // The clone is let go before the data set it was made from is destroyed, and it is made again
  // only once the new one exists.
  c.FClonecurFuncContratoProf.reset();
  pl::DestruirSQL(c.FcurFuncContratoProf);
  c.FcurFuncContratoProf = ExecutarSQLTemp(texto, "FuncContratoProf", &prm, true, false, {});
  MapFuncContratoProf = &c.FcurFuncContratoProf->Map<TMapFuncContratoProf>();
  c.FClonecurFuncContratoProf = pl::CloneCDS(*c.FcurFuncContratoProf, false);
  // The clone has a map of its own, which must be renewed together with the clone.
  MapCloneFuncContratoProf = &c.FClonecurFuncContratoProf->Map<TMapFuncContratoProf>();

  // 5. Rows by status, each followed by a later row of its class type.
  auto porStatus = [&](std::unique_ptr<pl::TnClientDataSet>& cursor, const char* nome, int status,
                       const std::string& desde, const char* posterior) {
    // Destroying the cursor here leaves the caller's map pointer out of date, so each call below
    // is followed by a new assignment of the map.
    pl::DestruirSQL(cursor);
    // Lists rows that overlap the range from `desde` to the period's end; an open row fails the
    // end-date test. `posterior` must also close the parenthesis opened by "exists(". A row from 1
    // March to 15 June is listed for June if another row of its class type starts on 16 June, and
    // is left out if none follows. The later row may start after the period.
    cursor = ExecutarSQLTemp(
        "select FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.CODIGOPROFTIPOAULA, FC.DATAINICIAL, FC.DATAFINAL, "
        "FC.QTDEHORADIURNA, FC.QTDEHORANOTURNA, FC.INDICESEMANAL, FC.STATUS "
        "from CLCFOLHA TMP join FUNCCONTRATOPROF FC on FC.CODIGOEMPRESA = TMP.CODIGOEMPRESA "
        "and FC.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
        "where TMP.IDCalculo = %0:d  %1:S and FC.DataInicial <=  " +
            df + " and FC.DataFinal >= " + desde +
            " and exists(select 1 from FUNCCONTRATOPROF FP where FP.CODIGOEMPRESA = FC.CODIGOEMPRESA "
            "and FP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR and FP.CODIGOPROFTIPOAULA = FC.CODIGOPROFTIPOAULA" +
            SQLDesconsiderarMotvReducaoJornada("FP") + posterior + " and coalesce(FC.Status, 0) =  " +
            std::to_string(status) +
            " order by FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.CODIGOPROFTIPOAULA, FC.DATAINICIAL",
        nome, pl::Variant(), true, false, {});
  };
  // This status looks back only to the start of the period, while the three below look back to 1
  // January of its year: in a June run an end in March is out of range here but in range for them.
  porStatus(c.FcurFuncContratoProfBaixaManual, "curFuncContratoProfBaixaManual", 2, di,
            "  and FP.DataInicial > FC.DataFinal)");
  MapFuncContratoProfBaixaManual = &c.FcurFuncContratoProfBaixaManual->Map<TMapFuncContratoProfBaixaManual>();
  porStatus(c.FcurFuncProfAltEscala, "curFuncProfAltEscala", 6, ys, "  and FP.DataInicial > FC.DataFinal)");
  MapFuncContratoProfAlteracaoEscala = &c.FcurFuncProfAltEscala->Map<TMapFuncContratoProfBaixaAlteracao>();
  porStatus(c.FcurFuncProfBaixaParcial, "curFuncProfBaixaParcial", 5, ys, "  and FP.DataInicial > FC.DataFinal)");
  MapFuncContratoProfBaixaParcial = &c.FcurFuncProfBaixaParcial->Map<TMapFuncContratoProfBaixaAlteracao>();
  // The comparison is "at or after" here, so a new row that starts on the very day the old one
  // ends counts as its successor; the other calls require a later day.
  porStatus(c.FcurFuncProfBaixaResilicao, "curFuncProfBaixaResilicao", 3, ys,
            "  and FP.DataInicial >= FC.DataFinal)");
  MapFuncContratoProfBaixaResilicao = &c.FcurFuncProfBaixaResilicao->Map<TMapFuncContratoProfBaixaAlteracao>();

  // 6. Class schedule of the weeks of the period: the schedule in force
  // before the first Monday and those starting up to the last Sunday.
  const std::string segunda = Data(SegundaFeira(c.FDataInicial));
  // Both limits are widened to whole weeks: a period of 1 to 31 May 2024, Wednesday to Friday, is
  // read from Monday 29 April to Sunday 2 June.
  const std::string domingo = Data(Domingo(c.FDataFinal));
  // Shared by both halves of the union below, so their columns always agree; it ends in the WHERE,
  // ready for an "and".
  const std::string colunas =
      "select TMP.CodigoEmpresa, A.CodigoFuncContr, A.CodigoProfTipoAula, A.DataInicial, A.DiaSemana, "
      "A.QtdeHoraDiurna, A.QtdeHoraNoturna, A.CodigoHorario "
      "from CLCFOLHA TMP join FuncEscalaProfDet A on A.CodigoEmpresa = TMP.CodigoEmpresa "
      "and A.CodigoFuncContr = TMP.CodigoFuncContr "
      "where TMP.IDCalculo = %0:d  %1:S ";
  pl::DestruirSQL(c.FcurFuncEscalaDet);
  // The first half takes starts strictly before the Monday and the second takes starts from that
  // Monday on, so no row comes twice and "union all" is enough. The latest earlier start is looked
  // up in FuncEscalaProf per contract, not per class type, so one schedule date serves all its
  // class types. With schedules of 1 February, 1 April and 13 May and a Monday of 29 April, those
  // of 1 April and 13 May are returned.
  c.FcurFuncEscalaDet = ExecutarSQLTemp(
      colunas +
          "and A.DataInicial = (select max(B.DataInicial) from FuncEscalaProf B "
          "where B.CodigoEmpresa = A.CodigoEmpresa and B.CodigoFuncContr = A.CodigoFuncContr and B.DataInicial < " +
          segunda + ") union all " + colunas + "and A.DataInicial between " + segunda + " and " + domingo +
          " order by 1, 2, 3, 4, 5",
      "FuncEscalaDet", pl::Variant(), true, false, {});
}
