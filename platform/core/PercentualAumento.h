#pragma once
// Increase of a new amount over a previous one.

namespace pl {

// Percent at two decimals; 0 when the previous amount is 0: (1100, 1000) = 10.
double CalcularPercentualAumento(double novo, double anterior);

}  // namespace pl
