/*
 * Multiplies the reference by the event's calculation value and by a base. MontarBase must run
 * before ExecutarInterno: it stores the 13th-salary base and sets FAchouBase, which tells
 * ExecutarInterno whether to use that base directly or to look for others. The launch check
 * settles events with a launched value and can look the launch up a second time under the vacation
 * type.
 */
#include "wagecore/procedures/nmoxOProced097.h"

#include <string>

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/nmoxOProced093.h"

namespace {

constexpr int kEvValorCalculo = 6;   // event: calculation value
constexpr int kSindPercAdto13 = 12;  // union: 13th-salary advance percentage

std::string Real(double v) { return pl::FloatToStr(v); }

// Restores the calculation type on every way out.
struct TRestaurarTipoCalc {
  // Held by reference, so the container must outlive this object. The type is captured on
  // construction, which therefore has to come before the temporary change.
  TCalculoContainer& c;
  decltype(TCalculoContainer::FCodigoTipoCalc) tipo;
  explicit TRestaurarTipoCalc(TCalculoContainer& cc) : c(cc), tipo(cc.FCodigoTipoCalc) {}
  ~TRestaurarTipoCalc() { c.FCodigoTipoCalc = tipo; }
  // A copy would write the saved type back a second time, possibly over a later change.
  TRestaurarTipoCalc(const TRestaurarTipoCalc&) = delete;
  TRestaurarTipoCalc& operator=(const TRestaurarTipoCalc&) = delete;
};

}  // namespace

TTipoReferEvento TmoxOProced097::ReferEvento(int ACodigoEvento) {
  TDadosEvento* evento = nullptr;
  Container->EncontrarEvento(ACodigoEvento, evento, true);
  return evento->ReferEvento;
}

// Takes no event code: it reads whichever event FcurEvento holds at the time of the call.
double TmoxOProced097::ValorCalculo() {
  return container_linhas::Num(Container->FcurEvento, kEvValorCalculo);
}

bool TmoxOProced097::ChecarEventoLancamento(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  auto fechar = [&] {
    if (c.FUtilCalcProfNovo && GetCodigoProfTipoAula() == 0)
      DepoisExecutarTipoAula(ACodigoEvento);
    else
      DepoisExecutar(ACodigoEvento);
  };
  if (PegarValoresLancamento(ACodigoEvento)) {
    // A launch found with value 0 does not close the event, and it also rules out the vacation
    // lookup below, which runs only when nothing was found.
    if (GetResultadoValor() != 0) fechar();
  } else if (GetEstruturaEvento().starts_with("03") && c.FTemFerias) {
    // The values launched for the vacation are those of the vacation type.
    TRestaurarTipoCalc restaurar(c);
    c.FCodigoTipoCalc = tncfFerias;
    // The event is closed while the vacation type is still in force; the original type returns
    // when this block ends.
    if (PegarValoresLancamento(ACodigoEvento) && GetResultadoValor() != 0) fechar();
  }
  return GetResultadoReferencia() != 0 && GetResultadoValor() == 0;
}

void TmoxOProced097::AcumulaBase(int ACodigoEvento) {
  SetResultadoBase(GetResultadoBase() + GetTotalTipoBase(ACodigoEvento, 0, tbValores) +
                   GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) *
                       GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora));
}

// The inherited step runs first, and the base it may leave is then replaced by the twelfths total.
// A base of 2400 over 12 gives 200 a twelfth, so 6 twelfths give 1200, and a 50 percent advance
// gives 600. A structure with a rule but no twelfths or days gets base 0 with nothing added, and
// FAchouBase still stays true.
void TmoxOProced097::MontarBase(int ACodigoEvento) {
  TmoxOProcedBase::MontarBase(ACodigoEvento);
  TCalculoContainer& c = *Container;
  SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbAvos));
  FAchouBase = true;
  const std::string p = GetEstruturaEvento().substr(0, 5);
  const int divisor = GetDividir13();
  const double q = pl::Dividir(GetResultadoBase(), divisor);
  // Per day of leave: a twelfth over 30 days when the year is counted in months.
  const double qDia = divisor == 12 ? q / 30 : q;
  auto por = [&](double base, bool acumula) {
    SetResultadoBase(base);
    if (acumula) AcumulaBase(ACodigoEvento);
  };
  if (p == "04.01")
    por(q * c.FAvos13 * (container_linhas::Num(c.curSindicato, kSindPercAdto13) / 100), c.FAvos13 > 0);
  else if (p == "04.02" || p == "05.12")
    por(q * c.FAvos13ComLicMat, c.FAvos13 > 0);
  else if (p == "04.03")
    por(q * c.FAvos13, c.FAvos13 > 0);
  else if (p == "04.05" || p == "05.15")
    por(qDia * c.FDiasLicMat, c.FDiasLicMat > 0);
  else if (p == "04.07" || p == "05.21")
    por(qDia * c.FDiasLicMatProrrog, c.FDiasLicMatProrrog > 0);
  else if (p == "04.04" || p == "05.14")
    por(q * c.FAvos13LicMat, c.FAvos13LicMat > 0);
  else if (p == "04.06" || p == "05.16")
    por(q * c.FAvos13AcidTrab, c.FAvos13AcidTrab > 0);
  else if (p == "05.13")
    por(q * c.FAvos13API, c.FAvos13API > 0);
  else if (p == "05.18")
    por(q * c.FAvos13APP, c.FAvos13APP > 0);
  else
    FAchouBase = false;
}

bool TmoxOProced097::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const TTipoReferEvento k = ReferEvento(ACodigoEvento);
  const double vc = ValorCalculo();
  const double d = proced093::DivisorReferencia(k);
  // For hours the calculation value is a percentage: 120 minutes at 150 with an hourly base of 10
  // give 120 * 1.5 * 10 / 60 = 30. For a percentage kind the 100 comes from the divisor: reference
  // 10, value 2 and base 500 give 10 * 2 * 500 / 100 = 100.
  const double f = k == treHora ? GetResultadoReferencia() * (vc / 100) : GetResultadoReferencia() * vc;
  const TTipoBase tipoBase = k == treHora ? tbValoresHora : tbValores;
  if (FAchouBase) {
    SetResultadoValor(f * GetResultadoBase() / d);
  } else {
    // A positive base left by MontarBase is kept; the hourly or value total is fetched only when
    // there is none.
    if (GetResultadoBase() <= 0) SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tipoBase));
    SetResultadoValor(f * GetResultadoBase() / d);
    if (GetResultadoValor() <= 0) {
      SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbAvos));
      // The twelfths replace the launched reference, so the stored reference matches this formula.
      // The factor f, built from the old reference, is not used here: 2400 / 12 * 6 at 50 percent
      // gives 600.
      SetResultadoReferencia(c.FAvos13);
      SetResultadoValor(GetResultadoBase() / 12 * c.FAvos13 * (k == trePercentual ? vc / 100 : vc));
    }
    if (c.FUtilMemCalc) {
      const std::string ref = Real(GetResultadoReferencia()), base = Real(GetResultadoBase());
      if (k == treHora) {
        SetFormulaValor("((Referência * Valor Cálculo / 100) * Bs Calc Vlrs Hora / 60)");
        SetCalculoValor("((" + ref + " * " + Real(vc) + " / 100) * " + base + " / 60)");
      } else {
        const std::string ds = k == trePercentual ? "100" : "1";
        SetFormulaValor("((Referência * Valor Cálculo) * Bs Calc Vlrs Hora / " + ds + ")");
        SetCalculoValor("((" + ref + " * " + Real(vc) + ") * " + base + " / " + ds + ")");
      }
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  CalcularPropFerias(ACodigoEvento);
  // Tested after the two calls above, so it sees the value they leave; an event worth nothing
  // keeps no base.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced097);
