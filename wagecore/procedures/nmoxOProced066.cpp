#include "wagecore/procedures/nmoxOProced066.h"

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

namespace {
constexpr int kRescAvos13APP = 35;  // 1: the proportional notice adds twelfths
}  // namespace

void TmoxOProced066::CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) {
  TmoxOProcedBase::CalcularTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo, ASinal);
}

bool TmoxOProced066::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl) {
    if (GetEstruturaEvento() == "05.18.01.01") {
      CalcularAPP(ACodigoEvento);
    } else if (container_linhas::Int(c.curRescisao, kRescAvos13APP) == 1) {
      const double ref = c.FAvos13APP;
      // With a divisor of 12, a total of 2400 gives a base of 200, and 2 twelfths make 400. The
      // stored base is thus one twelfth, not the total.
      const double base = pl::Dividir(GetTotalTipoBase(ACodigoEvento, 0, tbAvos), GetDividir13());
      SetResultadoReferencia(ref);
      SetResultadoBase(base);
      SetResultadoValor(base * ref);
      if (c.FUtilMemCalc) {
        SetFormulaBase("(Base do Evento " + std::to_string(ACodigoEvento) + ")");
        SetCalculoBase("(" + pl::FloatToStr(base) + ")");
        SetFormulaRefer("(Dias de Aviso Proporcional)");
        SetCalculoRefer("(" + pl::FloatToStr(ref) + ")");
        SetFormulaValor("(((Bs Calc Vlrs / Meses no Ano(12)) * Dias APP) * Percentual aplicado)");
        // The figures show the percentage; the value does not apply it.
        SetCalculoValor("(((" + pl::FloatToStr(base) + " / 12 ) * " + pl::FloatToStr(ref) + ") * " +
                        pl::FloatToStr(PegaPercentual()) + ")");
      }
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced066);
