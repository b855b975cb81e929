#pragma once
// The value a NUMERIC column keeps of a number written to it.

namespace pl {

// `valor` rounded to `casas` decimals as both databases store a bound number
// (its text rounded half away from zero), as the nearest double: what a
// query of the row just written reads back.
double ValorNaEscala(double valor, int casas);

}  // namespace pl
