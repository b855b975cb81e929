/*
 * Clears what earlier vacation and termination runs recorded, with SQL built around conditions
 * that pick out the run's receipts or terminations. Rows that other deletions look up, such as
 * vouchers, debits and FUNCPERCALCULO, go after the rows found through them, so the order of the
 * statements is part of the logic. Work on collective vacations and on whole terminations is
 * handed to RemoverLinhasRecibo and RemoverLinhasRescisao, with the remaining tables handled here.
 * Each removal raises its failures again under its own heading.
 */
#include "wagecore/results/nmoxORemocaoFeriasRescisao.h"

#include <algorithm>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxORemocaoCalculo.h"
#include "wagecore/results/nmoxORemocaoIntermitente.h"
#include "wagecore/results/nmoxORemocaoProvisao.h"
#include "wagecore/results/nmoxOResultadosDaFonte.h"

namespace {

// Drops the time of day, so that comparisons in the SQL work on whole days: 31 March at 18:00 is
// bound as 31 March.
pl::Variant DataSQL(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

// The same three modes for which ComandosRemocaoRecalc adds CreditoFolhaDel1; a change to one list
// has to be matched in the other.
bool SimulacaoComCredito(const TCalculoContainer& c) {
  return c.FSimulado == tsCalMedia || c.FSimulado == tsCalMediaComMemCalculo || c.FSimulado == tsRescisaoSimulada;
}

// The company (bound) and the run's contracts (the filter lets only codes
// and ranges through) of the rows of alias `a`.
std::string DaExecucao(const TCalculoContainer& c, const std::string& a) {
  // Begins with AND, so it can only follow another condition. It brings in the :EMPRESA
  // placeholder, which is why the callers put the company last among their values.
  return " AND " + a + ".CODIGOEMPRESA = :EMPRESA" + pl::FilterInterval(a + ".CODIGOFUNCCONTR", c.FFuncs);
}

void Executar(const std::string& sql, const pl::Variant& valores, pl::TnDMConexao* con) {
  pl::ExecutarSQLDireto(sql, valores, con);
}

}  // namespace

// Finds the type 1 period of the company that contains the reference date and leaves the cursor
// open in the container on its first row. When several match, the lowest code is returned; when
// none does, the result is 0.
int CarregarCurPerCalcFerResc(TCalculoContainer& c, int empresa, pl::TnDMConexao* con) {
  // Type 60 looks by the run's end and the others by payment date. With monthly periods, a run
  // ending on 31 March and paid on 5 April finds March as type 60 and April as type 61.
  const pl::TDateTime referencia = c.FCodigoTipoCalc == 60 ? c.FDataFinal : c.FDataPgto;
  pl::DestruirSQL(c.CurPerCalcFerResc);
  c.CurPerCalcFerResc = pl::ExecutarSQL(
      "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :EMPRESA AND CODIGOTIPOCALC = 1 AND "
      "DATAINICIALFOLHA <= :DATA AND DATAFINALFOLHA >= :DATA ORDER BY CODIGOPERCALCULO",
      pl::Variant({empresa, DataSQL(referencia)}), true, false, -1, "PerCalcFerResc", con);
  c.CurPerCalcFerResc->First();
  return c.CurPerCalcFerResc->Eof() ? 0 : c.CurPerCalcFerResc->Fields(0)->AsInteger();
}

// Only the payment mark is cleared; the rows stay. It complements DeletarContrSind, which selects
// by COMPET: a contribution of another competence marked as paid in this one survives and becomes
// unpaid again.
void AtualizarCalcContrSind(const TCalculoContainer& c, pl::TnDMConexao* con) {
  try {
    pl::ExecutarSQLDireto("UPDATE CALCCONTRSIND SET COMPETPGTO = NULL WHERE COMPETPGTO = :COMPET" +
                              pl::FilterInterval("CODIGOEMPRESA", c.FEmpresas) +
                              pl::FilterInterval("CODIGOFUNCCONTR", c.FFuncs),
                          pl::Variant({DataSQL(c.FCompet)}), con);
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Alteração dos dados CalcContribSind, erro: \r\n") + e.what());
  }
}

// The statements built on `recibo` share one array of values, so the placeholders must keep their
// order: start, end, sequence, company. A statement with a placeholder of its own needs a separate
// array.
void DeletarDadosFeriasNormal(TCalculoContainer& c, const TnApoioRemocaoFerias& apoio, pl::TnDMConexao* con) {
  const int empresa = EmpresaUnicaRemocao(c.FEmpresas);
  try {
    // The receipts the run calculates: their vacation starts in the run's
    // dates (a receipt need not start on the period's first day), with the
    // run's sequence (none counts as 1).
    auto recibo = [&](const std::string& a) {
      return " " + a + ".DATAINICIALFERIAS BETWEEN :INICIOFERIAS AND :FIMFERIAS AND COALESCE(" + a +
             ".SEQRECIBOFERIAS, 1) = :SEQ" + DaExecucao(c, a);
    };
    // An end date earlier than the start, such as one left at 0, collapses the window to the start
    // day. With a start of 10 March and an end of 0, only receipts starting on 10 March are
    // reached; without the max, BETWEEN would match nothing.
    const pl::Variant valores({DataSQL(c.FDataInicial), DataSQL(std::max(c.FDataInicial, c.FDataFinal)),
                               c.FSeqReciboFerias, empresa});

    // Advances are kept and only lose their tie to the receipt, unlike the rows deleted below.
    Executar("UPDATE ADTOFERIAS X SET DATAINICIALFERIAS = NULL, SEQRECIBOFERIAS = NULL WHERE" + recibo("X"), valores,
             con);
    Executar("DELETE FROM CALCULOPENSAO X WHERE" + recibo("X"), valores, con);
    Executar("DELETE FROM CALCULOFUNCPLANOSAUDE X WHERE" + recibo("X"), valores, con);
    Executar("DELETE FROM CALCULOPROF X WHERE" + recibo("X"), valores, con);
    // Withholdings of another origin with the same vacation dates stay.
    Executar("DELETE FROM IRRFFOLHA X WHERE X.ORIGEMIRRF = 5 AND" + recibo("X"), valores, con);
    // Has to run before the debits are deleted: the subquery finds the credits through DEBITOFOLHA
    // and would come back empty afterwards.
    if (SimulacaoComCredito(c))
      Executar("DELETE FROM CREDITOFOLHA WHERE CHAVEDEBITOFOLHA IN (SELECT X.CHAVEDEBITOFOLHA FROM DEBITOFOLHA X "
               "WHERE" + recibo("X") + ")",
               valores, con);
    // Limited to movement types 5 and 17; other debits carrying the same receipt dates are left in
    // place.
    Executar("DELETE FROM DEBITOFOLHA X WHERE X.TIPOMOVIMENTO IN (5, 17) AND" + recibo("X"), valores, con);
    // The instalments go with their voucher: left alone they would still be
    // discounted beside the voucher the new run writes.
    Executar("DELETE FROM VALEPARCELA VP WHERE EXISTS (SELECT 1 FROM VALE X WHERE X.CODIGOEMPRESA = VP.CODIGOEMPRESA "
             "AND X.CODIGOFUNCCONTR = VP.CODIGOFUNCCONTR AND X.DATAVALE = VP.DATAVALE AND X.SEQ = VP.SEQ AND" +
                 recibo("X") + ")",
             valores, con);
    // Comes after the instalments because their deletion looks up the voucher by company,
    // contract, date and sequence. With the voucher gone first, the EXISTS would fail and the
    // instalments would remain.
    Executar("DELETE FROM VALE X WHERE" + recibo("X"), valores, con);
    Executar("DELETE FROM FERIASEVENTO X WHERE" + recibo("X"), valores, con);
    // Differences and memory lines the receipt's recording wrote beside its
    // events, each under a new sequence.
    Executar("DELETE FROM CALCULOEVENTODIF X WHERE" + recibo("X"), valores, con);
    Executar("DELETE FROM MEMORIACALCULO X WHERE" + recibo("X"), valores, con);
    // The receipt's history row (it has no period): one whose dates were
    // corrected leaves none under its old start.
    Executar("DELETE FROM HISTCALCULOMENSAL X WHERE X.CODIGOPERCALCULO IS NULL AND" + recibo("X"), valores,
             con);

    // The contribution is not tied to a receipt, so both calls act on the whole competence for the
    // run's companies and contracts, whatever their vacation dates.
    if (apoio.PodeCalcularContribSindical) {
      DeletarContrSind(c, con);
      AtualizarCalcContrSind(c, con);
    }
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Remoção dados férias normais, erro: \r\n") + e.what());
  }
}

// Goes receipt by receipt through the container's cursor and takes the company from each row, so
// it does not need the run to have a single company. The cursor is left at its end.
void DeletarDadosFeriasColet(TCalculoContainer& c, pl::TnDMConexao* con) {
  try {
    pl::TnClientDataSet* rf = c.curReciboFerias.get();
    // With no open cursor there are no receipts to name, and the removal ends without an error.
    if (rf == nullptr || !rf->Active()) return;
    // The key does not follow the cursor's column order: field 5 is passed before field 4. A
    // receipt without a sequence is handed on as 1, the convention the normal vacation removal
    // also uses.
    for (rf->First(); !rf->Eof(); rf->Next())
      RemoverLinhasRecibo(
          {rf->Fields(0)->AsInteger(), rf->Fields(1)->AsInteger(), pl::DateOf(rf->Fields(5)->AsDateTime()),
           pl::DateOf(rf->Fields(4)->AsDateTime()), rf->Fields(6)->IsNull() ? 1 : rf->Fields(6)->AsInteger()},
          con);
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Remoção dados férias coletivas, erro: \r\n") + e.what());
  }
}

// Works from the termination outwards: first the vacation shares and CAGED rows of the run, then
// the termination's own rows through RemoverLinhasRescisao, then what it left in earlier months,
// and finally the monthly period's rows. Type 60 covers all of it, while type 61 skips the CAGED
// and union contribution parts.
void DeletarDadosRescisao(TCalculoContainer& c, const TnApoioRemocaoFerias& apoio, pl::TnDMConexao* con) {
  const int empresa = EmpresaUnicaRemocao(c.FEmpresas);
  try {
    const int tipo = c.FCodigoTipoCalc;
    const int compl_ = c.FRescisaoComplementar;
    const int periodo = CarregarCurPerCalcFerResc(c, empresa, con);
    // A result of 0 means that no monthly period holds the reference date; the statement is then
    // skipped instead of being bound to period 0.
    if (periodo != 0)
      Executar("DELETE FROM FERIASEVDCTO X WHERE X.CODIGOPERCALCULO = :PERIODO" + DaExecucao(c, "X"),
               pl::Variant({periodo, empresa}), con);
    if (tipo == 60)
      Executar("DELETE FROM CAGEDREMUN X WHERE X.COMPET = :COMPET" + DaExecucao(c, "X"),
               pl::Variant({DataSQL(c.FCompet), empresa}), con);
    TnLinhasRescisao linhas;
    linhas.Empresa = empresa;
    linhas.Contratos = c.FFuncs;
    linhas.Complementar = compl_;
    // Ties the withholdings to the kind of run, so that recalculating a complement does not take
    // those of the main termination, nor the other way round.
    linhas.OrigemIRRF = tipo == 60 ? 8 : 9;
    linhas.Simulada = c.FSimulado == tsRescisaoSimulada;
    linhas.ComCredito = SimulacaoComCredito(c);
    // A termination calculated in another month's period (its dismissal
    // moved here since): what it left there goes too, its employer bases and
    // charges and the CAGED remuneration of that month.
    std::vector<pl::TDateTime> meses;
    // In a run from 1 to 31 March, a termination last calculated with 20 February adds 1 February
    // to `meses` and turns Encargos on; one calculated with 10 March is not selected. Two dates of
    // the same month add that month twice, and the second CAGED deletion then finds nothing left.
    // The list is read before RemoverLinhasRescisao, so it does not depend on what that call does
    // to RESCISAO.
    if (tipo == 60 && !linhas.Simulada) {
      auto ds = pl::ExecutarSQL(
          "SELECT DISTINCT X.DATARESCCALCULO FROM RESCISAO X WHERE X.COMPLEMENTAR = 0 AND "
          "X.DATARESCCALCULO IS NOT NULL AND (X.DATARESCCALCULO < :INICIO OR X.DATARESCCALCULO > :FIM)" +
              DaExecucao(c, "X"),
          pl::Variant({DataSQL(c.FDataInicial), DataSQL(c.FDataFinal), empresa}), true, false, -1, {}, con);
      for (ds->First(); !ds->Eof(); ds->Next())
        meses.push_back(pl::DateOf(pl::StartOfTheMonth(ds->Fields(0)->AsDateTime())));
      linhas.Encargos = !meses.empty();
    }
    // A complement calculated again: the employer bases of its own number
    // that another competence's run wrote from its old events go too (its
    // own run writes what is due now).
    if (tipo == 61 && !linhas.Simulada) linhas.Encargos = true;
    RemoverLinhasRescisao(linhas, con);
    for (pl::TDateTime m : meses)
      Executar("DELETE FROM CAGEDREMUN X WHERE X.COMPET = :COMPET" + DaExecucao(c, "X"),
               pl::Variant({DataSQL(m), empresa}), con);

    // Rows of the monthly period the termination is paid in.
    const std::string daRescisao =
        " EXISTS (SELECT 1 FROM RESCISAO R JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = R.CODIGOEMPRESA "
        "JOIN FUNCPERCALCULO FP ON FP.CODIGOEMPRESA = PC.CODIGOEMPRESA AND FP.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
        "AND FP.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
        "WHERE R.CODIGOEMPRESA = X.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR "
        "AND R.CODIGOPERCALCULO = X.CODIGOPERCALCULO AND R.COMPLEMENTAR = :COMPL" +
        pl::FilterInterval("R.CODIGOFUNCCONTR", c.FFuncs) +
        " AND ((R.TIPORESCISAO = 1 AND R.DATARESC BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA) "
        "OR (R.TIPORESCISAO IN (2, 4) AND R.DATAPGTORESC BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA) "
        "OR (R.TIPORESCISAO = 3 AND EXISTS (SELECT 1 FROM PERIODOCALCULO P7 JOIN FUNCPERCALCULO F7 "
        "ON F7.CODIGOEMPRESA = P7.CODIGOEMPRESA AND F7.CODIGOPERCALCULO = P7.CODIGOPERCALCULO "
        "AND F7.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR WHERE P7.CODIGOEMPRESA = R.CODIGOEMPRESA "
        "AND P7.CODIGOTIPOCALC = 7 AND P7.COMPET BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA)) "
        "OR (R.TIPORESCISAO = 5 AND R.CODIGOPERCALCULO = PC.CODIGOPERCALCULO)))";
    // The values follow the placeholders: :COMPL stands inside the condition and :EMPRESA is
    // appended after it. The condition chooses its date by TIPORESCISAO: type 1 uses the
    // dismissal, types 2 and 4 the payment, type 3 the competence of a type 7 period, and type 5
    // compares period codes. A type 2 termination dismissed on 28 March and paid on 5 April
    // therefore needs a period containing 5 April.
    const pl::Variant soCompl({compl_, empresa});
    Executar("DELETE FROM DEBITOFOLHA X WHERE" + daRescisao + " AND X.CODIGOEMPRESA = :EMPRESA", soCompl, con);
    // Instalments are put back to TIPODESCONTO 1 without a period instead of being deleted, so the
    // voucher's remaining debt is not lost with the calculation.
    Executar("UPDATE VALEPARCELA X SET TIPODESCONTO = 1, CODIGOPERCALCULO = NULL WHERE" + daRescisao +
                 " AND X.CODIGOEMPRESA = :EMPRESA",
             soCompl, con);
    // Must stay the last of the three: the condition joins FUNCPERCALCULO itself, and once these
    // rows are gone it would no longer match the debits or instalments above.
    Executar("DELETE FROM FUNCPERCALCULO X WHERE" + daRescisao + " AND X.CODIGOEMPRESA = :EMPRESA", soCompl, con);

    if (apoio.PodeCalcularContribSindical && tipo == 60) {
      DeletarContrSind(c, con);
      AtualizarCalcContrSind(c, con);
    }
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Remoção dados rescisão, erro: \r\n") + e.what());
  }
}

// Finds the main terminations this period calculated whose dismissal date now lies outside it,
// removes what they left, and returns them so that the caller can report each one. In a March
// period, a termination moved to 5 April is returned, one moved to 25 March is not, and one with
// no date left counts as outside.
std::vector<TnRescisaoForaDoPeriodo> RemoverRescisoesForaDoPeriodo(TCalculoContainer& c,
                                                                   pl::TnDMConexao* con) {
  std::vector<TnRescisaoForaDoPeriodo> r;
  // Simulations, types other than 60 and the calculation of a termination's vacation receipt get
  // an empty list, with the database untouched.
  if (c.FCodigoTipoCalc != 60 || c.FSimulado != tsNenhum || c.FCalculandoReciboFeriasResc) return r;
  const int empresa = EmpresaUnicaRemocao(c.FEmpresas);
  try {
    const pl::Variant janela({empresa, DataSQL(c.FDataInicial), DataSQL(c.FDataFinal), c.FCodigoPerCalc});
    auto ds = pl::ExecutarSQL(
        "SELECT R.CODIGOFUNCCONTR, R.DATARESCCALCULO, R.DATARESC FROM RESCISAO R "
        "WHERE R.CODIGOEMPRESA = :EMPRESA AND R.COMPLEMENTAR = 0 AND " +
            CondicaoRescisaoCalculadaNoPeriodo(":INICIO", ":FIM", ":PERIODO") +
            " AND (R.DATARESC IS NULL OR R.DATARESC < :INICIO OR R.DATARESC > :FIM) ORDER BY 1",
        janela, true, false, -1, "RescisaoForaDoPeriodo", con);
    // A termination entered again since has no date it was calculated with:
    // the period's own dates stand for it.
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back({ds->Fields(0)->AsInteger(),
                   ds->Fields(1)->IsNull() ? 0.0 : pl::DateOf(ds->Fields(1)->AsDateTime()),
                   ds->Fields(2)->IsNull() ? 0.0 : pl::DateOf(ds->Fields(2)->AsDateTime())});
    // The list is complete before the first deletion, so the updates to RESCISAO below cannot
    // change which contracts are treated.
    for (const TnRescisaoForaDoPeriodo& x : r) {
      const pl::Variant chave({empresa, x.Contrato});
      const std::string doContrato = " X.CODIGOEMPRESA = :EMPRESA AND X.CODIGOFUNCCONTR = :CONTRATO";
      // Everything its recording and the employer step wrote for it, in
      // every competence (the termination is no longer of this period).
      TnLinhasRescisao linhas;
      // The filter holds this one contract rather than the run's selection. Complementar and
      // OrigemIRRF keep their defaults, unlike in DeletarDadosRescisao, which narrows the removal
      // to one number and one origin.
      linhas.Empresa = empresa;
      linhas.Contratos = std::to_string(x.Contrato);
      linhas.Encargos = true;
      RemoverLinhasRescisao(linhas, con);
      // Reaches only events whose receipt has TIPORECIBO 3, the same condition
      // DeletarDadosFeriasVencidas uses; events of other receipts of the contract stay.
      Executar("DELETE FROM FERIASEVENTO X WHERE" + doContrato +
                   " AND EXISTS (SELECT 1 FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
                   "R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND R.DATAINICIAL = X.DATAINICIAL AND "
                   "R.DATAINICIALFERIAS = X.DATAINICIALFERIAS AND R.TIPORECIBO = 3)",
               chave, con);
      // The CAGED remuneration of the competence: the month's payroll that
      // wrote it beside the termination is named to be calculated again,
      // and writes it anew when it is still due.
      Executar("DELETE FROM CAGEDREMUN X WHERE" + doContrato + " AND X.COMPET = :COMPET",
               pl::Variant({empresa, x.Contrato, DataSQL(c.FCompet)}), con);
      // Ends the contract's removal by forgetting the date it was calculated with.
      // DeletarDadosRescisao looks for filled dates outside its own period, so a later run in
      // another month does not treat this termination as left behind again.
      Executar(
          "UPDATE RESCISAO SET DATARESCCALCULO = NULL WHERE CODIGOEMPRESA = :EMPRESA AND "
          "CODIGOFUNCCONTR = :CONTRATO AND COMPLEMENTAR = 0",
          chave, con);
    }
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Remoção dados rescisão fora do período, erro: \r\n") + e.what());
  }
  return r;
}

// A date of 0 means absent and selects the other wording, giving four possible texts. With
// Calculada on 20 March 2025 and Atual on 5 April 2025, the message shows 20/03/2025 as the date
// calculated and 05/04/2025 as the present one.
std::string TextoRescisaoForaDoPeriodo(int empresa, const TnRescisaoForaDoPeriodo& r) {
  auto data = [](double d) { return pl::FormatDateTime("dd/mm/yyyy", d); };
  return "Contrato " + std::to_string(r.Contrato) + " da empresa " + std::to_string(empresa) +
         ": a rescisão foi calculada neste período" +
         (r.Calculada > 0 ? " com o desligamento em " + data(r.Calculada)
                          : " e o registro dela foi lançado de novo depois") +
         ", e o desligamento " + (r.Atual > 0 ? "está agora em " + data(r.Atual) : "não tem mais data") +
         ", fora do período: os resultados gravados dessa rescisão foram removidos. Calcule-a no período de "
         "rescisão do mês do desligamento.";
}

// Takes its contracts from the argument and not from the container's selection.
void DeletarDadosFeriasVencidas(TCalculoContainer& c, const std::vector<int>& contratos,
                                pl::TnDMConexao* con) {
  // An empty list would produce IN (), which is not valid SQL, so it returns before anything is
  // built.
  if (contratos.empty()) return;
  const int empresa = EmpresaUnicaRemocao(c.FEmpresas);
  try {
    std::string lista;
    // Contracts 4 and 9 become "4, 9". Joining them into the statement is possible because they
    // are integers and can carry no other text.
    for (int contrato : contratos) lista += (lista.empty() ? "" : ", ") + std::to_string(contrato);
    Executar(
        "DELETE FROM FERIASEVENTO X WHERE EXISTS (SELECT 1 FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = "
        "X.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND R.DATAINICIAL = X.DATAINICIAL AND "
        "R.DATAINICIALFERIAS = X.DATAINICIALFERIAS AND R.TIPORECIBO = 3) AND X.CODIGOEMPRESA = :EMPRESA AND "
        "X.CODIGOFUNCCONTR IN (" +
            lista + ")",
        pl::Variant({empresa}), con);
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Remoção dados férias vencidas, erro: \r\n") + e.what());
  }
}
