#pragma once
// Records page of the admission import in the cloud edition: reruns the
// import with the execution page's parameters, shows one row per admission
// read, lets the clerk complete the payroll codes the XML cannot give and
// saves each row as a pre-admission (status 0 not processed, 1 failed,
// 2 saved).
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"

namespace staffdesk {

class TnMoxDPPersistenciaImpXMLAdmissao : public pl::TnDMDovodOrozacxGrid, public pl::IWizardItem {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;

  void SetControl(pl::IWizardControl* controle) override;
  void Show() override;
  void Hide() override {}

  void ActSalvarProcessoExecute() { SalvarRegistros(false); }
  void ActSalvarTodosExecute() { SalvarRegistros(true); }

  pl::TnClientDataSet& Linhas() { return nClientDataSetAdmissao; }
  // Fills the grid from the admission list with the current filters.
  void CarregarAdmissoes();
  // The run parameters as stored in each row, and their reading back.
  std::string ParametrosJSON() const;
  void LerParametrosJSON(const std::string& texto);
  const std::string& Diretorio() const { return FDiretorioXML; }
  void SetDiretorio(std::string d) { FDiretorioXML = std::move(d); }
  void SetFiltros(std::string cpf, pl::TDateTime inicio, pl::TDateTime fim) {
    FFiltroCPF = std::move(cpf);
    FFiltroDataIniAdmissao = inicio;
    FFiltroDataFimAdmissao = fim;
  }
  const std::string& DiretorioArquivosComErroZIP() const { return FDiretorioArquivosComErroZIP; }
  // The file "Salvar Todos" hands back: the error archive copied into the
  // run's output folder ("" when the last save left none).
  const std::string& ArquivoRetornoSalvarTodos() const { return FArquivoRetorno; }
  // The cards: rows by status (0 not processed, 1 pending, 2 saved).
  // The cards over the grid: the name of their value label, their text and
  // title, and the expression whose sum over the rows is the value.
  struct TnCard {
    const char* Nome;
    const char* Texto;
    const char* Titulo;
    const char* Expressao;
  };
  static const std::array<TnCard, 3>& Cards();
  // The hint of an action ("" when it has none).
  static std::string Dica(std::string_view acao);
  int NaoProcessados() const { return FCards[0]; }
  int Pendentes() const { return FCards[1]; }
  int Sucesso() const { return FCards[2]; }

 private:
  void ExecutarImportacao();
  bool AplicarManutencao();
  void SalvarRegistros(bool todos);
  void AtualizarStatus(int status, const std::string& mensagem);
  // The look-up descriptions and dictionary labels of the grid's columns.
  void nClientDataSetAdmissaoBeforeOpen();
  void PreencherDescricoes();
  void AtualizarCards();

  pl::TnClientDataSet nClientDataSetAdmissao;
  pl::IWizardControl* FWizardControl = nullptr;
  std::string FDiretorioXML, FFiltroCPF, FDiretorioArquivosComErroZIP, FEventos, FStatusContrato, FOpcaoImportacao,
      FAreaTrabalhoImportacao;
  pl::TDateTime FFiltroDataIniAdmissao = 0, FFiltroDataFimAdmissao = 0;
  int FCodigoEmpresa = 0;
  std::string FArquivoRetorno;
  int FCards[3] = {0, 0, 0};
  // The company's packages fetched by the last rerun of the import.
  std::vector<std::pair<int, int>> FPacotesLidos;
};

}  // namespace staffdesk
