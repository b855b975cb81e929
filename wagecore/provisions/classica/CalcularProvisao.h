#pragma once
// Classic monthly provision of one employee (vacation or 13th salary): the
// month's categories of the calculated events, the employer charges, the
// amounts paid, the apportionment shares, and the recording of the provision
// row and its share rows in one transaction. The concrete provisions create
// the data record and the insert models and refine the virtual steps.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "wagecore/provisions/classica/DadosProvisao.h"
#include "wagecore/provisions/ferias-em-dias/nMoxTiposProvisaoFeriasEmDias.h"
#include "wagecore/run-and-flow/nMoxOCalculoINSSReceita.h"

class TCalculoContainer;
class TDadosEvento;
class TDadosRateio;
class TCalcularProvisao {
 public:
  // `parametrosInsercao` is the run's insert parameter list (not owned),
  // shared by the provision row and every share row, addressed by position.
  TCalcularProvisao(TCalculoContainer& container, pl::TParams& parametrosInsercao, TnProvisao calculando);
  virtual ~TCalcularProvisao();
  TCalcularProvisao(const TCalcularProvisao&) = delete;
  TCalcularProvisao& operator=(const TCalcularProvisao&) = delete;

  // ---- Virtual steps, in the order the concrete provisions know them ----------
  virtual int GetCodigoEventoINSS();
  virtual int GetCodigoEventoINSSProcesso();
  virtual bool GetFecharProvisao();
  virtual std::unique_ptr<TDadosProvisaoRateada> GetInstantiaRateioProvisao();
  // Amount paid of a structure between two dates; calculation type 0 is any;
  // kind 0-3 chooses which "98.01.04" rows count.
  virtual double CalcularTotalPagoCompet(const std::string& estrutura, pl::TDateTime inicio, pl::TDateTime fim,
                                         int tipoCalc, int tipo);
  virtual double CalcularTotalPagoRateio(const std::string& estrutura, double codigoCentroCusto, int codigoOutEmp,
                                         pl::TDateTime inicio, pl::TDateTime fim, int tipo);
  virtual double ValorPagoRateio(const std::string& estruturas, double codigoCentroCusto, int codigoOutEmp,
                                 pl::TDateTime inicio, pl::TDateTime fim, int tipo);
  virtual void AjustarTotalRateio(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total);
  virtual void AjustarTotalRateioPago(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total);
  virtual void AjustarTotalRateioDifer(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total);
  virtual void CalcularAjusteRateio(TDadosProvisaoRateada& rateio);
  virtual void CalcularDiferencas();
  virtual void CalcularDiferencasRateio(TDadosProvisaoRateada& rateio);
  virtual void CalcularSaldos();
  virtual void CalcularAjustes();
  virtual void CalcularAjusteAvos();
  virtual void CalcularTotaisProvisao();
  virtual void CalcularTotaisProvisaoRescCompl();
  // One calculated event, or one apportionment entry (a TDadosRateio).
  virtual void CalcularTotal(TDadosEvento& evento);
  virtual TnINSSParteEmp CalcularINSSParteEmpresa(int codigoOutEmp, double base, double baseProcesso,
                                                  bool baseIntegral, bool comProcesso);
  virtual void PreencherParametro(pl::TParams& parametros);
  virtual void PreencherParametroRateio(pl::TParams& parametros, TDadosProvisaoRateada& rateio);
  virtual void SomarRateio(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total);
  virtual void SomarRateioPago(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total);
  virtual void SomarRateioDifer(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total);
  virtual void ValoresPagoRateio(TDadosProvisaoRateada& rateio);
  // The employee's run: totals, provision steps, recording.
  virtual void Calcular();
  // The employee's start; the name is not used here.
  virtual void IniciarProvisao(const std::string& nomeTmpFunc, int codigoEstab, const std::string& classifOrgan);

  // ---- Rules ------------------------------------------------------------------
  // True when the structure begins with one of the ";"-separated codes.
  static bool ChecarEstrutura(const std::string& estrutura, const std::string& estruturas);
  // Payment date of the employee's complementary termination in the period; 0 when none.
  pl::TDateTime PegarDataPgtoRescComplDentroPeriodo();
  int PegarPeriodoCalculoComplSeDentroPeriodo();

  // Amounts paid of a ";"-separated structure list.
  double ValorPagoCompet(const std::string& estruturas);
  double ValorPagoCompet(const std::string& estruturas, pl::TDateTime inicio, pl::TDateTime fim, int tipoCalc,
                         int tipo);
  double ValorPagoCompet(const std::string& estruturas, pl::TDateTime inicio, pl::TDateTime fim,
                         const std::vector<int>& tiposCalc);
  // Days elapsed, days of the month and divisor of the twelfths, by the
  // contract type's flag of the proportion by day named by `campoPorDia`
  // ("ProporcCalculo13Dia" when empty).
  void PegarDivisores(int& diasDecorridos, int& diasMes, int& divisor, const std::string& campoPorDia = {});
  bool EhEventoComIncidenciaTribPrevSocial(const TDadosEvento& evento);

  // ---- Employer charges ----------------------------------------------------------
  void GetAliquotasInssPatronal();
  void GetAliquotasInssPatronalRateio(const TDadosRateio& rateio);
  double CalcularOutrosPercentuais(double base, double baseProcesso);
  double PegarPercSAT(bool baseProcesso);
  double PegarPercentualAgenteNocivo();
  double PegarPercentualSemFilant();
  bool FindGPS(int codigoOutEmp);
  void ConfigurarINSSReceita(int codigoOutEmp);
  bool CalcularINSSeSocialCP();
  bool VerificarDesoneracaoEsocialCP();
  bool VerificarFaseamentoESocialCFG();
  void CarregarCursorINSSPatronalEsocialCP();

  // ---- Apportionment shares and recording --------------------------------------
  TDadosProvisaoRateada& PegarDadosProvisaoRateada(const TDadosRateio& rateio);
  TDadosProvisaoRateada& GetDadosProvisaoRateada(double codigoCentroCusto, int codigoOutEmp);
  // The share's part of the employee's earnings of a calculation period.
  double PegarPercentualRateio(const TDadosProvisaoRateada& rateio, int codigoPerCalculo);
  void GravarDados();
  void GravarDadosRateio();

  // ---- Properties -------------------------------------------------------------------
  bool EhProvisao13() const { return FCalculando == cp13Sal; }
  TnProvisao Calculando() const { return FCalculando; }
  double GetDiasDireito() const { return FDiasDireito; }
  void SetDiasDireito(double v) { FDiasDireito = v; }
  int GetAvosProvisao() const { return FAvosProvisao; }
  void SetAvosProvisao(int v) { FAvosProvisao = v; }
  int GetCodigoEstab() const { return FCodigoEstab; }
  const std::string& GetClassifOrgan() const { return FClassifOrgan; }
  bool GetForcarFecham() const { return FForcarFecham; }
  void SetForcarFecham(bool v) { FForcarFecham = v; }
  bool GetTemDireitoAvoFerias() const { return FTemDireitoAvoFerias; }
  void SetTemDireitoAvoFerias(bool v) { FTemDireitoAvoFerias = v; }
  bool GetTemReciboPagamentoUmTercoFerias() const { return FTemReciboPagamentoUmTercoFerias; }
  void SetTemReciboPagamentoUmTercoFerias(bool v) { FTemReciboPagamentoUmTercoFerias = v; }
  bool GetEhCalculoVerdeAmarelo13Ferias() const { return FPodeCalcularContratoVerdeAmarelo; }
  void SetPodeCalcularContratoVerdeAmarelo(bool v) { FPodeCalcularContratoVerdeAmarelo = v; }
  TDadosProvisao* DadosProvisao() const { return FDadosProvisao.get(); }
  const std::vector<std::unique_ptr<TDadosProvisaoRateada>>& RateioProvisao() const { return FRateioProvisao; }
  // The run gives its revenue-based INSS calculator (one is created otherwise).
  void SetCalculoINSSReceita(std::unique_ptr<TnMoxOCalculoINSSReceita> calc);

  // Forces the closing of the provision; the run sets it per employee.
  bool FForcarFecham = false;

 protected:
  // Runs an insert model with the parameter list (the provision row or a
  // share row).
  virtual void ExecutarInsercao(pl::TnDMClientDataSet* modelo, const pl::TParams& parametros);
  TCalculoContainer& Container() const { return FContainer; }
  double PercentualAposentadoriaEspecial() const { return FPercentualAposentadoriaEspecial; }
  double PercentualTerceiros() const { return FPercentualTerceiros; }
  double PercentualRateFap() const { return FPercentualRateFap; }
  double PercentualEmpresa() const { return FPercentualEmpresa; }
  double PercentualEntidadeFinan() const { return FPercentualEntidadeFinan; }
  double PercIsencaoFilant() const { return FPercIsencaoFilant; }

  TCalculoContainer& FContainer;
  std::unique_ptr<TnMoxOCalculoINSSReceita> FCalcINSSReceita;
  // Created by the concrete provision, owned here.
  std::unique_ptr<TDadosProvisao> FDadosProvisao;
  bool FFuncDem = false;               // dismissed, or complementary termination paid, in the period
  // While on, the totals paid take earnings only (the advance paid, not its
  // discount).
  bool FSomenteProventos = false;
  bool FCompetRescCompl = false;       // complementary termination paid in another month than the termination
  double FDiasDireito = 0;
  int FAvosProvisao = 0;
  bool FFuncDemNormComplMesDif = false;  // complementary termination paid in the period, termination outside
  bool FFuncRateado = false;
  int FCodigoEstab = 0;
  std::string FClassifOrgan;
  pl::TParams FParametros;  // "CodigoEmpresa", "CodigoFuncContr" for the concrete provisions' queries
  std::vector<std::unique_ptr<TDadosProvisaoRateada>> FRateioProvisao;
  std::unique_ptr<pl::TnDMClientDataSet> FInsProvisao;
  std::unique_ptr<pl::TnDMClientDataSet> FInsProvisaoRat;
  pl::TParams& FParametrosProvisaoIns;
  std::unique_ptr<pl::TnClientDataSet> FCloneEvBase;
  std::unique_ptr<pl::TnClientDataSet> FCurINSSPatronalEsocialCP;
  bool FMudouPorteSimples = false;
  pl::TDateTime FDataPorteAtual = 0;
  TnProvisao FCalculando;
  double FFatorAcumuladoPorteEmpDesonerado = 0;
  bool FTemDireitoAvoFerias = false;
  bool FPodeCalcularContratoVerdeAmarelo = false;
  bool FTemReciboPagamentoUmTercoFerias = false;
  // Vacation-receipt events, opened by the vacation provision.
  std::unique_ptr<pl::TnClientDataSet> FCurFeriasEvDcto;

 private:
  void CalcularTotalRateio(TDadosRateio& rateio);
  void AtualizarMemoriaCategoria(int& idLinha, const char* titulo, const TDadosEvento& evento, double total);
  bool TemEventoNaTabelaFeriasEvDcto(const std::string& estrutura);
  bool AceitarLinhaRecibo(const pl::TnClientDataSet& ds, pl::TDateTime inicio, pl::TDateTime fim, int tipoCalc);
  bool SomarPorTipo(pl::TDateTime data, int tipoCalcLinha, pl::TDateTime fim, int tipo) const;
  // Rounds every floating parameter to cents but the one at `exceto`.
  static void ArredondarParametros(pl::TParams& parametros, int exceto);
  pl::TDateTime DataAdmissao();

  double FPercentualAposentadoriaEspecial = 0;  // fraction
  double FPercentualTerceiros = 0;
  double FPercentualRateFap = 0;
  double FPercentualEmpresa = 0;
  double FPercentualEntidadeFinan = 0;
  double FPercIsencaoFilant = 0;
  bool FINSSReceitaConfigurado = false;  // the last configuration of the calculator held
  // Category lines of the calculation memory (0 until created).
  int FIdMemAdicional = 0, FIdMemMediaHoraExtra = 0, FIdMemMediaValorVar = 0, FIdMemSalBase = 0;
};
