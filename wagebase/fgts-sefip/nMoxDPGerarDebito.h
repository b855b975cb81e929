#pragma once
// Frame of the debit generations of the tax-control records: a parameter
// screen whose Executar computes the debits of a company, establishment and
// period into cdsDebito (and undue credits into cdsCreditoIndev) and records
// them, through virtual steps that each generation overrides (overrides call
// the inherited step first). Order of a run:
//
//   AntesGeracao      reads company, establishment, first and last day, tax
//                     code and variation from the parameters
//   CarregarDados     the generation's sources
//   ValidarGeracao    ValidarPerido(company, establishment, last day), ValidarCTR
//   LimparGeracao     empties cdsDebito and cdsCreditoIndev
//   ExecutarGeracao   PrepararSQLDebito, CarregarPagoDebito (paid-debit
//                     control on), GerarDebito
//   GravarGeracao     in one transaction: LimparDebito (ExcluirDebito),
//                     LimparCreditoIndev, GravarDebito, GravarCreditoIndev,
//                     GravarOutros
//   DepoisGeracao, Contabilizar
//
// A failure anywhere ends the run; the recording's transaction is undone
// (nested in the caller's, when the caller has one open).
#include <memory>
#include <string>

#include "platform/core/Variant.h"
#include "platform/screens/BaixasAutomaticas.h"
#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
class TnDMClientDataSet;
}  // namespace pl

class TnMoxDPGerarDebito : public pl::TnDMDovodOroza {
 public:
  TnMoxDPGerarDebito();
  ~TnMoxDPGerarDebito() override;

  void DataModuleCreate() override;
  void Executar() override;

  // Debits to record, one row per debit; undue credits.
  std::unique_ptr<pl::TnClientDataSet> cdsDebito;
  std::unique_ptr<pl::TnClientDataSet> cdsCreditoIndev;

  // The run.
  int GetCodigoEmpresa() const { return FCodigoEmpresa; }
  int GetCodigoEstab() const { return FCodigoEstab; }
  int GetCodigoImposto() const { return FCodigoImposto; }
  int GetVariacaoImposto() const { return FVariacaoImposto; }
  pl::TDateTime GetDataInicial() const { return FDataIni; }
  pl::TDateTime GetDataFinal() const { return FDataFim; }
  void SetCodigoEstab(int v) { FCodigoEstab = v; }
  void SetCodigoImposto(int v) { FCodigoImposto = v; }
  void SetVariacaoImposto(int v) { FVariacaoImposto = v; }
  void SetDataInicial(pl::TDateTime v) { FDataIni = v; }

  // Paid-debit control: the amounts of the period already settled are read
  // before the generation (CarregarPagoDebito) for the debits to deduct.
  void SetControlarPagoDebito(bool v) { FControlarPagoDebito = v; }
  bool GetControlarPagoDebito() const { return FControlarPagoDebito; }
  double GetValorPagoDebito() const { return FValorPagoDebito; }
  double GetBasePagoDebito() const { return FBasePagoDebito; }

  // The company node of the notice tree the run writes under (0: the top).
  void SetEmpItem(pl::TnNoMsg v) { FEmpItem = v; }
  pl::TnNoMsg GetEmpItem() const { return FEmpItem; }

  // Automatic write-offs of the recorded debits, on the run's controller.
  void AddFiltroOcorrenciaVask(const pl::TFiltroBaixaAutomatica& filtro, const std::string& complemento);
  void BaixarOcorrenciaVask() { FControleBaixas.Baixar(); }
  void ReabrirOcorrenciaVask() { FControleBaixas.Reabrir(); }
  void LimparControleBaixaAutomaticasVask() { FControleBaixas.Limpar(); }
  pl::TControleBaixasAutomaticas& ControleBaixas() { return FControleBaixas; }

  // The due date brought forward to a banking day of the holiday table.
  pl::TDateTime VerificarDataVencimento(pl::TDateTime dataVencimento, pl::TDateTime dataFinal, int codigoImposto,
                                        int variacaoImposto, int codigoTabFeriado, int codigoEmpresa);

 protected:
  // --- steps, in slot order ------------------------------------------------
  virtual void AntesGeracao();
  virtual void CarregarDados() {}
  virtual void ValidarGeracao();
  virtual void LimparGeracao();
  virtual void ExecutarGeracao();
  virtual void GravarGeracao();
  virtual void DepoisGeracao() {}
  virtual void Contabilizar() {}
  virtual void PrepararSQLDebito() {}
  virtual void LimparDebito();
  virtual void LimparCreditoIndev() {}
  virtual void CarregarPagoDebito();
  virtual std::string GetChaveOrigemCtr() = 0;
  virtual std::string GetCampoChaveDebito() { return {}; }
  virtual std::string GetCampoChaveCredito() { return {}; }
  virtual std::string GetTabelaDebito() { return {}; }
  virtual std::string GetTabelaCreditoIndev() { return {}; }
  virtual void ValidarCTR() {}
  virtual void GerarDebito() {}
  virtual void GravarDebito() {}
  virtual void GravarCreditoIndev() {}
  virtual void ExcluirDebito() {}
  virtual void GravarOutros() {}
  virtual void ValidarPerido(int codigoEmpresa, int codigoEstab, pl::TDateTime dataFinal) {}

  // Runs the prepared debit insert (sqlInsertDebito); a test may stand in.
  virtual void ExecutarInsertDebito();

  // The debit insert, and the paid-debit query (bound :CODIGOEMPRESA,
  // :CODIGOESTAB, :DATAINICIAL, :DATAFINAL, :CHAVEORIGEM; first column the
  // value, second the base), set by PrepararSQLDebito.
  std::unique_ptr<pl::TnDMClientDataSet> sqlInsertDebito;
  std::string FSQLPagoDebito;
  // A query the validations keep between runs.
  std::unique_ptr<pl::TnClientDataSet> FcurValidar;

  int FCodigoEmpresa = 0;
  int FCodigoEstab = 0;
  int FCodigoImposto = 0;
  int FVariacaoImposto = 0;
  pl::TDateTime FDataIni = 0;  // first and last day of the run
  pl::TDateTime FDataFim = 0;
  bool FControlarPagoDebito = false;
  pl::TnNoMsg FEmpItem = 0;
  pl::TControleBaixasAutomaticas FControleBaixas;
  double FValorPagoDebito = 0;
  double FBasePagoDebito = 0;
};
