#pragma once
// The federal activity (CNAE) and the reason of every contract's current
// legal-history row, corrected in a grid and written back row by row.
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

class TnmoxDPFuncCNAE : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CODIGOEMPRESA"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void actGravarExecute(void* sender = nullptr) override;
  void actCancelarExecute(void* sender = nullptr) override;

  pl::TnClientDataSet& Grade() { return grade_; }
  // The row's values as shown, joined by "|".
  static std::string Assinatura(const pl::TnClientDataSet& ds);
  // The row differs from what was read or last written (painted green).
  static bool Alterada(const pl::TnClientDataSet& ds);

 private:
  static const pl::ParamItemDef Form[];
  pl::TnClientDataSet grade_{"Configuração"};
  int empresa_ = 0;
  bool carregando_ = false;
};

}  // namespace staffdesk
