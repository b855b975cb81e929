#pragma once
// Working days by a holiday table.
#include "platform/core/Variant.h"

namespace pl {

// The n-th working day counted from `data` (the date itself counts when it is a working day): forward with
// `avancar`, else backward. Sundays and the holidays of table `codigoTabFeriado` (FERIADO) are never working
// days; Saturdays are unless `desconsiderarSabado`. n below 1 counts as 1.
TDateTime PegarDiaUtil(TDateTime data, bool avancar, int codigoTabFeriado, bool desconsiderarSabado, int n);

// While a scope is open (a run over many contracts that writes no holiday),
// PegarDiaUtil keeps the holidays it reads, by table and window, instead of
// reading them again on every call of the same window. Scopes nest; the
// holidays are forgotten when the outermost one closes. One thread.
class TFeriadosDaExecucao {
 public:
  TFeriadosDaExecucao();
  ~TFeriadosDaExecucao();
  TFeriadosDaExecucao(const TFeriadosDaExecucao&) = delete;
  TFeriadosDaExecucao& operator=(const TFeriadosDaExecucao&) = delete;
};

}  // namespace pl
