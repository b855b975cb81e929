// Classic vacation provision: creation, the start per employee and
// acquisition period, and the employee's run.
#include "wagecore/provisions/classica/CalcularProvisaoFerias.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagebase/shared-rules/nMoxRegrasFerias.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/provisions/classica/CalcularProvisaoApoio.h"
#include "wagecore/services/nmoxValidacoesContratoVerdeAmarelo.h"

using namespace provisao_classica;

namespace {

// The time of day is cut off so that cursor keys and SQL literals compare equal with plain dates.
pl::Variant D(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }
std::string Lit(pl::TDateTime d) { return pl::ValorParaSQL(D(d)); }

// A key search that, on a miss, leaves the cursor reading null values.
bool Posicionar(pl::TnClientDataSet* ds, const std::vector<pl::Variant>& chave) {
  // An unopened cursor is left untouched and counts as a miss; the buffers are cleared only on one
  // that is open.
  if (ds == nullptr || !ds->Active()) return false;
  if (container_busca::Localizar(*ds, chave)) return true;
  ds->LimparBuffers();
  return false;
}

// Opens a query, or runs it again with the current parameters when open.
void AbrirOuAtualizar(std::unique_ptr<pl::TnClientDataSet>& ds, const std::string& sql, const pl::TParams& p) {
  // Running the query again changes the parameters only; the text passed in is not used then.
  // Dates written into the text as literals therefore stay those of the first opening.
  if (ds && ds->Active())
    pl::RefreshSQL(*ds, p);
  else
    ds = pl::ExecutarSQL(sql, p);
}

// Sums the share events by structure, cost centre, other company, calculation type and period. The
// filter is placed right after the where conditions, so it has to begin with "and".
std::string SqlRateio(const std::string& filtroPeriodo) {
  return "select CR.CodigoEmpresa, CR.CodigoFuncContr, E.CodigoEstrut, PC.Compet, CR.CodigoCentroCusto, "
         "CR.CodigoOutEmp, E.TipoEvento, PC.CodigoTipoCalc, CAST(sum(CR.ValorEvento) AS numeric(16,2)) as ValorEvento, "
         "CR.CodigoPerCalculo from Evento E, PeriodoCalculo PC, CalculoRateio CR "
         "where PC.CodigoPerCalculo = CR.CodigoPerCalculo and E.CodigoEvento = CR.CodigoEvento "
         "and PC.CodigoEmpresa = CR.CodigoEmpresa and CR.CodigoEmpresa = :CodigoEmpresa "
         "and CR.CodigoFuncContr = :CodigoFuncContr " +
         filtroPeriodo +
         " group by CR.CodigoEmpresa, CR.CodigoFuncContr, E.CodigoEstrut, PC.Compet, CR.CodigoCentroCusto, "
         "CR.CodigoOutEmp, E.TipoEvento, PC.CodigoTipoCalc, CR.CodigoPerCalculo order by 1, 2, 3, 4, 5, 6, 7";
}

// Takes, for each acquisition period, the latest provision before the competence. The non-zero
// test applies to that latest row alone: a period whose last balances sum to zero disappears
// instead of falling back to an older month. The order by period start and competence matches the
// key that IniciarProvisao searches.
std::string SqlSaldos(pl::TDateTime compet) {
  return "select PF.CodigoEmpresa, PF.CodigoFuncContr, PF.Saldo, PF.SaldoINSS, PF.SaldoFGTS, PF.SaldoPIS, "
         "PF.Saldo1Terc, P.DataInicial, P.DataFinal, PF.Compet, PF.DiasPgtoCompetAnt, PF.DiasPgtoCompet, "
         "cast('0' as char(1)) Utilizado from ProvisaoFerias PF join PeriodoAquis P "
         "on P.CodigoEmpresa = PF.CodigoEmpresa and P.CodigoFuncContr = PF.CodigoFuncContr "
         "and P.DataInicial = PF.DataInicial where PF.CodigoEmpresa = :CodigoEmpresa "
         "and PF.CodigoFuncContr = :CodigoFuncContr "
         "and (PF.Saldo + PF.SaldoINSS + PF.SaldoFGTS + PF.SaldoPIS + PF.Saldo1Terc) <> 0 "
         "and PF.Compet = (select max(P2.Compet) from ProvisaoFerias P2 where P2.CodigoEmpresa = PF.CodigoEmpresa "
         "and P2.CodigoFuncContr = PF.CodigoFuncContr and P2.DataInicial = PF.DataInicial and P2.Compet < " +
         Lit(compet) + ") order by 1, 2, 8, 10 ";
}

// Keeps the first receipt whose vacation ends last within its acquisition period. The competence
// plays no part in the choice, and the order of the first three columns serves the key search on
// company, contract and period start.
std::string SqlRecibosPagos() {
  return "select RF.CodigoEmpresa, RF.CodigoFuncContr, RF.DataInicial, RF.DataInicialFerias, RF.DataFinalFerias, "
         "RF.DiasFerias, RF.DiasAbono, RF.PagaUmTerco from ReciboFerias RF "
         "where RF.CodigoEmpresa = :CodigoEmpresa and RF.CodigoFuncContr = :CodigoFuncContr "
         "and RF.SeqReciboFerias = 1 and RF.DataFinalFerias = (select max(R2.DataFinalFerias) from ReciboFerias R2 "
         "where R2.CodigoEmpresa = RF.CodigoEmpresa and R2.CodigoFuncContr = RF.CodigoFuncContr "
         "and R2.DataInicial = RF.DataInicial) order by 1, 2, 3, 4";
}

// One row for each acquisition period and competence in which something was paid.
// SomarPagoAnterior walks these rows in sequence and relies on the order by period start, then
// competence.
std::string SqlProvisaoPaga(pl::TDateTime compet) {
  return "select DataInicial, Compet, DiasPgtoCompetAnt, DiasPgtoCompet, "
         "cast(sum(FeriasPagas) as numeric(16,2)) PagoAnt, cast(sum(FeriasPagasINSS) as numeric(16,2)) PagoAntINSS, "
         "cast(sum(FeriasPagasFGTS) as numeric(16,2)) PagoAntFGTS, cast(sum(FeriasPagasPIS) as numeric(16,2)) PagoAntPIS, "
         "cast(sum(FeriasPagas1Terc) as numeric(16,2)) PagoAntUmTerc from ProvisaoFerias "
         "where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr and Compet < " +
         Lit(compet) +
         " and FeriasPagas+FeriasPagasINSS+FeriasPagasFGTS+FeriasPagasPIS+FeriasPagas1Terc>0 "
         "group by DataInicial, Compet, DiasPgtoCompetAnt, DiasPgtoCompet order by 1, 2";
}

// First receipts without the one-third, or later receipts that pay it.
std::string SqlRecibosUmTerco(bool posterior) {
  // The days returned include those sold, since DiasAbono is added to DiasFerias.
  return std::string(
             "select RF.CodigoEmpresa, RF.CodigoFuncContr, P.DataInicial, P.DataFinal, RF.DataInicialFerias, "
             "RF.DataPgto, cast((RF.DiasFerias + RF.DiasAbono) as numeric(6,2)) DiasFerias from ReciboFerias RF "
             "join PeriodoAquis P on P.CodigoEmpresa = RF.CodigoEmpresa and P.CodigoFuncContr = RF.CodigoFuncContr "
             "and P.DataInicial = RF.DataInicial where RF.CodigoEmpresa = :CodigoEmpresa "
             "and RF.CodigoFuncContr = :CodigoFuncContr ")
      .append(posterior ? "and RF.SeqReciboFerias > 1 and RF.PagaUmTerco = '1' "
                        : "and RF.SeqReciboFerias = 1 and RF.PagaUmTerco = '0' ")
      .append("order by 1, 2, 3, 4");
}

// Closing receipts of the calculation period.
std::string SqlRecibosFechamento(pl::TDateTime ini, pl::TDateTime fim) {
  // The inner query finds the acquisition periods with a receipt that overlaps the calculation
  // dates, has the type in the parameter, or lacks the one-third and meets the payment-date
  // conditions. The outer join goes back by period start and not by receipt, so it returns the
  // first receipts of a selected period, even those that did not match themselves.
  const std::string i = Lit(ini), f = Lit(fim);
  return "select T.CodigoEmpresa, T.CodigoFuncContr, T.DataInicial, T.DataInicialCalc, T.DataFinalCalc, "
         "RF.DataInicialFerias, RF.DataFinalFerias, cast((RF.DiasFerias + RF.DiasAbono) as numeric(6,2)) DiasFerias, "
         "RF.TipoRecibo, RF.PagaUmTerco from (select R.CodigoEmpresa, R.CodigoFuncContr, R.DataInicial, " +
         i + " as DataInicialCalc, " + f +
         " as DataFinalCalc from ReciboFerias R where R.CodigoEmpresa = :CodigoEmpresa "
         "and R.CodigoFuncContr = :CodigoFuncContr and (exists (select 1 from ReciboFerias R2 "
         "where R2.CodigoEmpresa = R.CodigoEmpresa and R2.CodigoFuncContr = R.CodigoFuncContr "
         "and R2.DataInicial = R.DataInicial and R2.DataInicialFerias = R.DataInicialFerias "
         "and ((R2.DataInicialFerias between " + i + " and " + f + ") or (R2.DataFinalFerias between " + i + " and " +
         f + ") or (R2.DataInicialFerias < " + i + " and R2.DataFinalFerias > " + f +
         ") or R2.TipoRecibo = :TipoRecibo)) or (R.PagaUmTerco = '0' and exists (select 1 from ReciboFerias R3 "
         "join PeriodoAquis P on P.CodigoEmpresa = R3.CodigoEmpresa and P.CodigoFuncContr = R3.CodigoFuncContr "
         "and P.DataInicial = R3.DataInicial where R3.CodigoEmpresa = R.CodigoEmpresa "
         "and R3.CodigoFuncContr = R.CodigoFuncContr and R3.DataInicial = R.DataInicial "
         "and R3.DataInicialFerias = R.DataInicialFerias and ((R.DataPgto <= " + f + " and R3.DataPgto >= " + i +
         " and R3.DataInicialFerias >= P.DataFinal) or (R3.DataInicialFerias <= P.DataFinal and R3.DataPgto between " +
         i + " and " + f + ")))))) T join ReciboFerias RF on RF.CodigoEmpresa = T.CodigoEmpresa "
         "and RF.CodigoFuncContr = T.CodigoFuncContr and RF.DataInicial = T.DataInicial and RF.SEQRECIBOFERIAS = 1 "
         "group by T.CodigoEmpresa, T.CodigoFuncContr, T.DataInicial, T.DataInicialCalc, T.DataFinalCalc, "
         "RF.DataInicialFerias, RF.DataFinalFerias, cast((RF.DiasFerias + RF.DiasAbono) as numeric(6,2)), "
         "RF.TipoRecibo, RF.PagaUmTerco order by 1, 2, 3";
}

// Vacation-receipt events of the acquisition period in the calculation period.
std::string SqlFeriasEvDcto(const TCalculoContainer& c) {
  // Receipts are tied to the calculation in three ways: a first receipt by its vacation dates, a
  // later one by its payment date, and type 3 through the termination. Type 3 is dropped when a
  // termination of type above 2, linked to the same calculation period, was paid outside the
  // competence month. The values are literals, so the text is good for one acquisition period.
  const std::string emp = std::to_string(c.FCodigoEmpresa), func = std::to_string(c.FCodigoFuncContr);
  const std::string i = Lit(c.FDataInicial), f = Lit(c.FDataFinal);
  const std::string mi = Lit(pl::StartOfTheMonth(c.FCompet)), mf = Lit(pl::EndOfTheMonth(c.FCompet));
  return "select FED.CodigoEmpresa, FED.CodigoFuncContr, FED.DataInicial, E.CodigoEstrut from FeriasEvDcto FED "
         "join Evento E on E.CodigoEvento = FED.CodigoEvento join ReciboFerias RF "
         "on RF.CodigoEmpresa = FED.CodigoEmpresa and RF.CodigoFuncContr = FED.CodigoFuncContr "
         "and RF.DataInicial = FED.DataInicial and RF.DataInicialFerias = FED.DataInicialFerias "
         "and RF.SeqReciboFerias = FED.SeqReciboFerias where FED.CodigoEmpresa = " + emp +
         " and FED.CodigoFuncContr = " + func + " and FED.DataInicial = " + Lit(c.FDataInicioPerAquis) +
         " and ((RF.TIPORECIBO <> 3 and ((FED.SeqReciboFerias = 1 and ((RF.DataInicialFerias between " + i + " and " +
         f + ") or (RF.DataFinalFerias between " + i + " and " + f + ") or (RF.DataInicialFerias < " + i +
         " and RF.DataFinalFerias > " + f + "))) or (FED.SeqReciboFerias <> 1 and RF.DataPgto between " + i +
         " and " + f + "))) or (RF.TIPORECIBO = 3 and exists (select 1 from Rescisao R where R.CodigoEmpresa = " +
         emp + " and R.CodigoFuncContr = " + func + " and ((R.DataResc between " + i + " and " + f +
         ") or (R.DataPgtoResc between " + i + " and " + f +
         " and R.TipoRescisao in (4)))) and not exists (select 1 from Rescisao R where R.CodigoEmpresa = " + emp +
         " and R.CodigoFuncContr = " + func +
         " and Coalesce(R.CodigoPerCalculo, 0) = FED.CodigoPerCalculo and R.TipoRescisao > 2 "
         "and (R.DataPgtoResc < " + mi + " or R.DataPgtoResc > " + mf +
         ")))) group by FED.CodigoEmpresa, FED.CodigoFuncContr, FED.DataInicial, E.CodigoEstrut order by 1, 2, 3, 4";
}

// The index spares a search by name on each row. A missing column gives -1, which NumeroEm turns
// into 0.
int Indice(const pl::TnClientDataSet& ds, const char* campo) {
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (pl::SameText(ds.Fields(i)->FieldName(), campo)) return i;
  return -1;
}

double NumeroEm(const pl::TnClientDataSet& ds, int i) {
  return i < 0 ? 0 : pl::VarToFloatDef(ds.Fields(i)->Value(), 0);
}

// Without a union row, or with a null, the setting reads 0.
int CampoSindicato(const TCalculoContainer& c, const char* nome) {
  const pl::TnClientDataSet* s = c.curSindicato.get();
  const pl::TField* f = TemLinha(s) ? s->FindField(nome) : nullptr;
  return f == nullptr ? 0 : pl::VarToIntDef(f->Value(), 0);
}

}  // namespace

TCalcularProvisaoFerias::TCalcularProvisaoFerias(TCalculoContainer& container, pl::TParams& parametrosInsercao)
    : TCalcularProvisao(container, parametrosInsercao, cpFerias) {
  // GetDadosProvisaoFerias casts FDadosProvisao without a check, so the object created here must
  // be of the vacation type.
  FDadosProvisao = std::make_unique<TDadosProvisaoFerias>();
  // The closing-receipt query binds TipoRecibo, which AbrirCursores fills in before running it.
  FParametros.CreateParam(pl::ftInteger, "TipoRecibo");
  FParametros.CreateParam(pl::ftDate, "DataInicialPerAquis");
  FParametros.CreateParam(pl::ftDate, "DataInicialFerias");
  FInsProvisao = pl::GerarDBModelClientDataSet("ProvisaoFeriasIns1");
  FInsProvisaoRat = pl::GerarDBModelClientDataSet("ProvisaoFeriasRatIns");
}

TCalcularProvisaoFerias::~TCalcularProvisaoFerias() {
  pl::DestruirSQL(FProvisaoFeriasPagas);
  pl::DestruirSQL(FReciboFeriasFechamento);
  pl::DestruirSQL(FReciboFeriasPagas);
  pl::DestruirSQL(FDiasFeriasPagas);
  pl::DestruirSQL(FCurReciboFeriasSemPgtoUmTerco);
  pl::DestruirSQL(FCurReciboFeriasComPgtoUmTercoPosterior);
  pl::DestruirSQL(FReciboFeriasPagasAnt);
}

// The static cast holds because the constructor puts a TDadosProvisaoFerias in the pointer;
// replacing it with another record type would break this.
TDadosProvisaoFerias& TCalcularProvisaoFerias::GetDadosProvisaoFerias() const {
  return static_cast<TDadosProvisaoFerias&>(*FDadosProvisao);
}

std::unique_ptr<TDadosProvisaoRateada> TCalcularProvisaoFerias::GetInstantiaRateioProvisao() {
  return std::make_unique<TDadosProvisaoRateadaFerias>();
}

// ---- The start -------------------------------------------------------------------------------

void TCalcularProvisaoFerias::IniciarProvisao(const std::string& nomeTmpFunc, int codigoEstab,
                                              const std::string& classifOrgan) {
  // Prepares one employee and one acquisition period, and has to run before Calcular. The base
  // start comes first, then the parameters, then the cursors that bind them, and after that the
  // sums read from those cursors.
  TCalcularProvisao::IniciarProvisao(nomeTmpFunc, codigoEstab, classifOrgan);
  TCalculoContainer& c = FContainer;
  FParametros.ParamByName("CodigoEmpresa").SetAsInteger(c.FCodigoEmpresa);
  FParametros.ParamByName("CodigoFuncContr").SetAsInteger(c.FCodigoFuncContr);
  AbrirCursores();

  // Paid before, and a change of company size within the period.
  TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  d.SaldoUmTerc = 0;
  // DetectarMudancaPorte and SomarPagoAnterior set these two but do not clear them. Without the
  // reset, a size change found for one period would also wipe out the INSS paid of the next.
  FMudouPorteSimples = false;
  FDataPorteAtual = 0;
  SomarPagoAnterior();

  // Receipts, twelfths and right.
  FTemReciboPagamentoUmTercoFerias = ExisteReciboPagamentoUmTercoFerias(pl::StartOfTheMonth(c.FCompet));
  // The key asks for exactly last month's row. An older balance is a miss, and the cursor then
  // reads nulls, not the values of another period.
  Posicionar(c.FcurProvisao.get(), {c.FCodigoEmpresa, c.FCodigoFuncContr, D(c.FDataInicioPerAquis),
                                    D(pl::IncMonth(pl::StartOfTheMonth(c.FCompet), -1))});
  bool contouRecibo = false;
  SomarRecibosFechamento(contouRecibo);

  pl::TDateTime fimPeriodo = 0;
  if (c.FcurPeriodoAqui && c.FcurPeriodoAqui->Active()) {
    pl::TnClientDataSet& pa = *c.FcurPeriodoAqui;
    if (container_busca::Localizar(pa, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(c.FDataInicioPerAquis)})) {
      // Walks the rows that share the period start, so with duplicates the last end date stays.
      // Without a row fimPeriodo remains 0 and is handed to GetDataFinalAtual like that.
      for (; !pa.Eof() && Inteiro(pa, "CODIGOEMPRESA") == c.FCodigoEmpresa &&
             Inteiro(pa, "CODIGOFUNCCONTR") == c.FCodigoFuncContr &&
             pl::DateOf(Data(pa, "DATAINICIAL")) == pl::DateOf(c.FDataInicioPerAquis);
           pa.Next())
        fimPeriodo = Data(pa, "DATAFINAL");
    }
  }

  const int diasAfast = DiasAfastamentoPerdeFerias();
  const int contrPerAquis = CampoSindicato(c, "CONTRPERAQUIS");
  const int diasAvo = CampoSindicato(c, "DIASAVOFERIAS");
  const bool porDia = !PorAvos();
  // Counts up to the end of the calculation, without regard to the end of the acquisition period.
  // The result serves only as a check on the right further down.
  const int avosCalculo = CalcularAvosFerias(c.FDataInicioPerAquis, c.FDataFinal, contrPerAquis, diasAvo, porDia,
                                             diasAfast);
  // The same count, but up to the date GetDataFinalAtual derives from the period's start, its end
  // and the end of the calculation. This is the figure the provision works with.
  FAvosFerias = CalcularAvosFerias(c.FDataInicioPerAquis,
                                   GetDataFinalAtual(c.FDataInicioPerAquis, fimPeriodo, c.FDataFinal), contrPerAquis,
                                   diasAvo, porDia, diasAfast);
  // Asked for zero absences, so the divisor below does not shrink when the employee has missed
  // days.
  const double diasDireitoSemFaltas = DiasDirFerias(0).DiasDireito;

  // Also true for a termination in a month after the competence; a zero date means no termination.
  const bool demNaCompet =
      c.FDataDemFunc > 0 && pl::StartOfTheMonth(c.FDataDemFunc) >= pl::StartOfTheMonth(c.FCompet);
  const int avosFerias = static_cast<int>(pl::Round(FAvosFerias));
  if (contouRecibo) FAvosProvisao = static_cast<int>(pl::Round(pl::Dividir(d.DiasFeriasNoMes, diasDireitoSemFaltas)));
  // The twelfths of the period step in when the count is zero, and in a termination when it falls
  // short: with FAvosProvisao at 1 and 7 twelfths in the period, 7 is used.
  if (FAvosProvisao == 0 || (demNaCompet && FAvosProvisao < avosFerias)) FAvosProvisao = avosFerias;
  // Without a counted termination receipt the right stands. With one, at least one twelfth is
  // needed, and the count to the end of the calculation must be 0 or agree: 7 against 7 keeps the
  // right, 7 against 5 loses it.
  FTemDireitoAvoFerias = !contouRecibo || (FAvosProvisao >= 1 && (avosCalculo == 0 || avosCalculo == FAvosProvisao));

  // The order is fixed: this call sets the days of right after absences, which the next line
  // multiplies by FAvosProvisao, and that must be final by now.
  BuscarDiasFaltaeDiasDireitoFerias();
  FDiasDireito = PegarDiasDireitoConsiderandoFaltas();
  // The key stops at the period start, so the flag is true as soon as the query has a receipt for
  // this acquisition period. The cursor stays on that row.
  FFeriasNaCompetencia =
      Posicionar(FReciboFeriasPagas.get(), {c.FCodigoEmpresa, c.FCodigoFuncContr, D(c.FDataInicioPerAquis)});
}

void TCalcularProvisaoFerias::AbrirCursores() {
  TCalculoContainer& c = FContainer;
  // The share cursor is needed only for an employee split among cost centres or companies. A
  // complementary termination in another month reads its own calculation period, other cases the
  // competence.
  if (FFuncRateado) {
    const std::string filtro =
        FFuncDemNormComplMesDif
            ? "and PC.CodigoPerCalculo = " + std::to_string(PegarPeriodoCalculoComplSeDentroPeriodo())
            : "and PC.Compet between " + Lit(c.FCompet) + " and " + Lit(c.FCompet);
    const std::string sql = SqlRateio(filtro);
    // The cursor keeps the periods it was opened for: it is run again for
    // the next employee only when they are the same (a complementary
    // termination reads its own period) and nobody else replaced it.
    if (c.FcurCalculoRateio && c.FcurCalculoRateio->Active() && c.FcurCalculoRateio.get() == FCurRateioAberto &&
        sql == FSqlRateio) {
      pl::RefreshSQL(*c.FcurCalculoRateio, FParametros);
    } else {
      c.FcurCalculoRateio = pl::ExecutarSQL(sql, FParametros);
      FCurRateioAberto = c.FcurCalculoRateio.get();
      FSqlRateio = sql;
    }
  }

  // These sums belong to one acquisition period and are added to with +=. They are cleared before
  // the early return below, because the next period of the same employee takes that return.
  TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  d.AjusteUmTerc = d.DiferPgtoUmTerc = d.MesUmTerc = 0;
  d.PagoAnt = d.PagoAntINSS = d.PagoAntFGTS = d.PagoAntPIS = d.PagoAntUmTerc = 0;
  d.PagoUmTerc = d.SaldoUmTerc = 0;
  d.EstJaPago = d.EstJaPagoINSS = d.EstJaPagoFGTS = d.EstJaPagoPIS = d.EstJaPagoUmTerc = 0;
  d.TotalDiasFeriasNoMes = d.DiasFeriasNoMes = 0;
  d.DiasPgtoCompetAnt = d.DiasPgtoCompet = 0;

  // The queries below bring the employee's acquisition periods together, so a second period of the
  // same employee finds its rows in the open cursors.
  if (c.FCodigoEmpresa == FCodigoEmpresaAnt && c.FCodigoFuncContr == FCodigoFuncContrAnt) return;
  // The value has to be in place before the closing receipts are read. With 3, type 3 receipts are
  // selected whatever their dates.
  FParametros.ParamByName("TipoRecibo").SetAsInteger(FFuncDem ? 3 : 0);
  AbrirOuAtualizar(c.FcurProvisao, SqlSaldos(c.FCompet), FParametros);
  AbrirOuAtualizar(FReciboFeriasPagas, SqlRecibosPagos(), FParametros);
  const bool abertoAntes = FProvisaoFeriasPagas && FProvisaoFeriasPagas->Active();
  AbrirOuAtualizar(FProvisaoFeriasPagas, SqlProvisaoPaga(c.FCompet), FParametros);
  // The column positions are looked up when the cursor is first opened. A later refresh runs the
  // same text and so keeps the same columns.
  if (!abertoAntes) {
    const pl::TnClientDataSet& p = *FProvisaoFeriasPagas;
    ixDataInicial = Indice(p, "DATAINICIAL");
    ixCompet = Indice(p, "COMPET");
    ixPagoAnt = Indice(p, "PAGOANT");
    ixPagoAntINSS = Indice(p, "PAGOANTINSS");
    ixPagoAntFGTS = Indice(p, "PAGOANTFGTS");
    ixPagoAntPIS = Indice(p, "PAGOANTPIS");
    ixPagoAntUmTerc = Indice(p, "PAGOANTUMTERC");
    ixDiasPgtoCompetAnt = static_cast<short>(Indice(p, "DIASPGTOCOMPETANT"));
    ixDiasPgtoCompet = static_cast<short>(Indice(p, "DIASPGTOCOMPET"));
  }
  AbrirOuAtualizar(FCurReciboFeriasSemPgtoUmTerco, SqlRecibosUmTerco(false), FParametros);
  AbrirOuAtualizar(FCurReciboFeriasComPgtoUmTercoPosterior, SqlRecibosUmTerco(true), FParametros);
  AbrirOuAtualizar(FReciboFeriasFechamento, SqlRecibosFechamento(c.FDataInicial, c.FDataFinal), FParametros);
  // The employee is remembered after the last query has run. If one of them throws, the next call
  // does not mistake half-loaded cursors for this employee's.
  FCodigoEmpresaAnt = c.FCodigoEmpresa;
  FCodigoFuncContrAnt = c.FCodigoFuncContr;
}

void TCalcularProvisaoFerias::SomarPagoAnterior() {
  TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* p = FProvisaoFeriasPagas.get();
  // With nothing paid before, the amounts keep the zeros that AbrirCursores gave them.
  if (p == nullptr || !p->Active() || p->IsEmpty()) return;
  // The cursor is ordered by period and competence: the period's rows follow
  // one another from the first found.
  p->First();
  while (!p->Eof() && pl::DateOf(p->Fields(ixDataInicial)->AsDateTime()) < pl::DateOf(c.FDataInicioPerAquis)) p->Next();
  // The loop above stops at the first start date not earlier than the wanted one, which may
  // already be a later period. Clearing the buffers keeps its amounts from being read.
  if (p->Eof() || pl::DateOf(p->Fields(ixDataInicial)->AsDateTime()) != pl::DateOf(c.FDataInicioPerAquis)) {
    p->LimparBuffers();
    return;
  }
  // Must come before the loop, which compares each paid competence with the date found here.
  DetectarMudancaPorte();

  TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  const pl::TDateTime fimCompet = pl::DateOf(pl::EndOfTheMonth(c.FCompet));
  for (; !p->Eof(); p->Next()) {
    if (pl::DateOf(p->Fields(ixDataInicial)->AsDateTime()) != pl::DateOf(c.FDataInicioPerAquis)) continue;
    const pl::TDateTime compet = pl::DateOf(p->Fields(ixCompet)->AsDateTime());
    // The change counts when something was paid in a competence on or before its date. With a
    // change on 1 May, a payment in the March competence sets the flag, and one in the June
    // competence alone does not.
    if (FDataPorteAtual > 0 && FDataPorteAtual >= compet && FDataPorteAtual <= fimCompet) FMudouPorteSimples = true;
    d.PagoAnt += NumeroEm(*p, ixPagoAnt);
    d.PagoAntUmTerc += NumeroEm(*p, ixPagoAntUmTerc);
    d.PagoAntINSS += NumeroEm(*p, ixPagoAntINSS);
    d.PagoAntFGTS += NumeroEm(*p, ixPagoAntFGTS);
    d.PagoAntPIS += NumeroEm(*p, ixPagoAntPIS);
  }
  const int porte = c.GetPorteEmpresa();
  // For sizes 9, 10 and 11 the stored INSS is replaced by a fresh calculation on the vacation and
  // one-third paid. It goes through the revenue calculator and uses the rates and the GPS row
  // loaded at that moment.
  if (porte == 9 || porte == 10 || porte == 11)
    d.PagoAntINSS = CalcularINSSParteEmpresa(0, d.PagoAnt + d.PagoAntUmTerc, 0, false, true).ValorMensal;
  // Comes last so that it also overrides the recalculated value: after a change of size no earlier
  // INSS is carried on.
  if (FMudouPorteSimples) d.PagoAntINSS = 0;
}

// Starts from the option in force at the end of the competence and steps back to the one before
// it. Suppose size 3 is followed by size 4 from 1 May, in an acquisition period begun in February;
// for the June competence FDataPorteAtual becomes 1 May.
void TCalcularProvisaoFerias::DetectarMudancaPorte() {
  TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* op = c.FcurCfgEmpresaMoxOpcao.get();
  if (op == nullptr || !op->Active() || op->IsEmpty()) return;
  const pl::TDateTime fimCompet = pl::DateOf(pl::EndOfTheMonth(c.FCompet));
  // The employee's own company: positioned on the next company, the walk
  // would stop at once on an option of that company.
  if (!op->GotoKeyAproximado(pl::gkaMEIG, {c.FCodigoEmpresa, D(fimCompet)})) return;
  int porteLembrado = 0;
  pl::TDateTime dataLembrada = 0;
  for (;;) {
    if (Inteiro(*op, "CODIGOEMPRESA") != c.FCodigoEmpresa) break;
    const int porte = Inteiro(*op, "PORTEEMP");
    if (porteLembrado == 0) {
      // Rows with size 0 are passed over until a real size is found; that row gives the date of
      // the change.
      if (porte != 0) {
        porteLembrado = porte;
        dataLembrada = pl::DateOf(Data(*op, "DATAOPCAO"));
      }
    } else {
      // A change counts in one direction only, from one of the sizes in saiu to one of those in
      // entrou, and only if it falls between the start of the acquisition period and the end of
      // the competence.
      const bool entrou = porteLembrado == 2 || porteLembrado == 4 || porteLembrado == 6;
      const bool saiu = porte == 1 || porte == 3 || porte == 5 || (porte >= 7 && porte <= 11);
      if (entrou && saiu && dataLembrada >= pl::DateOf(c.FDataInicioPerAquis) && dataLembrada <= fimCompet)
        FDataPorteAtual = dataLembrada;
      // One earlier row decides the matter, whether it matches or not; older options are not
      // examined.
      break;
    }
    // On the first record there is nothing further back, and without this exit the loop would read
    // the same row again.
    if (op->RecNo() <= 1) break;
    op->Prior();
  }
}

void TCalcularProvisaoFerias::SomarRecibosFechamento(bool& contouRecibo) {
  TCalculoContainer& c = FContainer;
  TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  pl::TnClientDataSet* r = FReciboFeriasFechamento.get();
  contouRecibo = false;
  if (r == nullptr || !r->Active()) return;
  // True also when there is no termination at all. Type 3 receipts are then skipped below, as they
  // count only for a termination in the competence month or later.
  const bool demAntes = !(c.FDataDemFunc > 0) || pl::StartOfTheMonth(c.FDataDemFunc) < pl::StartOfTheMonth(c.FCompet);
  for (r->First(); !r->Eof(); r->Next()) {
    if (Inteiro(*r, "CodigoEmpresa") != c.FCodigoEmpresa || Inteiro(*r, "CodigoFuncContr") != c.FCodigoFuncContr)
      break;
    d.FecharTotais = pl::DateOf(Data(*r, "DataInicial")) == pl::DateOf(c.FDataInicioPerAquis);
    double dias = 0;
    // With a one-third receipt in play, the receipt counts with its full days, not just those
    // inside the calculation dates. It does not mark a termination receipt as counted, so the
    // twelfths follow the period.
    if (FTemReciboPagamentoUmTercoFerias) {
      dias = Numero(*r, "DiasFerias");
      contouRecibo = false;
    } else if (Inteiro(*r, "TipoRecibo") == 3) {
      if (demAntes) continue;
      dias = Numero(*r, "DiasFerias");
      contouRecibo = true;
    } else {
      // An ordinary receipt may run over into another month, so the calculation dates are passed
      // along with the vacation's own.
      dias = c.CalcularDiasDeFeriasNoMes(c.FDataInicial, c.FDataFinal, Data(*r, "DataInicialFerias"),
                                         Data(*r, "DataFinalFerias"));
    }
    // The total covers the employee's acquisition periods together, the other sum just the current
    // one. Receipts of 10 days from this period and 5 from another give 15 and 10.
    d.TotalDiasFeriasNoMes += dias;
    if (d.FecharTotais) d.DiasFeriasNoMes += dias;
  }
  r->LimparBuffers();
}

// Adds up the days of leave that fall inside the acquisition period so far, for the twelfths
// count. The columns are read by position, so changing the field order of the leave query would
// silently change what is read here.
int TCalcularProvisaoFerias::DiasAfastamentoPerdeFerias() {
  TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* a = c.FcurAfastTempoServ.get();
  if (a == nullptr || !a->Active() || a->IsEmpty()) return 0;
  int total = 0;
  for (a->First(); !a->Eof(); a->Next()) {
    if (pl::VarToIntDef(a->Fields(0)->Value(), 0) != c.FCodigoEmpresa ||
        pl::VarToIntDef(a->Fields(1)->Value(), 0) != c.FCodigoFuncContr)
      continue;
    if (pl::VarToIntDef(a->Fields(11)->Value(), 0) != 3) continue;
    // A leave that began before the acquisition period counts from the period's first day.
    const pl::TDateTime inicio = std::max(pl::DateOf(a->Fields(2)->AsDateTime()), pl::DateOf(c.FDataInicioPerAquis));
    const pl::TField* t = a->Fields(3);
    // A leave without an end date is taken as lasting to the end of the calculation.
    const pl::TDateTime termino = t->IsNull() || t->AsDateTime() == 0 ? pl::DateOf(c.FDataFinal)
                                                                      : pl::DateOf(t->AsDateTime());
    // Both ends count, hence the + 1: 10 to 15 March is 6 days. A leave that ended before the
    // period gives a negative number: an end on 20 January against a start on 1 February gives
    // -11, which the next test drops.
    const int dias = static_cast<int>(std::trunc(std::min(termino, pl::DateOf(c.FDataFinal)) - inicio + 1));
    if (dias > 0) total += dias;
  }
  return total;
}

void TCalcularProvisaoFerias::BuscarDiasFaltaeDiasDireitoFerias() {
  // The absences must be counted before the table is consulted, since they choose the days of
  // right.
  FDiasFaltas = DiasFaltasPeriodoAquisitivo();
  const TDiasDireitoProvisaoFerias r = DiasDirFerias(FDiasFaltas);
  FMaxDiasDireito = r.MaxDiasDireito;
  FDiasDireitoConsiderandoFalta = r.DiasDireito;
  // When the table does not take absences into account, they are cleared and the maximum applies,
  // so later steps see a period without absences.
  if (!r.ConsideraFaltas) {
    FDiasFaltas = 0;
    FDiasDireitoConsiderandoFalta = FMaxDiasDireito;
  }
}

// A twelfth of the yearly right for each twelfth acquired: 30 days and 7 twelfths give 17.5 days,
// 24 days give 14. The result is not rounded.
double TCalcularProvisaoFerias::PegarDiasDireitoConsiderandoFaltas() const {
  return pl::Dividir(FDiasDireitoConsiderandoFalta, 12) * FAvosProvisao;
}

// ---- The run --------------------------------------------------------------------------------------

void TCalcularProvisaoFerias::Calcular() {
  TCalculoContainer& c = FContainer;
  CalcularDiasPagoAnterior();
  // At a closing, the right is withdrawn when absences had already used up the period and it was
  // paid in an earlier competence, unless a one-third receipt is still being settled.
  if (GetFecharProvisao() && FTemDireitoAvoFerias)
    FTemDireitoAvoFerias =
        !(EhPeriodoAquisitivoDireitoQuitadoPorFaltaComPagamentoNaCompetAnt() && !FTemReciboPagamentoUmTercoFerias);
  // Without an acquisition period there is nothing to provide for, and the event query below would
  // be built around a zero date.
  if (!(c.FDataInicioPerAquis > 0)) return;
  // Set before the base run so that the flag already describes this acquisition period while the
  // base calculates.
  GetDadosProvisaoFerias().TemIntegracaoValorMensalPelaFeriasEvDcto = TemEventoINSSEmpFeriasNaFeriasEvDcto();
  // A Verde Amarelo contract that anticipates 13th and vacation gets no provision.
  if (!ValidarContratoVerdeAmareloAntecipa13Ferias()) TCalcularProvisao::Calcular();
}

// The text carries the employee and the dates as literals, so the cursor is discarded and opened
// again each time instead of being refreshed. The answer is true for a receipt event of any
// structure; the query does not filter on it.
bool TCalcularProvisaoFerias::TemEventoINSSEmpFeriasNaFeriasEvDcto() {
  pl::DestruirSQL(FCurFeriasEvDcto);
  FCurFeriasEvDcto = pl::ExecutarSQL(SqlFeriasEvDcto(FContainer));
  return !FCurFeriasEvDcto->IsEmpty();
}

// Hands the contract's data to the shared validator and returns its verdict. Without an employee
// row the answer is false and the provision is calculated as usual.
bool TCalcularProvisaoFerias::ValidarContratoVerdeAmareloAntecipa13Ferias() {
  const pl::TnClientDataSet* f = FContainer.FcurFuncionario.get();
  if (!TemLinha(f)) return false;
  auto campo = [f](const char* nome) { return f->FindField(nome); };
  TnValidacoesContratoVerdeAmarelo v;
  // Null dates are not passed on, so the validator keeps its own initial value for them; null
  // numbers go in as 0.
  if (const pl::TField* x = campo("DataNasc"); x != nullptr && !x->IsNull()) v.SetDataNascimento(x->AsDateTime());
  if (const pl::TField* x = campo("CATEGESOCIAL")) v.SetCategoriaEsocial(pl::VarToIntDef(x->Value(), 0));
  if (const pl::TField* x = campo("DataAdm"); x != nullptr && !x->IsNull()) v.SetDataAdmissao(x->AsDateTime());
  if (const pl::TField* x = campo("DiaContrExp")) v.SetDiaContrExp(pl::VarToIntDef(x->Value(), 0));
  if (const pl::TField* x = campo("DiaProrrogContrExp")) v.SetDiaProrrogContrExp(pl::VarToIntDef(x->Value(), 0));
  if (const pl::TField* x = campo("AntecipDecimoTerceiroeFerias")) v.SetAntecipDecimoTerceiroeFerias(x->AsString());
  return v.Antecipa13FeriasEEhContratoVerdeAmarelo();
}

void TCalcularProvisaoFerias::NotificarUsuarioFuncionarioGozouMaisQueTemDireito() {
  const TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  TCalculoContainer& c = FContainer;
  // Taking exactly the days of right is no excess: 20 + 10 days against 30 raise no warning,
  // against 24 they do. The right compared is the one after absences, so
  // BuscarDiasFaltaeDiasDireitoFerias must have run.
  if (!(d.DiasPgtoCompetAnt + d.DiasPgtoCompet > FDiasDireitoConsiderandoFalta) || c.FGerenteAviso == nullptr) return;
  c.FGerenteAviso->AddTituloMensagem(
      "Funcionários com Período Aquisitivo de Férias em Aberto que Gozaram Mais dias do que os Dias de Direito "
      "Verifique e, caso necessário, faça manutenção no Período Aquisitivo!",
      1);
  c.FGerenteAviso->Add(1, "", c.FCodigoEmpresa, 0, c.FCodigoFuncContr);
}

// ---- Routines of the suite's base library ------------------------------------------------------

// The shared routines of the twelfths and the days of right: the union's days
// for a twelfth and the contract type's vacation-right table.
int TCalcularProvisaoFerias::CalcularAvosFerias(pl::TDateTime inicio, pl::TDateTime fim, int, int diasAvoFerias,
                                                bool porDia, int diasAfastamento) {
  return regras_ferias::CalcularAvosFerias(inicio, fim, diasAvoFerias, porDia, diasAfastamento);
}

TDiasDireitoProvisaoFerias TCalcularProvisaoFerias::DiasDirFerias(int diasFaltas) {
  // The container supplies the days of the contract type for this number of absences, and the
  // shared rule turns them into the final right and says whether absences count. Called with 0, it
  // gives the right without any reduction.
  const TDadosDireitoFerias t = FContainer.DiasDireitoFerias(diasFaltas);
  const regras_ferias::TnDiasDirFerias r = regras_ferias::DiasDirFerias(diasFaltas, {t.DiasDireito, t.MaxDiasDireito});
  TDiasDireitoProvisaoFerias d;
  d.DiasDireito = r.DiasDireito;
  d.MaxDiasDireito = r.MaxDiasDireito;
  d.ConsideraFaltas = r.ConsideraFaltas;
  return d;
}

// Substituto: the base library's absences of the acquisition period up to the end of the competence month —
// the unjustified absences (situation 20) that the provision in days counts stand in.
int TCalcularProvisaoFerias::DiasFaltasPeriodoAquisitivo() {
  const TCalculoContainer& c = FContainer;
  pl::TParams p;
  p.CreateParam(pl::ftInteger, "CODIGOEMPRESA").SetAsInteger(c.FCodigoEmpresa);
  p.CreateParam(pl::ftInteger, "CODIGOFUNCCONTR").SetAsInteger(c.FCodigoFuncContr);
  p.CreateParam(pl::ftDate, "DATAINICIOPERIODOAQUIS").SetAsDate(pl::DateOf(c.FDataInicioPerAquis));
  p.CreateParam(pl::ftDate, "DATAFIMPERIODOAQUIS").SetAsDate(pl::DateOf(c.FDataFinalPerAquis));
  // Absences after the competence month are kept out by this limit, even when the acquisition
  // period runs on.
  p.CreateParam(pl::ftDate, "COMPET").SetAsDate(pl::DateOf(pl::EndOfTheMonth(c.FCompet)));
  auto ds = pl::ExecutarSQL(TnMoxSQLCalcularProvisaoFeriasEmDias::GetSQLCurDiasFaltasAcumuladas(), p);
  int total = 0;
  // The query may return several rows, so they are added up; an empty result means no absences.
  for (ds->First(); !ds->Eof(); ds->Next()) total += pl::VarToIntDef(ds->Fields(0)->Value(), 0);
  return total;
}

// fimPeriodo is 0 when IniciarProvisao found no row for the acquisition period.
pl::TDateTime TCalcularProvisaoFerias::GetDataFinalAtual(pl::TDateTime inicio, pl::TDateTime fimPeriodo,
                                                         pl::TDateTime fimCalculo) {
  return regras_ferias::GetDataFinalAtual(inicio, fimPeriodo, fimCalculo);
}
