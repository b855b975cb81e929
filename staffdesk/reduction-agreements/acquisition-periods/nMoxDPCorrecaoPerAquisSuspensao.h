#pragma once
// Brings the open vacation acquisition periods up to date with the
// suspending leaves that began on or after 1 March 2020: each such period
// is recomputed from its leaves alone, latest first, and its commands run
// at once, so that an earlier period sees what the later ones changed. The
// whole run is one transaction.
#include <memory>
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace pl {
class TAutoExecBlockCommand;
}

namespace staffdesk {

class TnMoxDPCorrecaoPerAquisSuspensao : public pl::TnDMDovodOroza {
 public:
  TnMoxDPCorrecaoPerAquisSuspensao();
  ~TnMoxDPCorrecaoPerAquisSuspensao() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void Executar() override;

  // The selection of the periods to recompute, for the panel's filters.
  static std::string SQLPeriodos(const std::string& empresas, const std::string& contratos);

 private:
  std::unique_ptr<pl::TAutoExecBlockCommand> FBlock;
};

}  // namespace staffdesk
