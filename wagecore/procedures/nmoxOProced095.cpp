/*
 * Looks up the event's latest stored calculation and copies its base, reference and value into the
 * current result. The row found must pass an identity check and the MesmoTipoCalculo hook, which
 * procedure 096 overrides. Whether or not anything was copied, the integration runs at the end.
 */
#include "wagecore/procedures/nmoxOProced095.h"

#include <string>

#include "platform/core/Format.h"
#include "wagecore/calculation-input/CalculoContainer.h"

bool TmoxOProced095::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  pl::TnClientDataSet* ce = c.FcurCalculoEvento.get();
  // The last row before (structure, event + 1): the event's latest calculation.
  if (ce != nullptr && ce->Active() &&
      ce->GotoKeyAproximado(pl::gkaME, {pl::Variant(estrut), pl::Variant(ACodigoEvento + 1)})) {
    // The approximate search can stop on a neighbour: looking before event 121 for event 120 may
    // land on event 115 or on another structure.
    const bool doEvento = ce->FieldByName("CodigoEvento")->AsInteger() == ACodigoEvento &&
                          ce->FieldByName("CodigoEstrut")->AsString() == estrut;
    // Only this one row is tested. If its type differs, no older row is tried and the result stays
    // as it was.
    const bool tipoAceito =
        !MesmoTipoCalculo() || ce->FieldByName("CodigoTipoCalc")->AsInteger() == c.FCodigoTipoCalc;
    if (doEvento && tipoAceito) {
      const double base = ce->FieldByName("BaseEvento")->AsFloat();
      const double refer = ce->FieldByName("ReferEvento")->AsFloat();
      const double valor = ce->FieldByName("ValorEvento")->AsFloat();
      SetResultadoBase(base);
      SetResultadoReferencia(refer);
      SetResultadoValor(valor);
      if (c.FUtilMemCalc) {
        const std::string prefixo = "Per Calc: " + ce->FieldByName("CodigoPerCalculo")->AsString() +
                                    ", Ev: " + std::to_string(ACodigoEvento) + ", ";
        SetFormulaBase(prefixo + "Bs Calc");
        SetCalculoBase(pl::FloatToStr(base));
        SetFormulaRefer(prefixo + "Referência");
        SetCalculoRefer(pl::FloatToStr(refer));
        SetFormulaValor(prefixo + "Valor");
        SetCalculoValor(pl::FloatToStr(valor));
      }
    }
  } else if (ce != nullptr && ce->Active()) {
    // Reached only when the search finds no row; a row found but refused does not come here.
    ce->LimparBuffers();
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced095);
