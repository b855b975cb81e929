#pragma once
// Internal: a parameter's value converted as the database layer binds it.
// Included only by pldb's own sources.
#include <string>

#include "platform/core/Variant.h"

namespace pl::detail {

// Raise EConvertError ("Valor … inválido para um parâmetro …") for a value
// that is not of the kind.
long long ParaInteiro(const Variant& v);
double ParaReal(const Variant& v);
TDateTime ParaData(const Variant& v);
std::string ParaTexto(const Variant& v);

// Shortest text that reads back as the same double, in fixed notation.
std::string TextoReal(double d);
// TextoReal rounded to `casas` decimals, half away from zero.
std::string TextoNaEscala(double d, int casas);
// TextoNaEscala's digits as one integer (12.345 at 2 decimals -> 1235),
// without building the text; false when they pass 18 digits.
bool InteiroNaEscala(double d, int casas, long long& r);
// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS.mmm" or "HH:MM:SS.mmm".
std::string TextoData(TDateTime d, bool comData, bool comHora);

}  // namespace pl::detail
