#pragma once
// The payroll calculation of one run (TmoxOCalculo) and the request object
// that starts it (TCalculoFolha).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/Enums.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/Variant.h"
#include "platform/data/Params.h"
#include "platform/db/RegistroLeituras.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/ResultadosAlterados.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/averages/nmoxOConsMedResult.h"
#include "wagecore/calculation-input/nMoxCalculoRecord.h"
#include "wagecore/results/nmoxOLinhasDasFontes.h"
#include "wagecore/results/nmoxOResultadosDaFonte.h"

namespace pl {
class TCommandInsert;
class TConvBlockCommand;
class TnClientDataSet;
class TCommandInsert;
class TnAviso;
class TnFraProgresso;
}  // namespace pl

class TCalculoContainer;
class TmoxOProcedBase;
class TnSimulaFormula;
class TCalculoParametros;
class TnMoxCalculoSQLCursores;
class TnMoxSincronizaVrozIRRF0561;
class TnMoxOCalculoINSSReceita;
class TnRegrasINSSEmpresa;
class TnMoxGerenteNotificacao;
class TDadosImpostoCalculoResumido;
class TDadosRateioBase;
class TCalcularProvisao;
class ICalcularProvisaoFeriasEmDias;
class TnControleCalculo;
class TnReservaSequencia;
class iCursoresFactoryInterface;
struct TnBlocosGravacao;
struct TnBlocosFerias;
struct TnBlocosIntermitente;
struct TnBlocosResilicao;
struct TnApoioGravacaoNormal;

// An entry of the run's procedure list: the procedure name and its instance,
// created on first use.
class TDadoProced {
 public:
  explicit TDadoProced(std::string nome);
  ~TDadoProced();
  std::string Nome;
  std::unique_ptr<TmoxOProcedBase> Instancia;
};

// Steps of the automated payroll pipeline.
using pl::TnEtapaCalcAuto;

class TnPlanoRemocao;
enum class TnRemocao;

class TmoxOCalculo {
 public:
  TmoxOCalculo();
  virtual ~TmoxOCalculo();
  TmoxOCalculo(const TmoxOCalculo&) = delete;
  TmoxOCalculo& operator=(const TmoxOCalculo&) = delete;

  TCalculoContainer& Container() const { return *FContainer; }
  int IdCalculo() const { return FIDCalculo; }

  // ---- Main sequence -------------------------------------------------------
  void Calcular(int CodigoPerCalculo, TnTipoCalculoFolha CodigoTipoCalc, bool Recalcular, pl::TDateTime Compet,
                pl::TDateTime DataInicial, pl::TDateTime DataFinal, pl::TDateTime DataPgto,
                const std::string& Empresas, const std::string& Estabs, const std::string& Organogramas,
                const std::string& Funcs, const std::string& Sindicatos, int TipoDctoCompl,
                TnTipoCalculoFolha CodigoTipoCalcCompl, int CodigoPerCalcCompl, bool CompetRescIgualFechMes,
                const std::string& TiposContrs, int OpcoesFiltroImpostos, int CodigoGrupoProc,
                bool PossuiComplAdto, pl::TDateTime DataPgtoDiret, bool UtilMemCalc, TnTipoSimulado Simulado,
                std::int16_t RescisaoComplementar, bool PgtoDissidioNaRescisao, int TipoRescisao,
                int TipoCorrecaoRecalImp, bool AlterarValorExistenteRecalImp,
                const std::string& EventosCorrecaoRecalImp, int CodigoSindDissidioEmp, int CodigoConvocacao,
                std::int16_t CodigoTipoCalculoReciboIntermitente, int SeqReciboIntermitente,
                bool UtilizaNovaRegraDissidio, TnMoxPerfilCalculo PerfilCalculo, int CodigoConfig,
                int SeqReciboFerias, double PercentualReciboFerias, std::int16_t ConsiderarHistoricoSalario,
                std::int16_t TipoRegraTribCompl, bool DeixarValidarEmpresaeSocialEPeriodoPosterior,
                TnIntegrando Integrando, bool NaoGravarCalculo);
  virtual void CalcularFolha(TnIntegrando Integrando, TnTipoCalculoFolha CodigoTipoCalc);
  virtual bool CarregarCursorCalculo();
  // The snapshot folder of a simulated run: the one given, else the
  // PastaXMLCalculo setting (beside the program by default).
  void ConfigurarPathXML(const std::string& pasta = {});
  void GerarIDCalculo();
  // Steps of the run built in their own units; a test subclass may replace
  // any of them.
  virtual void ValidarEventos();
  virtual void ExecutarDLLVirtual();
  virtual void CadastrarFuncionarioParaCalc();
  virtual void CadastrarFuncionarioParaCalcProvisaoFeriasEmDias();
  virtual void CalcularProvisaoFeriasEmDias(TnIntegrando Integrando, TnTipoCalculoFolha CodigoTipoCalc);
  // The run's tables through the table-cursor factory, in their order.
  virtual void CarregarCursoresTabelas();
  virtual void InserirCalcContrSind();
  virtual void LimparListasBaseCalculoMultiVinculado(bool limparTodas);
  virtual void NotificarCalculoTerceiroMultiploViculo();
  virtual void ValidarSeEmpresaEhDesonerada();
  virtual void ReCalcularMultiplosVinculos();
  virtual void GerarGRRFAutomaticamente();
  virtual void CadastrarEventoEmpresa();
  // The run's kind registers the company events it recorded.
  bool GetTipoCalculoCadastraEventoEmp();
  virtual void GravarFeriasEvDctoRecalculoImposto();
  virtual void DestruirCursores();
  // Closing of the memory of calculation at the end of CalcularFolha.
  virtual void FinalizarMemoriaCalculo();
  void AbrirProcedsPersonalizados();
  // Libraries that failed to load, as errors in the run's notice tree.
  void AvisarFalhasProcedsPersonalizados();
  // Provision calculator of a provision run (13th salary or vacation).
  virtual void CriarProvisao(bool provisaoFerias);
  virtual void LiberarProvisao();
  // Folder of the custom procedure libraries: key "Processos" of section
  // "RadozEriduziz" of the product's INI (default: "Processos" beside the
  // program) followed by "nMox"; the INI file is left as it is.
  static std::string PegarPastaProcedsPersonalizados();
  void TratarRetornoSincronizacaoIRRF0561(int codigoEmpresa, int codigoEstab, const std::string& mensagem,
                                          bool sincronizado, const std::vector<std::string>& erros);
  void AdicionarMensagemTempo(const std::string& texto);
  bool EhDissidio();
  bool TemPagamentoIntegralNaRescisao();
  bool TemIntegracaoRescisaoNoCalculoDissidio();
  bool ExisteApenasTrocoEEstouro();
  bool TemEventoEnviarParaeSocial();
  double GetPercentualDevido(int codigoEmpresa, int codigoTabGPS, pl::TDateTime data);
  void CorrigirINDMVeSocial();
  virtual void ExecutarCalculoPatronaleSocial();
  // A complement run: each complement's FGTS termination bases, of its
  // dismissal's competence, as that competence's run writes them.
  void GravarBasesRescisaoDosComplementos();
  // A step after the loop in the run's unit with the contracts' results:
  // its failure undoes the unit whole and says so (`falhou` before its
  // words); ConfirmarComContratos commits the unit.
  void PassoComContratos(const char* falhou, const std::function<void()>& passo);
  void ConfirmarComContratos();
  virtual void SincronizarVrozIRRF0561();
  void AtualizarEtapaCalcAutoComErro(int codigoEmpresa, const std::string& mensagem);
  void AtualizarEtapaCalcAutoComAdvertencia(int codigoEmpresa, const std::string& mensagem);
  void AtualizarEtapaCalcAutoComErroTodasEmp(const std::string& mensagem);
  void AtualizarEtapaCalcAutoComAdvertenciaTodasEmp(const std::string& mensagem);
  int PegarEtapaCalc();

  // ---- Cursor openers, progress and cancel ----------------------------------
  // Opens a query of the run; raises "Abertura de Cursores Abortada" once the
  // user has cancelled.
  std::unique_ptr<pl::TnClientDataSet> ExecutarSQL(const std::string& sql, const std::string& nomeCursor,
                                                   const pl::TParams* params, bool usarCDS, bool preparar);
  std::unique_ptr<pl::TnClientDataSet> ExecutarSQL(const std::string& sql, const std::string& nomeCursor,
                                                   const pl::Variant& valores, bool usarCDS, bool preparar);
  // The same (through the dataset), of a statement whose rows are the same
  // for every group of a vacation provision in days: read once there, each
  // group taking a copy.
  std::unique_ptr<pl::TnClientDataSet> ExecutarSQLMesmasLinhas(const std::string& sql, const std::string& nomeCursor,
                                                               const pl::Variant& valores);
  // The same over CLCFOLHA: %0:d = the calculation id, %1:s = the employee filter.
  std::unique_ptr<pl::TnClientDataSet> ExecutarSQLTemp(const std::string& sql, const std::string& nomeCursor,
                                                       const pl::TParams* params, bool usarCDS, bool preparar,
                                                       const std::string& tmp);
  std::unique_ptr<pl::TnClientDataSet> ExecutarSQLTemp(const std::string& sql, const std::string& nomeCursor,
                                                       const pl::Variant& valores, bool usarCDS, bool preparar,
                                                       const std::string& tmp);
  int PegarEmpresa();
  virtual bool ExecutarSQLVerificandoConfiguracaoEmpresa();
  virtual void IniciarCursores();
  void InstanciarSQLCursores();
  void AtualizaProgressoCursor(const std::string& nomeCursor);
  void AtualizarTempoCursores();
  void AtualizarTempo(const std::string& texto);
  void AtualizarProgresso();
  void IncrementarBarraProgressoTotal();
  void SetPermitirCancelar(bool valor);
  void OnClickButton();

  // ---- Loading of the input cursors -----------------------------------------
  virtual bool CarregarFuncionario();
  virtual bool CarregarFuncionarioProvisaoFeriasEmDias();
  virtual void CarregarHistCalculo();
  virtual void CarregarPeriodoCalculoOutInf();
  virtual void CarregarSQLGeral();
  void CarregarSQLGeral2();
  virtual void CarregarSQLAposLimparCalculo();
  void CarregarCursorcurFuncPerCalculoUltCalculo();
  virtual void carregarSQLProfessor();
  void SQLProfessores();
  std::string FiltrarTipoAulaBaixaManual();
  std::string FiltrarTipoAulaBaixaManualPeriodoAquisitivo();
  virtual void CarregarCursorReciboFeriasContratoVerdeAmarelo();
  virtual void CarregarSQLPorEmpresa();
  virtual void CarregarCursorPerCalculoDissidio();
  void CarregarCursorPerCalculoCalcs();
  virtual void CarregarEventoIntermitMovim();
  void ClonarCursorIntermitenteMovim();
  void AtualizarHistoricoCalculoIntermitente();
  void CarregarCursoresEventos(bool refresh);
  void CarregarCursorEvento(bool refresh);
  void CarregarCursorEventoSelecao(bool refresh);
  void CarregarCursorProcedPerso();
  void CarregarCursorReciboUmTercoPago();
  virtual void CarregarCursorParaDissidioColetivo();
  void CarregarConvocacaoIntermitente();
  virtual void CarregarCfgEmpresaOpcao();
  virtual void CarregarCriticaFuncOutroCont();
  virtual void CarrregarOutrosContratosValidacoes();
  virtual void PrepararPlanoSaudeFaixa();
  bool AtualizarEventosRefresh();
  void AjustandoCalculoProvisao();
  void VirtualizarPeriodoCalculoParaMedias();
  void BuscarPeriodoDissidio();
  void ClonaCurEvento();
  void ClonarCursorEventoVariavel();
  void FiltrarMovimentoRescisao();
  // Loaders of the employee input and the steps of the general load, in the
  // order CarregarSQLGeral runs them.
  void CarregarCursorFuncSalario();
  void CarregarCursorFuncSalarioReducao();
  void CarregarCursorValidacaoFuncSalario();
  void CarregarCursorFuncSelecao();
  void CarregarCursorTipoContrato();
  void CarregarCursorSelecao();
  void CarregarCursorHorario();
  void CarregarCursorMediasReducao();
  void CarregarCursorFaixaSalFam();
  void CarregarCursorTabelaIRRF();
  void CarregarCursorTabelaINSS();
  void CarregarCursorFeriado();
  void CarregarCursorSindicato();
  void CarregarCursorSindContrib();
  void CarregarCursorSindTempoTrab();
  void CarregarCursorSindSelecao();
  void CarregarCursorFuncHistAnuidade();
  void CarregarCursorTabelaAnuidade();
  void CarregarCursorPensaoJud();
  void CarregarCursorPensaoJudEv();
  void CarregarCursorEnventoIntermitente();
  void ClonarCursorEventoIntermitenteVar();
  void CarregarCursorEventoFixoPadrao();
  void CarregarCursorEventoFixoPadraoInativo();
  void CarregarCursorMoxNotificacao();
  void CarregarCursorMoxNotificacaoEmp();
  void CarregarCursorPeriodoAqui();
  void CarregarCursorProxPeriodoCalculo();
  void CarregarCursorPeriodoCalculo();
  void CarregarCursorCadastroPreLiminar();
  void CarregarCursorPeriodoCalculoParc();
  void CarregarCursorPeriodoCalculoParcEvento();
  void CarregarCursorPeriodoCalculoParcFuncEvento();
  void CarregarCursorEmpComCalcCompetPosterior();
  void CarregarCursorProgFerias();
  void CarregarCursorFuncExameMedico();
  void CarregarCursorFucnDoc();
  void CarregarCursorFuncEstabil();
  void CarregarCursorReducaoContratoTrabalho();
  void CarregarCursorFuncAvPrevAPT();
  void CarregarCursorNotEvento();
  void CarregarCursorRescisoesDissidio();
  void CarregarCursorCalculoEventoDissidio();
  void CarregarCursorCalculoEventoDissidioProf();
  void CarregarCursorOrganSelecao();
  void CarregarCursorGps();
  void CarregarCursorOrganograma();
  void CarregarCursorOutraEmpEmp();
  void CarregarCursorFuncAnuidade();
  void CarregarCursorSindicatoAnuidade();
  void CarregarCursorSindExcecaoMedia();
  void ClonarCursorSindExcecaoMedia();
  void CarregarCursorSindExcecaoMediaDet();
  void CarregarCursorSindExcecaoMediaEvento();
  void CarregarCursorEventoProced23_24();
  void CarregarCursorFuncCom13NaCompetRescicao();
  void CarregarSQLGeral3();
  void CarregarCursorFuncExcecaoQuebraCaixa();
  void CarregarCursorQuebraCaixaEmpresa();
  void CarregarReciboIntermitente();
  void CarregarReciboIntermitenteNormal();
  void CarregarCursorMultiploVinculo();
  void CarregarCursorMultVinculoFunc();
  void CarregarCursorMultVinculoForaTovarisBase();
  void CarregarCursorMultVinculoINSSFolhaNormal();
  void CarregarCursorMultVinculoINSSDecimoTerceiroSalIntegral();
  void CarregarCursorMultVinculoTerc();
  void CarregarCursorMultVinculoNoRescisorioINSS();
  void CarregarCursorMultVinculoINSS13();
  void ClonarCursorMultVinculoFunc();
  void CarregarCursorTabelaAliquotaCodigoFPAS();
  void CarregarCursorESocialCFG();
  void CarregarCursorFaixaValoresAdicionais();
  void CarregarCurFerias();
  void CarregarCursorAvisoPrevio();
  void CarregarCurSindicatoConvencoes();
  void CarregarCursorFaixaRemun();
  // Cancels a key range a procedure left on the IRRF table cursor.
  virtual void LimparFiltroCursorFaixaIRRF();
  std::string PegarFiltroFuncionarios();
  pl::TDateTime PegarDataAtualOuHistCalc(pl::TDateTime dataAtual, pl::TDateTime dataHistorico);
  std::string PegarSQLFaixaRemun();
  std::string PegarSQLFuncExcecaoQuebraCaixa();
  std::string PegarSQLQuebraCaixaEmpresa();
  // Texts of the dated employee histories; in an agreement or vacation
  // period they also take the rows at the dates recorded by the first
  // calculation of the period (PegarSQLHistCalculoMensal).
  std::string PegarSQLHistCalculoMensal(const std::string& campo, const std::string& campoHist,
                                        const std::string& alias, const std::string& filtro,
                                        const std::string& conector);
  std::string PegarSQLFuncCargo();
  std::string PegarSQLFuncAdicional();
  std::string PegarSQLFuncEscala();
  std::string PegarSQLFuncLocal();
  std::int64_t PegarSeqCalculo();
  virtual pl::TDateTime PegarDataPgtoRescComplSeDentroPeriodo();
  pl::TDateTime BuscarDataTransferencia();
  void SQLRescisao(int codigoEmpresa, const std::string& contratos, int complementar);
  void SQLRescisaoMovim(int codigoEmpresa, const std::string& funcionarios);
  void SQLReciboFerias();
  virtual void SQLCalculoEvento();
  virtual void SQLFGTS();
  virtual void SQLFeriasMovim();
  virtual void SQLFeriasMovimNormal();
  void ClonarCursorFeriasMovim();
  virtual void SQLFuncExcecao();
  void SQLFuncOutraEmp();
  void SQLFuncRateio();
  void ClonaCurFuncRateio();
  void SQLValeTransp();
  void SQLFuncEscalaValeRefeicao();
  void SQLRefeicao();
  void SQLRefeicaoQtde();
  void SQLBeneficio();
  virtual void SQLSeguro();
  void SQLDebitoFolha();
  void SQLVale();
  void SQLSalarioMinReg();
  void SQLCalculoEventoOutro();
  void SQLFeriasEventoOutro();
  void SQLRescisaoEventoOutro();
  // The employee's other contracts (registered, or the CPF's employments)
  // whose turn in this run is still to come: what they hold of the run's own
  // source is replaced at their turn, so the employee does not read it. As
  // ";company:contract;" each (";" when none), for the cursors above.
  std::string ContratosPendentesDaPessoa();
  // The selection of the run's employer step: its own, with the person's
  // other contracts the run calculated beside the selected one.
  std::string ContratosDoPatronal() const;
  void SQLCalculoPensao();
  void SQLCalcContrSind();
  void SQLNormativoDet();
  void SQLCalculoFuncPlanoSaudeCompl();
  void SQLCalculoPensaoCompl();
  void SQLIRRFFolhaSeq();
  void SQLFunc13();
  // The run's parameter list of that name ("prmVale", "prmFGTS",
  // "prmCalculoPensao" ...), created on first use with the items its
  // statements bind by name; callers fill the items by position.
  pl::TParams& ListaParametros(std::string_view nome);
  // Condition leaving out working-time reduction motives of a history alias;
  // empty outside provisions and 13th-salary calculations.
  std::string SQLDesconsiderarMotvReducaoJornada(const std::string& alias);
  pl::TDateTime PegarDataAtualOuHomologacaoDissidio(pl::TDateTime data);
  std::string PegarSQLFuncEscalaValeTransp();
  // The window of the assignments to other companies: the period, or the
  // receipt of an intermittent convocation.
  void PrepararDatasConsultaFuncOutraEmp(pl::TDateTime& inicio, pl::TDateTime& fim);
  virtual void ExecutarOutrosSQL();
  void AjustarReferenciaEValorHorasProf();

  // ---- Employees and events ----------------------------------------------------
  virtual void LoopFuncionarios();
  virtual void ProcessarFuncionario();
  // A monthly payroll of a competence in which a salary advance was paid to
  // the contract stops for it when no event of the payroll discounts that
  // kind of advance: the advance would be paid twice.
  void ValidarDescontoAdiantamento();
  // A termination that pays the 13th proportionally (no whole 13th in the
  // year) stops for a contract paid the 13th's advance in the year when no
  // termination event discounts it (structure 04.01.01.02): the advance
  // would be paid twice.
  void ValidarDescontoAdiantamento13Rescisao();
  // December's monthly payroll stops for a contract when it calculated a
  // difference of the 13th (procedure 043) and the contract's 13th of the
  // year is not calculated yet: the difference would be the whole average.
  void ValidarDiferenca13Calculado();
  // A termination that pays the overdue vacation stops for a contract with
  // an acquisition period ended before the dismissal, days still due and no
  // vacation receipt: the termination pays them through its receipts only.
  void ValidarFeriasVencidasSemRecibo();
  void ValidarComplementarComoRescisao();
  // The structures of the events of the monthly payroll in use in the company
  // (calculation type 1, company event active); read once per company and run.
  virtual const std::set<std::string>& EstruturasEventosFolhaMensal(int codigoEmpresa);
  virtual void ProcessarHoras();
  void ProcessarEventos();
  void ExecutarEventos();
  void ExecutarEventoCalc(int codigoEvento, int codigoProced);
  void CalcularEventos();
  TDadoProced& EncontrarProced(const std::string& nomeProced);
  std::unique_ptr<TmoxOProcedBase> PegarInstancia(const std::string& nomeProced);
  virtual void RemoverDadosJaCalculados();
  virtual bool ValidarDados();
  virtual bool ValidarEventosInativos();
  virtual void ValidarPeriodoCalculo();
  void VerificarEmpComCalcCompetPosterior();
  bool TemEmpComCalcCompetPosterior(int codigoEmpresa);
  virtual void VerificarCalculoRescisao13Salario();
  virtual bool CalcularOutrosContratos();
  virtual void ConfiguraPeriododeCalculo();
  virtual void MontarRateio();
  void PrepararMemoriaCalc();
  virtual void RecalculoReciboFeriasVencidos();
  // Adjusts the current employee's overdue receipts to the termination's values.
  void AjusteFeriasVencidas();
  virtual void DeletarDadosFeriasVencidas();
  void ProximoRegistroFuncionario();
  virtual void VerificarCalcularAvos13();
  void VerificarDebitoFolha();
  void VerificaEventoLancadoNaoCalc();
  void MensagemNenhumFuncCalculoProvisaoFeriasEmDias();
  // A 13th-advance period whose contracts' union pays the advance with a
  // monthly payroll: refused when every contract is so, warned otherwise.
  void ConferirAdiantamento13NaFolhaMensal();
  void ConfirmarCalculoPeloDissidio();
  void LimparProcedPersonalizado();
  // Checks of the run's data, of the current company and of the current
  // employee: notices, step marks, dialogs or a stop.
  void VerificarCfgEstabMox();
  bool VerificarLimiteUsuario();
  void ValidarAcaoUsuarioFolhaPgto();
  void ValidarAcaoUsuarioFolhaPgtoCalculo();
  void ValidarAcaoUsuarioFolhaPgtoCalculoComplementar();
  void ValidarAcaoUsuarioFolhaPgtoCalculoProvisao();
  void ValidarArredondamento();
  void ValidarAfastamentos();
  void ValidarIntermitenteSemRecibo();
  void ValidarHistoricoSalarioMaiorAnt();
  virtual void ValidarRotinasProfessorBaixaManualEmferias();
  void VerificarParcelamentoPeriodoCalculo();
  std::string MensagemConfiguracaoIncompletaParcelamento();
  void VerificaCalculoRefeicao();
  // Per-employee settings: the payment date moved back to a working day of
  // the establishment (0 leaves it unchanged), and the director calculation.
  void GerarDataPgto(pl::TDateTime data);
  bool ConfigurarCalculoComoDiretor();
  bool GetCategESocialTranspAutonomo();
  bool GetTipoContratoDiretor();
  bool GetTipoContratoAutonomo();
  // Concomitant activity and Annex IV proportions of the employer INSS.
  void CarregarValoresConcomitantes();
  // Key parameters of a recording statement by the run's kind; the two
  // vacation dates must be in every set.
  void PreencherParametrosChave(pl::TParams& prm);
  void LimparParametros(pl::TParams& prm);
  TnCalcIntermitente PegarUltimoCalculoIntermitente();
  virtual void GravarSeqPeriodoCalculo(const std::string& empresas, int codigoPerCalculo);
  // Records the current employee through the recording of the calculation type.
  virtual void GravarCalculo(TnIntegrando integrando);
  void DestruirContainer();
  // Monthly and vacation recordings, their helpers and the removals of
  // earlier provisions and resilições.
  virtual void GravarNormal(TnIntegrando integrando);
  void InserirEventoDiferenca();
  virtual void GravarFerias();
  virtual void GravarIntermitente();
  virtual void GravarResilicao();
  void AlterarFormaEnvioeSocialCalculo();
  virtual void DeletarProvisao();
  virtual void DeletarResilicao();
  // The run's insert blocks, made on first use with the connection's kind.
  TnBlocosGravacao& BlocosGravacao();
  // The run's steps that the monthly recording calls, for one employee.
  void PreencherApoioGravacaoNormal(TnApoioGravacaoNormal& apoio, TnIntegrando integrando);
  // One row of the monthly calculation history of the employee.
  void GravarHistoricoDeCalculo();

  // ---- Calculation-kind predicates --------------------------------------------
  bool EhCalculoRascunhoDissidio();
  bool EhCalculoFolhaComplDissidio();
  bool CalculaDissidioSemTipo6();
  bool EhCalculoProvisaoFerias();
  bool EhCalculoProvisaoFeriasEmDias();
  bool EhCalculoDecimoTerceiro();
  bool EhIntegracaoRescisao();
  bool LimitarCalculosPosteriores();
  bool PodeCalcularContribSindical();
  bool FGTSEhRecolhidoNaGRRF(const std::string& codigoEstrut, TnIntegrando integrando);
  int PegarTipoMovimento(int codigoTipoCalc);
  int PegarTipoMovimentoPensaoJud(const std::string& codigoEstrut);

  // ---- Per-employee processing and event dispatch -------------------------------
  // Entries of the events of one contract: the normal calculation and the
  // tax recalculation.
  virtual void ExecutarEventosGravarNormal();
  virtual void ExecutarEventosGravarRecalculo();
  // Gate and dispatch of one event; answers the gate.
  bool ExecutarEvento(int codigoEvento, int sequencia, int codigoProced);
  bool PodeExecutarEvento(int codigoEvento, int sequencia);
  // Events of a complementary calculation that run just before event 5020.
  bool EventoCalculadoManualEmComplementares(const std::string& codigoEstrut);
  void EncontraTipoAuxMatern();
  // A leave that suspends the salary advance on the payment date.
  bool FuncAfast();
  // Payment day of the organogram for the kind, 0 when none.
  pl::TDateTime PegarDataPgtoOrganograma();
  // Steps of other units called by the per-employee processing and the walk.
  virtual void PrepararEmpresa(int codigoEmpresa);
  virtual pl::TDateTime PegarCompetPeriodoCalcAgrupador();
  virtual void AjustarDataPgtoEmpresa();
  virtual void ZerarAcumuladorPis();
  virtual void ListarCadastrosPreLiminar();
  virtual void ValidarConfiguracaoAnuidadeEmpresa();
  virtual void SetarReciboFeriasContratoVerdeAmarelo();
  virtual void AjustarDataPgtoIntermitente();
  virtual bool TemEventoFeriasNoFixoVar();
  virtual void AjustarSetRangeFuncExcecaoQuebraCaixa();
  virtual void AjustarSetRangeQuebraCaixaEmpresa();
  virtual void AjustarTabelaIRRF();
  virtual void CalcularHorasProporcionalProfessor();
  virtual void AjustarHistoricoAulaProfAlteracaoEscala();
  virtual void CarregarContratoProf();
  virtual void IntegrarRescisao();
  virtual void IntegrarIntermitente();
  // Integration of terminations and intermittent receipts into the
  // calculated events of the run (nmoxOCalculoIntegracaoRescisao.cpp,
  // nmoxOCalculoIntegracaoIntermitente.cpp).
  // Vacation discounts of the month that a termination settled (monthly runs).
  void IntegrarFeriasEvDctoRescisao();
  // Amounts under process (5080-5083) taken out of 5041, 5042, 5043 and 5047:
  // calculated events, class-type entries and apportionment entries.
  void AjustarIntegracaoEventoComProcesso();
  void AjustarIntegracaoEventoComProcessoProf();
  void AjustarIntegracaoEventoComProcessoRateio();
  // The receipts of the competence into the calculated events; records nothing.
  void ProcessarIntegracaoIntermitente();
  // INSS composition events (13984-13990) of an integrated event and of an
  // apportioned part.
  virtual void AcumulaTabINSS(int ordemCalculo, int codigoEvento, double valor);
  virtual void AcumulaTabINSSRat(const TDadosRateio& parte, int codigoEvento, int sinal);
  virtual void SQLAfastamentoProvisao();
  virtual void ValidarContratoVerdeAmareloTemDireitoAvo13EFerias();
  virtual void Procurar13Integral(const std::string& codigoEstrut);
  virtual void ControlaPerdaPeriodoAquisitivoPorFaltas();
  virtual void GravarPlanoSaude(bool gravar);
  virtual void AtualizarDiasSaldoDeSalario();
  virtual void NotificarCriticaFuncOutroCont();
  virtual void NotificarFuncionariosComReciboUmTercoAberto();
  virtual void NotificarSeUsuarioAdmitidoTemInformacaoRateio();
  virtual void NotificarFuncRateioComPercentualDiferentede100();
  virtual void ExecutarNotificacoesCalculo();
  bool PodeExibirNotificacoesCalculo();
  // The personnel notification manager of the run, made on first use.
  std::shared_ptr<TnMoxGerenteNotificacao> FGerenteNotificacoes;
  // False: the rows stay in the manager for the caller to show after the
  // run; true: each employee's rows also go to the run's notice tree.
  bool FNotificacoesNoAviso = true;
  // Apportionment percentages are checked once per company, competence and
  // contract filter of a run, and each contract is noticed once.
  std::set<std::string> FRateioVerificado;
  virtual void LimpaListaEventoRateio();
  virtual void GravarXMLSimulado();
  virtual void CalcularProvisao();
  virtual void CalcularProvisaoFerias();
  virtual void GerarListaEventoMedia();
  virtual void GravarRecalculoImpostos(bool rescisaoNoMensal);
  virtual bool RecalcularFaixaRemun();
  virtual void ProcessarFaixaRemun();
  virtual void ProcessaPensaoJud();
  virtual bool TemExcessaoMedia();
  virtual void ReprocessarEventosDeMedias();
  virtual void CalcularHoraProfAntigo();
  virtual void VerificarAvisoPrev();
  virtual void VerificarPagamentoValeNasFerias();
  virtual void CalcularComplementar();
  virtual void CalcularComplementarDissidio();
  virtual void CalcularComplementarFerias();
  virtual void CalcularComplementarIntermitente();
  virtual void CalcularRescisaoCompl();
  virtual void CalcularRescisaoIntermitente();
  virtual void CarregarCursorCalculosPeriodo();
  // The health-plan procedure (068) of the run, when it was created.
  TmoxOProcedBase* PegarGerentePlanoSaude();
  void LimparListaPlanoSaude();
  void LimparListaPensao();

  // ---- Memory of calculation of the run -----------------------------------------
  std::string GetTextoMemCalc();
  // Name of the employee's memory file: E<company>_F<contract> and the kind's suffix.
  std::string GetArquivoMemCalc();
  void UnificarMediasMemCalc();
  pl::Variant GerarSeqHistCalculoMensal();

  // ---- Tax records, accumulators and apportionment of the recording -------------
  // Adds one calculated event into the employee's tax record (INSS, FGTS, PIS,
  // employer bases), keyed by cost centre, other company and class type.
  void CalcularImpostoCalculo(TDadosImpostoCalculo& imposto, TDadosEvento& evento, TnIntegrando integrando,
                              bool porte2);
  bool EhCalculoImpostoCalculo(const TDadosEvento& evento) const;
  static bool EhEstruturaValidaPreencherDeducao(const std::string& estrutura);
  TDadosImpostoCalculo* EncontrarImpostoCalc(double codigoCentroCusto, int codigoOutEmp, int codigoProfTipoAula);
  // Company PIS: the last employee with PIS takes the cent that makes the
  // company's PIS exactly 1% of its base.
  void AcumularEventoPis(const TDadosEvento& evento);
  void CorrigirEventoPis(TDadosEvento& evento);
  void CalculoImpostoEventoPis(TDadosImpostoCalculo& imposto, TDadosEvento& evento);
  virtual bool EhUltimoFuncionarioComPis(int codigoEvento);
  // IRRF rows, union contributions (GRCS 1 to 5) and payroll debit.
  void AcumularIRRF(const TDadosEvento& evento, TDadoIRRF& irrf);
  void AcumularGRCS(const TDadosEvento& evento, TDadoGRCS& grcs1, TDadoGRCS& grcs2, TDadoGRCS& grcs3,
                    TDadoGRCS& grcs4, TDadoGRCS& grcs5);
  void AcumularDebitoFolha(const TDadosEvento& evento, TDadoDebitoFolha& debito);
  bool CalcularIrrfFolhaNoCalculoConformeCategoriaESocial(const TDadosEvento& evento);
  // Apportionment: the parts of an event add up to its value; rows of
  // CALCULOEVENTO and CALCULORATEIO queued in the run's blocks.
  void RatearAntesGravar(TDadosEvento& evento);
  void CarregarValorEvento();
  void CarregarValorRateio();
  void InserirEvento(TDadosEvento& evento);
  void InserirRateio(int seq, TDadosRateio& parte);
  void LimparListaRateioBase();
  // GRRF and CAGED of a termination.
  void AjustarEventosGRRF();
  void InserirCaged(int codigoEmpresa, int codigoFuncContr, pl::TDateTime data, double valor);
  // Voucher instalments, partial-payment amounts and union contributions
  // marked as paid by an event.
  void AtualizarParcelaVale(const TDadosEvento& evento);
  void AtualizarValorParcela(const TDadosEvento& evento, double valor, int tipoEvento);
  virtual int PegarValeSeq();
  void AtualizarContrSind(const TDadosEvento& evento);
  std::unique_ptr<pl::TnClientDataSet> FcurValeSeq;
  // Remuneration-band search: the employee's events are calculated again
  // with a trial amount of the band event until the payroll total meets the
  // band's target.
  double PegarValorCompararFaixaRemun();
  double PegarValorEsperadoFaixaRemun();
  // Resets the search and decides whether it applies to the contract.
  void IniciarFaixaRemun();
  // Runs the pass once, or, while the search is active, until no further
  // pass is needed, narrowing the interval after each.
  void ExecutarBuscaFaixaRemun(const std::function<void()>& passo);
  // Employer INSS of the tax record: the parts written into the recording's
  // tax-record list, the summary of the pass without processes, and the
  // FPAS code of a termination.
  double CalcularPorOpcaoEmpresa(int codigoOutEmp, double base, double base13, double perc, bool flag);
  double ObterINSSParteEmp(int codigoOutEmp, double base, double base13, double perc, bool flag);
  double ObterINSSDIRAUTON(int codigoOutEmp, double base, double base13, double perc, bool flag);
  double ObterINSSParteSATNaoComitante(double base, double base13, double perc);
  double ObterINSSParteSATComitante(double base, double prop, double base13, double propAcum, double perc);
  double ObterAcresFAPNaoComitente(double base, double base13, double perc, double fap);
  double ObterAcresFAPComitante(double base, double prop, double base13, double propAcum, double perc, double fap);
  double ObterAcresSAT(double valor);
  double ObterINSSParteTerc(double base, double percTerc, double percConvenio);
  double ObterINSSParteTercVerdeAmarelo(double base, double percTerc, double percConvenio);
  double ObterValorInssEmp(double base);
  virtual bool VerificarFaseamentoESocialCFG();
  virtual bool UsaTipoFPASProducao();
  bool ValidaAcrescimoRAT();
  int AtividadeSimplesOrganograma();
  bool OutraEmpresaEhConcomitanteEEhObra(int codigoEmpresa, int codigoOutEmp);
  int PegarCodigoTabGPS(int codigoEstab, int codigoOutEmp, const std::string& classifOrgan, bool ignorarPorte);
  std::string ClassifOrganTexto() const;
  bool EhContratoVerdeAmareloFunc();
  double BuscarBaseINSSEmp(double base, double baseCVA);
  double ValorSalarioMinimoEMeio();
  TDadosImpostoCalculoResumido* ObterImpostocalculoResumido();
  void Avos13ParaINSSReceita(int& avos, std::vector<int>& meses);
  virtual void CalcularINSSEmpIntermitente(int codigoOutEmp);
  // Termination parameters 29 (FPAS code) and 30 (other company).
  void PreencherCodigoFPAS(pl::TParams& rescisao);
  // Apportionment bases of the employee (MontarRateio's steps).
  TDadosRateioBase& EntradaRateioBase(int codigoEvento, double centroCusto, int outEmp, int tipoAula);
  double PesosHorasNormaisRateio();
  void RateioHorasProfessor();
  void RateioFixoFuncionario();
  // 13th-salary twelfths of the contract and of each class-type contract.
  void CalcularAvos13();
  void CalcularAvos13ProfProvisao();
  // Vacation twelfths of the proportional notice of a termination on
  // `dataResc` with `diasAviso` days of indemnified notice.
  void CalcularAvosFeriasAPP(pl::TDateTime dataResc, int diasAviso);
  // 13th-salary base of the teacher contract dissolutions of the year.
  bool PodeAcumularBase13SalResilicao(int codigoProfTipoAula);
  void AcumularBase13SalResilicao(int codigoProfTipoAula, const std::string& codigoEstrut, double& baseCalculo,
                                  double& valor);
  // Twelve months with 1 at the competence's month.
  std::vector<std::uint16_t> PegarCompetAvo();
  // Provision calculators of a provision run. The constructor sets the
  // factories to the provisions' own classes; a test may give others, and
  // an empty factory is reported as not available.
  std::shared_ptr<TCalcularProvisao> FProvisao;
  std::shared_ptr<ICalcularProvisaoFeriasEmDias> FProvisaoEmDias;
  std::function<std::unique_ptr<TCalcularProvisao>(bool provisaoFerias)> FabricaProvisao;
  std::function<std::unique_ptr<ICalcularProvisaoFeriasEmDias>()> FabricaProvisaoEmDias;
  void DefinirFabricasProvisao();
  // The insert parameter list the classic provision shares between its row
  // and its share rows: "FprmProvisao" of the run's lists, P0 to P45.
  pl::TParams& ParametrosProvisaoIns();
  // Takes the amounts under process out of the events (integration of a
  // company with processes).
  virtual void AjustarIntegracaoEventosComProcessoProvisao();
  // The employees of the run in groups, one filter text per group.
  virtual void SelecionarGruposProvisaoFeriasEmDias(std::unique_ptr<std::vector<std::string>>& grupos);
  // While a group of the vacation provision in days runs, the run's id is
  // the group's: the group's CLCFOLHA rows copied under the run's id
  // negated, so that every cursor over CLCFOLHA reads the group's employees
  // only. Ending the group gives the run its id back and removes the copy.
  void IniciarGrupoProvisaoFeriasEmDias(const std::string& grupo);
  void EncerrarGrupoProvisaoFeriasEmDias();
  int FIDCalculoRun = 0;  // the run's own id while a group's is in place
  // FGTS Digital applies at the date (termination runs make their GRRF).
  virtual bool EhFGTSDigital(pl::TDateTime data);
  // Averages-exception pass: each option of the rule calculated, the
  // greatest total chosen per event.
  void CalcularEventosExcecao(int opcao);
  int MaiorSeq();
  void TransfereMemoriasNaoUtilizadas();
  std::string MontarDescricaoMemoriaNaoUtilizada(int opcao);
  std::vector<std::pair<TKeyEvento, int>> FMemoriasExcecaoMedia;  // trial memory blocks
  std::vector<std::pair<int, double>> FTotaisExcecaoMedia;        // option -> total, in the order met
  int FRegraExcecaoMedia = 0;
  // Result list of the averages: one result per cached average.
  std::unique_ptr<TnMediaCalculo> CriarResult(int codigoProced, int codigoEventoRef, const std::string& codigoEstrut);
  double PegarValorCalculo(int codigoEventoRef, int codigoEventoUtil, double referencia);
  pl::TParams& ParametrosImpostoCalculo();
  TnRegrasINSSEmpresa& RegrasINSSEmpresa();
  std::shared_ptr<TnMoxOCalculoINSSReceita> FCalcINSSReceita;  // made on first use
  // Makes the revenue-based calculator; empty: the shared payroll rules'.
  std::function<std::unique_ptr<TnMoxOCalculoINSSReceita>()> FabricaINSSReceita;
  std::shared_ptr<TnRegrasINSSEmpresa> FRegrasINSSEmpresa;
  std::set<int> FEmpresasSemINSSReceita;  // companies already told
  double FPercParteSAT = 0;
  double FPercAcrescFAP = 0;
  double FPercParteTerc = 0;
  // 13th-salary helpers of the run.
  double PegarValorOutrosEventos13();
  bool ExisteEvento13ComplementarCalculado();
  // Sets FRescisao13 to "Complem" when an earlier calculation of the
  // competence's year paid a 13th-salary event of the structure group.

  // ---- State ---------------------------------------------------------------------
  int FIDCalculo = 0;  // next value of GEN_IDCLCFOLHA; keys the run's CLCFOLHA rows
  std::unique_ptr<TCalculoContainer> FContainer;
  std::unique_ptr<TCalculoParametros> FParametros;
  std::unique_ptr<TnMoxCalculoSQLCursores> CalculoSQLCursores;  // InstanciarSQLCursores
  std::unique_ptr<pl::TnFraProgresso> FProgresso;  // total and partial bars, cancel
  std::string FCaptionBotaoProgresso = "Cancelar";  // caption of the frame's button
  std::unique_ptr<TnMoxSincronizaVrozIRRF0561> FSincronizaVrozIRRF0561;  // made by the IRRF recording
  pl::TDateTime FHoraComeco = 0;
  bool FPermitirCancelar = true;
  bool FAbortarCalculo = false;
  std::string FCaptionForm;
  std::string FMensagemTempo;
  std::string FResumoTempo;
  std::string FResumoTempoCursores;
  pl::TDateTime FPeriodoInicial = 0;
  pl::TDateTime FDataPgtoOriginal = 0;
  pl::TDateTime FDataPgtoDiretOriginal = 0;
  bool FTemArquivoIntegrarFerias = false;
  bool FCriarTemporaria = false;
  std::string FDirTempXML;
  std::string FPathCalXML;
  std::string FPathProvXML;
  bool FInformarDataPgtoIndividualInterm = false;
  bool FEhSimulacaoCalc = false;
  bool FEhCalculoPeloDissidio = false;
  // A provision run's caller's writes of the month, in the transaction of
  // its provisions: committed with them, undone with them.
  std::function<void()> FAoGravarProvisao;
  bool FDeixarValidarEmpresaeSocialEPeriodoPosterior = false;
  bool FTemEventoHorasFaixaRemun = false;
  double PercentualDevido = 0;
  bool AtividadeComitante = false;
  double PercentAnexoIV = 0;      // the month's Annex IV proportion (fraction)
  double PercentAnexoIVAcum = 0;  // the accumulated one
  std::vector<std::string> ListaFuncionarioParaCalculo;
  // Averages computed in the run: averages key -> its results; handed to
  // the request at the end.
  TnEventoMediaCalculada FEventoMediaCalculada;
  // Personalised procedure libraries loaded for the run.
  pl::TnBibliotecasProcedimentos FListProcedPersonalizado;
  // The run's procedures, one instance per procedure name; freed before the
  // libraries their classes may come from.
  std::vector<std::unique_ptr<TDadoProced>> ListaSOUS;
  // Where the standard procedure of a code was last found in ListaSOUS (by
  // code; checked against the list on every use, which others may change).
  struct TProcedPorCodigo {
    std::size_t Posicao = 0;
    TDadoProced* Item = nullptr;
    std::string NomeItem;  // the item's name when found
    std::string Nome;      // the standard name of the code
  };
  std::vector<TProcedPorCodigo> FProcedPorCodigo;
  int FCodigoEstab = 0;
  int FClassifOrgan = 0;
  int FOrigemIRRF = 0;
  bool FInsPensaoJud = false;
  bool FInsPlanoSaude = false;
  bool FFuncFolhaComplEstouroTroco = false;
  std::map<int, double> FDicValorParcelamento;
  double FBaseMesAntNormal = 0;
  double FBaseMesAnt13 = 0;
  double FValorMesAnt = 0;
  TDadoPIS FacumuladorPis;
  // Cursors kept by the run itself.
  std::unique_ptr<pl::TnClientDataSet> curImpCalcChaveDebGPS;
  std::unique_ptr<pl::TnClientDataSet> curPeriodoAquis;
  std::unique_ptr<pl::TnClientDataSet> curEventoVariavel;  // absences of the acquisition period
  std::unique_ptr<pl::TnClientDataSet> curOpcao;
  std::unique_ptr<pl::TnClientDataSet> curProcedPerso;
  // Work fields of the per-employee processing.
  pl::TDateTime ADataPgtoTmp = 0;
  pl::TDateTime ADataPgtoAnt = 0;
  std::uint16_t FDia = 0, FMes = 0, FAno = 0;
  std::int32_t FNumeroMesesAfastProvisao = 0;
  bool FSemTermino = false;
  std::int32_t FDiasLicMed = 0;
  pl::TDateTime FDataIniAfast = 0;
  // The other-contract (or multiple-employment) part of the employee
  // selection, for the notice of the contracts left out of the run.
  std::string FSqlNaoCalculados;
  // Insert blocks of the recordings, made on first use.
  std::shared_ptr<TnBlocosGravacao> FBlocosGravacao;
  std::shared_ptr<TnBlocosFerias> FBlocosFerias;
  std::shared_ptr<TnBlocosIntermitente> FBlocosIntermitente;
  std::shared_ptr<TnBlocosResilicao> FBlocosResilicao;
  // Keys of the monthly history rows (GENHISTCALCULOMENSAL): a block of the
  // generator per pass of the employee loop, one key at a time outside it.
  std::shared_ptr<TnReservaSequencia> FSeqHistCalculoMensal;

  // ---- Recording of taxes, debits, vouchers, union slips and alimony ------------
  // (wagecore/results/nmoxOGravacaoImpostos.cpp, nmoxOGravacaoDebitos.cpp,
  // nmoxOGravacaoPensao.cpp). Every row is written in the caller's transaction.
  void GravarImpostoCalculo(int seq, TDadosImpostoCalculo& imposto, bool porParte, TnIntegrando integrando);
  double BuscarValorBaseINSSCVA(TDadosImpostoCalculo& imposto);
  pl::Variant PegarChaveDebitoGPS(int empresa, int periodo, int contrato, int estab, int outEmp, double centroCusto,
                                  const std::string& classifOrgan);
  void GravarIRRF(double base, double valor, int tipoIRRF, int origem);
  int CodigoSeqIRRF(int origem);
  // The greatest IRRFFOLHA SEQ of each contract of the run (company,
  // contract; 0 for none), read in one query the first time the employee
  // loop asks and then followed by the loop's own inserts: during the loop
  // only the loop writes these rows. Used only inside the loop; forgotten
  // when an employee's rows are undone.
  std::map<std::pair<int, int>, int> FUltSeqIRRF;
  bool FUltSeqIRRFAtivo = false;
  bool FUltSeqIRRFCarregado = false;
  void EsquecerUltSeqIRRF();
  // One contract's sequence is read again (its earlier rows were removed).
  void EsquecerUltSeqIRRF(int empresa, int contrato);

  // ---- Earlier results, employee by employee --------------------------------------
  // What the run removes of each contract's earlier results, made by
  // RemoverDadosJaCalculados. Once CalcularFolha arms the removal by
  // employee, the loop removes each contract's part in the same save point
  // that records its new results, so a contract always holds either its
  // complete earlier results or its complete new ones.
  std::unique_ptr<TnPlanoRemocao> FPlanoRemocao;
  bool FRemocaoPorFuncionario = false;
  std::set<std::pair<int, int>> FContratosVistos;  // whose turn came (removed, or failed and kept)
  // Contracts left out of the run as errors for faulty data (no work place,
  // salary of zero or less): like a contract that fails in the loop, each
  // keeps its complete earlier results.
  std::set<std::pair<int, int>> FContratosComFalhaDeDados;
  // Contracts that failed in the loop (their earlier results kept): the
  // steps after it (the overdue receipts of a termination) leave them alone.
  std::set<std::pair<int, int>> FContratosComFalha;
  // Whether the loop left the contract as it was (failed there, or left out
  // for faulty data).
  bool ContratoNaoGravado(int empresa, int contrato) const;
  // The monthly payroll's event structures per company (EstruturasEventosFolhaMensal).
  std::map<int, std::set<std::string>> FEstruturasFolhaMensal;
  // Earlier results of a block of the pass's employees, read together by
  // SQLCalculoEvento; dropped when a pass starts.
  std::shared_ptr<struct TBlocoCalculoEvento> FBlocoCalculoEvento;
  // The pass's contracts whose union contribution may be due (read with the
  // first one's turn); dropped when a pass starts.
  std::optional<std::set<std::pair<int, int>>> FContratosContribSind;
  int FFuncionariosGravados = 0;                   // employees recorded by the run
  // Removes the contract's earlier results and inserts its union
  // contribution, in the transaction (save point) of its new results.
  void PrepararGravacaoFuncionario(int empresa, int contrato);
  // After a complete run: the plan's contracts whose turn never came.
  void RemoverCalculoNaoVisitado();
  // The period's terminations recorded with a date since moved out of it:
  // their results removed, each told (type 60 runs). True when any was.
  bool RemoverRescisoesForaDoPeriodo();
  // One contract's part of a removal written for the contract selection.
  void RemoverDoContrato(TnRemocao remocao, int empresa, int contrato);
  // The sources whose stored results the run changed or took away, for the
  // makers of what was handed out from them (bank files, eSocial events,
  // debits): the contracts the run recorded under its kind, and those whose
  // results it removed (FFontesRemovidas, gathered on the way).
  std::vector<TnFonteAlterada> FFontesRemovidas;
  std::vector<TnFonteAlterada> FontesAlteradasDaExecucao() const;
  // After the run committed: the run's notices of what it took away of
  // sources that no longer exist, the other periods whose results were
  // made from a source the run changed (each to be calculated again), and
  // every maker's stale artifacts.
  void NomearArtefatosDaExecucao();
  // Results of sources that no longer exist (a receipt whose key moved or
  // that was withdrawn, a termination withdrawn), of every company of the
  // run, whatever its contracts: taken away before the run's own removal
  // (`ensaio` the trial's, which tells nothing).
  void RemoverFontesRetiradas(bool ensaio);
  struct TAvisoFonte {
    std::string Texto;
    int Empresa = 0, Contrato = 0;
  };
  std::vector<TAvisoFonte> FAvisosFontes;
  // (company, contract, period) the notices already name to calculate again.
  std::set<std::tuple<int, int, int>> FPeriodosNomeados;
  // The run's window: its dates, kind and companies, for its sources.
  struct TJanelaFontes {
    pl::TDateTime Inicio = 0, Fim = 0, Compet = 0;
    int Tipo = 0, Complementar = 0;
    std::set<int> Empresas;
    // (company, contract) -> the months a complement left under another
    // complement period, read before the run takes them away.
    std::map<std::pair<int, int>, std::vector<pl::TDateTime>> Deixadas;
  } FJanelaFontes;
  void FotografarFontes();
  // What the run's results read (wagecore/run-and-flow/nmoxOCalculoLeituras.cpp):
  // the months of the averages each contract's calculation used, gathered
  // employee by employee; recorded with the results, in their transaction,
  // by GravarLeiturasDaExecucao; the stored state it read, kept to name the
  // stale results once the run committed.
  std::map<std::pair<int, int>, std::set<pl::TDateTime>> FMesesDeMedia;
  std::shared_ptr<TnEstadoResultados> FEstadoResultados;
  // The contracts' queries of the tables the stored inputs do not hold
  // (TabelasLidas' part "E"), recorded while the loop runs.
  std::shared_ptr<pl::TRegistroLeituras> FConsultasDosContratos;
  void AbrirConsultasDosContratos();
  void GuardarMesesDeMedia(int empresa, int contrato);
  void GravarLeiturasDaExecucao();
  // A provision run's: each contract's provision of the month, what it read
  // of the month's results and the month before's provision, and its inputs.
  void GravarLeiturasDaProvisao();
  // The vacation provision in days of the run's month kept under an
  // acquisition period the contract no longer has (no run writes it again),
  // of the contracts of the run's selection it did not fail: taken away with
  // their apportionment; the contracts left without a row of the month.
  std::set<std::pair<int, int>> RemoverProvisoesEmDiasSemPeriodo();
  // The contracts' selection of a provision in days, before its groups.
  std::string FFuncsDaProvisaoEmDias;
  std::set<std::pair<int, int>> FRetiradasSemPeriodo;  // contracts whose such rows went
  // Whether the run records what its results read; the mark that it wrote
  // a contract's results, in their transaction, taken away by
  // GravarLeiturasDaExecucao (a stopped run leaves it).
  bool GravaLeituras() const;
  void MarcarLeiturasDoContrato(int empresa, int contrato);
  std::vector<TnResultado> LidosPeloResultado(TnEstadoResultados& estado, const TnResultado& r) const;
  // The companies of the run (its selection of companies).
  std::vector<int> EmpresasDaExecucao() const;
  // The days each source's withholdings were paid on before the run, read
  // with the snapshot (a receipt by its key, any other source by its
  // contract alone: dates and sequence 0).
  std::map<TnChaveRecibo, std::set<pl::TDateTime>> FPagamentosAntes;
  bool FPagamentosAntesLidos = false;
  void LerPagamentosAntes();
  // The rows each source's debits are made of, by company, read with the
  // snapshot where the company has debits of the apuração: after the run,
  // a source whose rows came out the same names none of them.
  std::map<int, TnLinhasDasFontes> FLinhasAntes;
  TnJanelaLinhas JanelaLinhas(int empresa) const;
  void MarcarFontesIguaisAntes(std::vector<TnFonteAlterada>& fontes) const;
  // The days on which the withholdings of `onde` (a condition on IRRFFOLHA)
  // were paid, in order.
  static std::vector<pl::TDateTime> DiasDePagamento(const std::string& onde, const pl::Variant& valores);
  // " O período 13 (folha mensal de 08/2025) foi calculado com ela:
  // calcule-o de novo ...": the month's payrolls of `compet` holding results
  // of the contract that integrated a termination now gone from there ("" none).
  std::string PeriodosMensaisComRescisao(int empresa, int contrato, pl::TDateTime compet);
  // How a run that stopped half-way left the payroll, in the clerk's words.
  std::string TextoCalculoParcial() const;
  void AdicionarIRRFParaSincronizacaoVroz(int codigoImposto, int variacaoImposto);
  void GravarDebitoFolha(const TDadoDebitoFolha& debito);
  void GravarDebitoFolhaParcelamento(const TDadoDebitoFolha& debito);
  void GravarParcelaVale(int codigoTipoVale, int numeroParcelas, pl::TDateTime competInicial, pl::TDateTime dataVale,
                         double valorVale, const std::string& documento);
  void GravarGRCS(const TDadoGRCS& a, const TDadoGRCS& b, const TDadoGRCS& c, const TDadoGRCS& d,
                  const TDadoGRCS& e);
  void GravarPensaoJud(bool temPensao);
  void GravarPensaoJudRecalc(const std::string& codigoEstrut, double valor);
  int CodigoSeqPensao(int codigoBenef);
  std::string PegarObservPensaoJud(int codigoBenef);
  // Run members the recordings call; built with the run.
  virtual void CalcularINSSEmp(int codigoOutEmp, double baseINSSEmp, double baseINSSEmp13, double baseINSSCVA);
  virtual void InserirImpostoCalculoResumido();
  virtual void EncontrarDadosEventoFixo();
  virtual void EncontrarDadosRescisaoMovim();
  virtual void EncontrarDadosIntermitenteMovim();
  virtual void EncontrarDadosFeriasMovim();
  // An alimony of the employee is withheld per beneficiary ("3").
  bool CalculandoPensaoJudEspecifico();
  // The entry of a posted alimony for the beneficiary of the current alimony
  // row, from the current row of the source cursor.
  void AddBeneficiadoListPensaoEventoFixo();
  void AddBeneficiadoListPensaoRescisaoMovim();
  void AddBeneficiadoListPensaoIntermitenteMovim();
  void AddBeneficiadoListPensaoFeriasMovim();
  // Fixed events in force for the competence (standard, company, contract)
  // and the health-plan charges (nmoxOGravacaoHistorico.cpp,
  // nmoxOGravacaoPlanoSaude.cpp).
  void GravarHistEventoFixos();
  std::unique_ptr<pl::TConvBlockCommand> FBlockInsertHistEventoFixos;
  // Vacation-proportional parts of the month's events, one FERIASEVDCTO row
  // per receipt, event and class type (nmoxOGravacaoFeriasEvDcto.cpp).
  void GravarFeriasEvDcto(TnIntegrando integrando);
  std::unique_ptr<pl::TCommandInsert> FBlockInsertFeriasEVDcto;
  // The DEBITOFOLHA block and the current employee's alimony list.
  std::unique_ptr<pl::TCommandInsert> FBlockInsertDebitoFolha;
  std::vector<std::unique_ptr<TDadosEvento>> FListPensaoPropria;  // used when procedure 055 has none
  std::vector<std::unique_ptr<TDadosEvento>>* FListPensao = nullptr;
  int FQtdeBenefiado = 0;
  bool FTemLancamentoPensaoJudicial = false;

  // ---- Multiple employment between the two passes --------------------------------
  // Adds the employee's INSS bases ("98.02.04", "98.02.01") to the person's
  // entries of the run-wide holder, read by the INSS of the other employments.
  void AcumularBaseINSSMultiploVinculo();
  void AcumularValorIRRFMultiploVinculo();
  // What the recording does instead of recording an employee of several
  // employments outside the second pass.
  void GuardarBasesMultiploVinculoSemGravar();
  // A vacation receipt after the first of a split vacation.
  bool EhCalcReciboParcelado();
  // The INSS composition above reads the signs of the event register and
  // adds the event's teacher parts and apportioned parts.
  void CalcularAcumulado(int codigoAlvo, int codigoOrigem, int sinal, double valor);

 protected:
  // Releasing steps of DestruirContainer.
  virtual void LiberarParametros();
  virtual void LiberarProcedimento(TDadoProced& item);
  virtual void LiberarListaSOUS();
};

// Request of one payroll calculation and the runner that carries it out.
class TCalculoFolha {
 public:
  TCalculoFolha();
  virtual ~TCalculoFolha();
  TCalculoFolha(const TCalculoFolha&) = delete;
  TCalculoFolha& operator=(const TCalculoFolha&) = delete;

  // Runs the calculation; raises on failure unless the run is part of the
  // automated pipeline (the failure then goes to the notice tree, with the
  // error mark set).
  void ExecutarCalculo(TnIntegrando integrando);
  // Reads the marks of the companies and decides, with the user when
  // needed, whether the run goes on; true or raises.
  virtual bool VerificarPodeCalcular(const std::string& empresas);
  std::string VerificaCalculoEmp(const std::string& empresas);
  void LimparTabelaCalculoFolha(int idCalculo);
  void AdicionarMensagemTempo(const std::string& texto);

  // PIS incidences of the events aligned with the employer INSS ones.
  bool EhEmpresaComTributacaoPis(const std::string& empresas);
  bool EhCalculoTributacaoPis(const std::string& empresas);
  std::string PegarSQLIncidenciaTributacaoPis();
  std::string UpdateSQLIncidenciaTributacaoPis();
  std::string MontarMsgIncidenciaTributacaoPis();
  void ValidarIncidenciaTributacaoPis(const std::string& empresas);
  void AtualizarIncidenciaTributacaoPis();
  void OrdenarEventosTributacaoPis();
  // Incidence checks after the run.
  void ValidarInconsistenciasDeIncidencias(TnIntegrando integrando);
  bool PodeValidarIncidFGTSINSS();
  virtual void ValidarInconsistenciaEventosIncidFGTSINSS();
  void ValidarInconsistenciaEventosIncidIRRF();
  // Termination-report consistency after a simulated termination.
  void ImprimeMensagemSimulacao();
  // Ready requests for one contract from a stored period; the caller owns them.
  static std::unique_ptr<TCalculoFolha> MontarCalculo(int codigoEmpresa, int codigoFuncContr, int codigoPerCalculo);
  // The calculation's name in the closing notice: CaptionForm, else the
  // calculation type's description.
  std::string NomeDoCalculo() const;
  static std::unique_ptr<TCalculoFolha> MontarCalculoNormal(int codigoEmpresa, int codigoFuncContr,
                                                            TnTipoCalculoFolha codigoTipoCalc, pl::TDateTime compet);
  pl::TnEtapaCalcAuto PegarEtapaCalc() const;
  void AtualizarEtapaCalcAutoProcessandoTodasEmp();
  void AtualizarEtapaCalcAutoSemRestricoes();
  std::string ToJson() const;

  // Builds the run's calculation object (a new TmoxOCalculo when empty).
  std::function<std::unique_ptr<TmoxOCalculo>()> FabricaCalculo;

  // ---- Request -------------------------------------------------------------------
  int CodigoPerCalculo = 0;
  TnTipoCalculoFolha CodigoTipoCalc = tncfNenhum;
  bool Recalcular = false;
  pl::TDateTime Compet = 0;
  pl::TDateTime DataInicial = 0;
  pl::TDateTime DataFinal = 0;
  pl::TDateTime DataPgto = 0;
  pl::TDateTime DataPgtoDiret = 0;
  pl::TDateTime PeriodoInicial = 0;
  std::string Empresas, Estabs, Organogramas, Funcs, Sindicatos, TiposContrs;
  int CodigoGrupoProc = 0;
  int TipoDctoCompl = 0;
  TnTipoCalculoFolha CodigoTipoCalcCompl = tncfNenhum;
  int CodigoPerCalcCompl = 0;
  int TipoDctoComplResc = 0;
  int CodigoPerCalcComplResc = 0;
  bool CompetRescIgualFechMes = false;
  bool PossuiComplAdto = false;
  int OpcoesFiltroImpostos = 0;
  bool EhRecalculoImpostos = false;
  int TipoCorrecaoRecalImp = 0;
  bool AlterarValorExistenteRecalImp = false;
  std::string EventosCorrecaoRecalImp;
  bool UtilMemCalc = false;
  TnTipoSimulado Simulado = tsNenhum;
  // Folder of the snapshot files of a simulated run; empty, the setting.
  // A caller that runs several executions at once gives each its own.
  std::string PastaXML;
  bool EhSimulacaoCalc = false;
  bool SimuladoRescisao = false;
  bool ImprimeMensagemSimulaRescisao = false;
  std::int16_t RescisaoComplementar = 0;
  bool PgtoDissidioNaRescisao = false;
  int TipoRescisao = 0;
  int CodigoSindDissidioEmp = 0;
  bool UtilizaNovaRegraDissidio = false;
  bool EhCalculoPeloDissidio = false;
  int CodigoConvocacao = 0;
  std::int16_t CodigoTipoCalculoReciboIntermitente = 0;
  int SeqReciboIntermitente = 0;
  bool InformarDataPgtoIndividualInterm = false;
  TnMoxPerfilCalculo PerfilCalculo = epcNenhum;
  int CodigoConfig = 0;
  int SeqReciboFerias = 0;
  double PercentualReciboFerias = 0;
  std::int16_t ConsiderarHistoricoSalario = 0;
  std::int16_t TipoRegraTribCompl = 0;
  bool DeixarValidarEmpresaeSocialEPeriodoPosterior = false;
  bool NaoGravarCalculo = false;
  TnSimulaFormula* SimulaFormula = nullptr;  // the caller's; not owned
  pl::TnAviso* GerenteAviso = nullptr;  // the caller's unless the request adopted one
  // The personnel notification manager: the caller's or, when none, the
  // one the run made; after the run it holds what the run collected.
  std::shared_ptr<TnMoxGerenteNotificacao> GerenteNotificacoes;
  // False when the caller shows the manager's rows itself after the run.
  bool NotificacoesNoAviso = true;
  std::string CaptionForm;
  bool PermitirCancelar = true;
  bool ShowTempo = false;
  // The caller brought the event order up to date just before the run (the
  // calculation screen): the run does not check it again.
  bool OrdemEventosConferida = false;
  bool MultiCalculo = false;
  // A provision run: the caller's writes that belong to the month's
  // provisions (run after them, in their transaction).
  std::function<void()> AoGravarProvisao;
  std::string MensagemTempo;

  // ---- Results -------------------------------------------------------------------
  bool Abortado = false;
  // Every contract the run reached failed on its own: it recorded nothing.
  bool NenhumContratoGravado = false;
  TnEventoMediaCalculada EventoMediaCalculada;
  std::unique_ptr<TnControleCalculo> ControleCalculo;  // lock of the run

 private:
  // Marks the companies; a company another run took between the reading and
  // the mark counts as one found marked.
  void MarcarEmpresas();
  bool DecidirEmpresasBloqueadas();

  std::unique_ptr<TmoxOCalculo> FCalculo;  // alive only during ExecutarCalculo
  bool FGerenteAvisoInterno = false;
  bool FGerenteNotificacoesInterno = false;
  std::unique_ptr<pl::TnAviso> FGerenteAvisoProprio;  // the tree kept when none was given
  bool FSeguirSobreBloqueio = false;  // the run goes on over companies found marked
};
