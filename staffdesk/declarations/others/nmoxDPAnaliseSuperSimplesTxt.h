#pragma once
// The Super Simples analysis file: the employer's totals of contribution
// base, INSS, FGTS and FGTS termination fine per company and month, taken
// from the registration plug-in's Super Simples analysis process.
#include <memory>
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnmoxDPAnaliseSuperSimplesTxt : public pl::TnDMDovodOroza {
 public:
  TnmoxDPAnaliseSuperSimplesTxt();
  ~TnmoxDPAnaliseSuperSimplesTxt() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
  bool PreparaNomeArquivo();
  std::string GerarDados(pl::TnClientDataSet& dados, pl::TnClientDataSet& empresas);

  std::unique_ptr<pl::TnClientDataSet> cdsSupSimpMatriz;
  std::string ADiretorio;
  std::string ANomeArquivo;
  std::string FArq;
};

}  // namespace staffdesk
