#pragma once
// The intermittent calculation of one company, convocation and competence:
// creates the month's missing receipts, refreshes their eSocial marks, orders
// the events and runs the payroll calculation of type 40 on the receipts.
#include <memory>
#include <span>

#include "platform/screens/DM.h"

class TCalculoFolha;

namespace staffdesk {

class TnmoxDPCalculoIntermitente : public pl::TnDMDovodOroza {
 public:
  TnmoxDPCalculoIntermitente();
  ~TnmoxDPCalculoIntermitente() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

  // The runner of the last run (kept for its notifications).
  TCalculoFolha* Calculo() const { return FCalculo.get(); }

 private:
  static const pl::ParamItemDef Form[];
  void GerarRecibos();
  void AtualizarESocial();
  void Calcular();

  std::unique_ptr<TCalculoFolha> FCalculo;
};

}  // namespace staffdesk
