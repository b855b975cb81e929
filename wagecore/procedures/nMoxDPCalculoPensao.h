#pragma once
// Alimony test screen: the income tax of an alimony that is a percentage of
// the pay net of tax, typed by hand or filled by the alimony procedure, which
// creates this module by class name and reads "pValorIRRF" back.
#include <memory>
#include <span>
#include <string>

#include "platform/screens/DM.h"

class TnIteracaoPensaoIRRF;

class TnMoxDPCalculoPensao : public pl::TnDMDovodOroza {
 public:
  TnMoxDPCalculoPensao();
  ~TnMoxDPCalculoPensao() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void Executar() override;

  // The iteration behind the panel (kept between runs with its band cursor).
  TnIteracaoPensaoIRRF& Iteracao() { return *FIteracao; }

 private:
  std::unique_ptr<TnIteracaoPensaoIRRF> FIteracao;
  static const pl::ParamItemDef Form[];
};
