// Reduction of the monthly income tax by the row in force at the payment.
#include "wagecore/procedures/nmoxReducaoIRRF.h"

#include <algorithm>

#include "platform/core/Rounding.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

double CalcularReducaoIRRF(const TReducaoIRRF& t, double ARendimentos, double ATributo) {
  if (ATributo <= 0) return 0;
  double r = 0;
  if (ARendimentos <= t.LimiteIsencao)
    r = t.ReducaoMaxima;
  else if (ARendimentos <= t.LimiteReducao)
    r = t.ParcelaReducao - t.FatorReducao * ARendimentos;
  r = pl::RoundValor(std::max(r, 0.0), 2);
  return std::min(r, ATributo);
}

std::optional<TReducaoIRRF> BuscarReducaoIRRF(pl::TDateTime ADataPgto) {
  auto ds = pl::ExecutarSQL("TabelaIRRF04", pl::Variant::FromDate(pl::DateOf(ADataPgto)));
  if (!ds || ds->IsEmpty()) return std::nullopt;
  ds->First();
  TReducaoIRRF t;
  t.LimiteIsencao = ds->Fields(1)->AsFloat();
  t.ReducaoMaxima = ds->Fields(2)->AsFloat();
  t.LimiteReducao = ds->Fields(3)->AsFloat();
  t.ParcelaReducao = ds->Fields(4)->AsFloat();
  t.FatorReducao = ds->Fields(5)->AsFloat();
  return t;
}
