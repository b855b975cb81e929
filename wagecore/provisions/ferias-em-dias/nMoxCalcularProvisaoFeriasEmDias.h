#pragma once
// The vacation provision in days of one employee and acquisition period: the
// run makes one per group of contracts and, per contract, calls
// IniciarProvisao, Calcular and FinalizarProvisao. The driver fills one
// provision record (twelfths, days of right, days paid, status, values),
// has it written to PROVISAOFERIASEMDIAS and hands it to the apportionment.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravacaoProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxTiposProvisaoFeriasEmDias.h"

class TCalculoContainer;
class TnMoxCarregarCursoresProvisaoFeriasEmDias;
class TnMoxDadosProvisaoFeriasEmDias;

// What the calculation run asks of the provision in days; the run holds it
// through this interface so that a test can give its own.
class ICalcularProvisaoFeriasEmDias {
 public:
  virtual ~ICalcularProvisaoFeriasEmDias() = default;
  virtual void IniciarProvisao(int codigoEstab, int classifOrgan) = 0;
  virtual void Calcular() = 0;
  virtual void FinalizarProvisao() = 0;
};

class TnMoxCalcularProvisaoFeriasEmDias : public ICalcularProvisaoFeriasEmDias {
 public:
  // Keeps the container (not owned) and makes the cursor loader.
  explicit TnMoxCalcularProvisaoFeriasEmDias(TCalculoContainer& container);
  ~TnMoxCalcularProvisaoFeriasEmDias() override;
  TnMoxCalcularProvisaoFeriasEmDias(const TnMoxCalcularProvisaoFeriasEmDias&) = delete;
  TnMoxCalcularProvisaoFeriasEmDias& operator=(const TnMoxCalcularProvisaoFeriasEmDias&) = delete;

  // ---- Run ----------------------------------------------------------------------
  // New record of the container's employee, cursors refreshed, the previous
  // competence's row positioned, walking values cleared.
  void IniciarProvisao(int codigoEstab, const std::string& classifOrgan);
  // The run's classification code; 0 is no classification.
  void IniciarProvisao(int codigoEstab, int classifOrgan) override;
  // Both passes when the employee is to be provisioned; else nothing.
  void Calcular() override;
  void FinalizarProvisao() override;
  void CalcularProvisao();
  void CalcularProvisaoRescComplementar();
  bool ValidarCalculo();
  // Why no run provisions the contract's month (no open acquisition period,
  // vacation paid ahead, an earlier complementary termination), or null.
  const char* MotivoSemProvisao();

  // The record of the current call (null outside IniciarProvisao and
  // FinalizarProvisao) and the cursor loader.
  TnMoxDadosProvisaoFeriasEmDias* DadosProvisao() const { return FDadosProvisaoFeriasEmDias.get(); }
  TnMoxCarregarCursoresProvisaoFeriasEmDias& CursoresProvisao() const { return *FCursoresProvisao; }

  // ---- Twelfths, absences, days of right and status ---------------------------------------
  void PercorrerCursorReciboFeriasFechamento();
  bool CalcularAvosPelosDiasDoMesRescisao();
  int PegarDiasServicoMilitar();
  int CalcularAvosFerias();
  void CalcularAvosProvisao();
  void CalcularDiasFaltasAcumuladas();
  void CalcularDiasLicencaRemuneradaAcumulada();
  void CalcularDiasAfastamentoAcumulado();
  void CalcularDiasAfastamentoAcrescidoPeriodo();
  void CalcularDiasDireitoCompet();
  void CalcularDiasAdquiridosCompet();
  void CalcularDiasSaldoCompet();
  void AjustarDiasSaldoNegativo();
  void CalcularStatus();
  void CalcularDiasPgtoRescisaoCompetAnt();
  void CalcularDiasPgtoRescisaoCompet();
  void CalcularStatusPelosDiasSaldoCompet();

  // ---- Days paid and bonus days per competence -------------------------------------------
  // Walks every month of every paid receipt that started by the competence.
  void CarregarAtributosECalcularDiasPgtoCompet();
  // Days of the period taken without a receipt of the system (a client's
  // history) and the earlier counts of a month that walks no receipt.
  void CalcularDiasPagosSemRecibo();
  void FecharPelaRescisaoDoMes();
  void CalcularDiasPgtoCompetAntTranfFilial();
  void CalcularDiasAbonoPgtoCompetAntTransfFilial();

  // ---- Values and balances ----------------------------------------------------------------
  // Remuneration of the month and its one-third.
  void CalcularProvisaoRemuneracao();
  void CalcularBaseTercoRemuneracao();
  // Employer rates (percent) besides those of CalcularDadosGPSEmpresa.
  void CalcularPercentualTerceiros();
  void CalcularPercentualRateFap();
  // Bases of the employer INSS parts, FGTS and PIS, and of their one-third.
  void CalcularBaseInssEmpresa();
  void CalcularBaseInssEntidadeFinanceira();
  void CalcularBaseInssRateFap();
  void CalcularBaseInssAposentadoriaEspecial();
  void CalcularBaseInssTerceiros();
  void CalcularBaseFGTS();
  void CalcularBasePIS();
  void CalcularBaseTercoEmpresa();
  void CalcularBaseTercoEntidadeFinanceira();
  void CalcularBaseTercoInssRateFap();
  void CalcularBaseTercoAposentadoriaEspecial();
  void CalcularBaseTercoTerceiros();
  void CalcularBaseTercoFGTS();
  void CalcularBaseTercoPIS();
  // Employer INSS of the amounts provisioned in earlier competences.
  TnINSSParteEmp CalcularINSSParteEmpresa(int codigoOutraEmp);
  // Provision of the month, amounts paid (negative) and final balances.
  void CalcularMesRemuneracao();
  void CalcularMesTercoFerias();
  void CalcularMesFGTS();
  void CalcularMesINSS();
  void CalcularMesPIS();
  void CalcularPagoRemuneracao();
  void CalcularPagoTercoFerias();
  void CalcularSaldoFinalRemuneracao();
  void CalcularSaldoFinalTercoFerias();
  void CalcularSaldoFinalFGTS();
  void CalcularSaldoFinalINSS();
  void CalcularSaldoFinalPIS();
  // What closes each balance: the adjustment of an open row, the payment
  // difference of a settled one.
  double CalcularAjusteRemuneracaoComOuSemTransfFilial();
  double CalcularAjusteTercoFeriasComOuSemTransfFilial();
  double CalcularAjusteFGTSComOuSemTransfFilial();
  double CalcularAjusteINSSComOuSemTransfFilial();
  double CalcularAjustePISComOuSemTransfFilial();
  void CalcularAjusteRemuneracao();
  void CalcularAjusteTercoFerias();
  void CalcularAjusteFGTS();
  void CalcularAjusteINSS();
  void CalcularAjustePIS();
  void CalcularDiferencaPagamentoRemuneracao();
  void CalcularDiferencaPagamentoTercoFerias();
  void CalcularDiferencaPagamentoFGTS();
  void CalcularDiferencaPagamentoINSS();
  void CalcularDiferencaPagamentoPIS();
  // ---- Branch transfer and complementary termination ----------------------------------------
  // In the month of a transfer that carries values, the old branch's final
  // balances of the previous competence; otherwise nothing.
  void CalcularTransferenciaFilialRemuneracao();
  void CalcularTransferenciaFilialTercoFerias();
  void CalcularTransferenciaFilialFGTS();
  void CalcularTransferenciaFilialINSS();
  void CalcularTransferenciaFilialPIS();
  // What the complementary terminations paid (negative).
  void CalcularPagoRemuneracaoComplementar();
  void CalcularPagoTercoFeriasComplementar();

 protected:
  // Steps done by collaborators of their own (twelfths, days of right,
  // absence hours, earlier twelfths) and by the value, transfer and
  // apportionment steps. A test may answer them itself.
  virtual int ProcessarAvosFerias(pl::TDateTime dataFinal, int diasServicoMilitar);
  virtual int PegarAvosCompetAnterior();
  virtual double GetDiasDireitoFerias();
  virtual double GetAvosDiasFerias();
  virtual int GetDiasFaltasAcumuladasHorasInformadas();
  virtual void PercorrerCursorProvisaoFeriasPagas();
  virtual void CalcularEvento();
  virtual void CalcularDadosGPSEmpresa();
  virtual void CalcularRemuneracaoEBases();
  virtual void CalcularPercentuaisTerceirosERateFap();
  virtual void CalcularPercentualAposentadoriaEspecial();
  virtual void CalcularBasesTerco();
  virtual void CalcularSaldoAnterior();
  virtual void CalcularProvisaoMes();
  virtual void CalcularPagos();
  // The paid steps the complementary pass takes one by one.
  virtual void CalcularPagoFGTS();
  virtual void CalcularPagoINSS();
  virtual void CalcularPagoPis();
  virtual void CalcularTransferenciaFilial();
  virtual void CalcularSaldosFinais();
  virtual void CalcularAjuste();
  virtual void CalcularDiferenca();
  virtual void CalcularTotaisProvisaoRescComplementar();
  virtual void GravarDadosRateioNormal();
  virtual void GravarDadosRateioRescComplementar();
  virtual void GravarSaidaTransferenciaFilialUtil();

 private:
  void InicializarAtributosCalculoDiasPgtoCompet();
  void PosicionarCurProvisao();
  bool CalcularINSSeSocialCP();
  bool ValidarContratoVerdeAmareloAntecipa13Ferias();
  void AlterarUtilizadoFuncionario();
  void CalcularTotaisProvisao();
  void GravarDados();
  void GravarDadosRateio();
  void GravarSaidaTransferenciaFilial();
  void ZerarValoresParaRescisaoComplementar();
  void AtualizarStatusRescisaoComplementar();

  // Walk of the paid receipts.
  void AtualizarDatas();
  void SetDiasFeriasRescisao();
  void CalcularDiasAbonoCompet();
  void CalcularDiasPgtoCompet();
  void CalcularDiasAbonoCompetAnt();
  void CalcularDiasAbonoCompetAntPrimeiroCalculoUmRecibo();
  void CalcularDiasAbonoCompetAntPrimeiroCalculoMaisRecibos();
  void CalcularDiasPgtoCompetAnt();
  void CalcularDiasPgtoCompetAntPrimeiroCalculoUmRecibo();
  void CalcularDiasPgtoCompetAntPrimeiroCalculoMaisRecibos();
  double CalcularDiasFerias();
  double CalcularDiasFeriasColetivas(double dias);
  double CalcularDatasDesconsiderar(double dias);
  double CalculardiasFeriasPrimeiroCalculoSemDiasPagos();
  double CalcularDiasAbono();
  double CalcularDiasPagosCompetAnterioresPrimeiroCaculoMaisDeUmRecibo();
  pl::TDateTime BuscarDataFinalFerias() const;

  // Predicates of the walked receipt.
  bool HasFeriasInicioeFimMesmaCompetencia() const;
  bool HasAbonoInicioeFimMesmaCompetencia() const;
  bool HasReciboFeriasNaCompetenciaProvisaoUmRecibo() const;
  bool HasReciboFeriasNaCompetenciaProvisaoMaisDeUmRecibo() const;
  bool HasReciboAbonoNaCompetenciaProvisaoUmRecibo() const;
  bool HasReciboAbonoNaCompetenciaProvisaoMaisDeUmRecibo() const;
  bool HasCalculoDataFinalReciboFeriasProvisaoUmRecibo() const;
  bool IsReciboFeriasRescisao() const;
  bool HasReciboFeriasColetivas() const;
  bool ExisteProvisaoAnterior() const;
  int QuantidadeRecibos() const;
  bool PrimeiroRecibo() const;
  bool NoMesPercorrido(pl::TDateTime data) const;

  TCalculoContainer& FContainer;
  std::unique_ptr<TnMoxDadosProvisaoFeriasEmDias> FDadosProvisaoFeriasEmDias;
  std::unique_ptr<TnMoxCarregarCursoresProvisaoFeriasEmDias> FCursoresProvisao;
  pl::TDateTime FDataInicialCompet = 0;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FDataFinal = 0;
  pl::TDateTime FDataFinalFerias = 0;
  pl::TDateTime FDataFerias = 0;
  double FDiasFerias = 0;
  double FDiasAbono = 0;
  double FDiasFeriasPrimeiroCalculo = 0;
  double FDiasAbonoPrimeiroCalculo = 0;
  pl::TDateTime FDataFinalAbono = 0;
  pl::TDateTime FDataAbono = 0;
  TnIntegraAbonoFerias FIntegraAbono = iaNenhum;
  bool FCarregouAtributosDiasPgtoCompet = false;
  TnfConcessaoAbono FConcessaoAbono = caNaoSeAplica;
  // The walk went through at least one month of a receipt.
  bool FPercorreuRecibo = false;
  // The rows written of each contract's month (company, contract, month).
  std::map<std::tuple<int, int, long>, TLinhasGravadasProvisaoFeriasEmDias> FGravadas;
};
