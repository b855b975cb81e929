#include "platform/core/Rounding.h"

#include <cmath>
#include <string>

#include "platform/core/DecimalText.h"
#include "platform/core/Exceptions.h"

namespace pl {

namespace {
const double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// In units of the last kept decimal: below the smallest gap of a value with
// 6 digits past the cut (1e-6), above the error of a difference of amounts
// under 10^7 (some 2e-9 of a real, 2e-7 of a cent).
constexpr double kToleranciaCorte = 5e-7;

double RoundOrCut(double value, int decimals, bool truncate) {
  if (!std::isfinite(value) || value == 0) return value;
  // Fast path: the value in units of the last decimal. Cutting to 15 digits
  // and the product move it by far less than `margin`, so away from a
  // rounding boundary the plain result is the same; near one, the decimal
  // text decides.
  if (decimals >= 0 && decimals <= 15) {
    const double p = kPow10[decimals];
    const double y = std::fabs(value) * p;
    if (y < 4e15) {
      const double fl = std::floor(y);
      const double f = y - fl;
      const double margin = y * 6e-15 + 1e-12;  // 15-digit cut: up to 5e-15 relative
      double k = -1;
      if (truncate) {
        // Just under a whole unit by binary error, not by a digit (a difference
        // of amounts: 276.12 - 275.17 is 0.94999999999998863): the unit. The
        // tolerance keeps values with up to 6 digits past the cut (0.94999999
        // cuts to 0.94) and covers the error of amounts up to ten million.
        if (1 - f <= kToleranciaCorte) k = fl + 1;
        else if (f > margin && f < 1 - margin) k = fl;
        // Just over a whole unit (a value already cut, 113.85 to cents):
        // below 10^13 units the 15-digit text lies in [fl, fl + 1) too.
        else if (f <= margin && fl >= 1 && y < 1e13) k = fl;
      } else if (std::fabs(f - 0.5) > margin) {
        k = f > 0.5 ? fl + 1 : fl;
      }
      if (k >= 0) {
        const double r = k / p;
        return value < 0 && r != 0 ? -r : r;
      }
    }
  }
  detail::Decimal d = detail::ToDecimal15(value);
  detail::RoundDecimals(d, decimals, truncate);
  return detail::FromDecimal(d);
}

std::int64_t CheckedInt(double v, const char* fn) {
  if (!std::isfinite(v) || std::fabs(v) >= 9.2e18)
    throw EConvertError(std::string(fn) + ": valor fora da faixa de um inteiro");
  return static_cast<std::int64_t>(v);
}
}  // namespace

double RoundValor(double value, int decimals) { return RoundOrCut(value, decimals, false); }

double TruncateValor(double value, int decimals) { return RoundOrCut(value, decimals, true); }

double RoundValorTruncate(double value, int decimals) { return RoundOrCut(value, decimals, false); }

double RoundOrTruncateValor(double value, int decimals, int kind) {
  return RoundOrCut(value, decimals, kind == taTruncar);
}

double Dividir(double a, double b) { return b == 0 ? 0.0 : a / b; }

std::int64_t Round(double value) { return CheckedInt(std::nearbyint(value), "Round"); }

std::int64_t Trunc(double value) { return CheckedInt(std::trunc(value), "Trunc"); }

double Frac(double value) { return value - std::trunc(value); }

int CompareValue(double a, double b, double epsilon) {
  if (std::fabs(a - b) <= epsilon) return 0;
  return a < b ? -1 : 1;
}

int CompareValue(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace pl
