#pragma once
// FGTS debit of a company, establishment and competence: turns the
// per-employee FGTS values that the caller puts in cdsFGTSFunc into debits of
// DEBITOFGTS (origin "MOX-FGTS") and employee lines of DEBITOFGTSFUNC.
//
// Use (the SEFIP writer, once per company and establishment of a file, the
// same screen for the whole file, freed after it):
//   auto* dm = pl::CriarDMTipo<TnMoxDPGerarDebitoFGTS>("TnMoxDPGerarDebitoFGTS", nullptr, "SEFIP");
//   dm->cdsFGTSFunc->EmptyDataSet();
//   dm->SetTipoArq(1); dm->SetEhFGTSDigital(...); dm->SetEhPrimeiraExec(...);
//   dm->Item("pCodigoEmpresa").SetAsInteger(...);  // and pCodigoEstab,
//     pCodigoImposto, pVariacaoImposto, pDataInicial, pDataFinal (first and
//     last day of the competence), pFuncs, pFuncsFiltro, pCodigoFPAS
//   one cdsFGTSFunc row per employee and FGTS kind (AdicionarFGTSFunc);
//   dm->Executar();   // raises on failure, its recording undone (a
//                     // rollback drops the caller's open transaction too)
//   ...
//   pl::DestruirDM("TnMoxDPGerarDebitoFGTS", "SEFIP");
//
// EhPrimeiraExec is true for the first run of a generation (the first
// collection code of a series, or a single run). With FGTS Digital a run
// adds to the open debit of the same company, debit establishment, tax and
// posting date; in a first run such a debit left by an earlier generation is
// replaced (with its employee lines) the first time the screen meets it, so
// generating a competence again gives the same debit.
#include <memory>
#include <set>
#include <span>
#include <string>
#include <tuple>

#include "wagebase/fgts-sefip/nMoxDPGerarDebito.h"

// Situations of a debit (SITUACAODEBITO); the first member is the open one.
enum class TnSituacaoDebito : int { sdAberto = 1, sdParcial = 2, sdQuitado = 3 };

class TnMoxDPGerarDebitoFGTS : public TnMoxDPGerarDebito {
 public:
  static constexpr const char* kChaveOrigem = "MOX-FGTS";

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  TnMoxDPGerarDebitoFGTS();
  ~TnMoxDPGerarDebitoFGTS() override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  // Per-employee FGTS values given by the caller (index CodigoEmpresa;
  // CodigoFuncContr;DataLctoCtr;TipoFGTS).
  std::unique_ptr<pl::TnClientDataSet> cdsFGTSFunc;
  // Appends one row to cdsFGTSFunc.
  void AdicionarFGTSFunc(int codigoEmpresa, int codigoFuncContr, pl::TDateTime dataLctoCtr, int tipoFGTS,
                         int codigoEstab, int modalidadeArquivo, double baseCalculo, double valorDevido,
                         double valorAdicDevido, const std::string& periodoCalculo = {}, int seq = 0);

  void InserirDebito(int codigoEmpresa, int codigoEstab, int codigoImposto, int variacaoImposto,
                     pl::TDateTime dataInicial, pl::TDateTime dataFinal, double valorReal,
                     const std::string& observDebito, double baseCalculo, int codigoFuncContr,
                     const std::string& periodoCalculo);
  // The text up to its first ")" included (the whole text without one).
  std::string LimparChaveOrigem(const std::string& chave) const;

  const std::string& GetFuncs() const { return FFuncs; }
  void SetFuncs(const std::string& v) { FFuncs = v; }
  const std::string& GetEstabs() const { return FEstabs; }
  void SetEstabs(const std::string& v) { FEstabs = v; }
  const std::string& GetFuncsFiltro() const { return FFuncsFiltro; }
  void SetFuncsFiltro(const std::string& v) { FFuncsFiltro = v; }
  pl::TDateTime GetDataVencimento() const { return FDataVencimento; }
  void SetDataVencimento(pl::TDateTime v) { FDataVencimento = v; }
  bool GetGRRF() const { return FGRRF; }
  void SetGRRF(bool v) { FGRRF = v; }
  bool GetComplementar() const { return FComplementar; }
  void SetComplementar(bool v) { FComplementar = v; }
  int GetTipoArq() const { return FTipoArq; }
  void SetTipoArq(int v) { FTipoArq = v; }
  bool GetEhFGTSDigital() const { return FEhFGTSDigital; }
  void SetEhFGTSDigital(bool v) { FEhFGTSDigital = v; }
  bool GetEhPrimeiraExec() const { return FEhPrimeiraExec; }
  void SetEhPrimeiraExec(bool v) { FEhPrimeiraExec = v; }

 protected:
  void AntesGeracao() override;
  void CarregarDados() override;
  void PrepararSQLDebito() override;
  void CarregarPagoDebito() override;
  std::string GetChaveOrigemCtr() override { return kChaveOrigem; }
  std::string GetCampoChaveDebito() override { return "CHAVEDEBITOFGTS"; }
  std::string GetCampoChaveCredito() override { return {}; }
  std::string GetTabelaDebito() override { return "DEBITOFGTS"; }
  std::string GetTabelaCreditoIndev() override { return {}; }
  void ValidarCTR() override;
  void GerarDebito() override;
  void GravarDebito() override;
  void ExcluirDebito() override;
  void GravarOutros() override;
  void ValidarPerido(int codigoEmpresa, int codigoEstab, pl::TDateTime dataFinal) override;

  // Runs the prepared employee-line insert; a test may stand in.
  virtual void ExecutarInsertDebitoFGTSFunc();

  int FOldCodigoImposto = 0;
  int FOldVariacaoImposto = 0;
  int FOldChaveDebito = 0;
  int FCodigoTabFeriado = 0;
  pl::TDateTime FDataVcto = 0;
  pl::TDateTime FDataFinal = 0;

 private:
  // Recording (DEBITOFGTS and DEBITOFGTSFUNC).
  int PegarCodigoEstab();
  void InserirDebitoFGTS();
  void AtualizarDebito();
  int PegarSequencia();
  void DeletarDebitoFgtsFunc();
  void ExcluirDebitoFGTS();
  void SubstituirDebitosAnteriores();
  void AtualizarControleCTR();
  bool BuscarFGTSGravado(int codigoEmpresa, int codigoFuncContr, pl::TDateTime dataLctoCtr, int tipoFGTS);
  int FormaGeracao();

  int ixBASECALCULO = -1, ixDATALCTOCTR = -1, ixVALORDEVIDO = -1, ixVALORADICDEVIDO = -1;
  std::unique_ptr<pl::TnClientDataSet> curFGTS;
  std::unique_ptr<pl::TnClientDataSet> FcurDebito;
  std::unique_ptr<pl::TnDMClientDataSet> sqlInsertDebitoFGTSFunc;
  std::string FFuncsFiltro;
  std::string FFuncs;
  pl::TDateTime FDataVencimento = 0;
  bool FGRRF = false;
  bool FComplementar = false;
  int FTipoArq = 0;
  int FCodigoFPAS = 0;
  std::string FEstabs;
  bool FOk = false;
  bool FEhFGTSDigital = false;
  bool FEhPrimeiraExec = false;
  // Generation mode of the run's company, read once per run (0: not read).
  int FFormaGeracao = 0;
  // Open debits of earlier generations already replaced by this screen:
  // company, debit establishment, tax, variation, posting date.
  std::set<std::tuple<int, int, int, int, double>> FDebitosSubstituidos;
};
