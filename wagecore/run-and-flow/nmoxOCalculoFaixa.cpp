// Remuneration-band search: bisection over the trial amount of the band
// event, the payroll calculated again on each pass.
#include <cmath>

#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Columns of the band cursor.
enum : int { kFaixaEvento = 2, kFaixaAvaliar = 3, kFaixaValor = 4 };

// The contract's band row, or null when it has none.
pl::TnClientDataSet* LinhaFaixa(TCalculoContainer& c) {
  // The pointer returned is the container's own cursor left standing on the matching row. Another
  // call moves it again, so callers read the fields at once.
  auto* ds = c.FcurFaixaRemun.get();
  if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return nullptr;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (ds->Fields(0)->AsInteger() == c.FCodigoEmpresa && ds->Fields(1)->AsInteger() == c.FCodigoFuncContr)
      return ds;
  return nullptr;
}

int Avaliar(pl::TnClientDataSet* faixa) { return faixa != nullptr ? faixa->Fields(kFaixaAvaliar)->AsInteger() : 0; }

// An event that was not calculated counts as zero, the value that ProcessarFaixaRemun takes as a
// reason to give up on the first pass.
double ValorCalculado(TCalculoContainer& c, int codigoEvento) {
  TDadosEvento* e = nullptr;
  return c.GetEvento(codigoEvento, e) ? e->Valor : 0;
}

}  // namespace

double TmoxOCalculo::PegarValorCompararFaixaRemun() {
  TCalculoContainer& c = *FContainer;
  // The column kFaixaAvaliar picks which event's amount is measured. The cents are dropped, and
  // without a band row the result is 0.
  switch (Avaliar(LinhaFaixa(c))) {
    case 1: return std::trunc(ValorCalculado(c, 5041));
    case 2:
    case 3: return std::trunc(ValorCalculado(c, 5020));
    default: return 0;
  }
}

double TmoxOCalculo::PegarValorEsperadoFaixaRemun() {
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* faixa = LinhaFaixa(c);
  const double valorFaixa = faixa != nullptr ? faixa->Fields(kFaixaValor)->AsFloat() : 0;
  double esperado = 0;
  switch (Avaliar(faixa)) {
    case 1:
    case 2: {
      TDadosEvento* e5048 = nullptr;
      c.EncontrarEvento(5048, e5048, true);
      // With a band value of 3000 and event 5048 at base 400.30 and amount 100, mode 1 expects
      // trunc(2599.70) = 2599 and mode 2 expects trunc(2699.70) = 2699.
      esperado = std::trunc(Avaliar(faixa) == 1 ? valorFaixa - e5048->Base : valorFaixa - e5048->Base + e5048->Valor);
      break;
    }
    case 3: esperado = std::trunc(valorFaixa); break;
    default: break;
  }
  // Proportional to the hours of the month actually worked and paid.
  const double carga = c.FPreCalculo ? c.FPreCalculo->FCargaHoraMensal : 0;
  // A zero monthly load skips the proportion and avoids the division. Otherwise 2200 expected over
  // 220 hours with 110 counted becomes 1100. This result may carry decimals, hence the rounding in
  // RecalcularFaixaRemun.
  if (carga != 0) {
    const double horas = c.FHorasUteis->GetTotalHoras() + c.FDSRNormal->GetTotalHoras() +
                         c.FDSRFeriados->GetTotalHoras();
    esperado = esperado / carga * horas;
  }
  return esperado;
}

bool TmoxOCalculo::RecalcularFaixaRemun() {
  const TCalculoContainer& c = *FContainer;
  // Whole numbers, ties to even.
  if (std::nearbyint(PegarValorCompararFaixaRemun()) == std::nearbyint(PegarValorEsperadoFaixaRemun())) return false;
  if (c.FFaixaRemunAbortar) return false;
  // While the upper bound is 0 the gap is not tested. After that, bounds of 1000 and 1002 allow
  // another pass, and 1000 and 1001 end the search.
  return c.FFaixaRemunMaior == 0 || c.FFaixaRemunMaior - c.FFaixaRemunMenor > 1;
}

void TmoxOCalculo::ProcessarFaixaRemun() {
  TCalculoContainer& c = *FContainer;
  const double alcancado = PegarValorCompararFaixaRemun();
  const double esperado = PegarValorEsperadoFaixaRemun();
  pl::TnClientDataSet* faixa = LinhaFaixa(c);
  // A measured amount of zero before any counted pass gives the search nothing to steer by.
  if (c.FFaixaRemunCiclo == 0 && alcancado == 0) c.FFaixaRemunAbortar = true;
  TDadosEvento* evento = nullptr;
  const bool calculado = faixa != nullptr && c.GetEvento(faixa->Fields(kFaixaEvento)->AsInteger(), evento);
  if (c.FFaixaRemunAbortar || !calculado) return;
  // An event referenced in hours is searched by its reference, any other by its amount, so the
  // bounds are in hours or in money accordingly.
  const double tentativa = evento->ReferEvento == treHora ? evento->Referencia : evento->Valor;
  if (alcancado > esperado) {
    if (c.FFaixaRemunMaior > tentativa) c.FFaixaRemunMaior = tentativa;
  } else if (tentativa > c.FFaixaRemunMenor) {
    c.FFaixaRemunMenor = tentativa;
  }
  ++c.FFaixaRemunCiclo;
}

void TmoxOCalculo::IniciarFaixaRemun() {
  TCalculoContainer& c = *FContainer;
  // The state is reset before the early return below, so that a contract without a search does not
  // inherit the bounds of the previous one.
  c.FFaixaRemunMenor = 1.0;
  c.FFaixaRemunMaior = 0;
  c.FFaixaRemunCiclo = 0;
  c.FFaixaRemunAbortar = false;
  c.FUtilFaixaRemun = false;
  const auto* cfg = c.FcurCfgEmpresaMox.get();
  const bool configurado = cfg != nullptr && cfg->Active() && !cfg->IsEmpty() && !cfg->Eof() && cfg->FieldCount() > 34 &&
                           cfg->Fields(34)->AsBoolean();
  const int tipo = c.FCodigoTipoCalc;
  if (!configurado || !(tipo == 1 || tipo == 5 || tipo == 6 || tipo == 7) || c.FOpcoesFiltroImpostos > 0 ||
      LinhaFaixa(c) == nullptr)
    return;
  // The amounts compared here are those already in the container, so a contract that already meets
  // its band starts no search.
  c.FUtilFaixaRemun = RecalcularFaixaRemun();
}

void TmoxOCalculo::ExecutarBuscaFaixaRemun(const std::function<void()>& passo) {
  // Without a search the step still runs, exactly once.
  if (!FContainer->FUtilFaixaRemun) {
    passo();
    return;
  }
  TCalculoContainer& c = *FContainer;
  while (RecalcularFaixaRemun()) {
    const double menor = c.FFaixaRemunMenor;
    const double maior = c.FFaixaRemunMaior;
    passo();
    ProcessarFaixaRemun();
    // A pass that moves neither bound (the band event was not calculated, or
    // its amount did not follow the trial) would repeat forever.
    if (c.FFaixaRemunMenor == menor && c.FFaixaRemunMaior == maior) c.FFaixaRemunAbortar = true;
  }
}
