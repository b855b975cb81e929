#pragma once
// The tax debits of a competence for an outside system: one line per IRRF,
// GPS, union contribution, FGTS and PIS debit of the companies, in the file
// "IMP" + year + month + ".MOX".
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPExportImposto : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Refresh() override;
  void ValidarDado() override;
  void Executar() override;
  // The statement of the debits for the types ("1;2;3;4;5") and companies.
  virtual std::string MontarSQL(const std::string& tipos, const std::string& empresas, pl::TDateTime compet) const;

 private:
  static const pl::ParamItemDef Form[];
  void DoProcess();
  std::string FTipoImposto;
  std::string FPastaArq;
};

}  // namespace staffdesk
