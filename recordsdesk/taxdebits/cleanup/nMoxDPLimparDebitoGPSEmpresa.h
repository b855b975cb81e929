#pragma once
// The clean-up of the GPS debits generated for companies and establishments
// in a period, with the credits and INSS compensations hanging on them. Run
// by class name by the GPS conversion correction of the utilities.
#include <span>
#include <string>

#include "recordsdesk/taxdebits/cleanup/nMoxDPLimparDebitoBase.h"

class TnMoxDPLimparDebitoGPSEmpresa : public TnMoxDPLimparDebitoBase {
 public:
  // Created by class name only: no menu entry of its own.
  static void GerarPrincAction(const pl::TnClassInfo&, pl::TnActionList&, const pl::TnNotifyEvent&) {}
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override;

 protected:
  std::string GetNomeTabelaDebito() override { return "DEBITOGPS"; }
  std::string GetNomeTabelaCredito() override { return "CREDITOGPS"; }
  std::string GetNomeTabelaCreditoIndev() override { return "CREDITOINDEVGPS"; }
  std::string GetCampoChaveDebito() override { return "CHAVEDEBITOGPS"; }

 private:
  static const pl::ParamItemDef Form[];
};
