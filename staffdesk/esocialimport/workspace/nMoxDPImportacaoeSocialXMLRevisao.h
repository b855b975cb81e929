#pragma once
// The review steps of the import wizard: one read-only grid per event kind
// with the rows that one import run staged (jobs, rubrics, contract
// histories, leaves, registration changes, dependants, exams, CATs).
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"

namespace staffdesk {

// A grid column: filled from the staging column of its name (or `Origem`);
// numbers read 0 and texts "" when empty; `SoPositiva` dates only when later
// than the zero date.
struct TnColunaRevisao {
  const char* Nome;
  pl::TFieldType Tipo;
  int Tamanho;
  const char* Caption;
  bool Oculta;
  bool SoPositiva;
  const char* Origem;
};

class TnMoxDPImportacaoeSocialXMLRevisao : public pl::TnDMDovodOrozacxGrid, public pl::IWizardItem {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  void SetControl(pl::IWizardControl* controle) override;
  void Show() override;
  void Hide() override {}

  // The import sequence whose rows the step shows; empty (outside the
  // wizard) shows the latest import's.
  void SetSequenciaImportacao(std::string s) { FSequenciaImportacao = std::move(s); }
  pl::TnClientDataSet& Linhas() { return nClientDataSet; }

 protected:
  virtual std::span<const TnColunaRevisao> Colunas() const = 0;
  virtual const char* Tabela() const = 0;
  virtual const char* Ordem() const = 0;

 private:
  void CarregarRegistros();

  pl::TnClientDataSet nClientDataSet;
  pl::IWizardControl* FWizardControl = nullptr;
  std::string FSequenciaImportacao;
};

}  // namespace staffdesk
