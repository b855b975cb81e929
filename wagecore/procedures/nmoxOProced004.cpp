/*
 * Minutes are priced at the hour value, and in mode 2 of FolhaHoraDia the reference is shown as
 * days. ChecarEventoLancamento settles the minutes and refuses the event when there are none. In
 * mode 2 it moves them to the base and clears the reference, and ExecutarInterno picks them up
 * there, so the check has to run first and both must see the same mode.
 */
#include "wagecore/procedures/nmoxOProced004.h"

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagebase/payroll-records/FolhaHoraDia.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Int;

namespace {
constexpr int kCfgSepDsrMens = 7;
constexpr int kCfgFolhaHoraDia = 8;
constexpr int kSalTipoSalario = 2;
}  // namespace

int TmoxOProced004::FolhaHoraDia() {
  TCalculoContainer& c = *Container;
  return PegarFolhaHoraDia(Int(c.FcurCfgEmpresaMox, kCfgFolhaHoraDia), Int(c.FcurFuncSalario, kSalTipoSalario));
}

bool TmoxOProced004::ChecarEventoLancamento(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  bool resultado = true;
  // This structure takes its reference from the precalculated daytime hours; the others rely on
  // the inherited check to set it.
  if (GetEstruturaEvento() == "01.01.06.01") {
    double ref = GetHorasPreCalc(tntsTrabalhando)->HorasDiurnas;
    if (Int(c.FcurCfgEmpresaMox, kCfgSepDsrMens) != 0 && EstaEmAfastamentoLicMatDiretor())
      ref += GetHorasPreCalc(static_cast<TnTipoSit>(96))->HorasDiurnas;
    SetResultadoReferencia(ref);
    if (c.FUtilMemCalc) {
      SetFormulaRefer("(Horas Diurnas Pró-Labore)");
      SetCalculoRefer("(" + pl::FormatarTipoData(FTipoData, double(pl::Round(ref))) + ")");
    }
  } else {
    resultado = TmoxOProcedBase::ChecarEventoLancamento(ACodigoEvento);
  }
  const double ref = GetResultadoReferencia();
  // A zero reference refuses the event even if the inherited check accepted it. The test must stay
  // ahead of the mode 2 step, which zeroes the reference itself.
  if (ref == 0) return false;
  if (FolhaHoraDia() == 2) {
    SetResultadoBase(ref);
    SetResultadoReferencia(0);
  }
  return resultado;
}

bool TmoxOProced004::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const double valorHora = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  auto hora = [&](double minutos) { return pl::FormatarTipoData(FTipoData, minutos); };
  if (FolhaHoraDia() == 2) {
    const double base = GetResultadoBase();
    SetResultadoValor(base * valorHora / 60);
    // The value comes from the minutes, so this division affects only what is shown. A base of
    // 13200 with a daily load of 440 gives a reference of 30.
    SetResultadoReferencia(pl::Dividir(base, c.FCargaDiaria));
    if (c.FUtilMemCalc) {
      SetFormulaValor("(Bs Calc * Bs Calc Vlrs Hora / 60)");
      SetCalculoValor("(" + hora(double(pl::Round(base))) + " * " + pl::FloatToStr(valorHora) + " / 60)");
      SetFormulaRefer("(Bs Calc / Carga Diaria)");
      SetCalculoRefer("(" + hora(double(pl::Round(base))) + " / " + hora(c.FCargaDiaria) + ")");
    }
  } else {
    const double ref = GetResultadoReferencia();
    SetResultadoBase(valorHora);
    // The base keeps the plain hour value: 90 minutes at 40 an hour pay 60.
    SetResultadoValor(ref * valorHora / 60);
    if (c.FUtilMemCalc) {
      SetFormulaValor("(Referência * Bs Calc Vlrs Hora / 60)");
      SetCalculoValor("(" + pl::FloatToStr(ref) + " * " + pl::FloatToStr(valorHora) + " / 60)");
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced004);
