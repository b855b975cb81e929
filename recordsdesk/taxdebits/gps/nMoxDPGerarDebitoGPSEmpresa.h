#pragma once
// "Gerar Débito GPS Empresa": the GPS debits of one company and
// establishment for a period, from the payroll tax rows, the payments with
// retention and the receipts with retention, with the INSS compensations.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "recordsdesk/taxdebits/gps/IGerarDebitoGPSEmpresa.h"
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPS.h"
#include "wagebase/shared-rules/nMoxCalculoINSSReceita.h"

class TnMoxDPGerarDebitoGPSEmpresa : public TnMoxDPGerarDebitoGPS, public IGerarDebitoGPSEmpresa {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  // The run names its company in its own items: no selection is needed.
  static std::string PegarVerificaSelecao() { return {}; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  TnMoxDPGerarDebitoGPSEmpresa();
  ~TnMoxDPGerarDebitoGPSEmpresa() override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ValidarDado() override;
  void Executar() override;

  // IGerarDebitoGPSEmpresa
  pl::TnNoMsg GetEmpItem() const override { return TnMoxDPGerarDebitoGPS::GetEmpItem(); }
  void SetEmpItem(pl::TnNoMsg v) override { TnMoxDPGerarDebitoGPS::SetEmpItem(v); }
  void PrepararSQLDebito() override;
  void GravarOutros() override;
  void ValidarPerido(int ACodigoEmpresa, int ACodigoEstab, pl::TDateTime ADataFinal) override;
  // Refuses a period followed by generated debits or by later uses of its
  // compensations.
  void ValidarPerido(int ACodigoEmpresa, int ACodigoEstab, pl::TDateTime ADataInicial,
                     pl::TDateTime ADataFinal, const std::string& AParamsEstab, const std::string& ATipoGPS);
  // The debit-key condition of the calculation period's rows with process.
  std::string FiltroChaveDebitoComProcesso();

  // The date the run's configuration is read at: the homologation month of a
  // complementary or collective-agreement period, else ADataInicial.
  pl::TDateTime CarregarDataInicialOuHomologacao(pl::TDateTime ADataInicial, int ACodigoPercalculo = 0) const;
  // The complementary tax code and variation typed, and the due date, with
  // the code that follows the inscription type.
  void CarregarParametrosImpostoCompl();
  void CarregarPeriodoCalcCompl();
  // Puts the complementary tax into the GPS data of a labour-claim run.
  void AlterarImpostoReclamatoria();

  // Opens the source of a payroll GPS type (1, 2, 9, 10) into curGPSNorm13.
  void CarregarDadosGPS(int ATipoGPS);
  std::unique_ptr<pl::TnClientDataSet> curGPSNorm13;
  // Type 3: the payments with retention to providers of the competence and
  // their INSS by service (with a copy indexed by origin).
  void CarregarDadosTercPgtoReten();
  std::unique_ptr<pl::TnClientDataSet> curTercPgtoReten, curTercPgtoRetenServ, curCloneTercPgtoReten;
  // Type 11: the other-company payments with retention and their
  // construction-labour services; type 4: the receipts with retention and
  // the rural-producer receipts.
  void CarregarDadosOutEmpPgto();
  void CarregarDadosRecebimentoRetencao();
  std::unique_ptr<pl::TnClientDataSet> curOutEmpPgto, curOutEmpPgtoServ, curReceb;
  // The totals of the types with retention: 3 providers and rural
  // production, 11 other companies, 4 receipts.
  void ProcessarDadosPgtoRetencaoTerceiro();
  void ProcessarDadosPgtoRetencaoOutraEmpresa();
  void ProcessarDadosRecebimentoRetencao();
  bool PosicionarTotalRetencaoTerceiro(pl::TnClientDataSet& ALinha, bool& ANovo);
  double PegarProporcaoEmpresaProdRural(int AGPSOrigem);
  double PegarBaseGPSOutraEmpresa(int ACodigoEmpresa, int ACodigoEstab, int ACodigoOutEmp, int ACodigoImposto,
                                  int AVariacaoImposto, pl::TDateTime ACompet, const std::string& ANumeroDcto);
  double PegarINSSRetidoProdutorRural(int ACodigoEmpresa, int ACodigoEstab, pl::TDateTime ACompet);
  std::string MontarObservacaoNotasRecebimento(int ACodigoEmpresa, int ACodigoEstab, int ACodigoOutEmp,
                                               int ACodigoImposto, int AVariacaoImposto, pl::TDateTime ACompet);
  std::unique_ptr<pl::TnClientDataSet> curBaseGPSOutEmp, curObsReceb;
  std::string FAbrangeciaProcessoJudicialINSSEmpresa;

  // The payroll tax rows the employer-share adjustment works on.
  void CarregarImpostoCalculo(int ACodigoEmpresa, pl::TDateTime ADataInicial, int ACodigoTipoCalcIni,
                              int ACodigoTipoCalcFim, const std::string& ATipoContr, int ACodigoEstab,
                              int ACodigoOutEmp, const std::string& AClassifOrgan);
  std::string TextoImpostoCalculo(const std::string& ATipoContr, int ACodigoOutEmp,
                                  const std::string& AClassifOrgan) const;
  std::unique_ptr<pl::TnClientDataSet> curImpostoCalculo;
  bool UtilizarValorParteEmpresaDoCalculo(int ATipoGPS);
  bool EmpresaEhDesonerada();
  virtual bool EhPeriodoAnteriorobrigatoriedadeeSocial();
  // The revenue-based INSS calculator of the run (created on first use).
  TnMoxOCalculoINSSReceita& GetCalcINSSReceita();
  void SetCalcINSSReceita(std::unique_ptr<TnMoxOCalculoINSSReceita> c) { FCalcINSSReceita = std::move(c); }
  double PegarProporcaoReceitaINSS();

  // Contribution rules: the GPS table of the current total, the SAT and FAP
  // rates, the scopes of the company's judicial INSS process, size classes
  // and their changes, the other company's regime, 13th-salary events.
  int SetarCodTabGPSOutEmp();
  double PegarPercAcrescFap();
  static bool AbragenciaProcessoEhCPP(const std::string& AAbragencia);
  static bool AbragenciaProcessoEhRAT(const std::string& AAbragencia);
  static bool AbragenciaProcessoEhAcrescimoRAT(const std::string& AAbragencia);
  static bool AbragenciaProcessoEhAcrescimoFAP(const std::string& AAbragencia);
  static bool AbragenciaProcessoEhOutraEntidade(const std::string& AAbragencia);
  static bool PorteEhSimples(int APorte) { return APorte == 2 || APorte == 6; }
  bool EmpresaTrocouDePorteDuranteAno();
  bool HistoricoLocacaoTrocouDePorteDuranteAno();
  bool OutraEmpresaEhConcomitanteEEhObra() const;
  bool OutraEmpresaEhDesonerada() const;
  bool CalculoNormalComComplementarDe13();
  bool Calculo13Rescisao();

  // A share of the employer left out of the GPS of an establishment and
  // type: an error line under the company node (once per text) naming the
  // shares, the configuration that lacks and, when missing too, the CNAE
  // configuration; the run then ends with errors.
  void AnotarParteNaoCalculada(int ACodigoEstab, int ATipoGPS, const std::string& APartes,
                               const std::string& ACausa);
  static std::string TextoTipoGPS(int ATipoGPS);
  static std::string JuntarLista(const std::vector<std::string>& AItens);
  // The company's framing exempts it from RAT and FAP (current GPS data).
  bool SatFapZerados();
  std::set<std::string> FPartesNaoCalculadas;
  // The SAT rates the run's totals were computed with (none when nothing
  // was read or every kind asked goes by the DCTFWeb): the check compares
  // these, beside a debit really recorded.
  std::set<double> FPercParteSatUsados;
  void AnotarPercParteSatUsado(double APerc) { FPercParteSatUsados.insert(APerc); }

  // The current cdsTotal row holds an amount worth posting.
  bool ValidarPodeGravar() const;
  // The other-entities part may offset the retention from the period on.
  bool UtilizarValorTerceiroParaCompensar();
  // The other-entities part of the current total that may offset the
  // retention, less the philanthropic exemption.
  double BuscarValorTerceiroParaCompensar();

  bool GetGPSindiv() const { return FGPSindiv; }
  bool GetCompensacaoGPS() const { return FCompensacaoGPS; }
  void SetGPSindiv(int v) { FGPSindiv = v != 0; }
  void SetCompensacaoGPS(int v) { FCompensacaoGPS = v != 0; }
  bool GetCompProdRural() const { return FCompProdRural; }
  pl::TDateTime GetDataHomolg() const { return FDataHomolg; }
  int GetCodigoTipoCalc() const { return FCodigoTipoCalc; }
  int GetTipoDctoCompl() const { return FTipoDctoCompl; }
  int GetCodigoPerCalculo() const { return FCodigoPerCalculo; }

  // Cross compensation of the competence: the months already recorded,
  // the month of one compensation prepared for the recording, and what a
  // use of it left.
  void CarregarCompCruzada();
  void GerarCompCruzadaCompet(int ATipoGPS, int ACodigoEmpresa, std::int64_t ACodigoINSSComp, int ACodigoEstab,
                              pl::TnClientDataSet& curINSSComp);
  void AtualizarCompCruzada(int ACodigoEmpresa, std::int64_t ACodigoINSSComp, pl::TDateTime ACompet,
                            double AValorComp, double ASaldoFinal);
  // The month's correction of a compensation (columns icCodigoINSSComp,
  // icValorOrig, icFormaCorrecao) by a monthly index in percent.
  struct TCorrecaoCompensacao {
    double Correcao = 0, CorrecaoAcumulada = 0, SaldoInicial = 0, SaldoInicialCorrig = 0, SaldoFinal = 0;
  };
  TCorrecaoCompensacao CalcularCorrecaoCompensacao(double AIndice, pl::TnClientDataSet& ACompensacao);
  // The accumulated Selic correction (percent) of a compensation.
  virtual double PegarCorrecaoSelic(int ATipoGPS, int AFormaCorrecao, pl::TDateTime AData,
                                    pl::TDateTime ACompetCorrecao);
  // The compensation accounting tables of the company (or of its
  // accounting company) and the table of an entry kind (0 when none).
  void CarregaTabelaContabil();
  int BuscarTabelaContabil(int ATipoLcto);
  std::unique_ptr<pl::TnClientDataSet> CurINSSCompCruzada, curTabelaContabil, curCompINSSDet;
  // The compensation writes of the recording step.
  std::unique_ptr<pl::TnDMClientDataSet> sqlInsertINSSComp, sqlInsertINSSCompDet, sqlUpdateINSSComp,
      sqlInsertINSSCompcruzada, SQLUpdateCompCruzada;

  // Payroll totals of a GPS type: the employer-share adjustment, the casual
  // non-port workers, the SEST/SENAT GPS, the other-company payment sums.
  void AdicionarAvulsoNaoPortuario();
  void GerarDebitoSestSenat(int ATipoGPS);
  bool VerificaClassificacaoTributariaEmpresaSimplesPrevidencia();
  void CarregarOutEmpPgto(int ACodigoEmpresa, int ACodigoEstab, pl::TDateTime ADataInicial);
  double CalcularParteEmpresa(double ABase, int ACodigoOutEmp, int ACodigoEstab,
                              const std::string& AClassifOrgan, int ACategoria, double APerc);
  void CarregarPercentualAnexoIV(int ATipoGPS);
  double FPercentAnexoIV = 0, FPercentAnexoIVAcum = 0;
  std::unique_ptr<pl::TnClientDataSet> curOutraEmpPgto05;
  // Provider and other-company payments, receipts with retention.
  void CarregarDadosTercPgto();
  void InserirTercPgto(int ATipoGPS);
  double GetValorInssTercPgto(int ACodigoEmpresa, int ACodigoEstab, int ACodigoImposto, int AVariacaoImposto,
                              const std::string& AClassifOrgan, int ACodigoOutEmp, int AGPSOrigem,
                              pl::TDateTime ADataInicial);
  static std::string GetSQLValorInssTercPgto();
  double GetValorOutEmpPgto(const std::string& AClassifOrgan, int ACodigoOutEmp, const std::string& ACampo);
  double GetValorOutEmpPgto(const std::string& AClassifOrgan, int ACodigoOutEmp);
  void CarregarDadosRecebimento(int ATipoGPS);
  void InserirRecebimento(int ATipoGPS);
  std::unique_ptr<pl::TnClientDataSet> curTercPgto, curRecebimento;
  // The open compensations of the establishment and their use by the
  // totals of a type, and the credits the run creates and uses at once
  // (kind 2 relief differences, 3 rural production, 4 the 2018 rule).
  virtual void CarregarCompINSS();
  virtual void InserirCompINSS(int ATipoGPS);
  virtual void GerarCompensacaoAutomatica(double AValor, int ATipoGPS, int ATipo, int ACodigoOutEmp,
                                          const std::string& AClassifOrgan, int ACodigoImposto,
                                          int AVariacaoImposto);
  bool CompINSSJaDetalhadaNoPeriodo(int ACodigoEmpresa, int ACodigoEstab, std::int64_t ACodigoINSSComp,
                                    pl::TDateTime ADataInicial);
  void CarregarCompINSSDet(int ACodigoEmpresa, std::int64_t ACodigoINSSComp, int ACodigoEstab,
                           pl::TDateTime ADataInicial);
  // What a compensation (current row of curINSSComp) pays of the current
  // total (or of ACompRecalc when not 0); stages the use and the used-up mark.
  double GetValorCompensacaoINSS(int ATipoGPS, int ACodigoEmpresa, std::int64_t ACodigoINSSComp, int ACodigoEstab,
                                 int ACodigoOutEmp, const std::string& AClassifOrgan, pl::TDateTime ADataInicial,
                                 pl::TnClientDataSet& curINSSComp, int ACodigoImposto, int AVariacaoImposto,
                                 double ACompRecalc) override;
  TValorCompensacao CalcularValorCompensacao(double ALimite, int ATipoGPS, int ACodigoEmpresa,
                                             std::int64_t ACodigoINSSComp, int ACodigoEstab,
                                             pl::TnClientDataSet& curINSSComp);
  // The monthly index rate (percent) of a date.
  virtual double GetValueCotacao(pl::TDateTime ADate, int AFormaCorrecao);
  void MarcarCompINSSRealizada(int ACodigoEmpresa, std::int64_t ACodigoINSSComp, int ACodigoEstab,
                               int ACodigoOutEmp, const std::string& AClassifOrgan);
  bool CompINSSRealizada(std::int64_t ACodigoINSSComp);
  // The surplus retention of the current total as compensations: one per
  // receipt not absorbed, then one for the rest.
  void InserirCompensacaoNormal(double AValorComp);
  double InserirCompensacaoPorRecebimento(double AValorComp);
  void AdicionarCompensacaoDoTotal(double AValor, int ATipoOrigem, const pl::TnClientDataSet* ARecebimento);
  std::unique_ptr<pl::TnClientDataSet> curCompINSS;
  bool FTemCotacao03 = false, FAchouCotacao03 = false;
  pl::TDateTime FDataCotacao03 = 0;
  double FValorCotacao03 = 0;

  std::unique_ptr<pl::TnClientDataSet> cdsAjusteImpostoCalculo;
  std::unique_ptr<pl::TnClientDataSet> cdsCompDet;
  std::unique_ptr<pl::TnClientDataSet> cdsCompRealizada;
  std::unique_ptr<pl::TnClientDataSet> cdsCompCruzada;

 protected:
  void AntesGeracao() override;
  void CarregarDados() override;
  std::string GetChaveOrigemCtr() override;
  void GerarDebito() override;
  void ExcluirDebito() override;
  void LimparCreditoIndev() override;
  void CarregarPagoDebito() override;
  double PegarValorIndevido(int ACodigoEmpresa, int ACodigoEstab, int ACodigoFuncContr, int ACodigoTerc,
                            int ACodigoImposto, int AVariacaoImposto, pl::TDateTime ADataInicial) override;
  void AtualizarCreditoIndev() override;
  void AtualizarChaveDebitoGPS(int ACodigoImposto, int AVariacaoImposto) override;

  // Totalling: the value due of the current total, the tax code of its
  // debit, the merge of the totals by organogram (GPS split 3), the debits
  // kept for accumulation.
  double ValorTotalDevido();
  void EscolherImposto(double AValorSegurado, double AValorEmpresa, double AValorDeducao,
                       double ARetencaoUtilizada, double AValorCompensacao, double AValorTerceiro,
                       double ATotalDevido, int& ACodigoImposto, int& AVariacaoImposto);
  void ConsolidarTotais();
  void AbrirDebitoAcum();
  // Records an excess of retention as a compensation.
  virtual void InserirCompensacao(double AValor, double ARetencaoUtilizada);
  // The stamp of the debit keys on the payroll tax rows.
  void GravarChaveImpostoCalculo();
  // The compensation rows the run prepared, cross months and uses.
  void PrepararSQLCompensacao();
  void GravarCompensacoes();
  std::unique_ptr<pl::TnClientDataSet> curDebitoAcum;

  // The loading and processing of one GPS type (payroll, payments with
  // retention, receipts with retention).
  virtual void ProcessarTipoGPS(int ATipoGPS);
  // The company's name for the notices (its code when it has no row).
  std::string NomeEmpresa() const;
  std::string TextoGPSNorm13(int ATipoGPS) const;
  // The scope codes of the company's judicial INSS process in the period.
  virtual std::string PegarAbrangeciaProcessoJudicialINSSEmpresa(int ACodigoEmpresa, pl::TDateTime ADataFinal,
                                                                 pl::TDateTime ADataInicial);
  // Sums the payroll rows of a type into the totals.
  virtual void ProcessarDadosFolhaNorma13(int ATipoGPS);
  // The SAT rate check after the run.
  virtual void VerificarPercentualParteSat();
  // One line per debit recorded by the run, or why none was.
  void InformarDebitosGravados();
  virtual double PegarPercParteSat();
  // Whether SAT and FAP are not due by the company's framing.
  virtual bool ZerarPercFAPSAT(int ATipoEnquad, const std::string& ACodigoFPAS,
                               const std::string& AAtivComitante, int APorte, int AAtividadeSimples,
                               int ACodigoEmpresa, pl::TDateTime AData);
  bool EventoDoPeriodoComEstrutura(const std::string& ACondicaoEstrutura);
  // The SAT rate of the establishment's federal activity at the date (-1
  // when the activity has none configured).
  virtual double PegarPercAtivFederal(pl::TDateTime AData);
  // Rules the run takes from the tax module.
  virtual bool EmpresaeSocialEhConcomitanteEConstrutora(int ACodigoEmpresa, pl::TDateTime AData);
  virtual double GetPercentualDevido(int ACodigoEmpresa, int ACodigoTabGPS, pl::TDateTime AData);
  virtual int PegarAtividadeComitanteEmpresa(int ACodigoEmpresa, pl::TDateTime AData);
  virtual double PegarPercentAnexoIV(int ACodigoEmpresa, pl::TDateTime ADe, pl::TDateTime AAte);
  // Spreads the differences of the current adjustment row over the loaded
  // tax rows (pairs of adjustment field and tax column) until the listed
  // differences are all 0; then the tax rows changed are recorded.
  void EspalharAjuste(std::initializer_list<std::pair<const char*, const char*>> APares,
                      std::initializer_list<const char*> AParada);
  void AplicarAjusteImpostoCalculo();
  // Refreshes the open screens of the company's GPS data.
  virtual void AtualizarTelas();

  bool FGPSindiv = false;
  bool FCompensacaoGPS = false;
  bool FCompProdRural = false;
  int FCodigoPerCalculo = 0;
  pl::TDateTime FDataHomolg = 0;
  int FTipoDctoCompl = 0;
  int FCodigoTipoCalc = 0;
  pl::TDateTime FCompet = 0;
  std::unique_ptr<TnMoxOCalculoINSSReceita> FCalcINSSReceita;
};

// Declares the fields of the company run's totals.
void CriarCamposTotalGPSEmpresa(pl::TnClientDataSet& t);
// Declares the fields of the compensation uses, used-up marks and cross
// months a run prepares.
// Declares the fields of the employer-share adjustment rows.
void CriarCamposAjusteImpostoCalculo(pl::TnClientDataSet& a);
void CriarCamposCompensacao(pl::TnClientDataSet& compDet, pl::TnClientDataSet& compRealizada,
                            pl::TnClientDataSet& compCruzada);

// True when a calculation type and complementary-document type make a
// complementary or collective-agreement grouping period.
bool PeriodoCalcEhComplementarOuAgrupadorDissidio(int codigoTipoCalc, int tipoDctoCompl);
