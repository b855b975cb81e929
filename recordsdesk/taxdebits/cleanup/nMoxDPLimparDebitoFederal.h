#pragma once
// "Limpar Débitos Federais": the clean-up of the federal debits (DCTFWeb and
// IRRF) generated for the selected companies in a period, with the credits
// linked to them. Also run by the IRRF calculation ("AutoClean").
#include <span>
#include <string>

#include "recordsdesk/taxdebits/cleanup/nMoxDPLimparDebitoBase.h"

class TnMoxDPLimparDebitoFederal : public TnMoxDPLimparDebitoBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void ValidarDado() override;
  void Executar() override;

  // The tax code (and variation, when given) belongs to the federal tax groups.
  static bool ImpostoFederal(const std::string& codigoImposto, const std::string& variacaoImposto);

 protected:
  std::string GetNomeTabelaDebito() override { return "DEBITOFEDERAL"; }
  std::string GetNomeTabelaCredito() override { return "CREDITOFEDERAL"; }
  std::string GetNomeTabelaCreditoIndev() override { return "CREDITOINDEVFEDERAL"; }
  std::string GetCampoChaveDebito() override { return "CHAVEDEBITOFED"; }
  // The credits of the generated debits go with them (AntesDeletar), so they
  // do not hold the holder back.
  bool VerificarPagamentoDebitos(int, int, int, int) override { return false; }
  void AntesDeletar(int codigoEmpresa, int codigoEstab, int codigoFuncContr, int codigoTerc) override;

 private:
  static const pl::ParamItemDef Form[];
};
