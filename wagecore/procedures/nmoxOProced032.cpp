/*
 * Pays termination gratification days at a thirtieth of the value base each. The reference is set
 * even when the rule for the employee's length of service grants no value, and other calculation
 * types get only the added values.
 */
#include "wagecore/procedures/nmoxOProced032.h"

#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

namespace {
constexpr int kRescDiasGratif = 7, kRescGratifMaisUmAno = 17, kRescGratifAteUmAno = 18;
constexpr int kFuncDataAdm = 4;
}  // namespace

bool TmoxOProced032::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl) {
    const double dias = container_linhas::Int(c.curRescisao, kRescDiasGratif);
    SetResultadoReferencia(dias);
    if (c.FUtilMemCalc) {
      SetFormulaRefer("Campo Rescisão (Dias de Gratificação)");
      SetCalculoRefer(pl::FloatToStr(dias));
    }
    if (dias > 0) {
      const pl::TDateTime umAno =
          pl::TimeStampAdd(pl::tsiYear, 1, container_linhas::Data(c.FcurFuncionario, kFuncDataAdm));
      // Strictly more than a year: an admission on 10 March 2020 and a final date of 10 March 2021
      // still use the up-to-one-year field.
      const bool maisDeUmAno = umAno < c.FDataFinal;
      if (container_linhas::Bool(c.curRescisao, maisDeUmAno ? kRescGratifMaisUmAno : kRescGratifAteUmAno)) {
        const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
        SetResultadoBase(base);
        // A base of 3000 and 5 days give 500.
        SetResultadoValor(base / 30 * dias);
        if (c.FUtilMemCalc) {
          SetFormulaValor("(Bs Calc Vlrs / 30 * Referência)");
          SetCalculoValor("(" + pl::FloatToStr(base) + " / 30 * " + pl::FloatToStr(dias) + ")");
        }
      }
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced032);
