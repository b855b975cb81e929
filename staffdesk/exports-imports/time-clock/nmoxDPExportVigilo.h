#pragma once
// The employee register and the leaves handed to an outside time clock in
// the file "TExPonto.txt": ";"-separated records 00 to 06 in its older
// versions, a fixed-width dump in the standard one.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnmoxDPExportVigilo : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Refresh() override;
  void ValidarDado() override;
  void Executar() override;
  bool EhExportacaoPadrao();

 private:
  static const pl::ParamItemDef Form[];
  void DoProcess();
  void ExportacaoPadrao();
  std::string FPastaArq;
};

}  // namespace staffdesk
