#include "wagecore/run-and-flow/nmoxOCalculoDataLimPgto.h"

pl::TDateTime AtualizarDataLimPgto(int, int, int, int, int, double, pl::TDateTime inicio, pl::TDateTime fim) {
  if (fim <= 0 || fim < inicio) return 0;
  const pl::TDateTime fimConcessivo = pl::IncMonth(pl::DateOf(fim) + 1, 12) - 1;
  const pl::TDateTime inicioUltimasFerias = fimConcessivo - 29;
  return inicioUltimasFerias - 2;
}
