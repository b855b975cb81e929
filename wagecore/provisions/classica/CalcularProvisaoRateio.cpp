// Classic provision: apportionment shares (one per cost centre and other
// company), their completion and the recording of the provision row and the
// share rows through the concrete provision's insert models.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/FieldType.h"
#include "platform/db/Conexao.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/provisions/DataPagamentoPeriodo.h"
#include "wagecore/provisions/classica/CalcularProvisao.h"
#include "wagecore/provisions/classica/CalcularProvisaoApoio.h"

using namespace provisao_classica;

// ---- Shares ---------------------------------------------------------------------------------------

std::unique_ptr<TDadosProvisaoRateada> TCalcularProvisao::GetInstantiaRateioProvisao() {
  return std::make_unique<TDadosProvisaoRateada>();
}

// Maps an apportionment entry to its share. The result is a reference into FRateioProvisao, so
// callers add straight to the stored share; asking for a key that has no share yet creates one,
// which GravarDadosRateio will later record.
TDadosProvisaoRateada& TCalcularProvisao::PegarDadosProvisaoRateada(const TDadosRateio& rateio) {
  TCalculoContainer& c = FContainer;
  // An event with an exception row is charged to the exception's cost centre
  // and other company.
  if (container_busca::Localizar(c.FcurFuncExcecao, {c.FCodigoEmpresa, c.FCodigoFuncContr, rateio.CodigoEvento}))
    return GetDadosProvisaoRateada(Codigo(*c.FcurFuncExcecao, "CodigoCentroCusto"),
                                   static_cast<int>(Codigo(*c.FcurFuncExcecao, "CodigoOutEmp")));
  return GetDadosProvisaoRateada(rateio.CodigoCentroCusto, rateio.CodigoOutEmp);
}

// The pair of cost centre and other company is the key of a share, compared exactly, and zero is a
// valid value for either part. A missing key appends a new share with just these two fields set.
TDadosProvisaoRateada& TCalcularProvisao::GetDadosProvisaoRateada(double codigoCentroCusto, int codigoOutEmp) {
  TDadosProvisaoRateada* achado = nullptr;
  for (const auto& r : FRateioProvisao)
    if (r->CodigoCentroCusto == codigoCentroCusto && r->CodigoOutEmp == codigoOutEmp) achado = r.get();
  if (achado != nullptr) return *achado;
  std::unique_ptr<TDadosProvisaoRateada> novo = GetInstantiaRateioProvisao();
  novo->CodigoCentroCusto = codigoCentroCusto;
  novo->CodigoOutEmp = codigoOutEmp;
  // The list holds pointers, so its growth moves the pointers and not the shares: references
  // handed out earlier stay valid.
  FRateioProvisao.push_back(std::move(novo));
  return *FRateioProvisao.back();
}

// ---- Completion of a share ----------------------------------------------------------------------------

void TCalcularProvisao::CalcularAjusteRateio(TDadosProvisaoRateada& r) {
  // Turns the accumulated values of a share into monthly ones, in place. It must run once per
  // accumulation, since a second run would divide by twelve again.
  const TDadosProvisao& d = *FDadosProvisao;
  // The share holds the sum of its entries and becomes a rounded twelfth: 1000.00 gives 83.33.
  // When the employee's own monthly value is zero, the share is zeroed too.
  r.Mes = d.Mes != 0 ? pl::RoundValor(r.Mes / 12, 2) : 0;
  r.MesFGTS = d.MesFGTS != 0 ? pl::RoundValor(r.MesFGTS / 12, 2) : 0;
  // The 13th-salary provision keeps the employer INSS as accumulated.
  if (d.MesINSS == 0)
    r.MesINSS = 0;
  else if (FCalculando == cpFerias)
    r.MesINSS = pl::RoundValor(r.MesINSS / 12, 2);
  r.MesPIS = d.MesPIS != 0 ? pl::RoundValor(r.MesPIS / 12, 2) : 0;
  // The employee's adjustment is spread in proportion to the monthly values, so these must be
  // completed first. With a share of 100 in a total of 400 and an adjustment of 20, the share gets
  // 5. The quotient is left unrounded until the parameters are rounded.
  r.Ajuste = pl::Dividir(r.Mes, d.Mes) * d.Ajuste;
  r.AjusteFGTS = pl::Dividir(r.MesFGTS, d.MesFGTS) * d.AjusteFGTS;
  r.AjusteINSS = pl::Dividir(r.MesINSS, d.MesINSS) * d.AjusteINSS;
  r.AjustePIS = pl::Dividir(r.MesPIS, d.MesPIS) * d.AjustePIS;
}

// Adds a completed share to the running total. The last share is added as well before
// AjustarTotalRateio runs, because the lack is measured against the sum of the whole list.
void TCalcularProvisao::SomarRateio(TDadosProvisaoRateada& r, TDadosProvisaoRateada& t) {
  t.Ajuste += r.Ajuste;
  t.AjusteFGTS += r.AjusteFGTS;
  t.AjusteINSS += r.AjusteINSS;
  t.AjustePIS += r.AjustePIS;
  t.Mes += r.Mes;
  t.MesFGTS += r.MesFGTS;
  t.MesINSS += r.MesINSS;
  t.MesPIS += r.MesPIS;
}

void TCalcularProvisao::SomarRateioPago(TDadosProvisaoRateada& r, TDadosProvisaoRateada& t) {
  t.Pago += r.Pago;
  t.PagoFGTS += r.PagoFGTS;
  t.PagoINSS += r.PagoINSS;
  t.PagoPIS += r.PagoPIS;
}

void TCalcularProvisao::SomarRateioDifer(TDadosProvisaoRateada& r, TDadosProvisaoRateada& t) {
  t.DiferPgto += r.DiferPgto;
  t.DiferPgtoFGTS += r.DiferPgtoFGTS;
  t.DiferPgtoINSS += r.DiferPgtoINSS;
  t.DiferPgtoPIS += r.DiferPgtoPIS;
}

// The last share takes what the shares lack of the employee's values.
void TCalcularProvisao::AjustarTotalRateio(TDadosProvisaoRateada& r, TDadosProvisaoRateada& t) {
  // Three shares of 33.33 against an employee value of 100.00 total 99.99, so the last one becomes
  // 33.34. The lack may also be negative, and then the last share is reduced. The running total
  // itself isn't corrected.
  const TDadosProvisao& d = *FDadosProvisao;
  r.Ajuste += d.Ajuste - t.Ajuste;
  r.AjusteFGTS += d.AjusteFGTS - t.AjusteFGTS;
  r.AjusteINSS += d.AjusteINSS - t.AjusteINSS;
  r.AjustePIS += d.AjustePIS - t.AjustePIS;
  r.Mes += d.Mes - t.Mes;
  r.MesFGTS += d.MesFGTS - t.MesFGTS;
  r.MesINSS += d.MesINSS - t.MesINSS;
  r.MesPIS += d.MesPIS - t.MesPIS;
}

// Same completion for the amounts paid. It needs the paid fields of the last share already filled
// and summed into the total.
void TCalcularProvisao::AjustarTotalRateioPago(TDadosProvisaoRateada& r, TDadosProvisaoRateada& t) {
  const TDadosProvisao& d = *FDadosProvisao;
  r.Pago += d.Pago - t.Pago;
  r.PagoFGTS += d.PagoFGTS - t.PagoFGTS;
  r.PagoINSS += d.PagoINSS - t.PagoINSS;
  r.PagoPIS += d.PagoPIS - t.PagoPIS;
}

// Same completion for the payment differences. FGTS and INSS differences that the shares don't
// carry end up on the last share through this step.
void TCalcularProvisao::AjustarTotalRateioDifer(TDadosProvisaoRateada& r, TDadosProvisaoRateada& t) {
  const TDadosProvisao& d = *FDadosProvisao;
  r.DiferPgto += d.DiferPgto - t.DiferPgto;
  r.DiferPgtoFGTS += d.DiferPgtoFGTS - t.DiferPgtoFGTS;
  r.DiferPgtoINSS += d.DiferPgtoINSS - t.DiferPgtoINSS;
  r.DiferPgtoPIS += d.DiferPgtoPIS - t.DiferPgtoPIS;
}

// Works out the salary and PIS differences of a share; those of FGTS and INSS are left as the
// share holds them. The monthly values must be final by now, including the last share's
// completion, because they are multiplied here.
void TCalcularProvisao::CalcularDiferencasRateio(TDadosProvisaoRateada& r) {
  const TCalculoContainer& c = FContainer;
  const TDadosProvisao& d = *FDadosProvisao;
  const pl::TDateTime j = pl::StartOfTheYear(c.FCompet);
  const std::string& salario = FFuncDem ? d.EstrutsSalarioResc : d.EstrutsSalarioNormal;
  // Paid since 1 January less what was provisioned: 900 paid, with 100 a month and 8 twelfths,
  // gives 100. A negative result means less was paid than provisioned. Type 0 keeps structure
  // 98.01.04 out of the sum.
  r.DiferPgto = ValorPagoRateio(salario, r.CodigoCentroCusto, r.CodigoOutEmp, j, c.FCompet, 0) - r.Mes * FAvosProvisao;
  r.DiferPgtoPIS =
      ValorPagoRateio(d.EstrutsPIS, r.CodigoCentroCusto, r.CodigoOutEmp, j, c.FCompet, 0) - r.MesPIS * FAvosProvisao;
}

// ---- Amounts paid of a share ------------------------------------------------------------------------

double TCalcularProvisao::ValorPagoRateio(const std::string& estruturas, double codigoCentroCusto, int codigoOutEmp,
                                          pl::TDateTime inicio, pl::TDateTime fim, int tipo) {
  // The items of the list are totalled independently, so no item should be a prefix of another, or
  // the rows under both would count twice.
  double total = 0;
  for (const std::string& s : ItensEstrutura(estruturas))
    total += CalcularTotalPagoRateio(s, codigoCentroCusto, codigoOutEmp, inicio, fim, tipo);
  return total;
}

// Sums the paid rows under one structure for one share. The walk starts at the nearest key and
// stops at the first row of another company, contract or structure, so it depends on the data set
// being ordered by those three fields.
double TCalcularProvisao::CalcularTotalPagoRateio(const std::string& s, double codigoCentroCusto, int codigoOutEmp,
                                                  pl::TDateTime d1, pl::TDateTime d2, int tipo) {
  TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* ds = c.FcurCalculoRateio.get();
  if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return 0;
  if (!ds->GotoKeyAproximado(pl::gkaMAIG, {c.FCodigoEmpresa, c.FCodigoFuncContr, s})) return 0;
  d1 = pl::DateOf(d1);
  d2 = pl::DateOf(d2);
  // Both codes at zero select the rows of all shares; CalcularTotalRateio uses this to get the
  // employee's whole amount before applying a percentage.
  const bool todos = codigoCentroCusto == 0 && codigoOutEmp == 0;
  double total = 0;
  for (; !ds->Eof(); ds->Next()) {
    if (Inteiro(*ds, "CodigoEmpresa") != c.FCodigoEmpresa || Inteiro(*ds, "CodigoFuncContr") != c.FCodigoFuncContr)
      break;
    // A prefix match: searching for 01.02 also takes 01.02.03, and the first row outside the
    // prefix ends the walk.
    if (Texto(*ds, "CodigoEstrut").compare(0, s.size(), s) != 0) break;
    const bool daCota = todos || (Codigo(*ds, "CodigoCentroCusto") == codigoCentroCusto &&
                                  static_cast<int>(Codigo(*ds, "CodigoOutEmp")) == codigoOutEmp);
    if (!daCota) continue;
    const pl::TDateTime compet = pl::DateOf(Data(*ds, "Compet"));
    if (compet < d1 || compet > d2) {
      // With a complementary termination paid in the period while the
      // termination lies outside it, a row of the share paid inside the
      // range counts too, by the payment date of its own calculation period.
      if (!FFuncDemNormComplMesDif) continue;
      const pl::TDateTime mesPgto = pl::StartOfTheMonth(DataPagamentoPeriodoCalculo(
          FContainer, Texto(*ds, "CodigoEstrut"), compet, Inteiro(*ds, "CodigoPerCalculo")));
      // The payment date has been brought back to the first of its month, so a payment on 20 March
      // is compared as 1 March and is left out when the range starts on 2 March.
      if (mesPgto <= 0 || mesPgto < d1 || mesPgto > d2) continue;
    }
    const double valor = Numero(*ds, "ValorEvento");
    // This structure is chosen by month and calculation type. The other listed prefixes count
    // whatever the event type, and the remaining rows count just when EhProventoDesconto accepts
    // their type.
    if (s == "98.01.04") {
      if (SomarPorTipo(compet, Inteiro(*ds, "CodigoTipoCalc"), d2, tipo)) total += valor;
    } else if (s.compare(0, 2, "98") == 0 || s.compare(0, 11, "99.02.01.03") == 0 || s.compare(0, 5, "99.04") == 0 ||
               EhProventoDesconto(Inteiro(*ds, "TipoEvento"))) {
      total += valor;
    }
  }
  return total;
}

// Returns the fraction of the period's event type 1 values that belongs to the share: 300 out of
// 1200 gives 0.25. It is a factor to multiply by, not a number out of one hundred.
double TCalcularProvisao::PegarPercentualRateio(const TDadosProvisaoRateada& r, int codigoPerCalculo) {
  TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* ds = c.FcurCalculoRateio.get();
  double total = 0, parte = 0;
  if (ds != nullptr && ds->Active() && !ds->IsEmpty() && ds->FindKey({c.FCodigoEmpresa, c.FCodigoFuncContr})) {
    // The period's filter is this walk's own: it is taken off whatever happens.
    struct TFiltro {
      // The destructor clears the filter on normal exit and on an exception. It also removes a
      // filter set before the call, so callers can't rely on their own filter surviving.
      pl::TnClientDataSet& ds;
      ~TFiltro() {
        ds.SetFilter("");
        ds.SetFiltered(false);
      }
    } filtro{*ds};
    ds->SetFilter("CodigoPerCalculo = " + pl::ValorParaFiltro(pl::Variant(codigoPerCalculo)));
    ds->SetFiltered(true);
    // The key is searched again because the filter has changed which rows are visible: the
    // employee may have rows, but none in this period.
    const bool temLinhas = ds->FindKey({c.FCodigoEmpresa, c.FCodigoFuncContr});
    for (; temLinhas && !ds->Eof(); ds->Next()) {
      if (Inteiro(*ds, "CodigoEmpresa") != c.FCodigoEmpresa || Inteiro(*ds, "CodigoFuncContr") != c.FCodigoFuncContr)
        break;
      // Other event types are left out of both the part and the total, so the shares' fractions
      // rest on the same base.
      if (Inteiro(*ds, "TipoEvento") != 1) continue;
      const double valor = Numero(*ds, "ValorEvento");
      total += valor;
      if (Codigo(*ds, "CodigoCentroCusto") == r.CodigoCentroCusto &&
          static_cast<int>(Codigo(*ds, "CodigoOutEmp")) == r.CodigoOutEmp)
        parte += valor;
    }
  }
  return pl::Dividir(parte, total);
}

// ---- Insert parameters -------------------------------------------------------------------------------

namespace {

void Valor(pl::TParams& p, int i, double v) { p[i].SetAsFloat(v); }

// Parameters are addressed by position. The provision row and the share rows fill the same
// parameter object, so the positions here and below must match both inserts.
void Comuns(pl::TParams& p, const TCalculoContainer& c, int avos) {
  p[0].SetAsInteger(c.FCodigoEmpresa);
  p[1].SetAsInteger(c.FCodigoFuncContr);
  p[2].SetAsDate(pl::DateOf(c.FCompet));
  p[7].SetAsInteger(avos);
}

void Auditoria(pl::TParams& p) {
  const pl::TnDMConexao* con = pl::nDMConexao();
  // The user code falls back to 0 when there is no connection object.
  p[44].SetAsInteger(con != nullptr ? con->CodigoUsuario() : 0);
  p[45].SetAsDateTime(pl::Now());
}

}  // namespace

// Copies the employee's values to their positions. Positions 3 to 6, among others, aren't touched
// here and keep what they already held.
void TCalcularProvisao::PreencherParametro(pl::TParams& p) {
  const TDadosProvisao& d = *FDadosProvisao;
  Comuns(p, FContainer, FAvosProvisao);
  Valor(p, 8, d.SalBase);
  Valor(p, 9, d.Adicional);
  Valor(p, 10, d.MediaHoraExtra);
  Valor(p, 11, d.MediaValorVar);
  Valor(p, 12, d.Ajuste);
  Valor(p, 13, d.Mes);
  Valor(p, 14, d.Saldo);
  Valor(p, 15, d.Pago);
  Valor(p, 18, d.DiferPgto);
  Valor(p, 19, d.AjusteINSS);
  Valor(p, 20, d.MesINSS);
  Valor(p, 21, d.SaldoINSS);
  Valor(p, 22, d.PagoINSS);
  Valor(p, 23, d.DiferPgtoINSS);
  Valor(p, 24, d.AjusteFGTS);
  Valor(p, 25, d.MesFGTS);
  Valor(p, 26, d.SaldoFGTS);
  Valor(p, 27, d.PagoFGTS);
  Valor(p, 29, d.DiferPgtoFGTS);
  Valor(p, 30, d.AjustePIS);
  Valor(p, 31, d.MesPIS);
  Valor(p, 32, d.SaldoPIS);
  Valor(p, 33, d.PagoPIS);
  Valor(p, 35, d.DiferPgtoPIS);
  Auditoria(p);
}

// Fills the share's values over the shared parameters. The salary components and the balances (8
// to 11, 14, 21, 26 and 32) aren't set here, so they keep their previous content. Position 4 is
// left to the caller.
void TCalcularProvisao::PreencherParametroRateio(pl::TParams& p, TDadosProvisaoRateada& r) {
  Comuns(p, FContainer, FAvosProvisao);
  p[3].SetAsDate(pl::DateOf(FContainer.FDataInicioPerAquis));
  // Zero means that the share has no cost centre, which is recorded as null and not as code 0. The
  // other company below follows the same rule.
  if (r.CodigoCentroCusto != 0)
    p[5].SetAsFloat(r.CodigoCentroCusto);
  else
    p[5].Clear();
  if (r.CodigoOutEmp != 0)
    p[6].SetAsInteger(r.CodigoOutEmp);
  else
    p[6].Clear();
  Valor(p, 12, r.Ajuste);
  Valor(p, 13, r.Mes);
  Valor(p, 15, r.Pago);
  Valor(p, 18, r.DiferPgto);
  Valor(p, 19, r.AjusteINSS);
  Valor(p, 20, r.MesINSS);
  Valor(p, 22, r.PagoINSS);
  Valor(p, 23, r.DiferPgtoINSS);
  Valor(p, 24, r.AjusteFGTS);
  Valor(p, 25, r.MesFGTS);
  Valor(p, 27, r.PagoFGTS);
  Valor(p, 29, r.DiferPgtoFGTS);
  Valor(p, 30, r.AjustePIS);
  Valor(p, 31, r.MesPIS);
  Valor(p, 33, r.PagoPIS);
  Valor(p, 35, r.DiferPgtoPIS);
  p[41].Clear();
  p[42].Clear();
  Auditoria(p);
}

// ---- Recording ---------------------------------------------------------------------------------------

void TCalcularProvisao::ArredondarParametros(pl::TParams& p, int exceto) {
  // Rounds the floating-point parameters to cents just before the insert. The position given in
  // exceto is skipped, and -1 skips none.
  for (int i = 0; i < p.Count(); ++i) {
    if (i == exceto || !pl::IsFloatFieldType(p[i].DataType())) continue;
    p[i].SetAsFloat(pl::RoundValor(p[i].AsFloat(), 2));
  }
}

void TCalcularProvisao::ExecutarInsercao(pl::TnDMClientDataSet* modelo, const pl::TParams& p) {
  // The model is used on the next line, so NaoDisponivel must not return when it is null.
  if (modelo == nullptr) NaoDisponivel("TCalcularProvisao.ExecutarInsercao");
  modelo->Execute(p);
}

void TCalcularProvisao::GravarDados() {
  // Rounding is applied to the parameters and not to FDadosProvisao, whose values keep their full
  // precision for the shares completed from them.
  PreencherParametro(FParametrosProvisaoIns);
  ArredondarParametros(FParametrosProvisaoIns, -1);
  ExecutarInsercao(FInsProvisao.get(), FParametrosProvisaoIns);
}

void TCalcularProvisao::GravarDadosRateio() {
  // Running total of the shares already completed, against which the last one is corrected. It
  // isn't recorded.
  std::unique_ptr<TDadosProvisaoRateada> total = GetInstantiaRateioProvisao();
  const std::size_t n = FRateioProvisao.size();
  for (std::size_t i = 0; i < n; ++i) {
    TDadosProvisaoRateada& r = *FRateioProvisao[i];
    // A single share is also the last one, so it receives the employee's values whole.
    const bool ultimo = i + 1 == n;
    // In this case the shares are recorded with the values they already hold, without the division
    // by twelve or the completion.
    if (!FFuncDemNormComplMesDif) {
      CalcularAjusteRateio(r);
      SomarRateio(r, *total);
      if (ultimo) AjustarTotalRateio(r, *total);
      // The order matters: monthly values, then amounts paid, then differences, each completed on
      // the last share before the next step, since the differences are computed from the completed
      // monthly values.
      ValoresPagoRateio(r);
      SomarRateioPago(r, *total);
      if (ultimo) AjustarTotalRateioPago(r, *total);
      CalcularDiferencasRateio(r);
      SomarRateioDifer(r, *total);
      if (ultimo) AjustarTotalRateioDifer(r, *total);
    }
    PreencherParametroRateio(FParametrosProvisaoIns, r);
    // Shares are numbered from 1 in list order.
    FParametrosProvisaoIns[4].SetAsInteger(static_cast<int>(i) + 1);
    // Position 5 is the cost centre, a code kept in a floating-point field and not an amount, so
    // it is spared from rounding.
    ArredondarParametros(FParametrosProvisaoIns, 5);
    ExecutarInsercao(FInsProvisaoRat.get(), FParametrosProvisaoIns);
  }
}
