/*
 * Values the rest hours of a termination by dividing the event's value base by the hours of the
 * matching situations and multiplying by the rest hours. The structure code picks the rest
 * situation and the divisor together, and its last digits pick day or night hours. Integration of
 * added amounts runs for every calculation type, after the value is set.
 */
#include "wagecore/procedures/nmoxOProced056.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"

bool TmoxOProced056::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl) {
    const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    SetResultadoBase(base);
    const std::string estrut = GetEstruturaEvento();
    // The cast keeps the sums and the division below in floating point.
    auto total = [this](TnTipoSit s) { return double(GetHorasPreCalc(s)->GetTotalHoras()); };
    const bool saldo = estrut == "05.01.14.01" || estrut == "05.01.14.02";
    const bool aviso = estrut == "05.08.14.01" || estrut == "05.08.14.02";
    // After an indemnified notice there is rest to pay only when it has hours.
    if (saldo || (aviso && total(tntsDSRAposAvisoIndenizado) > 0)) {
      const bool noturno = estrut.ends_with(".02");
      const TDadosSituacao* dsr = GetHorasPreCalc(saldo ? tntsDSRSaldoSalarioIndenizado : tntsDSRAposAvisoIndenizado);
      const double ref = noturno ? dsr->HorasNoturnas : dsr->HorasDiurnas;
      // Rest hours and divisor must share one unit, which then cancels out. With a base of 2200,
      // 200 hours worked and 20 of normal rest, 8 rest hours give 2200 / 220 * 8 = 80.
      const double divisor = saldo ? total(tntsTrabalhando) + total(tntsAvisoPrevioTrabalhado) + total(tntsDSRNormal)
                                   : total(tntsAvisoPrevioIndenizado);
      SetResultadoReferencia(ref);
      SetResultadoValor(pl::Dividir(base, divisor) * ref);
      if (c.FUtilMemCalc) {
        SetFormulaRefer(saldo ? "Hrs DSR Indenizado" : "Hrs DSR Trabalhadas");
        SetCalculoRefer(pl::FormatarTipoData(FTipoData, std::round(ref)));
        SetFormulaValor(saldo ? "(Bs Calc Vlrs / (Hrs Normais Diurnas + Hrs Normais Noturnas) * Referência)"
                              : "(Bs Calc Vlrs / (Hrs Aviso Prévio Diurnas + Hrs Aviso Prévio Noturnas) * Referência)");
        SetCalculoValor("(" + pl::FloatToStr(base) + " / (" + pl::FormatarTipoData(FTipoData, divisor) + ") * " +
                        pl::FloatToStr(ref) + ")");
      }
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced056);
