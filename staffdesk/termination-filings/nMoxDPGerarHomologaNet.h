#pragma once
// The HomologNet files of the terminations of a period: one XML file per
// group of terminations with the same initial data, and a summary text.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPGerarHomologaNet : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  // No selection of the module filter is required: companies and contracts
  // are chosen on the panel.
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

 private:
  void Erro(const std::string& texto);
  pl::TnNoMsg NoRescisoes();

  std::string FCodigoEmpresa, FCodigoFuncContr, FDiretorio, FCfgNomeArq;
  pl::TDateTime FDataInicial = 0, FDataFinal = 0;
  int FCalculoFaltas = 0;
  bool FFalhou = false;
  pl::TnNoMsg FMsgErro = 0, FMsgRescisao = 0, FMsgArquivo = 0;
  int FContadorNome = 0;
};

}  // namespace staffdesk
