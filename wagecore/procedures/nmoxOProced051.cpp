/*
 * Charges union dues to members only, and gives others no base, reference or value.
 * FinalizarContrib closes the event in both cases.
 */
#include "wagecore/procedures/nmoxOProced051.h"

#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

namespace {
constexpr int kSindMeses = 52, kSindTipoCusto = 53;
// Non-members pay no dues: no non-member fields.
const TmoxOProcedBaseContribSind::TCamposSind kCampos051{
    54, 67, 68, -1, -1, -1, "Campo Sindicato (Valor Sócio Mens. Sind.)", ""};
}  // namespace

bool TmoxOProced051::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (Socio()) {
    CalcularBaseContrib(ACodigoEvento);
    ReferenciaContrib(kCampos051);
    // Only the value depends on the month list; in other months a member still gets base and
    // reference.
    if (MesDevido(container_linhas::Texto(c.curSindicato, kSindMeses)))
      ValorContrib(ACodigoEvento, container_linhas::Int(c.curSindicato, kSindTipoCusto), kCampos051);
  }
  FinalizarContrib(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced051);
