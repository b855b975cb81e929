#pragma once
// Classic monthly vacation provision of one employee and acquisition period:
// the start (paid values of earlier competences, closing receipts, twelfths
// and days of right), the status of the acquisition period and the days of
// vacation enjoyed before and in the competence.
#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "wagecore/provisions/classica/CalcularProvisao.h"
#include "wagecore/provisions/classica/DadosProvisaoFerias.h"

// Days of right of an acquisition period by its absences.
struct TDiasDireitoProvisaoFerias {
  double DiasDireito = 0;      // after the absence scale
  int MaxDiasDireito = 0;      // without absences
  bool ConsideraFaltas = false;  // the absence scale applies
};

class TCalcularProvisaoFerias : public TCalcularProvisao {
 public:
  TCalcularProvisaoFerias(TCalculoContainer& container, pl::TParams& parametrosInsercao);
  ~TCalcularProvisaoFerias() override;

  // ---- Start and run ----------------------------------------------------------------
  void IniciarProvisao(const std::string& nomeTmpFunc, int codigoEstab, const std::string& classifOrgan) override;
  void Calcular() override;
  int GetCodigoEventoINSS() override { return 5042; }
  int GetCodigoEventoINSSProcesso() override { return 5081; }
  std::unique_ptr<TDadosProvisaoRateada> GetInstantiaRateioProvisao() override;
  TDadosProvisaoFerias& GetDadosProvisaoFerias() const;
  // The provision row's positions of the vacation: the acquisition period,
  // the one-third and the days enjoyed.
  void PreencherParametro(pl::TParams& parametros) override;

  // ---- Accrual, balances, differences and adjustments -------------------------------
  void CalcularTotal(TDadosEvento& evento) override;
  void CalcularTotaisProvisao() override;
  void CalcularTotaisProvisaoRescCompl() override;
  void CalcularDiferencas() override;
  void CalcularSaldos() override;
  void CalcularAjustes() override;
  // The one-third share of a charge paid, for a vacation whose first receipt
  // did not pay the one-third.
  double AplicarValorUmTercoNoReciboOriginal(double pago, double diferenca);

  void BuscarDiasFaltaeDiasDireitoFerias();
  double PegarDiasDireitoConsiderandoFaltas() const;
  bool TemEventoINSSEmpFeriasNaFeriasEvDcto();
  bool ValidarContratoVerdeAmareloAntecipa13Ferias();
  void NotificarUsuarioFuncionarioGozouMaisQueTemDireito();

  // ---- Apportionment by cost centre: the base's shares plus the one-third, the
  // paid values of a share shared between the periods enjoyed in the month ----------
  void CalcularAjusteRateio(TDadosProvisaoRateada& rateio) override;
  void SomarRateio(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total) override;
  void AjustarTotalRateio(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total) override;
  void ValoresPagoRateio(TDadosProvisaoRateada& rateio) override;
  double ValorPagoRateio(const std::string& estruturas, double codigoCentroCusto, int codigoOutEmp,
                         pl::TDateTime inicio, pl::TDateTime fim, int tipo) override;
  void SomarRateioPago(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total) override;
  void AjustarTotalRateioPago(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total) override;
  void CalcularDiferencasRateio(TDadosProvisaoRateada& rateio) override;
  void SomarRateioDifer(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total) override;
  void AjustarTotalRateioDifer(TDadosProvisaoRateada& rateio, TDadosProvisaoRateada& total) override;
  void PreencherParametroRateio(pl::TParams& parametros, TDadosProvisaoRateada& rateio) override;
  // Shares of a complementary termination paid in another month: the
  // provision's values by each share's part of the termination's period.
  void RatearRescisaoComplementar();

  // ---- Status of the acquisition period and days enjoyed ----------------------------
  bool GetFecharProvisao() override;
  bool TemAvosProximoMes();
  bool FoiParceladoUmTercoFerias();
  bool ExisteReciboPagamentoUmTercoFerias(pl::TDateTime data);
  bool PeriodoAquisitivoQuitadoPorAfastamento();
  bool EhPeriodoAquisitivoDireito12AvosComPgtoParcialCompetAnterior();
  bool EhPeriodoAquisitivoDireitoQuitadoPorAntecipacao();
  bool EhPeriodoAquisitivoDireitoQuitadoPorFaltaComPagamentoNaCompetAnt();
  bool EhPeriodoAquisitivoDireitoQuitadoPorFaltaComPagamentoNaCompetOuAnt();
  bool EhPeriodoAquisitivoDireitoQuitadoComPagamento13Aberto();
  void CalcularDiasPagoAnterior();
  void CalculaDiasPagoNaCompet();
  // Days enjoyed before and in the competence from the period's first
  // receipts (columns of the query of CalcularDiasPagoAnterior).
  void SomarDiasGozados(pl::TnClientDataSet& recibos);
  // Days of the period's first receipts up to the end of the calculation
  // period, from the employee's first receipts positioned on the period.
  void SomarDiasPagos(pl::TnClientDataSet& recibos);

  // ---- Properties ---------------------------------------------------------------------
  double AvosFerias() const { return FAvosFerias; }
  int DiasFaltas() const { return FDiasFaltas; }
  int MaxDiasDireito() const { return FMaxDiasDireito; }
  double DiasDireitoConsiderandoFalta() const { return FDiasDireitoConsiderandoFalta; }
  bool FeriasNaCompetencia() const { return FFeriasNaCompetencia; }

 protected:
  // Routines of the suite's base library (stand-ins in the .cpp).
  virtual int CalcularAvosFerias(pl::TDateTime inicio, pl::TDateTime fim, int contrPerAquis, int diasAvoFerias,
                                 bool porDia, int diasAfastamento);
  virtual TDiasDireitoProvisaoFerias DiasDirFerias(int diasFaltas);
  virtual int DiasFaltasPeriodoAquisitivo();
  virtual pl::TDateTime GetDataFinalAtual(pl::TDateTime inicio, pl::TDateTime fimPeriodo, pl::TDateTime fimCalculo);

  // The start in three steps: cursors, paid before and company size, then
  // receipts, twelfths and right.
  void AbrirCursores();
  void SomarPagoAnterior();
  void DetectarMudancaPorte();
  void SomarRecibosFechamento(bool& contouRecibo);
  int DiasAfastamentoPerdeFerias();

  // Acquisition period's end and situation code of the run's receipt cursor.
  pl::TDateTime DataFinalPeriodoAquisRecibo() const;
  int SituacaoPeriodoAquis() const;
  bool PorAvos() const;
  bool NaoDemitido() const;
  double SaldoAnterior(const char* campo) const;
  void SomarPagosDaCompetencia();
  void MarcarSaldoUtilizado();

  double FAvosFerias = 0;
  // The apportioned results this provision opened in the container, and their text.
  const pl::TnClientDataSet* FCurRateioAberto = nullptr;
  std::string FSqlRateio;
  std::unique_ptr<pl::TnClientDataSet> FReciboFeriasFechamento;
  int FCodigoEmpresaAnt = 0;
  int FCodigoFuncContrAnt = 0;
  std::unique_ptr<pl::TnClientDataSet> FProvisaoFeriasPagas;
  std::unique_ptr<pl::TnClientDataSet> FReciboFeriasPagas;
  std::unique_ptr<pl::TnClientDataSet> FDiasFeriasPagas;
  bool FFeriasNaCompetencia = false;
  int ixDataInicial = -1, ixCompet = -1, ixPagoAnt = -1, ixPagoAntINSS = -1, ixPagoAntFGTS = -1,
      ixPagoAntPIS = -1, ixPagoAntUmTerc = -1;
  short ixDiasPgtoCompetAnt = -1, ixDiasPgtoCompet = -1;
  std::unique_ptr<pl::TnClientDataSet> FCurReciboFeriasSemPgtoUmTerco;
  std::unique_ptr<pl::TnClientDataSet> FCurReciboFeriasComPgtoUmTercoPosterior;
  std::unique_ptr<pl::TnClientDataSet> FReciboFeriasPagasAnt;
  int FDiasFaltas = 0;
  int FMaxDiasDireito = 0;
  double FDiasDireitoConsiderandoFalta = 0;
};
