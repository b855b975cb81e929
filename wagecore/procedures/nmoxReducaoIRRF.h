#pragma once
// Reduction of the monthly income tax for payments from the start of the
// row in force (table REDUCAOIRRF): applied after the progressive table,
// over the month's taxable income before any deduction.
#include <optional>

#include "platform/core/DateUtils.h"

struct TReducaoIRRF {
  double LimiteIsencao = 0;   // income up to it: the reduction takes up to ReducaoMaxima
  double ReducaoMaxima = 0;
  double LimiteReducao = 0;   // income up to it: ParcelaReducao - FatorReducao x income
  double ParcelaReducao = 0;
  double FatorReducao = 0;
};

// The reduction of ATributo (the tax of the table) for the taxable income
// ARendimentos, rounded to cents: never above the tax, never negative.
double CalcularReducaoIRRF(const TReducaoIRRF& ATabela, double ARendimentos, double ATributo);

// The row in force at the payment date; none when no row covers it.
std::optional<TReducaoIRRF> BuscarReducaoIRRF(pl::TDateTime ADataPgto);
