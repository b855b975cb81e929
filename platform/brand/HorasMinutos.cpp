/*
 * Splits a count of minutes into hours and a remainder and writes them where the pattern asks for
 * them.
 */
#include "platform/brand/HorasMinutos.h"

#include <cstdlib>

namespace pl {

namespace {

std::string ComZeros(long long v, std::size_t digitos) {
  std::string s = std::to_string(v);
  // The width is only a minimum: 100 hours under "%h" still give "100".
  if (s.size() < digitos) s.insert(0, digitos - s.size(), '0');
  return s;
}

}  // namespace

std::string ConverteMinutoEmHoraStr(long long minutos, std::string_view formato, bool centesimal) {
  // The sign is set aside so that the division works on a positive count: -90 with "%hh:%mm" gives
  // "-01:30".
  const bool negativo = minutos < 0;
  const long long total = std::llabs(minutos);
  const long long horas = total / 60;
  long long resto = total % 60;
  // The division cuts instead of rounding, so 59 minutes give 98 and the part never reaches 100.
  if (centesimal) resto = resto * 100 / 60;
  std::string r = negativo ? "-" : "";
  for (std::size_t i = 0; i < formato.size(); ++i) {
    const char c = formato[i];
    if (c == '%' && i + 1 < formato.size() && (formato[i + 1] == 'h' || formato[i + 1] == 'm')) {
      const char letra = formato[i + 1];
      std::size_t n = 0;
      while (i + 1 + n < formato.size() && formato[i + 1 + n] == letra) ++n;
      r += letra == 'h' ? ComZeros(horas, n) : ComZeros(resto, n < 2 ? 2 : n);
      // This stops on the last letter of the run, and the loop's own step moves past it.
      i += n;
    } else {
      r += c;
    }
  }
  return r;
}

}  // namespace pl
