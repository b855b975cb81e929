#pragma once
// Payroll loans of the worker-credit programme (e-consignado): the
// government's file read into a grid of the loans whose employer and worker
// match an establishment and a contract of the company, then, on
// "Persistir", recorded as vouchers with the instalment of the period's
// competence through the voucher service.
#include <memory>
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"

class TnMoxUtilValeParams;

namespace staffdesk {

class TnMoxDPImportacaoeConsignado : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  TnMoxDPImportacaoeConsignado();
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;
  // "Persistir".
  void nActPersistirDadosExecute();

  pl::TnClientDataSet& nClientDataSetDadosArquivo() { return FDados; }

 private:
  static const pl::ParamItemDef Form[];
  void CriarCampos();
  std::unique_ptr<TnMoxUtilValeParams> ParametrosDaLinha();
  pl::TnClientDataSet FDados;
};

}  // namespace staffdesk
