// Inputs read after the earlier results of the run's employees were removed:
// vacation discounts and events, terminations and their apportionment,
// teacher reductions, intermittent-work receipts, the tax-calculation keys,
// the private pension bases of the period and the last calculation sequence
// of each employee.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Linear search of the list; an empty list gives false. The type gates further down use it, so a
// calculation type missing from a list simply skips that step.
bool Entre(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (v == x) return true;
  return false;
}

// Cuts the time of day before writing the literal, so month ends and other moments all become
// plain day bounds. The result is pasted into the SQL text, not bound as a parameter.
std::string Data(pl::TDateTime d) { return pl::DataParaSQL(pl::DateOf(d)); }

// Sums of values are wider on PostgreSQL.
std::string NumericoBase() {
  // Both types keep nine decimals; the wider one leaves eighteen digits before the point instead
  // of nine. With no connection object the narrower type is used, so the SQL can still be built.
  const pl::TnDMConexao* con = pl::nDMConexao();
  return con != nullptr && con->PegarTipoCon() == pl::TTipoCon::PostgreSQL ? "numeric(27,9)" : "numeric(18,9)";
}

// First and last day of the month of a date column (brace escapes).
std::string PrimeiroDiaMes(const std::string& coluna) {
  // Subtracts the day number and adds one: for 17 March it moves by -17 + 1 = -16 days and lands
  // on 1 March. The cast drops any time of day that the column carries.
  return "cast({TIMESTAMPADD(DAY, - {EXTRACT(DAY FROM " + coluna + ")} + 1, " + coluna + ")} as date)";
}
// Goes to the first of the month, adds a month and steps back one day: 17 February 2023 gives 1
// February, 1 March, then 28 February. Starting from the first keeps the month addition exact;
// adding a month to 31 January would already be cut to the end of February.
std::string UltimoDiaMes(const std::string& coluna) {
  return "cast({TIMESTAMPADD(DAY, -1, {TIMESTAMPADD(MONTH, 1, {TIMESTAMPADD(DAY, - {EXTRACT(DAY FROM " + coluna +
         ")} + 1, " + coluna + ")})})} as date)";
}

// The vacation of the receipt RF touches the period: it starts or ends in
// it, or spans it.
std::string FeriasNoPeriodo(const std::string& di, const std::string& df) {
  // The third alternative covers a vacation that has neither end inside the period: with 1 to 30
  // June, one from 20 May to 10 July matches only there. The outer parentheses keep the
  // alternatives together, because callers append this text after an "and".
  return "((RF.DataInicialFerias between " + di + " and " + df + ") or (RF.DataFinalFerias between " + di + " and " +
         df + ") or (RF.DataInicialFerias < " + di + " and RF.DataFinalFerias > " + df + "))";
}

// The discounts are chosen by the dates of their vacation, not by the run's calculation period;
// the period join only supplies its type. Inner joins drop a discount whose receipt, period or
// event is not found. For the complementary termination, with competence 1 June, a vacation ending
// 10 July yields 30 June and stays, while one ending 20 June yields 31 May and drops out. The %0:d
// and %1:S marks stay in the text for ExecutarSQLTemp.
std::string PegarSQLFeriasEvDcto(const TCalculoContainer& c) {
  const std::string di = Data(c.FDataInicial);
  const std::string df = Data(c.FDataFinal);
  std::string s =
      "select TMP.CodigoEmpresa, FED.CODIGOFUNCCONTR, FED.CODIGOEVENTO, FED.DATAINICIALFERIAS, "
      "COALESCE(FED.SEQRECIBOFERIAS, 1) SEQRECIBOFERIAS, FED.CODIGOPERCALCULO, FED.CODIGOPROFTIPOAULA, "
      "FED.BASEEVENTO, FED.REFEREVENTO, FED.VALOREVENTO, PC.CODIGOTIPOCALC, FED.DATAINICIAL, FED.SEQ, "
      "FED.ORIGEMDADO "
      "from CLCFOLHA TMP join FERIASEVDCTO FED on FED.CodigoEmpresa = TMP.CodigoEmpresa "
      "and FED.CodigoFuncContr = TMP.CodigoFuncContr "
      "join RECIBOFERIAS RF on RF.CodigoEmpresa = FED.CodigoEmpresa and RF.CodigoFuncContr = FED.CodigoFuncContr "
      "and RF.DataInicial = FED.DataInicial and RF.DataInicialFerias = FED.DataInicialFerias "
      "and RF.SeqReciboFerias = FED.SeqReciboFerias "
      "join PERIODOCALCULO PC on PC.CodigoEmpresa = FED.CodigoEmpresa and PC.CodigoPerCalculo = FED.CodigoPerCalculo "
      "join EVENTO E on E.CodigoEvento = FED.CodigoEvento "
      "where TMP.IDCalculo = %0:d  %1:S and " +
      FeriasNoPeriodo(di, df);
  // A complementary termination reads the vacation whose last month starts
  // after the competence.
  if (c.FCodigoTipoCalc == tncfRescisaoCompl)
    s += " AND ({TIMESTAMPADD(DAY, - {EXTRACT(DAY FROM RF.DATAFINALFERIAS)}, RF.DATAFINALFERIAS)}) > " +
         Data(c.FCompet);
  // The sort goes by column position: company, contract, event, vacation start, receipt sequence,
  // calculation period and class type. A column inserted among the first seven changes the order
  // of the rows.
  return s + " order by 1, 2, 3, 4, 5, 6, 7";
}

// Builds a union of two selects, or three for the provision in days. Termination receipts (type 3)
// need only a period of the competence, while the others must also pass the date tests. The
// branches must keep the same seventeen columns in the same order and with matching types; that is
// why the third one casts its calculation type and fills the calculation period and class type
// with typed nulls.
std::string PegarSQLFeriasEvDctoProv(const TCalculoContainer& c) {
  const std::string di = Data(c.FDataInicial);
  const std::string df = Data(c.FDataFinal);
  const std::string compet = Data(c.FCompet);
  const std::string colunas =
      "select TMP.CodigoEmpresa, FED.CodigoFuncContr, FED.DataInicial, E.CodigoEstrut, FED.CodigoEvento, "
      "RF.DataInicialFerias, RF.DataFinalFerias, Coalesce(FED.SeqReciboFerias, 1) SeqReciboFerias, RF.DataPgto, "
      "PC.CodigoTipoCalc, E.Tipoevento, FED.CodigoPerCalculo, FED.CodigoProfTipoAula, FED.BaseEvento, "
      "FED.ReferEvento, FED.ValorEvento, E.INCIDESOCIALCP "
      "from CLCFOLHA TMP join FERIASEVDCTO FED on FED.CodigoEmpresa = TMP.CodigoEmpresa "
      "and FED.CodigoFuncContr = TMP.CodigoFuncContr "
      "join RECIBOFERIAS RF on RF.CodigoEmpresa = FED.CodigoEmpresa and RF.CodigoFuncContr = FED.CodigoFuncContr "
      "and RF.DataInicial = FED.DataInicial and RF.DataInicialFerias = FED.DataInicialFerias "
      "and RF.SeqReciboFerias = FED.SeqReciboFerias "
      "join PERIODOCALCULO PC on PC.CodigoEmpresa = FED.CodigoEmpresa and PC.CodigoPerCalculo = FED.CodigoPerCalculo "
      "join EVENTO E on E.CodigoEvento = FED.CodigoEvento "
      "where TMP.IDCalculo = %0:d  %1:S ";
  // A first receipt starting in the period, any receipt ending in it or
  // spanning it, or a later receipt paid in it.
  std::string s = colunas + "and RF.TipoRecibo <> 3 and PC.compet = " + compet +
                  " and ((FED.SeqReciboFerias = 1 and RF.DataInicialFerias between " + di + " and " + df +
                  ") or (RF.DataFinalFerias between " + di + " and " + df + ") or (RF.DataInicialFerias < " +
                  di + " and RF.DataFinalFerias > " + df +
                  ") or (FED.SeqReciboFerias <> 1 and RF.DataPgto between " + di + " and " + df +
                  ")) union " + colunas + "and RF.TipoRecibo = 3 and PC.compet = " + compet;
  // The provision in days: a receipt whose vacation starts in the period and
  // that no payroll of the competence shows pays its own events, whole.
  if (c.FCalculandoProvisaoFeriasEmDias)
    s += " union select TMP.CodigoEmpresa, FE.CodigoFuncContr, FE.DataInicial, E.CodigoEstrut, "
         "FE.CodigoEvento, "
         "RF.DataInicialFerias, RF.DataFinalFerias, Coalesce(FE.SeqReciboFerias, 1) SeqReciboFerias, "
         "RF.DataPgto, "
         "cast(" +
         std::to_string(tncfFerias) +
         " as smallint), E.Tipoevento, cast(null as integer), "
         "cast(null as integer), FE.BaseEvento, FE.ReferEvento, FE.ValorEvento, E.INCIDESOCIALCP "
         "from CLCFOLHA TMP join FERIASEVENTO FE on FE.CodigoEmpresa = TMP.CodigoEmpresa "
         "and FE.CodigoFuncContr = TMP.CodigoFuncContr "
         "join RECIBOFERIAS RF on RF.CodigoEmpresa = FE.CodigoEmpresa and RF.CodigoFuncContr = "
         "FE.CodigoFuncContr "
         "and RF.DataInicial = FE.DataInicial and RF.DataInicialFerias = FE.DataInicialFerias "
         "and RF.SeqReciboFerias = FE.SeqReciboFerias "
         "join EVENTO E on E.CodigoEvento = FE.CodigoEvento "
         "where TMP.IDCalculo = %0:d  %1:S and RF.TipoRecibo <> 3 and RF.DataInicialFerias between " +
         di + " and " + df +
         " and not exists (select 1 from FERIASEVDCTO X join PERIODOCALCULO XP on XP.CodigoEmpresa = "
         "X.CodigoEmpresa and XP.CodigoPerCalculo = X.CodigoPerCalculo where X.CodigoEmpresa = "
         "RF.CodigoEmpresa "
         "and X.CodigoFuncContr = RF.CodigoFuncContr and X.DataInicial = RF.DataInicial and "
         "X.DataInicialFerias = RF.DataInicialFerias and X.SeqReciboFerias = RF.SeqReciboFerias and "
         "XP.compet = " +
         compet + ")";
  // One sort for the whole union, by position, since the branches take the same column from
  // different tables.
  return s + " order by 1, 2, 3, 4, 5, 6, 7, 8";
}

// Test of a receipt's type: any receipt but a termination one, or a
// termination receipt of an employee whose termination is of the period.
std::string ReciboNaoRescisao(const TCalculoContainer& c, const std::string& clausulaT) {
  // A termination receipt passes when the termination date falls in the period, when its payment
  // date does and clausulaT holds, or when the termination belongs to the run's own calculation
  // period. clausulaT must end with one closing parenthesis more than it opens, because it closes
  // the payment-date alternative opened here; without it the SQL is unbalanced.
  const std::string di = Data(c.FDataInicial);
  const std::string df = Data(c.FDataFinal);
  return " and (RF.TIPORECIBO <> 3 or (RF.TIPORECIBO = 3 and exists (select 1 from RESCISAO R "
         "where R.CodigoEmpresa = RF.CodigoEmpresa and R.CodigoFuncContr = RF.CodigoFuncContr "
         "and (R.DataResc between " +
         di + " and " + df + " or (R.DataPgtoResc between " + di + " and " + df + clausulaT +
         " or R.CodigoPerCalculo = " + pl::InteiroParaSQL(c.FCodigoPerCalc) + ")))) ";
}

// Nine columns with a trailing comma, spliced into the ordinary and the teacher select at the same
// place. They take positions 13 to 21, so the class type is column 22 and the original vacation
// start column 24, which the sort clauses name by number. Adding or removing one here means
// renumbering those.
const char* const kColunasReciboFerias =
    "RF.DiasFerias, RF.DiasAbono, RF.DataAbono, RF.PagaAdto13, RF.DiasDobroFerias, RF.DiasDobroAbono, "
    "RF.DescontParcela, RF.DescTaxaSind, RF.DescParVale, ";

// Joins up to two selects over the vacation receipts: the first receipt of each vacation, by
// vacation start, and the later ones, by payment date. The conditions on the later ones depend on
// the kind of run.
std::string PegarSQLFeriasEvento(const TCalculoContainer& c, const std::string& clausulaT) {
  const std::string di = Data(c.FDataInicial);
  const std::string df = Data(c.FDataFinal);
  // The two arguments are SQL expressions shown as vacation start and end, so a later payment can
  // appear under its payment month. The true start stays available as DataInicialFeriasORIG.
  auto colunas = [&](const std::string& inicioFerias, const std::string& fimFerias) {
    return "select TMP.CodigoEmpresa, FE.CodigoFuncContr, E.CodigoEstrut, FE.CodigoEvento, " + inicioFerias +
           " DataInicialFerias, RF.SeqReciboFerias, FE.DataInicial, " + fimFerias +
           " DataFinalFerias, RF.DataPgto, FE.BaseEvento, FE.ReferEvento, FE.ValorEvento, " + kColunasReciboFerias +
           "cast(null as Integer)  CodigoProfTipoAula, RF.PercentualReciboFerias, "
           "RF.DataInicialFerias DataInicialFeriasORIG "
           // From the run's contracts down to their events (outer joins, whose
           // order Firebird keeps; the event's key drops the rows missing).
           "from CLCFOLHA TMP left join RECIBOFERIAS RF on RF.CodigoEmpresa = TMP.CodigoEmpresa "
           "and RF.CodigoFuncContr = TMP.CodigoFuncContr "
           "left join FERIASEVENTO FE on FE.CodigoEmpresa = RF.CodigoEmpresa "
           "and FE.CodigoFuncContr = RF.CodigoFuncContr and FE.DataInicial = RF.DataInicial "
           "and FE.DataInicialFerias = RF.DataInicialFerias and FE.SeqReciboFerias = RF.SeqReciboFerias "
           "left join EVENTO E on E.CodigoEvento = FE.CodigoEvento "
           "where TMP.IDCalculo = %0:d and E.CodigoEvento is not null %1:S " +
           ReciboNaoRescisao(c, clausulaT);
  };
  // First receipts count from three months before the period on, with no upper limit: a period
  // starting 1 June takes vacations starting after 1 March. The SQL holds the strict comparison,
  // so 1 March itself stays out.
  std::string s = colunas("cast(RF.DataInicialFerias as date)", "cast(RF.DataFinalFerias as date)") +
                  "and RF.SeqReciboFerias  = 1 and RF.DataInicialFerias > {TIMESTAMPADD(MONTH, -3, " + di + ")}";
  // When the vacation receipt of a termination is being calculated, only first receipts are read
  // and this second select is left out.
  if (!c.FCalculandoReciboFeriasResc) {
    // Later payments of a receipt without percentage: the month of their
    // payment.
    s += " union " + colunas(PrimeiroDiaMes("RF.DataPgto"), UltimoDiaMes("RF.DataPgto")) +
         "and RF.SeqReciboFerias  > 1 and Coalesce(RF.PERCENTUALRECIBOFERIAS, 0) <= 0 ";
    // These types widen the payment test to whole months, both of the period and of the payment
    // date. A June period paid on 5 July takes later receipts paid from 1 June to 30 June or from
    // 1 July to 31 July.
    if (Entre(c.FCodigoTipoCalc, {4, 5})) {
      s += "and ((RF.DataPgto between " + Data(pl::StartOfTheMonth(c.FDataInicial)) + " and " +
           Data(pl::EndOfTheMonth(c.FDataFinal)) + ") or (RF.DataPgto between " +
           Data(pl::StartOfTheMonth(c.FDataPgto)) + " and " + Data(pl::EndOfTheMonth(c.FDataPgto)) + "))";
    } else {
      // Opens a group that stays open while further alternatives are added. The provision also
      // takes receipts paid from the period start on, when a receipt of the same vacation with
      // PAGAUMTERCO '0' was paid by the period end; type 2 outside the provision also takes
      // vacations starting in the period.
      s += "and ((RF.DataPgto between " + di + " and " + df + ")";
      if (c.FCalculandoProvisao)
        s += " or (exists (select 1 from RECIBOFERIAS RFs where RFs.CodigoEmpresa = RF.CodigoEmpresa "
             "and RFs.CodigoFuncContr = RF.CodigoFuncContr and RFs.DataInicial = RF.DataInicial "
             "and RFs.DataInicialFerias = RF.DataInicialFerias and RFs.PAGAUMTERCO = '0' and RFs.DataPgto <= " +
             df + ") and RF.DataPgto >= " + di + ")";
      else if (c.FCodigoTipoCalc == 2)
        s += " or (RF.DataInicialFerias between " + di + " and " + df + ")";
      // Closes the group opened before the alternatives. Without it the later "or" terms would
      // escape the "and" and let in rows of other runs.
      s += ")";
    }
  }
  // Payment date and original start end the sort because column 5 no longer tells later receipts
  // apart: two vacations whose second receipts were paid in June both show 1 June there.
  return s + " order by 1, 2, 3, 4, 5, 6, 9, 24";
}

// The teacher counterpart of PegarSQLFeriasEvento, with amounts taken from CALCULOPROF and the
// same column positions. A null receipt sequence in CALCULOPROF counts as 1, so such rows join the
// first receipt. The termination clause is fixed to type 4 here instead of coming from the caller.
std::string PegarSQLFeriasEventoProf(const TCalculoContainer& c) {
  const std::string di = Data(c.FDataInicial);
  const std::string df = Data(c.FDataFinal);
  auto colunas = [&](const std::string& inicioFerias, const std::string& fimFerias) {
    return "select TMP.CodigoEmpresa, CP.CodigoFuncContr, E.CodigoEstrut, CP.CodigoEvento, " + inicioFerias +
           " DataInicialFerias, Coalesce(RF.SeqReciboFerias, 1) SeqReciboFerias, CP.DataInicial, " + fimFerias +
           " DataFinalFerias, RF.DataPgto, CP.BaseEvento, CP.ReferEvento, CP.ValorEvento, " + kColunasReciboFerias +
           "CP.CodigoProfTipoAula, RF.PercentualReciboFerias, RF.DataInicialFerias DataInicialFeriasORIG "
           "from CLCFOLHA TMP join RECIBOFERIAS RF on RF.CodigoEmpresa = TMP.CodigoEmpresa "
           "and RF.CodigoFuncContr = TMP.CodigoFuncContr "
           "join CALCULOPROF CP on CP.CodigoEmpresa = RF.CodigoEmpresa and CP.CodigoFuncContr = RF.CodigoFuncContr "
           "and CP.DataInicial = RF.DataInicial and CP.DataInicialFerias = RF.DataInicialFerias "
           "and Coalesce(CP.SeqReciboFerias, 1) = RF.SeqReciboFerias "
           "join EVENTO E on E.CodigoEvento = CP.CodigoEvento "
           "where TMP.IDCalculo = %0:d  %1:S " +
           ReciboNaoRescisao(c, " and R.TipoRescisao in (4))");
  };
  // Later receipts are taken only by a payment date inside the period and without a percentage.
  // The class type (column 22) closes the sort, since one event can have a row for each class
  // type.
  return colunas("cast(RF.DataInicialFerias as date)", "cast(RF.DataFinalFerias as date)") +
         "and Coalesce(RF.SeqReciboFerias, 1) = 1 and RF.DataInicialFerias > {TIMESTAMPADD(MONTH, -3, " + di +
         ")} union " + colunas(PrimeiroDiaMes("RF.DataPgto"), UltimoDiaMes("RF.DataPgto")) +
         "and Coalesce(RF.SeqReciboFerias, 1)  > 1 and Coalesce(RF.PERCENTUALRECIBOFERIAS, 0) <= 0 "
         "and RF.DataPgto between " +
         di + " and " + df + " order by 1, 2, 3, 4, 5, 6, 9, 24, 22";
}

// The recorded termination events of the run's employees, whatever their
// dates: the readers position them by company, contract and complement.
std::string PegarSQLCurRescisaoEvento(const TCalculoContainer& c) {
  // Readers use these columns by index, for instance 14 for the termination date and 15 for its
  // type, so new columns belong at the end. EmiteGRFC is forced to '0' for termination types 4 and
  // 5, while EmiteGRFCOriginal keeps the value of the dismissal cause.
  const std::string colunas =
      "select distinct TMP.CodigoEmpresa, R.CodigoFuncContr, R.Complementar, E.CodigoEstrut, RE.CodigoEvento, "
      "E.CodigoProced, RE.BaseEvento, RE.ReferEvento, RE.ValorEvento, CD.PercMultaFGTS, R.DataPgtoResc, "
      "E.OrdemCalculo, R.CodigoSaque, case when (R.TipoRescisao in (4, 5)) then '0' else CD.EmiteGRFC end as "
      "EmiteGRFC, R.DataResc, R.TipoRescisao, R.CodigoPerCalculo, CD.EmiteGRFC as EmiteGRFCOriginal, "
      "R.CodigoSindDissidioEmp "
      "from CLCFOLHA TMP join RESCISAO R on R.CodigoEmpresa = TMP.CodigoEmpresa "
      "and R.CodigoFuncContr = TMP.CodigoFuncContr "
      "join CAUSADEMISSAO CD on CD.CodigoCausa = R.CodigoCausa "
      "join RESCISAOEVENTO RE on RE.CodigoEmpresa = R.CodigoEmpresa and RE.CodigoFuncContr = R.CodigoFuncContr "
      "and RE.Complementar = R.Complementar "
      "join EVENTO E on E.CodigoEvento = RE.CodigoEvento "
      "where TMP.IDCalculo = %0:d  %1:S ";
  std::string s = colunas;
  // A monthly payroll reads terminations without a union agreement, plus agreement ones of type 1
  // with complement 1. Other runs read only those without an agreement in this first select.
  if (c.FCodigoTipoCalc == tncfNormal)
    s += "and (R.CODIGOSINDDISSIDIOEMP is null or (R.CODIGOSINDDISSIDIOEMP is not null and R.TipoRescisao = 1 "
         "and R.Complementar = 1))";
  else
    s += "and R.CODIGOSINDDISSIDIOEMP is null";
  // A run made for an agreement adds the terminations of that agreement, which the first select
  // leaves out when the run is not a monthly payroll.
  if (c.FCodigoSindDissidioEmp != 0)
    s += " union all  " + colunas + "and R.CODIGOSINDDISSIDIOEMP = " + pl::InteiroParaSQL(c.FCodigoSindDissidioEmp);
  // The sort starts with company, contract and complement, the key by which the rows are
  // positioned, and comes last so that it covers both halves of the union.
  return s + " order by 1, 2, 3, 4, 5";
}

std::string PegarSQLCurRescisaoRateio() {
  // The termination amounts split by cost center and outside company. There is no date or type
  // test: all the apportionment rows of the run's contracts come back, with the complement as
  // third column to match them to their termination.
  return "select TMP.CodigoEmpresa, RR.CodigoFuncContr, RR.Complementar, E.CodigoEstrut, RR.CodigoEvento, E.CodigoProced, "
         "RR.CodigoCentroCusto, RR.CodigoOutEmp, RR.BaseEvento, RR.ReferEvento, RR.ValorEvento, "
         "RR.CodigoProfTipoAula "
         "from CLCFOLHA TMP join RESCISAORATEIO RR on RR.CodigoEmpresa = TMP.CodigoEmpresa "
         "and RR.CodigoFuncContr = TMP.CodigoFuncContr "
         "join EVENTO E on E.CodigoEvento = RR.CodigoEvento "
         "where TMP.IDCalculo = %0:d  %1:S order by 1, 2, 3, 4, 5";
}

// Events of the teacher reductions of the run's employees dated (or paid)
// between two dates; `acumulado` orders the class type before the event.
std::string PegarSQLResilicaoEvento(const std::string& de, const std::string& ate, bool acumulado) {
  // Because the sort is by position, swapping these two columns in the select also swaps their
  // order in the sort. The column indexes differ accordingly: index 3 is the event in one form and
  // the class type in the other.
  const std::string meio = acumulado ? "RE.CodigoProfTipoAula, RE.CodigoEvento, " : "RE.CodigoEvento, RE.CodigoProfTipoAula, ";
  // Either date is enough, so a reduction dated 28 May and paid 5 June is read by a May range and
  // also by a June range. The parentheses around both tests keep the "or" inside the run's
  // contracts.
  return "select TMP.CodigoEmpresa, RE.CodigoFuncContr, E.CodigoEstrut, " + meio +
         "E.CodigoProced, R.SEQ, RE.BaseEvento, RE.ReferEvento, RE.ValorEvento, R.DataPgto, R.DataResilicao, "
         "E.OrdemCalculo "
         "from CLCFOLHA TMP join RESILICAO R on R.CodigoEmpresa = TMP.CodigoEmpresa "
         "and R.CodigoFuncContr = TMP.CodigoFuncContr "
         "join CALCULOPROF RE on RE.CodigoEmpresa = R.CodigoEmpresa and RE.CodigoFuncContr = R.CodigoFuncContr "
         "and RE.ResilicaoSeq = R.SEQ "
         "join EVENTO E on E.CodigoEvento = RE.CodigoEvento "
         "where TMP.IDCalculo = %0:d  %1:S and ((R.DataResilicao between " +
         de + " and " + ate + ") or (R.DataPgto between " + de + " and " + ate + ")) order by 1, 2, 3, 4, 5";
}

}  // namespace

// Most cursors are replaced by destroying the old one and running the query again through
// ExecutarSQLTemp. The queries start from the run's rows in CLCFOLHA, so those rows must exist
// beforehand. Pointers obtained with Map are taken again right after their cursor is replaced, and
// a cursor reloaded elsewhere needs the same treatment.
void TmoxOCalculo::CarregarSQLAposLimparCalculo() {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  const std::string di = Data(c.FDataInicial);
  const std::string df = Data(c.FDataFinal);
  const std::string compet = Data(c.FCompet);
  const std::string p = pl::InteiroParaSQL(c.FCodigoPerCalc);

  // 1. Alimony.
  if (c.FcurPensaoJud) c.FcurPensaoJud->First();

  // 2. Vacation discounts carried into the payroll.
  if (pl::GerandoContantes() || Entre(tipo, {1, 2, 3, 4, 5, 6, 7, 8, 15, 20, 60, 61})) {
    // For the other calculation types this step does not touch the cursor.
    pl::DestruirSQL(c.FcurFeriasEvDcto);
    c.FcurFeriasEvDcto = ExecutarSQLTemp(PegarSQLFeriasEvDcto(c), "FeriasEvDcto", pl::Variant(), true, false, {});
  }

  // 3-4. Termination receipts count by their termination type; the provision
  // also reads the discounts of its receipts.
  std::string clausulaT = " and R.TipoRescisao in (4))";
  // The provision in days reads them too: what its receipts paid is the
  // provision used, not a payment difference.
  if (c.FCalculandoProvisao && (tipo == 2 || c.FCalculandoProvisaoFeriasEmDias)) {
    // Read for a provision only, and either for type 2 or when it is calculated in days.
    pl::DestruirSQL(c.FcurFeriasEvDctoProv);
    c.FcurFeriasEvDctoProv =
        ExecutarSQLTemp(PegarSQLFeriasEvDctoProv(c), "FeriasEvDcto", pl::Variant(), true, false, {});
    MapFeriasEvDctoProv = &c.FcurFeriasEvDctoProv->Map<TMapFeriasEvDctoProv>();
    // Must happen before the vacation events are read below, because that query receives
    // clausulaT. Only type 2 widens the payment-date test to termination type 3; a provision in
    // days of another type keeps type 4 alone.
    if (tipo == 2) clausulaT = " and R.TipoRescisao in (3,4))";
  }

  // 5-6. Vacation events, ordinary and of teachers.
  c.FClonecurFeriasEvento.reset();
  // The clone was released just above, before the cursor it was made from, and is made again once
  // the new cursor exists. Keep that order when changing this step.
  pl::DestruirSQL(c.FcurFeriasEvento);
  c.FcurFeriasEvento =
      ExecutarSQLTemp(PegarSQLFeriasEvento(c, clausulaT), "FeriasEvento", pl::Variant(), true, false, {});
  c.FClonecurFeriasEvento = pl::CloneCDS(*c.FcurFeriasEvento, true);
  pl::DestruirSQL(c.FcurFeriasEventoProf);
  c.FcurFeriasEventoProf =
      ExecutarSQLTemp(PegarSQLFeriasEventoProf(c), "FeriasEventoProf", pl::Variant(), true, false, {});

  // The 13th's advances the vacation receipts of the competence's year paid:
  // one figure with what the calculations paid (Lei 4.749/1965 arts. 1 to 3).
  c.FAdto13FeriasAno.clear();
  // The map was emptied before this test, so a run of another type finds no advances instead of
  // those of an earlier load.
  if (pl::GerandoContantes() || Entre(tipo, {1, 20, 21, 23, 50, 52, 60, 61})) {
    // The year comes from the competence, and the whole of it is read: with competence June 2024
    // the vacations starting from 1 January to 31 December 2024 count, including a recorded
    // receipt for September. The text range from '04.01' up to '04.02' takes that structure code
    // and the codes below it, such as '04.01.03'.
    const int ano = pl::YearOf(c.FCompet);
    auto ds = ExecutarSQLTemp(
        "select RF.CodigoEmpresa, RF.CodigoFuncContr, FE.CodigoEvento, E.CodigoEstrut, RF.DataInicial, "
        "RF.DataInicialFerias, RF.SeqReciboFerias, FE.ValorEvento "
        "from CLCFOLHA TMP join RECIBOFERIAS RF on RF.CodigoEmpresa = TMP.CodigoEmpresa "
        "and RF.CodigoFuncContr = TMP.CodigoFuncContr "
        "join FERIASEVENTO FE on FE.CodigoEmpresa = RF.CodigoEmpresa and FE.CodigoFuncContr = "
        "RF.CodigoFuncContr "
        "and FE.DataInicial = RF.DataInicial and FE.DataInicialFerias = RF.DataInicialFerias "
        "and FE.SeqReciboFerias = RF.SeqReciboFerias "
        "join EVENTO E on E.CodigoEvento = FE.CodigoEvento "
        "where TMP.IDCalculo = %0:d %1:S and RF.TipoRecibo in (1, 2) and E.CodigoEstrut >= '04.01' and "
        "E.CodigoEstrut < '04.02' "
        "and FE.ValorEvento > 0 and RF.DataInicialFerias between " +
            Data(pl::EncodeDate(ano, 1, 1)) + " and " + Data(pl::EncodeDate(ano, 12, 31)) +
            " order by 1, 2, 6, 7, 3",
        "Adto13FeriasAno", pl::Variant(), true, false, {});
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TAdto13Ferias a;
      a.CodigoEvento = ds->Fields(2)->AsInteger();
      // Trimmed because structure codes are compared as text, and padding blanks would make equal
      // codes differ.
      a.CodigoEstrut = pl::Trim(ds->Fields(3)->AsString());
      a.DataInicialPerAquis = pl::DateOf(ds->Fields(4)->AsDateTime());
      a.DataInicialFerias = pl::DateOf(ds->Fields(5)->AsDateTime());
      a.SeqReciboFerias = ds->Fields(6)->AsInteger();
      a.Valor = ds->Fields(7)->AsFloat();
      // The key is company and contract, and indexing creates the list at its first advance; a
      // contract without advances has no key at all. The list keeps the order of the query:
      // vacation start, receipt sequence, event.
      c.FAdto13FeriasAno[{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()}].push_back(std::move(a));
    }
  }

  // 7. Terminations.
  if (pl::GerandoContantes() || Entre(tipo, {1, 2, 3, 4, 5, 6, 7, 61}) || c.FRecalcPlanoSaude ||
      c.FRecalcBaseImpostos || c.FRecalcINSSDesoneracao || c.FRecalcBaseReferImpostos) {
    // Besides the listed types, the recalculations of health plan, tax bases and INSS need the
    // terminations, whatever the type of the run.
    pl::DestruirSQL(c.curRescisaoEvento);
    c.curRescisaoEvento =
        ExecutarSQLTemp(PegarSQLCurRescisaoEvento(c), "RescisaoEvento", pl::Variant(), true, false, {});
    // Puts the cursor on its first row, whose termination date is used as a parameter below.
    c.curRescisaoEvento->First();
    // The apportionment, the taxes of the termination and the teacher events are read only when
    // there is a recorded termination event.
    if (!c.curRescisaoEvento->IsEmpty()) {
      pl::DestruirSQL(c.FcurRescisaoRateio);
      c.FcurRescisaoRateio =
          ExecutarSQLTemp(PegarSQLCurRescisaoRateio(), "RescisaoRateio", pl::Variant(), true, false, {});

      // A complementary termination paid in another month reads the taxes
      // of the termination.
      if (pl::GerandoContantes() ||
          (tipo == tncfRescisaoCompl && pl::DateOf(pl::StartOfTheMonth(c.FDataPgto)) != pl::DateOf(c.FCompet))) {
        pl::TParams& prm = FParametros->Lista("prmReciboFerias");
        // The list is fetched by name and may already hold its parameters from an earlier load;
        // adding them again would duplicate them. They are set by position below, so the order of
        // these additions matters.
        if (prm.Count() == 0) {
          prm.Add("CodigoEmpresa", pl::ftInteger);
          prm.Add("CodigoFuncContr", pl::ftInteger);
          prm.Add("DataInicial", pl::ftDate);
          prm.Add("DataFinal", pl::ftDate);
          prm.Add("TipoRecibo", pl::ftInteger);
        }
        // The company text must hold a single number here, although the same field serves as a
        // selection filter elsewhere. The contract text is more lenient: if it is not one number,
        // 0 is passed.
        prm.Items(0).SetAsInteger(pl::StrToInt(pl::Trim(c.FEmpresas)));
        prm.Items(1).SetAsInteger(pl::StrToIntDef(pl::Trim(c.FFuncs), 0));
        // Column 14 is the termination date, here of the first row of the cursor.
        prm.Items(2).SetAsDate(c.curRescisaoEvento->Fields(14)->AsDateTime());
        if (c.FcurImpostoCalculoRescCompl)
          pl::RefreshSQL(*c.FcurImpostoCalculoRescCompl, prm, true);
        else
          c.FcurImpostoCalculoRescCompl =
              ExecutarSQLTemp("ImpostoCalculo40", "ImpostoCalculoRescCompl", &prm, true, false, {});
      }

      pl::DestruirSQL(c.FcurRescisaoEventoProf);
      // The complement is part of the join, so the teacher amounts of a first termination and
      // those of its complement stay on separate rows.
      c.FcurRescisaoEventoProf = ExecutarSQLTemp(
          "select TMP.CodigoEmpresa, TMP.CodigoFuncContr, CP.Complementar, CP.CodigoEvento, CP.CodigoProfTipoAula, "
          "CP.BaseEvento, CP.ReferEvento, CP.ValorEvento "
          "from CLCFOLHA TMP join RESCISAO R on R.CodigoEmpresa = TMP.CodigoEmpresa "
          "and R.CodigoFuncContr = TMP.CodigoFuncContr "
          "join CALCULOPROF CP on CP.CodigoEmpresa = R.CodigoEmpresa and CP.CodigoFuncContr = R.CodigoFuncContr "
          "and CP.Complementar = R.Complementar "
          "where TMP.IDCalculo = %0:d  %1:S order by 1, 2, 3, 4, 5",
          "RescisaoEvento", pl::Variant(), true, false, {});
    }
  }

  // 8. Teacher reductions: of the period, and of the year up to its end.
  pl::DestruirSQL(c.FcurResilicaoEvento);
  c.FcurResilicaoEvento =
      ExecutarSQLTemp(PegarSQLResilicaoEvento(di, df, false), "curResilicaoEvento", pl::Variant(), true, false, {});
  pl::DestruirSQL(c.FcurResilicaoEventoAcum);
  // The year is that of the period's first day. A period from 20 December 2023 to 19 January 2024
  // therefore accumulates from 1 January 2023, not from 1 January 2024.
  c.FcurResilicaoEventoAcum =
      ExecutarSQLTemp(PegarSQLResilicaoEvento(Data(pl::StartOfTheYear(c.FDataInicial)), df, true),
                      "curResilicaoEventoAcum", pl::Variant(), true, false, {});
  MapResilicaoEventoAcum = &c.FcurResilicaoEventoAcum->Map<TMapResilicaoEventoAcum>();

  // 9. Intermittent-work receipts.
  const std::string joinRecibo =
      "from CLCFOLHA TMP join RECIBOINTERMITENTE RI on RI.CodigoEmpresa = TMP.CodigoEmpresa "
      "and RI.CodigoFuncContr = TMP.CodigoFuncContr "
      "join INTERMITENTEEVENTO IE on IE.CodigoEmpresa = RI.CodigoEmpresa and IE.CodigoFuncContr = RI.CodigoFuncContr "
      "and IE.CodigoConvocacao = RI.CodigoConvocacao and IE.Compet = RI.Compet "
      "and IE.SeqReciboIntermitente = RI.SeqReciboIntermitente "
      "join EVENTO E on E.CodigoEvento = IE.CodigoEvento "
      "where TMP.IDCalculo = %0:d  %1:S ";
  pl::DestruirSQL(c.FcurIntermitenteEvento);
  // No date or competence test: all the receipts of the run's contracts are read, and the
  // competence is the fourth sort column for readers to tell them apart.
  c.FcurIntermitenteEvento = ExecutarSQLTemp(
      "select TMP.CodigoEmpresa, RI.CodigoFuncContr, E.CodigoEstrut, RI.Compet, RI.CodigoTipoCalc, "
      "RI.SeqReciboIntermitente, IE.CodigoEvento, RI.CodigoConvocacao, RI.DataPgto, IE.BaseEvento, IE.ReferEvento, "
      "IE.ValorEvento, E.OrdemCalculo, E.CodigoProced " +
          joinRecibo + "order by 1, 2, 3, 4, 5, 6, 7, 8",
      "Intermitentevento", pl::Variant(), true, false, {});
  MapIntermitenteEvento = &c.FcurIntermitenteEvento->Map<TMapIntermitenteEvento>();
  pl::DestruirSQL(c.FcurIntermitenteEventoAcum);
  // Limited by payment date, from 1 January of the payment year to the end of the payment month: a
  // payment on 5 July 2024 gives 1 January to 31 July. The amounts are part of the grouping and
  // are not summed, so any total has to be made by the reader.
  c.FcurIntermitenteEventoAcum = ExecutarSQLTemp(
      "select TMP.CodigoEmpresa, RI.CodigoFuncContr, E.CodigoEstrut, RI.Compet, RI.CodigoTipoCalc, "
      "RI.SeqReciboIntermitente, IE.CodigoEvento, RI.CodigoConvocacao, max(RI.DataPgto) DataPgto, IE.BaseEvento, "
      "IE.ReferEvento, IE.ValorEvento, E.OrdemCalculo, E.CodigoProced " +
          joinRecibo + "and RI.DataPgto between " + Data(pl::StartOfTheYear(c.FDataPgto)) + " and " +
          Data(pl::EndOfTheMonth(c.FDataPgto)) +
          " group by TMP.CodigoEmpresa, RI.CodigoFuncContr, E.CodigoEstrut, RI.Compet, RI.CodigoTipoCalc, "
          "RI.SeqReciboIntermitente, IE.CodigoEvento, RI.CodigoConvocacao, IE.BaseEvento, IE.ReferEvento, "
          "IE.ValorEvento, E.OrdemCalculo, E.CodigoProced order by 1, 2, 3, 4, 5, 6",
      "Intermitentevento", pl::Variant(), true, false, {});
  // The map type is shared with the cursor above, which works only while both selects keep the
  // same fourteen columns in the same order.
  MapIntermitenteEventoACum = &c.FcurIntermitenteEventoAcum->Map<TMapIntermitenteEvento>();
  // The apportionment is read only if a receipt event was found, and then just for the run's
  // competence, unlike the receipts themselves.
  if (!c.FcurIntermitenteEvento->IsEmpty()) {
    pl::DestruirSQL(c.FcurIntermitenteRateio);
    c.FcurIntermitenteRateio = ExecutarSQLTemp(
        "select TMP.CodigoEmpresa, IR.CodigoFuncContr, E.CodigoEstrut, IR.CodigoEvento, IR.CodigoConvocacao, "
        "IR.Compet, IR.CodigoTipoCalc, IR.SeqReciboIntermitente, E.CodigoProced, IR.CodigoCentroCusto, "
        "IR.CodigoOutEmp, IR.BaseEvento, IR.ReferEvento, IR.ValorEvento, IR.CodigoProfTipoAula, E.OrdemCalculo "
        "from CLCFOLHA TMP join INTERMITENTERATEIO IR on IR.CodigoEmpresa = TMP.CodigoEmpresa "
        "and IR.CodigoFuncContr = TMP.CodigoFuncContr "
        "join EVENTO E on E.CodigoEvento = IR.CodigoEvento "
        "where TMP.IDCalculo = %0:d  %1:S and IR.Compet = " +
            compet + " order by 1, 2, 3, 4, 5, 6, 7, 8",
        "IntermitenteRateio", pl::Variant(), true, false, {});
    MapIntermitenteEventoRateio = &c.FcurIntermitenteRateio->Map<TMapIntermitenteEventoRateio>();
  }
  pl::DestruirSQL(c.FcurIntermitenteEventoProf);
  // Call-up, receipt sequence and competence are all joined, since a contract can have several
  // receipts, and only those of the run's competence are wanted.
  c.FcurIntermitenteEventoProf = ExecutarSQLTemp(
      "select TMP.CodigoEmpresa, TMP.CodigoFuncContr, RI.CodigoConvocacao, RI.SeqReciboIntermitente, "
      "CP.CodigoEvento, CP.CodigoProfTipoAula, CP.BaseEvento, CP.ReferEvento, CP.ValorEvento "
      "from CLCFOLHA TMP join RECIBOINTERMITENTE RI on RI.CodigoEmpresa = TMP.CodigoEmpresa "
      "and RI.CodigoFuncContr = TMP.CodigoFuncContr "
      "join CALCULOPROF CP on CP.CodigoEmpresa = RI.CodigoEmpresa and CP.CodigoFuncContr = RI.CodigoFuncContr "
      "and CP.CodigoConvocacao = RI.CodigoConvocacao and CP.SeqReciboIntermitente = RI.SeqReciboIntermitente "
      "and CP.Compet = RI.Compet "
      "where TMP.IDCalculo = %0:d  %1:S and RI.Compet = " +
          compet + " order by 1, 2, 3, 4, 5, 6",
      "RescisaoEvento", pl::Variant(), true, false, {});
  MapIntermitenteEventoProf = &c.FcurIntermitenteEventoProf->Map<TMapIntermitenteEventoProf>();

  // 10. Other contracts read again; health plans from their first row.
  if (c.FcurFuncOutroContr && c.FcurFuncOutroContr->Active()) pl::RefreshSQL(*c.FcurFuncOutroContr);
  if (c.FcurFuncPlanoSaude) c.FcurFuncPlanoSaude->First();

  // 11. Keys of the GPS debit of the tax calculations with a process.
  pl::DestruirSQL(curImpCalcChaveDebGPS);
  // Restricted to the run's own calculation period and to rows marked as having a process. The
  // sort follows the identifying columns, with the debit key itself left last and unsorted.
  curImpCalcChaveDebGPS = ExecutarSQLTemp(
      "select A.CodigoEmpresa, A.CodigoPerCalculo, A.CodigoFuncContr, A.CodigoEstab, A.CodigoOutEmp, "
      "A.CodigoCentroCusto, A.ClassifOrgan, A.ChaveDebitoGPS "
      "from CLCFOLHA TMP join IMPOSTOCALCULO A on A.CodigoEmpresa = TMP.CodigoEmpresa "
      "and A.CodigoFuncContr = TMP.CodigoFuncContr "
      "where TMP.IDCalculo = %0:d  %1:S and A.ComProcesso = '1' and A.CodigoPerCalculo = " +
          p + " order by 1,2,3,4,5,6,7",
      "curImpCalcChaveDebGPS", pl::Variant(), true, false, {});

  // 12. Private pension bases of the period (and of the complemented one).
  std::string periodos = "A.CodigoPerCalculo = " + p;
  // The parentheses are needed because the text follows an "and". With both periods, the sum below
  // joins them in one row per company, contract and event: bases of 100.00 and 50.00 come out as
  // 150.00.
  if (c.FCodigoPerCalcCompl != 0)
    periodos = "(A.CodigoPerCalculo = " + p + " or A.CodigoPerCalculo = " + pl::InteiroParaSQL(c.FCodigoPerCalcCompl) + ")";
  pl::DestruirSQL(c.FcurFuncPrevPrivadaVar);
  c.FcurFuncPrevPrivadaVar = ExecutarSQLTemp(
      "select A.CodigoEmpresa, A.CodigoFuncContr, A.CodigoEvento, cast(sum(A.BaseEvento) as " + NumericoBase() +
          ") BaseEvento from CLCFOLHA TMP join FUNCPREVPRIVADAVAR A on A.CodigoEmpresa = TMP.CodigoEmpresa "
          "and A.CodigoFuncContr = TMP.CodigoFuncContr "
          "where TMP.IDCalculo = %0:d  %1:S and " +
          periodos + " group by A.CodigoEmpresa, A.CodigoFuncContr, A.CodigoEvento order by 1, 2, 3",
      "FuncPrevPrivadaVar", pl::Variant(), true, false, {});

  // 13.
  SQLFunc13();
  SQLCalcContrSind();
  SQLVale();
  CarregarCursorcurFuncPerCalculoUltCalculo();
}

// Gives one row per contract with two figures: the highest sequence among the calculations that
// pass the filters, and the sequence to treat as original. A contract without any such calculation
// has no row, so readers must allow for its absence.
void TmoxOCalculo::CarregarCursorcurFuncPerCalculoUltCalculo() {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  const std::string p = pl::InteiroParaSQL(c.FCodigoPerCalc);
  // The period whose sequence counts as original: the complemented one when the run has it,
  // otherwise the run's own. If the contract has sequence 3 there and its accepted calculations go
  // up to 5, SeqOriginal is 3 and SeqCalculo is 5; if it has none there, both are 5.
  const int referencia = c.FCodigoPerCalcCompl > 0 ? c.FCodigoPerCalcCompl : c.FCodigoPerCalc;
  const bool agreement = Entre(tipo, {5, 6, 7, 9});
  // Each contract's calculations by its key, then their periods (outer
  // joins, whose order Firebird keeps, with only the periods found):
  // otherwise Firebird walks the company's periods and looks each contract up
  // in every one.
  std::string s =
      "select TMP.CodigoEmpresa, TMP.CodigoFuncContr, max(coalesce(FPCO.SeqCalculo, FPC.SeqCalculo)) SeqOriginal, "
      "max(FPC.SeqCalculo) SeqCalculo "
      "from CLCFOLHA TMP left join FUNCPERCALCULO FPC on FPC.CodigoEmpresa = TMP.CodigoEmpresa "
      "and FPC.CodigoFuncContr = TMP.CodigoFuncContr "
      "left join PERIODOCALCULO PC on PC.CodigoEmpresa = FPC.CodigoEmpresa "
      "and PC.CodigoPerCalculo = FPC.CodigoPerCalculo "
      "left join FUNCPERCALCULO FPCO on FPCO.CodigoEmpresa = FPC.CodigoEmpresa "
      "and FPCO.CodigoFuncContr = FPC.CodigoFuncContr and FPCO.CodigoPerCalculo = " +
      pl::InteiroParaSQL(referencia) + " ";
  // Grouping by payment date can give several rows for a contract and so repeat its calculations.
  // The maxima of the outer query are not changed by the repetition, but a sum or count added
  // there would be.
  if (agreement)
    s += "left join (select R.CodigoEmpresa, R.CodigoFuncContr, R.DataPgtoResc, max(R.Complementar) Complementar "
         "from RESCISAO R group by R.CodigoEmpresa, R.CodigoFuncContr, R.DataPgtoResc) UltResc "
         "on UltResc.CodigoEmpresa = TMP.CodigoEmpresa and UltResc.CodigoFuncContr = TMP.CodigoFuncContr ";
  // The test for a found period turns the outer joins back into a filter; it also removes
  // contracts that have no calculation at all.
  s += "where TMP.IDCalculo = %0:d  %1:S and PC.CodigoPerCalculo is not null ";
  if (agreement) {
    // For these types the limit is the payment date of the termination: a period counts if it
    // ended before that date, or if no payment date is recorded.
    s += "and ((UltResc.DataPgtoResc > PC.DataFinalFolha) or (UltResc.DataPgtoResc is null)) ";
  } else {
    // For the rest the dismissal date decides. With a dismissal on 20 June, the period of 1 to 30
    // June fails this test, but type 4 still accepts it when the period's own type is above 7,
    // since the dismissal comes after its start.
    s += "and (TMP.DataDem > PC.DataFinalFolha ";
    if (tipo == 4) s += " or (TMP.DataDem > PC.DataInicialFolha and PC.CodigoTipoCalc > 7) ";
    s += " or TMP.DataDem is null) ";
  }
  // Without both an agreement and a period code, periods of types 5 and 9 are left out, and a
  // period passes by a lower code or by a competence up to the run's. With both, only a lower
  // period code counts.
  if (c.FCodigoSindDissidioEmp == 0 || c.FCodigoPerCalc == 0)
    s += "and not PC.CODIGOTIPOCALC in (5, 9) and ((FPC.CodigoPerCalculo < " + p + ") OR (PC.COMPET <= " +
         Data(c.FCompet) + ")) ";
  else
    s += "and (FPC.CodigoPerCalculo < " + p + ") ";
  s += "group by TMP.CodigoEmpresa, TMP.CodigoFuncContr order by 1, 2";
  pl::DestruirSQL(c.FcurFuncPerCalculo);
  c.FcurFuncPerCalculo = ExecutarSQLTemp(s, "FuncPerCalculo", pl::Variant(), true, false, {});
}

bool TmoxOCalculo::FGTSEhRecolhidoNaGRRF(const std::string& codigoEstrut, TnIntegrando integrando) {
  // This structure code is excluded before anything else is looked at, whatever the run or the
  // termination.
  if (codigoEstrut == "98.01.06") return false;
  const TCalculoContainer& c = *FContainer;
  if (!Entre(c.FCodigoTipoCalc, {5, 6, 7})) return false;
  // The terminations are loaded only in some runs, so the cursor may be absent or closed; that
  // counts as not collected, as does an empty one.
  if (!c.curRescisaoEvento || !c.curRescisaoEvento->Active() || c.curRescisaoEvento->IsEmpty()) return false;
  // Reads the termination type from the row where the cursor stands, so the caller must have
  // positioned it on the right contract. Only type 5 gives true, and only for these two
  // integration kinds.
  return c.curRescisaoEvento->Fields(15)->AsInteger() == 5 && (integrando == tiRescisao || integrando == tiResilicao);
}
