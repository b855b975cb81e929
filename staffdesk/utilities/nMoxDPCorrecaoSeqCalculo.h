#pragma once
// "Correção Sequência de Cálculo": for every chosen company the period of
// its latest competence, in a grid the clerk may change or untick; saving
// writes the period code into the calculation sequence of that period's
// employee rows and resets every larger sequence of the company.
#include <memory>
#include <span>

#include "platform/screens/Variantes.h"

namespace pl {
class TnClientDataSet;
class TnDMCatalogo;
}

namespace staffdesk {

class TnMoxDPCorrecaoSeqCalculo : public pl::TnDMDovodOrozaTab {
 public:
  TnMoxDPCorrecaoSeqCalculo();
  ~TnMoxDPCorrecaoSeqCalculo() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void actGravarExecute(void* sender = nullptr) override;
  void actCancelarExecute(void* sender = nullptr) override;
  // The "Renumerar" button on the current row.
  void SetarRenumerar();

 private:
  static const pl::ParamItemDef Form[];
  void Gravar();
  std::unique_ptr<pl::TnClientDataSet> FLinhas;
  int FPeriodoAnterior = 0;
  bool FCarregando = false;
};

// "Ajuste de Ordem de Cálculo": the calculation order of every contract of
// one employee in a competence (own, other companies', held outside),
// edited in a grid and saved in one transaction.
class TnMoxDPAjusteOrdemCalculo : public pl::TnDMDovodOrozaTab {
 public:
  TnMoxDPAjusteOrdemCalculo();
  ~TnMoxDPAjusteOrdemCalculo() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void actGravarExecute(void* sender = nullptr) override;

 private:
  static const pl::ParamItemDef Form[];
  std::unique_ptr<pl::TnClientDataSet> FLinhas;
};

}  // namespace staffdesk
