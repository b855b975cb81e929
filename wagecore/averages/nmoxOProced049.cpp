/*
 * Runs the proportional average under the Proced049 variant, with a divisor that starts at zero
 * and a pointer to the container's running total.
 */
#include "wagecore/averages/nmoxOProced049.h"

#include "platform/core/ClassRegistry.h"
#include "wagecore/calculation-input/CalculoContainer.h"

PL_REGISTER_CLASS(TmoxOProced049);

void TmoxOProced049::CalcularTipo(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) {
  // Looked up before the base calculation, so that TotalTipo already answers for this event and
  // type while the calculation runs.
  FTotalTipo = Container->EncontrarTipo(ACodigoEvento, GetCodigoProfTipoAula(), ATipo);
  TmoxOProcedBaseMediaValor::CalcularTipo(ACodigoEvento, ACodigoEventoUtil, ATipo, ASinal);
}

void TmoxOProced049::CarregarDadosMedia() {
  TmoxOProcedBaseMediaValor::CarregarDadosMedia();
  // The divisor is the count of months with a value, not the configured one.
  FDivisorEncontrado = 0;
}

void TmoxOProced049::CarregarVetorNormal(int ACodigoEvento, int ACodigoEventoUtil, int ATipo,
                                         std::int8_t ASinalEvento) {
  TmoxOBaseMedias::CarregarVetorNormal(ACodigoEvento, ACodigoEventoUtil, ATipo, ASinalEvento);
  CarregarVetorProporcional(ACodigoEvento, ACodigoEventoUtil, ATipo, ASinalEvento, TVarianteProporc::Proced049);
}

bool TmoxOProced049::ExecutarInterno(int ACodigoEvento) {
  return ExecutarMediaProporcional(ACodigoEvento, TVarianteProporc::Proced049);
}
