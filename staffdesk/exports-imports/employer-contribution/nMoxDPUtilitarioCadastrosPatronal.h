#pragma once
// "Opção Cálculo Patronal": switches companies to the employer-contribution
// calculation by the eSocial rule table from a competence on (the start
// competence recorded, the earlier calculations and tax allocations thrown
// away and rebuilt from the allocations and GPS tables, the FAP and RAT
// rates of the accepted eSocial closings loaded), or reverts the switch of
// one company.
#include <memory>
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnMoxDPUtilitarioCadastrosPatronal : public pl::TnDMDovodOroza {
 public:
  TnMoxDPUtilitarioCadastrosPatronal();
  ~TnMoxDPUtilitarioCadastrosPatronal() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CODIGOEMPRESA"; }
  static int PegarTipoObjeto() { return 3; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  // The revert of the one company selected (the tool button).
  void actMEstornar();
  // The web editions' revert: the company text and its start competence.
  std::string ExecutarnActReverterConfigCloudAjax(const std::string& ACodigoEmpresa, pl::TDateTime ACompet);

 private:
  // The " AND ..." condition of FEmpresa on CODIGOEMPRESA with a prefix.
  std::string Filtro(const char* prefixo = "") const;
  void LerConfiguracao();
  void AplicarEmpresa();
  void CarregarFAP(bool estab);
  void Reverter();

  std::unique_ptr<pl::TnClientDataSet> FCDSCFGEmpresaMOX;
  std::string FEmpresa;
  pl::TDateTime FDataConfig = 0;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
