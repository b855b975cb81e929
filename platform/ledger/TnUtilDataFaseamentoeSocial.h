#pragma once
// The official eSocial phasing calendar (ESOCIALFASEAMENTO): from which date
// each phasing group of an environment generates and sends each type of
// event (1 table, 2 non-periodic, 3 periodic).
#include <string>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"

namespace pl {

class TnUtilDataFaseamentoeSocial {
 public:
  // The calendar's date for the group and event type (0 when none).
  static TDateTime DataFaseamento(int tipoAmbiente, int faseamento, int tipoEvento);
  // The group may generate events of the type at the date: its calendar
  // date is not after it.
  static bool AtendeFaseamento(int tipoAmbiente, int faseamento, TDateTime data, int tipoEvento);
  // The group may send events of the type at the date (the calendar date
  // is not after the date, nor after today).
  static bool AtendeFaseamentoEnvio(int tipoAmbiente, int faseamento, TDateTime data, int tipoEvento);
};

// The process's phasing calendar object.
TnUtilDataFaseamentoeSocial& ControleDataFaseamentoeSocial();

}  // namespace pl
