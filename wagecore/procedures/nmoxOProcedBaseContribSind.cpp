/*
 * Gives the union-charge procedures their shared steps, which pass data through the result fields.
 * The base and the reference must be set before ValorContrib, which combines them by cost type and
 * applies the union's limits; FinalizarContrib then closes the event. TCamposSind tells the steps
 * which union columns belong to the charge.
 */
#include "wagecore/procedures/nmoxOProcedBaseContribSind.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Int;
using container_linhas::Num;

namespace {
constexpr int kFuncDataAdm = 4;
constexpr int kFuncDescMensSind = 13;
}  // namespace

bool TmoxOProcedBaseContribSind::FlagFuncionario(int AColuna) {
  return Int(Container->FcurFuncionario, AColuna) != 0;
}

bool TmoxOProcedBaseContribSind::Socio() { return FlagFuncionario(kFuncDescMensSind); }

// Only the years are compared, so an admission in a later month of the competence year also
// counts.
bool TmoxOProcedBaseContribSind::EhAdmitidoAno() {
  return pl::YearOf(container_linhas::Data(Container->FcurFuncionario, kFuncDataAdm)) ==
         pl::YearOf(Container->FCompet);
}

void TmoxOProcedBaseContribSind::CalcularBaseContrib(int ACodigoEvento) {
  SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbValores) +
                   GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) *
                       GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) / 60);
  if (Container->FUtilMemCalc) {
    TipoFormulaValor(9);
    TipoCalculoValor(9);
  }
}

void TmoxOProcedBaseContribSind::ReferenciaContrib(const TCamposSind& k) {
  // A charge without a non-member field uses the member column and text for everybody.
  // ValorContrib repeats this test so that its limits match the reference.
  const bool socio = Socio() || k.NaoSocio < 0;
  const double ref = Num(Container->curSindicato, socio ? k.Socio : k.NaoSocio);
  SetResultadoReferencia(ref);
  if (Container->FUtilMemCalc) {
    SetFormulaRefer(socio ? k.TextoSocio : k.TextoNaoSocio);
    SetCalculoRefer(pl::FloatToStr(ref));
  }
}

void TmoxOProcedBaseContribSind::ValorContrib(int ACodigoEvento, int ATipoCusto, const TCamposSind& k) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  auto formula = [&](int t) {
    if (!memoria) return;
    TipoFormulaValor(static_cast<std::uint8_t>(t));
    TipoCalculoValor(static_cast<std::uint8_t>(t));
  };
  switch (ATipoCusto) {
    case 1:
      SetResultadoValor(GetResultadoBase() * GetResultadoReferencia() / 100);
      formula(10);
      break;
    case 2:
      CalculoContribSindTipCust2(ACodigoEvento);
      break;
    case 3: {
      const pl::TDateTime adm = pl::DateOf(container_linhas::Data(c.FcurFuncionario, kFuncDataAdm));
      const pl::TDateTime ini = pl::DateOf(c.FDataInicial), fim = pl::DateOf(c.FDataFinal);
      // The reference is a fixed amount here, shared out by days with both ends counted. In a
      // 30-day period, an admission on day 16 leaves 15 days, so 60 becomes 30. Admission on the
      // first day or earlier pays in full.
      if (adm > ini) {
        SetResultadoValor(GetResultadoReferencia() / (fim - ini + 1) * (fim - adm + 1));
        formula(12);
      } else {
        SetResultadoValor(GetResultadoReferencia());
        formula(13);
      }
      // Cleared only after the value has been taken from the reference.
      SetResultadoBase(0);
      SetResultadoReferencia(0);
      break;
    }
    default:
      break;
  }
  const bool socio = Socio() || k.NaoSocio < 0;
  const double minimo = Num(c.curSindicato, socio ? k.MinSocio : k.MinNaoSocio);
  const double maximo = Num(c.curSindicato, socio ? k.MaxSocio : k.MaxNaoSocio);
  // The minimum is tested first and also lifts a value of 0; a maximum of 0 means no upper limit.
  // With limits 10 and 50, 5 becomes 10 and 80 becomes 50.
  if (minimo > GetResultadoValor())
    SetResultadoValor(minimo);
  else if (maximo != 0 && GetResultadoValor() > maximo)
    SetResultadoValor(maximo);
}

bool TmoxOProcedBaseContribSind::MesDevido(const std::string& ALista) {
  const int tipo = Container->FCodigoTipoCalc;
  const bool decimo = tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif;
  // A 13th-salary calculation looks at position 13 alone, whatever the competence month.
  return pl::BitLigado(ALista, decimo ? 13 : pl::MonthOf(Container->FCompet));
}

void TmoxOProcedBaseContribSind::FinalizarContrib(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  IntegraValorAcrescentar(ACodigoEvento);
  if (!c.FUtilCalcProfNovo) CalcularPropFerias(ACodigoEvento);
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  // The split by class kind comes after the base of a zero value is cleared. It is skipped when
  // FEventoLancado is set, but the vacation step still runs.
  if (c.FUtilCalcProfNovo) {
    if (!FEventoLancado) DistribuirEventoTipoAula(ACodigoEvento, {0});
    CalcularPropFeriasTipoAula(ACodigoEvento);
  }
}
