/*
 * Works out the salary advance along two paths chosen by the event structure. Outside 01.02.05 the
 * employee's percentage is applied to the event's base totals; under 01.02.05, in an advance
 * calculation, it is applied to a voucher instalment instead. Both paths meet in
 * IntegraValorAcrescentar, called once the result has been set.
 */
#include "wagecore/procedures/nmoxOProced012.h"

#include "platform/core/Format.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;

namespace {
constexpr int kFuncPercAdto = 16;
constexpr int kFuncRecebeAdto = 22;
constexpr int kValeValorParcela = 7;
constexpr int kValeDataVale = 15;
constexpr int kValeTpDesc = 22;
}  // namespace

bool TmoxOProced012::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const double percAdto = Num(c.FcurFuncionario, kFuncPercAdto);
  if (!GetEstruturaEvento().starts_with("01.02.05")) {
    // References times the hour value are divided by 60 before the plain values are added: 600 *
    // 10 / 60 + 900 gives 1000, and 40 percent of that is 400.
    const double base = GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) *
                            GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) / 60 +
                        GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    const double valor = percAdto * base / 100;
    SetResultadoReferencia(percAdto);
    SetResultadoBase(base);
    SetResultadoValor(valor);
    if (valor <= 0) {
      SetGravar(false);
      SetAcumular(false);
    }
    if (c.FUtilMemCalc) {
      SetFormulaRefer("Campo Funcionário (% Adiantamento)");
      SetCalculoRefer(pl::FloatToStr(percAdto));
      SetFormulaValor("(Referência * Bs Calc Vlrs / 100)");
      SetCalculoValor("(" + pl::FloatToStr(percAdto) + " * " + pl::FloatToStr(base) + " / 100)");
    }
  } else if (c.FCodigoTipoCalc == tncfAdiantSal) {
    // The last voucher instalment of the employee that qualifies.
    const bool recebe = Int(c.FcurFuncionario, kFuncRecebeAdto) != 3;
    // Each qualifying row overwrites the result, so instalments are not summed: 200 and then 300
    // at 40 percent leave 120.
    container_linhas::PercorrerFuncionario(c, c.FcurVale, [&](pl::TnClientDataSet&) {
      const double parcela = Num(c.FcurVale, kValeValorParcela);
      if (recebe && Data(c.FcurVale, kValeDataVale) <= c.FCompet && parcela != 0 &&
          Int(c.FcurVale, kValeTpDesc) == 1)
        SetResultadoValor(parcela * percAdto / 100);
    });
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced012);
