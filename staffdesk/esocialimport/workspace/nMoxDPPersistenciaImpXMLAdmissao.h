#pragma once
// Records page of the admission import in the cloud edition: reruns the
// import with the execution page's parameters, shows one row per admission
// read, lets the clerk complete the payroll codes the XML cannot give and
// saves each row as a pre-admission (status 0 not processed, 1 failed,
// 2 saved).
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"

namespace staffdesk {

class TnMoxDPPersistenciaImpXMLAdmissao : public pl::TnDMDovodOrozacxGrid, public pl::IWizardItem {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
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

 private:
  void ExecutarImportacao();
  bool AplicarManutencao();
  void SalvarRegistros(bool todos);
  void AtualizarStatus(int status, const std::string& mensagem);

  pl::TnClientDataSet nClientDataSetAdmissao;
  pl::IWizardControl* FWizardControl = nullptr;
  std::string FDiretorioXML, FFiltroCPF, FDiretorioArquivosComErroZIP, FEventos, FStatusContrato, FOpcaoImportacao,
      FAreaTrabalhoImportacao;
  pl::TDateTime FFiltroDataIniAdmissao = 0, FFiltroDataFimAdmissao = 0;
  int FCodigoEmpresa = 0;
};

}  // namespace staffdesk
