/*
 * Charges the union contribution to employees whose flag is set: the base is gathered first, then
 * the reference, and an amount follows only when the union's month list makes the month due.
 * FinalizarContrib closes the event on both paths, flag set or not.
 */
#include "wagecore/procedures/nmoxOProced052.h"

#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

namespace {
constexpr int kFuncDescCustConfed = 28;
constexpr int kSindMeses = 44, kSindTipoCusto = 45;
const TmoxOProcedBaseContribSind::TCamposSind kCampos052{46,
                                                         47,
                                                         48,
                                                         49,
                                                         50,
                                                         51,
                                                         "Campo Sindicato (Valor Sócio Custeio Confed.)",
                                                         "Campo Sindicato (Valor não Sócio Custeio Confed.)"};
}  // namespace

bool TmoxOProced052::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (FlagFuncionario(kFuncDescCustConfed)) {
    CalcularBaseContrib(ACodigoEvento);
    ReferenciaContrib(kCampos052);
    // Base and reference are already in place here, so a month that is not due still has them and
    // lacks just the value.
    if (MesDevido(container_linhas::Texto(c.curSindicato, kSindMeses)))
      ValorContrib(ACodigoEvento, container_linhas::Int(c.curSindicato, kSindTipoCusto), kCampos052);
  }
  FinalizarContrib(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced052);
