#pragma once
// Copies the company-level accounting settings (TABCTBEMP) of one company
// and accounting-table group to other companies, or to another group of the
// same company. The destination's rows of that group are replaced: the
// clearing and the copy run in one transaction, so a failing copy leaves
// every destination as it was.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPTabCtbEmpDupl : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void AntesExecutareAbrirTransacao() override;
  void Executar() override;

 private:
  int FCodigoEmpresa = 0;
  // The destination text, then the condition built from it.
  std::string FCodigoEmpresaDestino;
  int FCodigoGrupoTabelaContabilOrigem = 0;
  int FCodigoGrupoTabelaContabilDestino = 0;
  bool FEmpresaOrigemEDestinoEhIgualEGrupoDiferente = false;
  // The user agreed to clear the destinations' rows of the group.
  bool FLimparDestino = false;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
