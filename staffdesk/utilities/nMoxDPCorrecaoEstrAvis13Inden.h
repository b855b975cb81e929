#pragma once
// "Correção Eventos Aviso e 13o Ind. e Eventos Lic. Maternidade": switches
// the INSS incidences of the notice, 13th-salary-on-notice and maternity
// events between adding to the INSS base and being left out of it, then
// rebuilds the stored calculation order of the events.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPCorrecaoEstrAvis13Inden : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void Executar() override;
  // The warning shown before anything is changed.
  static std::string RetornarMensagem();

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
