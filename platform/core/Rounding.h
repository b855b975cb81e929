#pragma once
// Rounding of amounts and small arithmetic helpers.
#include <cstdint>

namespace pl {

// Rounds half away from zero on the value cut to 15 significant digits:
// RoundValor(2.675, 2) = 2.68, RoundValor(-2.675, 2) = -2.68.
double RoundValor(double value, int decimals = 2);
// Cuts (towards zero) on the value cut to 15 significant digits; a value
// within 5e-7 of the last decimal's unit under a boundary (binary error of a
// difference) cuts to the boundary: TruncateValor(0.29 * 100, 0) = 29,
// TruncateValor(276.12 - 275.17) = 0.95, TruncateValor(0.949) = 0.94.
double TruncateValor(double value, int decimals = 2);
// Rounds a difference or a remainder; same rule as RoundValor.
double RoundValorTruncate(double value, int decimals = 2);

// Kinds of RoundOrTruncateValor: 0 cuts, 1 and 2 round (as RoundValor).
enum TnTipoArredondamento : int { taTruncar = 0, taArredondar = 1, taArredondarPadrao = 2 };
double RoundOrTruncateValor(double value, int decimals, int kind);

// a / b, and 0 when b is 0 (callers divide by counts that may be 0).
double Dividir(double a, double b);

// Nearest integer, halves to the even neighbour: Round(2.5) = 2, Round(3.5) = 4.
std::int64_t Round(double value);
// Towards zero.
std::int64_t Trunc(double value);
// Fractional part, with the sign of the value.
double Frac(double value);
// -1, 0 or 1; values closer than epsilon compare equal.
int CompareValue(double a, double b, double epsilon = 0.0);
int CompareValue(std::int64_t a, std::int64_t b);

}  // namespace pl
