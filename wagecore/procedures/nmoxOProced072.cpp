#include "wagecore/procedures/nmoxOProced072.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/CamposCursor.h"

namespace {

constexpr int kFuncDataAdm = 4;
constexpr int kFuncDescMensSind = 13;   // the employee is a union member
constexpr int kFuncDescontaRevSal = 37;  // "1": the reversion is discounted

// Month rule of the union: the month in which the contribution is due.
constexpr int kMesAdmissao = 1, kMesDemissao = 2, kMesAdmissaoOuDemissao = 3;
// Calculation kinds of the union's reversion.
constexpr int kPercentual = 1, kTipoCusteio2 = 2, kValorFixo = 3;

bool MesmoMes(pl::TDateTime data, pl::TDateTime compet) { return pl::MonthOf(data) == pl::MonthOf(compet); }

}  // namespace

bool TmoxOProced072::DescontaRevSal() {
  TCalculoContainer& c = *Container;
  const bool desconta = pl::Trim(container_linhas::Texto(c.FcurFuncionario, kFuncDescontaRevSal)) == "1";
  if (!desconta) return false;
  const bool admissao = MesmoMes(container_linhas::Data(c.FcurFuncionario, kFuncDataAdm), c.FCompet);
  // An employee without a dismissal date is not being dismissed (the empty
  // date would read as December).
  const bool demissao = c.FDataDemFunc != 0 && MesmoMes(c.FDataDemFunc, c.FCompet);
  switch (campos_cursor::CampoInt(c.curSindicato, "MESREVSAL")) {
    case kMesAdmissao: return admissao;
    case kMesDemissao: return demissao;
    case kMesAdmissaoOuDemissao: return admissao || demissao;
    default: return false;
  }
}

bool TmoxOProced072::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (DescontaRevSal()) {
    using campos_cursor::Campo;
    SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbValores) +
                     GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) *
                         GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) / 60);
    if (c.FUtilMemCalc) {
      TipoFormulaValor(9);
      TipoCalculoValor(9);
    }
    const auto& s = c.curSindicato;
    const bool socio = container_linhas::Bool(c.FcurFuncionario, kFuncDescMensSind);
    const double minimo = Campo(s, socio ? "VALORMINSOCIOREVSAL" : "VALORMINNAOSOCIOREVSAL");
    const double maximo = Campo(s, socio ? "VALORMAXSOCIOREVSAL" : "VALORMAXNAOSOCIOREVSAL");
    SetResultadoReferencia(Campo(s, socio ? "VALORSOCIOREVSAL" : "VALORNAOSOCIOREVSAL"));
    if (c.FUtilMemCalc) {
      SetFormulaRefer(socio ? "Campo Sindicato (Valor do Sócio p/ Reversão Salarial)"
                            : "Campo Sindicato (Valor do não Sócio p/ Reversão Salarial)");
      SetCalculoRefer(pl::FloatToStr(GetResultadoReferencia()));
    }
    switch (campos_cursor::CampoInt(s, "TIPOREVSAL")) {
      case kPercentual:
        SetResultadoValor(GetResultadoBase() * GetResultadoReferencia() / 100);
        if (c.FUtilMemCalc) {
          TipoFormulaValor(10);
          TipoCalculoValor(10);
        }
        break;
      case kTipoCusteio2: CalculoContribSindTipCust2(ACodigoEvento); break;
      case kValorFixo:
        SetResultadoValor(GetResultadoReferencia());
        if (c.FUtilMemCalc) {
          TipoFormulaValor(13);
          TipoCalculoValor(13);
        }
        SetResultadoBase(0);
        SetResultadoReferencia(0);
        break;
      default: break;
    }
    if (minimo > GetResultadoValor())
      SetResultadoValor(minimo);
    else if (GetResultadoValor() > maximo && maximo != 0)
      SetResultadoValor(maximo);
    IntegraValorAcrescentar(ACodigoEvento);
    CalcularPropFerias(ACodigoEvento);
  }
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced072);
