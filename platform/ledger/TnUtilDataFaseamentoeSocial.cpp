/*
 * Tells whether a phasing group's start date has been reached, for generating and for sending
 * events. Both checks get the date through DataFaseamento, and the class keeps no state.
 */
#include "platform/ledger/TnUtilDataFaseamentoeSocial.h"

#include "platform/core/DateUtils.h"
#include "platform/ledger/eSocialSST.h"

namespace pl {

TDateTime TnUtilDataFaseamentoeSocial::DataFaseamento(int tipoAmbiente, int faseamento, int tipoEvento) {
  return PegarDataFaseamento(tipoAmbiente, faseamento, tipoEvento);
}

bool TnUtilDataFaseamentoeSocial::AtendeFaseamento(int tipoAmbiente, int faseamento, TDateTime data,
                                                   int tipoEvento) {
  const TDateTime inicio = DataFaseamento(tipoAmbiente, faseamento, tipoEvento);
  // 0 stands for no calendar date and must be ruled out first, since it would otherwise pass as a
  // very early start.
  return inicio != 0 && inicio <= DateOf(data);
}

bool TnUtilDataFaseamentoeSocial::AtendeFaseamentoEnvio(int tipoAmbiente, int faseamento, TDateTime data,
                                                        int tipoEvento) {
  // A future date can pass the first test, so the start is also compared with today.
  return AtendeFaseamento(tipoAmbiente, faseamento, data, tipoEvento) &&
         DataFaseamento(tipoAmbiente, faseamento, tipoEvento) <= DataAtual();
}

TnUtilDataFaseamentoeSocial& ControleDataFaseamentoeSocial() {
  static TnUtilDataFaseamentoeSocial c;
  return c;
}

}  // namespace pl
