#pragma once
// Step 1 of the automated run: checks, for every company of the run, the
// registration data the later steps need, and records the step's status per
// company (3 for a company with a finding, 4 for the others).
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPVerificacaoInicialAutomacao : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  // The SQL texts of the checks.
  static std::string GetSelectImportacaoESocial();
  static std::string GetSelectNumeroSocios();
  static std::string GetSelectNumeroNaoSocios();
  static std::string GetSelectPorteEmpresa();
  static std::string GetSelectEscalaSocios();
  static std::string GetSelectEscalaGeral();
  static std::string GetSelectGps();
  static std::string GetSelectEstab();
  static std::string GetSelectEmpresaInativas();

 private:
  static const pl::ParamItemDef Form[];
};

// Checks that every section switched on in a configuration has its row, and
// that a configuration by processing group names a group with companies.
// Its findings are the lines it leaves in the notice tree.
class TnMoxDPValidacaoConfiguracaoCalcAuto : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
