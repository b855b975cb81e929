#include "wagecore/procedures/nmoxOProcedBaseImpostos.h"

#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"

double TmoxOProcedBaseImpostos::GetResultadoValor() { return TmoxOProcedBase::GetResultadoValor(); }

void TmoxOProcedBaseImpostos::SetResultadoValor(double AValue) {
  if (!FEventoLancado || FPodeSetarResultValor) TmoxOProcedBase::SetResultadoValor(AValue);
}

bool TmoxOProcedBaseImpostos::ChecarEventoLancamento(int ACodigoEvento) {
  // The launched values go through the guarded setter: let them in.
  struct TLiberar {
    bool& f;
    explicit TLiberar(bool& flag) : f(flag) { f = true; }
    ~TLiberar() { f = false; }
  } liberar(FPodeSetarResultValor);
  FEventoLancado = PegarValoresLancamento(ACodigoEvento);
  return true;
}

bool TmoxOProcedBaseImpostos::GetRescComplMesDif() const {
  if (Container == nullptr || Container->FCodigoTipoCalc != tncfRescisaoCompl) return false;
  return pl::StartOfTheMonth(Container->FDataPgto) != Container->FCompet;
}
