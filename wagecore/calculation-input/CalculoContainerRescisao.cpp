// Termination movements of the calculation container (terminations, contract
// endings by agreement, intermittent movements and the 13th-salary variable
// events of December), the bases of contracts outside the system, and two
// predicates on terminations and intermittent receipts.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"

using container_busca::Aberto;
using container_busca::Localizar;

namespace {

// The employee condition on a column (nothing when the selection takes all);
// the selection text is checked, so it cannot change the statement.
std::string FiltroFuncionarios(std::string_view coluna, const std::string& selecao) {
  // The result is appended straight after a complete condition, so it has to bring its own leading
  // "and" or be empty.
  return pl::FilterInterval(coluna, selecao);
}

// Works for any movement table aliased RM. The left join keeps movements that have no class type,
// with a null description.
const char* const kJuncaoTipoAulaRM =
    " left join ProfTipoAula TA on TA.CodigoEmpresa = RM.CodigoEmpresa"
    " and TA.CodigoProfTipoAula = RM.CodigoProfTipoAula";

}  // namespace

// The termination movements of the company and employees, from the FROM on:
// joined with the event and the termination (in a complementary termination
// only the movements of each event's latest payment; one of other amounts
// only its own, whatever a later complement enters of the same event), the
// class type when asked, and the company, employee and complementary-sequence
// conditions.
static std::string FonteRescisaoMovim(const TCalculoContainer& c, const std::string& selecao, bool comTipoAula) {
  // Starts at the FROM so that the same text can follow a column list or form the subquery that
  // excludes repeated events. Table names keep a space on both sides because the simulated
  // termination is obtained by replacing them in the finished statement.
  std::string sql =
      " from RescisaoMovim RM"
      " join Evento E on E.CodigoEvento = RM.CodigoEvento"
      " join Rescisao R on R.CodigoEmpresa = RM.CodigoEmpresa and R.CodigoFuncContr = RM.CodigoFuncContr"
      " and R.Complementar = RM.Complementar";
  // The latest payment date is taken per event and not per contract. If event 10 was paid on the
  // 5th and again on the 20th, the row of the 20th stays; event 11, paid just on the 5th, stays
  // too.
  if (c.FCodigoTipoCalc == tncfRescisaoCompl && c.FTipoRescisao != tntrComplementarOutrasVerbas)
    sql +=
        " join (select R1.CodigoEmpresa, RM1.CodigoEvento, R1.CodigoFuncContr, max(R1.DataPgtoResc) DataPgtoResc"
        " from Rescisao R1 join RescisaoMovim RM1 on RM1.CodigoEmpresa = R1.CodigoEmpresa"
        " and RM1.CodigoFuncContr = R1.CodigoFuncContr and RM1.Complementar = R1.Complementar"
        " where R1.CodigoEmpresa = :CodigoEmpresa" +
        FiltroFuncionarios("R1.CodigoFuncContr", selecao) +
        " group by R1.CodigoEmpresa, RM1.CodigoEvento, R1.CodigoFuncContr) tb"
        " on tb.DataPgtoResc = R.DataPgtoResc and tb.CodigoEmpresa = RM.CodigoEmpresa"
        " and tb.CodigoEvento = RM.CodigoEvento and tb.CodigoFuncContr = RM.CodigoFuncContr";
  if (comTipoAula) sql += kJuncaoTipoAulaRM;
  // The WHERE comes after the optional joins and is left open at its end, so callers can append
  // further conditions starting with "and".
  sql += " where RM.CodigoEmpresa = :CodigoEmpresa" + FiltroFuncionarios("RM.CodigoFuncContr", selecao);
  if (c.FTipoRescisao == tntrComplementarOutrasVerbas)
    sql += " and R.Complementar = " + std::to_string(c.FRescisaoComplementar);
  return sql;
}

// Builds two selects over the intermittent tables with the same 14 columns, in the same order, as
// the termination select they are joined to. UNION pairs columns by position, so a column added
// there must be added here too. The inner join with RESCISAO leaves out contracts without a
// termination.
std::string TCalculoContainer::ObterSqlUnionIntermitenteEventoMovimento(const std::string& selecaoContratos) const {
  std::string condicoes = " WHERE RM.CODIGOEMPRESA = :CODIGOEMPRESA" +
                          FiltroFuncionarios("RM.CodigoFuncContr", selecaoContratos);
  if (FTipoRescisao == tntrComplementarOutrasVerbas)
    condicoes += " AND R.COMPLEMENTAR = " + std::to_string(FRescisaoComplementar);
  // The intermittent tables are limited to the movements of the current FCompet, a condition the
  // termination movements do not have.
  condicoes += " AND RM.COMPET = " + pl::DataParaSQL(FCompet);
  const std::string juncoes =
      " JOIN EVENTO E ON E.CODIGOEVENTO = RM.CODIGOEVENTO"
      " JOIN RESCISAO R ON R.CODIGOEMPRESA = RM.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = RM.CODIGOFUNCCONTR"
      " LEFT JOIN PROFTIPOAULA TA ON TA.CODIGOEMPRESA = RM.CODIGOEMPRESA"
      " AND TA.CODIGOPROFTIPOAULA = RM.CODIGOPROFTIPOAULA";
  // The two tables differ in the cost centre: EVENTOINTERMITENTEVAR supplies a null cast to the
  // type of the other select's column, so that the UNION has matching types.
  auto select = [&](const char* centroCusto, const char* tabela) {
    return std::string(" SELECT RM.CODIGOEMPRESA, RM.CODIGOFUNCCONTR, E.CODIGOESTRUT, RM.CODIGOEVENTO,"
                       " R.COMPLEMENTAR, RM.VALOREVENTO, RM.REFEREVENTO, RM.CODIGOOUTEMP, ") +
           centroCusto +
           " CODIGOCENTROCUSTO, E.CODIGOPROCED, RM.CODIGOPROFTIPOAULA, TA.DESCRPROFTIPOAULA,"
           " '0' BUSCARULTVALORCALC, COALESCE(RM.CODIGOBENEF, 0) CODIGOBENEF FROM " +
           tabela + " RM" + juncoes + condicoes;
  };
  return select("RM.CODIGOCENTROCUSTO", "INTERMITENTEMOVIM") + " UNION " +
         select("CAST(NULL AS BIGINT)", "EVENTOINTERMITENTEVAR");
}

void TCalculoContainer::CarregarRescisaoMovimento(int codigoEmpresa, const std::string& selecaoContratos) {
  // The old cursor goes first: after a failure the movements are empty.
  pl::DestruirSQL(FCloneCurRescisaoMovimCodigoBenef);
  // The clone built from this cursor has been released just before it, and both stay empty until
  // the new query succeeds.
  pl::DestruirSQL(curRescisaoMovim);

  std::string sql;
  // An ending by agreement uses its own tables but returns the same column names, with SEQ
  // presented as Complementar and beneficiary 0, so the index and the clone below work for both
  // cases. FRescisaoComplementar holds the sequence here, and the date must equal FDataFinal.
  if (FCalculandoResilicao) {
    sql = "select RM.CodigoEmpresa, RM.CodigoFuncContr, E.CodigoEstrut, RM.CodigoEvento, RM.SEQ Complementar,"
          " RM.ValorEvento, RM.ReferEvento, RM.CodigoOutEmp, RM.CodigoCentroCusto, E.CodigoProced,"
          " RM.CodigoProfTipoAula, TA.DescrProfTipoAula, RM.BuscarUltValorCalc, Cast(0 as integer) CodigoBenef"
          " from ResilicaoMovim RM"
          " join Evento E on E.CodigoEvento = RM.CodigoEvento"
          " join Resilicao R on R.CodigoEmpresa = RM.CodigoEmpresa and R.CodigoFuncContr = RM.CodigoFuncContr"
          " and R.SEQ = RM.SEQ" +
          std::string(kJuncaoTipoAulaRM) + " where RM.CodigoEmpresa = :CodigoEmpresa" +
          FiltroFuncionarios("RM.CodigoFuncContr", selecaoContratos) + " and R.DataResilicao = " + pl::DataParaSQL(FDataFinal) +
          " and RM.SEQ = " + std::to_string(FRescisaoComplementar);
  } else {
    sql = "select RM.CodigoEmpresa, RM.CodigoFuncContr, E.CodigoEstrut, RM.CodigoEvento, RM.Complementar,"
          " RM.ValorEvento, RM.ReferEvento, RM.CodigoOutEmp, RM.CodigoCentroCusto, E.CodigoProced,"
          " RM.CodigoProfTipoAula, TA.DescrProfTipoAula, RM.BuscarUltValorCalc,"
          " Coalesce(RM.CodigoBenef, 0) CodigoBenef" +
          FonteRescisaoMovim(*this, selecaoContratos, true);
    // In a termination or complementary termination the intermittent movements are left out.
    if (FCodigoTipoCalc != tncfRescisao && FCodigoTipoCalc != tncfRescisaoCompl)
      sql += " UNION " + ObterSqlUnionIntermitenteEventoMovimento(selecaoContratos);
    if (pl::MonthOf(FCompet) == 12) {
      // The 13th-salary variable events of the year that the termination
      // movements of the contract do not repeat.
      const int ano = pl::YearOf(FCompet);
      // For an FCompet in December 2024 the periods run from 1 January to 31 December 2024. These
      // events have no termination sequence of their own, so the current one is written as a
      // constant, cast to smallint. The NOT IN subquery reuses the termination source without the
      // class type, as just the event code matters, and the contract condition appended to it ties
      // it to the outer row.
      sql += " UNION "
             "select EV.CodigoEmpresa, EV.CodigoFuncContr, E.CodigoEstrut, EV.CodigoEvento, Cast(" +
             std::to_string(FRescisaoComplementar) +
             " as smallint) Complementar, EV.ValorEvento, EV.ReferEvento, EV.CodigoOutEmp, EV.CodigoCentroCusto,"
             " E.CodigoProced, EV.CodigoProfTipoAula, TA.DescrProfTipoAula, EV.BuscarUltValorCalc,"
             " Coalesce(EV.CodigoBenef, 0) CodigoBenef"
             " from EventoVariavel EV"
             " join Evento E on E.CodigoEvento = EV.CodigoEvento"
             " join PeriodoCalculo P on P.CodigoEmpresa = EV.CodigoEmpresa and P.CodigoPerCalculo = EV.CodigoPerCalculo"
             " left join ProfTipoAula TA on TA.CodigoEmpresa = EV.CodigoEmpresa"
             " and TA.CodigoProfTipoAula = EV.CodigoProfTipoAula"
             " where EV.CodigoEmpresa = :CodigoEmpresa" +
             FiltroFuncionarios("EV.CodigoFuncContr", selecaoContratos) +
             " and P.CodigoTipoCalc in (21, 23) and P.Compet between " + pl::DataParaSQL(pl::EncodeDate(ano, 1, 1)) + " and " +
             pl::DataParaSQL(pl::EncodeDate(ano, 12, 31)) + " and EV.CodigoEvento not in (select RM.CodigoEvento" +
             FonteRescisaoMovim(*this, selecaoContratos, false) +
             " and RM.CodigoFuncContr = EV.CodigoFuncContr)";
    }
  }
  // Positions are used because the statement may be a UNION of selects with different aliases. The
  // five columns are those of the index set after the query, in the same order.
  sql += " order by 1, 2, 3, 4, 5";
  // The replacement comes after the text is complete, so that the subqueries are switched to the
  // simulation tables as well. It depends on the exact spelling and spacing above: the space after
  // " Rescisao " keeps the second replacement from touching the movement table's name.
  if (FSimulado == tsRescisaoSimulada) {
    // A simulated termination reads the simulation tables, which keep no
    // beneficiary.
    sql = pl::StringReplace(sql, " RescisaoMovim ", " RescisaoMovimSimul ", pl::rfReplaceAll);
    sql = pl::StringReplace(sql, " Rescisao ", " RescisaoSimul ", pl::rfReplaceAll);
    sql = pl::StringReplace(sql, "Coalesce(RM.CodigoBenef, 0)", "Cast(0 as integer)", pl::rfReplaceAll);
  }
  // The company is passed once although :CodigoEmpresa may appear several times in the statement.
  curRescisaoMovim = pl::ExecutarSQL(sql, pl::Variant(codigoEmpresa));
  curRescisaoMovim->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT;CODIGOEVENTO;COMPLEMENTAR");
  ClonarCursorRescisaoMovim();
}

// The clone has its own index, so movements can be searched by beneficiary without changing the
// order of curRescisaoMovim. It has to be rebuilt whenever that cursor is loaded again; without a
// cursor nothing is done.
void TCalculoContainer::ClonarCursorRescisaoMovim() {
  if (!curRescisaoMovim) return;
  FCloneCurRescisaoMovimCodigoBenef = pl::CloneCDS(*curRescisaoMovim, true);
  FCloneCurRescisaoMovimCodigoBenef->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF");
}

void TCalculoContainer::CarregarBaseOutroContrFora(int codigoEmpresa, int codigoFuncContr, pl::TDateTime compet,
                                                   pl::TDateTime competPgto) {
  // The values follow the order in which the parameters first appear in the statement: company,
  // contract, :pCompet, :pCompetPgto. The last two are used twice there but given once.
  const pl::Variant valores({pl::Variant(codigoEmpresa), pl::Variant(codigoFuncContr),
                             pl::Variant::FromDate(compet), pl::Variant::FromDate(competPgto)});
  if (FcurBaseOutroContrFora) {
    // Later calls keep the statement and just run it with new values, so the same cursor object
    // serves one employee after another.
    pl::RefreshSQL(*FcurBaseOutroContrFora, valores);
    return;
  }
  // A base is accepted by the calculation month or the payment month. One from January to March
  // still enters a March calculation paid in April, and a null end leaves it open. EXISTS, unlike
  // a join, does not repeat a base when the contract has several matching FUNCOUTROCONTR rows.
  FcurBaseOutroContrFora = pl::ExecutarSQL(
      "select BOC.CompetInicial, BOC.INSSBaseMensal, BOC.INSSRetidoMensal, BOC.INSSBase13, BOC.INSSRetido13,"
      " BOC.IRRFBaseMensal, BOC.IRRFRetidoMensal, BOC.IRRFBaseFerias, BOC.IRRFRetidoFerias, BOC.IRRFBase13,"
      " BOC.IRRFRetido13, BOC.ParticLucroBase, BOC.ParticLucroRetido, BOC.CompetFinal, BOC.INSSBaseFerias,"
      " BOC.INSSRetidoFerias"
      " from BaseOutroContr BOC"
      " where BOC.CodigoEmpresa = :CodigoEmpresa and BOC.CodigoFuncContr = :CodigoFuncContr"
      " and exists (select 1 from FUNCOUTROCONTR FOC where FOC.CodigoEmpresa = BOC.CodigoEmpresa"
      " and FOC.CodigoFuncContr = BOC.CodigoFuncContr and FOC.TIPOOUTRO = 2)"
      " and (BOC.CompetInicial <= :pCompet or BOC.CompetInicial <= :pCompetPgto)"
      " and (BOC.CompetFinal is null or BOC.CompetFinal >= :pCompet or BOC.CompetFinal >= :pCompetPgto)"
      " order by 1",
      valores);
}

// True when the tax bases are being recalculated for a dismissed employee whose termination, by
// the date in column 8, falls in the month of FCompet or earlier. The search must come before the
// read, as it places curRescisao on the employee's row.
bool TCalculoContainer::RecalculoImpostosRescisao() {
  if (!FRecalcBaseImpostos || FDataDemFunc == 0) return false;
  if (!Localizar(curRescisao, {FCodigoEmpresa, FCodigoFuncContr})) return false;
  // The date is taken back to the first of its month: 20 May becomes 1 May and is accepted for an
  // FCompet of 1 May, which the full date would not be.
  return pl::StartOfTheMonth(curRescisao->Fields(8)->AsDateTime()) <= FCompet;
}

void TCalculoContainer::VerificaTemConvocacaoIntermitente() {
  // Cleared before the early return, so the value of the previous employee cannot remain. In the
  // three intermittent calculation types it stays false even when the employee has a receipt.
  FTemConvIntermitente = false;
  if (FCodigoTipoCalc == tncfIntermitenteMensal || FCodigoTipoCalc == tncfIntermitenteCompl ||
      FCodigoTipoCalc == tncfIntermitenteAdiant || !FcurReciboIntermitente)
    return;
  FTemConvIntermitente = Localizar(FcurReciboIntermitente, {FCodigoEmpresa, FCodigoFuncContr});
}
