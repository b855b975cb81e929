/*
 * Averages values through the same base routines as procedure 025, but under the Proced026 variant
 * and with its own choice of how many greatest months count. CalcularTipo makes that choice before
 * it hands control to the base class.
 */
#include "wagecore/averages/nmoxOProced026.h"

#include "platform/core/ClassRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"

PL_REGISTER_CLASS(TmoxOProced026);

namespace {
constexpr int snMaiorMediaValor = 16;
}  // namespace

void TmoxOProced026::CalcularTipo(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) {
  // The greatest months are known before the pass over the greatest stored average.
  const auto& det = Container->FcurSindExcecaoMediaDet;
  // An exception without a detail row leaves FMaior unchanged; the union's number is not used in
  // its place.
  if (!TemExcecao())
    FMaior = static_cast<std::uint8_t>(Sindicato(snMaiorMediaValor));
  else if (det && det->Active() && !det->IsEmpty())
    FMaior = static_cast<std::uint8_t>(det->Fields(3)->AsInteger());
  TmoxOProcedBaseMediaValor::CalcularTipo(ACodigoEvento, ACodigoEventoUtil, ATipo, ASinal);
}

void TmoxOProced026::CarregarDadosMedia() {
  TmoxOProcedBaseMediaValor::CarregarDadosMedia();
  CarregarDadosMediaValVar();
}

void TmoxOProced026::CarregarVetorNormal(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) {
  TmoxOBaseMedias::CarregarVetorNormal(ACodigoEvento, ACodigoEventoUtil, ATipo, ASinal);
  AIdMemCalc = -1;
  // Cleared before the window is decided, so an early return leaves 0 here.
  FDivisorTmp = 0;
  TJanelaValor janela;
  if (!DecidirJanelaValor(janela, TVariante::Proced026)) return;
  CarregarMesesValor(ACodigoEvento, ACodigoEventoUtil, ATipo, ASinal, janela, TVariante::Proced026);
}

bool TmoxOProced026::ExecutarInterno(int ACodigoEvento) { return ExecutarMediaValor(ACodigoEvento, TVariante::Proced026); }
