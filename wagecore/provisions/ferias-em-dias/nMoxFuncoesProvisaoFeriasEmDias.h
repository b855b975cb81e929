#pragma once
// The rule book of the vacation provision in days: questions about the
// employee being provisioned (status, leaves, branch transfers, company size,
// apportionment, complementary terminations) answered from the container,
// the provision record and the loaded cursors. No state of its own.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"

class TCalculoContainer;
class TDadosRateio;
class TnMoxCarregarCursoresProvisaoFeriasEmDias;
class TnMoxDadosProvisaoFeriasEmDias;
class TnMoxDadosProvisaoFeriasEmDiasRateio;

namespace pl {
class TnClientDataSet;
}

// Employer INSS rates of one apportionment share (percent).
struct TnAliquotasInss {
  double PercentualAposentadoriaEspecial = 0;
  double PercentualTerceiros = 0;
  double PercentualRateFap = 0;
  double PercentualEmpresa = 0;
  double PercentualEntidadeFinan = 0;
};

class TnMoxFuncoesProvisaoFeriasEmDias {
 public:
  TnMoxFuncoesProvisaoFeriasEmDias() = delete;
  using TContainer = TCalculoContainer;
  using TCursores = TnMoxCarregarCursoresProvisaoFeriasEmDias;
  using TDados = TnMoxDadosProvisaoFeriasEmDias;
  using TRateio = TnMoxDadosProvisaoFeriasEmDiasRateio;

  // ---- Status, leaves and absences ---------------------------------------------
  static bool IsProvisaoAberta(const TDados& dados);
  static bool IsDiasLicencaRemuneradaMaiorQue30Dias(const TDados& dados);
  static bool IsDiasAfastamentoMaiorQue6Meses(const TDados& dados);
  static bool IsDiasFaltaAcumuladaMaiorQue30Dias(const TDados& dados);
  // None of the three limits is passed (30 and 183 themselves keep the period).
  static bool IsValidDiasFaltasAcumuladasEDiasAfastamentoEDiasLicenca(const TDados& dados);
  // Days of the leaves of `dataSet` (DATAAFAST, DATATERMINO, DATAPREVTERMINO,
  // DIASLICMEDICA) inside the acquisition period, up to the competence's end.
  static int GetDiasAfastamentoeLicencaRemunerada(pl::TnClientDataSet* dataSet, const TContainer& container);
  static bool IsFuncRateado(const TContainer& container);
  static bool IsFuncDemitido(const TContainer& container);
  // A complementary termination is paid in this calculation while the
  // dismissal lies in another month.
  static bool IsFuncDemitidoNormalComplementarMesDiferenca(const TContainer& container);
  // A normal termination dated and paid in the competence's month.
  static bool IsDataRescEPagamentoRescNormalNaCompetProvisao(const TContainer& container);
  // The calculation period of the employee's complementary termination; 0
  // when the container has none.
  static int GetPeriodoCalculoComplSeDentroPeriodo(const TContainer& container);
  static bool HasDataInicialFeriasMaiorQueRescisao(const TContainer& container, const TCursores& cursores);
  // A later receipt pays the one-third by the competence (the range stays on
  // the cursor).
  static bool HasReciboPagamentoUmTercoFerias(const TContainer& container, const TCursores& cursores);

  // ---- Branch transfers ------------------------------------------------------------
  static bool IsCompetTrocaFilial(const TContainer& container, const TCursores& cursores);
  static bool IsUltimaCompetAntesTrocaFilial(const TContainer& container, const TCursores& cursores);
  static bool IsGeraValorTransferenciaFilial(const TContainer& container, const TCursores& cursores);

  // ---- Company size and employer rates --------------------------------------------------
  static bool PorteEmpresaGeraEncargosNaProvisao(TContainer& container);
  static bool PorteEmpresaDesoneradaTotalNaoCalculaBaseEmpresaBaseTerco(TContainer& container);
  // Date of a change of company size (to 2, 4 or 6) inside the acquisition
  // period, up to the competence's end; 0 when none.
  static pl::TDateTime GetPorteAtual(TContainer& container, const TCursores& cursores);
  static bool MudouPorteSimples(TContainer& container, const TCursores& cursores);
  static double GetPercentualEmpresa(TContainer& container, const TCursores& cursores);
  static double GetPercentualCamposPorte(double campoPercentualAtual, double percentualIsencaoFiliantropia, int porte);
  static bool HasGPS(TContainer& container, const TDados& dados, const pl::Variant& codigoOutEmp);

  // ---- Apportionment ----------------------------------------------------------------
  // Share (0 to 1) of the cost centre and other company of `rateio` in the
  // competence's apportioned events of type 1.
  static double GetPercentualRateio(const TContainer& container, const TRateio& rateio);
  static double GetPercentualRateioCentroCusto(const TRateio& rateio);
  static double GetPercentualRateioRescComplementar(const TRateio& rateio, const TCursores& cursores);
  static TnAliquotasInss GetAliquotasInssRateioOutraEmpresaPatronalEsocial(const TRateio& rateio);
  static TnAliquotasInss GetAliquotasInssRateioOutraEmpresaPatronalEsocial13Provisao(const TDadosRateio& rateio,
                                                                                   int codigoEmpresa,
                                                                                   int codigoFuncContr,
                                                                                   pl::TDateTime compet);

  // ---- Complementary terminations -------------------------------------------------------
  static bool HasRescisaoComplementarUltimoPerAquis(const TContainer& container, const TCursores& cursores);
  static bool HasRescisaoComplementarMesmoMesNoPerAquis(const TContainer& container, const TCursores& cursores);
  static bool HasRescisaoComplementarDifPgtoNoPerAquis(const TContainer& container, const TCursores& cursores);
  static bool HasRescisaoComplementarOutrasVerbas(const TContainer& container, const TCursores& cursores);
  static bool HasRescisaoComplementarDissidio(const TContainer& container, const TCursores& cursores);
  static bool HasRescisaoComplementarCompetAnteriores(const TContainer& container, const TCursores& cursores);
  static bool HasRescisaoComplementarRateio(const TContainer& container, const TCursores& cursores);
  static bool CalcularRescisaoComplementar(const TContainer& container, const TCursores& cursores);
  static bool CalcularRescisaoComplementarRateio(const TContainer& container, const TCursores& cursores);

  // ---- Remuneration and bases ---------------------------------------------------------
  // Base salary, averages and additions.
  static double GetRemuneracao(const TDados& dados);
  // ProvisaoRemuneracao at the union's one-third percentage; 0 for the
  // intern, who has no one-third.
  static double GetBaseTerco(const TDados& dados, const TContainer& container);
  // Cut (towards zero) to 2 decimals.
  static double CalcularSemArredondar(double valor);

  // ---- Values paid ------------------------------------------------------------------------
  // An event matches a list when its structure contains one of the items.
  using TEstruturas = std::vector<std::string>;
  // Structures of the vacation remuneration paid (03.01, 03.02, 05.10, 05.11,
  // 05.19 and 05.20 with the endings .01, .02, .07, .08, .09, .11 and .13)
  // and of its one-third.
  static const TEstruturas& EstruturasPagoRemuneracao();
  static const TEstruturas& EstruturasPagoTercoFerias();
  // The acquisition period's calculated vacation events of the structures
  // (the range stays on the container's cursor).
  static double GetValorPagoPelaListaDeEstrutura(const TContainer& container, const TEstruturas& estruturas);
  // The same, only events of eSocial social-security incidence 11 or 13.
  static double GetValorPagoPelaListaDeEstruturaEsocialCP(const TContainer& container, const TEstruturas& estruturas);
  // Vacation paid in the month by structure: the vacation events, or the
  // normal termination's when the period has none.
  static double GetValorPagoRemuneracaoPelaEstrutura(const TContainer& container, const TEstruturas& estruturas,
                                                     const TCursores& cursores);
  // Vacation paid by complementary terminations (never "05.03" events).
  static double GetValorPagoRemuneracaoPelaEstruturaComplementar(const TContainer& container,
                                                                 const TEstruturas& estruturas,
                                                                 const TCursores& cursores);
  // Employer INSS on the vacation paid (positive); needs PagoTercoFerias.
  static double GetCalculoPagoINSS(TContainer& container, const TDados& dados);

  // ---- Charges of the provision (a 30-day month) and of its one-third ----------------
  static double GetINSSPatronal(const TContainer& container, const TDados& dados);
  static double GetINSSEntidadeFinanceira(const TContainer& container, const TDados& dados);
  static double GetINSSTerceiros(const TContainer& container, const TDados& dados);
  static double GetINSSRateFap(const TContainer& container, const TDados& dados);
  static double GetINSSAposentadoriaEspecial(const TContainer& container, const TDados& dados);
  static double GetFGTS(const TContainer& container, const TDados& dados);
  static double GetPIS(const TContainer& container, const TDados& dados);
  static double GetINSSPatronalTerco(const TDados& dados);
  static double GetINSSEntidadeFinanceiraTerco(const TDados& dados);
  static double GetINSSTerceirosTerco(const TDados& dados);
  static double GetINSSRateFapTerco(const TDados& dados);
  static double GetINSSAposentadoriaEspecialTerco(const TDados& dados);
  static double GetFGTSTerco(const TContainer& container, const TDados& dados);
  static double GetPISTerco(const TContainer& container, const TDados& dados);
  static double GetINSSPelosDiasDoMes(const TContainer& container, const TDados& dados);
  static double GetINSSPelosDiasDoMesTerco(const TDados& dados);
  static double GetValorFGTS(const TContainer& container, const TDados& dados);
  static double GetValorPIS(const TContainer& container, const TDados& dados);

  // ---- Adjustments that close each balance ----------------------------------------------
  static double GetCalculoAjusteRemuneracao(const TDados& dados);
  static double GetCalculoAjusteTercoFerias(const TDados& dados);
  static double GetCalculoAjusteFGTS(const TContainer& container, const TDados& dados);
  static double GetCalculoAjustePIS(const TContainer& container, const TDados& dados);
  // The INSS paid is recomputed, not read from PagoINSS.
  static double GetCalculoAjusteINSS(TContainer& container, const TDados& dados);
  // The month of a branch change, with the opposite sign (the caller
  // multiplies by -1).
  static double GetCalculoAjusteRemuneracaoComTransferenciaFilial(const TDados& dados);
  static double GetCalculoAjusteTercoFeriasComTransferenciaFilial(const TDados& dados);
  static double GetCalculoAjusteFGTSComTransferenciaFilial(const TDados& dados);
  static double GetCalculoAjusteINSSComTransferenciaFilial(const TDados& dados);
  static double GetCalculoAjustePISComTransferenciaFilial(const TDados& dados);

  // ---- Rewrite of a stored row's INSS columns --------------------------------------------
  // Updates the row of the record's key in one transaction; a failure is
  // undone and raised again.
  static void AtualizarValoresINSSEmpresa(const TDados& dados, double provisaoMesInss, double pagoInss,
                                          double ajusteInss, double diferPagtoInss, double saldoInss);
};

// Payment date of a complementary termination of the contract paid in the
// competence's month; 0 when there is none.
pl::TDateTime PegarDataPgtoRescComplSeDentroPeriodoProvisaoFerias(int codigoEmpresa, int codigoFuncContr,
                                                                  pl::TDateTime compet);
