/*
 * Calculates the proportional 13th salary by choosing a formula from the event's structure code.
 * ExecutarInterno first splits on FRescisao13: unless it is "Proporc", only the intermittent and
 * Verde Amarelo structures get a value here. Otherwise the maternity groups go through the porAvos
 * lambda, and the accident and military structures through CalcularAfastamento, which may warn
 * through ConferirSituacao. Every path ends in IntegraValorAcrescentar, after value and reference
 * have been set.
 */
#include "wagecore/procedures/nmoxOProced045.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/Apoio13Afastamento.h"
#include "wagecore/services/nmoxValidacoesContratoVerdeAmarelo.h"

namespace {

constexpr int kFuncCategESocial = 46;
constexpr int kFuncAntecip13Ferias = 48;

}  // namespace

using namespace apoio13;

// Pays one twelfth of the base, so 2400 gives 200. All three conditions must hold: the contract
// category, the employee's option to anticipate, and the right to the month's twelfth. If one
// fails, the result stays as the caller left it.
void TmoxOProced045::Calcular13ProporcContrVerdeAmarelo(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  TnValidacoesContratoVerdeAmarelo v;
  v.SetAntecipDecimoTerceiroeFerias(container_linhas::Texto(c.FcurFuncionario, kFuncAntecip13Ferias));
  v.SetCategoriaEsocial(container_linhas::Int(c.FcurFuncionario, kFuncCategESocial));
  if (!(v.EhCategoriaContratoVerdeAmarelo() && v.AnteciparDecimoTerceiroEFerias() &&
        c.FTemDireitoAvoVerdeAmarelo))
    return;
  const double ref = 1;
  const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  SetResultadoReferencia(ref);
  SetResultadoBase(base);
  SetResultadoValor(pl::Dividir(base, 12 * ref));
  if (c.FUtilMemCalc) {
    SetFormulaRefer("(Avos 13º Salário Proporcional)");
    SetCalculoRefer("( 1 )");
    SetFormulaBase("Vlr Base");
    SetCalculoBase(Real(base));
    SetFormulaValor("Vlr Base / 12 ");
    SetCalculoValor("(" + Real(base) + " / " + Int(12) + " * " + Real(ref) + ")");
  }
}

// Only warns and changes no amount. "0" stands for "Não" and "1" for "Sim": when "Sim" is
// expected, a stored "0" triggers the warning, and the reverse. A situation that cannot be read
// gives no warning.
void TmoxOProced045::ConferirSituacao(int ACodigoEvento, bool AAcidente, bool AEsperaSim) {
  TCalculoContainer& c = *Container;
  std::string avoSup;
  if (!AvoSup15DiasSituacao(c, AAcidente, avoSup) || avoSup != (AEsperaSim ? "0" : "1")) return;
  AvisarAvoSup15Dias(c, ACodigoEvento, GetEstruturaEvento(), AAcidente, AEsperaSim ? "Não" : "Sim",
                     AEsperaSim ? "Sim" : "Não");
}

// Values the twelfths of a leave, less the advance already paid when the structure ends in ".01".
// The average per worked twelfth is used when there are any, otherwise the monthly salary.
void TmoxOProced045::CalcularAfastamento(int ACodigoEvento, int AReferencia) {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  const bool acidente = estrut == "05.16.01.01" || estrut == "05.16.01.02";
  const bool primeiro =
      estrut.ends_with(".01");  // the situation should say "0" and the advance is discounted
  const int R = AReferencia;
  SetResultadoReferencia(R);
  SetResultadoValor(0);
  const int d13 = GetDividir13();
  // The divisor is the number of twelfths worked, capped at the year's: 4 worked of 12 gives 4.
  const int D = std::min(d13, c.FAvos13);
  // Without leave twelfths the value stays 0 and the advance is not subtracted, so no negative
  // result arises here.
  if (R <= 0) return;
  // The accident's second structure is checked only on the twelfths path.
  const bool conferirAntes = !(acidente && !primeiro);
  if (conferirAntes) ConferirSituacao(ACodigoEvento, acidente, !primeiro);
  const double P = !primeiro  ? 0
                   : acidente ? PegarValor13AdtoAcidenteTrabalho()
                              : PegarValor13AdtoAfastServicoMilitar();
  if (c.FUtilMemCalc) {
    SetFormulaRefer(acidente ? "(Avos 13º Acid Trab)" : "(Avos 13º Serviço Militar)");
    SetCalculoRefer("(" + Int(R) + ")");
  }
  if (D > 0) {
    const double A = GetTotalTipoBase(ACodigoEvento, 0, tbAvos);
    const double V = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    // With A + V = 3000, D = 6, R = 2 and an advance of 300, the value is 3000 / 6 * 2 - 300 =
    // 700.
    SetResultadoValor((A + V) / D * R - P);
    if (!conferirAntes) ConferirSituacao(ACodigoEvento, acidente, true);
    if (c.FUtilMemCalc) {
      TipoFormulaValor(20);
      SetCalculoValor("((" + Real(A) + " + " + Real(V) + ") / " + Int(D) + " * " + Int(R) + ")");
    }
    return;
  }
  // No twelfths worked in the year: from the monthly salary.
  TDadosEvento* salario = nullptr;
  // If the monthly salary event was not calculated, the value stays at the 0 set above.
  if (!c.EncontrarEvento(kSalarioMensal, salario, false)) return;
  const double S = salario->Valor;
  if (estrut == "05.16.01.01") {
    // The first accident structure uses the full salary: 2400 / 12 * 3 = 600, rounded before the
    // advance is taken off.
    SetResultadoValor(pl::RoundValor(pl::Dividir(S, d13) * R, 2) - P);
    if (c.FUtilMemCalc) {
      SetFormulaValor("(Vlr Salário Mensal / 12 * Avos 13º Acid Trab)");
      SetCalculoValor("(" + Real(S) + "/ " + Int(d13) + " * " + Int(R) + " ) - Vlr Pgto Adto 13º ");
    }
    return;
  }
  // The other structures use only the union's advance percentage of the salary: 2400 at 50% is
  // 1200, and three twelfths of that are 300.
  const double adto = S * (container_linhas::Num(c.curSindicato, kSindPercAdto13) / 100);
  SetResultadoValor(pl::RoundValor(adto / 12 * R, 2) - P);
  if (c.FUtilMemCalc) {
    SetFormulaValor(acidente ? "(Vlr Sal Adto 13° / Avos 13º Acid Trab)"
                             : "(Vlr Sal Adto 13° / Avos 13º Serviço Militar)");
    SetCalculoValor("(" + Real(adto) + "/ " + Int(R) + " ) ");
  }
}

bool TmoxOProced045::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  const double V = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  if (c.FRescisao13 != "Proporc") {
    if (estrut == "04.09.01.01") {
      // Intermittent worker: one twelfth of the base.
      const double ref = 1;
      SetResultadoReferencia(ref);
      SetResultadoBase(V);
      SetResultadoValor(pl::Dividir(V, 12 * ref));
      if (c.FUtilMemCalc) {
        SetFormulaRefer("(Avos 13º Salário Intermitente)");
        SetCalculoRefer("( 1 )");
        SetFormulaBase("Vlr Base");
        SetCalculoBase(Real(V));
        SetFormulaValor("Vlr Base / 12 ");
        SetCalculoValor("(" + Real(V) + " / " + Int(12) + " * " + Real(ref) + ")");
      }
    } else if (estrut == "04.10.01.01") {
      Calcular13ProporcContrVerdeAmarelo(ACodigoEvento);
    }
    IntegraValorAcrescentar(ACodigoEvento);
    return true;
  }

  const TInformAvos avos = PegarAvosCalculado();
  const std::string grupo = estrut.substr(0, 5);
  const double A = GetTotalTipoBase(ACodigoEvento, 0, tbAvos);
  const int d13 = GetDividir13();
  // Default for structures that match no branch below; the leave branch replaces it, and so does
  // the Verde Amarelo branch when its conditions hold.
  SetResultadoValor(V);
  // Adds R shares of the base to V. When R is in days and the divisor is 12, a twelfth is split
  // into 30 days: A = 3600 and R = 120 add 3600 / 12 / 30 * 120 = 1200. With another divisor, A is
  // divided by it directly.
  auto porAvos = [&](int R, const char* formulaRefer, std::uint8_t tipoFormula, bool porDias) {
    SetResultadoReferencia(R);
    SetResultadoValor(porDias && d13 == 12 ? V + A / 12 / 30 * R : V + pl::Dividir(A, d13) * R);
    if (c.FUtilMemCalc) {
      SetFormulaRefer(formulaRefer);
      SetCalculoRefer(Int(R));
      TipoFormulaValor(tipoFormula);
      TipoCalculoValor(tipoFormula);
    }
  };
  if (grupo == "05.12") {
    porAvos(c.FAvos13ComLicMat, "(Avos 13º + Avos 13º Lic Mat + Avos 13º Lic Mat Prorrog)", 22, false);
    // Changes only the displayed reference. It has to follow porAvos, which computed the value
    // from the full count, maternity twelfths included.
    if (GetTotalTipoBase(ACodigoEvento, 0, tbValoresAcrescentar) != 0)
      SetResultadoReferencia(c.FAvos13ComLicMat - avos.Avos13LicMat);
  } else if (grupo == "05.15" && c.FAuxMatern == 1) {
    // FAuxMatern selects the maternity method: 1 pays groups 05.15 and 05.21 by days, 2 pays group
    // 05.14 by twelfths.
    porAvos(c.FDiasLicMat, "Dias Lic Mat", 29, true);
  } else if (grupo == "05.21" && c.FAuxMatern == 1) {
    porAvos(c.FDiasLicMatProrrog, "Dias Lic Mat Prorrog", 29, true);
  } else if (grupo == "05.14" && c.FAuxMatern == 2) {
    porAvos(avos.Avos13LicMat, "Avos 13º Lic Mat", 22, false);
  } else if (estrut == "05.16.01.01" || estrut == "05.16.01.02") {
    CalcularAfastamento(ACodigoEvento, avos.Avos13AcidTrab);
  } else if (estrut == "05.22.01.01" || estrut == "05.22.01.02") {
    CalcularAfastamento(ACodigoEvento, c.FAvos13ServMilitar);
  } else if (estrut == "04.10.01.01") {
    Calcular13ProporcContrVerdeAmarelo(ACodigoEvento);
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced045);
