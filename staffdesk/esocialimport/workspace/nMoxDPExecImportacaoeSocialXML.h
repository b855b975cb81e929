#pragma once
// The import execution step: one run reads the company's downloaded packages
// (or a local folder) through the folder reader into the staging tables under
// a new import sequence number, fills the relation rows, runs the automatic
// relations and the rubric checks, and offers the archive of the XMLs that
// failed. First step "Execução" of the wizard "Executar Importação XML".
#include <cstdint>
#include <span>
#include <string>

#include "platform/screens/DM.h"
#include "platform/screens/Wizard.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

class TnMoxDPExecImportacaoeSocialXML : public pl::TnDMDovodOroza, public pl::IWizardItem {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  // Saves the archive of failed XMLs into a folder the user picks.
  void ActDownloadErrosExecute();

  void SetControl(pl::IWizardControl* controle) override;
  void Show() override {}
  void Hide() override;

  int SequenciaImportacao() const { return FSequenciaImportacao; }
  const std::string& DiretorioArquivosComErroZip() const { return FDiretorioArquivosComErroZip; }
  bool DownloadErrosVisivel();

  // The greatest import sequence number of the staging tables (0 when none).
  static int MaiorSequenciaImportacao();
  // A new import sequence number: reserved from the database's sequence and
  // never below the staging tables' greatest plus one (1 when empty).
  static int NovaSequenciaImportacao();

  static constexpr const char* kEventos = "1030;2206;2306;2230;2205;2220;2221;1010;2299;2210;1200;1210;2399;1299";

 private:
  void ExecutarLeitor();
  void PreencherRelacoes(pl::TnAviso& avisos);
  pl::TnToolButton& ActDownloadErros();

  pl::IWizardControl* FWizardControl = nullptr;
  int FSequenciaImportacao = -1;
  std::string FDiretorio;
  std::string FDiretorioArquivosComErroZip;
  int AEmpresaDownload = 0;
};

}  // namespace staffdesk
