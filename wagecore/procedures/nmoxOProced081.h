#pragma once
// Procedure 081: income tax withheld at source (IRRF). The tax is due on
// everything paid to the employee in the month of the payment date, so the
// procedure gathers what earlier calculations, vacation receipts,
// terminations, other contracts and multiple employments already paid and
// withheld in that month before it composes the base of its event.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/nmoxOProcedBaseImpostos.h"
#include "wagecore/procedures/nmoxReducaoIRRF.h"

namespace pl {
class TnClientDataSet;
}

// Working values of one tax event that the gathering steps share with the
// composition of the base.
struct TTrabalhoIRRF {
  double M = 0;    // minimum tax withheld
  bool W = false;  // an amount of at least M was already withheld in the collection window
  double V = 0;    // base of the salary advance of the month
  double A = 0;    // base of the previous salary advance
};

class TmoxOProced081 : public TmoxOProcedBaseImpostos {
 public:
  TmoxOProced081();
  ~TmoxOProced081() override;

  bool ExecutarInterno(int ACodigoEvento) override;
  void CalcularRateio(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override;
  TTipoPropFerias GetPropRefernciaFerias() override;

  // ---- Set-up and bases of earlier calculations of the payment month ---------
  void SetaEstruturaOutro();
  pl::TDateTime PegarDataPgtoOriginal();
  void AcumularBasesMensais(int ACodigoEvento);
  double PegarBasePeriodo();
  int PegarSeqOriginal();
  double PegarValor13ComplementarAnoAnterior();
  bool PeriodoIntegracaoRescisao();
  bool PeriodoCalculadosPosteriores();
  bool EventoDeFerias();
  bool PeriodoIntegracaoIntermitente();
  bool PeriodoCalculadoComplDissidio();
  bool EventoNoMesouAposRescisao();
  bool AcumulaBase();
  double GetVlrINSSPagoPeriodoCalculo();

  // ---- Other contracts and multiple employment ------------------------------
  void AcumularValoresOutrosContratosMultiploVinculo();
  void BuscarBaseOutrosContrato(int& AIdMemCalc);
  void BuscarBaseMultiploVinculo(int& AIdMemCalc);
  // Tax withheld in other contracts while a termination is calculated (last
  // step of AcumularBasesMensais).
  void AcumularRetidoOutrosContratosRescisao();

  // ---- Vacation, intermittent and complementary look-ups, collection window --
  void CarregarAdtoFerias();
  void BuscarBaseIRRFSeqAntCalcFerias();
  double PegarBaseIntermitente();
  double PegarValorIntermitente();
  double PegarBaseIntermitenteAcum();
  double PegarValorIntermitenteAcum();
  double PegarBaseIRRFDataPgtoDentroCompet();
  double BuscarValorINSSDescontadoNaComplDissidio();
  void PegarDataIRRF(pl::TDateTime ADataPgto, pl::TDateTime& ADataInicial, pl::TDateTime& ADataFinal);
  // A payment on AData lies in the collection window of ADataPgto. The
  // weekly window's bounds lie outside the week and are not counted; the
  // monthly and ten-day windows' bounds are days of the window and count.
  bool DentroJanelaIRRF(pl::TDateTime ADataPgto, pl::TDateTime AData);
  // Accumulator and flag of the event's apportionment; false when the
  // structure is not apportioned.
  static bool AcumuladorRateio(const std::string& AEstrutura, int& AAcumulador, bool& AFlag);

  // ---- Terminations, termination complements and resilição ------------------
  std::string PegarEstruturaINSS();
  double PegarINSSRescisao();
  double PegarValorINSSRescisaoCompl();
  double PegarPensaoJud13Salario();
  void AcumulaBaseRescisaoComplementarNaComplementar();
  void AcumularBasesRescisaoComplementar();
  void AcumularBasesResilicao(int ACodigoEvento);

  // ---- Amounts already paid in the month, in the order the tax takes them ----
  void SomarBasesNegativasRescisao();                               // complementary termination
  void SomarPLRDoAno();                                             // profit sharing of the year
  void SomarPLRRescisoes();                                         // profit sharing of other sequences
  void SomarRecibosFeriasDoMes(TTrabalhoIRRF& T);                   // vacation receipts of the month
  void SomarFeriasParceladas(int ACodigoEvento, TTrabalhoIRRF& T);  // split vacation payments
  void SomarDiferencasFerias(TTrabalhoIRRF& T);                     // earlier difference calculations
  void SomarFeriasNoMes();                                          // vacation inside the month
  void SomarFeriasRescisao(TTrabalhoIRRF& T);                       // vacation paid on termination
  void SomarAdiantamentos(TTrabalhoIRRF& T);                        // salary advances

  // ---- Data shared by the parts of the tax ----------------------------------
  pl::TDateTime FDataPgtoOriginal = 0;
  pl::TDateTime FCompetPgtoOriginal = 0;
  double FValorAdtoFerias = 0;
  double FBaseAdtoFerias = 0;
  double FBaseOutro = 0;
  double FBaseOutroContr = 0;
  std::string FEstrutVale;
  std::string FEstrutOutro;
  double FUltimaBaseCalcNoMes = 0;
  double FBaseOutrosNoMesAntesMensal = 0;
  double FBaseOutrosNoMesAposMensal = 0;
  double FBaseOriginalNoMes = 0;
  double FBaseOriginalNoMesRescisaoCompl = 0;
  double FValorOriginalNoMesRescisaoCompl = 0;
  double FBaseIRRFRescisaoNormal = 0;
  double FBaseComplAntMesmaCompet = 0;
  double FValorINSSPagoComplDissidio = 0;
  double FBaseAdtoNoMes = 0;
  double FBaseOriginalForaMes = 0;
  double FVlrINSSNormalPagoPeridoCalculo = 0;
  double FBaseSeqAntFerias = 0;
  // Datasets and commands of the dependants and of the update of other
  // contracts' recorded events, created on first use.
  std::unique_ptr<pl::TnClientDataSet> curDependOutContr;
  std::unique_ptr<pl::TnClientDataSet> curDependIROutContr;
  std::unique_ptr<pl::TnClientDataSet> curPC;

  // Zeroes the amounts gathered per event.
  void ZerarAcumulados();

  // ---- Tax of the event, dependants and other contracts' recorded events ----
  bool EhCalculoDezembroNormal();
  void DescontarINSSRescisaoDoResultadoBase();
  // Positions the IRRF table on the first band of the kind; false when none.
  bool EncontrarFaixaTabelaIRRF();
  int EncontrarQuantidadeDependentes(bool AGuardar);
  void EncontrarDependenteOutroContrato(int& ACount);
  void GravarDependente();
  void AtualizarEventoIRRF(int ACodigoEvento);
  // Reduction of the monthly tax by the row in force at the payment date:
  // ATributo the tax of the table, AY the base it taxed, ADependentes the
  // dependants' deduction taken out of it, AS the simplified deduction, N the
  // dependants.
  double ReducaoDoImposto(double ATributo, double AY, double ADependentes, double AS, int N);
  double DeducoesDaBaseIRRF(const std::string& AEstrutura);
  double DeducoesDoMes(const std::string& AEstrutura, int N);

 private:
  void AddMemCalcPeriodo(double AValor, int AOperacao);
  void SomarOutroContratoRetido(int AEmpresa, int AContrato);
  void SomarRescisaoOutro(int AEmpresa, int AContrato, bool& AAchou);
  void SomarCalculoOutro(int AEmpresa, int AContrato);
  void SomarFeriasOutro(int AEmpresa, int AContrato);
  int MemLinha(const std::string& ATexto, double AValor, int AOperacao);
  void ComporBase(int ACodigoEvento, TTrabalhoIRRF& T, double S, bool& ACalcularTabela);
  // N the dependants; AS the simplified deduction taken out of the base.
  void CalcularPelaTabela(int N, double AS);
  void TakeOver(int ACodigoAcum, int ATipo);
  int FCodigoEventoAtual = 0;
  int FEmpresaEmpregado = -1;  // employee whose vacation base is held
  int FContratoEmpregado = -1;
  // The reduction row of the last payment date looked up.
  bool FReducaoCarregada = false;
  pl::TDateTime FDataReducao = 0;
  std::optional<TReducaoIRRF> FReducao;
};
