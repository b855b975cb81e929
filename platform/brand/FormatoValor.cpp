/*
 * Formats a number for display, reading it as minutes only for column kind 1.
 */
#include "platform/brand/FormatoValor.h"

#include <cmath>

#include "platform/core/Format.h"

namespace pl {

std::string GetValueFormatted(double valor, int, int tipoColuna, std::string_view horaCent, bool arredondaHoraCent,
                              const void*, bool, bool) {
  if (tipoColuna != 1) return FormatFloat("#,##0.00", valor);
  // Fractions of a minute are rounded away before the hour text is made.
  if (horaCent == "0") return FormatarTipoData(ntdMinutoParaHoras, std::round(valor));
  double horas = valor / 60.0;
  // 100 minutes are 1.666... hours, which become 1.67 here.
  if (arredondaHoraCent) horas = std::round(horas * 100.0) / 100.0;
  return FormatFloat("#,##0.00", horas);
}

}  // namespace pl
