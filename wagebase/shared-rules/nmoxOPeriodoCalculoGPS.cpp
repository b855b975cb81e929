/*
 * Splits a date range into monthly periods, which MontarPeriodo appends through AddPeriodo to one
 * owned list that OrdenarPeriodo then sorts in place.
 */
#include "wagebase/shared-rules/nmoxOPeriodoCalculoGPS.h"

#include <algorithm>

#include "platform/core/DateUtils.h"

namespace {

pl::TDateTime UltimoDiaMes(pl::TDateTime d) {
  int a, m, dia;
  pl::DecodeDate(d, a, m, dia);
  return pl::EncodeDate(a, m, pl::DaysInAMonth(a, m));
}

}  // namespace

TListaPeriodo::TListaPeriodo() = default;
TListaPeriodo::~TListaPeriodo() = default;

TPeriodo* TListaPeriodo::AddPeriodo(pl::TDateTime dataInicial, pl::TDateTime dataFinal) {
  auto p = std::make_unique<TPeriodo>();
  p->DataInicial = dataInicial;
  p->DataFinal = dataFinal;
  FLstPeriodo.push_back(std::move(p));
  // The list owns the object through a unique_ptr, so this pointer stays valid when the vector
  // grows or is sorted.
  return FLstPeriodo.back().get();
}

void TListaPeriodo::MontarPeriodo(pl::TDateTime dataInicial, pl::TDateTime dataFinal, pl::TDateTime dataFinalAux) {
  const pl::TDateTime inicio = pl::DateOf(dataInicial);
  const pl::TDateTime fim = pl::DateOf(dataFinal);
  pl::TDateTime atual = inicio;
  // From 15 January to 31 March with dataFinalAux 0, the periods are 15 to 31 January, 15 to the
  // end of February and 15 to 31 March. With 30 March as the end, the last one is left out.
  pl::TDateTime fimAtual = dataFinalAux > 0 ? pl::DateOf(dataFinalAux) : UltimoDiaMes(inicio);
  // Each month starts on the first start's day (clamped to the month), not
  // on the day a shorter month left.
  for (int meses = 1; fim >= fimAtual; ++meses) {
    AddPeriodo(atual, fimAtual);
    atual = pl::IncMonth(inicio, meses);
    fimAtual = UltimoDiaMes(atual);
  }
}

void TListaPeriodo::OrdenarPeriodo(int tipo) {
  auto porInicio = [](const std::unique_ptr<TPeriodo>& a, const std::unique_ptr<TPeriodo>& b) {
    return a->DataInicial < b->DataInicial;
  };
  if (tipo == TOCres)
    std::stable_sort(FLstPeriodo.begin(), FLstPeriodo.end(), porInicio);
  else if (tipo == TODesc)
    std::stable_sort(FLstPeriodo.begin(), FLstPeriodo.end(),
                     [&](const auto& a, const auto& b) { return porInicio(b, a); });
}
