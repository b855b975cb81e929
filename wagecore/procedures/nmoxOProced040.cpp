/*
 * Computes the 13th-salary advance from the twelfths that PegarAvosCalculado returns. With worked
 * twelfths and a competence before December, it apportions the event's bases, records the gross
 * advance, deducts what was already paid and warns about late payment. With no worked twelfths,
 * only accident or military leave is paid, from the monthly salary event. The union row supplies
 * the percentage, which the leave events of the first path do not use.
 */
#include "wagecore/procedures/nmoxOProced040.h"

#include <algorithm>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

namespace {

constexpr int kSindPercAdto13 = 12;
constexpr int kSalarioMensal = 5002;
constexpr int kTipoAvisoTitulo = 5;

std::string Int(int v) { return pl::IntToStr(v); }
std::string Real(double v) { return pl::FloatToStr(v); }

}  // namespace

void TmoxOProced040::DepoisExecutar(int ACodigoEvento) {
  SetArredondarValor(true);
  TmoxOProcedBase::DepoisExecutar(ACodigoEvento);
}

bool TmoxOProced040::ExecutarInterno(int ACodigoEvento) {
  // Keeps the partial results at full precision. The path without twelfths rounds its own result
  // to two places.
  SetArredondarValor(false);
  TCalculoContainer& c = *Container;
  const TInformAvos avos = PegarAvosCalculado();
  const std::string estrut = GetEstruturaEvento();
  const double pct = container_linhas::Num(c.curSindicato, kSindPercAdto13);
  const bool acidente = estrut == "04.06.01.03";
  const bool militar = estrut == "04.08.01.03";

  // In December with worked twelfths neither path runs, and only IntegraValorAcrescentar acts. The
  // path without twelfths does not look at the month.
  if (pl::MonthOf(c.FCompet) != 12 && avos.Avos13 > 0) {
    const double A = GetTotalTipoBase(ACodigoEvento, 0, tbAvos);
    const double V = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    const int d13 = GetDividir13();
    if (acidente || militar) {
      const int R = acidente ? avos.Avos13AcidTrab : avos.Avos13ServMilitar;
      // The divisor is the smaller of the year's divisor and the twelfths worked. With A 1500, V
      // 0, 5 worked and 2 on leave, the value is 1500 / 5 * 2 = 600.
      const int D = std::min(d13, avos.Avos13);
      SetResultadoReferencia(R);
      // Accident leave is paid on the container's count, military leave on R. The test on D also
      // keeps the division away from zero.
      const bool paga = (acidente ? c.FAvos13AcidTrab > 0 : R > 0) && D > 0;
      SetResultadoValor(paga ? (A + V) / D * R : 0);
      if (c.FUtilMemCalc) {
        SetFormulaRefer(acidente ? "(Avos 13º Acid Trab)" : "(Avos 13º Serviço Militar)");
        SetCalculoRefer("(" + Int(R) + ")");
        if (R > 0 && D > 0) {
          TipoFormulaValor(20);
          SetCalculoValor("((" + Real(A) + " + " + Real(V) + ") / " + Int(D) + " * " + Int(R) + ")");
        }
      }
    } else {
      // Maternity twelfths join the worked ones only under setting 1; the memory texts below
      // follow the same flag.
      const bool licMat = c.FAuxMatern == 1;
      const int R = avos.Avos13 + (licMat ? avos.Avos13LicMat : 0);
      SetResultadoReferencia(R);
      // Only A is apportioned; V enters whole. With A 2400, divisor 12, 5 twelfths, V 100 and 50
      // percent, the full amount is 1100 and the advance 550.
      const double integral = pl::Dividir(A, d13) * R + V;
      SetValorTotalAnual(A + V);
      SetValorTotal13Int(integral);
      SetResultadoValor(integral * pct / 100);
      if (c.FUtilMemCalc) {
        SetFormulaRefer(std::string("(Avos 13º)") + (licMat ? " + (Avos 13º Lic Mat)" : ""));
        SetCalculoRefer("(" + Int(avos.Avos13) + ")" + (licMat ? "(" + Int(avos.Avos13LicMat) + ")" : ""));
        TipoFormulaValor(18);
        TipoCalculoValor(18);
      }
    }

    // Stored before the deduction, so this total holds the gross advance and not the amount left
    // to pay.
    SetValorTotal13Adto(GetResultadoValor());
    // A false result ends the method at once, without the zero floor, the warning or
    // IntegraValorAcrescentar.
    if (!DescontarValoresJaPagos13(ACodigoEvento)) return true;
    // When earlier payments exceed the advance, nothing is paid and the next step clears the base
    // too.
    if (GetResultadoValor() < 0) SetResultadoValor(0);
    if (GetResultadoValor() == 0) SetResultadoBase(0);
    // The warning depends on the payment date, not the competence month: a November competence
    // paid on 1 December warns, paid on 30 November it does not. It is given only if something is
    // left to pay.
    if (GetResultadoValor() > 0 && c.FDataPgto >= pl::EncodeDate(pl::YearOf(c.FCompet), 12, 1) &&
        c.FGerenteAviso != nullptr) {
      c.FGerenteAviso->AddTituloMensagem(
          "Pagamentos de 13º Salário Adiantamento fora do prazo estabelecido pela legislação.", kTipoAvisoTitulo);
      c.FGerenteAviso->AddAviso("", c.FCodigoEmpresa, c.FCodigoFuncContr);
    }
  } else if (avos.Avos13 == 0) {
    // No twelfths of work: only the leave advances, from the monthly salary.
    const int R = acidente ? avos.Avos13AcidTrab : (militar ? avos.Avos13ServMilitar : 0);
    // Structures other than the two leave events have R 0 here and keep their result untouched.
    if (R > 0) {
      SetResultadoReferencia(R);
      TDadosEvento* salario = nullptr;
      const bool temSalario = c.EncontrarEvento(kSalarioMensal, salario, false);
      const double adto = temSalario ? salario->Valor * pct / 100 : 0;
      // Without the salary event the value is not set and the memory shows 0. A salary of 3000, 50
      // percent and 3 twelfths give 1500 / 12 * 3 = 375.
      if (temSalario) SetResultadoValor(pl::RoundValor(adto / 12 * R, 2));
      if (c.FUtilMemCalc) {
        SetFormulaRefer(acidente ? "(Avos 13º Acid Trab)" : "(Avos 13º Serviço Militar)");
        SetCalculoRefer("(" + Int(R) + ")");
        SetFormulaValor(acidente ? "(Vlr Sal Adto 13° / Avos 13º Acid Trab)"
                                 : "(Vlr Sal Adto 13° / Avos 13º Serviço Militar)");
        SetCalculoValor("(" + Real(adto) + "/ " + Int(R) + " ) ");
      }
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced040);
