#pragma once
// A termination period (kinds 60 and 61) calculates only the contracts with
// a termination of the period: the run's selection keeps only those, and the
// calculation screen refuses a named contract without one before the work.
#include <string>

// The condition on a contract of alias F: a termination dated in the dates,
// a complement of other amounts paid in them, or one that names the period
// or its collective agreement. The arguments are SQL expressions (literals
// or columns).
std::string CondicaoRescisaoDoPeriodo(const std::string& dataInicial, const std::string& dataFinal,
                                      const std::string& periodo, const std::string& dissidio);

// The row of RESCISAO alias `r` ("R.") that a termination period of kind
// `tipoCalc` calculates: kind 60 the termination itself (COMPLEMENTAR 0)
// dated in the dates, never a complement paid in them; kind 61 a complement
// (COMPLEMENTAR above 0, never the termination), one of other amounts (kind
// 4) by the competence of its payment, another kind by its date; either
// kind, one that names the period or its collective agreement. The other
// arguments as above.
std::string CondicaoRescisaoDoTipoCalculo(int tipoCalc, const std::string& r, const std::string& dataInicial,
                                          const std::string& dataFinal, const std::string& periodo,
                                          const std::string& dissidio);
// The same on a contract of alias F: it has such a row.
std::string CondicaoContratoDoTipoCalculo(int tipoCalc, const std::string& dataInicial,
                                          const std::string& dataFinal, const std::string& periodo,
                                          const std::string& dissidio);

// Whether a calculation kind is a termination's (60, 61).
bool TipoCalculoDeRescisao(int tipoCalc);
