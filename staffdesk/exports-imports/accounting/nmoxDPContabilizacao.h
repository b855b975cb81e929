#pragma once
// The accounting file screen: checks the posting date, the Logix document
// and the folder, and hands the period to the accounting run, which posts
// its entries into the accounting module or writes the file of an outside
// accounting layout, per company.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

class TmoxOContabilizacao;

namespace pl {
class TnClientDataSet;
class TnFraProgresso;
}  // namespace pl

namespace staffdesk {

// The arguments of the accounting run, in its order.
struct TParametroExecContabilizacao {
  std::string FCodigoEmpresas;
  std::string FCodigoEstab;
  std::string FCodigoFuncContr;
  int FCodigoGrupoProc = 0;
  int FEmpresaAtiva = 0;
  int FCodigoPerCalculo = 0;
  int FCodigoTipoCalc = 0;
  pl::TDateTime FDataLcto = 0;
  std::string FNumeroDocto;
  int FTipoCtb = 0;
  int FTipoArqTexto = 0;
  std::string FPastaArq;
  pl::TnFraProgresso* FProgresso = nullptr;
  pl::ITreeMessager* FMsgTreeLista = nullptr;
};

class TnmoxDPContabilizacao : public pl::TnDMDovodOroza {
 public:
  TnmoxDPContabilizacao();
  ~TnmoxDPContabilizacao() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override { return FForm; }

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Refresh() override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;

  void DoProcess();
  // A provision period: told where its postings go, nothing written.
  void RecusarPeriodoDeProvisao();
  void AtualizarLookup();

  int CodigoTipoCalc() const { return FCodigoTipoCalc; }
  // The root entry of the last run (0 before a run).
  pl::TnNoMsg NoRaiz() const { return FNoRaiz; }
  // Options of TipoArqTexto as offered to this installation.
  const std::string& OpcoesTipoArqTexto() const { return FOpcoesTipoArqTexto; }

 protected:
  // The accounting run of a processing (tests give their own).
  virtual std::unique_ptr<TmoxOContabilizacao> CriarContabilizacao();

 private:
  void Padroes();
  void ValidarDataLancamento();
  void ValidarPasta();

  TParametroExecContabilizacao FParamExecContabilizacao;
  int FCodigoTipoCalc = 0;
  std::unique_ptr<TmoxOContabilizacao> FSou;
  std::unique_ptr<pl::TnClientDataSet> cPeriodoCalculo;
  std::string FOpcoesTipoArqTexto;
  std::vector<pl::ParamItemDef> FForm;
  pl::TnNoMsg FNoRaiz = 0;
};

// Layout codes of the text files and their captions ("Logix=23;..."), as
// the data dictionary gives them.
const std::string& OpcoesTipoContabArqTxt();
// True when the Logix layout is offered: installation for internal use, or
// its customization code is the configured client's.
bool OfereceLeiauteLogix();

}  // namespace staffdesk
