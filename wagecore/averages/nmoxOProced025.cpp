/*
 * Averages earlier months' values by passing the Proced025 variant to the shared routines of the
 * value base class, which decide the window, load the months and calculate the result.
 */
#include "wagecore/averages/nmoxOProced025.h"

#include "platform/core/ClassRegistry.h"

PL_REGISTER_CLASS(TmoxOProced025);

void TmoxOProced025::CarregarDadosMedia() {
  TmoxOProcedBaseMediaValor::CarregarDadosMedia();
  CarregarDadosMediaValVar();
}

void TmoxOProced025::CarregarVetorNormal(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) {
  TmoxOBaseMedias::CarregarVetorNormal(ACodigoEvento, ACodigoEventoUtil, ATipo, ASinal);
  AIdMemCalc = -1;
  TJanelaValor janela;
  // Without a window no month is loaded, and AIdMemCalc stays at -1.
  if (!DecidirJanelaValor(janela, TVariante::Proced025)) return;
  CarregarMesesValor(ACodigoEvento, ACodigoEventoUtil, ATipo, ASinal, janela, TVariante::Proced025);
}

bool TmoxOProced025::ExecutarInterno(int ACodigoEvento) { return ExecutarMediaValor(ACodigoEvento, TVariante::Proced025); }
