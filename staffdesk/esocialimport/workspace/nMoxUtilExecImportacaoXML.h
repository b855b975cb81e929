#pragma once
// The admission read outside the import work area: the entry screen
// "Importação Dados eSocial" (first step of the admission wizard) and the run
// facade that prepares the XMLs, opens the stage control, checks the
// company's configuration and runs the folder reader. The admissions read
// stay in the admissions list for the review steps.
#include <memory>
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/screens/DM.h"
#include "platform/screens/Wizard.h"

namespace staffdesk {

// The stage control of a read: its start and its end, per company and event
// selection (IMPESOCIALXMLCONTROLEETAPA).
class TnMoxImpeSocialXMLControleEtapa {
 public:
  int CodigoEmpresa = 0;
  void IniciarControleEtapas(int codigoEmpresa, const std::string& eventos);
  void GravarControleEtapas();

 private:
  std::string eventos_;
};

class IInterfaceMoxUtilExecImportacaoXML;
using TnMoxUtilExecImportacaoXMLPtr = std::shared_ptr<IInterfaceMoxUtilExecImportacaoXML>;

class IInterfaceMoxUtilExecImportacaoXML {
 public:
  virtual ~IInterfaceMoxUtilExecImportacaoXML() = default;
  virtual IInterfaceMoxUtilExecImportacaoXML& SetCodigoEmpresa(int v) = 0;
  virtual IInterfaceMoxUtilExecImportacaoXML& SetEventos(const std::string& v) = 0;
  virtual IInterfaceMoxUtilExecImportacaoXML& SetDiretorio(const std::string& v) = 0;
  virtual IInterfaceMoxUtilExecImportacaoXML& SetStatusContrato(const std::string& v) = 0;
  virtual IInterfaceMoxUtilExecImportacaoXML& SetCPF(const std::string& v) = 0;
  virtual IInterfaceMoxUtilExecImportacaoXML& SetPeriodoInicial(pl::TDateTime v) = 0;
  virtual IInterfaceMoxUtilExecImportacaoXML& SetPeriodoFinal(pl::TDateTime v) = 0;
  virtual IInterfaceMoxUtilExecImportacaoXML& SetOpcaoImportacao(const std::string& v) = 0;
  virtual IInterfaceMoxUtilExecImportacaoXML& SetMsgTreeLista(pl::ITreeMessager* v) = 0;
  virtual IInterfaceMoxUtilExecImportacaoXML& SetAreaTrabalhoImportacao(const std::string& v) = 0;
  // One read.
  virtual void ExecutaLeituraXML() = 0;
};

class TnMoxUtilExecImportacaoXML : public IInterfaceMoxUtilExecImportacaoXML {
 public:
  static TnMoxUtilExecImportacaoXMLPtr New();
  // Frees the download object, when one exists.
  ~TnMoxUtilExecImportacaoXML() override;

  IInterfaceMoxUtilExecImportacaoXML& SetCodigoEmpresa(int v) override { FCodigoEmpresa = v; return *this; }
  IInterfaceMoxUtilExecImportacaoXML& SetEventos(const std::string& v) override { FEventos = v; return *this; }
  IInterfaceMoxUtilExecImportacaoXML& SetDiretorio(const std::string& v) override { FDiretorio = v; return *this; }
  IInterfaceMoxUtilExecImportacaoXML& SetStatusContrato(const std::string& v) override {
    FStatusContrato = v;
    return *this;
  }
  IInterfaceMoxUtilExecImportacaoXML& SetCPF(const std::string& v) override { FCPF = v; return *this; }
  IInterfaceMoxUtilExecImportacaoXML& SetPeriodoInicial(pl::TDateTime v) override {
    FPeriodoInicial = v;
    return *this;
  }
  IInterfaceMoxUtilExecImportacaoXML& SetPeriodoFinal(pl::TDateTime v) override { FPeriodoFinal = v; return *this; }
  IInterfaceMoxUtilExecImportacaoXML& SetOpcaoImportacao(const std::string& v) override {
    FOpcaoImportacao = v;
    return *this;
  }
  IInterfaceMoxUtilExecImportacaoXML& SetMsgTreeLista(pl::ITreeMessager* v) override {
    FMsgTreeLista = v;
    return *this;
  }
  IInterfaceMoxUtilExecImportacaoXML& SetAreaTrabalhoImportacao(const std::string& v) override {
    FAreaTrabalhoImportacao = v;
    return *this;
  }
  void ExecutaLeituraXML() override;

  const std::string& CPF() const { return FCPF; }
  pl::TDateTime PeriodoInicial() const { return FPeriodoInicial; }
  const std::string& Diretorio() const { return FDiretorio; }

 private:
  int FCodigoEmpresa = 0;
  std::string FEventos, FDiretorio, FStatusContrato, FCPF, FOpcaoImportacao, FAreaTrabalhoImportacao;
  pl::TDateTime FPeriodoInicial = 0, FPeriodoFinal = 0;
  pl::ITreeMessager* FMsgTreeLista = nullptr;
};

// The facade the entry screen created last (for the tests' look at what it
// was given); empty before the first read.
TnMoxUtilExecImportacaoXMLPtr UltimaLeituraImportacaoXML();

class TnMoxDPImportacaoeSocialXML : public pl::TnDMDovodOroza, public pl::IWizardItem {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  void SetControl(pl::IWizardControl* controle) override;
  void Show() override {}
  void Hide() override;

 private:
  pl::IWizardControl* FWizardControl = nullptr;
};

}  // namespace staffdesk
