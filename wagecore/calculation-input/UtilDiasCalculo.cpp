#include "wagecore/calculation-input/UtilDiasCalculo.h"

#include <cmath>

#include "platform/core/StrUtils.h"

// The days of an experience contract left after an early end.
int DiasFimAntecipadoContratoTrab(pl::TDateTime inicioContrato, pl::TDateTime dataRescisao, int diasContrato,
                                  bool sindicatoProjeta, const std::string& fimAntecipado, int /*tipoContr*/) {
  if (!sindicatoProjeta || pl::Trim(fimAntecipado) != "1" || diasContrato <= 0) return 0;
  const pl::TDateTime fimContrato = pl::DateOf(inicioContrato) + diasContrato - 1;
  return dataRescisao < fimContrato ? static_cast<int>(std::lround(fimContrato - pl::DateOf(dataRescisao))) : 0;
}

// The day count between dates.
int QtdadeDia(pl::TDateTime de, pl::TDateTime ate, int diaLimite) {
  const pl::TDateTime ini = pl::DateOf(de), fim = pl::DateOf(ate);
  int dias = 0;
  for (pl::TDateTime d = ini; d <= fim; d += 1) {
    int a, m, dia;
    pl::DecodeDate(d, a, m, dia);
    if (dia <= diaLimite) ++dias;
  }
  return dias;
}
