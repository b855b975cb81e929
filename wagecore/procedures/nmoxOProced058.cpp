/*
 * Works from a reference in minutes: uses the one already in the result or reads it from the
 * totals, then prices it with the hourly base and adds the value base. With no reference at all
 * the value base alone is the result. The calculation memory is filled next to each choice so that
 * its text matches the formula used.
 */
#include "wagecore/procedures/nmoxOProced058.h"

#include "platform/core/Format.h"
#include "wagebase/payroll-records/FolhaHoraDia.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Int;

namespace {
constexpr int kCfgFolhaHoraDia = 8;
constexpr int kSalTipoSalario = 2;
}  // namespace

bool TmoxOProced058::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  // A reference set before the call is kept, and its memory text is left alone too.
  if (GetResultadoReferencia() == 0) {
    const bool porHora =
        PegarFolhaHoraDia(Int(c.FcurCfgEmpresaMox, kCfgFolhaHoraDia), Int(c.FcurFuncSalario, kSalTipoSalario)) == 1;
    SetResultadoReferencia(GetTotalTipoBase(ACodigoEvento, 0, porHora ? tbReferencias : tbBases));
    if (memoria) {
      SetFormulaRefer(porHora ? "Bs Calc Refer" : "Bs Calc Bases");
      SetCalculoRefer(pl::FloatToStr(GetResultadoReferencia()));
    }
  }
  const double ref = GetResultadoReferencia();
  const double valores = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  if (ref != 0) {
    const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
    SetResultadoBase(base);
    // Dividing by 60 turns minutes into hours: an hourly base of 12, 90 minutes and 5 in values
    // give 12 * 90 / 60 + 5 = 23.
    SetResultadoValor(base * ref / 60 + valores);
    if (memoria) {
      SetFormulaValor("((Bs Calc Vlrs Hora * Referência / 60) + Bs Calc Vlrs)");
      SetCalculoValor("((" + pl::FloatToStr(base) + " * " + pl::FloatToStr(ref) + " / 60) + " +
                      pl::FloatToStr(valores) + ")");
    }
  } else {
    // The result's base is not touched here, since no hourly base takes part.
    SetResultadoValor(valores);
    if (memoria) {
      SetFormulaValor("Bs Calc Vlrs");
      SetCalculoValor(pl::FloatToStr(valores));
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced058);
