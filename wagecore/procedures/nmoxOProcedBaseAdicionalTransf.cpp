/*
 * Computes a percentage additional whose variations come from the FAdicional table. One pass sets
 * the month's value from the hour or value totals, works out one twelfth, and lets the first five
 * characters of the structure code choose a 13th-salary or termination row. The tomada flag then
 * tells whether a row was taken; if not, the value survives only for listed codes. The ending adds
 * further amounts and vacation, then clears the base of a zero value. FAdicional is held by
 * reference, so the table must outlive the object.
 */
#include "wagecore/procedures/nmoxOProcedBaseAdicionalTransf.h"

#include <initializer_list>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "wagebase/payroll-records/FolhaHoraDia.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

constexpr int kSalTipoSalario = 2;
constexpr int kCfgFolhaHoraDia = 8;
constexpr int kSindPercAdto13 = 12;
constexpr int kRescAdicional0518 = 35, kRescAdicional0519 = 36;

bool Um(const std::string& s, std::initializer_list<const char*> l) {
  for (const char* x : l)
    if (s == x) return true;
  return false;
}

}  // namespace

bool TmoxOProcedBaseAdicionalTransf::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = tipo == tncfRescisao || tipo == tncfRescisaoCompl;
  const bool proporc = c.FRescisao13 == "Proporc";
  auto total = [&](TTipoBase t) { return GetTotalTipoBase(ACodigoEvento, 0, t); };
  auto formula = [&](int t) {
    if (!memoria) return;
    TipoFormulaValor(static_cast<std::uint8_t>(t));
    TipoCalculoValor(static_cast<std::uint8_t>(t));
  };

  // 1-3: the monthly value.
  const bool porHora = PegarFolhaHoraDia(Int(c.FcurCfgEmpresaMox, kCfgFolhaHoraDia),
                                         Int(c.FcurFuncSalario, kSalTipoSalario)) == 1;
  SetResultadoBase(total(porHora ? tbReferencias : tbBases));
  if (memoria) SetFormulaValor(porHora ? "(Bs Calc Refer" : "(Bs Calc Bases");
  // Read from the row the cursor stands on; there is no search or loop here. The same percentage
  // serves the month's value and the twelfth.
  const double perc = Num(c.FcurFuncAdicional, FAdicional.ColunaPercentual);
  SetResultadoReferencia(perc);
  if (memoria) {
    SetFormulaRefer(FAdicional.TextoPercentual);
    SetCalculoRefer(pl::FloatToStr(perc));
  }
  if (GetResultadoBase() != 0) {
    // Minutes by percentage by hour value, over 60 times 100: 6000 minutes at 25% and 12 an hour
    // give 300, plus the same 25% of the value total.
    SetResultadoValor(GetResultadoBase() * perc * total(tbValoresHora) / 6000 +
                      total(tbValores) * perc / 100);
    formula(2);
  } else {
    SetResultadoValor(perc * total(tbValores) / 100);
    formula(1);
  }

  // 4: the value of one twelfth.
  const int divisor = GetDividir13();
  // A total of 2400 over a divisor of 12 at 25% gives 50.
  const double v = pl::Dividir(total(tbAvos), divisor) * perc / 100;
  if (FAdicional.GuardarValorAvos) SetValorAvos(v);
  if (memoria) MCValorAvos(v, 1);

  // 5: the 13th-salary and termination rows.
  const std::string e = GetEstruturaEvento().substr(0, 5);
  const bool r = !rescisao || c.FRescisao13 == "Complem";
  auto gravarComo13 = [&] {
    const bool decimo = tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif;
    SetGravar(decimo);
    SetAcumular(decimo || c.FCalculandoProvisao);
  };
  // Adds to the value already in the result, so the month's value is kept under the added part.
  auto somar = [&](double parte, int tipoFormula) {
    SetResultadoValor(GetResultadoValor() + parte);
    formula(tipoFormula);
  };
  // With a divisor of 12 the twelfth covers 30 days: 60 over 45 days gives 90. With another
  // divisor, v is taken as a daily value.
  auto porDias = [&](int dias) { return divisor == 12 ? v / 30 * dias : v * dias; };
  // Replaces the month's result and its percentage: 12 an hour over 600 minutes gives a base of
  // 120, and 30% from PegaPercentual gives 36.
  auto pelaHora = [&] {
    SetResultadoBase(total(tbValoresHora) / 60 * total(tbReferencias));
    SetResultadoReferencia(PegaPercentual());
    SetResultadoValor(GetResultadoBase() * GetResultadoReferencia() / 100);
    formula(1);
  };
  auto zerar = [&] {
    SetResultadoBase(0);
    SetResultadoReferencia(0);
    SetResultadoValor(0);
  };
  // Stays true when a row matches but its inner test fails, as with 04.02 when r is false; the
  // month's value is then kept instead of zeroed.
  bool tomada = true;
  if (e == "04.01") {
    if (pl::MonthOf(c.FCompet) == 12 || c.FAvos13 < 1) {
      SetResultadoValor(0);
    } else {
      const int avos = c.FAvos13 + (c.FAuxMatern == 1 ? c.FAvos13LicMat : 0);
      // A twelfth of 40, 6 twelfths and a share of 50% add 120.
      somar(v * avos * Num(c.curSindicato, kSindPercAdto13) / 100, 3);
      // When this returns false the procedure ends at once, without the additions and vacation
      // steps of the ending.
      if (!DescontarValoresJaPagos13(ACodigoEvento)) return true;
    }
  } else if (e == "04.02") {
    if (r) {
      somar(v * c.FAvos13ComLicMat, 4);
      gravarComo13();
    }
  } else if (e == "04.05" && c.FAuxMatern == 1) {
    if (r) {
      somar(porDias(c.FDiasLicMat), 27);
      gravarComo13();
    }
  } else if (e == "04.07" && c.FAuxMatern == 1) {
    if (r) {
      somar(porDias(c.FDiasLicMatProrrog), 30);
      gravarComo13();
    }
  } else if (e == "04.04" && c.FAuxMatern == 2) {
    if (r) {
      somar(v * c.FAvos13LicMat, 5);
      gravarComo13();
    }
  } else if (e == "05.12" && proporc) {
    somar(v * c.FAvos13ComLicMat, 4);
  } else if (e == "05.13") {
    somar(v * c.FAvos13API, 6);
  } else if (e == "05.15" && proporc && c.FAuxMatern == 1) {
    somar(porDias(c.FDiasLicMat), 27);
  } else if (e == "05.21" && proporc && c.FAuxMatern == 1) {
    somar(porDias(c.FDiasLicMatProrrog), 30);
  } else if (e == "05.14" && proporc && c.FAuxMatern == 2) {
    somar(v * c.FAvos13LicMat, 5);
  } else if (FAdicional.LinhasRescisao && e == "05.17") {
    if (rescisao) pelaHora();
  } else if (FAdicional.LinhasRescisao && e == "05.18") {
    if (rescisao) {
      // The month's result is cleared first, so a termination whose record does not flag this
      // additional pays nothing.
      zerar();
      if (Int(c.curRescisao, kRescAdicional0518) == 1) pelaHora();
    }
  } else if (FAdicional.LinhasRescisao && e == "05.19") {
    if (rescisao) {
      zerar();
      // This flag is compared as trimmed text, while the one for 05.18 is compared as a number.
      if (pl::Trim(Texto(c.curRescisao, kRescAdicional0519)) == "1") pelaHora();
    }
  } else {
    tomada = false;
  }

  // 6: structures that keep the monthly value.
  if (!tomada &&
      !Um(e, {"01.01", "02.01", "02.02", "02.04", "02.08", "02.11", "02.13", "03.01", "03.02", "03.03",
              "05.02", "05.03", "05.08", "05.09", "05.10", "05.11", "05.20"}) &&
      !(FAdicional.Mantem0210 && e == "02.10"))
    SetResultadoValor(0);

  // 7: the ending.
  IntegraValorAcrescentar(ACodigoEvento);
  CalcularPropFerias(ACodigoEvento);
  if (FAdicional.CalcularAPP) CalcularAPP(ACodigoEvento);
  // Comes after the steps that can still change the value; the reference is left as it is.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  if (memoria) SetTpVlrBase(pl::tnMCTpHora);
  return true;
}
