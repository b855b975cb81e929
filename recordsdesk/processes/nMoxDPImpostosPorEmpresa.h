#pragma once
// The taxes per company report: the GPS, FGTS, IRRF, PIS and union
// debits the payroll generated for each company and establishment in a
// date range (recognised by their origin key), optionally with the
// companies that have none. The dataset is the report's; nothing is written.
#include <memory>
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace recordsdesk {

class TnMoxDPImpostosPorEmpresa : public pl::TnDMDovodOroza {
 public:
  TnMoxDPImpostosPorEmpresa();
  ~TnMoxDPImpostosPorEmpresa() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override;
  std::vector<std::string> GravarSaidas() override;
  pl::TnClientDataSet* Relatorio() const { return ncdsRelatorio.get(); }

 private:
  std::unique_ptr<pl::TnClientDataSet> ncdsRelatorio;
  static const pl::ParamItemDef Form[];
};

}  // namespace recordsdesk
