#pragma once
// "Diferença de Eventos-Férias e 13° Salário": the vacation and 13th-salary
// event differences a calculation stored for one company and period, grouped
// and summed per employee, and printed. It only reads.
#include <span>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

class TnmoxDPCalculoEventoDif : public pl::TnDMDovodOrozacxTab {
 public:
  TnmoxDPCalculoEventoDif();

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void ImprimirConsulta();

 private:
  // The result, and the footer of each employee group (the sum of Valor).
  pl::TnClientDataSet FDados{"CalculoEventoDif"};
  pl::TnClientDataSet FTotais{"Totais"};
  pl::TnToolButton* FActionPrint = nullptr;
  // The printed page header lines.
  std::vector<std::string> FCabecalho;
  pl::TnClientDataSet FCabecalhoDs{"Cabecalho"};

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
