#pragma once
// "Importar Portal eSocial": checks the digital certificate against the
// company, starts the step control of the run, shows the manager with the
// browser until the run ends and then the results of the company's steps
// ("Resultados").
#include <memory>
#include <span>
#include <string>

#include "platform/screens/DM.h"
#include "platform/screens/DesktopServices.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

// The desktop services of the portal screens: a test's, else those that read
// the certificates of the configured folder.
pl::TnDesktopServices& ServicosDesktopPortal();

// A worker's registration number as eSocial takes it: up to 30 letters,
// digits and ". - / _"; an empty one is accepted.
bool EhMatriculaValida(std::string_view matricula);

class TnMoxDPImportacaoeSocialPortal : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;
  void actExecutarExecute() { Executar(); }
  void actExecutarReverterProcesso();
  // Opens the results screen for the company and runs it.
  void AbrirResultados();

 private:
  void AplicarOutorga();
  int Empresa() const;

  // The certificate checked: its serial and subject name.
  std::string FCertificadoSerial;
  std::string FCertificadoNome;
  static const pl::ParamItemDef Form[];
};

class TnMoxDPImportacaoeSocialResultados : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  // The text of the query for the items' values.
  std::string MontarSQL() const;
  const pl::TnClientDataSet* Etapas() const { return FFormDetalhe.get(); }

 private:
  std::unique_ptr<pl::TnClientDataSet> FFormDetalhe;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
