// Classic vacation provision: the shares per cost centre and other company.
// The base completes the plain, INSS, FGTS and PIS values of each share; here
// the one-third is added, the paid values of a share are read from January
// and shared between the acquisition periods enjoyed in the month, and the
// differences are spread by the share's part of what was paid, accrued or
// adjusted.
#include <stdexcept>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/provisions/classica/CalcularProvisaoApoio.h"
#include "wagecore/provisions/classica/CalcularProvisaoFerias.h"

using namespace provisao_classica;

namespace {

TDadosProvisaoRateadaFerias& Ferias(TDadosProvisaoRateada& r) {
  auto* f = dynamic_cast<TDadosProvisaoRateadaFerias*>(&r);
  if (f == nullptr) throw std::logic_error("Rateio da provisão de férias sem os valores do 1/3 de férias");
  return *f;
}

// The share's part of the competence's apportioned earnings (events of
// type 1) of every cost centre and other company.
double ParteDosProventosNaCompetencia(TCalculoContainer& c, const TDadosProvisaoRateada& r) {
  pl::TnClientDataSet* ds = c.FcurCalculoRateio.get();
  if (ds == nullptr || !ds->Active()) return 0;
  double total = 0, parte = 0;
  // The competence's filter is this walk's own: it is taken off whatever happens.
  struct TFiltro {
    pl::TnClientDataSet& ds;
    ~TFiltro() {
      ds.SetFilter("");
      ds.SetFiltered(false);
    }
  } filtro{*ds};
  ds->SetFilter("Compet = " + pl::ValorParaFiltro(pl::Variant::FromDate(pl::DateOf(c.FCompet))));
  ds->SetFiltered(true);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (Inteiro(*ds, "TipoEvento") != 1) continue;
    const double valor = Numero(*ds, "ValorEvento");
    total += valor;
    if (Codigo(*ds, "CodigoCentroCusto") == r.CodigoCentroCusto &&
        static_cast<int>(Codigo(*ds, "CodigoOutEmp")) == r.CodigoOutEmp)
      parte += valor;
  }
  return pl::Dividir(parte, total);
}

}  // namespace

// ---- Accrual and adjustment ----------------------------------------------------------------------

void TCalcularProvisaoFerias::CalcularAjusteRateio(TDadosProvisaoRateada& rateio) {
  TCalcularProvisao::CalcularAjusteRateio(rateio);
  TDadosProvisaoRateadaFerias& r = Ferias(rateio);
  const TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  r.MesUmTerc = d.MesUmTerc != 0 ? pl::RoundValor(r.MesUmTerc / 12, 2) : 0;
  r.AjusteUmTerc = pl::Dividir(r.MesUmTerc, d.MesUmTerc) * d.AjusteUmTerc;
  if (r.Ajuste + r.AjusteFGTS + r.AjusteINSS + r.AjustePIS + r.AjusteUmTerc != 0) return;
  // Without accrual of its own the share takes the adjustments by its part
  // of the competence's earnings.
  const double s = ParteDosProventosNaCompetencia(FContainer, r);
  if (r.Ajuste == 0) r.Ajuste = d.Ajuste * s;
  if (r.AjusteFGTS == 0) r.AjusteFGTS = d.AjusteFGTS * s;
  if (r.AjusteINSS == 0) r.AjusteINSS = d.AjusteINSS * s;
  if (r.AjustePIS == 0) r.AjustePIS = d.AjustePIS * s;
  if (r.AjusteUmTerc == 0) r.AjusteUmTerc = d.AjusteUmTerc * s;
}

void TCalcularProvisaoFerias::SomarRateio(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total) {
  TCalcularProvisao::SomarRateio(rateio, total);
  TDadosProvisaoRateadaFerias& r = Ferias(rateio);
  TDadosProvisaoRateadaFerias& t = Ferias(total);
  t.AjusteUmTerc += r.AjusteUmTerc;
  t.MesUmTerc += r.MesUmTerc;
}

void TCalcularProvisaoFerias::AjustarTotalRateio(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total) {
  TCalcularProvisao::AjustarTotalRateio(rateio, total);
  TDadosProvisaoRateadaFerias& r = Ferias(rateio);
  const TDadosProvisaoRateadaFerias& t = Ferias(total);
  const TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  r.AjusteUmTerc += d.AjusteUmTerc - t.AjusteUmTerc;
  r.MesUmTerc += d.MesUmTerc - t.MesUmTerc;
}

// ---- Amounts paid ----------------------------------------------------------------------------------

void TCalcularProvisaoFerias::ValoresPagoRateio(TDadosProvisaoRateada& rateio) {
  TCalcularProvisao::ValoresPagoRateio(rateio);
  TDadosProvisaoRateadaFerias& r = Ferias(rateio);
  const TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  const TCalculoContainer& c = FContainer;
  const pl::TDateTime jan = pl::StartOfTheYear(c.FCompet);
  auto pago = [&](const std::string& estruturas) {
    return ValorPagoRateio(estruturas, r.CodigoCentroCusto, r.CodigoOutEmp, jan, c.FCompet, 0);
  };
  // The employer INSS paid is what the base gathered from the share's entries.
  r.Pago = pago(FFuncDem ? d.EstrutsSalarioResc : d.EstrutsSalarioNormal);
  r.PagoFGTS = pago(d.EstrutsFGTS);
  r.PagoPIS = pago(d.EstrutsPIS);
  r.PagoUmTerc = pago(FFuncDem ? d.EstrutsUmTercResc : d.EstrutsUmTerc);
}

// Paid from January to the competence, whatever range is asked; the paid
// values of a cost centre are shared between the acquisition periods by
// their vacation days in the month.
double TCalcularProvisaoFerias::ValorPagoRateio(const std::string& estruturas, double codigoCentroCusto,
                                                int codigoOutEmp, pl::TDateTime, pl::TDateTime, int) {
  const TCalculoContainer& c = FContainer;
  const TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  const double pago = TCalcularProvisao::ValorPagoRateio(estruturas, codigoCentroCusto, codigoOutEmp,
                                                         pl::StartOfTheYear(c.FCompet), c.FCompet, 0);
  return pl::Dividir(pago, d.TotalDiasFeriasNoMes) * d.DiasFeriasNoMes;
}

void TCalcularProvisaoFerias::SomarRateioPago(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total) {
  TCalcularProvisao::SomarRateioPago(rateio, total);
  Ferias(total).PagoUmTerc += Ferias(rateio).PagoUmTerc;
}

void TCalcularProvisaoFerias::AjustarTotalRateioPago(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total) {
  TCalcularProvisao::AjustarTotalRateioPago(rateio, total);
  Ferias(rateio).PagoUmTerc += GetDadosProvisaoFerias().PagoUmTerc - Ferias(total).PagoUmTerc;
}

// ---- Differences -----------------------------------------------------------------------------------

void TCalcularProvisaoFerias::CalcularDiferencasRateio(TDadosProvisaoRateada& rateio) {
  TCalcularProvisao::CalcularDiferencasRateio(rateio);
  TDadosProvisaoRateadaFerias& r = Ferias(rateio);
  const TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  r.DiferPgto = r.DiferPgtoFGTS = r.DiferPgtoINSS = r.DiferPgtoPIS = r.DiferPgtoUmTerc = 0;

  // The share of the plain difference: by what was paid, else accrued, else
  // adjusted; it stands in for a component that has none of its own.
  double s = 0;
  if (d.DiferPgto != 0) {
    for (double q : {pl::Dividir(r.Pago, d.Pago), pl::Dividir(r.Mes, d.Mes), pl::Dividir(r.Ajuste, d.Ajuste)}) {
      s = q;
      r.DiferPgto = s * d.DiferPgto;
      if (r.DiferPgto != 0) break;
    }
  }
  if (s == 0) s = pl::Dividir(r.Pago, d.Pago);
  if (s == 0) s = pl::Dividir(r.Mes, d.Mes);

  auto espalhar = [s](double diferenca, double pago, double totalPago, double mes, double totalMes) {
    if (diferenca == 0) return 0.0;
    double v = pl::Dividir(pago, totalPago) * diferenca;
    if (v == 0) v = pl::Dividir(mes, totalMes) * diferenca;
    if (v == 0) v = s * diferenca;
    return v;
  };
  r.DiferPgtoFGTS = espalhar(d.DiferPgtoFGTS, r.PagoFGTS, d.PagoFGTS, r.MesFGTS, d.MesFGTS);
  r.DiferPgtoINSS = espalhar(d.DiferPgtoINSS, r.PagoINSS, d.PagoINSS, r.MesINSS, d.MesINSS);
  r.DiferPgtoPIS = espalhar(d.DiferPgtoPIS, r.PagoPIS, d.PagoPIS, r.MesPIS, d.MesPIS);
  r.DiferPgtoUmTerc = espalhar(d.DiferPgtoUmTerc, r.PagoUmTerc, d.PagoUmTerc, r.MesUmTerc, d.MesUmTerc);
}

void TCalcularProvisaoFerias::SomarRateioDifer(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total) {
  TCalcularProvisao::SomarRateioDifer(rateio, total);
  Ferias(total).DiferPgtoUmTerc += Ferias(rateio).DiferPgtoUmTerc;
}

void TCalcularProvisaoFerias::AjustarTotalRateioDifer(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total) {
  TCalcularProvisao::AjustarTotalRateioDifer(rateio, total);
  Ferias(rateio).DiferPgtoUmTerc += GetDadosProvisaoFerias().DiferPgtoUmTerc - Ferias(total).DiferPgtoUmTerc;
}

// ---- The share's row -------------------------------------------------------------------------------

void TCalcularProvisaoFerias::PreencherParametroRateio(pl::TParams& p, TDadosProvisaoRateada& rateio) {
  TCalcularProvisao::PreencherParametroRateio(p, rateio);
  const TDadosProvisaoRateadaFerias& r = Ferias(rateio);
  TCalculoContainer& c = FContainer;
  p[3].SetAsDate(pl::DateOf(c.FDataInicioPerAquis));
  p[18].SetAsFloat(r.DiferPgto + r.DiferPgtoUmTerc);
  p[37].SetAsFloat(r.AjusteUmTerc);
  p[38].SetAsFloat(r.MesUmTerc);
  p[40].SetAsFloat(r.PagoUmTerc);
  if (FAvosProvisao != 0 || !c.curReciboFerias || !c.curReciboFerias->Active()) return;
  const pl::Variant inicioPeriodo = pl::Variant::FromDate(pl::DateOf(c.FDataInicioPerAquis));
  if (!container_busca::Localizar(*c.curReciboFerias, {c.FCodigoEmpresa, c.FCodigoFuncContr, inicioPeriodo})) return;
  // A period closed by its receipt without twelfths: an adjustment that
  // undoes the accrual leaves both out.
  static constexpr int pares[][2] = {{37, 38}, {12, 13}, {19, 20}, {24, 25}, {30, 31}};
  for (const auto& [a, m] : pares) {
    if (p[a].AsFloat() == -p[m].AsFloat()) {
      p[a].SetAsFloat(0);
      p[m].SetAsFloat(0);
    }
  }
}

// ---- Complementary termination paid in another month -----------------------------------------------

void TCalcularProvisaoFerias::RatearRescisaoComplementar() {
  if (FRateioProvisao.empty()) return;
  const TDadosProvisaoFerias& d = GetDadosProvisaoFerias();
  const int periodo = PegarPeriodoCalculoComplSeDentroPeriodo();
  for (auto& item : FRateioProvisao) {
    TDadosProvisaoRateadaFerias& r = Ferias(*item);
    const double s = PegarPercentualRateio(r, periodo);
    r.Ajuste = d.Ajuste * s;
    r.Mes = d.Mes * s;
    r.Pago = d.Pago * s;
    r.DiferPgto = d.DiferPgto * s;
    r.AjusteINSS = d.AjusteINSS * s;
    r.MesINSS = d.MesINSS * s;
    r.PagoINSS = d.PagoINSS * s;
    r.DiferPgtoINSS = d.DiferPgtoINSS * s;
    r.AjusteFGTS = d.AjusteFGTS * s;
    r.MesFGTS = d.MesFGTS * s;
    r.PagoFGTS = d.PagoFGTS * s;
    r.DiferPgtoFGTS = d.DiferPgtoFGTS * s;
    r.AjustePIS = d.AjustePIS * s;
    r.MesPIS = d.MesPIS * s;
    r.PagoPIS = d.PagoPIS * s;
    r.DiferPgtoPIS = d.DiferPgtoPIS * s;
    r.AjusteUmTerc = d.AjusteUmTerc * s;
    r.MesUmTerc = d.MesUmTerc * s;
    r.PagoUmTerc = d.PagoUmTerc * s;
    r.DiferPgtoUmTerc = d.DiferPgtoUmTerc * s;
  }
}
