#pragma once
// The "Registros" step of the admission import wizard: the admissions read
// in step 1, with their status (0 not processed, 1 failed, 2 persisted);
// "Gravar" persists the selected ones as pre-admissions.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"

namespace staffdesk {

class TnMoxDPManutImportacaoeSocialXMLAdmissao;

// Appends to the grid one row per listed admission that passes the CPF
// filter (compared as CPFs) and the admission-date filters (0 does not
// filter), with status and nationality 0; `porLinha` fills what a screen adds
// of its own before the row is posted.
void CarregarAdmissoesListadas(pl::TnClientDataSet& ds, const std::string& filtroCpf, pl::TDateTime dataIni,
                               pl::TDateTime dataFim,
                               const std::function<void(pl::TnClientDataSet&)>& porLinha = {});

class TnMoxDPRegImportacaoeSocialXMLAdmissao : public pl::TnDMDovodOrozacxGrid, public pl::IWizardItem {
 public:
  // The hint of an action or grid column, and the web style of an action
  // ("" when it has none).
  static std::string Dica(const std::string& nome);
  static std::string Estilo(const std::string& acao) { return acao == "ActAbrirAdmissao" ? "btn-grid-green" : ""; }
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }

  // "Gravar as admissões listadas": with "1" a run ticks every listed
  // admission not yet persisted and persists them ("Gravar"), so that the
  // wizard runs to the end without a window.
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  void SetControl(pl::IWizardControl* controle) override;
  void Show() override;
  void Hide() override {}

  void ActionGravarExecute();
  void ActionTelaManutencaoExecute();
  // Saves the error archive of the last persistence into a chosen folder.
  void ActDownloadErrosExecute();
  // Opens the payroll's admission wizard over the current row.
  void ActAbrirAdmissaoExecute();
  // Shows the maintenance screen over the selected rows; its ShowModal
  // unless replaced.
  std::function<void(TnMoxDPManutImportacaoeSocialXMLAdmissao&)> MostrarManutencao;
  // The cards: rows by status, with status 0 showing the rest.
  int NaoProcessados() const { return FNaoProcessados; }
  int Manutencao() const { return FManutencao; }
  int Sucesso() const { return FSucesso; }
  void FiltrarPorStatus(int status);

  pl::TnClientDataSet& Linhas() { return nClientDataSet; }
  void SetFiltros(std::string cpf, pl::TDateTime inicio, pl::TDateTime fim) {
    FFiltroCPF = std::move(cpf);
    FFiltroDataIniAdmissao = inicio;
    FFiltroDataFimAdmissao = fim;
  }
  const std::string& DiretorioArquivosComErroZip() const { return FDiretorioArquivosComErroZip; }

 private:
  void AtualizarContadores();
  void AtualizarCards();

  pl::TnClientDataSet nClientDataSet;
  pl::IWizardControl* FWizardControl = nullptr;
  std::string FDiretorioXML, FDiretorioArquivosComErroZip, FFiltroCPF;
  pl::TDateTime FFiltroDataIniAdmissao = 0, FFiltroDataFimAdmissao = 0;
  int FNaoProcessados = 0, FManutencao = 0, FSucesso = 0;
  // The packages the read fetched from the download centre (company,
  // period), marked imported once every listed admission is persisted.
  std::vector<std::pair<int, int>> FPacotesLidos;
};

}  // namespace staffdesk
