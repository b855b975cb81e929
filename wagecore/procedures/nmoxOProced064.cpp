/*
 * Turns the holiday rest counted by the pre-calculation into a value at the hourly base.
 * ChecarEventoLancamento has to run first: it leaves the quantity in the reference, or in the base
 * when FolhaHoraDia is 2, and ExecutarInterno reads it back from there. Both methods ask
 * FolhaHoraDia, so they agree on which result carries the quantity.
 */
#include "wagecore/procedures/nmoxOProced064.h"

#include <cmath>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagebase/payroll-records/FolhaHoraDia.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"

using container_linhas::Int;
using container_linhas::Num;

namespace {
constexpr int kFuncFormaCalculo = 11;
constexpr int kFuncCategESocial = 46;
constexpr int kSalTipoSalario = 2;
constexpr int kCfgSepDsrMens = 7;
constexpr int kCfgFolhaHoraDia = 8;
constexpr int kCfgSepDsrHrMensFer = 22;
constexpr int kEvValorCalculo = 6;
}  // namespace

int TmoxOProced064::FolhaHoraDia() {
  TCalculoContainer& c = *Container;
  return PegarFolhaHoraDia(Int(c.FcurCfgEmpresaMox, kCfgFolhaHoraDia), Int(c.FcurFuncSalario, kSalTipoSalario));
}

bool TmoxOProced064::ChecarEventoLancamento(int) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  // In this case the diurnal structure takes the count of days instead of hours, and the nocturnal
  // structure leaves the reference alone.
  const bool professorAntigo = Int(c.FcurFuncionario, kFuncFormaCalculo) == 2 && !c.FUtilCalcProfNovo;
  const int sepMens = Int(c.FcurCfgEmpresaMox, kCfgSepDsrMens);
  const int sepFer = Int(c.FcurCfgEmpresaMox, kCfgSepDsrHrMensFer);
  const std::string estrut = GetEstruturaEvento();
  const TDadosSituacao* feriado = GetHorasPreCalc(tntsDSRFeriado);
  if (estrut == "01.01.01.15") {
    if (professorAntigo)
      SetResultadoReferencia(c.FPreCalculo->FTotalDiaDSRFeriado);
    else if (c.GetEhBolsista() && Int(c.FcurFuncionario, kFuncCategESocial) == 901 &&
             (sepMens == 0 || (sepMens == 1 && sepFer == 7)))
      SetResultadoReferencia(0);
    else
      SetResultadoReferencia(feriado->HorasDiurnas);
    if (memoria) SetFormulaRefer("Hrs DSR Feriado Diurnos");
  } else if (estrut == "01.01.02.15" && !professorAntigo) {
    SetResultadoReferencia(feriado->HorasNoturnas);
    if (memoria) SetFormulaRefer("Hrs DSR Feriado Noturnas");
  }
  // The quantity moves from the reference to the base, because ExecutarInterno rewrites the
  // reference as days. Only settings 1, 3, 4 and 6 keep it; with another setting the base becomes
  // 0.
  if (FolhaHoraDia() == 2) {
    double base = GetResultadoReferencia();
    SetResultadoReferencia(0);
    if (sepFer != 1 && sepFer != 3 && sepFer != 4 && sepFer != 6) base = 0;
    SetResultadoBase(base);
    if (memoria) {
      SetFormulaBase(GetFormulaRefer());
      SetCalculoBase(pl::FormatarTipoData(FTipoData, std::round(base)));
      SetFormulaRefer("");
    }
  } else if (memoria) {
    SetCalculoRefer(pl::FormatarTipoData(FTipoData, std::round(GetResultadoReferencia())));
  }
  return true;
}

bool TmoxOProced064::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  const double vc = Num(c.FcurEvento, kEvValorCalculo);
  const std::string estrut = GetEstruturaEvento();
  const bool percentual = estrut == "05.02.01.01" || estrut == "05.02.02.01" || estrut == "05.03.01.01" ||
                          (estrut == "05.03.02.01" && vc > 0);
  const double valorHora = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  if (FolhaHoraDia() == 2) {
    double base = GetResultadoBase();
    if (percentual) {
      base = base * vc / 100;
      if (memoria) {
        SetFormulaBase(GetFormulaBase() + " * (Valor Cálculo / 100)");
        SetCalculoBase(GetCalculoBase() + " * (" + container_linhas::Texto(c.FcurEvento, kEvValorCalculo) + " / 100)");
      }
    }
    SetResultadoBase(base);
    // The base is in minutes: 440 at 15 an hour gives 440 * 15 / 60 = 110, and with a daily
    // workload of 440 the reference becomes 1 day.
    SetResultadoValor(base * valorHora / 60);
    SetResultadoReferencia(pl::Dividir(base, c.FCargaDiaria));
    if (memoria) {
      SetFormulaRefer("(Bs Calc / Carga Diaria)");
      SetCalculoRefer("(" + pl::FormatarTipoData(FTipoData, std::round(base)) + " / " +
                      pl::FormatarTipoData(FTipoData, c.FCargaDiaria) + ")");
      TipoFormulaValor(17);
      TipoCalculoValor(17);
    }
  } else {
    // Here the base holds the hourly amount and the reference the minutes: 880 at 15 gives 220.
    // The percentage goes in before the value, which is read from the reference.
    SetResultadoBase(valorHora);
    if (percentual) SetResultadoReferencia(GetResultadoReferencia() * vc / 100);
    SetResultadoValor(GetResultadoReferencia() * valorHora / 60);
    if (memoria) {
      TipoFormulaValor(16);
      TipoCalculoValor(16);
      SetTpVlrRefer(pl::tnMCTpHora);
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  CalcularPropFerias(ACodigoEvento);
  // Tested after the two calls above, so the value they leave decides whether the base is kept.
  if (GetResultadoValor() <= 0) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced064);
