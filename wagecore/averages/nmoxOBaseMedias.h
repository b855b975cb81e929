#pragma once
// Base of every average procedure: the union's averages settings and
// exceptions, the month vector of an average, its reduction to the months
// that count, the currency correction, the months whose twelfths are lost,
// the closing and caching of an average and the memory texts that explain it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

// One closed average of a base row for one alternative of the union.
class TDadosMediaItem {
 public:
  TDadosMediaItem(std::uint8_t ADivisor, std::uint8_t AMaior, std::uint8_t AMesesMedia, double AValor,
                  std::unique_ptr<TnListaDadosMedia> AVetorMedia);

  std::uint8_t Divisor = 0;
  std::uint8_t Maior = 0;
  std::uint8_t MesesMedia = 0;
  double Valor = 0;
  std::unique_ptr<TnListaDadosMedia> VetorMedia;  // owned
};

class TmoxOBaseMedias : public TmoxOProcedBase {
 public:
  TmoxOBaseMedias();
  ~TmoxOBaseMedias() override;

  // ---- Framework slots --------------------------------------------------------
  void MontarBase(int ACodigoEvento) override;
  std::string GetEstruturaEvento() override;

  // ---- Own virtual operations ---------------------------------------------------
  virtual int PegarCodigoTipo() = 0;
  virtual bool DesconsiderarMenorValorProporcional() = 0;
  virtual void CarregarVetorNormal(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinalEvento);
  virtual void CarregarDadosMedia();
  virtual void CalcularProprioEvento(int ACodigoEvento);
  virtual void MCInfoInicial(int ACodigoEventoUtil, int ACodigoTipo, pl::TDateTime ACompet);

  // ---- Settings and exception ranges --------------------------------------------
  void RangeSindicato(int ACodigoEvento);
  void RangeSindicatoIndividual(int ACodigoEvento, int AMesesMedia);
  std::uint8_t GetMaior();
  int BuscarDivisorMedia13Integral();
  // Months, divisor and greatest months of the 13th salary's average in
  // December when the union gives none.
  void RegraMedia13SemSindicato();
  int VerificaDataFinalParaMedia13();
  // The union's exception applies to the event being averaged.
  bool TemExcecao();

  // ---- Vector -------------------------------------------------------------------
  void LimparVetorMedia();
  void ClonarVetorMedia();

  // ---- Running, closing and caching ---------------------------------------------
  void CarregarVetor(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinalEvento);
  void SetarValorVetorMedia(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, double ATotal);
  void AcumularMedia(int ACodigoEventoRef, int ACodigoEventoUtil, int AMesesMedia, pl::TDateTime ADataPerAquis,
                     int ACodigoProfTipoAula);
  void MarcarMediaUtilizada(int ACodigoEventoRef, int ACodigoEventoUtil, int AIndexMedia, std::int8_t ASinalEvento,
                            int ATipo, pl::TDateTime ADataPerAquis);
  int PegarMaiorMediaCalculada();
  void PegarMesMaiorMediaIndividualBase(int ACodigoEvento, int ACodigoEventoUtil);

  // ---- Questions the procedures ask ---------------------------------------------
  bool TemOEventoNaBaseDeleMesmo(int ACodigoEvento);
  bool EstruturaEhMedia13Salario();
  bool EstruturaEhMedia13SalarioAdicionais();
  bool EhMediaEstruturas13Salario();
  bool CompetenciaEhDezembro();
  bool CalcMediaRescisaoUltMes();
  bool CalcMediaRescisaoUltMesMaior();
  bool CalcMediaRescisaoUltMesOuMaior();
  bool CalcMediaRescisaoFeriasPerAquisHorExt();
  bool CalcMediaRescisaoFeriasPerAquisValVar();
  double GetReferEventoCompet(int ACodigoEvento);
  double GetValorEventoCompet(int ACodigoEvento);
  // An averages consultation is running (the termination's recorded values stand for the month).
  bool GetFazendoConsultaMedia() const { return FFazendoConsultaMedia; }
  void SetFazendoConsultaMedia(bool AValue) { FFazendoConsultaMedia = AValue; }
  bool GetGerouEventoPropor() const { return FGerouEventoPropor; }

  // ---- Reduction of the month vector --------------------------------------------
  void ProcessaVetorMedia(pl::TnTipoMemCalculoTpVlr ATipoValor, std::int8_t ASinal);
  void DesconsiderarValores(std::uint8_t& AMaior, double& ATotal);
  void Considerar3Maiores3Menos(std::uint8_t& AMaior, double& ATotal);
  void DesconsiderarMenorValor(std::uint8_t& AMaior, double& ATotal);
  void DeletarCompetMesRescNaoUtilizado();
  void AdicionarCompetExcluidaNoCalculoMasUtilizadoNaMedia();

  // ---- Currency correction and lost twelfths ------------------------------------
  double ValorCotacao(int ACodigoMoeda);
  double CalcularCotacaoAcum();
  const std::vector<pl::TDateTime>& CalcularPerdaDeAvosReducaoSuspensao(pl::TDateTime ACompetInicial,
                                                                        pl::TDateTime ACompetFinal);
  void CalcularPerdaDeAvosReducaoSuspensao13(pl::TDateTime ACompetInicial, pl::TDateTime ACompetFinal);
  void CalcularPerdaDeAvosReducaoSuspensaoFerias(pl::TDateTime ACompetInicial, pl::TDateTime ACompetFinal);
  bool MesPerdeuAvos(pl::TDateTime ACompet) const;

  // ---- Calculation-memory texts -------------------------------------------------
  int MCVlrPerCalc(double AValor, pl::TnTipoMemCalculoTpVlr ATipoValor, const std::string& ATexto = {});
  int MCVlrPerCalcAtual(double AValor, pl::TnTipoMemCalculoTpVlr ATipoValor, const std::string& ATexto = {});
  void MCTotalPerCalc(double ATotal, pl::TnTipoMemCalculoTpVlr ATipoValor);
  void MCMediaPerCalc(double ATotal, double AMedia, std::int8_t ASinal, pl::TnTipoMemCalculoTpVlr ATipoValor);
  void MCMediaProp(double AValor);
  void SetFormulaRefer(int ATipo);
  void SetCalculoRefer(int ATipo);
  void SetFormulaValor(int ATipo);
  void SetCalculoValor(int ATipo);
  void SetFormulaMedProp(int ATipo);
  void SetCalculoMedProp(int ATipo);
  // Appends a memory line id to the lines of a month of the vector.
  void RegistrarIdMemCalcMes(pl::TDateTime ACompet, int AId);

  using TmoxOProcedBase::SetCalculoRefer;
  using TmoxOProcedBase::SetCalculoValor;
  using TmoxOProcedBase::SetFormulaRefer;
  using TmoxOProcedBase::SetFormulaValor;

  // ---- Published properties -----------------------------------------------------
  pl::TDateTime DataInicial() const { return FDataInicial; }
  pl::TDateTime CompetFinal() const { return FCompetFinal; }
  pl::TDateTime CompetInicial() const { return FCompetInicial; }
  TnListaDadosMedia* VetMedia() const { return FVetMedia.get(); }
  std::uint8_t Divisor() const { return FDivisor; }
  std::uint8_t Maior() const { return FMaior; }
  std::uint8_t MesesMedia() const { return FMesesMedia; }
  std::uint8_t TipoMediaValVar() const { return FTipoMediaValVar; }
  std::uint8_t TipoMediaHoraExt() const { return FTipoMediaHoraExt; }
  int DivisorEncontrado() const { return FDivisorEncontrado; }
  bool DesconsMenorValor() const { return FDesconsMenorValor; }
  int CodigoMoeda() const { return FCodigoMoeda; }
  int DiaConversao() const { return FDiaConversao; }
  double TotalValoresMedia() const { return FTotalValoresMedia; }
  double ValorMediaProp() const { return FValorMediaProp; }
  const std::string& FormulaMedProp() const { return FFormulaMedProp; }
  const std::string& CalculoMedProp() const { return FCalculoMedProp; }
  double TotalMed() const { return FTotalMed; }
  std::uint8_t FormaCalculo() const { return FFormaCalculo; }
  const std::map<int, std::unique_ptr<TDadosMediaItem>>& MediasCalculadas() const { return FMediasCalculadas; }
  const std::vector<pl::TDateTime>& ListaPerdaDeAvos() const { return FListaPerdaDeAvosReducaoSuspensao; }
  void SetCodigoMoeda(int AValue) { FCodigoMoeda = AValue; }
  void SetDiaConversao(int AValue) { FDiaConversao = AValue; }
  void SetTotalValoresMedia(double AValue) { FTotalValoresMedia = AValue; }
  void SetValorMediaProp(double AValue) { FValorMediaProp = AValue; }
  void SetTipoMediaHoraExt(std::uint8_t AValue) { FTipoMediaHoraExt = AValue; }
  void SetTipoMediaValVar(std::uint8_t AValue) { FTipoMediaValVar = AValue; }

 protected:
  TCalculoContainer& C() const;
  // Column of the union cursor by position; 0 when the cursor is closed or empty.
  int Sindicato(int coluna) const;
  double SindicatoFloat(int coluna) const;
  bool SindicatoBool(int coluna) const;
  std::string SindicatoTexto(int coluna) const;
  int CodigoSindFuncionario() const;
  // Procedure code of the event being calculated (column 2 of the event cursor).
  int ProcedEvento() const;
  // Deletes the memory lines recorded for a month of the vector.
  void ExcluirLinhasMes(pl::TDateTime ACompet);
  // The month walk shared by both halves of the lost twelfths.
  void PercorrerPerdaDeAvos(pl::TDateTime ACompetInicial, pl::TDateTime ACompetFinal);
  // Latest quotation of the currency at or before the date; its date when asked.
  bool CotacaoNaData(int ACodigoMoeda, pl::TDateTime AData, double& AValor, pl::TDateTime* ADataCotacao = nullptr);
  // Stops the calculation for a zero quotation, naming its month.
  void AbortarCotacaoZero(pl::TDateTime ADataCotacao);

  // Window of the averages of procedures 089 and 092 (092 reads the hours of
  // the base events); false when the base event gets no average.
  struct TJanelaMedia {
    pl::TDateTime Inicio = 0;
    pl::TDateTime Fim = 0;
    bool Encurtada = false;
    int DivisorSalvo = 0;
  };
  bool DecidirJanelaMediaCotacao(TJanelaMedia& AJanela, bool AHoras);
  // Vacation receipts a base row of the averages refers to: the last ordinary
  // one, one load per overdue receipt of a termination, or the proportional
  // one whose acquisition period the notice reaches.
  void EscolherRecibosMedia(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal,
                            const std::function<bool(const TDadosFerias&)>& AVencido,
                            const std::function<bool(const TDadosFerias&)>& AIndenizado,
                            const std::function<bool(const TDadosFerias&)>& AProporcionalInd);
  // Situation of the hours of an averaged leave (-1: none); the medical
  // leaves only when asked.
  static int SituacaoLicencaMedia(const std::string& AEstrutura, bool AComMedica);
  // Day plus night minutes of a situation, kept in FHorasDiurnas/FHorasNoturnas.
  double HorasSituacaoMedia(int ASituacao);
  // Result of the vacation, 13th-salary and termination rows that 089 and 092
  // share, from the result base already set; false when no row matched.
  bool CalcularEstruturaMedia(int ACodigoEvento, const std::string& AEstrutura);
  // 13th-salary advance from the result base; false when the event ends here.
  bool CalcularAdto13Media(int ACodigoEvento, const std::function<bool(int)>& ADescontarJaPagos);
  // Formula and calculation texts of the reference and of the value (0: none).
  void MemoriaFormulasMedia(int ARefer, int AValor);

  int FCodigoMoeda = 0;
  int FDiaConversao = 0;
  int FDivisorEncontrado = 0;
  bool FDesconsMenorValor = false;
  std::string FCalculoMedProp, FFormulaMedProp;
  double FTotalValoresMedia = 0;
  double FValorMediaProp = 0;
  std::uint8_t FTipoMediaValVar = 0;
  std::uint8_t FTipoMediaHoraExt = 0;
  std::uint8_t FFormaCalculo = 1;
  std::map<pl::TDateTime, std::vector<int>> FIndiceMemCalcVetor;
  pl::TDateTime FCompetFinal = 0;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FCompetInicial = 0;
  std::map<int, std::unique_ptr<TDadosMediaItem>> FMediasCalculadas;
  std::unique_ptr<TnListaDadosMedia> FVetMedia;
  std::unique_ptr<TnListaDadosMedia> FVetMediaTmp;
  TDadosFerias* FDadosFerias = nullptr;  // not owned
  std::uint16_t FRecibosRescisao = 0;
  std::uint8_t FDivisor = 0;
  std::uint8_t FMaior = 0;
  std::uint8_t FMesesMedia = 0;
  bool FGravouInfoMC = false;
  bool FGerouEventoPropor = false;
  pl::TDateTime FUltimaCompet = 0;
  int FUltimoEvento = -1;
  int FHorasDiurnas = 0;
  int FHorasNoturnas = 0;
  int AIdMemCalc = -1;
  double FValorCalculo = 0;
  double FTotalMed = 0;
  std::uint8_t FDivisorTmp = 0;
  std::uint8_t FMaiorTmp = 0;
  std::vector<pl::TDateTime> FListaPerdaDeAvosReducaoSuspensao;
  bool FFazendoConsultaMedia = false;
  // Quotations of the accumulated rules already searched, while the run's
  // quotation cursor stays the same.
  struct TCotacaoMes {
    bool Buscada = false;
    bool Achou = false;
    double Valor = 0;
    pl::TDateTime Data = 0;
  };
  std::map<std::pair<int, pl::TDateTime>, TCotacaoMes> FCotacoesMes;
  const pl::TnClientDataSet* FCotacoesCursor = nullptr;
  int FCotacoesLinhas = 0;

 private:
  // Value and reference of the event recorded on the employee's termination.
  bool EventoGravadoRescisao(int ACodigoEvento, double& AValor, double& AReferencia);
  // Employee and cache generation for which FGerouEventoPropor was set.
  std::int64_t FPropEmpresa = -1, FPropContrato = -1;
  std::uint64_t FPropGeracao = 0;
};
