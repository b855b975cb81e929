#include "wagecore/procedures/nmoxOProced075.h"

#include "platform/core/Format.h"
#include "wagecore/calculation-input/CalculoContainer.h"

void TmoxOProced075::MontarBase(int ACodigoEvento) { TmoxOProcedBase::MontarBase(ACodigoEvento); }

bool TmoxOProced075::ChecarEventoLancamento(int ACodigoEvento) {
  const bool r = TmoxOProcedBase::ChecarEventoLancamento(ACodigoEvento);
  return GetResultadoReferencia() != 0 ? r : false;
}

bool TmoxOProced075::ExecutarInterno(int ACodigoEvento) {
  const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  const double referencia = GetResultadoReferencia();
  SetResultadoBase(base);
  SetResultadoValor(base * referencia / 100);
  if (Container->FUtilMemCalc) {
    SetFormulaRefer("Refer. Ev Lançado");
    SetCalculoRefer(pl::FloatToStr(referencia));
    SetFormulaValor("(Vlr Base * Referencia / 100)");
    SetCalculoValor(pl::FloatToStr(base) + " * " + pl::FloatToStr(referencia) + " / 100");
  }
  IntegraValorAcrescentar(ACodigoEvento);
  CalcularPropFerias(ACodigoEvento);
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

TTipoPropFerias TmoxOProced075::GetPropRefernciaFerias() { return tpfFerias; }

PL_REGISTER_CLASS(TmoxOProced075);
