#pragma once
// The payroll's money totals, as the calculation adds them up: an item of
// event type 1 (earning), 2 (advantage) or 3 (deduction) goes into 5021,
// 5022 or 5023, and the net pay 5020 is 5021 + 5022 - 5023. Shared by the
// calculation's accumulators and by whoever records items the calculation
// did not add up (an import), so that both read the same.
#include "platform/core/Rounding.h"

namespace wagecore {

constexpr int kEventoLiquido = 5020;
constexpr int kEventoProventos = 5021;
constexpr int kEventoVantagens = 5022;
constexpr int kEventoDescontos = 5023;

// The total an item of event type `tipoEvento` adds into (0: none).
constexpr int TotalDoTipoEvento(int tipoEvento) {
  return tipoEvento >= 1 && tipoEvento <= 3 ? kEventoLiquido + tipoEvento : 0;
}

// The net pay of the totals.
inline double LiquidoDosTotais(double proventos, double vantagens, double descontos) {
  return pl::RoundValor(proventos + vantagens - descontos, 2);
}

}  // namespace wagecore
