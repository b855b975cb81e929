/*
 * Computes the 13th-salary events, choosing the formula from the event structure. Ordinary and
 * maternity rows apportion a base by twelfths or days inside ExecutarInterno, while accident and
 * military leave go to CalcularAfastamento, which can deduct the advance already paid. Both ways
 * take their twelfths from the same PegarAvosCalculado result. At the end the calculation type
 * decides whether the event is saved and accumulated.
 */
#include "wagecore/procedures/nmoxOProced041.h"

#include <algorithm>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/Apoio13Afastamento.h"

using namespace apoio13;

bool TmoxOProced041::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const TInformAvos avos = PegarAvosCalculado();
  const int tipo = c.FCodigoTipoCalc;
  // A termination whose 13th is not marked "Complem" computes nothing here and leaves the save and
  // accumulate settings as they were.
  if ((tipo == tncfRescisao || tipo == tncfRescisaoCompl) && c.FRescisao13 != "Complem") {
    IntegraValorAcrescentar(ACodigoEvento);
    return true;
  }

  const std::string estrut = GetEstruturaEvento();
  // A structure shorter than five characters is accepted by substr and simply matches no group.
  const std::string grupo = estrut.substr(0, 5);
  const double A = GetTotalTipoBase(ACodigoEvento, 0, tbAvos);
  const double V = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  const int d13 = GetDividir13();
  // Rows paid by twelfths or days of maternity leave.
  auto porAvos = [&](int R, const char* formulaRefer, std::uint8_t tipoFormula, bool porDias) {
    SetResultadoReferencia(R);
    // By days with divisor 12, a twelfth is split into 30 days: A 3600, 45 days and V 0 give 3600
    // / 12 / 30 * 45 = 450. With another divisor, days use the same formula as twelfths. V is
    // added whole.
    const double valor = porDias && d13 == 12 ? A / 12 / 30 * R + V : pl::Dividir(A, d13) * R + V;
    SetResultadoValor(valor);
    if (c.FUtilMemCalc) {
      SetFormulaRefer(formulaRefer);
      SetCalculoRefer("(" + Int(R) + ")");
      TipoFormulaValor(tipoFormula);
      TipoCalculoValor(tipoFormula);
    }
  };

  if (grupo == "04.02") {
    const int R = avos.Avos13ComLicMat;
    porAvos(R, "(Avos 13º + Avos 13º Lic Mat + Avos 13º Lic Mat Prorrog)", 19, false);
    // With no twelfths to pay, the full 13th is still recorded from the accident twelfths, except
    // in the advance calculation.
    if (R == 0 && tipo != tncfDecTerAdiant) SetValorTotal13Int(pl::Dividir(A, d13) * avos.Avos13AcidTrab + V);
    // Only the reference changes here, losing the maternity twelfths; the value was already
    // computed with all of them.
    if (GetTotalTipoBase(ACodigoEvento, 0, tbValoresAcrescentar) != 0)
      SetResultadoReferencia(avos.Avos13ComLicMat - avos.Avos13LicMat);
  } else if (grupo == "04.05" && c.FAuxMatern == 1) {
    // The maternity groups depend on FAuxMatern: setting 1 pays by days and setting 2 by twelfths.
    // Under another setting these rows get no value here.
    porAvos(avos.DiasLicMat, "(Dias Lic Mat)", 26, true);
  } else if (grupo == "04.07" && c.FAuxMatern == 1) {
    porAvos(avos.DiasLicMatProrrog, "(Dias Lic Mat Prorrog)", 26, true);
  } else if (grupo == "04.04" && c.FAuxMatern == 2) {
    porAvos(avos.Avos13LicMat, "(Avos 13º Lic Mat)", 19, false);
  } else if (estrut == "04.06.01.01" || estrut == "04.06.01.02") {
    CalcularAfastamento(ACodigoEvento, avos, avos.Avos13AcidTrab);
  } else if (estrut == "04.08.01.01" || estrut == "04.08.01.02") {
    CalcularAfastamento(ACodigoEvento, avos, avos.Avos13ServMilitar);
  }

  // Set after the branches, so it also applies when CalcularAfastamento returned early. A
  // provision accumulates the event without saving it, unless the type is one of the two 13th
  // types.
  const bool decimoTerceiro = tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif;
  SetGravar(decimoTerceiro);
  SetAcumular(decimoTerceiro || c.FCalculandoProvisao);
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

// Pays the leave twelfths in AReferencia, in one of three ways that depend on D, the smaller of
// the divisor and the twelfths worked. Structures ending in .01 and .02 differ in the setting they
// expect and in whether the advance is deducted.
void TmoxOProced041::CalcularAfastamento(int ACodigoEvento, const TInformAvos& AAvos, int AReferencia) {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  const bool acidente = estrut.starts_with("04.06");
  const bool primeiro = estrut.ends_with(".01");  // expects the situation's setting "0"
  const int R = AReferencia;
  SetResultadoReferencia(R);
  // Zeroed first, so the early returns below leave a value of 0 with the reference already set.
  SetResultadoValor(0);
  const int d13 = GetDividir13();
  const int D = std::min(d13, AAvos.Avos13);
  if (R <= 0) return;

  std::string avoSup;
  // Warns when the situation's setting is the opposite of what the structure expects: "1" for .01,
  // "0" for .02. The calculation goes on either way.
  if (AvoSup15DiasSituacao(c, acidente, avoSup) && avoSup == (primeiro ? "1" : "0"))
    AvisarAvoSup15Dias(c, ACodigoEvento, estrut, acidente, primeiro ? "Sim" : "Não", primeiro ? "Não" : "Sim");

  const double P = acidente ? PegarValor13AdtoAcidenteTrabalho() : PegarValor13AdtoAfastServicoMilitar();
  const double A = GetTotalTipoBase(ACodigoEvento, 0, tbAvos);
  const double V = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  const std::string nomeAvos = acidente ? "(Avos 13º Acid Trab)" : "(Avos 13º Serviço Militar)";
  if (c.FUtilMemCalc) {
    SetFormulaRefer(nomeAvos);
    SetCalculoRefer("(" + Int(R) + ")");
  }
  if (D > 0) {
    // With A 2400, V 0, D 8, R 4 and an advance of 500, a .01 event gives 1200 - 500 = 700 and a
    // .02 event gives 1200.
    SetResultadoValor((A + V) / D * R - (primeiro ? P : 0));
    if (c.FUtilMemCalc) {
      TipoFormulaValor(20);
      SetCalculoValor("((" + Real(A) + " + " + Real(V) + ") / " + Int(D) + " * " + Int(R) + ")");
    }
  } else if (D == 0 && c.FCodigoTipoCalc != tncfDecTerAdiant) {
    // No twelfths worked in the year: from the monthly salary.
    TDadosEvento* salario = nullptr;
    // Without the monthly salary event the value stays at 0.
    if (!c.EncontrarEvento(kSalarioMensal, salario, false)) return;
    const double S = salario->Valor;
    if (estrut == "04.06.01.01") {
      // The share is rounded before the advance is taken off: salary 3000, divisor 12, 3 twelfths
      // and an advance of 200 give 750 - 200 = 550.
      SetResultadoValor(pl::RoundValor(pl::Dividir(S, d13) * R, 2) - P);
      if (c.FUtilMemCalc) {
        SetFormulaValor("(Vlr Salário Mensal / 12 * Avos 13º Acid Trab)");
        SetCalculoValor("(" + Real(S) + "/ " + Int(d13) + " * " + Int(R) + " ) - Vlr Pgto Adto 13º ");
      }
    } else {
      // The remaining leave structures start from the union's percentage of the salary, so 3000 at
      // 50 percent over 3 twelfths gives 1500 / 12 * 3 = 375.
      const double adto = S * (container_linhas::Num(c.curSindicato, kSindPercAdto13) / 100);
      SetResultadoValor(pl::RoundValor(adto / 12 * R, 2));
      if (c.FUtilMemCalc) {
        SetFormulaValor(acidente ? "(Vlr Sal Adto 13° / Avos 13º Acid Trab)"
                                 : "(Vlr Sal Adto 13° / Avos 13º Serviço Militar)");
        SetCalculoValor("(" + Real(adto) + "/ " + Int(R) + " ) ");
      }
    }
  } else {
    // Reached in the advance calculation when D is 0, or when D is negative. The bases are taken
    // whole, with no division by D.
    SetResultadoValor(A + V - P);
    if (c.FUtilMemCalc) {
      TipoFormulaValor(21);
      TipoCalculoValor(21);
    }
  }
}

PL_REGISTER_CLASS(TmoxOProced041);
