#pragma once
// The last pages of the import wizard: read-only grids of the terminations,
// remunerations, payments and closings that one import run staged, and the
// consultation of staged payments.
#include <optional>
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"

namespace staffdesk {

// A grid column filled from the query's column of the same name; numbers
// read 0 and texts "" when empty; `SoPositiva` dates only when later than the
// zero date; `Oculta` columns are loaded but not shown.
struct TnColunaPaginaImpXML {
  const char* Nome;
  pl::TFieldType Tipo;
  int Tamanho;
  const char* Caption;
  bool SoPositiva = false;
  bool Oculta = false;
  const char* Dicionario = "";
};

// The import run's sequence as the wizard gives it: empty (no run given)
// gives nullopt; anything but a whole number raises naming the text.
std::optional<int> SequenciaImportacaoInformada(const std::string& texto);

class TnMoxDPImportacaoeSocialXMLPagina : public pl::TnDMDovodOrozacxGrid, public pl::IWizardItem {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ConfigurarCxGrid() override;
  void Executar() override;

  void SetControl(pl::IWizardControl* controle) override;
  void Show() override;
  void Hide() override {}

  pl::TnClientDataSet& Linhas() { return nClientDataSet; }
  const std::string& SequenciaImportacao() const { return FSequenciaImportacao; }
  const std::string& DiretorioXML() const { return FDiretorioXML; }

  static constexpr const char* kSemExecucao =
      "Nenhuma execução de importação foi informada: abra esta página pelo assistente \"Executar Importação "
      "XML\" "
      "para ver o que a execução importou.";

 protected:
  virtual std::span<const TnColunaPaginaImpXML> Colunas() const = 0;
  // The query, with the run's sequence bound as :PSEQ.
  virtual const char* Consulta() const = 0;
  // The sequence when the wizard gives none (the consultation's own choice).
  virtual std::optional<int> SequenciaSemAssistente() { return std::nullopt; }
  virtual const char* MensagemSemSequencia() const { return kSemExecucao; }

  void CarregarDados();

  pl::TnClientDataSet nClientDataSet;
  pl::IWizardControl* FWizardControl = nullptr;
  std::string FSequenciaImportacao;
  std::string FDiretorioXML;
  bool FAvisadoSemSequencia = false;
};

}  // namespace staffdesk
