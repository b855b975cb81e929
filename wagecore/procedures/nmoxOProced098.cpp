/*
 * Multiplies a base by the reference and divides by the reference kind, without the calculation
 * value that procedure 097 applies. FAchouBase decides whether the base already built is final or
 * whether value or hourly, twelfths and general bases are tried in turn.
 */
#include "wagecore/procedures/nmoxOProced098.h"

#include <string>

#include "platform/core/Format.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/nmoxOProced093.h"

bool TmoxOProced098::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const TTipoReferEvento k = ReferEvento(ACodigoEvento);
  const int d = proced093::DivisorReferencia(k);
  const TTipoBase tipoBase = k == treHora ? tbValoresHora : tbValores;
  if (c.FUtilCalcProfNovo && GetCodigoProfTipoAula() > 0) {
    TEventoTipoAula* ta = nullptr;
    c.EncontrarEventoTipoAula(ACodigoEvento, GetCodigoProfTipoAula(), ta, true);
    // With a class type, the reference comes from that type's own entry. The base is zeroed, so
    // the branch without a ready base fetches the event's total again.
    SetResultadoReferencia(ta->Referencia);
    SetResultadoValor(ta->Valor);
    SetResultadoBase(0);
  }
  if (FAchouBase) {
    SetResultadoValor(GetResultadoBase() * GetResultadoReferencia() / d);
  } else {
    if (GetResultadoBase() <= 0) SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tipoBase));
    // An hourly base of 20 with 90 minutes gives 20 * 90 / 60 = 30.
    SetResultadoValor(GetResultadoBase() * GetResultadoReferencia() / d);
    if (GetResultadoValor() <= 0) {
      SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbAvos));
      // The reference is replaced only when a twelfths base exists; otherwise the original one is
      // still there for the last attempt below.
      if (GetResultadoBase() > 0) {
        SetResultadoReferencia(c.FAvos13);
        SetResultadoValor(GetResultadoBase() / 12 * c.FAvos13);
      }
      if (GetResultadoValor() <= 0) {
        SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbBases));
        // This last base is multiplied by the reference directly, with no divisor.
        SetResultadoValor(GetResultadoBase() * GetResultadoReferencia());
      }
    }
    if (c.FUtilMemCalc) {
      const std::string ds = std::to_string(d);
      SetFormulaValor(std::string(k == treHora ? "(Bs Calc Vlrs Hora" : "(Bs Calc Vlrs") +
                      " * Referência / " + ds + ")");
      SetCalculoValor("(" + pl::FloatToStr(GetResultadoBase()) + " * " +
                      pl::FloatToStr(GetResultadoReferencia()) + " / " + ds + ")");
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  CalcularPropFerias(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced098);
