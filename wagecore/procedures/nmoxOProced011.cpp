/*
 * Calculates the "quebra de caixa" allowance of an event. ExecutarInterno picks a percentage, days
 * or hours-times-value method by PegarTipoQuebraCaixa, and that method leaves the amount and, in
 * FValorAvosQuebra, the value of one 13th-salary share. CalcularPorEstrutura then reads both and
 * keeps, extends, replaces or clears the amount according to the event's structure code, so it has
 * to run second. The minimum and maximum follow, and after them the additions and the vacation
 * share. Texts for the calculation memory are written along the way when FUtilMemCalc is set.
 */
#include "wagecore/procedures/nmoxOProced011.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagebase/payroll-records/FolhaHoraDia.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackBusca.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;

namespace {

constexpr int kSindPercAdto13 = 12;
constexpr int kSindTipoQuebra = 26;
constexpr int kSindValorQuebra = 27;
constexpr int kSindOpcaoHoras = 55;
constexpr int kRescDiasAPP = 34;
constexpr int kResc0518 = 35;
constexpr int kResc0519 = 36;
constexpr int kFuncAdmissao = 4;
constexpr int kSalTipoSalario = 2;
constexpr int kCfgFolhaHoraDia = 8;
constexpr int kExcecaoValor = 6;
constexpr int kEmpresaValor = 5;
constexpr int kEventoSalario = 5002;
// 220 hours in minutes (220 * 60), the same unit as the monthly load it replaces as divisor.
constexpr int kCargaFixa = 13200;

// Structures that keep the amount of the chosen method unchanged. One that is neither here nor
// handled by a branch of CalcularPorEstrutura ends with 0, so a new event of this kind has to be
// entered in one of the two places.
constexpr std::array<std::string_view, 17> kMantidos = {
    "01.01.11.05", "02.01.11.05", "02.02.11.05", "02.04.11.05", "02.08.11.05", "03.01.11.05",
    "03.02.11.05", "03.03.11.05", "05.02.11.05", "05.03.11.05", "05.08.11.05", "05.09.11.05",
    "05.10.11.05", "05.11.11.05", "02.10.11.05", "02.11.11.05", "02.13.11.05"};

std::string R(double v) { return pl::FloatToStr(v); }

bool TemLinhas(const std::unique_ptr<pl::TnClientDataSet>& ds) {
  // A missing, closed or empty data set all count as having no rows, which lets ValorQuebraCaixa
  // move on to the next source.
  return ds && ds->Active() && !ds->IsEmpty();
}

}  // namespace

double TmoxOProced011::ValorQuebraCaixa() {
  TCalculoContainer& c = *Container;
  // The most specific source wins: the employee's exception, then the company's row, then the
  // union. The presence of a row decides, so an exception of 0 is used as 0.
  if (TemLinhas(c.FcurFuncExcecaoQuebraCaixa)) return Num(c.FcurFuncExcecaoQuebraCaixa, kExcecaoValor);
  if (TemLinhas(c.curQuebraCaixaEmpresa)) return Num(c.curQuebraCaixaEmpresa, kEmpresaValor);
  return Num(c.curSindicato, kSindValorQuebra);
}

double TmoxOProced011::BaseHoras(int ACodigoEvento, std::string& ARotulo) {
  TCalculoContainer& c = *Container;
  const bool porHora = PegarFolhaHoraDia(Int(c.FcurCfgEmpresaMox, kCfgFolhaHoraDia),
                                         Int(c.FcurFuncSalario, kSalTipoSalario)) == 1;
  // The label is handed back with the total so that the memory texts name the one really used.
  ARotulo = porHora ? "Bs Calc Refer" : "Bs Calc Bases";
  return GetTotalTipoBase(ACodigoEvento, 0, porHora ? tbReferencias : tbBases);
}

void TmoxOProced011::Formula(int ATipo) {
  if (!Container->FUtilMemCalc) return;
  TipoFormulaValor(static_cast<std::uint8_t>(ATipo));
  TipoCalculoValor(static_cast<std::uint8_t>(ATipo));
}

void TmoxOProced011::CalcularEmPercentual(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  std::string rotulo;
  const double base = BaseHoras(ACodigoEvento, rotulo);
  const double ref = ValorQuebraCaixa();
  const double hora = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  const double valores = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  SetResultadoBase(base);
  SetResultadoReferencia(ref);
  if (memoria) {
    SetFormulaRefer("Campo Sindicato (Valor Quebra)");
    SetCalculoRefer(R(ref));
  }
  if (base != 0) {
    const int carga = c.FPreCalculo ? c.FPreCalculo->FCargaHoraMensal : 0;
    // The hour part follows the employee's workload unless the union fixes
    // 220 hours for an event that is not based on the salary.
    const bool temSalario = pack_busca::LocalizarColunas(
        c.FcurEventoBase, {0, 2}, {pl::Variant(ACodigoEvento), pl::Variant(kEventoSalario)});
    // With the load as divisor it cancels out. With 13200 the amount scales with the contract:
    // base 13200, ref 10, hora 10 and a load of 10800 give 22000 * 10800 / 13200 / 100 = 180
    // instead of 220.
    const int divisor = !temSalario && Int(c.curSindicato, kSindOpcaoHoras) == 2 ? kCargaFixa : carga;
    SetResultadoValor(pl::Dividir(base * ref * (hora / 60) * carga, divisor) / 100 + valores * ref / 100);
    if (memoria) {
      SetFormulaValor("(((" + rotulo +
                      " * Referência * Bs Calc Vlrs Hora) / 60) * 100) + (Bs Calc Vlrs * Referência / 100)");
      SetCalculoValor("(((" + R(base) + " * " + R(ref) + " * " + R(hora) + ") / 60) * 100) + (" + R(valores) +
                      " * " + R(ref) + " / 100)");
    }
  } else {
    SetResultadoValor(ref * valores / 100);
    if (memoria) {
      SetFormulaValor("(Referência * Bs Calc Vlrs / 100)");
      SetCalculoValor("(" + R(ref) + " * " + R(valores) + " / 100)");
    }
  }
  // One share takes the same percentage as the amount: a share total of 1200 over a divisor of 12,
  // at 10%, gives 10.
  FValorAvosQuebra = pl::Dividir(GetTotalTipoBase(ACodigoEvento, 0, tbAvos), GetDividir13()) * ref / 100;
  SetValorAvos(FValorAvosQuebra);
  if (memoria) MCValorAvos(FValorAvosQuebra, 1);
}

void TmoxOProced011::CalcularEmDias(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  const double ref = ValorQuebraCaixa();
  SetResultadoReferencia(ref);
  if (memoria) {
    SetFormulaRefer("Campo Sindicato (Valor Quebra)");
    SetCalculoRefer(R(ref));
  }
  std::string rotulo;
  const double base = BaseHoras(ACodigoEvento, rotulo);
  SetResultadoBase(base);
  const double hora = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  const double valores = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  double valor;
  std::string formula, calculo;
  if (base != 0) {
    // ref is a number of days: base 13200 and hora 10 make 73.33 a day, so 3 days pay 220.
    valor = ref * (base / 60 * hora / 30);
    formula = "(Bs Calc Vlrs * Base Cálculo / 30 * Referência)";
    calculo = "(" + R(base / 60) + " * (" + R(hora) + " / 30 *" + R(ref) + ")";
  } else {
    valor = ref * valores / 30;
    formula = "(Bs Calc Vlrs / 30 * Referência)";
    calculo = "(" + R(valores) + " / 30 * " + R(ref) + ")";
  }
  const pl::TDateTime admissao = Data(c.FcurFuncionario, kFuncAdmissao);
  const int tipoSalario = Int(c.FcurFuncSalario, kSalTipoSalario);
  const std::string fim = pl::DateToStr(c.FDataFinal), adm = pl::DateToStr(admissao);
  // An admission after the period starts cuts the amount down for salary types 1, 4 and 5; other
  // types keep it whole. The formula texts are wrapped in step, so they show the reduced
  // calculation.
  if (admissao > c.FDataInicial) {
    if (tipoSalario == 1) {
      valor = pl::Dividir(valor, 30) * (c.FDataFinal - admissao);
      formula = "(" + formula + " / 30 * Data Final - Data Admissão)";
      calculo = "(" + calculo + " / 30 * " + fim + " - " + adm + ")";
    } else if (tipoSalario == 4 || tipoSalario == 5) {
      // Paid by the hour or the day: the days from the admission over the
      // days of the period.
      valor = pl::Dividir(valor, c.FDataFinal - c.FDataInicial + 1) * (c.FDataFinal - admissao + 1);
      formula = "(" + formula + " / (Data Final - Data Inicial + 1) * (Data Final - Data Admissão + 1))";
      calculo = "(" + calculo + " / (" + fim + " - " + pl::DateToStr(c.FDataInicial) + " + 1) * (" + fim +
                " - " + adm + " + 1))";
    }
  }
  SetResultadoValor(valor);
  if (memoria) {
    SetFormulaValor(formula);
    SetCalculoValor(calculo);
  }
  FValorAvosQuebra = pl::Dividir(GetTotalTipoBase(ACodigoEvento, 0, tbAvos), GetDividir13()) * ref / 30;
  SetValorAvos(FValorAvosQuebra);
  if (memoria) MCValorAvos(FValorAvosQuebra, 2);
}

void TmoxOProced011::CalcularEmValor(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  std::string rotulo;
  const double base = BaseHoras(ACodigoEvento, rotulo);
  // The reference is the hours themselves, and ValorQuebraCaixa isn't consulted: 13200 / 60 = 220
  // hours at 1.50 pay 330. The share below is likewise not scaled by any percentage or number of
  // days.
  const double ref = base / 60;
  const double hora = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  SetResultadoBase(base);
  SetResultadoReferencia(ref);
  SetResultadoValor(ref * hora);
  FValorAvosQuebra = pl::Dividir(GetTotalTipoBase(ACodigoEvento, 0, tbAvos), GetDividir13());
  SetValorAvos(FValorAvosQuebra);
  if (c.FUtilMemCalc) {
    SetFormulaRefer("( " + rotulo + " / 60)");
    SetCalculoRefer("( " + R(base) + " / 60)");
    SetFormulaValor("( Total Horas Normais * Bs Calc Vlrs Hora)");
    SetCalculoValor("( " + R(ref) + " * " + R(hora) + ")");
    MCValorAvos(FValorAvosQuebra, 3);
  }
}

bool TmoxOProced011::CalcularPorEstrutura(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  const std::string e = GetEstruturaEvento();
  // va and m are fixed before a branch writes, so the helpers work from the method's own result.
  // Calling this before FValorAvosQuebra is set would drop the shares.
  const double va = FValorAvosQuebra;
  const int d13 = GetDividir13();
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = tipo == tncfRescisao || tipo == tncfRescisaoCompl;
  const bool guarda = !rescisao || c.FRescisao13 == "Complem";
  const bool proporc = c.FRescisao13 == "Proporc";
  const double m = GetResultadoValor();
  const double valores = GetTotalTipoBase(ACodigoEvento, 0, tbValores);

  auto flags = [&] {
    const bool decimo = tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif;
    // Saving is limited to the two 13th-salary calculations, while a provision run also
    // accumulates.
    SetGravar(decimo);
    SetAcumular(decimo || c.FCalculandoProvisao);
  };
  auto somarAvos = [&](int avos, int formula) {
    SetValorTotalAnual(m + va * d13);
    SetResultadoValor(m + va * avos);
    Formula(formula);
  };
  auto licenca = [&](int dias, int formula, const char* nomeDias) {
    if (dias == 0)
      throw pl::Exception(std::string("Número de dias de ") + nomeDias +
                          " igual a zero: não é possível calcular o total anual do evento.");
    SetValorTotalAnual((m + va * d13) / dias * 360);
    // A divisor of 12 makes va a monthly share, cut into 30 days: va = 60 over 15 days adds 30.
    // With another divisor va is taken per day.
    SetResultadoValor(d13 == 12 ? m + va / 30 * dias : m + va * dias);
    Formula(formula);
  };
  auto textosBase = [&](double base) {
    if (!memoria) return;
    SetFormulaBase("(Base do Evento " + std::to_string(ACodigoEvento) + ")");
    SetCalculoBase("(" + R(base) + ")");
  };
  auto regraDias = [&](double base) {
    const double ref = ValorQuebraCaixa();
    const double dias = Num(c.curRescisao, kRescDiasAPP);
    SetResultadoReferencia(ref);
    SetResultadoBase(base);
    // The amount depends on ref and the termination's days alone: 300 / 30 * 12 = 120. The base
    // passed in is just recorded and shown.
    SetResultadoValor(ref / 30 * dias);
    textosBase(base);
    if (memoria) {
      SetFormulaRefer("(Valor da quebra de caixa)");
      SetCalculoRefer("(" + R(ref) + ")");
      SetFormulaValor("((Bs Calc Vlrs / Dias do mes) * Dias APP)");
      SetCalculoValor("((" + R(ref) + " / 30 ) * " + R(dias) + ")");
    }
  };
  auto regraPercentual = [&] {
    const double ref = PegaPercentual();
    SetResultadoReferencia(ref);
    SetResultadoBase(valores);
    SetResultadoValor(valores * (ref / 100));
    textosBase(valores);
    if (memoria) {
      SetFormulaRefer("(Percentual aplicado)");
      SetCalculoRefer("(" + R(ref) + ")");
      SetFormulaValor("( Bs Calc Vlrs  * (Percentual aplicado / 100))");
      SetCalculoValor("(" + R(valores) + " * " + R(ref / 100) + ")");
    }
  };
  const bool porDias = Int(c.curSindicato, kSindTipoQuebra) == 3;
  const char* const kLicMat = "licença-maternidade";
  const char* const kLicMatProrrog = "prorrogação da licença-maternidade";

  if (e == "04.01.11.05") {
    // In December or without a share there is no advance. Returning true lets the caller go on,
    // and its minimum leaves an amount of 0 alone.
    if (pl::MonthOf(c.FCompet) == 12 || c.FAvos13 < 1) {
      SetResultadoValor(0);
      return true;
    }
    const int n = c.FAvos13 + (c.FAuxMatern == 1 ? c.FAvos13LicMat : 0);
    const double adiant = Num(c.curSindicato, kSindPercAdto13);
    const double integral = pl::Dividir(m, adiant) * 100;
    SetValorTotalAnual(integral + va * d13);
    SetValorTotal13Int(integral + va * n);
    SetResultadoValor(m + va * n * adiant / 100);
    Formula(3);
    SetValorTotal13Adto(GetResultadoValor());
    // The result goes back to ExecutarInterno, where false ends the event before the limits and
    // additions. The advance total is stored first, so it holds the figure before the discount.
    return DescontarValoresJaPagos13(ACodigoEvento);
  }
  if (e == "04.02.11.05") {
    if (guarda) {
      somarAvos(c.FAvos13ComLicMat, 4);
      flags();
    }
  } else if (e == "04.05.11.05" && c.FAuxMatern == 1) {
    if (guarda) {
      licenca(c.FDiasLicMat, 27, kLicMat);
      flags();
    }
  } else if (e == "04.07.11.05" && c.FAuxMatern == 1) {
    if (guarda) {
      licenca(c.FDiasLicMatProrrog, 30, kLicMatProrrog);
      flags();
    }
  } else if (e == "04.04.11.05" && c.FAuxMatern == 2) {
    if (guarda) {
      somarAvos(c.FAvos13LicMat, 5);
      flags();
    }
  } else if (e == "05.12.11.05" && proporc) {
    somarAvos(c.FAvos13ComLicMat, 4);
  } else if (e == "05.13.11.05") {
    somarAvos(c.FAvos13API, 6);
  } else if (e == "05.15.11.05" && proporc && c.FAuxMatern == 1) {
    licenca(c.FDiasLicMat, 27, kLicMat);
  } else if (e == "05.21.11.05" && proporc && c.FAuxMatern == 1) {
    licenca(c.FDiasLicMatProrrog, 30, kLicMatProrrog);
  } else if (e == "05.14.11.05" && proporc && c.FAuxMatern == 2) {
    somarAvos(c.FAvos13LicMat, 5);
  } else if (e == "05.20.11.05") {
    if (rescisao && !porDias) {
      double base = valores;
      // With no amounts in the base, it is rebuilt from time and hourly value: 6600 minutes at 10
      // give 6600 * 10 / 60 = 1100.
      if (base <= 0)
        base = GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) *
               GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) / 60;
      SetResultadoBase(base);
      SetResultadoReferencia(PegaPercentual());
      SetResultadoValor(base * (GetResultadoReferencia() / 100));
      Formula(1);
    }
  } else if (e == "05.17.11.05") {
    if (porDias)
      regraDias(GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora));
    else
      regraPercentual();
  } else if (e == "05.18.11.05" || e == "05.19.11.05") {
    if (rescisao) {
      // Cleared first, so the item pays nothing unless the termination row marks it with 1.
      // Outside a termination the method's amount stays.
      SetResultadoReferencia(0);
      SetResultadoBase(0);
      SetResultadoValor(0);
      if (Int(c.curRescisao, e == "05.18.11.05" ? kResc0518 : kResc0519) == 1) {
        if (porDias)
          regraDias(valores);
        else
          regraPercentual();
      }
    }
  } else if (std::find(kMantidos.begin(), kMantidos.end(), e) == kMantidos.end()) {
    SetResultadoValor(0);
  }
  return true;
}

bool TmoxOProced011::ExecutarInterno(int ACodigoEvento) {
  // The share is cleared because a type outside 1 to 3 runs no method, and the structure rules
  // would then add the share of the previous event.
  FValorAvosQuebra = 0;
  SetValorAvos(0);
  switch (PegarTipoQuebraCaixa()) {
    case 1:
      CalcularEmPercentual(ACodigoEvento);
      break;
    case 2:
      CalcularEmDias(ACodigoEvento);
      break;
    case 3:
      CalcularEmValor(ACodigoEvento);
      break;
    default:
      break;
  }
  if (!CalcularPorEstrutura(ACodigoEvento)) return true;
  const double valor = GetResultadoValor();
  // The minimum is for amounts that are due; without this test it would turn an event cleared to 0
  // into a payment.
  if (valor > 0) {
    const double minimo = PegarTetoMinimoQuebraCaixa(), maximo = PegarTetoMaximoQuebraCaixa();
    // With a minimum of 50 and a maximum of 200, 30 becomes 50 and 250 becomes 200. A maximum of 0
    // means no ceiling.
    if (valor < minimo)
      SetResultadoValor(minimo);
    else if (maximo != 0 && valor > maximo)
      SetResultadoValor(maximo);
  }
  IntegraValorAcrescentar(ACodigoEvento);
  if (!HeBaseProced90(ACodigoEvento)) CalcularPropFerias(ACodigoEvento);
  // Checked after the additions, so the base is dropped only if the event ends with nothing to
  // pay.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced011);
