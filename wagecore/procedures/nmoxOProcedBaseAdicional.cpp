/*
 * Computes a percentage additional in two passes over the same result fields. CalcularMes sets the
 * base, the percentage as reference and the month's value; CalcularAvosECauda reads them back, so
 * it must run second. The event's structure code then picks one row of a chain that adds
 * 13th-salary twelfths or leave days, keeps the month's value or zeroes it. Most rows end in a
 * common tail that applies additions, vacation and APP and clears the base of a zero value.
 * FMembro supplies the differences between members, and the memory texts are written only when
 * FUtilMemCalc is on.
 */
#include "wagecore/procedures/nmoxOProcedBaseAdicional.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "wagebase/payroll-records/FolhaHoraDia.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Bool;
using container_linhas::Int;
using container_linhas::Num;

namespace {

constexpr int kCfgFolhaHoraDia = 8;
constexpr int kSalTipoSalario = 2;
constexpr int kSindPercAdto13 = 12;
constexpr int kProfInsalubre = 15;

// Prefixes of the structures whose value of the month stands as computed.
constexpr std::array<std::string_view, 17> kMantidos = {"01.01", "02.01", "02.02", "02.04", "02.08", "03.01",
                                                        "03.02", "03.03", "05.02", "05.03", "05.08", "05.09",
                                                        "05.10", "05.11", "02.10", "02.11", "02.13"};

}  // namespace

// One code selects both the formula text and the calculation text, so the two stay matched.
void TmoxOProcedBaseAdicional::Formula(int ATipo) {
  if (!Container->FUtilMemCalc) return;
  TipoFormulaValor(static_cast<std::uint8_t>(ATipo));
  TipoCalculoValor(static_cast<std::uint8_t>(ATipo));
}

// Without rows the result is 0 and the text "0". A null column in the last row also gives 0, and
// does not fall back to the percentage of an earlier row.
double TmoxOProcedBaseAdicional::PercentualAdicionalFuncionario(int AColuna, std::string& ATexto) {
  TCalculoContainer& c = *Container;
  double p = 0;
  std::string texto(1, '0');
  // The loader keeps the rows up to the period's end; the last one stands.
  container_linhas::PercorrerFuncionario(c, c.FcurFuncAdicional, [&](pl::TnClientDataSet& ds) {
    const pl::TField* f = ds.Fields(AColuna);
    p = f->IsNull() ? 0 : f->AsFloat();
    if (f->IsNull())
      texto.assign(1, '0');
    else
      texto = f->AsString();
  });
  ATexto.swap(texto);
  return p;
}

void TmoxOProcedBaseAdicional::CalcularMes(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  std::string textoPercentual;
  const double p = Percentual(textoPercentual);
  // The company setting and the employee's salary type together decide whether the base comes from
  // the reference totals or the base totals.
  const bool pelaReferencia = PegarFolhaHoraDia(Int(c.FcurCfgEmpresaMox, kCfgFolhaHoraDia),
                                                Int(c.FcurFuncSalario, kSalTipoSalario)) == 1;
  SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, pelaReferencia ? tbReferencias : tbBases));
  if (memoria) SetFormulaValor(pelaReferencia ? "(Bs Calc Refer" : "(Bs Calc Bases");
  SetResultadoReferencia(p);
  if (memoria) {
    SetFormulaRefer(FMembro.FormulaReferencia);
    SetCalculoRefer(textoPercentual);
  }
  const double valores = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  const double base = GetResultadoBase();
  if (base == 0) {
    // This changes only the base that is shown; the value below is worked out from the value total
    // in either case.
    if (FMembro.BaseZeroRecebeValores) SetResultadoBase(valores);
    SetResultadoValor(p * valores / 100);
    Formula(1);
  } else {
    // The base counts minutes, priced at the hour values.
    SetResultadoValor(base * p * GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) / 6000 +
                      valores * p / 100);
    Formula(2);
  }
}

// Expects the month's value in the result. In December, or with less than one twelfth, there is no
// advance, yet true is returned so that the caller still runs its tail.
bool TmoxOProcedBaseAdicional::Adiantamento13(int ACodigoEvento, double AValorAvos) {
  TCalculoContainer& c = *Container;
  if (pl::MonthOf(c.FCompet) == 12 || c.FAvos13 < 1) {
    SetResultadoValor(0);
    return true;
  }
  // Maternity twelfths join the advance only when FAuxMatern is 1.
  const int avos = c.FAvos13 + (c.FAuxMatern == 1 ? c.FAvos13LicMat : 0);
  const double adiant = Num(c.curSindicato, kSindPercAdto13);
  const double valor = GetResultadoValor();
  // The full month's amount of which the advance pays the union's share.
  const double integral = pl::Dividir(valor, adiant) * 100;
  SetValorTotalAnual(integral + AValorAvos * GetDividir13());
  SetValorTotal13Int(integral + AValorAvos * avos);
  SetResultadoValor(valor + AValorAvos * avos * adiant / 100);
  Formula(3);
  // Recorded before DescontarValoresJaPagos13 runs, so this total is the advance before that step.
  SetValorTotal13Adto(GetResultadoValor());
  return DescontarValoresJaPagos13(ACodigoEvento);
}

bool TmoxOProcedBaseAdicional::CalcularAvosECauda(int ACodigoEvento, bool AAdiantamentoZerado) {
  TCalculoContainer& c = *Container;
  const int d13 = GetDividir13();
  // The reference is still the percentage left by CalcularMes; row 05.20 replaces it only later. A
  // total of 2400 over 12 at 20% gives a twelfth of 40.
  const double va =
      pl::Dividir(GetTotalTipoBase(ACodigoEvento, 0, tbAvos), d13) * GetResultadoReferencia() / 100;
  SetValorAvos(va);
  if (c.FUtilMemCalc) MCValorAvos(va, 1);

  const std::string s = GetEstruturaEvento();
  auto e = [&](std::string_view prefixo) {
    return s.size() == prefixo.size() + 1 + FMembro.Sufixo.size() && s.starts_with(prefixo) &&
           s[prefixo.size()] == '.' && s.ends_with(FMembro.Sufixo);
  };
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = tipo == tncfRescisao || tipo == tncfRescisaoCompl;
  // In a termination the 04 rows that test this add their part only when FRescisao13 is "Complem".
  // Otherwise the row is still taken, so the month's value stays and the final else does not zero
  // it.
  const bool guarda = !rescisao || c.FRescisao13 == "Complem";
  const bool proporc = c.FRescisao13 == "Proporc";
  const double valor = GetResultadoValor();

  auto somarAvos = [&](int avos, int formula) {
    SetValorTotalAnual(valor + va * d13);
    SetResultadoValor(valor + va * avos);
    Formula(formula);
  };
  // Twelfths of the maternity-leave days; the annual total divides by them.
  auto licenca = [&](int dias, int formula, const char* nomeDias) {
    // Zero days would divide by zero in the annual total, so the calculation stops here before a
    // result is changed.
    if (dias == 0)
      throw pl::Exception(std::string("Número de dias de ") + nomeDias +
                          " igual a zero: não é possível calcular o total anual do evento.");
    // With 12 parts, va is worth 30 days: a va of 60 over 120 days adds 240. With another divisor,
    // va is taken as the value of one day.
    const double acrescimo = d13 == 12 ? va / 30 * dias : va * dias;
    if (FMembro.AnualLicencaPeloValorNovo) {
      // The new value must be set first, as the annual total is read from it: 240 for 120 days
      // gives 720 for 360 days.
      SetResultadoValor(valor + acrescimo);
      SetValorTotalAnual(GetResultadoValor() / dias * 360);
    } else {
      SetValorTotalAnual((valor + va * d13) / dias * 360);
      SetResultadoValor(valor + acrescimo);
    }
    Formula(formula);
  };
  // Outside the two 13th-salary calculations the row is not marked for saving, and it accumulates
  // only while a provision is being calculated.
  auto regraGravacao = [&] {
    const bool decimo = tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif;
    SetGravar(decimo);
    SetAcumular(decimo || c.FCalculandoProvisao);
  };
  const char* const kLicMat = "licença-maternidade";
  const char* const kLicMatProrrog = "prorrogação da licença-maternidade";

  if (e("04.01")) {
    if (AAdiantamentoZerado) {
      SetResultadoValor(0);
      return true;
    }
    // False means the payment check ended the procedure, so the tail is skipped too.
    if (!Adiantamento13(ACodigoEvento, va)) return true;
  } else if (e("04.02")) {
    if (guarda) {
      somarAvos(c.FAvos13ComLicMat, 4);
      regraGravacao();
    }
  } else if (e("04.05") && c.FAuxMatern == 1) {
    if (guarda) {
      licenca(c.FDiasLicMat, 27, kLicMat);
      regraGravacao();
    }
  } else if (e("04.07") && c.FAuxMatern == 1) {
    if (guarda) {
      licenca(c.FDiasLicMatProrrog, 30, kLicMatProrrog);
      regraGravacao();
    }
  } else if (e("04.04") && c.FAuxMatern == 2) {
    if (guarda) {
      somarAvos(c.FAvos13LicMat, 5);
      regraGravacao();
    }
  } else if (e("05.12") && proporc) {
    somarAvos(c.FAvos13ComLicMat, 4);
  } else if (e("05.13")) {
    somarAvos(c.FAvos13API, 6);
  } else if (e("05.15") && proporc && c.FAuxMatern == 1) {
    licenca(c.FDiasLicMat, 27, kLicMat);
  } else if (e("05.21") && proporc && c.FAuxMatern == 1) {
    licenca(c.FDiasLicMatProrrog, 30, kLicMatProrrog);
  } else if (e("05.14") && proporc && c.FAuxMatern == 2) {
    somarAvos(c.FAvos13LicMat, 5);
  } else if (e("05.20")) {
    if (rescisao) {
      const double hora = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
      double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
      // Each source is tried only while the base is still not positive. The references are
      // minutes, hence the division by 60.
      if (base <= 0) base = GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) * hora / 60;
      if (base <= 0 && FMembro.Base0520PelasBases)
        base = GetTotalTipoBase(ACodigoEvento, 0, tbBases) * hora / 60;
      SetResultadoBase(base);
      SetResultadoReferencia(PegaPercentual());
      SetResultadoValor(base * (GetResultadoReferencia() / 100));
      Formula(1);
    }
  } else {
    // Rows whose extra condition failed, such as 04.05 with FAuxMatern other than 1, also land
    // here and are zeroed. MantidosExtras is compared with the whole structure code, unlike the
    // prefixes.
    const bool mantido =
        std::any_of(kMantidos.begin(), kMantidos.end(), [&](std::string_view p) { return e(p); }) ||
        std::find(FMembro.MantidosExtras.begin(), FMembro.MantidosExtras.end(), s) !=
            FMembro.MantidosExtras.end();
    if (!mantido) SetResultadoValor(0);
  }

  // Tail.
  if (FMembro.ZerarTipoAulaNaoInsalubre && c.FUtilCalcProfNovo &&
      !Bool(c.FcurFuncContratoProf, kProfInsalubre))
    SetResultadoValor(0);
  IntegraValorAcrescentar(ACodigoEvento);
  if (!HeBaseProced90(ACodigoEvento)) CalcularPropFerias(ACodigoEvento);
  CalcularAPP(ACodigoEvento);
  // Tested last because the steps above can still change the value.
  if (GetResultadoValor() == 0) {
    SetResultadoBase(0);
    if (FMembro.ValorZeroZeraReferencia) SetResultadoReferencia(0);
  }
  if (FMembro.BaseEmHoras && c.FUtilMemCalc) SetTpVlrBase(pl::tnMCTpHora);
  return true;
}

bool TmoxOProcedBaseAdicional::ExecutarInterno(int ACodigoEvento) {
  CalcularMes(ACodigoEvento);
  return CalcularAvosECauda(ACodigoEvento, false);
}
