/*
 * Multiplies doubled days by a day value taken from the event's bases. ExecutarInterno sends
 * vacation calculations to CalcularFerias, which sets the result itself, and the others to
 * CalcularOutros, which returns the doubled days and may replace the base and the divisor through
 * its reference parameters. In both, the event structure code selects which days count. Added
 * values and the vacation proportion are applied last, in that order.
 */
#include "wagecore/procedures/nmoxOProced030.h"

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/payroll-records/FolhaHoraDia.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Int;
using container_linhas::Num;

namespace {

constexpr int kRecDiasAbono = 7;
constexpr int kRecDiasDobroFerias = 11;
constexpr int kRecDiasDobroAbono = 12;
constexpr int kRecDiasFerias = 13;
constexpr int kSalTipoSalario = 2;
constexpr int kCfgFolhaHoraDia = 8;
constexpr int kReciboRescisao = 3;

std::string Real(double v) { return pl::FloatToStr(v); }

}  // namespace

// The receipt being calculated.
void TmoxOProced030::CalcularFerias(double AB) {
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento();
  auto& r = c.curReciboFerias;
  // The structure code picks the receipt fields; with any other code the result is left untouched.
  if (e == "03.01.51.01") {
    const double R = Num(r, kRecDiasDobroFerias);
    const double dias = Num(r, kRecDiasFerias);
    SetResultadoReferencia(R);
    // A base of 3000 for 30 vacation days and 10 doubled days gives 10 * 100 = 1000.
    SetResultadoValor(R * pl::Dividir(AB, dias));
    if (c.FUtilMemCalc) {
      SetFormulaRefer("Campo Recibo Férias (Dias Dobro Férias)");
      SetCalculoRefer(Real(R));
      SetFormulaValor("(Referência * (Bs Calc Vlrs / Dias Férias))");
      SetCalculoValor("(" + Real(R) + " * (" + Real(AB) + " / " + Real(dias) + "))");
    }
  } else if (e == "03.02.51.01") {
    const int R = Int(r, kRecDiasDobroAbono);
    const int dias = Int(r, kRecDiasAbono);
    SetResultadoReferencia(R);
    SetResultadoValor(R * pl::Dividir(AB, dias));
    if (c.FUtilMemCalc) {
      SetFormulaRefer("Campo Recibo Férias (Dias Dobro Abono)");
      SetCalculoRefer(pl::IntToStr(R));
      SetFormulaValor("(Referência * (Bs Calc Vlrs / Dias Abono))");
      SetCalculoValor("(" + pl::IntToStr(R) + " * (" + Real(AB) + " / " + pl::IntToStr(dias) + "))");
    }
  }
}

// Other calculations: the doubled days of the calculation's receipts.
double TmoxOProced030::CalcularOutros(int ACodigoEvento, double& AB, double& AN) {
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento();
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  double F = 0, G = 0, R = 0;
  if (e == "05.10.51.01") {
    // Overdue vacation of a termination, its days from the pre-calculated time.
    const int forma = PegarFolhaHoraDia(Int(c.FcurCfgEmpresaMox, kCfgFolhaHoraDia),
                                        Int(c.FcurFuncSalario, kSalTipoSalario));
    // The payroll form decides where the quantity is read: form 1 takes it from the references,
    // the others from the bases. Dividing by 60 turns minutes into hours before the fixed values
    // are added.
    const double X = GetTotalTipoBase(ACodigoEvento, 0, forma == 1 ? tbReferencias : tbBases);
    AB = X * GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) / 60 +
         GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    // The divisor becomes the overdue days: 13200 minutes at 440 a day are 30 days.
    AN = F = pl::Dividir(GetHorasPreCalc(tntsFeriasVencidasRescisao)->GetTotalHoras(), c.FCargaDiaria);
  }
  const bool rescisao = c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
  auto linha = [&](const TDadosFerias& recibo, double dias) {
    if (c.FUtilMemCalc) m.AddMemCalc(0, pl::DateToStr(recibo.DataFinalFerias), dias, 1, m.IdReferencia);
  };
  bool primeiro = true;
  for (const auto& p : c.FDadosFeriasRecibo) {
    const TDadosFerias& recibo = *p;
    // A termination receipt ends here and skips the rest of the loop. In other calculation types
    // it goes through the general rules below.
    if (recibo.TipoRecibo == kReciboRescisao && rescisao) {
      if (e == "05.10.51.01" && recibo.DiasDobroFerias > 0) {
        R += recibo.DiasDobroFerias;
        linha(recibo, recibo.DiasDobroFerias);
      }
      primeiro = false;
      continue;
    }
    // From here on F serves only the memory line, not the returned days. It is replaced for each
    // receipt, while G and R accumulate.
    if (CalculoEhPorHora()) {
      F = recibo.GetHorasMesFerias();
      if (c.FUtilCalcProfNovo && EventoTipoAulaSeparado()) {
        auto it = recibo.HorasTipoAula.find(GetCodigoProfTipoAula());
        F = it == recibo.HorasTipoAula.end()
                ? 0
                : it->second.HorasDiurnasMesFerias + it->second.HorasNoturnasMesFerias;
      }
    } else {
      F = recibo.DiasMesFerias;
      // The fraction counts only for a later receipt that ends after the period: 12.5 days over
      // dates 11 apart add 0.5.
      if (recibo.DiasFerias > recibo.DataFinalFerias - recibo.DataInicialFerias &&
          recibo.DataFinalFerias > c.FDataFinal && !primeiro)
        F += pl::Frac(recibo.DiasFerias);
    }
    if (e == "03.01.51.01" && recibo.DiasDobroFerias > 0) {
      R += recibo.DiasDobroFerias;
      linha(recibo, recibo.DiasDobroFerias);
    } else if (e == "03.02.51.01" && recibo.DiasDobroAbono > 0) {
      G += recibo.DiasDobroAbono;
      R += recibo.DiasDobroAbono;
      linha(recibo, recibo.DiasDobroAbono);
    }
    primeiro = false;
  }
  if (c.FUtilMemCalc) {
    m.AddMemCalc(0, "Dias Férias", F, 3, m.IdBase);
    m.AddMemCalc(0, "Dias Abono", G, 3, m.IdBase);
    SetFormulaValor("(Referência * (Bs Calc Vlrs / 30))");
    SetCalculoValor("(" + Real(R) + " * (" + Real(AB) + " / " + pl::IntToStr(30) + "))");
  }
  return R;
}

bool TmoxOProced030::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  double B = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  double N = 30;
  if (c.FCodigoTipoCalc == tncfFerias || c.FCodigoTipoCalc == tncfFeriasColet) {
    CalcularFerias(B);
  } else {
    const double R = CalcularOutros(ACodigoEvento, B, N);
    SetResultadoReferencia(R);
    SetResultadoValor(R * pl::Dividir(B, N));
  }
  IntegraValorAcrescentar(ACodigoEvento);
  CalcularPropFerias(ACodigoEvento);
  // Tested last, so that the base is cleared according to the final value.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced030);
