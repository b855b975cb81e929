#pragma once
// "Duplicação" of the vouchers: every voucher of one date (of a processing
// group, companies or contracts) copied to another date, its instalments
// moved to consecutive competences from a given one; each voucher with its
// instalments is copied whole or not at all.
#include <memory>
#include <span>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"

namespace staffdesk {

class TnmoxDPValeDupl : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void Refresh() override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
  void DuplicarVales();

  std::unique_ptr<pl::TnClientDataSet> cVale, cValeParcela;
};

}  // namespace staffdesk
