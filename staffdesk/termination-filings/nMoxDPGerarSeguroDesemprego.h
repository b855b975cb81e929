#pragma once
// The unemployment-insurance request file of the employees dismissed in a
// period, for the government's SD web service.
#include <memory>
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace pl {
class TGeneratorFile;
}

namespace staffdesk {

class TnMoxDPGerarSeguroDesemprego : public pl::TnDMDovodOroza {
 public:
  TnMoxDPGerarSeguroDesemprego();
  ~TnMoxDPGerarSeguroDesemprego() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  // The file's name: the NOMEARQSDWEB pattern of the options, or
  // "Desligamentos_" + mmyyyy of the initial date, with ".SD".
  std::string NomeArquivo(pl::TDateTime dataInicial) const;

 private:
  std::unique_ptr<pl::TGeneratorFile> FGeneratorFile;
};

}  // namespace staffdesk
