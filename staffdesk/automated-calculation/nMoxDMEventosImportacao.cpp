// The data modules that store imported event lines: calculated events of a
// period, vacation-receipt events and termination events.
// Substituto: the registers of these events belong to the event-entry
// screens; here each keeps only the storing of an imported line into its
// table, keyed by the layout's index.
#include "platform/core/ClassRegistry.h"
#include "platform/screens/ImportarDados.h"

namespace staffdesk {

class TnMoxDMCalculoEvento : public pl::TnDMDestinoImportacao {
 public:
  std::string Tabela() const override { return "CALCULOEVENTO"; }
};

class TnMoxDMFeriasEvento : public pl::TnDMDestinoImportacao {
 public:
  std::string Tabela() const override { return "FERIASEVENTO"; }
};

class TnMoxDMRescisaoEvento : public pl::TnDMDestinoImportacao {
 public:
  std::string Tabela() const override { return "RESCISAOEVENTO"; }
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDMCalculoEvento);
PL_REGISTER_CLASS(staffdesk::TnMoxDMFeriasEvento);
PL_REGISTER_CLASS(staffdesk::TnMoxDMRescisaoEvento);
