#pragma once
// Deletion of an employee contract with everything that depends on it,
// after the eSocial checks, generating the exclusions the government's
// records need; medical reports and cheques stay without the contract.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"
#include "staffdesk/contractutil/nMoxExcluirFuncESocial.h"
#include "staffdesk/contractutil/nMoxTabelasContrato.h"

namespace pl {
class TnCopiarTabelas;
}

namespace staffdesk {

class TnMoxDPExcluirFunc : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  TnMoxDPExcluirFunc();
  ~TnMoxDPExcluirFunc() override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  // Writes the rows the deletion would remove into the folder.
  virtual std::vector<std::string> Exportar(const std::string& pasta);
  // Run by the engine inside the deletion, before any row goes.
  virtual void ExcluirDados();
  // Run after the rows went, in the deletion's transaction: the eSocial
  // events the worker's payroll no longer bears, and the exclusions of the
  // contract's admission.
  void DepoisDeExcluir();

  pl::TnCopiarTabelas& Engine() { return *FEC; }
  // The user agreed to exclude the preliminary registration sent to eSocial.
  bool FExcluirS2190 = false;
  // The user kept the preliminary registration ("Não").
  bool FManterPreliminar = false;
  // What the deletion did on eSocial, for the summary.
  std::vector<std::string> FMensagenseSocial;

 private:
  void FiltrosContrato();
  int Empresa() const;
  int Contrato() const;
  std::unique_ptr<pl::TnCopiarTabelas> FEC;
  std::unique_ptr<TnMoxExcluirFuncESocial> FeSocial;  // from ExcluirDados to DepoisDeExcluir
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
