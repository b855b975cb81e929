#pragma once
// Persistence of the staged S-2230 leaves: the active company's staged leaves
// with their related payroll situation, completed in the grid (end date,
// acquisition period, medical-leave days) and stored row by row as a payroll
// leave or, for a vacation, a vacation receipt, each with the eSocial
// transaction of its imported receipt.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaHistoricoImpXML.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

class TnMoxDPPersistenciaAfastamentoImpXML : public pl::TnDMDovodOrozacxGrid, public pl::IWizardItem {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  void SetControl(pl::IWizardControl* controle) override;
  void Show() override { Executar(); }
  void Hide() override {}

  void GravarSelecionados();
  pl::TnClientDataSet& Linhas() { return linhas_; }
  std::string PegarOrigem() const;
  // A vacation leave: payroll situation 2 or eSocial leave code 15.
  bool EhFerias() const;

 private:
  void CarregarRegistros();
  void ValidarMarcacao(pl::TField& campo);
  void CalcularDias();
  void GravarAfastamento();
  void GravarReciboFerias();
  void AtualizarStaging(const char* colunaStatus);
  std::int64_t InserirNovaTransacao(const std::string& recibo);
  int Inteiro(const char* campo) const;
  std::string Texto(const char* campo) const;
  pl::Variant Data(const char* campo) const;

  pl::TnClientDataSet linhas_;
  pl::IWizardControl* FWizardControl = nullptr;
  std::unique_ptr<TnMoxGerenciadorSelecionador> FGerenciadorSelecionador;
  bool validando_ = false;
};

}  // namespace staffdesk
