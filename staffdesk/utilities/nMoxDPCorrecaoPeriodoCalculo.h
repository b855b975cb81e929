#pragma once
// "Correção Período de Cálculo": renumbers the calculation periods of the
// chosen companies (or of all) so that their codes run 1, 2, 3 ... in the
// order of payment date and calculation kind, or moves one period code to
// another. A moved period carries every row keyed by it.
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"

namespace staffdesk {

// The tables keyed by company and calculation period whose rows follow a
// period moved to another code (besides the period itself, its employee
// rows and the accounting entries, which the move handles on its own).
const std::vector<std::string>& TabelasDoPeriodoCalculo();

// Moves the period of company `empresa` from code `origem` to `destino`
// (destino free) in the current transaction.
void MoverPeriodoCalculo(int empresa, int origem, int destino);

class TnMoxDPCorrecaoPeriodoCalculo : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
  void AplicarRegras();
  int FPeriodos = 1, FReclassificar = 1, FDestino = 0, FOrigem = 0;
  std::string FEmpresas;
  bool FAjustando = false;
};

// "Duplicar Períodos de Cálculo com base em Outra Empresa": copies into the
// active company the periods another company has in a range of competences.
class TnMoxDPDuplicarPeriodoCalculo : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
