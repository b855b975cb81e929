#pragma once
// "Importação Dados eSocial" (checks): lists, in the message tree, the
// configuration rows a company lacks before its eSocial data is imported.
#include <memory>
#include <span>
#include <string>

#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

class TnMoxDPImportacaoeSocialXMLValidacoes : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void Executar() override;
  // The company to import may not be registered yet: the screen's own checks
  // say which of its tables lacks it.
  bool ConferirSelecaoDoItem(const pl::TnpqParamItem&) const override { return false; }

 private:
  // Adds `mensagem` to `aviso` when `tabela` has no row of the company
  // (plus the extra condition).
  void Verificar(const char* tabela, const char* condicaoExtra, pl::TnAviso& aviso, const char* mensagem) const;

  int FCodigoEmpresa = 0;
  std::unique_ptr<pl::TnAviso> FErroEmpresa;
  std::unique_ptr<pl::TnAviso> FErroEmpresaMOX;
  std::unique_ptr<pl::TnAviso> FErroEstabMOX;
  std::unique_ptr<pl::TnAviso> FErroESocialCFG;
  std::unique_ptr<pl::TnAviso> FErroEmpresaMOXOpcao;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
