#pragma once
// GPS layer of the debit generations: turns the values a generation computed
// into DEBITOGPS rows, undue credits (CREDITOINDEVGPS) and, for what was paid
// beyond the debit, INSS compensations; works out the due date, the value
// after what the period already paid, the accumulation of debits below the
// minimum amount and the accumulation keys.
#include <memory>
#include <string>

#include "wagebase/fgts-sefip/nMoxDPGerarDebito.h"

// The origin key of the GPS debits of a kind: "MOX-GPS" and the kind (0
// "(EMP)" the company's, 1 "(FUNC)" the employees').
std::string PegarChaveOrigemGPS(int tipo);

class TnMoxDPGerarDebitoGPS : public TnMoxDPGerarDebito {
 public:
  TnMoxDPGerarDebitoGPS();
  ~TnMoxDPGerarDebitoGPS() override;

  void DataModuleCreate() override;
  void Executar() override;

  // Compensations of overpayments (recorded by the generation); totals
  // (fields declared by the generation).
  std::unique_ptr<pl::TnClientDataSet> cdsCompensacao;
  std::unique_ptr<pl::TnClientDataSet> cdsTotal;
  // Debits already recorded for the period, by tax code, variation and other
  // company (columns: CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOOUTEMP,
  // VALORDEBITO, then the nine amounts); null when the generation has none.
  std::unique_ptr<pl::TnClientDataSet> cdsPagoDebito;

  void SetCodigoTerc(int v) { FCodigoTerc = v; }
  void SetCodigoFuncContr(int v) { FCodigoFuncContr = v; }
  void SetTipoGPS(const std::string& v) { FTipoGPS = v; }
  void SetCodigoImpostoCompl(int v) { FCodigoImpostoCompl = v; }
  void SetVariacaoImpostoCompl(int v) { FVariacaoImpostoCompl = v; }
  void SetDataVencimentoCompl(pl::TDateTime v) { FDataVencimentoCompl = v; }
  void SetTipoInscr(int v) { FTipoInscr = v; }
  const std::string& GetTipoGPS() const { return FTipoGPS; }
  int GetCodigoImpostoCompl() const { return FCodigoImpostoCompl; }
  int GetVariacaoImpostoCompl() const { return FVariacaoImpostoCompl; }
  pl::TDateTime GetDataVencimentoCompl() const { return FDataVencimentoCompl; }
  int GetTipoInscr() const { return FTipoInscr; }
  int GetOldChaveDebito() const { return FOldChaveDebito; }

  // Appends at most one row to cdsDebito, cdsCreditoIndev or cdsCompensacao.
  void InserirDebito(int ACodigoEmpresa, int ACodigoEstab, int ACodigoFuncContr, int ACodigoTerc,
                     int ATipoGPS, int ACodigoImposto, int AVariacaoImposto, pl::TDateTime ADataInicial,
                     pl::TDateTime ADataFinal, const std::string& AClassifOrgan, int ACodigoOutEmp,
                     double AValorSegurado, double AValorEmpresa, int ATerceiros, double AValorTerceiro,
                     double AValorDeducao, double AValorCompensacaoMObra, double AValorCompensacao,
                     double AValorSalContribFunc, double AValorSalContribDir, double AValorSalContribTerc,
                     double AValorRemuneracao, double AValorSalContrib, double AValorContrib,
                     double AValorReal, double AIsencaoFilantrocipa, double AValorInssConvenio,
                     const std::string& AObservDebito, int AFormaDebito, int ACodigoTabCtbCtr);

  // Amounts already recorded for the period (the paid-debit loading fills
  // them; InserirDebito consumes them).
  double FValorSeguradoPagoDebito = 0, FValorEmpresaPagoDebito = 0, FValorTerceiroPagoDebito = 0,
         FValorDeducaoPagoDebito = 0, FValorCompensacaoMObraPagoDebito = 0, FValorCompensacao = 0,
         FValorSalContribFuncPagoDebito = 0, FValorSalContribTercPagoDebito = 0,
         FValorSalContribDirPagoDebito = 0;
  void SetValorPagoDebito(double v) { FValorPagoDebito = v; }

 protected:
  void AntesGeracao() override;
  void PrepararSQLDebito() override;
  std::string GetCampoChaveDebito() override { return "CHAVEDEBITOGPS"; }
  std::string GetCampoChaveCredito() override { return "CHAVECREDINDEVGPS"; }
  std::string GetTabelaDebito() override { return "DEBITOGPS"; }
  std::string GetTabelaCreditoIndev() override { return "CREDITOINDEVGPS"; }
  void GravarDebito() override;
  void GravarCreditoIndev() override;
  void GravarOutros() override;

  // The undue value already recorded (the generation supplies it).
  virtual double PegarValorIndevido(int ACodigoEmpresa, int ACodigoEstab, int ACodigoFuncContr,
                                    int ACodigoTerc, int ACodigoImposto, int AVariacaoImposto,
                                    pl::TDateTime ADataInicial);
  virtual void AtualizarChaveDebitoGPS(int, int) {}
  virtual void AtualizarCreditoIndev() {}

  // Runs the prepared undue-credit insert; a test may stand in.
  virtual void ExecutarInsertCreditoIndev();
  // Registers a settled debit with the automatic write-offs.
  virtual void RegistrarBaixaAutomatica(int codigoEmpresa, int codigoEstab, int codigoImposto,
                                        int variacaoImposto, pl::TDateTime vencimento, pl::TDateTime inicio,
                                        pl::TDateTime fim);

  std::unique_ptr<pl::TnDMClientDataSet> sqlInsertCreditoIndev;

  int FCodigoTerc = 0;
  int FCodigoFuncContr = 0;
  std::string FTipoGPS;
  int FCodigoImpostoCompl = 0;
  int FVariacaoImpostoCompl = 0;
  pl::TDateTime FDataVencimentoCompl = 0;
  int FTipoInscr = 0;
  int FOldChaveDebito = 0;
  // Due-date cache.
  int FCodigoTabFeriado = 0;
  pl::TDateTime FDataFinal = 0;
  int FOldCodigoImposto = 0;
  int FOldVariacaoImposto = 0;
  pl::TDateTime FDataVencimento = 0;

 private:
  // Runs `executar` with `chave`, taking the next key on a duplicate key
  // (at most 10 more times); returns the key used.
  template <class F>
  int InserirComNovaChave(int chave, F&& executar);
};
