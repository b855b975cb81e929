// Reduction of the monthly income tax by the row in force at the payment.
#include "wagecore/procedures/nmoxReducaoIRRF.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Rounding.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

double CalcularReducaoIRRF(const TReducaoIRRF& t, double ARendimentos, double ATributo) {
  if (ATributo <= 0) return 0;
  double r = 0;
  if (ARendimentos <= t.LimiteIsencao)
    r = t.ReducaoMaxima;
  else if (ARendimentos <= t.LimiteReducao) {
    // In integers (cents x millionths of the factor, the column's scale) and
    // half a cent up, as the table is applied: on doubles 978.62 - 0.133145 x
    // 7,000.00 = 46.605 is held just under the half and rounds down.
    const std::int64_t parcela = std::llround(t.ParcelaReducao * 100);
    const std::int64_t fator = std::llround(t.FatorReducao * 1000000);
    const std::int64_t rend = std::llround(ARendimentos * 100);
    const std::int64_t x = parcela * 1000000 - fator * rend;  // in 10^-8 reais
    r = x <= 0 ? 0.0 : static_cast<double>((x + 500000) / 1000000) / 100;
  }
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
