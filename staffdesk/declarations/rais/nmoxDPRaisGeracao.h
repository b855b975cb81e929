#pragma once
// The RAIS data of a base year: runs the RAIS generator and stores the
// establishments and employees it returns in RAISREG1 and RAISREG2, not yet
// delivered.
#include <memory>
#include <span>
#include <string>

#include "staffdesk/declarations/DeclaracaoTela.h"

class TmoxORais;
class TRais;

namespace staffdesk {

class TnmoxDPRaisGeracao : public TnDMDeclaracao {
 public:
  TnmoxDPRaisGeracao();
  ~TnmoxDPRaisGeracao() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void Refresh() override;
  void ValidarDado() override;
  void Executar() override;

 private:
  void DoProcess();
  std::unique_ptr<TmoxORais> FSou;
};

}  // namespace staffdesk
