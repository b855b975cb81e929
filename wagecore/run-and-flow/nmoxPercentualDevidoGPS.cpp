/*
 * Sums the agreement percentages of one company and GPS table that start exactly on the given day,
 * turning a missing or unreadable sum into 0.
 */
#include "wagecore/run-and-flow/nmoxPercentualDevidoGPS.h"

#include <string>

#include "platform/core/DateUtils.h"
#include "platform/db/LeiturasMemorizadas.h"

double PegarPercentualDevidoGPS(int codigoEmpresa, int codigoTabGPS, pl::TDateTime data) {
  // Kept for a batch inside a TLeiturasMemorizadas scope (a walk over workers).
  const auto r = pl::PrimeiroValorMemorizado(
      "SELECT SUM(PERCDEVIDO) FROM GPSCONVENIO WHERE CODIGOEMPRESA = :E AND CODIGOTABGPS = :T AND DATAINICIAL = :D",
      pl::Variant{codigoEmpresa, codigoTabGPS, pl::Variant::FromDate(pl::DateOf(data))});
  // SUM over no rows yields a null, so a table without agreements gives 0.
  if (!r || r->IsNull()) return 0;
  const pl::Variant& v = *r;
  try {
    return std::stod(v.AsString());
  } catch (...) {
    return 0;
  }
}
