#pragma once
// In-memory context of one payroll calculation run: identity of the run and
// of the current employee, the input cursors of all selected employees, the
// per-employee result lists and the hour accumulators.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/Dadosprecalculo.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/calculation-input/nMoxCalculoRecord.h"
#include "wagecore/calculation-input/nMoxCalculoTipos.h"

namespace pl {
class TnClientDataSet;
class TnMathParser;
class TnAviso;
}  // namespace pl

class TmoxOPreCalculo;
class TnMoxIncidenciaInvalida;
class TnMoxOPlanoSaudeFaixa;

// A procedure raises it to abandon the current event silently.
class EmoxOProcedBase : public pl::Exception {
 public:
  using pl::Exception::Exception;
};

// A cached average of one event.
class TMediaAcumulada {
 public:
  TMediaAcumulada();
  ~TMediaAcumulada();

  pl::TDateTime FCompetFinal = 0;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FCompetInicial = 0;
  std::unique_ptr<TnListaDadosMedia> FVetMedia;  // created with the object
  std::uint8_t FDivisor = 0;
  std::uint8_t FMaior = 0;
  std::uint8_t FMesesMedia = 0;
  int FDivisorEncontrado = 0;
  std::uint8_t FTipoMediaValVar = 0;
  std::uint8_t FTipoMediaHoraExt = 0;
  int FCodigoProfTipoAula = 0;
  bool FUtilizadoNoCalculo = false;
  int FSeqExc = 0;
  double FValorMedia = 0;
  pl::TDateTime FDataInicialPerAquis = 0;
};

// The eSocial rubric code of an event.
class TEventoeSocial {
 public:
  explicit TEventoeSocial(std::int64_t codigo) : FCodigo(codigo) {}
  std::int64_t FCodigo = 0;
};

// A 13th advance a vacation receipt paid: its event of structure 04.01 as
// FERIASEVENTO holds it.
struct TAdto13Ferias {
  int CodigoEvento = 0;
  std::string CodigoEstrut;
  pl::TDateTime DataInicialPerAquis = 0;
  pl::TDateTime DataInicialFerias = 0;
  int SeqReciboFerias = 0;
  double Valor = 0;
};

class TFuncionario {
 public:
  TFuncionario(std::int64_t codigo, std::int64_t empresa) : FCodigo(codigo), FEmpresa(empresa) {}
  std::int64_t FCodigo = 0;  // employee contract
  std::int64_t FEmpresa = 0;  // company
};

// An event with an invalid rubric and the employees that met it.
class TEventoRubricaInvalida {
 public:
  explicit TEventoRubricaInvalida(std::int64_t codigoEventoeSocial);
  ~TEventoRubricaInvalida();

  // Adds the employee once (membership by contract, then company).
  bool AdicionarFuncionario(std::int64_t codigo, std::int64_t empresa);

  std::unique_ptr<TEventoeSocial> FEventoeSocial;
  std::vector<std::unique_ptr<TFuncionario>> FFuncionarios;  // ordered by contract, company
};

// Formula-simulation request of a simulated run: the formula result of the
// event and base type is stored in Valor.
class TnSimulaFormula {
 public:
  int CodigoEvento = 0;
  int CodigoTipo = 0;
  double Valor = 0;
};

// Executes one event (event code, procedure code).
using TExecutarEvento = std::function<void(int, int)>;

class TCalculoContainer {
 public:
  TCalculoContainer();
  ~TCalculoContainer();
  TCalculoContainer(const TCalculoContainer&) = delete;
  TCalculoContainer& operator=(const TCalculoContainer&) = delete;

  // ---- Cursor slots by name --------------------------------------------
  // A cursor property or published cursor field of the container by its
  // name (case ignored); raises for an unknown name.
  std::unique_ptr<pl::TnClientDataSet>& Cursor(std::string_view nome);
  // Names of the cursor properties and published cursor fields.
  static std::vector<std::string> NomesCursores(bool somentePropriedades);

  // ---- Lifecycle ---------------------------------------------------------
  // Clears every per-employee list, twelfth and flag before the next employee.
  void LimparDados();
  // Clears the calculated events, totals, apportionment, tax and vacation
  // discounts so the employee's events can be calculated again; the hours
  // per situation, the apportionment bases and the vacation receipts stay.
  void LimparDadosParaReprocessar();
  // Closes and frees every cursor; a second call frees nothing.
  void DestruirCursores();
  // Cursor properties whose name begins with "cur" (any case), loaded or not.
  int GetTotalCursores() const;
  // Loaded cursor properties whose name begins with "cur" in lower case.
  int GetTotalCursoresAbertos() const;
  int TotalCursores() const { return GetTotalCursores(); }
  int TotalCursoresAbertos() const { return GetTotalCursoresAbertos(); }
  void AjustarMediaAcumuladaParaNaoUtiliza();
  // Empties the averages cache when the run starts an employee's events; each
  // emptying starts a new generation, which the average procedures follow.
  void LimparMediaAcumulada();

  // ---- Setters -----------------------------------------------------------
  void SetLista(std::vector<std::string> lista) { FLista = std::move(lista); }
  void SetMathParser(std::unique_ptr<pl::TnMathParser> parser);
  void setCodigoFuncContr(int valor) { FCodigoFuncContr = valor; }
  void SetUtilMemCalc(bool valor) { FUtilMemCalc = valor; }
  void SetOpcoesFiltroImpostos(int valor);
  TExecutarEvento& ExecutarEvento() { return FExecutarEvento; }

  // ---- Calculated events, totals, hours and apportionment ---------------
  // Objects handed back for entries that are not in a list ("detached") are
  // the container's reusable keys: valid until the next look-up of the same
  // kind, never to be kept or freed by the caller.
  //
  // The calculated data of the event with its settings from the event cursor
  // (or its clone); true when it was already calculated. Without insertion a
  // missing event comes back detached with zero value, reference and base.
  bool EncontrarEvento(int codigoEvento, TDadosEvento*& evento, bool inserir);
  // Positions the event cursor on (order, event) first; false (and no data)
  // when it cannot, else true.
  bool EncontrarEvento(int ordemCalculo, int codigoEvento, TDadosEvento*& evento, bool inserir);
  TDadosEvento* GetEvento(int codigoEvento);
  // Plain search without insertion and without refreshing settings; a miss
  // hands back the detached key with zero amounts.
  bool GetEvento(int codigoEvento, TDadosEvento*& evento);
  bool EncontrarEventoTipoAula(int codigoEvento, int codigoProfTipoAula, TEventoTipoAula*& evento,
                               bool inserir);
  TEventoTipoAula* GetEventoTipoAula(int codigoEvento, int codigoProfTipoAula);
  bool EncontrarEventoDif(int codigoEvento, int codigoEventoBase, TDadosEventoDif*& dif, bool inserir);
  bool EncontrarEventoDifTipoAula(int codigoEvento, int codigoEventoBase, int codigoProfTipoAula,
                                  TDadosEventoDif*& dif, bool inserir);
  bool EncontrarEventoProfessor(int codigoProfTipoAula);
  bool PosicionarCursorEvento(int ordemCalculo, int codigoEvento);
  // Totals: found or inserted.
  TSomaTipo* EncontrarTipo(int codigoEvento, int codigoProfTipoAula, int tipo);
  TSomaTipoPerAquis* EncontrarTipoPerAquis(int codigoEvento, int codigoProfTipoAula, int tipo,
                                           pl::TDateTime dataInicialPerAquis);
  TDadosImpostoCalculo* EncontrarImpostoCalc(double codigoCentroCusto, int codigoOutEmp,
                                             int codigoProfTipoAula);
  TDadosImpostoCalculoResumido* EncontrarImpostoCalculoResumido(int codigoEmpresa, int codigoPerCalculo,
                                                                int codigoFuncContr,
                                                                double codigoCentroCusto,
                                                                int codigoProfTipoAula,
                                                                int codigoOutEmp);
  bool EncontrarTipoSit(TDadosSituacao*& horas, TnTipoSit tipoSit, bool inserir);
  bool EncontrarTipoSitTipoAula(TDadosSituacaoTipoAula*& horas, TnTipoSit tipoSit,
                                int codigoProfTipoAula, bool inserir);
  void DeletarTipoSit(TnTipoSit tipoSit);
  void DeletarTipoSitTipoAula(TnTipoSit tipoSit, int codigoProfTipoAula);
  TDadosSituacao* GetHorasPreCalc(TnTipoSit tipoSit);
  TDadosSituacaoTipoAula* GetHorasPreCalcTipoAula(TnTipoSit tipoSit, int codigoProfTipoAula);
  // The apportioned part, with the event's data; inserted only when cost
  // centre, other company or class type is not zero (else detached).
  TDadosRateio* EncontrarRateio(int codigoEvento, double codigoCentroCusto, int codigoOutEmp,
                                int codigoProfTipoAula);
  bool EncontrarRateioBase(int codigoEvento, double codigoCentroCusto, int codigoOutEmp,
                           int codigoProfTipoAula, TDadosRateioBase*& base, bool inserir);
  // The part when present; else a detached part with the event's data.
  TDadosRateio* GetEventoRateio(int codigoEvento, double codigoCentroCusto, int codigoOutEmp,
                                int codigoProfTipoAula);
  int IndiceEventoRateio(int codigoEvento);
  int IndiceEventoRateioBase(int codigoEvento);

  // ---- Employee and bond predicates, keys --------------------------------
  bool MesmaEmpresa(pl::TnClientDataSet& cursor);
  bool MesmaEmpresa(pl::TnClientDataSet& cursor, int indiceEmpresa);
  bool MesmoFuncionario(pl::TnClientDataSet& cursor);
  bool MesmoFuncionario(pl::TnClientDataSet& cursor, int indiceEmpresa, int indiceFuncContr);
  bool MesmoFuncionario(const pl::Variant& empresa, const pl::Variant& funcContr);
  bool MesmoVinculo(const pl::Variant& empresa, const pl::Variant& cpf);
  std::string ChaveMultiploVinculo(const std::string& cpf, const std::string& estrutura);
  std::string ChaveMultiploVinculoBasesCalculadas(const std::string& estrutura, const std::string& cpf,
                                                  int ordemCalculo, int codigoEmpresa,
                                                  int codigoFuncContr);
  int PegarOrdemCalcMultiploVinculoFuncionario();
  int PegarUltimaOrdemCalcMultiploVinculoEmpresa();
  bool EventoEhLancado(const std::string& codigoEstrut, int codigoEvento);
  bool EhEventoTipoCalculo();
  bool RescisaoIntegradaNoCalc(int codigoEmpresa, int codigoFuncContr, int complementar);
  bool GetProcedEhMedia(int codigoProced);
  bool GetConsiderarAPICalcINSS();
  bool GetConsiderarAPPCalcINSS();

  // ---- Incidences, rubrics, formulas ------------------------------------
  std::int8_t PegarOperacaoIncidencia(int codigoEvento, TTipoIncidencia tipo, TCalculoIncidencia calculo,
                                      bool comProcessos);
  std::int8_t PegarOperacaoIncidencia(TTipoIncidencia tipo, TCalculoIncidencia calculo, bool comProcessos);
  bool ValidaConfiguracaoEvento(const TDadosEvento& evento);
  void AvisosDosEventosConfiguracoesInvalidas();
  bool EstaCalculandoComProcesso(int abrangencia);
  void RegistrarFormulas();
  void RegistrarFormulasVariaveis();
  int CodigoTipoIDMemCalc(int codigoTipo);
  std::string CodigoTipoNome(int codigoTipo);

  // ---- Company settings, bands and calculation predicates ---------------
  int PegarPorteEmpresa(int codigoEmpresa, pl::TDateTime data);
  // Positions the company options on the option in force at the date;
  // raises "Problema com as configurações de Porte Empresa" when the company
  // has none.
  void SetDataOpcaoEmpresa(int codigoEmpresa, pl::TDateTime data);
  pl::TDateTime PegarDataOpcaoEmpresa(int codigoEmpresa, pl::TDateTime data);
  int PegarQuebraGpsEmpresa(int codigoEmpresa, pl::TDateTime data);
  // Cached by company and period start.
  int GetPorteEmpresa();
  void SetPorteEmpresa(int valor) { FPorteEmpresa = valor; }
  int GetQuebraGPS();
  void SetQuebraGPS(int valor) { FQuebraGPS = valor; }
  pl::TDateTime GetCompetOpcaoEmp();
  void SetCompetOpcaoEmp(pl::TDateTime valor) { FCompetOpcaoEmp = valor; }
  bool GetEhMensalista();
  bool GetEhHorista();
  bool GetEhBolsista();
  bool EmpresaUtilizaRateio();
  int PegarCodigoAssiduidade();
  bool ehProfessorNovo();
  // GPS table of an establishment, other company or organogram
  // classification; raises "Falta configuração de GPS no Organograma" / "...
  // no Estabelecimento" when the setting is missing.
  int PegarCodigoTabGPS(int codigoEstab, int codigoOutEmp, const std::string& classifOrgan, bool ignorarPorte);
  int SistemaAnuidadeEmpresa(int codigoEmpresa);
  // One step of the remuneration-band search of the event (0: nothing to do).
  double ProcessarFaixaRemun(int codigoEvento, bool lancado);
  // INSS by progressive bands: competence 03/2020 or later.
  bool CalcularINSSFaixaProgressiva() const;
  bool PgtoDemMens_DiasMes();
  bool PgtoAdmMens_DiasMes();
  bool PgtoAfastMens_DiasMes();
  bool PgtoAfastMens_DiasMesProf();
  bool PgtoFeriasMens_DiasMes();
  bool TemTrocaEscalaMes31Dias();
  bool VerificaTrocouEscalaNaCompet();
  int PegarFormaEscalaHorista();
  int GetPagaAfastamentoMensalista();
  int PegarDiasDoMesProf(bool mesCivil);
  bool EhIntegracaoDeDissidio() const;
  bool EhConsultaEvento13() const { return FNaoGravarCalculo; }
  bool PeriodoEhDissidioColetivo() const;
  bool PeriodoEhDissidioColetivoOUFerias() const;
  bool PeriodoEhFerias() const;
  bool PeriodoEhComplementarParaFuncLocal() const;
  bool CalcularHistoricoPelaDataEfeito() const;
  bool RecalculoImpostosRescisao();
  pl::TDateTime PegarDataAtualOuHomologacaoDissidio(pl::TDateTime data) const;
  pl::TDateTime PegarDataPerAquisRescisao();

  // ---- Calendar, months and vacation receipts ---------------------------
  int CalcularMeses(pl::TDateTime dataInicial, pl::TDateTime dataFinal, int& dias);
  int GetTipoPgtoFeriasMensal();
  bool SimularPgtoFeriasHorista3();
  void ChecarFerias();
  void CarregarListaDadosFerias(pl::TDateTime dataInicialPerAquis, pl::TDateTime dataInicial,
                                pl::TDateTime dataFinal);
  int CalcularDiasDeFeriasNoMes(pl::TDateTime inicio, pl::TDateTime fim, pl::TDateTime inicioFerias,
                                pl::TDateTime fimFerias);
  std::int32_t CalcularHorasDeFeriasNoMes(bool abono, pl::TDateTime inicio, pl::TDateTime fim,
                                          pl::TDateTime inicioFerias, pl::TDateTime fimFerias,
                                          int seqReciboFerias, bool diurnas);
  std::vector<pl::TDateTime> PegarDatasDesconsiderar(pl::TDateTime dataInicialPerAquis,
                                                     pl::TDateTime dataInicialFerias, int seqReciboFerias);
  int BuscarQuantidadeDiasADesconsiderar(pl::TDateTime dataInicialPerAquis,
                                         pl::TDateTime dataInicialFerias, int seqReciboFerias);
  TDadosDireitoFerias DiasDireitoFerias(int diasFaltas);
  void SetTemFerias();
  void VerificaTemFerias();
  bool TemReciboFeriasParcelas();
  // The 13th's advance the current employee's vacation receipts of the
  // competence's year paid and no earlier result holds: the monthly payroll
  // of the vacation's month carries the receipt's advance into its own
  // results; until it is calculated, the receipt's is the advance paid.
  // Those of the vacation that starts in the competence month are left out
  // of a monthly payroll, which carries them itself.
  std::vector<const TAdto13Ferias*> Adto13FeriasNaoLevados();
  std::int32_t CalcularHorasDeFeriasNoMesTipoAula(int codigoProfTipoAula, pl::TDateTime inicio, pl::TDateTime fim,
                                                  pl::TDateTime inicioFerias, pl::TDateTime fimFerias,
                                                  int seqReciboFerias, bool diurnas);

  // ---- Leave days, months of service and payment by the days of the month -
  // Days of leave from `dataInicial` that do not count as service time.
  int CalcularDiasAfastamento(pl::TDateTime dataInicial);
  int CalcularMeses(pl::TDateTime dataInicial, pl::TDateTime dataFinal);
  // Days and twelfths of leave of one situation type in the competence year.
  TDadosAfast PegarDiasAfastamentoNoAno(int tipoSit);
  int PegarMesesAfastado(pl::TDateTime dataInicialPerAquis, pl::TDateTime dataInicialFerias);
  TDataCalcProf PegarDataContratoProf(int codigoEmpresa, int codigoFuncContr, int codigoProfTipoAula,
                                      pl::TDateTime inicioPeriodo, pl::TDateTime fimPeriodo,
                                      pl::TDateTime inicioTipoAula, pl::TDateTime fimTipoAula);
  int PegarDiasDoMesProf(pl::TDateTime compet, bool mesCivil);
  int PegarDiasPgtoMesRescisao();
  bool PgtoAfastMens_DifDiasMes();
  bool PgtoDemMens_DifDiasMes();
  bool PgtoFeriasMens_DifDiasMes();

  // ---- Formulas ---------------------------------------------------------------
  // Binds the formula names of the formula-field cursor to cursor columns.
  void RegistrarFormulasFields();
  // Whole years (of 365.25 days) from the birth date to the period end.
  int CalcularIdadeEmAnoColaborador();

  // ---- Incidences and eSocial validity ---------------------------------------
  bool ImpostoAbrangeciaDecissao(int abrangencia);
  bool VerificarValidadeRubricaDoEvento(const TDadosEvento& evento);
  bool VerificarValidaIncidenciaESocial(const TDadosEvento& evento);
  bool ValidaIncidenciaESocialCP(const TDadosEvento& evento);
  bool ValidaIncidenciaESocialIRRF(const TDadosEvento& evento);
  void AddOrSetEventoRubricaInvalida(std::int64_t codigoEvento, std::int64_t codigoEventoeSocial,
                                     std::int64_t codigoEmpresa, std::int64_t codigoFuncContr);
  // `tipo`: 0 social security (tisINSS), 1 IRRF (tisIRRF).
  void AddOrSetIncidenciaInvalida(const TDadosEvento& evento, int tipo);
  void AvisosDosEventosRubricasInvalidas();
  void AvisosIncidenciaCPInvalidasSimplificado();
  void AvisosIncidenciaIRRFInvalidas();
  // The current company reports under the simplified eSocial layout.
  bool EhLeiauteSimplificado();
  // EhLeiauteSimplificado per company, read once per run.
  std::map<int, bool> FLeiauteSimplificadoEmpresa;

  // ---- Termination movements and outside-contract bases -----------------
  // (Re)opens curRescisaoMovim for the company and the selected employees
  // (a selection text; empty: all) and its beneficiary clone.
  void CarregarRescisaoMovimento(int codigoEmpresa, const std::string& selecaoContratos);
  std::string ObterSqlUnionIntermitenteEventoMovimento(const std::string& selecaoContratos) const;
  void ClonarCursorRescisaoMovim();
  // Opens curBaseOutroContrFora on the first call, refreshes it later.
  void CarregarBaseOutroContrFora(int codigoEmpresa, int codigoFuncContr, pl::TDateTime compet,
                                  pl::TDateTime competPgto);
  void VerificaTemConvocacaoIntermitente();

  // ---- Identity of the run and of the current employee -------------------
  int FCodigoEmpresa = 0;
  int FCodigoFuncContr = 0;
  int FUltCodigoEmpresa = 0;
  int FUltCodigoFuncContr = 0;
  int FEmpresaJaCalculada = 0;
  int FCodigoPerCalc = 0;
  int FCodigoPerCalcCompl = 0;
  std::uint8_t FCodigoTipoCalc = 0;  // TnTipoCalculoFolha
  std::uint8_t FCodigoTipoCalcCompl = 0;
  std::uint8_t FCodigoTipoCalcAux = 0;
  std::uint8_t FTipoDctoCompl = 0;  // 3 = collective agreement
  TnTipoRescisao FTipoRescisao = tntrNenhum;
  std::int16_t FRescisaoComplementar = 0;
  std::int64_t FSeqCalculo = 0;
  int FCodigoConfig = 0;
  TnMoxPerfilCalculo FPerfilCalculo = epcNenhum;
  int FCodigoSindDissidioEmp = 0;
  std::int16_t FTipoRegraTribCompl = 0;
  std::int16_t FConsiderarHistoricoSalario = 0;
  int FSeqReciboFerias = 0;
  double FPercentualReciboFerias = 0;
  int FcodigoConvocacao = 0;
  std::int16_t FCodigoTipoCalcReciboIntermitente = 0;
  int FSeqReciboIntermitente = 0;
  int FOpcoesFiltroImpostos = 0;
  TnTipoSimulado FSimulado = tsNenhum;
  TnSimulaFormula* FSimulaFormula = nullptr;  // given by the request; not owned
  TnTipoContribuicao FIndicadorINSS = 1;
  TnTipoCorrecaoRecalImp FTipoCorrecaoRecalImp = tcriNenhum;
  bool FAlterarValorExistenteRecalImp = false;
  std::string FEventosCorrecaoRecalImp;

  // ---- Selections and dates ----------------------------------------------
  std::string FEmpresas, FEstabs, FOrganogramas, FSindicatos, FTiposContrs, FFuncs;
  std::string FRescisao13;  // "Proporc" / "Complem"
  pl::TDateTime FCompet = 0;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FDataFinal = 0;
  pl::TDateTime FDataPgto = 0;
  pl::TDateTime FDataAdmFunc = 0;
  pl::TDateTime FDataDemFunc = 0;
  pl::TDateTime FDataInicioPerAquis = 0;
  pl::TDateTime FDataFinalPerAquis = 0;
  pl::TDateTime FDataPerAquisRescisao = 0;
  pl::TDateTime FDataHomolog = 0;
  pl::TDateTime FCompetAgrupador = 0;
  pl::TDateTime FDataLimitePagto = 0;
  pl::TDateTime FDataPeriodoInicial = 0;
  pl::TDateTime FDataPeriodoFinal = 0;
  pl::TDateTime FDataAlteracao = 0;

  // ---- Flags of the run and of the current employee ---------------------
  bool FUtilCalcProf = false;
  bool FUtilCalcProfNovo = false;
  bool FDiretor = false;
  bool FCalculandoProvisao = false;
  // The provision run is the vacation provision in days (kind 72; the run's
  // own kind is then the vacation's).
  bool FCalculandoProvisaoFeriasEmDias = false;
  bool FCalculandoResilicao = false;
  bool FCalculandoReciboFeriasResc = false;
  bool FReciboFeriasRescisao = false;
  bool FCompetRescIgualFechMes = false;
  bool FPossuiComplAdto = false;
  bool FRecalcular = false;
  bool FCalculoComplementar = false;
  bool FExecutandoCalculo = false;
  bool FPodeCancelarCalculo = false;
  bool FUtilRateio = false;
  bool FIntegraFeriasSemprePorDias = false;
  bool FGravarEv = false;
  bool FDctoAdtoFerias = false;
  bool FPgtoFolhaMensalAdto = false;
  bool FUtilMemCalc = false;
  bool FTemFerias = false;
  bool FTemFeriasIniciandoMes = false;
  bool FTemAvosLicMatCompet = false;
  bool FRetornouLicMat = false;
  bool FCalculandoMaiorMedia = false;
  bool FCalculoComProcessos = false;
  bool FEmpresaTemProcessos = false;
  bool FTemConvIntermitente = false;
  bool FInformarDataPgtoIndividualInterm = false;
  bool FCalculandoMultiploVinculo = false;
  bool FTemMultiploVinculo = false;
  bool FCalculandoPensaoJudEspecifico = false;
  bool FCalculandoExcecaoMedia = false;
  bool FCalculouExcecaoMedia = false;
  bool FTemDireitoAvoVerdeAmarelo = false;
  bool FTemDireitoAvoVerdeAmareloFerias = false;
  bool FUtilizaNovaRegraDissidio = false;
  bool FTrocouEscalaCompet = false;
  bool FNaoGravarCalculo = false;
  bool FEhEmpresaDesonerada = false;
  bool FPgtoDissidioNaRescisao = false;
  bool FRecalcBaseImpostos = false;
  bool FRecalcOutraTabelas = false;
  bool FRecalcPlanoSaude = false;
  bool FRecalcPensaoJudicial = false;
  bool FRecalcEvento3031 = false;
  bool FRecalcINSSDesoneracao = false;
  bool FRecalcAcumuladores = false;
  bool FRecalcBaseReferImpostos = false;
  // Option 256, never offered on the screen: the recorded items (not the
  // taxes nor the totals) get the base their procedure computes, their
  // recorded reference and value kept (rows posted without a base).
  bool FRecalcBaseItensGravados = false;

  // ---- Counters, twelfths and amounts ------------------------------------
  int FCargaDiaria = 0;  // minutes
  int FCursoreAbertos = 0;
  int FcurEventoRecCount = 0;
  int FTotalEventoJaCalculado = 0;
  int FAvos13 = 0, FAvosFerias = 0, FAvos13API = 0, FAvos13APP = 0, FAvos13LicMat = 0;
  int FAvos13LicMatProrrog = 0, FAvos13AcidTrab = 0, FAvos13AuxDoenca = 0;
  int FAvos13ServMilitar = 0, FAvos13ComLicMat = 0;
  // Vacation twelfths (or days, by day) the proportional notice adds to the
  // projected end, by the months of the acquisition period.
  int FAvosFeriasAPP = 0;
  int FDiasLicMat = 0, FDiasLicMatProrrog = 0, FDiasAuxDoenca = 0, FAuxMatern = 0;
  std::vector<std::uint16_t> FCompetenciaAvos13;
  // Copies exposed to the formulas.
  int FAvos13Formula = 0, FAvosFeriasFormula = 0, FAvos13APIFormula = 0, FAvos13APPFormula = 0;
  int FAvos13LicMatFormula = 0, FAvos13LicMatProrrogFormula = 0, FAvos13AcidTrabFormula = 0;
  int FAvos13AuxDoencaFormula = 0, FAvos13ServMilitarFormula = 0, FAvos13ComLicMatFormula = 0;
  int FDiasLicMatFormula = 0, FDiasAuxDoencaFormula = 0, FDiasLicMatProrrogFormula = 0;
  bool FTemAvosLicMatCompetFormula = false;
  bool FRetornouLicMatFormula = false;
  std::vector<std::uint16_t> FCompetenciaAvos13Formula;
  double FDiasFeriasMes = 0;
  double FDiasAbonoMes = 0;
  double FDiasFeriasVencidasRescisao = 0;
  double FValorAte30Porcento = 0;
  double FBaseIRRFColet = 0, FValorIRRFColet = 0, FBaseINSSColet = 0, FValorINSSColet = 0;
  int FFormaCalcFer13Sal = 1;
  bool FUtilFaixaRemun = false;
  std::int16_t FFaixaRemunCiclo = 0;
  double FFaixaRemunMenor = 0;
  double FFaixaRemunMaior = 0;
  bool FFaixaRemunAbortar = false;
  int FPorteEmpresa = 0;
  int FOldCodigoEmpresaPorteEmp = 0;
  pl::TDateTime FOldDataInicialPorteEmp = 0;
  pl::TDateTime FCompetOpcaoEmp = 0;
  int FOldCodigoEmpresaDataPorteEmp = 0;
  pl::TDateTime FOldDataInicialDataPorteEmp = 0;
  int FQuebraGPS = 0;
  int FOldCodigoEmpresaQuebraGPS = 0;
  pl::TDateTime FOldDataInicialQuebraGPS = 0;
  int FCodigoAssiduidade = 0;

  // ---- Owned objects and references ---------------------------------------
  std::unique_ptr<TmoxOPreCalculo> FPreCalculo;  // points back to this container
  std::unique_ptr<pl::TnMathParser> FMathParser;
  std::vector<std::string> FLista;
  // The run's notice tree: the container's own one unless the run gives
  // another (which the container does not free).
  pl::TnAviso* FGerenteAviso = nullptr;
  TExecutarEvento FExecutarEvento;
  std::unique_ptr<TnMoxIncidenciaInvalida> FIncidenciasInvalidas;
  std::map<std::int64_t, std::unique_ptr<TEventoRubricaInvalida>> FEventosRubricasInvalidas;
  std::unique_ptr<TnMoxOPlanoSaudeFaixa> FPlanoSaudeFaixaFunc;
  std::unique_ptr<TnMoxOPlanoSaudeFaixa> FPlanoSaudeFaixaDependente;
  // Alimony beneficiary -> its INSS/IRRF event parts; created by the run
  // around an employee's events.
  std::unique_ptr<std::map<int, std::vector<TPensaoJudicialEv>>> FBaseINSSIRRFPensaoJud;

  // ---- Per-employee result lists (sorted by key unless noted) -------------
  std::vector<std::unique_ptr<TDadosEvento>> FEventoCalculado;
  std::vector<std::unique_ptr<TEventoTipoAula>> FEventoCalculadoProf;
  std::vector<std::unique_ptr<TDadosEventoDif>> FEventoCalculadoDif;  // insertion order
  std::vector<std::unique_ptr<TSomaTipo>> FTotaisTipo;
  std::vector<std::unique_ptr<TSomaTipoPerAquis>> FTotaisTipoPerAquis;
  std::vector<std::unique_ptr<TDadosSituacao>> FHoraPorSituacao;
  std::vector<std::unique_ptr<TDadosSituacaoTipoAula>> FHoraPorSituacaoTipoAula;
  std::vector<std::unique_ptr<TDadosRateio>> FRateioCalculado;
  std::vector<std::unique_ptr<TDadosRateioBase>> FRateioBase;
  std::vector<std::unique_ptr<TDadosRatProf>> FRateioProf;  // insertion order
  std::vector<std::unique_ptr<TDadosImpostoCalculo>> FDadosImpostoCalculo;
  std::vector<std::unique_ptr<TDadosImpostoCalculoResumido>> FListaImpostoCalculoResumido;
  std::vector<std::unique_ptr<TDadosFerias>> FDadosFeriasRecibo;  // insertion order
  std::vector<std::unique_ptr<TDadosFerias>> FListDadosFeriasReciboNasFerias;  // insertion order
  std::vector<std::unique_ptr<TDadosFeriasEvDcto>> FFeriasEvDcto;  // insertion order
  // The 13th's advances of the vacation receipts of the competence's year,
  // by company and contract (read after the run's removal).
  std::map<std::pair<int, int>, std::vector<TAdto13Ferias>> FAdto13FeriasAno;
  std::map<int, std::unique_ptr<TContratoTipoAula>> FContratosTipoAula;  // by class type
  std::map<int, std::unique_ptr<TCalculoAvos>> FCalculoAvos;
  std::map<int, std::vector<TDadosFaixaINSS>> FListaFaixaINSS;
  std::unordered_map<TRecMediaCalculada, std::unique_ptr<TMediaAcumulada>> FMediaAcumulada;
  // The events the contract's calculation looked up, each with what its
  // rules said: 0 run (no rule asked), 1 kept out by them, 2 let in. A
  // result reads the registry of those it ran, and the rules of the others.
  std::map<int, int> FEventosConsultados;
  void NotarEventoConsultado(int evento, int estado) {
    int& e = FEventosConsultados.try_emplace(evento, estado).first->second;
    if (estado == 2 || (estado == 1 && e == 0)) e = estado;
  }
  std::map<int, int> FIndiceMediaPorEvento;
  std::uint64_t FGeracaoMediaAcumulada = 0;

  // Reusable search keys: a look-up rewrites the key; when the key is
  // inserted into its list the field becomes empty.
  std::unique_ptr<TDadosEvento> FEventoKey;
  std::unique_ptr<TSomaTipo> FSomaTipoKey;
  std::unique_ptr<TSomaTipoPerAquis> FSomaTipoPerAquisKey;
  std::unique_ptr<TDadosImpostoCalculoResumido> FListaImpostoCalculoResumidoKey;
  std::unique_ptr<TDadosSituacao> FTipoSitKey;
  std::unique_ptr<TDadosSituacaoTipoAula> FTipoSitTipoAulaKey;
  std::unique_ptr<TDadosRateio> FRateioKey;
  std::unique_ptr<TDadosRateioBase> FRateioBaseKey;
  std::unique_ptr<TEventoTipoAula> FEventoTipoAulaKey;
  std::unique_ptr<TDadosImpostoCalculo> FImpostoCalcKey;
  // Detached answer of GetEventoRateio for a part not in the list.
  std::unique_ptr<TDadosRateio> FRateioAvulso;

  // ---- Hour accumulators filled by the pre-calculation -------------------
  std::unique_ptr<TDadosSituacao> FHorasNormais;
  std::unique_ptr<TDadosSituacao> FHorasUteis;
  std::unique_ptr<TDadosSituacao> FHorasFaltas;
  std::unique_ptr<TDadosSituacao> FHorasSuspensao;
  std::unique_ptr<TDadosSituacao> FDSRNormal;
  std::unique_ptr<TDadosSituacao> FDSRFalta;
  std::unique_ptr<TDadosSituacao> FDSRSuspensao;
  std::unique_ptr<TDadosSituacao> FDSRFeriados;
  std::unique_ptr<TDadosSituacao> FHorasNoturnasLancadas;

  // ---- Cursors of the run -------------------------------------------------
  // Cursor properties (property name = field name without F).
  std::unique_ptr<pl::TnClientDataSet> FcurAcrescimoSAT;
  std::unique_ptr<pl::TnClientDataSet> FcurAdtoFerias;
  std::unique_ptr<pl::TnClientDataSet> FcurAfastamento;
  std::unique_ptr<pl::TnClientDataSet> FcurAfastamentoProf;
  std::unique_ptr<pl::TnClientDataSet> FcurAfastTempoServ;
  std::unique_ptr<pl::TnClientDataSet> FcurBaseOutroContr;
  std::unique_ptr<pl::TnClientDataSet> FcurBaseOutroContrFora;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncOutroContr;
  std::unique_ptr<pl::TnClientDataSet> FcurCalculoEventoFalta;
  std::unique_ptr<pl::TnClientDataSet> FcurCalculoEventoFaltaAnt;
  std::unique_ptr<pl::TnClientDataSet> FcurFeriasEventoOutro;
  std::unique_ptr<pl::TnClientDataSet> FcurCalculoPensaoAdto13;
  std::unique_ptr<pl::TnClientDataSet> FcurCalculoPensaoFerias;
  std::unique_ptr<pl::TnClientDataSet> FcurCalculoFuncPlanoSaudeFerias;
  std::unique_ptr<pl::TnClientDataSet> FcurCalculoRateioRatProv;
  std::unique_ptr<pl::TnClientDataSet> FcurCalculoRateioCompl;
  std::unique_ptr<pl::TnClientDataSet> FcurCfgEmpresaMox;
  std::unique_ptr<pl::TnClientDataSet> FcurCfgEstabMox;
  std::unique_ptr<pl::TnClientDataSet> FcurCotacao;
  std::unique_ptr<pl::TnClientDataSet> FcurDependente;
  std::unique_ptr<pl::TnClientDataSet> FcurDependPerIR;
  std::unique_ptr<pl::TnClientDataSet> FcurDependEduc;
  std::unique_ptr<pl::TnClientDataSet> FcurEmpresaSelecao;
  std::unique_ptr<pl::TnClientDataSet> FcurEmpresaAnuidade;
  std::unique_ptr<pl::TnClientDataSet> FcurEscala;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncEscalaSemReducao;
  std::unique_ptr<pl::TnClientDataSet> FcurRubrica;
  std::unique_ptr<pl::TnClientDataSet> FcurIncidenciaIRRF;
  std::unique_ptr<pl::TnClientDataSet> FcurEventoEstrut;
  std::unique_ptr<pl::TnClientDataSet> FcurEventoFixo;
  std::unique_ptr<pl::TnClientDataSet> FcurEventoEmpresa;
  std::unique_ptr<pl::TnClientDataSet> FcurEventoProcesso;
  std::unique_ptr<pl::TnClientDataSet> FcurFaixaINSS;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncSelecao;
  std::unique_ptr<pl::TnClientDataSet> FcurSelecao;
  std::unique_ptr<pl::TnClientDataSet> FcurSindicatoAssiduidade;
  std::unique_ptr<pl::TnClientDataSet> FcurTipoContrato;
  std::unique_ptr<pl::TnClientDataSet> FcurPeriodoCalculoOutInf;
  std::unique_ptr<pl::TnClientDataSet> FcurDireitoFerias;
  std::unique_ptr<pl::TnClientDataSet> FCloneCurEventoFixoCodigoBenef;
  std::unique_ptr<pl::TnClientDataSet> FcurEvento;
  std::unique_ptr<pl::TnClientDataSet> FcurEventoFormula;
  std::unique_ptr<pl::TnClientDataSet> FcurEventoFormulaCampo;
  std::unique_ptr<pl::TnClientDataSet> FcurEventoBase;
  std::unique_ptr<pl::TnClientDataSet> FcurEventoSituacao;
  std::unique_ptr<pl::TnClientDataSet> FcurEventoSubst;
  std::unique_ptr<pl::TnClientDataSet> FcurEventoTipoCalc;
  std::unique_ptr<pl::TnClientDataSet> FcurEventoTpContr;
  std::unique_ptr<pl::TnClientDataSet> FcurEventoSelecao;
  std::unique_ptr<pl::TnClientDataSet> FcurFaixaSalFam;
  std::unique_ptr<pl::TnClientDataSet> FcurFeriado;
  std::unique_ptr<pl::TnClientDataSet> FcurFeriasEventoParcelado;
  std::unique_ptr<pl::TnClientDataSet> FcurFeriasEventoPgtoParc;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncionario;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncSalario;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncSalarioSemReducao;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncSalarioValidacao;
  std::unique_ptr<pl::TnClientDataSet> FcurFaixaRemun;
  std::unique_ptr<pl::TnClientDataSet> FcurHorario;
  std::unique_ptr<pl::TnClientDataSet> FcurPensaoJud;
  std::unique_ptr<pl::TnClientDataSet> FcurPensaoJudEv;
  std::unique_ptr<pl::TnClientDataSet> FcurSindSelecao;
  std::unique_ptr<pl::TnClientDataSet> FcurSindContrib;
  std::unique_ptr<pl::TnClientDataSet> FcurSindTempoTrab;
  std::unique_ptr<pl::TnClientDataSet> FcurSituacao;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncHistAnuidade;
  std::unique_ptr<pl::TnClientDataSet> FcurMoxNotificacao;
  std::unique_ptr<pl::TnClientDataSet> FcurMoxNotificacaoEmp;
  std::unique_ptr<pl::TnClientDataSet> FcurExameMedico;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncExameMedico;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncExameMedicoClone;
  std::unique_ptr<pl::TnClientDataSet> FcurPeriodoAqui;
  std::unique_ptr<pl::TnClientDataSet> FcurPeriodoCalculo;
  std::unique_ptr<pl::TnClientDataSet> FcurCadastrosPreLiminar;
  std::unique_ptr<pl::TnClientDataSet> FcurPeriodoCalculoParc;
  std::unique_ptr<pl::TnClientDataSet> FcurPeriodoCalculoParcEvento;
  std::unique_ptr<pl::TnClientDataSet> FcurPeriodoCalculoParcFuncEvento;
  std::unique_ptr<pl::TnClientDataSet> FcurProgFerias;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncDoc;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncEstabil;
  std::unique_ptr<pl::TnClientDataSet> FcurReducaoContratoTrabalho;
  std::unique_ptr<pl::TnClientDataSet> FcurPerCalculoCalcs;
  std::unique_ptr<pl::TnClientDataSet> FcurProxPeriodoCalculo;
  std::unique_ptr<pl::TnClientDataSet> FCurEventoFixoPadrao;
  std::unique_ptr<pl::TnClientDataSet> FCurEventoFixoPadraoInativo;
  std::unique_ptr<pl::TnClientDataSet> FcurEmpComCalcCompetPosterior;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncExcecaoQuebraCaixa;
  std::unique_ptr<pl::TnClientDataSet> FcurEventoIntermitenteVar;
  std::unique_ptr<pl::TnClientDataSet> FcurIntermitenteMovim;
  std::unique_ptr<pl::TnClientDataSet> FcurReciboIntermitente;
  std::unique_ptr<pl::TnClientDataSet> FcurMultVinculoFunc;
  std::unique_ptr<pl::TnClientDataSet> FcurMultVinculoTerc;
  std::unique_ptr<pl::TnClientDataSet> FcurMultVinculoForaTovarisBase;
  std::unique_ptr<pl::TnClientDataSet> FcurMultVinculoINSSFolhaNormal;
  std::unique_ptr<pl::TnClientDataSet> FcurMultVinculoNoRescisorioINSS;
  std::unique_ptr<pl::TnClientDataSet> FcurMultVinculoINSS13;
  std::unique_ptr<pl::TnClientDataSet> FcurMultVinculoINSSDecimoTerceiroSalIntegral;
  std::unique_ptr<pl::TnClientDataSet> FcurTabelaAliquotaCodigoFPAS;
  std::unique_ptr<pl::TnClientDataSet> FcurESocialCFG;
  std::unique_ptr<pl::TnClientDataSet> FcurAvisoPrevio;
  std::unique_ptr<pl::TnClientDataSet> FcurSindicatoConvencoes;
  std::unique_ptr<pl::TnClientDataSet> FcurHisCalculoMensal;
  std::unique_ptr<pl::TnClientDataSet> FcurMediasReducao;
  std::unique_ptr<pl::TnClientDataSet> FCloneCurEventoIntermitenteVar;
  std::unique_ptr<pl::TnClientDataSet> FCloneCurIntermitenteMovimCodigoBenef;
  std::unique_ptr<pl::TnClientDataSet> FCloneCurPensaoJud;
  std::unique_ptr<pl::TnClientDataSet> FCloneCurPensaoJudEv;
  std::unique_ptr<pl::TnClientDataSet> FClonecurMultVinculoFunc;
  std::unique_ptr<pl::TnClientDataSet> FcurCalculoEvento;
  std::unique_ptr<pl::TnClientDataSet> FcurCalculoEventoOutro;
  std::unique_ptr<pl::TnClientDataSet> FcurCalculoPensao;
  std::unique_ptr<pl::TnClientDataSet> FcurCalculoPensaoCompl;
  std::unique_ptr<pl::TnClientDataSet> FcurCalculoFuncPlanoSaudeCompl;
  std::unique_ptr<pl::TnClientDataSet> FcurFeriasEvDcto;
  std::unique_ptr<pl::TnClientDataSet> FcurFeriasEvDctoProv;
  std::unique_ptr<pl::TnClientDataSet> FcurFeriasEvento;
  std::unique_ptr<pl::TnClientDataSet> FcurFeriasEventoProf;
  std::unique_ptr<pl::TnClientDataSet> FcurFeriasMovim;
  std::unique_ptr<pl::TnClientDataSet> FcurFGTS;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncAdicional;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncAnuidade;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncAula;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncCargo;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncEscala;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncEscalaDet;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncExcecao;
  std::unique_ptr<pl::TnClientDataSet> FcurEvAfastProf;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncHorProf;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncContratoProfBaixaManual;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncHorProfIniFin;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncHorProfMaxDate;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncLocal;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncOutraEmp;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncPerCalculo;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncRateio;
  std::unique_ptr<pl::TnClientDataSet> FcurFunc13;
  std::unique_ptr<pl::TnClientDataSet> FcurGPS;
  std::unique_ptr<pl::TnClientDataSet> FcurHoraAula;
  std::unique_ptr<pl::TnClientDataSet> FcurImpostoCalculoRescCompl;
  std::unique_ptr<pl::TnClientDataSet> FcurIRRFFolhaSeq;
  std::unique_ptr<pl::TnClientDataSet> FcurDebitoFolha;
  std::unique_ptr<pl::TnClientDataSet> FcurDebitoFolhaVencido;
  std::unique_ptr<pl::TnClientDataSet> FcurOrganograma;
  std::unique_ptr<pl::TnClientDataSet> FcurOutraEmpEmp;
  std::unique_ptr<pl::TnClientDataSet> FcurOrganSelecao;
  std::unique_ptr<pl::TnClientDataSet> FcurReciboFeriasContratoVerdeAmarelo;
  std::unique_ptr<pl::TnClientDataSet> FcurRefeicao;
  std::unique_ptr<pl::TnClientDataSet> FcurRefeicaoQtde;
  std::unique_ptr<pl::TnClientDataSet> FcurRescisaoEventoProf;
  std::unique_ptr<pl::TnClientDataSet> FcurIntermitenteEventoProf;
  std::unique_ptr<pl::TnClientDataSet> FcurRescisaoRateio;
  std::unique_ptr<pl::TnClientDataSet> FcurSalarioMinReg;
  std::unique_ptr<pl::TnClientDataSet> FcurSeguro;
  std::unique_ptr<pl::TnClientDataSet> FcurSindicatoAnuidade;
  std::unique_ptr<pl::TnClientDataSet> FcurSindExcecaoMedia;
  std::unique_ptr<pl::TnClientDataSet> FcurSindExcecaoMediaEvento;
  std::unique_ptr<pl::TnClientDataSet> FcurSindExcecaoMediaEventoQtd;
  std::unique_ptr<pl::TnClientDataSet> FcurSindExcecaoMediaDet;
  std::unique_ptr<pl::TnClientDataSet> FcurVale;
  std::unique_ptr<pl::TnClientDataSet> FcurValeTransp;
  std::unique_ptr<pl::TnClientDataSet> FcurNotEvento;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncAvPrevAPT;
  std::unique_ptr<pl::TnClientDataSet> FcurCalculoEventoDissidioProf;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncPlanoSaude;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncPlanoSaudeDepend;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncPlanoSaudeDespesa;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncPrevPrivada;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncPrevPrivadaVar;
  std::unique_ptr<pl::TnClientDataSet> FcurCEO;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncContratoProf;
  std::unique_ptr<pl::TnClientDataSet> FcurResilicao;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncProfResilicao;
  std::unique_ptr<pl::TnClientDataSet> FcurResilicaoEventoAcum;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncProfAltEscala;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncProfBaixaParcial;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncProfBaixaResilicao;
  std::unique_ptr<pl::TnClientDataSet> FcurResilicaoEvento;
  std::unique_ptr<pl::TnClientDataSet> FcurEventoProced23_24;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncCom13NaCompetRescicao;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncEscalaValeTransp;
  std::unique_ptr<pl::TnClientDataSet> FcurPerCalcRescCompl;
  std::unique_ptr<pl::TnClientDataSet> FcurPeriodoAquisQuitadoAfastamento;
  std::unique_ptr<pl::TnClientDataSet> FcurComplementarDissidioColetivo;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncEscalaValeRefeicao;
  std::unique_ptr<pl::TnClientDataSet> FcurIntermitenteEvento;
  std::unique_ptr<pl::TnClientDataSet> FcurIntermitenteRateio;
  std::unique_ptr<pl::TnClientDataSet> FcurIntermitenteEventoAcum;
  std::unique_ptr<pl::TnClientDataSet> FcurFaixaValorAdicional;
  std::unique_ptr<pl::TnClientDataSet> FcurAssiduidade;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncSemPgtoUmTerco;
  // Intermittent convocations of the run's employees (CarregarConvocacaoIntermitente).
  std::unique_ptr<pl::TnClientDataSet> FcurConvocacaoIntermitente;
  std::unique_ptr<pl::TnClientDataSet> FClonecurSindExcecaoMedia;
  std::unique_ptr<pl::TnClientDataSet> FCloneCurFeriasMovimCodigoBenef;
  std::unique_ptr<pl::TnClientDataSet> FClonecurFuncContratoProf;
  std::unique_ptr<pl::TnClientDataSet> FCloneCurFuncRateio;
  std::unique_ptr<pl::TnClientDataSet> FClonecurFeriasEvento;
  std::unique_ptr<pl::TnClientDataSet> FcurBeneficio;
  std::unique_ptr<pl::TnClientDataSet> FcurValeSeq;
  std::unique_ptr<pl::TnClientDataSet> FcurAfastamentoProvisao;
  std::unique_ptr<pl::TnClientDataSet> FcurCfgEmpresaMoxOpcao;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncContratoProfHoras;
  std::unique_ptr<pl::TnClientDataSet> FcurCalcContrSind;
  std::unique_ptr<pl::TnClientDataSet> FcurCFGEmpresaDesonerada;
  std::unique_ptr<pl::TnClientDataSet> FcurFuncContrConvIntermintente;
  std::unique_ptr<pl::TnClientDataSet> FCloneCurBaseEvento;
  std::unique_ptr<pl::TnClientDataSet> FCloneCurEvento;
  std::unique_ptr<pl::TnClientDataSet> FCloneCurEventoOrdem;
  std::unique_ptr<pl::TnClientDataSet> FCloneCurEventoEstrut;
  std::unique_ptr<pl::TnClientDataSet> FCloneCurEventoProced90;
  std::unique_ptr<pl::TnClientDataSet> FCloneCurEventoVariavelCodigoBenef;
  std::unique_ptr<pl::TnClientDataSet> FcurCalculoRateio;
  std::unique_ptr<pl::TnClientDataSet> FcurProvisao;
  std::unique_ptr<pl::TnClientDataSet> FCloneCurRescisaoMovimCodigoBenef;
  std::unique_ptr<pl::TnClientDataSet> FcurHorarioProf;
  std::unique_ptr<pl::TnClientDataSet> FcurImpostoCalculoCompl;
  std::unique_ptr<pl::TnClientDataSet> FcurImpostoCalculoProvisao;
  std::unique_ptr<pl::TnClientDataSet> FcurDebitoFolhaSeq;
  std::unique_ptr<pl::TnClientDataSet> FcurResilicaoRateio;
  std::unique_ptr<pl::TnClientDataSet> FcurImpostoCalculo;
  // Cursors kept as published fields.
  std::unique_ptr<pl::TnClientDataSet> curSindicato;
  std::unique_ptr<pl::TnClientDataSet> curTabelaAnuidade;
  std::unique_ptr<pl::TnClientDataSet> ClonecurTabelaAnuidade;
  std::unique_ptr<pl::TnClientDataSet> curTabelaIRRF;
  std::unique_ptr<pl::TnClientDataSet> curTabelaINSS;
  std::unique_ptr<pl::TnClientDataSet> curQuebraCaixaEmpresa;
  std::unique_ptr<pl::TnClientDataSet> curPerCalculoDissidio;
  std::unique_ptr<pl::TnClientDataSet> curRescisaoEvento;
  std::unique_ptr<pl::TnClientDataSet> curEventoVariavel;
  std::unique_ptr<pl::TnClientDataSet> curCalculoEventoRecalcImp;
  std::unique_ptr<pl::TnClientDataSet> curEventoRecalcImp;
  std::unique_ptr<pl::TnClientDataSet> curCalculoEventoRecalcImpProf;
  std::unique_ptr<pl::TnClientDataSet> curCalculoRateioRecalcImp;
  std::unique_ptr<pl::TnClientDataSet> curReciboFerias;
  std::unique_ptr<pl::TnClientDataSet> ClonecurReciboFerias;
  std::unique_ptr<pl::TnClientDataSet> curReciboFeriasDiasDescon;
  std::unique_ptr<pl::TnClientDataSet> ClonecurReciboFeriasDiasDescon;
  std::unique_ptr<pl::TnClientDataSet> CloneCurReciboFeriasCalcHrs;
  std::unique_ptr<pl::TnClientDataSet> curRescisaoEventoOutro;
  std::unique_ptr<pl::TnClientDataSet> curFPC;
  std::unique_ptr<pl::TnClientDataSet> curFPCProf;
  std::unique_ptr<pl::TnClientDataSet> curCalculoEventoSeq;
  std::unique_ptr<pl::TnClientDataSet> curCalculoEventoTipoCalc;
  std::unique_ptr<pl::TnClientDataSet> clonecurCalculoEventoCompet;
  std::unique_ptr<pl::TnClientDataSet> curNormativoDet;
  std::unique_ptr<pl::TnClientDataSet> curRescisao;
  std::unique_ptr<pl::TnClientDataSet> CurRescisaoIntegradaCalc;
  std::unique_ptr<pl::TnClientDataSet> curRescisaoCalcs;
  std::unique_ptr<pl::TnClientDataSet> curRescisoesDissidio;
  std::unique_ptr<pl::TnClientDataSet> CurCalculoEventoDissidio;
  std::unique_ptr<pl::TnClientDataSet> curPeriodoAquiVencido;
  std::unique_ptr<pl::TnClientDataSet> CurPerCalcFerResc;
  std::unique_ptr<pl::TnClientDataSet> curRescisaoMovim;

 private:
  std::unique_ptr<pl::TnAviso> FGerenteAvisoProprio;
};
