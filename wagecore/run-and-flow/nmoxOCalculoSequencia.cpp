// The calculation object's life and main sequence: construction (run id,
// snapshot folder, custom procedure libraries), Calcular, CalcularFolha and
// its loading phase, the employer-contribution call, the IRRF
// synchronisation, progress and cancel, and the tear-down.
#include <filesystem>
#include <optional>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxCalculoSQLCursores.h"
#include "wagecore/calculation-input/nMoxCarregarCursor.h"
#include "wagecore/calculation-input/nMoxSincronizaVrozIRRF0561.h"
#include "wagecore/employercontributions/nMoxDPCalculoPatronaleSocial.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronal.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/results/nmoxORemocaoCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// A start of zero or below means no run has begun, so the text shows a zero duration. Without the
// guard it would be taken from the current date itself.
std::string Decorrido(pl::TDateTime inicio) {
  return pl::FormatDateTime("hh:nn:ss,z", inicio > 0 ? pl::Now() - inicio : 0);
}

// Transactions of the run's phases; nothing without a connection.
void IniciarLeitura() {
  // Both helpers look the connection up again and do nothing when it is null, so an object made
  // without a database can go through the same path. Every start needs its ConcluirLeitura, on
  // failure as well.
  if (pl::TnDMConexao* con = pl::nDMConexao()) con->StartTransactionRO(1);
}
void ConcluirLeitura() {
  if (pl::TnDMConexao* con = pl::nDMConexao()) con->CommitRO(1);
}

// The connection's own control switched off for a while, restored from its
// setting in every case.
class TSemControleConexao {
 public:
  TSemControleConexao() : con_(pl::nDMConexao()) {
    // What the call returns is kept and handed back by the destructor, so the setting found on
    // entry comes back, which need not be true. With a null connection neither end does anything.
    if (con_) anterior_ = con_->ControleConexao(false);
  }
  ~TSemControleConexao() {
    if (con_) con_->ControleConexao(anterior_);
  }
  // A copy would run the restoring destructor a second time, at some later moment, and overwrite
  // whatever had been set by then.
  TSemControleConexao(const TSemControleConexao&) = delete;
  TSemControleConexao& operator=(const TSemControleConexao&) = delete;

 private:
  pl::TnDMConexao* con_;
  bool anterior_ = true;
};

}  // namespace

// ---- Construction and tear-down ----------------------------------------------------

TmoxOCalculo::TmoxOCalculo()
    : FContainer(std::make_unique<TCalculoContainer>()),
      FParametros(std::make_unique<TCalculoParametros>()),
      FProgresso(pl::CriarProgresso()) {
  FAbortarCalculo = false;
  SetPermitirCancelar(true);
  FMensagemTempo.clear();
  FContainer->FPodeCancelarCalculo = true;
  FContainer->FCursoreAbertos = 0;
  // Lets code that holds only the container run an event through this object. The lambda captures
  // a raw this, so the callback is valid only while this object lives.
  FContainer->FExecutarEvento = [this](int codigoEvento, int codigoProced) {
    ExecutarEventoCalc(codigoEvento, codigoProced);
  };
  FContainer->FDctoAdtoFerias = false;
  FContainer->FBaseIRRFColet = 0;
  FContainer->FValorIRRFColet = 0;
  FContainer->FBaseINSSColet = 0;
  FContainer->FValorINSSColet = 0;
  GerarIDCalculo();
  // This throws when the folder can't be made. The destructor body doesn't run for an object whose
  // constructor threw; only the members already built are released.
  ConfigurarPathXML();
  AbrirProcedsPersonalizados();
  InstanciarSQLCursores();
  DefinirFabricasProvisao();
}

TmoxOCalculo::~TmoxOCalculo() {
  // The container isn't reset in this body. As a member it is destroyed after the body ends, so
  // the steps below still find it, unless DestruirContainer has already released it.
  FProgresso.reset();
  CalculoSQLCursores.reset();
  // The procedures go before the container they point at and before the
  // libraries their classes may come from.
  ListaSOUS.clear();
  pl::DestroyMemCalc();
  LimparProcedPersonalizado();
  FSincronizaVrozIRRF0561.reset();
  FDicValorParcelamento.clear();
}

void TmoxOCalculo::GerarIDCalculo() {
  // An object made without a database (checks of the classes) has no run to key.
  if (pl::nDMConexao() == nullptr) return;
  FIDCalculo = static_cast<int>(pl::PegarProximaSequence("GEN_IDCLCFOLHA"));
}

void TmoxOCalculo::ConfigurarPathXML(const std::string& pasta) {
  // The folder is a setting: beside the program by default, which a
  // Linux installation may keep read-only.
  const std::string padrao = pl::JuntarCaminho(pl::PastaPrograma(), "XML");
  // An explicit folder wins over the setting. The trailing separator is required because the file
  // names are simply appended: "/dados/XML" has to become "/dados/XML/" to give
  // "/dados/XML/CalcEvento.xml".
  FDirTempXML = pl::IncluirBarraFinal(pasta.empty() ? pl::nConfig().GetString("PastaXMLCalculo", padrao) : pasta);
  std::error_code ec;
  if (!std::filesystem::is_directory(FDirTempXML, ec)) {
    // Creates only the last level of the path, so a missing parent ends in the exception below. A
    // folder made by another process since the test above is no error: the call reports none and
    // the second test finds the folder.
    std::filesystem::create_directory(FDirTempXML, ec);
    if (ec || !std::filesystem::is_directory(FDirTempXML))
      throw pl::Exception("Erro ao tentar criar o diretório " + FDirTempXML);
  }
  FPathCalXML = FDirTempXML + "CalcEvento.xml";
  FPathProvXML = FDirTempXML + "CalcProv13.xml";
}

std::string TmoxOCalculo::PegarPastaProcedsPersonalizados() {
  // Read only: a missing key takes the default without touching the file.
  const pl::TMemIniFile ini(pl::ArquivoINIProduto());
  const std::string pasta =
      ini.ReadString("RadozEriduziz", "Processos", pl::JuntarCaminho(pl::PastaPrograma(), "Processos"));
  return pl::JuntarCaminho(pasta, "nMox");
}

void TmoxOCalculo::AbrirProcedsPersonalizados() {
  FListProcedPersonalizado.Abrir(PegarPastaProcedsPersonalizados(), ".npd");
}

// The libraries are opened in the constructor, and their failures stay in the list until this
// separate step reports them. With no failures or no notice manager nothing is written, not even
// the title.
void TmoxOCalculo::AvisarFalhasProcedsPersonalizados() {
  const auto& falhas = FListProcedPersonalizado.Falhas();
  if (falhas.empty() || FContainer->FGerenteAviso == nullptr) return;
  FContainer->FGerenteAviso->AddTituloMensagem("Procedimentos personalizados não carregados", pl::ntMsgErro);
  for (const std::string& falha : falhas) FContainer->FGerenteAviso->AddErro(falha);
}

void TmoxOCalculo::LimparProcedPersonalizado() { FListProcedPersonalizado.Limpar(); }

void TmoxOCalculo::LiberarParametros() { FParametros.reset(); }
void TmoxOCalculo::LiberarProcedimento(TDadoProced& item) { item.Instancia.reset(); }
void TmoxOCalculo::LiberarListaSOUS() { ListaSOUS.clear(); }

// Each guarded step has its own try, so a failing one doesn't keep the next from running; the
// names of those that failed are gathered into a single exception at the end. Afterwards
// FContainer is null, and methods that read it can't be called.
void TmoxOCalculo::DestruirContainer() {
  std::string falhas;
  try {
    LiberarParametros();
  } catch (...) {
    falhas += "parametros cálculo";
  }
  FContainer.reset();
  try {
    for (auto& item : ListaSOUS) LiberarProcedimento(*item);
  } catch (...) {
    falhas += "liberação SOU's";
  }
  try {
    LiberarListaSOUS();
  } catch (...) {
    falhas += "lista de SOU's";
  }
  if (!falhas.empty()) throw pl::Exception("Erro na destruição : " + falhas);
}

void TmoxOCalculo::DestruirCursores() {
  // The prepared statements and blocks of the recording are not made here yet.
  pl::DestruirSQL(curPeriodoAquis);
  pl::DestruirSQL(curOpcao);
  pl::DestruirSQL(curImpCalcChaveDebGPS);
  pl::DestruirSQL(curProcedPerso);
}

// Gives the period its order number within the company, once. If the company's periods hold SEQ 0,
// 4 and null, the maximum is 4 and the chosen period gets 5. The last condition of the statement
// leaves a period that already has a number alone, so calculating it again doesn't renumber it.
void TmoxOCalculo::GravarSeqPeriodoCalculo(const std::string& empresas, int codigoPerCalculo) {
  const TCalculoContainer& c = *FContainer;
  if (c.FSimulado == tsCalMen || c.FSimulado == tsCalXml || c.FOpcoesFiltroImpostos > 0 || empresas.empty() ||
      codigoPerCalculo <= 0)
    return;
  pl::TnDMConexao* con = pl::nDMConexao();
  con->StartTransaction(1, true, false);
  std::int64_t linhas = 0;
  try {
    linhas = pl::ExecutarSQLDireto(
        "UPDATE PERIODOCALCULO  SET SEQ = ( SELECT MAX(COALESCE(P1.SEQ,0)) + 1 FROM PERIODOCALCULO P1  WHERE "
        "PERIODOCALCULO.CODIGOEMPRESA = P1.CODIGOEMPRESA) WHERE 1 = 1 " +
            pl::FilterInterval("PERIODOCALCULO.CodigoEmpresa", empresas) +
            " AND PERIODOCALCULO.CODIGOPERCALCULO = :PERIODO AND ( PERIODOCALCULO.SEQ = 0  OR "
            "PERIODOCALCULO.SEQ IS NULL )",
        pl::Variant(codigoPerCalculo));
    con->Commit(1);
  } catch (...) {
    con->RollBack(1);
    throw;
  }
  // The refresh is asked for only when a row changed, and only after the commit, so that whoever
  // reads again finds the new number.
  if (linhas > 0) pl::AtualizarDM("TnMoxDMPeriodoCalculo", "", 0);
}

// ---- Calcular -------------------------------------------------------------------

void TmoxOCalculo::Calcular(
    int CodigoPerCalculo, TnTipoCalculoFolha CodigoTipoCalc, bool Recalcular, pl::TDateTime Compet,
    pl::TDateTime DataInicial, pl::TDateTime DataFinal, pl::TDateTime DataPgto, const std::string& Empresas,
    const std::string& Estabs, const std::string& Organogramas, const std::string& Funcs,
    const std::string& Sindicatos, int TipoDctoCompl, TnTipoCalculoFolha CodigoTipoCalcCompl,
    int CodigoPerCalcCompl, bool CompetRescIgualFechMes, const std::string& TiposContrs,
    int OpcoesFiltroImpostos, int /*CodigoGrupoProc*/, bool PossuiComplAdto, pl::TDateTime DataPgtoDiret,
    bool UtilMemCalc, TnTipoSimulado Simulado, std::int16_t RescisaoComplementar, bool PgtoDissidioNaRescisao,
    int TipoRescisao, int TipoCorrecaoRecalImp, bool AlterarValorExistenteRecalImp,
    const std::string& EventosCorrecaoRecalImp, int CodigoSindDissidioEmp, int CodigoConvocacao,
    std::int16_t CodigoTipoCalculoReciboIntermitente, int SeqReciboIntermitente,
    bool UtilizaNovaRegraDissidio, TnMoxPerfilCalculo PerfilCalculo, int CodigoConfig, int SeqReciboFerias,
    double PercentualReciboFerias, std::int16_t ConsiderarHistoricoSalario, std::int16_t TipoRegraTribCompl,
    bool /*DeixarValidarEmpresaeSocialEPeriodoPosterior*/, TnIntegrando Integrando, bool NaoGravarCalculo) {
  // Substituto: the desktop's exit control — a run is not left half-way by closing the program.
  TCalculoContainer& c = *FContainer;
  FTemArquivoIntegrarFerias = pl::nConfig().GetBool("IntegraFeriasSemprePorDias");
  if (pl::EhUsoInterno()) {
    if (const pl::TnDMConexao* con = pl::nDMConexao();
        con != nullptr && con->TempoForceCommitStartTransactionLimite < 30000 && c.FGerenteAviso != nullptr)
      c.FGerenteAviso->AddAviso(
          "O cálculo da folha pode estar com perda de performance devido ao tempo de ForceCommit muito baixo "
          ": " +
          std::to_string(con->TempoForceCommitStartTransactionLimite));
  }
  FHoraComeco = pl::Now();
  FRateioVerificado.clear();
  c.FSimulado = Simulado;
  // Substituto: the desktop database's temporary indexes — never created on these databases.
  FCriarTemporaria = false;
  c.SetOpcoesFiltroImpostos(OpcoesFiltroImpostos);
  // The company options are read again by every run.
  TnSingletonCursorCfgEmpresaMox::Limpar();
  c.FUtilizaNovaRegraDissidio = UtilizaNovaRegraDissidio;

  ExecutarDLLVirtual();

  FProgresso->MostrarMultiplo();
  std::string caption = "Calculando " + FCaptionForm;
  if (CodigoPerCalculo > 0)
    caption += " - Período: " + std::to_string(CodigoPerCalculo) +
               "   Compet: " + pl::FormatDateTime("mm/yyyy  ", Compet);
  FProgresso->ConfigurarProgressoTotal(7, caption);
  // A cancel already requested leaves here, before the parameters below reach the container and
  // before any cursor is opened.
  if (FAbortarCalculo) return;

  c.SetUtilMemCalc(UtilMemCalc);
  c.FCodigoPerCalc = CodigoPerCalculo;
  c.FRescisaoComplementar = RescisaoComplementar;
  // Zero stands for a receipt that wasn't given and becomes the first one.
  c.FSeqReciboFerias = SeqReciboFerias == 0 ? 1 : SeqReciboFerias;
  // A run filtered by taxes always works as complement 1, whatever the parameter says. This must
  // come after SetOpcoesFiltroImpostos and after the plain assignment above, or the parameter
  // would win.
  if (c.FOpcoesFiltroImpostos > 0) c.FRescisaoComplementar = 1;
  c.FTipoRescisao = static_cast<TnTipoRescisao>(static_cast<std::uint8_t>(TipoRescisao));
  // Drops the provision left by an earlier run before the switch below may create a new one.
  LiberarProvisao();
  c.FCodigoPerCalcCompl = CodigoPerCalcCompl;
  // These flags are taken from the requested type, before the switch replaces it. Afterwards a
  // vacation provision and a real vacation run hold the same FCodigoTipoCalc, and only the flags
  // tell them apart.
  c.FCalculandoProvisao = CodigoTipoCalc == tncfProvisaoDecTer || CodigoTipoCalc == tncfProvisaoFerias ||
                          CodigoTipoCalc == tncfProvisaoFeriasEmDias;
  c.FCalculandoProvisaoFeriasEmDias = CodigoTipoCalc == tncfProvisaoFeriasEmDias;
  c.FCalculandoResilicao = CodigoTipoCalc == tncfResilicao;
  TnTipoCalculoFolha tipo = CodigoTipoCalc;
  // Maps a requested type to the one that is really calculated. A thirteenth-salary provision for
  // competence 12/2023 runs as tncfNormal, while 11/2023 runs as tncfDecTerSal. Types not listed
  // pass through unchanged.
  switch (CodigoTipoCalc) {
    case tncfFeriasRescisao:
      tipo = tncfRescisao;
      c.FCalculandoReciboFeriasResc = true;
      break;
    case tncfResilicao:
      tipo = tncfRescisao;
      break;
    case tncfProvisaoDecTer:
      tipo = pl::MonthOf(Compet) == 12 ? tncfNormal : tncfDecTerSal;
      // The type is stored before CriarProvisao so that the creation already finds it in the
      // container. The assignment after the switch serves the cases that create no provision.
      c.FCodigoTipoCalc = tipo;
      CriarProvisao(false);
      break;
    case tncfProvisaoFerias:
    case tncfProvisaoFeriasEmDias:
      tipo = tncfFerias;
      c.FCodigoTipoCalc = tipo;
      CriarProvisao(true);
      break;
    default:
      break;
  }
  c.FCodigoTipoCalc = tipo;
  c.FRecalcular = Recalcular;
  c.FCompet = Compet;
  c.FDataInicial = DataInicial;
  c.FDataFinal = DataFinal;
  c.FDataPgto = DataPgto;
  // The filters are trimmed because later code tests them literally: GravarSeqPeriodoCalculo
  // checks for an empty list, and PegarEmpresa accepts digits only, so " 12 " must be stored as
  // "12".
  c.FEmpresas = pl::Trim(Empresas);
  c.FEstabs = pl::Trim(Estabs);
  c.FOrganogramas = pl::Trim(Organogramas);
  c.FFuncs = pl::Trim(Funcs);
  c.FSindicatos = pl::Trim(Sindicatos);
  c.FTiposContrs = pl::Trim(TiposContrs);
  c.FTipoDctoCompl = static_cast<std::uint8_t>(TipoDctoCompl);
  c.FCodigoTipoCalcCompl = CodigoTipoCalcCompl;
  c.FCompetRescIgualFechMes = CompetRescIgualFechMes;
  c.FPossuiComplAdto = PossuiComplAdto;
  c.FPgtoDissidioNaRescisao = PgtoDissidioNaRescisao;
  c.FTipoCorrecaoRecalImp =
      static_cast<TnTipoCorrecaoRecalImp>(static_cast<std::uint8_t>(TipoCorrecaoRecalImp));
  c.FAlterarValorExistenteRecalImp = AlterarValorExistenteRecalImp;
  c.FEventosCorrecaoRecalImp = EventosCorrecaoRecalImp;
  c.FCodigoSindDissidioEmp = CodigoSindDissidioEmp;
  c.FcodigoConvocacao = CodigoConvocacao;
  c.FCodigoTipoCalcReciboIntermitente = CodigoTipoCalculoReciboIntermitente;
  c.FSeqReciboIntermitente = SeqReciboIntermitente;
  c.FPerfilCalculo = PerfilCalculo;
  c.FCodigoConfig = CodigoConfig;
  c.FPercentualReciboFerias = PercentualReciboFerias;
  c.FConsiderarHistoricoSalario = ConsiderarHistoricoSalario;
  c.FTipoRegraTribCompl = TipoRegraTribCompl;
  c.FNaoGravarCalculo = NaoGravarCalculo;
  c.FUtilCalcProf = false;
  c.FUtilCalcProfNovo = false;
  FDataPgtoOriginal = c.FDataPgto;
  FDataPgtoDiretOriginal = DataPgtoDiret;

  IncrementarBarraProgressoTotal();
  FProgresso->ConfigurarProgressoParcial(c.GetTotalCursores(), "Abrindo Cursores");
  // Stays false through the loading and the trial removal. CalcularFolha turns it on just before
  // the employees.
  c.FExecutandoCalculo = false;
  c.FInformarDataPgtoIndividualInterm = FInformarDataPgtoIndividualInterm;

  // Both branches pass on the mapped type held in the container, not the CodigoTipoCalc parameter,
  // which may still name a provision.
  if (EhCalculoProvisaoFeriasEmDias()) {
    CadastrarFuncionarioParaCalcProvisaoFeriasEmDias();
    CalcularProvisaoFeriasEmDias(Integrando, static_cast<TnTipoCalculoFolha>(c.FCodigoTipoCalc));
  } else {
    CadastrarFuncionarioParaCalc();
    CalcularFolha(Integrando, static_cast<TnTipoCalculoFolha>(c.FCodigoTipoCalc));
  }
}

// ---- CalcularFolha ----------------------------------------------------------------

void TmoxOCalculo::CalcularFolha(TnIntegrando Integrando, TnTipoCalculoFolha CodigoTipoCalc) {
  TCalculoContainer& c = *FContainer;
  ValidarPeriodoCalculo();
  // The loading switches the SQL conversion off; it comes back on every way out.
  const pl::TnModoSaver conversao(pl::TnModo::PodeOnSQLConverte, pl::PodeOnSQLConverte());

  if (!c.FCalculandoReciboFeriasResc) GravarSeqPeriodoCalculo(c.FEmpresas, c.FCodigoPerCalc);
  AbrirConsultasDosContratos();
  CarregarCursoresTabelas();
  IniciarCursores();

  auto fase = [&] {
    // These returns end the phase without an exception. The cursors are then closed as usual and
    // the closing steps after fechar still run, so those steps can't assume that any employee was
    // calculated.
    if (!CarregarCursorCalculo()) return;
    if (!ValidarDados()) return;
    if (!ValidarEventosInativos()) return;

    // The earlier results are removed employee by employee in the loop,
    // each in the transaction that records its new ones (a cancel leaves
    // every employee whole). Here the whole removal runs on trial under a
    // save point (no timed commit inside one) so that the inputs read after
    // it are read as the employees will find them; then it is undone.
    FRemocaoPorFuncionario = false;
    // The same object can run more than once, so what the last run collected about contracts,
    // sources and months is emptied here. Leftovers in FContratosVistos, for instance, would make
    // GravarBasesRescisaoDosComplementos handle contracts that this run never visited.
    FContratosVistos.clear();
    FContratosComFalha.clear();
    FFontesRemovidas.clear();
    FAvisosFontes.clear();
    FPeriodosNomeados.clear();
    FMesesDeMedia.clear();
    FEventosDosContratos.clear();
    FEstadoResultados.reset();
    FJanelaFontes = {};
    FFuncionariosGravados = 0;
    pl::LimparTrabalhoMantido();
    {
      pl::TnDMConexao* con = pl::nDMConexao();
      if (con) con->StartTransaction(1, true, false);
      try {
        // Declared inside the outer try, so on an exception the save point is already destroyed
        // when the handler rolls the transaction back.
        std::optional<pl::TSavePoint> ensaio;
        if (con) ensaio.emplace(con);
        try {
          RemoverDadosJaCalculados();
          InserirCalcContrSind();
        } catch (const pl::EAbort&) {
          // An interruption is no failure of the removal, and the trial is undone.
          throw pl::EAbort(
              "Cálculo interrompido durante a preparação (remoção de ensaio dos resultados anteriores): nenhum "
              "resultado foi alterado.");
        } catch (const std::exception& e) {
          throw pl::Exception(std::string("Ocorreu um erro ao Excluir os Dados : ") + e.what());
        }
        // Must sit between the removal and its undoing, because it reads the tables in their
        // emptied state. It is outside the inner try, so a failure here isn't reported as a failed
        // removal.
        CarregarSQLAposLimparCalculo();
        if (ensaio) ensaio->Desfazer();
        // With the trial undone to its save point, this commit only closes the level and stores
        // nothing of the removal.
        if (con) con->Commit(1);
      } catch (...) {
        if (con) con->RollBack(1);
        throw;
      }
    }
    FRemocaoPorFuncionario = true;

    c.FExecutandoCalculo = true;
    IncrementarBarraProgressoTotal();
    LimparListasBaseCalculoMultiVinculado(true);
    NotificarCalculoTerceiroMultiploViculo();
    c.FCalculandoMultiploVinculo = false;
    ValidarSeEmpresaEhDesonerada();

    // The contracts' results and what the steps after the loop make of
    // them (the employer contributions, the overdue vacation receipts of a
    // termination) are one work: committed together, and a failing step
    // undoes the contracts' results with its own. A failure or a stop in the
    // loop's own steps keeps what the employee loop kept, as before.
    pl::TnDMConexao* con = pl::nDMConexao();
    // Decides how the results are protected. An ordinary run opens a transaction at level 1, which
    // ConfirmarComContratos closes at the end. A provision run uses the save point below instead.
    // Vacation receipts of a termination get neither and skip the employee loop.
    const bool patronal = !c.FCalculandoReciboFeriasResc && !c.FCalculandoProvisao;
    // A provision run's rows and the record of what they read are one work:
    // stopped or failed before both are written, the month's provisions are
    // undone whole (to a save point: what the screen did before stays).
    std::optional<pl::TSavePoint> provisao;
    if (con != nullptr && c.FCalculandoProvisao) {
      con->StartTransaction(1);
      provisao.emplace(con);
    }
    // To be called only from inside a catch block: it rethrows the exception being handled and
    // never returns normally. Without a provision in progress the exception goes on unchanged.
    auto desfazerProvisao = [&] {
      if (!provisao) throw;
      // Fetched before the counter and the kept work are cleared below, so that it is still the
      // text the exception's message may carry.
      const std::string parcial = TextoCalculoParcial();
      try {
        provisao->Desfazer();
        provisao.reset();
        // Commits rather than rolls back: the provision rows have gone with the save point, and
        // what was done in the transaction before it must remain.
        con->Commit(1);
      } catch (...) {
        // The transaction already undone by the stop: its level closed too.
        provisao.reset();
        // A failure while closing the level is swallowed, otherwise it would hide the error that
        // brought the run here.
        try {
          con->RollBack(1);
        } catch (...) {
        }
      }
      FFuncionariosGravados = 0;
      pl::LimparTrabalhoMantido();
      const char* const desfeito =
          " As provisões desta execução do cálculo foram desfeitas: cada contrato ficou como estava.";
      // Cuts the partial-result text out of the message, since it speaks of results that have just
      // been undone, then trims the blanks and line ends left behind. "Falha X." followed by that
      // text and a line break comes back as "Falha X.".
      auto sem = [&](std::string t) {
        if (const std::size_t i = parcial.empty() ? std::string::npos : t.find(parcial); i != std::string::npos)
          t.erase(i, parcial.size());
        while (!t.empty() && (t.back() == ' ' || t.back() == '\n' || t.back() == '\r')) t.pop_back();
        return t;
      };
      try {
        // The inner handlers have ended by now, so the current exception is the original one
        // again. It is rethrown here just to be sorted by type: a stop stays a stop, and a
        // database error keeps its kind, code and SQL state for the callers.
        throw;
      } catch (const pl::EAbort& e) {
        throw pl::EAbort(sem(e.what()) + desfeito);
      } catch (const pl::EDatabaseError& e) {
        throw pl::EDatabaseError(sem(e.what()) + "\n" + (desfeito + 1), e.Tipo(), e.Codigo(), e.SQLState());
      } catch (const std::exception& e) {
        const std::string t = sem(e.what());
        // Joins the two sentences with exactly one full stop: "Falha" and "Falha." both give
        // "Falha. As provisões...".
        throw pl::Exception(t + (!t.empty() && t.back() == '.' ? "" : ".") + desfeito);
      }
    };
    if (!c.FCalculandoReciboFeriasResc) {
      if (con != nullptr && patronal) con->StartTransaction(1);
      try {
        RemoverFontesRetiradas(false);
        LoopFuncionarios();
        const int tipo = c.FCodigoTipoCalc;
        if (tipo == tncfNormal || tipo == tncfFolhaApurDifSalRascunhoCalc || tipo == tncfFolhaDissidioColet ||
            tipo == tncfFolhaCompl || tipo == tncfDecTerSal)
          ReCalcularMultiplosVinculos();
        // What the run removes of contracts the loop never reached.
        RemoverCalculoNaoVisitado();
        RemoverRescisoesForaDoPeriodo();
      } catch (...) {
        // With a provision this call doesn't come back, so the commit or rollback below concerns
        // only ordinary runs.
        if (provisao) desfazerProvisao();
        if (con != nullptr && patronal) {
          // On a failure in the loop the level is normally committed, which keeps the employees
          // already recorded whole. An error in closing it is swallowed so that the loop's own
          // exception is the one that leaves.
          try {
            // A damaged database keeps nothing of the run.
            if (pl::BancoDanificado())
              con->RollBack(1);
            else
              con->Commit(1);
          } catch (...) {
          }
        }
        throw;
      }
      if (patronal)
        PassoComContratos("O cálculo patronal do eSocial falhou: ", [this] {
          ExecutarCalculoPatronaleSocial();
          GravarBasesRescisaoDosComplementos();
        });
    } else {
      RemoverCalculoNaoVisitado();
    }
    FRemocaoPorFuncionario = false;

    // The cursors' count and time are the developer's measure: the web's
    // clerk reads the calculation's times only.
    if (!pl::EhHttpExe()) AdicionarMensagemTempo(FResumoTempoCursores);
    if (!FResumoTempo.empty()) FMensagemTempo += "\r\n" + FResumoTempo;
    if (patronal) {
      // Still inside the level opened before the loop: a failure in this step or the next one
      // takes the contracts' results with it. Only ConfirmarComContratos, after both, makes them
      // final.
      PassoComContratos("", [this] { RecalculoReciboFeriasVencidos(); });
      // What the results read, in their transaction.
      PassoComContratos("Não foi possível gravar o que os resultados leram: ",
                        [this] { GravarLeiturasDaExecucao(); });
      ConfirmarComContratos();
    } else {
      try {
        RecalculoReciboFeriasVencidos();
        GravarLeiturasDaProvisao();
        // The callback runs before the save point is released, so an exception thrown by it undoes
        // the provisions too.
        if (c.FCalculandoProvisao && FAoGravarProvisao) FAoGravarProvisao();
      } catch (...) {
        // Vacation receipts of a termination also pass here. They have no save point, so their
        // exception is simply rethrown.
        desfazerProvisao();
      }
      if (provisao) {
        // The save point is released and dropped first, and only then is the level that contains
        // it committed.
        provisao->Liberar();
        provisao.reset();
        con->Commit(1);
        // Inside the screen's own transaction nothing is kept yet: a stop
        // from here on undoes it with the screen's work.
        if (con->EmTransacao()) pl::LimparTrabalhoMantido();
      }
    }
    // From here on the results' own level is closed. A failure in these last steps reaches the
    // caller without passing through the handlers that undo results.
    if (Integrando != tiSimulado &&
        (c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl))
      GerarGRRFAutomaticamente();
    NomearArtefatosDaExecucao();
    FMensagemTempo += "\r\nTotal Tempo Cálculo: " + Decorrido(FHoraComeco);
    LiberarProvisao();
    SincronizarVrozIRRF0561();
  };
  auto fechar = [&] {
    FConsultasDosContratos.reset();
    DestruirCursores();
    IncrementarBarraProgressoTotal();
  };
  try {
    fase();
  } catch (...) {
    // In the failing path an error from the clean-up is dropped in favour of the first exception.
    // In the normal path below, fechar runs unguarded and its errors do reach the caller.
    try {
      fechar();
    } catch (...) {
    }
    throw;
  }
  fechar();

  IncrementarBarraProgressoTotal();
  FinalizarMemoriaCalculo();
  {
    const TSemControleConexao semControle;
    CadastrarEventoEmpresa();
    GravarFeriasEvDctoRecalculoImposto();
  }
  (void)CodigoTipoCalc;
}

void TmoxOCalculo::FinalizarMemoriaCalculo() {
  const TCalculoContainer& c = *FContainer;
  if (!c.FUtilMemCalc || c.FSimulado == tsCalMedia || c.FSimulado == tsRescisaoSimulada) return;
  const TSemControleConexao semControle;
  // The run's temporary blocks are removed by the memory steps of the
  // employees; what is left without parent goes here.
  pl::MemCalc()->LimparRegistrosInvalidos();
}

// Answers false only when the loading of employees reports that it loaded none. A cancel noticed
// during the loading still answers true, with the remaining cursors not loaded. The read
// transaction is closed on every way out, also when a step throws.
bool TmoxOCalculo::CarregarCursorCalculo() {
  bool resultado = true;
  IniciarLeitura();
  try {
    const bool carregou =
        EhCalculoProvisaoFeriasEmDias() ? CarregarFuncionarioProvisaoFeriasEmDias() : CarregarFuncionario();
    if (!carregou) {
      resultado = false;
    } else {
      VerificarCalculoRescisao13Salario();
      if (CalcularOutrosContratos()) CarrregarOutrosContratosValidacoes();
      // Nothing here turns the conversion on again; the saver held by CalcularFolha does so when
      // that method ends.
      pl::SetPodeOnSQLConverte(false);
      // A cancel stops the loading here; the next opening raises.
      if (!FAbortarCalculo) {
        PrepararPlanoSaudeFaixa();
        CarregarPeriodoCalculoOutInf();
        CarregarHistCalculo();
        CarregarSQLGeral();
        ConferirAdiantamento13NaFolhaMensal();
        CarregarCfgEmpresaOpcao();
        CarregarCriticaFuncOutroCont();
        carregarSQLProfessor();
        CarregarCursorReciboFeriasContratoVerdeAmarelo();
      }
    }
  } catch (...) {
    ConcluirLeitura();
    throw;
  }
  ConcluirLeitura();
  return resultado;
}

void TmoxOCalculo::CarregarCursoresTabelas() { CarregarTabelasCalculo(FContainer.get(), FIDCalculo, this); }

// ---- After the employees -------------------------------------------------------------

void TmoxOCalculo::PassoComContratos(const char* falhou, const std::function<void()>& passo) {
  pl::TnDMConexao* con = pl::nDMConexao();
  auto desfazer = [&] {
    if (con != nullptr) con->RollBack(1);
    FFuncionariosGravados = 0;
    pl::LimparTrabalhoMantido();
  };
  const char* const desfeito =
      " Os resultados dos contratos desta execução do cálculo foram desfeitos: cada contrato ficou como estava.";
  try {
    passo();
  } catch (const pl::EAbort& e) {
    desfazer();
    throw pl::EAbort(std::string(e.what()) + desfeito);
  } catch (const pl::EDatabaseError& e) {
    desfazer();
    // The line break replaces the blank that opens the closing sentence, hence the + 1. Like a
    // stop, a database error doesn't get the falhou prefix, which only the general handler adds.
    throw pl::EDatabaseError(std::string(e.what()) + "\n" + (desfeito + 1), e.Tipo(), e.Codigo(), e.SQLState());
  } catch (const std::exception& e) {
    desfazer();
    const std::string texto = falhou + std::string(e.what());
    throw pl::Exception(texto + (!texto.empty() && texto.back() == '.' ? "" : ".") + desfeito);
  }
}

void TmoxOCalculo::ConfirmarComContratos() {
  pl::TnDMConexao* con = pl::nDMConexao();
  if (con == nullptr) return;
  try {
    con->Commit(1);
  } catch (...) {
    // A refused commit means none of the contracts was kept, so the count and the kept work must
    // not go on claiming otherwise.
    FFuncionariosGravados = 0;
    pl::LimparTrabalhoMantido();
    throw;
  }
}

void TmoxOCalculo::ExecutarCalculoPatronaleSocial() {
  const TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc == tncfFolhaApurDifSalRascunhoCalc || c.FCodigoSindDissidioEmp != 0) return;
  // The companies that use it are those whose payroll configuration names the competence from which they
  // opted for it.
  auto ds = pl::ExecutarSQL(
      "select CodigoEmpresa from CfgEmpresaMox where COMPETOPCAOCALCPATRONAL is not null "
      " and COMPETOPCAOCALCPATRONAL <= :COMPET " +
          pl::FilterInterval("CodigoEmpresa", c.FEmpresas) + " order by CodigoEmpresa",
      pl::Variant::FromDate(c.FCompet));
  // The query only decides whether the calculation is started: one company that has opted is
  // enough. The screen below receives the whole company filter of the run, not this list.
  if (ds->IsEmpty()) return;
  if (!pl::ClasseRegistrada("TnMoxDPCalculoPatronaleSocial")) {
    if (c.FGerenteAviso != nullptr) {
      c.FGerenteAviso->AddTituloMensagem("Cálculo patronal do eSocial não executado", pl::ntMsgErro);
      for (ds->First(); !ds->Eof(); ds->Next())
        c.FGerenteAviso->AddErro(
            "O módulo de cálculo patronal do eSocial (TnMoxDPCalculoPatronaleSocial) não está disponível.",
            ds->Fields(0)->AsInteger());
    }
    return;
  }
  // The screen, created by name and driven without its panel; its messages
  // go to the run's notice tree.
  pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPCalculoPatronaleSocial");
  try {
    auto* tela = dynamic_cast<TnMoxDPCalculoPatronaleSocial*>(dm);
    // Only a class registered under that name by another module fails here.
    if (tela == nullptr)
      throw pl::Exception("A classe registrada como TnMoxDPCalculoPatronaleSocial não é o cálculo patronal do eSocial.");
    tela->FNaoGravarIniParams = true;
    tela->SetMsgTreeExibir(false);
    tela->Item("Empresas").SetValue(c.FEmpresas);
    tela->Item("Compet").SetAsDate(c.FCompet);
    tela->Item("CodigoPerCalculo").SetValue(std::to_string(c.FCodigoPerCalc));
    tela->Item("Estabs").SetValue(c.FEstabs);
    tela->Item("Organs").SetValue(c.FOrganogramas);
    tela->Item("Sinds").SetValue(c.FSindicatos);
    // The contracts come from ContratosDoPatronal and not straight from FFuncs, unlike the other
    // filters, which are passed on as the run received them.
    tela->Item("Funcs").SetValue(ContratosDoPatronal());
    tela->Item("TiposContrs").SetValue(c.FTiposContrs);
    tela->Item("CodigoGrupoProc").Clear();
    tela->Item("FuncTerc").SetValue("1;2");
    tela->ExecutarCalculo(c.FGerenteAviso);
  } catch (...) {
    pl::DestruirDMDefinitivo(dm);
    throw;
  }
  pl::DestruirDMDefinitivo(dm);
}

void TmoxOCalculo::GravarBasesRescisaoDosComplementos() {
  const TCalculoContainer& c = *FContainer;
  // Applies only to a recorded complementary termination: a simulation, a run filtered by taxes or
  // a complement number of zero leaves without touching the database.
  if (c.FCodigoTipoCalc != tncfRescisaoCompl || c.FRescisaoComplementar <= 0 || c.FSimulado != tsNenhum ||
      c.FOpcoesFiltroImpostos != 0)
    return;
  for (const auto& [empresa, contrato] : FContratosVistos) {
    if (ContratoNaoGravado(empresa, contrato)) continue;
    auto ds = pl::ExecutarSQL(
        "SELECT DATARESC FROM RESCISAO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
        "COMPLEMENTAR = :K",
        pl::Variant({empresa, contrato, c.FRescisaoComplementar}));
    // A contract with no such termination, or one without a date, is passed over and the next one
    // is tried.
    if (ds->Eof() || ds->Fields(0)->IsNull()) continue;
    // The month comes from the termination date and not from the run's competence. A termination
    // on 17/03/2024 gives 01/03/2024, and both the company's option and the stored bases refer to
    // that month.
    const pl::TDateTime mes = pl::DateOf(pl::StartOfTheMonth(ds->Fields(0)->AsDateTime()));
    if (!TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(empresa, mes)) continue;
    TBaseCalculo bases;
    bases.Compet = mes;
    bases.Empresas = std::to_string(empresa);
    bases.Funcs = std::to_string(contrato);
    bases.GravarBasesDoComplemento(c.FRescisaoComplementar);
  }
}

void TmoxOCalculo::SincronizarVrozIRRF0561() {
  if (!FSincronizaVrozIRRF0561 || !FSincronizaVrozIRRF0561->PodeSincronizar()) return;
  FProgresso->ConfigurarProgressoParcial(2, "Sincronizando Tovaris Vroz, Aguarde...");
  FProgresso->IncProgressoParcial(1);
  if (FContainer->FGerenteAviso != nullptr)
    FContainer->FGerenteAviso->AddTituloMensagem("Sincronização Tovaris Vroz...", pl::ntMsgConfirmacao);
  FSincronizaVrozIRRF0561->Sincronizar(
      [this](int empresa, int estab, const std::string& /*resposta*/, const std::string& mensagem,
             bool sincronizado, const std::vector<std::string>& erros, pl::TDateTime /*compet*/) {
        TratarRetornoSincronizacaoIRRF0561(empresa, estab, mensagem, sincronizado, erros);
      });
  FProgresso->IncProgressoParcial(0);
}

void TmoxOCalculo::TratarRetornoSincronizacaoIRRF0561(int codigoEmpresa, int codigoEstab,
                                                      const std::string& mensagem, bool sincronizado,
                                                      const std::vector<std::string>& erros) {
  pl::TnAviso* aviso = FContainer->FGerenteAviso;
  if (aviso == nullptr) return;
  if (sincronizado) {
    aviso->Add(pl::ntMsgConfirmacao, mensagem, codigoEmpresa, codigoEstab);
    return;
  }
  // A failure is shown as a heading ending in a colon, followed by one line for each error under
  // the same company and establishment. A success needs only its one message.
  aviso->Add(pl::ntMsgIncosistencia, mensagem + ":", codigoEmpresa, codigoEstab);
  for (const std::string& erro : erros) aviso->Add(pl::ntMsgIncosistencia, erro, codigoEmpresa, codigoEstab);
}

void TmoxOCalculo::AdicionarMensagemTempo(const std::string& texto) {
  FMensagemTempo = pl::EhCloud() ? std::string() : texto;
}

// ---- Progress and cancel ---------------------------------------------------------------

void TmoxOCalculo::AtualizarTempo(const std::string& texto) {
  const std::string decorrido = Decorrido(FHoraComeco);
  std::string adicional = texto + decorrido;
  FResumoTempo = adicional;
  // The bar shows the position and the total, while FResumoTempo keeps the position alone. At
  // record 37 of 120 the bar reads "37/120" and the summary "37", which CalcularFolha later
  // appends to the time message.
  const pl::TnClientDataSet* func = FContainer->FcurFuncionario.get();
  if (func != nullptr && func->RecNo() > 0) {
    adicional +=
        " - Total Funcionários: " + std::to_string(func->RecNo()) + "/" + std::to_string(func->RecordCount());
    FResumoTempo += " - Total Funcionários: " + std::to_string(func->RecNo());
  }
  FProgresso->SetTextoParcial(adicional);
}

void TmoxOCalculo::AtualizarProgresso() {
  ++FContainer->FEmpresaJaCalculada;
  FProgresso->IncProgressoParcial();
  FProgresso->SetTextoParcial(pl::Format("Calculando Empresa: %0:d Funcionário: %1:d",
                                         {FContainer->FCodigoEmpresa, FContainer->FCodigoFuncContr}));
}

void TmoxOCalculo::IncrementarBarraProgressoTotal() {
  // Vacation provisions don't move the total bar, so the calls spread over the run can stay
  // unconditional.
  if (!EhCalculoProvisaoFerias()) FProgresso->IncProgressoTotal();
}

void TmoxOCalculo::SetPermitirCancelar(bool valor) { FPermitirCancelar = valor; }

void TmoxOCalculo::OnClickButton() {
  if (FCaptionBotaoProgresso != "Cancelar" || !FPermitirCancelar) return;
  // The click only raises a flag; the run stops where that flag is read. When the container
  // forbids cancelling, the flag is withdrawn before the message opens, so the calculation isn't
  // stopped while the user reads it.
  FAbortarCalculo = true;
  if (!FContainer->FPodeCancelarCalculo) {
    FAbortarCalculo = false;
    pl::nMessageDlg(
        "Não é possível cancelar o cálculo.\r\nIsto porque os dados já foram excluídos e nem todos foram "
        "incluídos novamente.",
        pl::mtInformation, {"Continuar Cálculo"});
  }
}

// Only a filter made of digits alone names one company: "12" gives 12, while an empty filter or a
// list such as "1;2" gives the company being calculated.
int TmoxOCalculo::PegarEmpresa() {
  const std::string& empresas = FContainer->FEmpresas;
  if (!empresas.empty() && empresas.find_first_not_of("0123456789") == std::string::npos)
    return std::stoi(empresas);
  return FContainer->FCodigoEmpresa;
}

bool TmoxOCalculo::ExecutarSQLVerificandoConfiguracaoEmpresa() {
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* cfg = c.FcurCfgEmpresaMox.get();
  // Locate also places the cursor on the company's row, and the option fields read further down
  // depend on that position.
  if (cfg == nullptr || !cfg->Locate("CODIGOEMPRESA", pl::Variant(c.FCodigoEmpresa)))
    throw pl::Exception("Empresa sem configuração");
  // A cursor loaded for one company serves every later company of the run.
  c.FUtilRateio = c.EmpresaUtilizaRateio();
  if (!c.FcurFuncRateio && c.FUtilRateio) {
    SQLFuncOutraEmp();
    SQLFuncRateio();
    ClonaCurFuncRateio();
    SQLFuncExcecao();
  }
  const int valeTransp = cfg->FieldByName("UTILVALETRANSP")->AsInteger();
  // Loaded by the first company that needs it. If the first has option 1, the second 2 and the
  // third 3, the first loads nothing, the second loads the cursor and the third finds it ready.
  // The meal and benefit cursors follow the same pattern with their own values.
  if (!c.FcurValeTransp && (valeTransp == 2 || valeTransp == 3)) SQLValeTransp();
  const int refeicao = cfg->FieldByName("UTILREFEICAO")->AsInteger();
  if (!c.FcurRefeicao && (refeicao == 2 || refeicao == 4)) {
    SQLFuncEscalaValeRefeicao();
    SQLRefeicao();
    SQLRefeicaoQtde();
  }
  if (!c.FcurBeneficio && cfg->FieldByName("UTILBENEFICIO")->AsInteger() > 1) SQLBeneficio();
  // Unlike the cursors, this answer belongs to one company and is worked out again at each call. A
  // cursor that was never loaded counts as having no processes.
  c.FEmpresaTemProcessos = c.FcurEventoProcesso != nullptr &&
                           c.FcurEventoProcesso->Locate("CODIGOEMPRESA", pl::Variant(c.FCodigoEmpresa));
  return c.FEmpresaTemProcessos;
}

// ---- Steps built in their own units ------------------------------------------------------

