// Loaders of the variable events of intermittent convocations and of the
// vacation receipts paid in instalments.
#include <exception>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/core/Format.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/MergeUpsert.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxCalculoSQLCursores.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {
// Cuts the time of day, so a parameter compared by equality, such as COMPET = :pCompet, holds a
// plain date.
pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }
}  // namespace

// Reads the variable events of all the run's contracts in one query. The order matters: the clone
// is dropped, the cursor replaced, the map taken from the new cursor, and the clone built again
// from it.
void TmoxOCalculo::CarregarCursorEnventoIntermitente() {
  TCalculoContainer& c = *FContainer;
  c.FCloneCurEventoIntermitenteVar.reset();  // shares the rows being replaced
  // The exists test, unlike a join with CLCFOLHA, cannot multiply an event row when a contract
  // matches more than one row of the run. The left join keeps events that have no class type;
  // their description comes back null.
  const std::string s =
      "select EI.CODIGOEMPRESA, EI.CODIGOFUNCCONTR, E.CODIGOESTRUT, EI.CODIGOEVENTO, EI.CODIGOCONVOCACAO, "
      "EI.VALOREVENTO, EI.CODIGOOUTEMP, EI.REFEREVENTO, E.CODIGOPROCED, EI.CODIGOPROFTIPOAULA, TA.DESCRPROFTIPOAULA "
      "from EVENTOINTERMITENTEVAR EI join EVENTO E on E.CODIGOEVENTO = EI.CODIGOEVENTO "
      "left join PROFTIPOAULA TA on TA.CODIGOEMPRESA = EI.CODIGOEMPRESA and "
      "TA.CODIGOPROFTIPOAULA = EI.CODIGOPROFTIPOAULA "
      "where exists (select 1 from CLCFOLHA TMP where TMP.IDCALCULO = %0:d %1:s and "
      "TMP.CODIGOEMPRESA = EI.CODIGOEMPRESA and TMP.CODIGOFUNCCONTR = EI.CODIGOFUNCCONTR) and EI.COMPET = :pCompet "
      "order by 1, 2, 3, 4, 5";
  c.FcurEventoIntermitenteVar =
      ExecutarSQLTemp(s, "EventoIntermitenteVar", Data(c.FCompet), true, false, {});
  // The map comes from the cursor that was just replaced, so it has to be taken again after every
  // load.
  MapEventoIntermitenteVar = &c.FcurEventoIntermitenteVar->Map<TMapEventoIntermitenteVar>();
  ClonarCursorEventoIntermitenteVar();
}

// Gives the same events a second order without moving the main cursor's own. With no cursor
// loaded, the clone stays null, so readers must allow for that.
void TmoxOCalculo::ClonarCursorEventoIntermitenteVar() {
  TCalculoContainer& c = *FContainer;
  c.FCloneCurEventoIntermitenteVar.reset();
  if (!c.FcurEventoIntermitenteVar) return;
  c.FCloneCurEventoIntermitenteVar = pl::CloneCDS(*c.FcurEventoIntermitenteVar, true);
  // The query sorts by event before convocation. Here the convocation follows CODIGOESTRUT
  // directly, so a search can give company, contract, structure and convocation without knowing
  // the event code.
  c.FCloneCurEventoIntermitenteVar->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT;CODIGOCONVOCACAO");
  MapCloneEventoIntermitenteVar = &c.FCloneCurEventoIntermitenteVar->Map<TMapCloneEventoIntermitenteVar>();
}

// Must run after every load of FcurIntermitenteMovim, since the clone is built from that cursor.
// Both queries that fill it turn a null CODIGOBENEF into 0, so movements without a benefit are
// found under key 0.
void TmoxOCalculo::ClonarCursorIntermitenteMovim() {
  TCalculoContainer& c = *FContainer;
  c.FCloneCurIntermitenteMovimCodigoBenef.reset();
  if (!c.FcurIntermitenteMovim) return;
  c.FCloneCurIntermitenteMovimCodigoBenef = pl::CloneCDS(*c.FcurIntermitenteMovim, true);
  c.FCloneCurIntermitenteMovimCodigoBenef->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF");
}

// Runs one query twice with different payment windows: first the dates of the calculation period,
// then the whole month of the payment date. Each result has its own cursor, and a receipt whose
// DATAPGTO lies in both windows appears in both.
void TmoxOCalculo::CarregarCurFerias() {
  TCalculoContainer& c = *FContainer;
  // Later payments (sequence above 1) of a percentage of a receipt, from
  // the run's contracts down to their events (outer joins, whose order
  // Firebird keeps; the event's key drops the rows missing).
  const std::string s =
      "select FE.CODIGOEMPRESA, FE.CODIGOFUNCCONTR, E.CODIGOESTRUT, FE.CODIGOEVENTO, FE.DATAINICIALFERIAS, "
      "FE.SEQRECIBOFERIAS, FE.DATAINICIAL, RF.DATAFINALFERIAS, RF.DATAPGTO, FE.BASEEVENTO, FE.REFEREVENTO, "
      "FE.VALOREVENTO, RF.DIASFERIAS, RF.DIASABONO, RF.DATAABONO, RF.PAGAADTO13, RF.DIASDOBROFERIAS, "
      "RF.DIASDOBROABONO, RF.DESCONTPARCELA, RF.DESCTAXASIND, RF.DESCPARVALE, "
      "cast(null as integer) as CODIGOPROFTIPOAULA, RF.PERCENTUALRECIBOFERIAS "
      "from CLCFOLHA TMP "
      "left join RECIBOFERIAS RF on RF.CODIGOEMPRESA = TMP.CODIGOEMPRESA "
      "and RF.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "left join FERIASEVENTO FE on FE.CODIGOEMPRESA = RF.CODIGOEMPRESA "
      "and FE.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR and FE.DATAINICIAL = RF.DATAINICIAL "
      "and FE.DATAINICIALFERIAS = RF.DATAINICIALFERIAS and FE.SEQRECIBOFERIAS = RF.SEQRECIBOFERIAS "
      "left join EVENTO E on E.CODIGOEVENTO = FE.CODIGOEVENTO "
      "where TMP.IDCALCULO = %0:d and E.CODIGOEVENTO is not null %1:s and coalesce(RF.TIPORECIBO, 0) <> 3 "
      "and RF.SEQRECIBOFERIAS > 1 and coalesce(RF.PERCENTUALRECIBOFERIAS, 0) > 0 "
      "and RF.DATAPGTO between :DataInicial and :DataFinal "
      "order by 1, 2, 3, 4, 5, 6";
  pl::TDateTime iniParc = c.FDataInicial, fimParc = c.FDataFinal;
  pl::TDateTime iniPgto = pl::StartOfTheMonth(c.FDataPgto), fimPgto = pl::DateOf(pl::EndOfTheMonth(c.FDataPgto));
  // Terminations use a single window for both cursors, from the start of the initial date's month
  // to the end of the payment month. With a period of 10 to 20 March and payment on 5 April, other
  // types read 10 to 20 March and 1 to 30 April; a termination reads 1 March to 30 April twice.
  if (c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl) {
    iniParc = iniPgto = pl::StartOfTheMonth(c.FDataInicial);
    fimParc = fimPgto = pl::DateOf(pl::EndOfTheMonth(c.FDataPgto));
  }
  c.FcurFeriasEventoParcelado = ExecutarSQLTemp(s, "FeriasEventoParcelado",
                                                pl::VarArrayOf({Data(iniParc), Data(fimParc)}), true, false, {});
  MapFeriasEventoParcelado = &c.FcurFeriasEventoParcelado->Map<TMapFeriasEventoParcelado>();
  c.FcurFeriasEventoPgtoParc = ExecutarSQLTemp(s, "FeriasEventoParcelado",
                                               pl::VarArrayOf({Data(iniPgto), Data(fimPgto)}), true, false, {});
  MapFeriasEventoPgtoParc = &c.FcurFeriasEventoPgtoParc->Map<TMapFeriasEventoParcelado>();
}

// ---- Intermittent receipts ------------------------------------------------------------------------

namespace {

// Receipts of the run's employees in the competence, of one convocation when asked.
std::string SQLReciboIntermitente(bool daConvocacao) {
  // With daConvocacao the text names :pCodigoConvocacao before :pCompet, and callers must give the
  // values in that order; without it, the competence is the only value. A receipt whose
  // convocation has no row is kept, with null initial and final dates.
  return std::string(
             "select RI.CODIGOEMPRESA, RI.CODIGOFUNCCONTR, RI.CODIGOCONVOCACAO, RI.COMPET, RI.CODIGOTIPOCALC, "
             "RI.SEQRECIBOINTERMITENTE, RI.DIASCALCULO, RI.DATAPGTO, CI.DATAINICIAL, CI.DATAFINAL from CLCFOLHA TMP "
             "join RECIBOINTERMITENTE RI on RI.CODIGOEMPRESA = TMP.CODIGOEMPRESA and "
             "RI.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
             "left join CONVOCACAOINTERMITENTE CI on CI.CODIGOEMPRESA = RI.CODIGOEMPRESA and "
             "CI.CODIGOCONVOCACAO = RI.CODIGOCONVOCACAO "
             "where TMP.IDCALCULO = %0:d %1:s") +
         (daConvocacao ? " and RI.CODIGOCONVOCACAO = :pCodigoConvocacao" : "") +
         " and RI.COMPET = :pCompet order by 1, 2, 3, 4, 5, 6";
}

}  // namespace

// Serves the calculation types that work on one convocation. For other types it returns before
// touching any cursor, so whatever was loaded earlier stays.
void TmoxOCalculo::CarregarReciboIntermitente() {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != 40 && c.FCodigoTipoCalc != 41 && c.FCodigoTipoCalc != 42) return;
  // One pair of values serves both queries below, because each names the convocation first and the
  // competence second. Changing the order of the conditions in either text breaks this.
  const pl::Variant valores = pl::VarArrayOf({c.FcodigoConvocacao, Data(c.FCompet)});
  c.FcurReciboIntermitente =
      ExecutarSQLTemp(SQLReciboIntermitente(true), "Recibo Intermitente", valores, true, false, {});
  MapReciboIntermitente = &c.FcurReciboIntermitente->Map<TMapReciboIntermitente>();

  // The convocation's movement, kept for the employees of the run.
  c.FCloneCurIntermitenteMovimCodigoBenef.reset();
  const std::string s =
      "select IM.CODIGOEMPRESA, IM.CODIGOFUNCCONTR, B.CODIGOESTRUT, IM.CODIGOEVENTO, IM.CODIGOCONVOCACAO, IM.COMPET, "
      "IM.CODIGOTIPOCALC, IM.SEQRECIBOINTERMITENTE, IM.CODIGOOUTEMP, IM.CODIGOCENTROCUSTO, B.CODIGOPROCED, "
      "IM.REFEREVENTO, IM.VALOREVENTO, IM.CODIGOPROFTIPOAULA, TA.DESCRPROFTIPOAULA, "
      "coalesce(IM.CODIGOBENEF, 0) as CODIGOBENEF from CLCFOLHA TMP "
      "join INTERMITENTEMOVIM IM on IM.CODIGOEMPRESA = TMP.CODIGOEMPRESA and IM.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "join EVENTO B on B.CODIGOEVENTO = IM.CODIGOEVENTO "
      "left join PROFTIPOAULA TA on TA.CODIGOEMPRESA = IM.CODIGOEMPRESA and "
      "TA.CODIGOPROFTIPOAULA = IM.CODIGOPROFTIPOAULA "
      "where TMP.IDCALCULO = %0:d %1:s and IM.CODIGOCONVOCACAO = :pCodigoConvocacao and IM.COMPET = :pCompet "
      "order by 1, 2, 3, 4, 5, 6, 7, 8";
  c.FcurIntermitenteMovim = ExecutarSQLTemp(s, "Intermitente Movimento", valores, true, false, {});
  MapIntermitenteMovim = &c.FcurIntermitenteMovim->Map<TMapIntermitenteMovim>();
  ClonarCursorIntermitenteMovim();
}

// Counterpart of CarregarReciboIntermitente for the types that take every convocation of the
// competence. Both fill the same cursor and map, but their type lists do not overlap, so a given
// type is loaded by one of them at most.
void TmoxOCalculo::CarregarReciboIntermitenteNormal() {
  TCalculoContainer& c = *FContainer;
  switch (c.FCodigoTipoCalc) {
    case 1: case 5: case 6: case 7: case 8: case 9: case 15: case 60: case 61:
      break;
    default:
      return;
  }
  c.FcurReciboIntermitente =
      ExecutarSQLTemp(SQLReciboIntermitente(false), "Recibo Intermitente", Data(c.FCompet), true, false, {});
  MapReciboIntermitente = &c.FcurReciboIntermitente->Map<TMapReciboIntermitente>();
}

void TmoxOCalculo::FiltrarMovimentoRescisao() {
  TCalculoContainer& c = *FContainer;
  switch (c.FCodigoTipoCalc) {
    case 40: case 41: case 42: case 60: case 61: {
      // The company list read as one company (0 when it is not a single code).
      int empresa = 0;
      // std::stoi throws on empty or non-numeric text and on a number too large for an int; all of
      // these end as 0.
      try {
        std::size_t fim = 0;
        const std::string e = pl::Trim(c.FEmpresas);
        empresa = std::stoi(e, &fim);
        // std::stoi stops at the first character it cannot use. For "12,15" it returns 12 with fim
        // at 2, while the text has 5 characters, so the list becomes 0 instead of passing for
        // company 12.
        if (fim != e.size()) empresa = 0;
      } catch (const std::exception&) {
        empresa = 0;
      }
      SQLRescisao(empresa, c.FFuncs, c.FRescisaoComplementar);
      break;
    }
    default:
      break;
  }
}

// Loads the movement of the current worker only, by company and contract, while
// CarregarReciboIntermitente reads the whole run. It therefore has to be called again for each
// worker. Type 9 loads receipts in CarregarReciboIntermitenteNormal but no movement here.
void TmoxOCalculo::CarregarEventoIntermitMovim() {
  TCalculoContainer& c = *FContainer;
  c.VerificaTemConvocacaoIntermitente();
  if (!c.FTemConvIntermitente) return;
  switch (c.FCodigoTipoCalc) {
    case 1: case 5: case 6: case 7: case 8: case 15: case 60: case 61:
      break;
    default:
      return;
  }
  // Same order as the parameters in the query below; the refresh relies on it too.
  const pl::Variant valores = pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr, Data(c.FCompet)});
  c.FCloneCurIntermitenteMovimCodigoBenef.reset();  // shares the rows being replaced
  // From the second worker on, the open cursor is only refreshed with new keys. This needs the
  // cursor to hold this method's three-parameter query. CarregarReciboIntermitente fills the same
  // cursor with a two-parameter one, but for types that are turned away above.
  if (c.FcurIntermitenteMovim && c.FcurIntermitenteMovim->Active()) {
    pl::RefreshSQL(*c.FcurIntermitenteMovim, valores);
  } else {
    const std::string s =
        "select IM.CODIGOEMPRESA, IM.CODIGOFUNCCONTR, B.CODIGOESTRUT, IM.CODIGOEVENTO, IM.CODIGOCONVOCACAO, "
        "IM.COMPET, IM.CODIGOTIPOCALC, IM.SEQRECIBOINTERMITENTE, IM.CODIGOOUTEMP, IM.CODIGOCENTROCUSTO, "
        "B.CODIGOPROCED, IM.REFEREVENTO, IM.VALOREVENTO, IM.BASEEVENTO, IM.CODIGOPROFTIPOAULA, TA.DESCRPROFTIPOAULA, "
        "coalesce(IM.CODIGOBENEF, 0) as CODIGOBENEF from INTERMITENTEMOVIM IM "
        "join EVENTO B on B.CODIGOEVENTO = IM.CODIGOEVENTO "
        "left join PROFTIPOAULA TA on TA.CODIGOEMPRESA = IM.CODIGOEMPRESA and "
        "TA.CODIGOPROFTIPOAULA = IM.CODIGOPROFTIPOAULA "
        "where IM.CODIGOEMPRESA = :pCodigoEmpresa and IM.CODIGOFUNCCONTR = :pCodigoFuncContr and "
        "IM.COMPET = :pCompet order by 1, 2, 3, 4, 5, 6, 7, 8";
    c.FcurIntermitenteMovim = ExecutarSQL(s, "Intermitente Movimento", valores, true, true);
  }
  // Done on both paths: the clone was dropped before the rows changed, so a refresh needs it
  // rebuilt as much as a first load does.
  MapIntermitenteMovim = &c.FcurIntermitenteMovim->Map<TMapIntermitenteMovim>();
  ClonarCursorIntermitenteMovim();
}

// After an intermittent worker's calculation is recorded: the hours history
// of the worker's receipts of the competence (of the run's convocation, when
// there is one) takes the status of the calculation and its period. Only the
// recorded worker's rows: another worker of the run may still fail.
void TmoxOCalculo::AtualizarHistoricoCalculoIntermitente() {
  TCalculoContainer& c = *FContainer;
  // The field is read by position, so the cursor needs at least 47 columns. A column added before
  // it in the employee query would make this test read another value.
  if (!c.FcurFuncionario || c.FcurFuncionario->IsEmpty() || c.FcurFuncionario->FieldCount() <= 46) return;
  if (c.FcurFuncionario->Fields(46)->AsInteger() != 111) return;
  // The worker's keys as bound values: one text for the whole run, prepared
  // once.
  std::string onde = " where TMP.IDCalculo = " + pl::ValorParaSQL(pl::Variant(FIDCalculo)) +
                     PegarFiltroFuncionarios() +
                     " and TMP.CodigoEmpresa = :pCodigoEmpresa and TMP.CodigoFuncContr = :pCodigoFuncContr"
                     " and RI.Compet = :pCompet";
  // The values follow the order of the parameters in onde. The convocation comes last, and its
  // value is added together with its condition so that the two counts stay equal.
  std::vector<pl::Variant> valores{c.FCodigoEmpresa, c.FCodigoFuncContr, Data(c.FCompet)};
  if (c.FcodigoConvocacao > 0) {
    onde += " and RI.CodigoConvocacao = :pCodigoConvocacao";
    valores.emplace_back(c.FcodigoConvocacao);
  }
  // 2 when the run is for one convocation, 3 when it covers all the worker's receipts of the
  // competence.
  const int status = c.FcodigoConvocacao > 0 ? 2 : 3;
  // The same text for every worker of the run: built once.
  static thread_local std::string chave, sql;
  // The key holds everything that shapes the statement: status, period, database type and
  // condition text. Status 2 and period 15 on Firebird give "2|15|fb|" followed by the condition.
  // Anything new that alters the text must be added here, or a later call would reuse the wrong
  // statement.
  std::string esta = std::to_string(status) + "|" + std::to_string(c.FCodigoPerCalc) + "|" +
                     (pl::TipoConDoProcesso() == pl::TTipoCon::PostgreSQL ? "pg|" : "fb|") + onde;
  if (esta != chave || sql.empty()) {
    sql = pl::Format(CalculoSQLCursores->PegarSQLAtualizarHistoricoCalculoIntermitente(),
                     {status, c.FCodigoPerCalc, onde});
    // Set only after the statement is built: if the formatting throws, the old key still matches
    // the old text. esta is empty or unspecified after the move and must not be read again.
    chave = std::move(esta);
  }
  // Inside the recording's deferral it goes with the worker's other rows.
  pl::ExecutarSQLLote(sql, {std::move(valores)}, nullptr, true);
}
