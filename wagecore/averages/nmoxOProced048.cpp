/*
 * Prepares a proportional average and leaves the loading and the final calculation to the base
 * class under the Proced048 variant. CarregarDadosMedia adds the kind of overtime average, which
 * is chosen after the base load.
 */
#include "wagecore/averages/nmoxOProced048.h"

#include "platform/core/ClassRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"

PL_REGISTER_CLASS(TmoxOProced048);

namespace {
constexpr int snTipoMediaHoraExt = 9;
}  // namespace

void TmoxOProced048::CarregarDadosMedia() {
  TmoxOProcedBaseMediaValor::CarregarDadosMedia();
  // Kind of overtime average: the exception's, else the union's.
  if (TemExcecao()) {
    const pl::TField* f = Container->FcurSindExcecaoMedia->FindField("TIPOMEDIAHORAEXT");
    // A missing column or a null gives 0. An exception therefore does not fall back to the union's
    // kind when its own is blank.
    SetTipoMediaHoraExt(static_cast<std::uint8_t>(f && !f->IsNull() ? f->AsInteger() : 0));
  } else {
    SetTipoMediaHoraExt(static_cast<std::uint8_t>(Sindicato(snTipoMediaHoraExt)));
  }
}

void TmoxOProced048::CarregarVetorNormal(int ACodigoEvento, int ACodigoEventoUtil, int ATipo,
                                         std::int8_t ASinalEvento) {
  TmoxOBaseMedias::CarregarVetorNormal(ACodigoEvento, ACodigoEventoUtil, ATipo, ASinalEvento);
  CarregarVetorProporcional(ACodigoEvento, ACodigoEventoUtil, ATipo, ASinalEvento, TVarianteProporc::Proced048);
}

bool TmoxOProced048::ExecutarInterno(int ACodigoEvento) {
  return ExecutarMediaProporcional(ACodigoEvento, TVarianteProporc::Proced048);
}
