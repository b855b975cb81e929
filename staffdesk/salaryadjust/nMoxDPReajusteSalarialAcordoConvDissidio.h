#pragma once
// The salary adjustment of a collective agreement (acordo, convenção,
// dissídio): the agreement's data on the panel, the pending batches offered,
// the checks of a run and its order. A run writes a draft batch that the
// clerk reviews before it becomes salary rows.
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Aviso.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/builders/BlockCommand.h"
#include "staffdesk/salaryadjust/LoteReajuste.h"

namespace staffdesk {

class TnMoxDPReajusteSalarialAcordoConvDissidio : public pl::TnDMDovodOrozacxTab, public pl::IWizardItem {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;
  void actCancelarExecute(void* sender = nullptr) override;

  // --- wizard page ---------------------------------------------------------------------
  void SetControl(pl::IWizardControl* controle) override { FWizardControl = controle; }
  void Show() override;
  void Hide() override;

  // The next batch code, shared with the percentage adjustment.
  virtual int PegarCodigoReajusteSalConf() const;
  // The extra condition of an item's look-up list ("" when none).
  virtual std::string ConsultFiltroAdic(std::string_view alias) const;

  // State of the last validation.
  int CodigoDissidio() const { return FCodigoDissidio; }
  int DiaCalcPerc() const { return FDiaCalcPerc; }
  int Integrar() const { return FIntegrar; }
  int ConsiderarNormativo() const { return FConsiderarNormativo; }
  pl::TDateTime DataAlteracao() const { return FDataAlteracao; }

  // --- draft grid -------------------------------------------------------------------------
  pl::TnClientDataSet& Resultado() { return lote_.Dados(); }
  const pl::TnAviso& Avisos() const { return FnAviso; }

 private:
  void PegarDadosDissidio();
  void PegarDissidioLote();
  void MontarFiltro(std::string_view pai, std::string_view filho, std::string_view coluna, std::string_view valor);
  void MontarFiltroCodigoLote();
  void MontarFiltroEmpresaLote();
  int BuscarReajusteConfPorData();
  bool ConfirmaAlteracoes() { return lote_.ConfirmaAlteracoes(); }
  void DoProcess();
  void CarregarDadosRascunho();

  // --- the run (kind 1) and what every kind loads --------------------------------------
  struct TnSalarioAtual {
    int CodigoEmpresa = 0, CodigoFuncContr = 0, TipoSalario = 0, CodigoProfTipoAula = 0, Seq = 0;
    pl::TDateTime DataInicial = 0;
    double ValorSal = 0, ComplSal = 0, AntecSal = 0, SalCarne = 0, ValorAula = 0;
  };
  struct TnNormativo {
    bool Escala = false;
    double VlrSalNormativo = 0;
  };
  struct TnProfContrato {
    int CodigoEmpresa = 0, CodigoFuncContr = 0, CodigoProfTipoAula = 0;
    std::string DescrProfTipoAula;
  };
  void CarregarEmpresa();
  void CarregarFuncionario();
  void CarregarEscala();
  void CarregarFuncSalario();
  void CarregarNormativo();
  void CarregarFuncContratoProf();
  void LiberarCursores();
  std::string PegarFiltroSQL() const;
  void ReajustarSalario();
  void ProcessarFuncionario(int empresa, const std::string& nomeEmpresa);
  bool EhAdmitidoAntesDataBase(pl::TDateTime dataAdm) const;
  bool DemitidoEntraParaReajuste(const pl::TField& dataDem) const;
  double PercentualProporcional(pl::TDateTime dataAdm);
  void GravarSindDissidioEmpresa(const std::map<int, int>& empresas);
  pl::TBlockCommand& GetBlock();

  // --- removal (kind 0) ----------------------------------------------------------------
  std::string FiltroFuncionario(std::string_view alias) const;
  std::string GetSQLRemoverDadosFuncSalario() const;
  void RemoverDados();

  static const pl::ParamItemDef Form[];
  std::map<std::string, std::string> filtros_;
  pl::IWizardControl* FWizardControl = nullptr;
  pl::TnAviso FnAviso;

  std::string FCodigoEmpresa, FCodigoEstab, FCodigoFuncContr, FClassifOrgan, FCodigoSind, FCodigoTipoContr, FAplicar;
  pl::TDateTime FDataAlteracao = 0;
  int FCodigoMotivo = 0;
  int FConsiderarNormativo = 1;
  int FIntegrar = 2;
  double FPercentualGeral = 0;
  int FDiaCalcPerc = 14;
  int FCodigoDissidio = 0;
  pl::TDateTime FDataDissidio = 0;
  pl::TDateTime FCompIniDissidio = 0;
  int FTipoReajuste = 1;
  int FCodigoReajusteSalConf = 0;

  // Cursors of a run, read once and looked up by key.
  std::unique_ptr<pl::TnClientDataSet> FcurEmpresa, FcurFunc, FcurPercProp;
  std::map<int, double> FcurEscala;                                     // schedule -> monthly minutes
  std::vector<TnSalarioAtual> FcurFuncSal;                              // in the order read (removal)
  std::map<std::tuple<int, int, int>, std::size_t> FcurFuncSalChave;     // company, contract, class type
  std::map<int, TnNormativo> FCurNormativo;                             // union
  std::vector<TnProfContrato> FCurFuncContratoProf;
  std::set<std::tuple<int, int, int>> FCurFuncContratoProfChave;
  bool FControlarNormativo = false;
  bool FPercPropLido = false;

  std::unique_ptr<pl::TBlockCommand> FBlock;
  // The next salary sequences of the run's contracts, read once for all its companies.
  std::unique_ptr<pl::TnClientDataSet> FListaSeq;
  // A run that writes a new batch, alone at its agreement and date, gives the
  // grid its rows as the batch query would read them back, with the salary
  // descriptions of their contracts (company -> contract -> text).
  bool FRascunhoEmMemoria = false;
  std::unique_ptr<pl::TnClientDataSet> FRascunho;
  std::map<int, std::map<int, std::string>> FDescricoesSalario;
  std::map<int, pl::Variant> FCargaEscala;     // schedule -> CARGAHORMENSAL as stored
  std::map<int, pl::Variant> FDescrTipoAula;   // class type -> DESCRPROFTIPOAULA
  void PrepararRascunhoEmMemoria();
  TnLoteReajuste lote_{*this, FnAviso};
};

}  // namespace staffdesk
