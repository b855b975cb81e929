#pragma once
// Apportionment of an employee's vacation provision in days among the other
// companies and cost centres of his apportioned events: one share per
// combination (normal mode) or per other company / cost centre of a
// complementary termination, the employer INSS of the shares, and the closing
// rounding that makes the shares add up to the employee's totals.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"

class TCalculoContainer;
class TDadosRateio;
class TnMoxCarregarCursoresProvisaoFeriasEmDias;
class TnMoxDadosProvisaoFeriasEmDias;
class TnMoxDadosProvisaoFeriasEmDiasRateio;

namespace pl {
class TnClientDataSet;
}

// The other-company / cost-centre combinations of the normal mode, each with
// its share; the list owns the shares and numbers them from 1.
class IListaCombinacaoCentroCustoRateio {
 public:
  virtual ~IListaCombinacaoCentroCustoRateio() = default;
  // Adds the pair (with a new share of `dados`) when it is not there yet.
  virtual void AdicionarCombinacaoCentroCusto(int codigoOutraEmpresa, double codigoCentroCusto,
                                              TnMoxDadosProvisaoFeriasEmDias& dados) = 0;
  // The share of the pair; null when the pair is not in the list.
  virtual TnMoxDadosProvisaoFeriasEmDiasRateio* BuscarDadosProvisao(int codigoOutraEmpresa,
                                                                     double codigoCentroCusto) = 0;
  // The shares in the order their pairs were added.
  virtual std::vector<TnMoxDadosProvisaoFeriasEmDiasRateio*> ListaDadosProvisao() = 0;
};

// What the apportionment asks of the neighbouring steps and rules. The
// defaults (PadraoServicosRateioProvisaoFeriasEmDias) call the steps and the
// rule book of the provision.
struct TnServicosRateioProvisaoFeriasEmDias {
  using TContainer = TCalculoContainer;
  using TCursores = TnMoxCarregarCursoresProvisaoFeriasEmDias;
  using TDados = TnMoxDadosProvisaoFeriasEmDias;
  using TRateio = TnMoxDadosProvisaoFeriasEmDiasRateio;

  std::function<std::unique_ptr<IListaCombinacaoCentroCustoRateio>()> NovaListaCombinacaoCentroCusto;
  // Paid value of a share's apportioned events of the ";"-separated structures.
  std::function<double(TRateio&, TContainer&, const std::string& estruturas, bool calculandoPagoINSS)>
      PegarValorPagoRateio;
  // Employer INSS on the paid vacation of a share, for one apportionment row.
  std::function<double(TContainer&, const TDadosRateio& linha, TRateio&, TDados&)> PegarValorPagoINSSRateio;
  // Fraction of a share in the employee's complementary termination.
  std::function<double(TRateio&, TCursores&, const std::string& estruturas)> PegarPercentualRateioRescCompl;
  // Employer INSS part of an amount for an other company (rounded to cents).
  std::function<double(TDados&, TContainer&, int codigoOutraEmpresa, double saldo)> PegarINSSParteEmpresaRateio;
  // Writes one share as a row of PROVISAOFERIASEMDIASRATEIO.
  std::function<void(TContainer&, TRateio&)> GravarDadosRateio;
  // Writes the INSS totals of the shares back into the employee's row.
  std::function<void(TDados&, double provisaoMes, double pago, double ajuste, double diferenca, double saldoFinal)>
      AtualizarValoresINSSEmpresa;

  std::function<bool(const TContainer&, const TCursores&)> CalcularRescisaoComplementarRateio;
  std::function<bool(const TContainer&, const TCursores&)> IsGeraValorTransferenciaFilial;
  std::function<bool(const TContainer&, const TCursores&)> IsCompetTrocaFilial;
  std::function<bool(TContainer&, const TDados&, const pl::Variant& codigoOutEmp)> HasGPS;
  std::function<double(const TRateio&)> GetPercentualRateioCentroCusto;
  std::function<TnAliquotasInss(const TRateio&)> GetAliquotasInssRateioOutraEmpresaPatronalEsocial;
  std::function<pl::TnClientDataSet*(const TCursores&)> CurListaDadosRateioOutraEmpresaRescCompl;
  std::function<pl::TnClientDataSet*(const TCursores&)> CurCloneEventoBase;
  std::function<pl::TnClientDataSet*(const TCursores&)> CurProcessoAdmJud;
};

TnServicosRateioProvisaoFeriasEmDias PadraoServicosRateioProvisaoFeriasEmDias();

// Running totals of the share values: what the stored shares add up to.
struct TnTotaisRateioProvisaoFeriasEmDias {
  double ProvisaoMesRemuneracao = 0, ProvisaoMesTercoFerias = 0, ProvisaoMesINSS = 0, ProvisaoMesFGTS = 0,
         ProvisaoMesPIS = 0;
  double PagoRemuneracao = 0, PagoTercoFerias = 0, PagoINSS = 0, PagoFGTS = 0, PagoPIS = 0;
  double AjusteRemuneracao = 0, AjusteTercoFerias = 0, AjusteINSS = 0, AjusteFGTS = 0, AjustePIS = 0;
  double DiferencaPagamentoRemuneracao = 0, DiferencaPagamentoTercoFerias = 0, DiferencaPagamentoINSS = 0,
         DiferencaPagamentoFGTS = 0, DiferencaPagamentoPIS = 0;
  double SaldoFinalINSS = 0;
};

class TnMoxCalcularProvisaoFeriasEmDiasRateio {
 public:
  using TContainer = TCalculoContainer;
  using TCursores = TnMoxCarregarCursoresProvisaoFeriasEmDias;
  using TDados = TnMoxDadosProvisaoFeriasEmDias;
  using TRateio = TnMoxDadosProvisaoFeriasEmDiasRateio;
  using TServicos = TnServicosRateioProvisaoFeriasEmDias;
  using TTotais = TnTotaisRateioProvisaoFeriasEmDias;

  // Event of the employer INSS of the vacation provision.
  static constexpr int cEventoINSSProvisao = 5042;

  // Keeps the three references and loads the shares of the mode the
  // complementary-termination rule selects.
  TnMoxCalcularProvisaoFeriasEmDiasRateio(TContainer& container, TDados& dadosProvisao, TCursores& cursores);
  TnMoxCalcularProvisaoFeriasEmDiasRateio(TContainer& container, TDados& dadosProvisao, TCursores& cursores,
                                          TServicos servicos);
  ~TnMoxCalcularProvisaoFeriasEmDiasRateio();
  TnMoxCalcularProvisaoFeriasEmDiasRateio(const TnMoxCalcularProvisaoFeriasEmDiasRateio&) = delete;
  TnMoxCalcularProvisaoFeriasEmDiasRateio& operator=(const TnMoxCalcularProvisaoFeriasEmDiasRateio&) = delete;

  // ---- Normal mode, in the driver's order ---------------------------------------
  void CalcularRateio();
  void Ratear();
  void AplicarArredondamentoRateio();
  void GravarRateio();
  void AtualizarValoresINSSEmpresa();

  // ---- Complementary termination, in the driver's order -------------------------
  void CalcularRateioRescisaoComplementar();
  void AplicarArredondamentoRateioRescComplementar();
  void GravarRateioRescisaoComplementar();

  // ---- State, for the caller and the tests -----------------------------------------
  bool ModoRescisaoComplementar() const noexcept { return FModoRescisaoComplementar; }
  const TTotais& Totais() const noexcept { return FTotais; }
  double PercentualRateio() const noexcept { return FPercentualRateio; }
  // Shares of the complementary termination, in the order they were made.
  std::vector<TRateio*> DadosRateioRescCompl() const;
  // Shares of the normal mode, in the order of the combination list.
  std::vector<TRateio*> DadosRateioNormal() const;
  // Every share in the order its values were completed (sorted by the rounding).
  const std::vector<TRateio*>& ListaDadosArredondamentoRateio() const noexcept { return FListaDadosArredondamentoRateio; }

  // ---- Rows -------------------------------------------------------------------------
  // Index range [first, end) of the apportionment rows every pass walks.
  std::pair<int, int> FaixaLinhasRateio() const;
  bool ValidarLoop(const TDadosRateio& linha) const;
  // The share of the row's other company and cost centre; null when none.
  TRateio* FindDadosRateioOutraEmpresa(const TDadosRateio& linha);

  // ---- First pass, per row ------------------------------------------------------------
  void CalcularRateioLinha(const TDadosRateio& linha, TRateio& dados);
  void CalcularProvisaoMesINSS(const TDadosRateio& linha, TRateio& dados);
  void CalcularProvisaoMesINSSeSocialCP(const TDadosRateio& linha, TRateio& dados);
  void CalcularProvisaoPagoINSS(const TDadosRateio& linha, TRateio& dados);
  void CalcularProvisaoPagoINSSTransfFilial(const TDadosRateio& linha, TRateio& dados);

  // ---- Second pass, per share ---------------------------------------------------------
  void CalcularSaldoFinalINSS();
  void CalcularSaldoFinalInssTransfFilial();
  // Steps 1 to 28 of one share (the rounding list is not touched).
  void RatearDadosRateio(TRateio& dados);

  void CalcularProvisaoPagoRemuneracao(TRateio& dados);
  void CalcularProvisaoPagoRemuneracaoRescisaoNormal(TRateio& dados);
  void CalcularProvisaoPagoTercoFerias(TRateio& dados);
  void CalcularProvisaoPagoTercoFeriasRescisaoNormal(TRateio& dados);
  void CalcularProvisaoPagoFGTS(TRateio& dados);
  void CalcularProvisaoPagoFGTSRescisaoNormal(TRateio& dados);
  void CalcularProvisaoPagoPIS(TRateio& dados);
  void CalcularProvisaoPagoPISRescisaoNormal(TRateio& dados);
  void RatearProvisaoMesRemuneracao(TRateio& dados);
  void RatearProvisaoMesFGTS(TRateio& dados);
  void RatearProvisaoMesTercoFerias(TRateio& dados);
  void RatearProvisaoMesINSS(TRateio& dados);
  void RatearProvisaoMesPIS(TRateio& dados);
  void RatearProvisaoMesINSSTranfFilial(TRateio& dados);
  void CalcularAjusteRemuneracao(TRateio& dados);
  void CalcularAjusteTercoFerias(TRateio& dados);
  void CalcularAjusteFGTS(TRateio& dados);
  void CalcularAjusteINSS(TRateio& dados);
  void CalcularAjustePIS(TRateio& dados);
  void CalcularDiferencaPagamentoRemuneracao(TRateio& dados);
  void CalcularDiferencaPagamentoRemuneracaoRescisao(TRateio& dados);
  void CalcularDiferencaPagamentoTercoFerias(TRateio& dados);
  void CalcularDiferencaPagamentoTercoFeriasRescisao(TRateio& dados);
  void CalcularDiferencaPagamentoINSS(TRateio& dados);
  void CalcularDiferencaPagamentoFGTS(TRateio& dados);
  void CalcularDiferencaPagamentoFGTSRescisao(TRateio& dados);
  void CalcularDiferencaPagamentoPIS(TRateio& dados);
  void CalcularDiferencaPagamentoPISRescisao(TRateio& dados);

  // ---- INSS helpers -------------------------------------------------------------------
  double GetPercentualRateioAjusteINSS(const TRateio& dados);
  double GetCalculoAjusteINSS(const TRateio& dados);
  double GetCalculoAjusteINSSTransfFilial(const TRateio& dados) const;
  static double CalculoAjusteINSS(double saldoFinal, double saldoAnterior, double provisaoMes, double pago);
  void AtualizarAliquotasINSS(const TRateio& dados);
  bool BaseTercoProcessoJudAdmNaoIncideCalculo();
  bool IsCompetTransferencia() const;

  // ---- Closing rounding: the whole difference to the greatest share --------------------
  void AplicarArredondamentoProvisaoMesRemuneracao();
  void AplicarArredondamentoProvisaoMesTercoFerias();
  void AplicarArredondamentoProvisaoMesFGTS();
  void AplicarArredondamentoProvisaoMesPIS();
  void AplicarArredondamentoProvisaoPagoRemuneracao();
  void AplicarArredondamentoProvisaoPagoTercoFerias();
  void AplicarArredondamentoProvisaoPagoINSS();
  void AplicarArredondamentoProvisaoPagoFGTS();
  void AplicarArredondamentoProvisaoPagoPIS();
  void AplicarArredondamentoAjusteRemuneracao();
  void AplicarArredondamentoAjusteTercoFerias();
  void AplicarArredondamentoAjusteINSS();
  void AplicarArredondamentoAjusteFGTS();
  void AplicarArredondamentoAjustePIS();
  void AplicarArredondamentoDiferencaPagamentoRemuneracao();
  void AplicarArredondamentoDiferencaTercoFerias();
  void AplicarArredondamentoDiferencaINSS();
  void AplicarArredondamentoDiferencaFGTS();
  void AplicarArredondamentoDiferencaPIS();
  void AtualizarSaldoFinalINSS();

  // For the tests: shares to round without a pass.
  void AdicionarDadosArredondamento(TRateio& dados) { FListaDadosArredondamentoRateio.push_back(&dados); }
  TTotais& TotaisParaAjuste() noexcept { return FTotais; }

 private:
  using TGetter = double (TRateio::*)() const noexcept;
  using TSetter = void (TRateio::*)(double);
  // Adds `diferenca` to the greatest share's value (when not 0).
  void AplicarDiferenca(double diferenca, TGetter get, TSetter set);

  void CarregarDadosRateio();
  void CarregarDadosRateioRescCompl();
  void CarregarDadosRateioNormal();
  bool IsEventoBaseProcedimento090(int codigoEvento) const;
  bool IsFuncDemitido() const;
  double INSSParteEmpresa(int codigoOutraEmpresa, double saldo);
  // Month PIS of the employee spread over the shares' PIS amounts.
  double FTotalBrutoProvisaoMesPIS = 0;

  TContainer& FContainer;
  TDados& FDadosProvisaoFeriasEmDias;
  TCursores& FCursoresProvisao;
  TServicos FServicos;
  bool FModoRescisaoComplementar = false;
  // Complementary termination: shares keyed by other company, else by cost
  // centre; in the order they were made.
  struct TChaveRescCompl {
    bool OutraEmpresa = false;
    double Codigo = 0;
    bool operator==(const TChaveRescCompl&) const = default;
  };
  std::vector<std::pair<TChaveRescCompl, std::unique_ptr<TRateio>>> FListaDadosRateioOutraEmpresaRescCompl;
  std::vector<TRateio*> FListaDadosArredondamentoRateio;
  double FPercentualRateio = 0;
  std::unique_ptr<IListaCombinacaoCentroCustoRateio> FListaChaveCentroCusto;
  TTotais FTotais;
};
