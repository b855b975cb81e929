#pragma once
// The files of automated runs registered for the document portal: listed by
// configuration, company, guide type, status and competence, opened, and sent
// again when ticked. A screen of its own and the last page of the execution
// wizard ("Enviar para o Fendo").
#include <memory>
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"
#include "platform/screens/Wizard.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnMoxDPEnviarFendoArquivosCalculo : public pl::TnDMDovodOroza, public pl::IWizardItem {
 public:
  TnMoxDPEnviarFendoArquivosCalculo();
  ~TnMoxDPEnviarFendoArquivosCalculo() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  void actFiltrarExecute();
  void actEnviarExecute();
  void actAbrirArquivoExecute();

  // IWizardItem
  void SetControl(pl::IWizardControl* controle) override;
  void Show() override;
  void Hide() override {}

  pl::TnClientDataSet& Grade() { return *nClientDataSet; }

 private:
  void RecarregarGrade();
  void Filtrar();
  std::string Filtro() const;
  int CodigoConfig() const;
  pl::TDateTime Compet() const;

  std::unique_ptr<pl::TnClientDataSet> nClientDataSet;
  pl::IWizardControl* FWizardControl = nullptr;
  std::string FArquivoPacote;  // the path of the current row used for unpacking

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
