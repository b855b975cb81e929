#pragma once
// Which RESCISAO rows a termination period calculates, as SQL: one condition
// for the selection, the screens' checks, the removals and the stale list.
#include <string>

// The row of RESCISAO alias `r` ("R.") that a termination period of kind
// `tipoCalc` calculates: kind 60 the termination itself (COMPLEMENTAR 0)
// dated in the dates, never a complement paid in them; kind 61 a complement
// (COMPLEMENTAR above 0, never the termination), one of other amounts (kind
// 4) by the competence of its payment, another kind by its date; either
// kind, one that names the period or its collective agreement. The other
// arguments are SQL expressions (literals or columns).
std::string CondicaoRescisaoDoTipoCalculo(int tipoCalc, const std::string& r, const std::string& dataInicial,
                                          const std::string& dataFinal, const std::string& periodo,
                                          const std::string& dissidio);
