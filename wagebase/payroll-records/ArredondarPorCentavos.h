#pragma once
// A value rounded down to a multiple of a step, at a number of decimals:
// ArredondarPorCentavos(1234.56, 1.00, 2) = 1234.00,
// ArredondarPorCentavos(100.20, 0.50, 2) = 100.00. A step of 0 or less
// leaves the value as it is.
double ArredondarPorCentavos(double AValor, double APasso, int ADecimais);
