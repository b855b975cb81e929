#pragma once
// "Importação Dados eSocial": asks for the company and the filters of an
// eSocial data import and opens the import chosen (the XML import; the
// portal import has its own menu entry) with the values copied over.
#include <span>

#include "platform/screens/DM.h"

namespace staffdesk {

enum class TMetodoImportacao { miXML = 0, miPortal = 1 };

class TnMoxDPImportacaoeSocialBase : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  TMetodoImportacao Metodo() const { return FMetodo; }

 private:
  void ExecutarTela(const char* classe, bool copiarValores);
  TMetodoImportacao FMetodo = TMetodoImportacao::miXML;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
