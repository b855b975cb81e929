/*
 * Calculates the childcare allowance in two stages. ExecutarInterno checks the union's rule,
 * counts the eligible children and lets the union's form choose one of three calculations, which
 * set a value and leave the twelfths share in FValorAvosCreche. The value is multiplied by the
 * children, and CalcularPorEstrutura then adapts it to the event's structure, using that shared
 * field. Limits, integration and vacation proportions follow only if that step returns true.
 */
#include "wagecore/procedures/nmoxOProced061.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/FolhaHoraDia.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;

namespace {

// Field positions in the union row; the two groups after them index the termination row, and the
// rest belong to the employee, salary and company rows. They must follow the column order of those
// datasets.
constexpr int kSindPercAdto13 = 12;
constexpr int kSindRegra = 80;
constexpr int kSindForma = 92;
constexpr int kSindMinimo = 93;
constexpr int kSindMaximo = 94;
constexpr int kSindAuxilio = 95;
constexpr int kRescDiasAPP = 34;
constexpr int kResc0518 = 35;
constexpr int kResc0519 = 36;
constexpr int kFuncAdmissao = 4;
constexpr int kSalTipoSalario = 2;
constexpr int kCfgFolhaHoraDia = 8;

std::string R(double v) { return pl::FloatToStr(v); }

bool Um(const std::string& s, std::initializer_list<const char*> l) {
  for (const char* x : l)
    if (s == x) return true;
  return false;
}

}  // namespace

// Both termination types count, unless the thirteenth salary is flagged as complementary. The 04
// structures that ask this then stop and leave their share to the termination.
bool TmoxOProced061::EhRescisaoNaoComplementar() {
  TCalculoContainer& c = *Container;
  return (c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl) && c.FRescisao13 != "Complem";
}

// Judges the dependant on the current row. The age is counted in months at the period's end and
// both limits are inclusive: with limits of 0 and 60, a child of 60 months still counts and one of
// 61 does not.
bool TmoxOProced061::CalculaCreche() {
  TCalculoContainer& c = *Container;
  pl::TnClientDataSet& d = *c.FcurDependente;
  const int parentesco = d.FieldByName("PARENTESCO")->AsInteger();
  if (parentesco != 1 && parentesco != 11 && parentesco != 13 && parentesco != 15) return false;
  const auto meses = pl::TimeStampDiff(pl::tsiMonth, d.FieldByName("DATANASC")->AsDateTime(), c.FDataFinal);
  return meses >= d.FieldByName("IDADEMINCRECHE")->AsInteger() && meses <= d.FieldByName("IDADELIMCRECHE")->AsInteger();
}

// Walks the employee's dependants from the first located row and leaves the cursor behind them. An
// employee without rows gives 0, which makes ExecutarInterno stop.
int TmoxOProced061::PegaNumDependCreche(int ACodigoEmpresa, int ACodigoFuncContr) {
  TCalculoContainer& c = *Container;
  auto& d = c.FcurDependente;
  if (!container_busca::Localizar(d, {pl::Variant(ACodigoEmpresa), pl::Variant(ACodigoFuncContr)})) return 0;
  int n = 0;
  for (; !d->Eof() && c.MesmoFuncionario(*d, 0, 1); d->Next())
    if (CalculaCreche()) ++n;
  return n;
}

// Returns minutes, which is why the callers divide by 60. The label goes back with the total so
// that the memory text names the base that was really read.
double TmoxOProced061::BaseHoras(int ACodigoEvento, std::string& ARotulo) {
  TCalculoContainer& c = *Container;
  const bool porHora =
      PegarFolhaHoraDia(Int(c.FcurCfgEmpresaMox, kCfgFolhaHoraDia), Int(c.FcurFuncSalario, kSalTipoSalario)) == 1;
  ARotulo = porHora ? "Bs Calc Refer" : "Bs Calc Bases";
  return GetTotalTipoBase(ACodigoEvento, 0, porHora ? tbReferencias : tbBases);
}

void TmoxOProced061::CalcularEmPercentual(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  std::string rotulo;
  const double base = BaseHoras(ACodigoEvento, rotulo);
  const double ref = Num(c.curSindicato, kSindAuxilio);
  const double hora = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  const double valores = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  SetResultadoBase(base);
  SetResultadoReferencia(ref);
  if (memoria) {
    SetFormulaRefer("Campo Sindicato (Valor Auxílio)");
    SetCalculoRefer(R(ref));
  }
  if (base != 0) {
    // The 6000 joins the 100 of the percentage and the 60 of the minutes. With 13200 minutes, 10
    // percent, 10 per hour and 500 in values: 13200 * 10 * 10 / 6000 + 500 * 10 / 100 = 220 + 50 =
    // 270.
    SetResultadoValor(base * ref * hora / 6000 + valores * ref / 100);
    if (memoria) {
      SetFormulaValor("((" + rotulo + " * Referência * Bs Calc Vlrs Hora / 100 / 60) + (Bs Calc Vlrs * Referência / 100))");
      SetCalculoValor("((" + R(base) + " * " + R(ref) + " * " + R(hora) + " / 100 / 60) + (" + R(valores) + " * " +
                      R(ref) + " / 100))");
    }
  } else {
    SetResultadoValor(ref * valores / 100);
    if (memoria) {
      SetFormulaValor("(Referência * Bs Calc Vlrs / 100)");
      SetCalculoValor("(" + R(ref) + " * " + R(valores) + " / 100)");
    }
  }
  // One twelfth of the averaged amounts, reduced to the same percentage: a total of 1200 over 12
  // at 10 percent leaves 10. CalcularPorEstrutura multiplies it by the twelfths due.
  FValorAvosCreche = pl::Dividir(GetTotalTipoBase(ACodigoEvento, 0, tbAvos), GetDividir13()) * ref / 100;
  SetValorAvos(FValorAvosCreche);
  if (memoria) MCValorAvos(FValorAvosCreche, 1);
}

void TmoxOProced061::CalcularEmDias(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  std::string rotulo;
  const double ref = Num(c.curSindicato, kSindAuxilio);
  const double base = BaseHoras(ACodigoEvento, rotulo);
  const double hora = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  const double valores = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  SetResultadoBase(base);
  SetResultadoReferencia(ref);
  if (memoria) {
    SetFormulaRefer("Campo Sindicato (Valor Auxílio)");
    SetCalculoRefer(R(ref));
  }
  double valor;
  std::string formula, calculo;
  if (base != 0) {
    // The union's reference is a number of days here. 13200 minutes at 10 per hour make 2200 a
    // month, so 3 days are worth 2200 / 30 * 3 = 220.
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
  // An admission inside the period reduces the amount for salary types 1, 4 and 5; other types
  // keep it whole. The formula texts are wrapped along with it, so they must be built before this
  // point.
  if (admissao > c.FDataInicial) {
    if (tipoSalario == 1) {
      valor = valor / 30 * (c.FDataFinal - admissao);
      formula = "(" + formula + " / 30 * Data Final - Data Admissão)";
      calculo = "(" + calculo + " / 30 * " + fim + " - " + adm + ")";
    } else if (tipoSalario == 4 || tipoSalario == 5) {
      // Paid by the hour or the day: the days from the admission over the
      // days of the period.
      valor = pl::Dividir(valor, c.FDataFinal - c.FDataInicial + 1) * (c.FDataFinal - admissao + 1);
      formula = "(" + formula + " / 30 * (Data Final - Data Inicial) * (Data Final - Data Admissão + 1))";
      calculo = "(" + calculo + " / 30 * (" + fim + " - " + pl::DateToStr(c.FDataInicial) + ") * (" + fim + " - " +
                adm + " + 1))";
    }
  }
  SetResultadoValor(valor);
  if (memoria) {
    SetFormulaValor(formula);
    SetCalculoValor(calculo);
  }
  // The reference is in days, so the twelfths share is scaled by 30 rather than by 100.
  FValorAvosCreche = pl::Dividir(GetTotalTipoBase(ACodigoEvento, 0, tbAvos), GetDividir13()) * ref / 30;
  SetValorAvos(FValorAvosCreche);
  if (memoria) MCValorAvos(FValorAvosCreche, 2);
}

// Pays the full hours with no union reference: 13200 minutes become a reference of 220 hours,
// times the hourly base. The twelfths share is likewise taken whole.
void TmoxOProced061::CalcularEmValor(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  std::string rotulo;
  const double base = BaseHoras(ACodigoEvento, rotulo);
  const double ref = base / 60;
  const double hora = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  SetResultadoBase(base);
  SetResultadoReferencia(ref);
  SetResultadoValor(ref * hora);
  FValorAvosCreche = pl::Dividir(GetTotalTipoBase(ACodigoEvento, 0, tbAvos), GetDividir13());
  SetValorAvos(FValorAvosCreche);
  if (c.FUtilMemCalc) {
    SetFormulaRefer("( " + rotulo + " / 60)");
    SetCalculoRefer("( " + R(base) + " / 60)");
    SetFormulaValor("( Total Horas Normais * Bs Calc Vlrs Hora)");
    SetCalculoValor("( " + R(ref) + " * " + R(hora) + ")");
    MCValorAvos(FValorAvosCreche, 3);
  }
}

// Outside the thirteenth-salary calculations the event is not saved, and it accumulates only while
// a provision is being calculated.
void TmoxOProced061::GravarEAcumular() {
  TCalculoContainer& c = *Container;
  const bool decimo = c.FCodigoTipoCalc == tncfDecTerSal || c.FCodigoTipoCalc == tncfDecTerSalMesDif;
  SetGravar(decimo);
  SetAcumular(decimo || c.FCalculandoProvisao);
}

// One number selects both the formula text and its calculation, so the two cannot drift apart.
void TmoxOProced061::Formula(int ATipo) {
  if (!Container->FUtilMemCalc) return;
  TipoFormulaValor(static_cast<std::uint8_t>(ATipo));
  TipoCalculoValor(static_cast<std::uint8_t>(ATipo));
}

// Expects the value already multiplied by the N children and FValorAvosCreche filled by the form's
// calculation. Returning false makes ExecutarInterno skip the limits, the integration and the
// vacation proportions. The value is written at the end, so an early false leaves whatever result
// was set before.
bool TmoxOProced061::CalcularPorEstrutura(int ACodigoEvento, int N) {
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento();
  const double avo = FValorAvosCreche;
  const int d13 = GetDividir13();
  const bool proporc = c.FRescisao13 == "Proporc";
  const bool rescisao = c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
  double valor = GetResultadoValor();
  // Must run before valor grows by the twelfths due, because it adds a full year of them itself.
  auto anual = [&] { SetValorTotalAnual(valor + avo * d13); };
  // Leave-day counts can be 0: the annual total is then 0, never infinite.
  auto licenca = [&](int diasLicenca) {
    SetValorTotalAnual(pl::Dividir(valor + avo * d13, diasLicenca) * 360);
    // With a divisor of 12 the share is monthly and is cut to days: 30 over a 120-day leave gives
    // 30 / 30 * 120 = 120. Any other divisor is treated as giving a daily share. The annual total
    // above needs the value from before this addition.
    valor += d13 == 12 ? avo / 30 * diasLicenca : avo * diasLicenca;
  };

  if (e == "04.01.11.10") {
    // No advance is paid in December or without twelfths earned; the value is cleared because the
    // form's calculation has already filled it.
    if (pl::MonthOf(c.FCompet) == 12 || c.FAvos13 <= 0) {
      SetResultadoValor(0);
      return false;
    }
    // Under FAuxMatern 1 the maternity-leave twelfths count towards the advance as well.
    const int a = c.FAvos13 + (c.FAuxMatern == 1 ? c.FAvos13LicMat : 0);
    const double p = Num(c.curSindicato, kSindPercAdto13);
    // The value stands at the advance percentage p, so dividing by p and multiplying by 100
    // restores the whole. With 150 at 50 percent, a share of 20 and 6 twelfths, the annual total
    // is 300 + 240 = 540 and the total to date 300 + 120 = 420. For 2 children the advance is (75
    // + 60) * 2 = 270.
    SetValorTotalAnual(pl::Dividir(valor, p) * 100 + avo * d13);
    SetValorTotal13Int(pl::Dividir(valor, p) * 100 + avo * a);
    // The monthly part and the twelfths part each count once per child.
    valor = (pl::Dividir(valor, N) + avo * a * p / 100) * N;
    SetValorTotal13Adto(valor);
    SetResultadoValor(valor);
    Formula(3);
    // The advance total is recorded before this deduction, whose answer decides whether the common
    // closing steps run.
    return DescontarValoresJaPagos13(ACodigoEvento);
  }
  if (e == "04.02.11.10") {
    if (EhRescisaoNaoComplementar()) return false;
    anual();
    valor += avo * c.FAvos13ComLicMat;
    GravarEAcumular();
    Formula(4);
  } else if (e == "04.05.11.10" && c.FAuxMatern == 1) {
    if (EhRescisaoNaoComplementar()) return false;
    licenca(c.FDiasLicMat);
    GravarEAcumular();
    Formula(27);
  } else if (e == "04.07.11.10" && c.FAuxMatern == 1) {
    if (EhRescisaoNaoComplementar()) return false;
    licenca(c.FDiasLicMatProrrog);
    GravarEAcumular();
    Formula(30);
  } else if (e == "04.04.11.10" && c.FAuxMatern == 2) {
    if (EhRescisaoNaoComplementar()) return false;
    anual();
    valor += avo * c.FAvos13LicMat;
    GravarEAcumular();
    Formula(5);
  } else if (e == "05.12.11.10" && proporc) {
    anual();
    valor += avo * c.FAvos13ComLicMat;
    Formula(4);
  } else if (e == "05.13.11.10") {
    anual();
    valor += avo * c.FAvos13API;
    Formula(6);
  } else if (e == "05.15.11.10" && proporc && c.FAuxMatern == 1) {
    licenca(c.FDiasLicMat);
    Formula(27);
  } else if (e == "05.21.11.10" && proporc && c.FAuxMatern == 1) {
    licenca(c.FDiasLicMatProrrog);
    Formula(30);
  } else if (e == "05.14.11.10" && proporc && c.FAuxMatern == 2) {
    anual();
    valor += avo * c.FAvos13LicMat;
    Formula(5);
  } else if (e == "05.20.11.10") {
    if (!rescisao) return false;
    double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    // Without a positive value base, the base is rebuilt from minutes and the hourly base: 600
    // minutes at 12 give 120. The result then replaces the amount that came in.
    if (base <= 0)
      base = GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) * GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) / 60;
    const double ref = PegaPercentual();
    SetResultadoBase(base);
    SetResultadoReferencia(ref);
    valor = base * ref / 100;
    Formula(1);
  } else if (e == "05.17.11.10" || e == "05.18.11.10" || e == "05.19.11.10") {
    const bool aviso17 = e == "05.17.11.10";
    if (!aviso17) {
      if (!rescisao) return false;
      SetResultadoReferencia(0);
      SetResultadoBase(0);
      SetResultadoValor(0);
      if (Int(c.curRescisao, e == "05.18.11.10" ? kResc0518 : kResc0519) != 1) return false;
    }
    // Form 3 has no calculation in ExecutarInterno and gets its amount here, as the allowance per
    // day times the termination's day count: 300 / 30 * 15 = 150. The base read in that case is
    // just reported and does not enter the value.
    const bool emDias = Int(c.curSindicato, kSindForma) == 3;
    double base, ref;
    if (emDias) {
      const double dias = Num(c.curRescisao, kRescDiasAPP);
      ref = Num(c.curSindicato, kSindAuxilio);
      base = GetTotalTipoBase(ACodigoEvento, 0, aviso17 ? tbValoresHora : tbValores);
      valor = ref / 30 * dias;
      if (c.FUtilMemCalc) {
        SetFormulaRefer("(Valor do Auxílio Creche)");
        SetCalculoRefer("(" + R(ref) + ")");
        SetFormulaValor("((Bs Calc Vlrs / Dias do mes) * Dias APP)");
        SetCalculoValor("((" + R(ref) + " / 30 ) * " + R(dias) + ")");
      }
    } else {
      ref = PegaPercentual();
      base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
      valor = base * ref / 100;
      if (c.FUtilMemCalc) {
        SetFormulaRefer("(Percentual aplicado)");
        SetCalculoRefer("(" + R(ref) + ")");
        SetFormulaValor("( Bs Calc Vlrs  * (Percentual aplicado / 100))");
        SetCalculoValor("(" + R(base) + " * " + R(ref / 100) + ")");
      }
    }
    SetResultadoBase(base);
    SetResultadoReferencia(ref);
    if (c.FUtilMemCalc) {
      SetFormulaBase("(Base do Evento " + std::to_string(ACodigoEvento) + ")");
      SetCalculoBase("(" + R(base) + ")");
    }
  } else if (!Um(e, {"01.01.11.10", "02.01.11.10", "02.02.11.10", "02.04.11.10", "02.08.11.10", "03.01.11.10",
                     "03.02.11.10", "03.03.11.10", "05.02.11.10", "05.03.11.10", "05.08.11.10", "05.09.11.10",
                     "05.10.11.10", "05.11.11.10", "02.10.11.10", "02.11.11.10", "02.13.11.10"})) {
    valor = 0;
  }
  SetResultadoValor(valor);
  return true;
}

bool TmoxOProced061::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const int regra = Int(c.curSindicato, kSindRegra);
  const pl::TField* sexo = c.FcurFuncionario ? c.FcurFuncionario->FindField("SEXO") : nullptr;
  // Rule 3 covers every employee and rule 2 those whose SEXO is 2. Under another rule the event
  // ends here with its result untouched.
  if (!(regra == 3 || (regra == 2 && sexo && sexo->AsInteger() == 2))) return true;
  const int n = PegaNumDependCreche(c.FCodigoEmpresa, c.FCodigoFuncContr);
  if (n == 0) return true;
  // Reset on each run, because a form without a calculation in the switch would otherwise leave
  // the share of an earlier employee or event in the field.
  FValorAvosCreche = 0;
  SetValorAvos(0);
  switch (Int(c.curSindicato, kSindForma)) {
    case 0: CalcularEmPercentual(ACodigoEvento); break;
    case 1: CalcularEmDias(ACodigoEvento); break;
    case 2: CalcularEmValor(ACodigoEvento); break;
    default: break;
  }
  // The forms value a single child, so this must come before CalcularPorEstrutura, which divides
  // by n again for the advance.
  SetResultadoValor(GetResultadoValor() * n);
  if (!CalcularPorEstrutura(ACodigoEvento, n)) return true;
  const double valor = GetResultadoValor();
  // The limits apply to the total for all the children, not to each child. A value of 0 is not
  // raised to the minimum, and a maximum of 0 means no ceiling.
  if (valor > 0) {
    const double minimo = Num(c.curSindicato, kSindMinimo), maximo = Num(c.curSindicato, kSindMaximo);
    if (valor < minimo)
      SetResultadoValor(minimo);
    else if (maximo != 0 && valor > maximo)
      SetResultadoValor(maximo);
  }
  IntegraValorAcrescentar(ACodigoEvento);
  CalcularPropFerias(ACodigoEvento);
  // Comes last so that amounts added by the integration are taken into account before the base is
  // dropped.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced061);
