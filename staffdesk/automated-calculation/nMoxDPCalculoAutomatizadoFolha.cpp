/*
 * Runs the automated payroll for one saved configuration and one competence, and can also reverse
 * such a run. Executar loads the configuration row and the company list, starts the shared step
 * controllers and walks an ordered list of procedures, committing between them. Most procedures
 * check whether their step is on, then open another parameter screen by class name, fill it from
 * the configuration and execute it. The configuration row, company cursor and base period cursor
 * are members the procedures share, so they must be loaded before use and are released when the
 * run ends. If the user stops the run, a final report tells which steps stayed stored and which
 * one was undone.
 */
#include "staffdesk/automated-calculation/nMoxDPCalculoAutomatizadoFolha.h"

#include <nlohmann/json.hpp>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/brand/CalcAutoFendo.h"
#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/ArquivoSeguro.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/automated-calculation/EmpacotamentoNuvem.h"
#include "staffdesk/automated-calculation/nMoxMiddleManExportSalCalcAuto.h"
#include "staffdesk/frame/nMoxDMSelecaoFiltro.h"
#include "staffdesk/utilities/nMoxMiddleManExcluirPerCalcAuto.h"
#include "wagecore/services/dissidio/nMoxDMExclusaoDissidio.h"

namespace staffdesk {

namespace {

// Blank or non-numeric text becomes 0, so " 12 " gives 12 while "" and "abc" both give 0. Callers
// therefore can't tell a missing number from a real zero, and those that need to must look at the
// text itself.
int Inteiro(const std::string& s) { return pl::StrToIntDef(pl::Trim(s), 0); }

// Drops the time of day before formatting. DataHora below keeps it, and the target screens differ
// in which of the two they are given, so the helpers are not interchangeable.
std::string Data(pl::TDateTime d) { return pl::DateToStr(pl::DateOf(d)); }
std::string DataHora(pl::TDateTime d) { return pl::DateTimeToStr(d); }

// A plain cast with no range check: pass only numbers that come from the step constants.
pl::TnEtapaCalcAuto Etapa(int n) { return static_cast<pl::TnEtapaCalcAuto>(n); }

// Saves and restores the automatic SQL conversion around a block.
}  // namespace

// The aliases are the keys that Item, ValorParametro and EdVisibleField use to reach these fields,
// so renaming one means changing those strings too. The list 8, 20, 21 in the pDataPagamento
// expressions must match the one in DataPagamento, ValidarDado and ConferirDataPagamentoPeriodos;
// a type added only here would show a date that DataPagamento still returns as 0.
const pl::ParamItemDef TnMoxDPCalculoAutomatizadoFolha::Form[] = {
    {.Alias = "pFormaExecucao",
     .Caption = "Forma de Execução",
     .Dicionario = "FORMAEXECUCAO",
     .CtrlType = pl::ntcComboBox,
     .Visible = false},
    {.Alias = "pCodigoConfig", .Caption = "Configuração", .Dicionario = "CODIGOCONFIG", .Requerid = true},
    {.Alias = "pCodigoTipoCalc",
     .Caption = "Tipo Cálculo",
     .Dicionario = "CODIGOTIPOCALCAUTOMATIZADO",
     .Requerid = true,
     .Value = "1",
     .ExprValue = "EXTERNO(\"PEGARCODIGOTIPOCALCULO\" , [PCODIGOCONFIG, PCODIGOTIPOCALC])"},
    {.Alias = "pCodigoGrupoProc",
     .Caption = "Grupo Processamento",
     .Dicionario = "CodigoGrupoProc",
     .Hint = "Código do Grupo de Processamento",
     .ExprVisible = "false"},
    {.Alias = "pEmpresas",
     .Caption = "Empresas",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas",
     .Visible = false},
    {.Alias = "pEstabs",
     .Caption = "Filiais",
     .Dicionario = "CodigoEstab",
     .ConsultMultSelect = true,
     .Hint = "Códigos das Filiais",
     .Visible = false},
    {.Alias = "pOrgans",
     .Caption = "Organogramas",
     .Dicionario = "ClassifOrgan",
     .ConsultMultSelect = true,
     .Hint = "Classificações dos Organogramas",
     .Visible = false},
    {.Alias = "pFuncs",
     .Caption = "Funcionários",
     .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true,
     .Hint = "Códigos dos Funcionários",
     .Visible = false},
    {.Alias = "pSinds",
     .Caption = "Sindicatos",
     .Dicionario = "CodigoSind",
     .ConsultMultSelect = true,
     .Hint = "Códigos dos Sindicatos",
     .Visible = false},
    {.Alias = "pTiposContrs",
     .Caption = "Tipos Contratos",
     .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true,
     .Hint = "Tipos de Contratos dos Funcionários",
     .Visible = false},
    // The competence is typed as month and year.
    {.Alias = "pDataInicial", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "pDataPagamento",
     .Caption = "Data de Pagamento",
     .Dicionario = "DICDATA",
     .ExprRequired = "IN( PCODIGOTIPOCALC , [8,20,21] )",
     .ExprVisible = "IN( PCODIGOTIPOCALC , [8,20,21] )"},
    {.Alias = "pExecPendentes",
     .Caption = "Executar Apenas Pendentes",
     .Dicionario = "DICSIMNAO",
     .Hint = "Executa apenas os processos pendentes",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA"},
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresa",
     .Dicionario = "CodigoEmpresa",
     .Hint = "Informe o código da Empresa, quando desejar agendar apenas para uma Empresa diferente da "
             "configuração selecionada"},
    {.Alias = "PastaArq",
     .Caption = "Pasta geração arquivo",
     .Dicionario = "DICDIRETORIO",
     .Hint = "Pasta para geração do arquivo",
     .Visible = false},
    {.Alias = "pDiretorioSalvar", .Caption = "", .Dicionario = "DICDIRETORIO", .Visible = false},
};

TnMoxDPCalculoAutomatizadoFolha::TnMoxDPCalculoAutomatizadoFolha() = default;
TnMoxDPCalculoAutomatizadoFolha::~TnMoxDPCalculoAutomatizadoFolha() = default;

void TnMoxDPCalculoAutomatizadoFolha::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                       const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Interno";
  a.SetCaption("Cálculo Automatizado da Folha de Pagamento");
  a.MenuIndex = 1;
  a.SetControlaDireito(false);
  // Both screens are bound by class name in text, so renaming either class does not fail at
  // compile time here.
  a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoCalculoFolha";
  a.ClassWizard = "TnMoxDPWizardExecCalculoFolha";
}

std::span<const pl::ParamItemDef> TnMoxDPCalculoAutomatizadoFolha::FormParams() const { return Form; }

void TnMoxDPCalculoAutomatizadoFolha::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
}

// Hiding the field is not enough, because its definition in Form carries expressions that show and
// require it for types 8, 20 and 21. Both expressions are replaced here, so that a later
// evaluation can't bring the field back or demand a value the user has no way to type.
void TnMoxDPCalculoAutomatizadoFolha::ConfigurarZephProcedimento(bool) {
  EdVisibleField("pDataPagamento", false);
  pl::TnpqParamItem& data = Item("pDataPagamento");
  data.Expressoes.Visible = "False";
  data.Expressoes.Required = "";
}

// The three controllers are reached through global accessors rather than owned by this object, so
// they are released explicitly, before the base class tears down the module. Executar releases
// them as well when it starts, to begin with fresh ones.
void TnMoxDPCalculoAutomatizadoFolha::DataModuleDestroy() {
  pl::LiberarControleCalcAutoEtapaEmp();
  pl::LiberarControleCalcAutoUteis();
  pl::LiberarControleArquivosCalcAutoFendo();
  pl::TnDMDovodOroza::DataModuleDestroy();
}

void TnMoxDPCalculoAutomatizadoFolha::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  const bool executor = pl::EhExecutorJobs();
  // The final date, group and company fields are shown only in the job executor. Elsewhere they
  // are hidden, although npqDovodOrozaParamExit still fills the group and the company.
  for (const char* a : {"pDataFinal", "pCodigoGrupoProc", "pCodigoEmpresa"}) EdVisibleField(a, executor);
  EdEnabledField("pCodigoGrupoProc", executor);
  EdEnabledField("pCodigoEmpresa", executor);
  form.CriarToolButton("actReverterProcesso", "REVERTER", -1, [this] { actExecutarReverterProcesso(); });
  // In the cloud, outside the executor, a second button is added next to the local reversal. It
  // writes a description of the reversal to a file instead of calling the exclusion adapter.
  if (pl::EhCloud() && !executor)
    form.CriarToolButton("actReverterProcessoCloud", "REVERTER", -1, [this] { actExecutarReverterProcessoCloud(); });
}

// Pairs with Hide: leaving the page hands the configuration code and the competence to the wizard,
// and coming back removes them, so no old choice remains while the user is changing it. Without a
// wizard there is nothing to hand over and both return at once.
void TnMoxDPCalculoAutomatizadoFolha::Show() {
  if (!FWizardControl) return;
  FWizardControl->RemoverValor("CodigoCFG");
  FWizardControl->RemoverValor("Compet");
}

void TnMoxDPCalculoAutomatizadoFolha::Hide() {
  if (!FWizardControl) return;
  FWizardControl->SetValor("CodigoCFG", pl::Variant(pl::IntToStr(CodigoConfig())));
  // Hands over the first day of the month, not the date as typed, and as text, since the wizard
  // value is built from a string.
  FWizardControl->SetValor("Compet", pl::Variant(pl::DateTimeToStr(Compet())));
}

void TnMoxDPCalculoAutomatizadoFolha::actExecutarReverterProcessoCloud() {
  const std::string doc = ReverterProcessoCloud(CodigoConfig(), CodigoTipoCalc(), Compet());
  // The file name is fixed, so successive reversals are written to the same path whatever the
  // configuration or competence.
  const std::string caminho = pl::JuntarCaminho(pl::ConfigSaida().Pasta, "ReverterProcessoCloud.json");
  pl::GravarConteudoEmArquivo(caminho, doc);
  if (pl::ITreeMessager* arvore = GetMsgTreeLista())
    arvore->MsgTree(pl::ntMsgInformacao, "Descrição da reversão gravada em: " + caminho);
}

void TnMoxDPCalculoAutomatizadoFolha::actExecutarReverterProcesso() {
  // A local guard whose destructor drops the configuration and both cursors on every way out,
  // including an exception from the adapter. Otherwise a later call could read, through Cfg, the
  // configuration loaded for this reversal.
  struct TLiberar {
    TnMoxDPCalculoAutomatizadoFolha& t;
    ~TLiberar() {
      t.FCurCfgAutomatizacao.reset();
      t.FCurPeriodoCalculoBase.reset();
      t.FCurEmpresas.reset();
    }
  } liberar{*this};
  // Must come before the adapter is filled: Cfg returns empty text while no configuration is
  // loaded, and the exclusion would then be set up without its group and companies.
  CarregarConfiguracao();
  const int tipo = CodigoTipoCalc();
  const pl::TDateTime compet = Compet();
  LimparMsgTreeLista();
  TMoxMiddleManExcluirPerCalcAuto adaptador;
  adaptador.SetMsgTreeLista(GetMsgTreeLista());
  adaptador.SetCodigoTipoCalc(pl::IntToStr(tipo));
  adaptador.SetCompetencia(pl::FormatDateTime("dd/mm/yyyy", compet));
  // The group and the companies come from the stored configuration and not from the form fields,
  // so the reversal covers the same selection that the steps of the run receive.
  adaptador.SetCodigoGrupoProc(Cfg("CodigoGrupoProc"));
  adaptador.SetEmpresas(Cfg("CodigoEmpresa"));
  adaptador.SetIntegracaoContabil(Cfg("TipoContabilizacao"));
  adaptador.ExcutarExclusaoPeriodoCalculo();
}

// Describes the reversal as a JSON text with the group, companies and accounting type of the
// stored configuration. It deletes nothing itself; the caller decides where the text goes. The
// guard works as in actExecutarReverterProcesso and releases what was loaded even if building the
// text throws.
std::string TnMoxDPCalculoAutomatizadoFolha::ReverterProcessoCloud(int codigoConfig, int tipoCalculo,
                                                                   pl::TDateTime competencia) {
  struct TLiberar {
    TnMoxDPCalculoAutomatizadoFolha& t;
    ~TLiberar() {
      t.FCurCfgAutomatizacao.reset();
      t.FCurPeriodoCalculoBase.reset();
      t.FCurEmpresas.reset();
    }
  } liberar{*this};
  // The ordered variant keeps the keys in the order they are inserted, while the default json type
  // would sort them by name. Note that dump throws when a string is not valid UTF-8, so the
  // configuration texts placed here have to be in that encoding.
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  SetControlValues("pCodigoConfig", pl::IntToStr(codigoConfig));
  CarregarConfiguracao();
  doc["CODIGOTIPOCALC"] = pl::IntToStr(tipoCalculo);
  doc["COMPETENCIA"] = pl::FormatDateTime("", competencia);
  doc["CODIGOGRUPOPROC"] = Cfg("CodigoGrupoProc");
  doc["EMPRESAS"] = Cfg("CodigoEmpresa");
  doc["INTEGRACAOCONTABIL"] = Cfg("TipoContabilizacao");
  doc["SITUACAO"] = "Concluido";
  return doc.dump();
}

// Shows the group and companies of the chosen configuration.
void TnMoxDPCalculoAutomatizadoFolha::npqDovodOrozaParamExit(pl::TnpqParamItem& item) {
  pl::TnDMDovodOroza::npqDovodOrozaParamExit(item);
  // No configuration chosen yet, or a code that is not a number: there is nothing to look up and
  // the fields stay as they are.
  const int config = Inteiro(GetControlValues("pCodigoConfig"));
  if (config == 0) return;
  const bool escolhida = pl::SameText(item.Alias, "pCodigoConfig");
  const bool semGrupo = pl::Trim(GetControlValues("pCodigoGrupoProc")).empty();
  const bool semEmpresa = pl::Trim(GetControlValues("pCodigoEmpresa")).empty();
  // Leaving the configuration field refreshes both values. Leaving another field only fills a
  // blank one: with company 7 typed and the group empty, the group is filled and 7 stays. A
  // company that was cleared therefore comes back from the configuration on the next exit, while
  // changing the configuration replaces whatever was typed.
  if (!escolhida && !semGrupo && !semEmpresa) return;
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOGRUPOPROC, CODIGOEMPRESACFG FROM CFGCALCAUTOINICIAL WHERE CODIGOCONFIG = :CODIGOCONFIG",
      pl::Variant(config));
  // A configuration without a row and a null column both give empty text, so the field is cleared
  // rather than left with the value of the previous configuration.
  auto texto = [&ds](int i) {
    return ds->IsEmpty() || ds->Fields(i)->IsNull() ? std::string() : pl::Trim(ds->Fields(i)->AsString());
  };
  if (escolhida || semGrupo) Item("pCodigoGrupoProc").SetValue(texto(0));
  if (escolhida || semEmpresa) Item("pCodigoEmpresa").SetValue(texto(1));
}

// --- values -------------------------------------------------------------------------------

std::string TnMoxDPCalculoAutomatizadoFolha::ValorParametro(const char* alias) const {
  // On the web the values come from the request parameters, elsewhere from the form controls. The
  // getters for codes and options go through this method so that the steps need not know where
  // they run.
  return pl::EhWebOrWebExe() ? Param(alias) : GetControlValues(alias);
}

int TnMoxDPCalculoAutomatizadoFolha::CodigoConfig() const { return Inteiro(ValorParametro("pCodigoConfig")); }
int TnMoxDPCalculoAutomatizadoFolha::CodigoTipoCalc() const { return Inteiro(ValorParametro("pCodigoTipoCalc")); }
// This is the "Executar Apenas Pendentes" option: blank counts as 0, and 1 asks for the pending
// steps only. Executar passes it to the step controller before that is started.
std::uint8_t TnMoxDPCalculoAutomatizadoFolha::TipoExecucao() const {
  return static_cast<std::uint8_t>(Inteiro(ValorParametro("pExecPendentes")));
}

// Returns 0 when nothing was typed, which ValidarDado uses to tell a missing date from one out of
// range. The day is kept as it came; code that needs the first of the month must use Compet.
pl::TDateTime TnMoxDPCalculoAutomatizadoFolha::DataInicial() const {
  return npqDovodOroza->Param("pDataInicial").IsNull() ? 0 : npqDovodOroza->Param("pDataInicial").GetAsDate();
}

pl::TDateTime TnMoxDPCalculoAutomatizadoFolha::Compet() const { return pl::StartOfTheMonth(DataInicial()); }

// The last day of the competence month without the time. EndOfTheMonth yields the last instant of
// that day, and DateOf cuts it back to midnight. A date anywhere in April gives 30 April.
pl::TDateTime TnMoxDPCalculoAutomatizadoFolha::DataFinal() const {
  return pl::DateOf(pl::EndOfTheMonth(DataInicial()));
}

// Only types 8, 20 and 21 have a payment date of their own. For other types, and for text that is
// not a date, the result is 0, which CriarPeriodoCalculo turns into an empty parameter instead of
// a date.
pl::TDateTime TnMoxDPCalculoAutomatizadoFolha::DataPagamento() const {
  const int tipo = CodigoTipoCalc();
  if (tipo != 8 && tipo != 20 && tipo != 21) return 0;
  pl::TDateTime d = 0;
  return pl::TryStrToDateTime(pl::Trim(ValorParametro("pDataPagamento")), d) ? pl::DateOf(d) : 0;
}

// Never throws for a missing value: a configuration not loaded, a column the query does not return
// and a null all give empty text. A misspelled column name therefore goes unnoticed and acts like
// an option left blank, so check names against the query when adding one.
std::string TnMoxDPCalculoAutomatizadoFolha::Cfg(const char* coluna) const {
  if (!FCurCfgAutomatizacao) return {};
  pl::TField* f = FCurCfgAutomatizacao->FindField(coluna);
  return f == nullptr || f->IsNull() ? std::string() : pl::Trim(f->AsString());
}

// An empty option reads as 0, the same as a stored 0. Where the two must be told apart, test the
// text from Cfg as well, as ExecutarContabilizacao does for the entry day.
int TnMoxDPCalculoAutomatizadoFolha::CfgInt(const char* coluna) const { return Inteiro(Cfg(coluna)); }

// Returns a piece of SQL for the given column, covering the configured group and companies. It is
// appended straight after "WHERE 1 = 1" elsewhere, so the text has to bring its own connector.
// Needs the configuration loaded, since both values come from it.
std::string TnMoxDPCalculoAutomatizadoFolha::FiltroEmpresas(const char* coluna) const {
  return pl::FilterInterval(coluna, pl::EmpresasGrupoCalculo(CfgInt("CodigoGrupoProc"), Cfg("CodigoEmpresa"), true));
}

// The list of active steps is derived again from the configuration on each call, not stored.
// Executar hands the same list to the step controller, so the steps it tracks and the ones
// EtapaLigada lets through agree as long as the loaded configuration does not change during the
// run.
std::string TnMoxDPCalculoAutomatizadoFolha::Etapas() const {
  TnCfgEtapasCalcAuto c;
  c.PassosExecucao = Cfg("PassosExecucao");
  c.PerfilCalculo = CfgInt("PerfilCalculo");
  c.CodigoImpostoPIS = Cfg("CodigoImpostoPIS");
  c.VariacaoImpostoPIS = Cfg("VariacaoImpostoPIS");
  c.CalculoProvisoes = Cfg("CalculoProvisoes");
  c.UtilizaContabilizacao = CfgInt("UtilizaContabilizacao");
  c.EventosCalcAutoGerar = Cfg("EventosCalcAutoGerar");
  return MontarListaEtapas(c);
}

bool TnMoxDPCalculoAutomatizadoFolha::EtapaLigada(int etapa) const { return pl::BitLigado(Etapas(), etapa); }

std::string TnMoxDPCalculoAutomatizadoFolha::Diretorio() const {
  return pl::ControleCalcAutoUteis().GetDiretorio(CodigoConfig(), Compet(), 0, false);
}

// --- checks ---------------------------------------------------------------------------------

void TnMoxDPCalculoAutomatizadoFolha::CarregarConfiguracao() {
  // Dropped before the query, so that a failure here can't leave the previous configuration in
  // place for Cfg.
  FCurCfgAutomatizacao.reset();
  TSemConversaoSQL semConversao;
  pl::TnDMConexao* con = pl::nDMConexao();
  // The read-only transaction is closed on both paths, success and exception, before anything else
  // happens. The connection may be null, hence the checks; the query itself is made either way.
  if (con) con->StartTransactionRO(1);
  try {
    FCurCfgAutomatizacao =
        pl::ExecutarSQL(pl::TnMoxConstSqlCfgCalcAuto::GetSelectCfgCalcAutoInicial(), pl::Variant(CodigoConfig()));
    if (con) con->CommitRO(1);
  } catch (...) {
    if (con) con->CommitRO(1);
    throw;
  }
  // An empty result has two meanings, and the second query tells them apart: no row for the code
  // means it was never registered, while an existing row means the fuller query could not complete
  // it. Both are thrown against pCodigoConfig, and the member is reset so that no empty dataset
  // stays behind.
  if (FCurCfgAutomatizacao->IsEmpty()) {
    FCurCfgAutomatizacao.reset();
    // A code no configuration has is named as such, not as an incomplete one.
    if (pl::ExecutarSQL("SELECT 1 FROM CFGCALCAUTOINICIAL WHERE CODIGOCONFIG = :C", pl::Variant(CodigoConfig()))
            ->IsEmpty())
      throw pl::EnParam(Item("pCodigoConfig"), "A configuração \"" + pl::Trim(ValorParametro("pCodigoConfig")) +
                                                   "\" não está cadastrada. Acesse o menu configurações e "
                                                   "confira o código.");
    throw pl::EnParam(Item("pCodigoConfig"),
                      "O cadastro da configuração está incompleto! Acesse o menu configurações e confira o mesmo");
  }
}

void TnMoxDPCalculoAutomatizadoFolha::ValidarConfiguracao() {
  // The tree is emptied first because the verdict below is read from it: a message left from
  // earlier would count as a refusal.
  GetMsgTreeLista()->Limpar();
  ExecutarTela("TnMoxDPValidacaoConfiguracaoCalcAuto", [this](pl::TnDMDovodOroza& tela) {
    tela.SetControlValues("CodigoConfig", pl::IntToStr(CodigoConfig()));
  });
  // The validation screen reports by writing to the shared message tree, so a single line there
  // stops the process. Abort carries no text of its own, as the reasons are already in the tree.
  if (!GetMsgTreeLista()->IsEmpty()) pl::Abort();
}

void TnMoxDPCalculoAutomatizadoFolha::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  ValidarConfiguracao();
  const int tipo = CodigoTipoCalc();
  // Asked with month 1 to find out whether the type itself is accepted. Types 20 and 21 are let
  // through here even if refused, and are judged by the call below with the real month, where a
  // refusal is placed on the competence field instead of on the type.
  const std::string tipoInvalido = ValidarTipoCompetencia(tipo, 1);
  // A refused parameter, as every screen refuses one (not an interruption).
  if (!tipoInvalido.empty() && tipo != 20 && tipo != 21)
    throw pl::EnParam(Item("pCodigoTipoCalc"), tipoInvalido + " Informe 1, 8, 20 ou 21 (informado: \"" +
                                                   pl::Trim(ValorParametro("pCodigoTipoCalc")) + "\").");
  // The steps reach the months around the competence (the next period, the
  // payment dates): a competence at the end of the calendar is refused here
  // rather than failing inside a step.
  if (DataInicial() != 0 && (pl::YearOf(DataInicial()) < 1900 || pl::YearOf(DataInicial()) > 9998))
    throw pl::EnParam(Item("pDataInicial"), "Competência fora do intervalo aceito (01/1900 a 12/9998): " +
                                                pl::FormatDateTime("mm/yyyy", DataInicial()) + ".");
  const std::string mes = ValidarTipoCompetencia(tipo, pl::MonthOf(DataInicial()));
  if (!mes.empty()) throw pl::EnParam(Item("pDataInicial"), mes);
  // Outside the executor the payment date is checked as typed. In the executor nobody types it, so
  // the configuration has to provide the payment day for types 8, 20 and 21. That day is read
  // through Cfg, so the configuration must already be loaded or this branch throws as if the day
  // were blank.
  if (!pl::EhExecutorJobs()) {
    const std::string pgto = ValidarDataPagamento(tipo, Compet(), DataPagamento());
    if (!pgto.empty()) throw pl::EnParam(Item("pDataPagamento"), pgto);
  } else if ((tipo == 8 || tipo == 20 || tipo == 21) && Cfg("DiaPagamento").empty()) {
    throw pl::Exception(
        "Necessário informar o dia de pagamento do adiantamento salarial na configuração do cálculo "
        "automatizado, menu Cálculo - Cálculo Automatizado - Configurações - Configurações Iniciais.");
  }
}

void TnMoxDPCalculoAutomatizadoFolha::CarregarEmpresas() {
  try {
    // The cursor stays open for the whole run: PodeSeguir, the SEFIP generation and the provisions
    // all loop over it. Each loop starts with First and moves the shared position, so don't nest
    // one of these inside another.
    FCurEmpresas = pl::ExecutarSQL(
        pl::Format(pl::TnMoxConstSqlCfgCalcAuto::GetSelectEmpresasRange(), {FiltroEmpresas("EMP.CODIGOEMPRESA")}));
  } catch (const std::exception&) {
    throw pl::Exception("Erro ao carregar cursor");
  }
}

void TnMoxDPCalculoAutomatizadoFolha::ConferirDataPagamentoPeriodos() {
  const int tipo = CodigoTipoCalc();
  // Only for typed payment dates, that is, outside the executor and for types 8, 20 and 21. Other
  // types would compare against a DataPagamento of 0 and be refused whenever a period had a date.
  if (pl::EhExecutorJobs() || (tipo != 8 && tipo != 20 && tipo != 21)) return;
  auto ds = pl::ExecutarSQL("SELECT MAX(DATAPGTO) FROM PERIODOCALCULO WHERE 1 = 1" + FiltroEmpresas("CODIGOEMPRESA"));
  if (ds->IsEmpty() || ds->Fields(0)->IsNull()) return;
  // Compares whole days, and an equal date is accepted: if the latest stored payment is on the
  // 20th, the 20th passes and the 19th throws. The maximum is taken over the selected companies
  // together, so one company with a later payment blocks the whole run. No stored date means no
  // limit.
  if (pl::DateOf(ds->Fields(0)->AsDateTime()) > DataPagamento())
    throw pl::Exception(
        "Data de Pagamento não pode ser menor que a Data de Pagamento do último Período de Cálculo calculado.");
}

// --- the run --------------------------------------------------------------------------------

void TnMoxDPCalculoAutomatizadoFolha::Executar() {
  // Its steps commit one by one and, as the calculation it runs, keep what
  // they finished when stopped.
  const pl::TInterrupcaoPropria paradaPropria;
  // Cleared before anything can fail, so that after an early error the list does not show the
  // procedures of a previous run.
  executados_.clear();
  CarregarConfiguracao();
  // The flag is global, so a destructor lowers it on every exit. It is raised only after the base
  // Executar has returned.
  struct TRestaurarFlag {
    ~TRestaurarFlag() { pl::SetEhCalcAutoFolha(false); }
  } restaurarFlag;
  bool controleIniciado = false;
  try {
    pl::TnDMDovodOroza::Executar();
    pl::SetEhCalcAutoFolha(true);
    GetMsgTreeLista()->Limpar();
    CarregarEmpresas();

    // Controllers left by a previous run would carry its state into this one. They are released
    // first, and the accessors below then deliver the ones this run fills.
    pl::LiberarControleCalcAutoEtapaEmp();
    pl::LiberarControleCalcAutoUteis();
    pl::LiberarControleArquivosCalcAutoFendo();
    pl::TnMoxCalcAutoEtapaEmp& controle = pl::ControleCalcAutoEtapaEmp();
    // The configuration and the execution type are set before IniciarControleEtapas, which
    // receives the companies and the active steps. Only after that call is controleIniciado
    // raised, so an earlier failure does not try to close a control that was never opened.
    controle.CodigoConfig = CodigoConfig();
    controle.TipoExecucao = TipoExecucao();
    controle.IniciarControleEtapas(*FCurEmpresas, Etapas());
    controleIniciado = true;
    pl::TnMoxCalcAutoUteis& uteis = pl::ControleCalcAutoUteis();
    uteis.SetPastaArq(ValorParametro("PastaArq"));
    uteis.CarregarConfig(CodigoConfig());
    pl::ControleArquivosCalcAutoFendo().CodigoConfig = CodigoConfig();

    ConferirDataPagamentoPeriodos();
    // Local runs and the job executor check the output folder; a cloud run outside the executor
    // prepares its documents instead, which EmpacotarNuvem packs at the end.
    if (!pl::EhCloud() || pl::EhExecutorJobs()) uteis.DiretorioExiste();
    else IniciarDocumentosNuvem();

    // Reset for each run, since the object can be executed again and the provisions would
    // otherwise skip their "processing" status the second time.
    FStatusProvisaoIniciado = false;
    std::vector<TProcedure> lista;
    MontarProcedimentos(lista);
    pl::TnDMConexao* con = pl::nDMConexao();
    // The previous setting is kept and put back on each of the three exits: normal, abort and
    // other errors. On an abort this happens before InformarParada, which does its own commits and
    // rollbacks on the same connection.
    const bool controleAnterior = con ? con->ControleConexao(false) : true;
    std::vector<const TProcedure*> confirmados;
    etapaEmCurso_ = 0;
    try {
      // Receives the list, a test for whether the run may go on, a commit to make between
      // procedures, and a vector for the procedures whose commit went through. In test mode the
      // commit does nothing, so the work stays in the open transaction.
      executados_ = ExecutarProcedimentos(
          lista, [this] { return PodeSeguir(); },
          [con] {
            if (con && !pl::ModoTeste()) con->ForceCommitStartTransactionTempo(1, 0);
          },
          &confirmados);
      pl::ControleArquivosCalcAutoFendo().Gravar(Compet());
    } catch (const pl::EAbort&) {
      if (con) con->ControleConexao(controleAnterior);
      // An abort also happens without a stop request, for instance when a validation refuses to go
      // on. Only a stop asked for by the user gets the report of what was kept; both are thrown
      // on.
      if (pl::InterrupcaoSolicitada()) InformarParada(confirmados);
      throw;
    } catch (...) {
      if (con) con->ControleConexao(controleAnterior);
      throw;
    }
    if (con) con->ControleConexao(controleAnterior);
  } catch (...) {
    // The step control is closed on failure too, and the documents produced so far are still
    // packed, but only if the control had been started. The cursors are released afterwards
    // because packing reads the configuration code and the competence of the run.
    if (controleIniciado) {
      pl::ControleCalcAutoEtapaEmp().FinalizarControleEtapas();
      try {
        EmpacotarNuvem();
      } catch (...) {
        // the run's own failure is the one reported
      }
    }
    FCurCfgAutomatizacao.reset();
    FCurPeriodoCalculoBase.reset();
    FCurEmpresas.reset();
    throw;
  }
  // On success a packing error is a real failure of the run: the cursors are released and the
  // exception goes to the caller, unlike in the branch above.
  pl::ControleCalcAutoEtapaEmp().FinalizarControleEtapas();
  try {
    EmpacotarNuvem();
  } catch (...) {
    FCurCfgAutomatizacao.reset();
    FCurPeriodoCalculoBase.reset();
    FCurEmpresas.reset();
    throw;
  }
  FCurCfgAutomatizacao.reset();
  FCurPeriodoCalculoBase.reset();
  FCurEmpresas.reset();
}

// Cloud build outside the job executor: the documents packed into the run's
// folder and the portal files' paths pointed at the server.
void TnMoxDPCalculoAutomatizadoFolha::EmpacotarNuvem() {
  if (!pl::EhCloud() || pl::EhExecutorJobs()) return;
  EmpacotarDocumentosNuvem(pl::ControleCalcAutoUteis().GetDiretorioRaiz());
  ReescreverCaminhosArquivosFendo(CodigoConfig(), Compet(), ValorParametro("PastaArq"));
}

// Every company of the run concluded the initial verification (2 or 4).
bool TnMoxDPCalculoAutomatizadoFolha::PodeSeguir() {
  pl::TnMoxCalcAutoEtapaEmp& controle = pl::ControleCalcAutoEtapaEmp();
  pl::TField* campo = FCurEmpresas->FieldByName("CODIGOEMPRESA");
  // An empty company list answers true, because no company contradicts it. The loop leaves the
  // shared cursor at the end or at the first company that did not conclude, so whoever uses it
  // next has to call First.
  for (FCurEmpresas->First(); !FCurEmpresas->Eof(); FCurEmpresas->Next()) {
    const pl::TnStatusEtapaCalcAuto s = controle.PegarStatusEtapa(campo->AsInteger(), pl::tPreCheck);
    if (s != pl::tsecaConcluidoAdvertencia && s != pl::tsecaConcluido) return false;
  }
  return true;
}

void TnMoxDPCalculoAutomatizadoFolha::InformarParada(const std::vector<const TProcedure*>& confirmados) {
  // The steps whose commit went through, once each, by the log's names.
  std::vector<int> feitas;
  for (const TProcedure* p : confirmados)
    if (p->Etapa > 0 && EtapaLigada(p->Etapa) &&
        std::find(feitas.begin(), feitas.end(), p->Etapa) == feitas.end())
      feitas.push_back(p->Etapa);
  // The interrupted step is the current one unless it is already among the finished ones. For
  // example, if the first IRRF procedure was committed and the stop came in the second, the step
  // counts as finished and parada is 0. It is also 0 for procedures registered without a step
  // number.
  const int parada = std::find(feitas.begin(), feitas.end(), etapaEmCurso_) == feitas.end() &&
                             etapaEmCurso_ > 0 && EtapaLigada(etapaEmCurso_)
                         ? etapaEmCurso_
                         : 0;
  // What the step it stopped in says it kept (the calculation's employees
  // completed) waits in the run's transaction: it is committed, as the step
  // alone would have committed it; anything else it left open is undone.
  // Then the step is logged as interrupted.
  std::string daEtapa = parada ? pl::TrabalhoMantido() : std::string();
  pl::TnDMConexao* con = pl::nDMConexao();
  if (con && parada) {
    try {
      // The step's own account of what it kept holds only if its work can really be committed. In
      // test mode, at a transaction level other than 1, or when the commit fails, the text is
      // cleared, and the empty text then triggers the rollback below and the "undone" wording
      // further on.
      if (!daEtapa.empty() &&
          (pl::ModoTeste() || con->NivelTransacao(1) != 1 || !con->ForceCommitStartTransactionTempo(1, 0)))
        daEtapa.clear();
      if (daEtapa.empty() && con->InTransaction(1)) con->RollBack(1);
      // The error status must survive the rollback, so it is written afterwards. If a transaction
      // is still open it is used and committed; otherwise one is started just for the log, and it
      // is rolled back if the update fails.
      const bool aberta = con->InTransaction(1);
      if (!aberta) con->StartTransaction(1, true, false);
      try {
        pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfigTodasEmp(
            Etapa(parada), pl::tsecaErro, "Etapa interrompida pelo usuário antes do fim.");
        if (aberta)
          con->ForceCommitStartTransactionTempo(1, 0);
        else
          con->Commit(1);
      } catch (...) {
        if (!aberta) con->RollBack(1);
        throw;
      }
    } catch (const std::exception&) {
      // The log keeps what it had; the stop is what the run reports.
    }
  } else if (!parada) {
    daEtapa.clear();
  }
  std::string ultimo;
  // Files already written are not taken back by a database rollback, so they are counted
  // separately and reported as remaining even when the step that wrote them was undone.
  const std::size_t arquivos = pl::ArquivosPublicados(&ultimo);
  // The step's text was copied to daEtapa earlier, and the complete report is registered at the
  // end. Clearing in between prevents the partial text from staying behind, including when the
  // method returns on the next line.
  pl::LimparTrabalhoMantido();
  if (feitas.empty() && daEtapa.empty() && arquivos == 0) return;  // nothing kept: all undone
  // The step that creates the period also shows the competence in its name, so the user knows
  // which month's period remained.
  auto nome = [&](int etapa) {
    std::string n = pl::NomeEtapaCalcAuto(etapa);
    if (etapa == pl::tCriarPeriodoCalculo) n += " (" + pl::FormatDateTime("mm/yyyy", Compet()) + ")";
    return n;
  };
  std::string texto;
  if (!feitas.empty()) {
    texto = feitas.size() == 1 ? "A etapa concluída antes da interrupção ficou gravada: "
                               : "As etapas concluídas antes da interrupção ficaram gravadas: ";
    // Joins the names as a sentence: three steps give "A, B e C", two give "A e B", and a single
    // one stands alone.
    for (std::size_t i = 0; i < feitas.size(); ++i)
      texto += (i == 0 ? "" : i + 1 == feitas.size() ? " e " : ", ") + nome(feitas[i]);
    texto += ", com o registro das etapas do cálculo automatizado.";
  }
  if (parada) {
    texto += std::string(texto.empty() ? "" : " ") + "A etapa " + nome(parada) + " foi interrompida" +
             (daEtapa.empty() ? ": o que ela fazia foi desfeito." : ": " + daEtapa);
    // What the step's own lines told as done was not kept.
    if (daEtapa.empty())
      if (pl::ITreeMessager* arvore = GetMsgTreeLista())
        arvore->MsgTree(pl::ntMsgAviso, "Execução interrompida na etapa " + nome(parada) +
                                            ": o que ela gravou foi desfeito (as etapas anteriores ficaram "
                                            "gravadas).");
  }
  if (arquivos > 0)
    texto += std::string(texto.empty() ? "" : " ") +
             (arquivos == 1 ? "O arquivo gravado antes da interrupção permanece ("
                            : std::to_string(arquivos) +
                                  " arquivos gravados antes da interrupção permanecem (o último: ") +
             ultimo + ").";
  // The advice to run only the pending steps is given when at least one step was stored; with
  // none, there is nothing to skip.
  if (!feitas.empty())
    texto +=
        " Para seguir das etapas que faltam, execute de novo com \"Executar Apenas Pendentes\" "
        "(pExecPendentes=1).";
  pl::InformarTrabalhoMantido(texto);
}

// Fills the list in execution order, and the order matters. The period is created before it is
// looked up, and the base period cursor is loaded before the accounting and the salary export read
// it. The user's active period is restored last, after everything that may depend on the one
// chosen for the run.
void TnMoxDPCalculoAutomatizadoFolha::MontarProcedimentos(std::vector<TProcedure>& l) {
  auto add = [this, &l](const char* nome, void (TnMoxDPCalculoAutomatizadoFolha::*m)(), int etapa = 0) {
    l.push_back({nome,
                 [this, m, etapa] {
                   // Recorded before the step starts, so a stop in the middle can be traced to it.
                   // Procedures added without a number set 0, which keeps a stop inside them from
                   // being blamed on the step before.
                   etapaEmCurso_ = etapa;
                   // What a step says it kept is its own.
                   pl::LimparTrabalhoMantido();
                   (this->*m)();
                 },
                 etapa});
  };
  using T = TnMoxDPCalculoAutomatizadoFolha;
  add("VerificacaoInicialAutomacao", &T::VerificacaoInicialAutomacao, pl::tPreCheck);
  add("CriarPeriodoCalculo", &T::CriarPeriodoCalculo, pl::tCriarPeriodoCalculo);
  add("ReconfigurarDMPeriodoCalculo", &T::ReconfigurarDMPeriodoCalculo);
  add("CarregarPeriodoCalculoBase", &T::CarregarPeriodoCalculoBase, pl::tCarregarPeriodoCalculoBase);
  add("CalcularFolha", &T::CalcularFolha, pl::tCalculoFolha);
  add("ExecutarCalculoGPS", &T::ExecutarCalculoGPS, pl::tCalculoGPS);
  add("ExecutarCalculoIRRF", &T::ExecutarCalculoIRRF, pl::tCalculoIRRF);
  add("ExecutarCalculoIRRFTercOutEmp", &T::ExecutarCalculoIRRFTercOutEmp, pl::tCalculoIRRF);
  add("ExecutarCalculoPIS", &T::ExecutarCalculoPIS, pl::tCalculoPIS);
  add("ExecutarCalculoSindical", &T::ExecutarCalculoSindical, pl::tCalculoSindical);
  add("ExecutarGeracaoSEFIP", &T::ExecutarGeracaoSEFIP, pl::tArquivoSefip);
  add("GerarProvisoes13", &T::GerarProvisoes13, pl::tGeracaoProvisoes);
  add("GerarProvisoes", &T::GerarProvisoes, pl::tGeracaoProvisoes);
  add("ExecutarContabilizacao", &T::ExecutarContabilizacao, pl::tExecutarContabilizacao);
  add("GerarRelatoriosBasicos", &T::GerarRelatoriosBasicos);
  add("GeracaoEventoseSocial", &T::GeracaoEventoseSocial, pl::tGeracaoEventoeSocial);
  add("GerarExportacaoSal", &T::GerarExportacaoSal, pl::tGeracaoExportSal);
  add("GerarRelatorios", &T::GerarRelatorios);
  add("EnviarArquivosFendo", &T::EnviarArquivosFendo);
  add("RestauraDMPeriodoCalculo", &T::RestauraDMPeriodoCalculo);
}

void TnMoxDPCalculoAutomatizadoFolha::ExecutarTela(const char* classe,
                                                   const std::function<void(pl::TnDMDovodOroza&)>& preencher) {
  // A new instance is created for each call, so no parameter carries over from one execution to
  // the next, and it is destroyed on both paths. An exception from the screen is passed on after
  // the cleanup and ends the step.
  pl::TnComponent* dm = pl::CriarDMNovo(classe);
  try {
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    if (tela == nullptr) throw pl::Exception("A classe " + std::string(classe) + " não é uma tela de parâmetros.");
    // The form has to exist before preencher sets its parameters. The message tree is shared first
    // as well, so what the screen reports while running appears in this run's list.
    tela->CriarForm();
    tela->SetMsgTreeExibir(true);
    tela->SetMsgTreeLista(GetMsgTreeLista());
    preencher(*tela);
    tela->Executar();
  } catch (...) {
    pl::DestruirDMDefinitivo(dm);
    throw;
  }
  pl::DestruirDMDefinitivo(dm);
}

// --- step procedures ----------------------------------------------------------------------

void TnMoxDPCalculoAutomatizadoFolha::VerificacaoInicialAutomacao() {
  ExecutarTela("TnMoxDPVerificacaoInicialAutomacao", [this](pl::TnDMDovodOroza& t) {
    t.SetControlValues("CodigoEmpresa", Cfg("CodigoEmpresa"));
    t.SetControlValues("CodigoEstab", "");
    t.SetControlValues("CodigoGrupoProc", Cfg("CodigoGrupoProc"));
    t.SetControlValues("Funcs", "");
    t.SetControlValues("DataInicial", Data(DataInicial()));
    t.SetControlValues("TipoGPS1", "1;3;4");
    t.SetControlValues("CodigoPerCalculo", "");
    // Parameter names belong to the target screen and change from one to another: some take
    // "CodigoConfig", others "pCodigoConfig". Check the target before copying a block to a new
    // step.
    t.SetControlValues("PerfilCalculo", pl::IntToStr(CfgInt("PerfilCalculo")));
    t.SetControlValues("CodigoConfig", pl::IntToStr(CodigoConfig()));
    t.SetControlValues("pPastaArq", pl::ControleCalcAutoUteis().GetDiretorioRaiz());
    t.SetControlValues("pPassosExecucao", Cfg("PassosExecucao"));
  });
}

void TnMoxDPCalculoAutomatizadoFolha::CriarPeriodoCalculo() {
  ExecutarTela("TnMoxDPCriarPeriodoCalculoAutomatico", [this](pl::TnDMDovodOroza& t) {
    t.SetControlValues("pCodigoTipoCalc", pl::IntToStr(CodigoTipoCalc()));
    t.SetControlValues("pCompetencia", Data(Compet()));
    t.SetControlValues("pCodigoGrupoProc", Cfg("CodigoGrupoProc"));
    t.SetControlValues("pEmpresas", Cfg("CodigoEmpresa"));
    t.SetControlValues("pCodigoConfig", pl::IntToStr(CodigoConfig()));
    // A DataPagamento of 0 means there is none, so an empty text is sent; formatting the 0 would
    // produce a real but meaningless date. The configured payment day goes along in the next
    // parameter.
    t.SetControlValues("pDataPagamento", DataPagamento() == 0 ? std::string() : Data(DataPagamento()));
    t.SetControlValues("pDiaPagamento", Cfg("DiaPagamento"));
  });
}

// Makes a company and period the active ones for the rest of the application: external variables
// first, then the selection in the period module. A period of 0 is stored as empty text rather
// than "0".
void TnMoxDPCalculoAutomatizadoFolha::AtivarPeriodo(int empresa, int periodo) {
  pl::AtualizarDM("TnMoxDMPeriodoCalculo", "", 0);
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", pl::IntToStr(empresa));
  TnMoxDMSelecaoFiltro selecao;
  selecao.SetCodigoPerCalculo(periodo);
  pl::SetarValorExternalVar("CodigoPerCalculo", periodo != 0 ? pl::IntToStr(periodo) : std::string());
  TnMoxDMPeriodoCalculo::SelecionarPerCalculo(empresa, periodo);
}

// Finds the latest period of the active company and type up to the competence. With periods in
// January and March and a February competence, January is chosen. If that month has several, the
// lowest code wins. The markers are filled by position, which is why company and type appear
// twice.
void TnMoxDPCalculoAutomatizadoFolha::EncontrarPeriodo() {
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E1 AND CODIGOTIPOCALC = :T1 "
      "AND COMPET = (SELECT MAX(COMPET) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E2 AND CODIGOTIPOCALC = :T2 "
      "AND COMPET <= :C) ORDER BY CODIGOPERCALCULO",
      pl::VarArrayOf({FCodigoEmpresaAtiva, CodigoTipoCalc(), FCodigoEmpresaAtiva, CodigoTipoCalc(),
                      pl::Variant::FromDate(Compet())}));
  if (ds->IsEmpty())
    throw pl::Exception(
        "Não foi possível executar o Cálculo a partir da Empresa Selecionada/logada.\r\nSelecione uma Empresa "
        "que faça parte do Cálculo.");
  FCodigoPerCalculoAtivo = ds->Fields(0)->AsInteger();
}

void TnMoxDPCalculoAutomatizadoFolha::ReconfigurarDMPeriodoCalculo() {
  // The executor skips this step, and RestauraDMPeriodoCalculo has the same condition: the two
  // must change together, or the restore would activate codes that were never read.
  if (pl::EhExecutorJobs()) return;
  FCodigoEmpresaAtiva = Inteiro(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
  FCodigoPerCalculoAtivo = Inteiro(pl::PegarValorExternalVar("gCodigoPerCalculo"));
  // With no period active there is nothing of the user's to return to, so the period found here
  // also becomes the one restored at the end.
  if (FCodigoPerCalculoAtivo == 0) {
    EncontrarPeriodo();
    FCodigoPerCalculoAtivoOld = FCodigoPerCalculoAtivo;
    AtivarPeriodo(FCodigoEmpresaAtiva, FCodigoPerCalculoAtivo);
  }
  // Saved before the possible switch below, so that the restore brings back the period the user
  // had and not the one picked for the run.
  FCodigoPerCalculoAtivoOld = FCodigoPerCalculoAtivo;
  auto ds = pl::ExecutarSQL(pl::TnMoxConstSqlCfgCalcAuto::GetSelectCodPerCalcTipoCalcAtivo(),
                            pl::VarArrayOf({FCodigoEmpresaAtiva, FCodigoPerCalculoAtivo}));
  // The active period is replaced when it can't be found or is of another calculation type. If the
  // company has no period of the right type, EncontrarPeriodo throws and the run stops here,
  // before the calculation.
  if (ds->IsEmpty() || ds->Fields(0)->AsInteger() != CodigoTipoCalc()) {
    EncontrarPeriodo();
    AtivarPeriodo(FCodigoEmpresaAtiva, FCodigoPerCalculoAtivo);
  }
}

void TnMoxDPCalculoAutomatizadoFolha::CarregarPeriodoCalculoBase() {
  pl::TnMoxCalcAutoEtapaEmp& c = pl::ControleCalcAutoEtapaEmp();
  c.AtualizarStatusEtapaConfigTodasEmp(pl::tCarregarPeriodoCalculoBase, pl::tsecaProcessando, "");
  try {
    // The company filter is built twice because the query applies it to two table aliases. The
    // result stays in the member for the accounting and export steps, so it must not be released
    // before them.
    FCurPeriodoCalculoBase = pl::ExecutarSQL(pl::Format(
        pl::TnMoxConstSqlCfgCalcAuto::GetSelectCfgCalcAutoInicialPeriodoCalculoBase(),
        {FiltroEmpresas("PERC.CODIGOEMPRESA"), FiltroEmpresas("PC.CODIGOEMPRESA"),
         pl::DataParaSQL(Compet()), pl::IntToStr(CodigoTipoCalc())}));
  } catch (const std::exception& e) {
    c.AtualizarStatusEtapaConfigTodasEmp(pl::tCarregarPeriodoCalculoBase, pl::tsecaErro, e.what());
    throw;
  }
  // Concluded is set only for the companies without restrictions, whereas processing and error are
  // written for all the companies.
  c.AtualizarStatusEtapaConfigEmpresasSemRestricoes(pl::tCarregarPeriodoCalculoBase, pl::tsecaConcluido);
}

void TnMoxDPCalculoAutomatizadoFolha::CalcularFolha() {
  if (!EtapaLigada(pl::tCalculoFolha)) return;
  int empresa = 0, periodo = 0;
  // On the web the company and period come from the first row of the base period query. Elsewhere
  // they are the active ones, which ReconfigurarDMPeriodoCalculo has already matched to the
  // calculation type. If the query finds nothing, both go as 0.
  if (pl::EhWebOrWebExe()) {
    auto ds = pl::ExecutarSQL(pl::Format(
        pl::TnMoxConstSqlCfgCalcAuto::GetSelectCfgCalcAutoInicialPeriodoCalculoBase(),
        {FiltroEmpresas("PERC.CODIGOEMPRESA"), FiltroEmpresas("PC.CODIGOEMPRESA"),
         pl::DataParaSQL(Compet()), pl::IntToStr(CodigoTipoCalc())}));
    if (!ds->IsEmpty()) {
      empresa = ds->FieldByName("CODIGOEMPRESA")->AsInteger();
      periodo = ds->FieldByName("CODIGOPERCALCULO")->AsInteger();
    }
  } else {
    empresa = Inteiro(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
    periodo = Inteiro(pl::PegarValorExternalVar("gCodigoPerCalculo"));
  }
  // The last day of the month after the competence: for March, 30 April. Compet is the first of
  // the month, so adding a month can't run into a missing day, and DateOf removes the time
  // EndOfTheMonth brings.
  const pl::TDateTime pgto = pl::DateOf(pl::EndOfTheMonth(pl::IncMonth(Compet(), 1)));
  ExecutarTela("TnmoxDPCalculo", [&](pl::TnDMDovodOroza& t) {
    t.Item("CodigoEmpresa").SetAsInteger(empresa);
    t.Item("CodigoPerCalculo").SetAsInteger(periodo);
    t.Item("DataInicial").SetAsDate(Compet());
    t.Item("DataFinal").SetAsDate(DataFinal());
    t.Item("Compet").SetAsDate(Compet());
    t.Item("DataPgto").SetAsDate(pgto);
    t.Item("DataPgtoDiret").SetAsDate(pgto);
    t.Item("TipoDctoCompl").Clear();
    t.Item("CodigoPerCalcCompl").Clear();
    t.Item("PossuiComplAdto").SetAsInteger(CfgInt("PossuiComplementarTipoAdiant"));
    t.Item("Recalcular").SetAsInteger(CfgInt("Recalcular"));
    t.Item("CodigoGrupoProc").SetValue(Cfg("CodigoGrupoProc"));
    t.Item("Empresas").SetValue(Cfg("CodigoEmpresa"));
    // These narrower filters are emptied, so the selection passed on is the configuration's group
    // and companies.
    for (const char* a : {"Estabs", "Organs", "Funcs", "Sinds", "TiposContrs", "StatusPeriodo"}) t.Item(a).Clear();
    t.Item("PerfilCalculo").SetAsInteger(CfgInt("PerfilCalculo"));
    t.Item("CodigoConfig").SetAsInteger(CodigoConfig());
  });
}

void TnMoxDPCalculoAutomatizadoFolha::ExecutarCalculoGPS() {
  if (!EtapaLigada(pl::tCalculoGPS)) return;
  ExecutarTela("TnmoxDPCalculoGPS", [this](pl::TnDMDovodOroza& t) {
    t.SetControlValues("pDataInicial", DataHora(DataInicial()));
    t.SetControlValues("pDataFinal", DataHora(DataFinal()));
    t.SetControlValues("pCalcular", "1");
    t.SetControlValues("pTipoGPS1", "1;3;4;11");
    t.SetControlValues("pGPSRecebIndiv", pl::IntToStr(CfgInt("RecIndividual")));
    t.SetControlValues("pCompProdRural", pl::IntToStr(CfgInt("CompValorProdutorRural")));
    t.SetControlValues("pImprimir", "0");
    t.SetControlValues("pCodigoGrupoProc", pl::IntToStr(CfgInt("CodigoGrupoProc")));
    t.SetControlValues("pCodigoEmpresa", Cfg("CodigoEmpresa"));
    t.SetControlValues("CodigoConfig", pl::IntToStr(CodigoConfig()));
    // Replaces the list "1;3;4;11" set above when the calculation type is 21, so it must stay
    // after that assignment.
    if (CodigoTipoCalc() == 21) t.SetControlValues("pTipoGPS1", "2");
  });
}

void TnMoxDPCalculoAutomatizadoFolha::ExecutarCalculoIRRF() {
  if (!EtapaLigada(pl::tCalculoIRRF)) return;
  ExecutarTela("TnMoxDPCalculoIRRF", [this](pl::TnDMDovodOroza& t) {
    t.SetControlValues("pDataInicial", DataHora(DataInicial()));
    t.SetControlValues("pDataFinal", DataHora(DataFinal()));
    t.SetControlValues("pCodigoGrupoProc", pl::IntToStr(CfgInt("CodigoGrupoProc")));
    t.SetControlValues("pCodigoEmpresa", Cfg("CodigoEmpresa"));
    // Printing is switched off inside the calculation: reports are made later by GerarRelatorios,
    // once the calculation procedures have run.
    t.SetControlValues("pImprimirRel", "0");
    t.SetControlValues("CodigoConfig", pl::IntToStr(CodigoConfig()));
  });
}

void TnMoxDPCalculoAutomatizadoFolha::ExecutarCalculoIRRFTercOutEmp() {
  // Shares the step number of ExecutarCalculoIRRF but has a second condition: with ProcessarIRRF
  // blank it does nothing even though the step is on.
  if (!EtapaLigada(pl::tCalculoIRRF) || Cfg("ProcessarIRRF").empty()) return;
  ExecutarTela("TnMoxDPCalculoIRRFTercOutEmp", [this](pl::TnDMDovodOroza& t) {
    t.SetControlValues("pFiltroData", Cfg("FiltroCalcIRRF"));
    t.SetControlValues("pDataInicial", Data(DataInicial()));
    t.SetControlValues("pDataFinal", Data(DataFinal()));
    t.SetControlValues("pTipo", Cfg("ProcessarIRRF"));
    t.SetControlValues("pImprimirRel", "0");
    t.SetControlValues("pFormaGeracaoTerceiro", Cfg("FormaGeracaoTerceiroIRRF"));
    t.SetControlValues("pImprimirCompet", Cfg("ImprimeCompetIRRF"));
    t.SetControlValues("pCodigoGrupoProc", pl::IntToStr(CfgInt("CodigoGrupoProc")));
    t.SetControlValues("pCodigoEmpresa", Cfg("CodigoEmpresa"));
  });
}

void TnMoxDPCalculoAutomatizadoFolha::ExecutarCalculoPIS() {
  if (!EtapaLigada(pl::tCalculoPIS)) return;
  ExecutarTela("TnmoxDPCalculoPIS", [this](pl::TnDMDovodOroza& t) {
    t.SetControlValues("pDataInicial", DataHora(DataInicial()));
    t.SetControlValues("pDataFinal", DataHora(DataFinal()));
    t.SetControlValues("CodigoGrupoProc", pl::IntToStr(CfgInt("CodigoGrupoProc")));
    t.SetControlValues("Empresas", Cfg("CodigoEmpresa"));
    t.SetControlValues("pCodigoImposto", Cfg("CodigoImpostoPIS"));
    t.SetControlValues("pVariacaoImposto", Cfg("VariacaoImpostoPIS"));
    t.SetControlValues("pImprimirRel", "0");
  });
}

void TnMoxDPCalculoAutomatizadoFolha::ExecutarCalculoSindical() {
  if (!EtapaLigada(pl::tCalculoSindical)) return;
  ExecutarTela("TnmoxDPCalculoGRCSFunc", [this](pl::TnDMDovodOroza& t) {
    t.SetControlValues("pDataInicial", Data(DataInicial()));
    t.SetControlValues("pDataFinal", Data(DataFinal()));
    t.SetControlValues("TipoGRCS1", Cfg("TipoGRCS"));
    t.SetControlValues("CodigoGrupoProc", pl::IntToStr(CfgInt("CodigoGrupoProc")));
    t.SetControlValues("Empresas", Cfg("CodigoEmpresa"));
    t.SetControlValues("Funcs", "");
    t.SetControlValues("Sinds", "");
    t.SetControlValues("pImprimirRel", "0");
  });
}

void TnMoxDPCalculoAutomatizadoFolha::ExecutarGeracaoSEFIP() {
  if (!EtapaLigada(pl::tArquivoSefip)) return;
  // Both due dates derive from the competence and are calculated once, before the lambda, so that
  // with separate files the companies get the same dates.
  FDataVctoGFIP = staffdesk::DataVctoGFIP(Compet());
  FDataRecolGPS = staffdesk::DataRecolGPS(Compet());
  auto sefip = [this](const std::string& grupo, const std::string& empresas, const char* separado) {
    ExecutarTela("TnmoxDPSefip", [&](pl::TnDMDovodOroza& t) {
      const std::string dd = "dd/mm/yyyy";
      t.SetControlValues("Compet", pl::FormatDateTime(dd, Compet()));
      t.SetControlValues("TipoArq1", "1");
      t.SetControlValues("pCodigoImposto", Cfg("CodigoImposto"));
      t.SetControlValues("pVariacaoImposto", Cfg("VariacaoImposto"));
      t.SetControlValues("ModalidadeArquivo",
                         pl::ControleCalcAutoUteis().GetModalidadeArqSEFIP(CodigoTipoCalc(), CfgInt("PerfilCalculo")));
      t.SetControlValues("RecolFGTS", "1");
      t.SetControlValues("DataVctoGFIP", pl::FormatDateTime(dd, FDataVctoGFIP));
      // The collection date is the due date itself, so the two fields receive the same value on
      // purpose of the call; only the GPS has a date of its own.
      t.SetControlValues("DataRecolGFIP", pl::FormatDateTime(dd, FDataVctoGFIP));
      t.SetControlValues("TipoGPS1", "1");
      t.SetControlValues("DataRecolGPS", pl::FormatDateTime(dd, FDataRecolGPS));
      t.SetControlValues("CodigoGrupoProc", grupo);
      t.SetControlValues("Empresas", empresas);
      t.SetControlValues("pGerarProdutorRural", "1");
      t.SetControlValues("Organograma", "0");
      t.SetControlValues("CodigoFPAS", Cfg("FPAS"));
      t.SetControlValues("BuscarPorteEmp", "1");
      t.SetControlValues("RespArq", Cfg("CodigoRespArq"));
      t.SetControlValues("PessoaContato", Cfg("CodigoContato"));
      t.SetControlValues("PastaArq", Diretorio());
      t.SetControlValues("pGerarArqSeparado", separado);
      t.SetControlValues("CodigoConfig", pl::IntToStr(CodigoConfig()));
    });
  };
  // Decides how many times the screen runs. With 1 it runs once per company, without the group;
  // with 0 it runs once for the group and companies together; any other value runs it once for the
  // company list with separate files on. A blank option reads as 0 and gives the single joint run.
  const int separado = CfgInt("GerarArqSeparadoSefip");
  if (separado == 1) {
    pl::TField* campo = FCurEmpresas->FieldByName("CODIGOEMPRESA");
    for (FCurEmpresas->First(); !FCurEmpresas->Eof(); FCurEmpresas->Next())
      sefip("", pl::IntToStr(campo->AsInteger()), "1");
  } else if (separado == 0) {
    sefip(Cfg("CodigoGrupoProc"), Cfg("CodigoEmpresa"), "0");
  } else {
    sefip("", Cfg("CodigoEmpresa"), "1");
  }
}

void TnMoxDPCalculoAutomatizadoFolha::GerarProvisoes13() {
  // Two switches have to be on: the provisions step and position 1 of CalculoProvisoes. Position 2
  // belongs to GerarProvisoes, so one can run without the other under the same step.
  if (!EtapaLigada(pl::tGeracaoProvisoes) || !pl::BitLigado(Cfg("CalculoProvisoes"), 1)) return;
  GerarProvisaoPorEmpresa("TnmoxDPCalculoProv13", false);
}

void TnMoxDPCalculoAutomatizadoFolha::GerarProvisoes() {
  if (!EtapaLigada(pl::tGeracaoProvisoes) || !pl::BitLigado(Cfg("CalculoProvisoes"), 2)) return;
  // The second argument must match the class: the screen in days uses other parameter names than
  // the older one, and GerarProvisaoPorEmpresa picks the set by that flag.
  if (pl::nConfig().GetUsarProvisaoFeriasAntiga())
    GerarProvisaoPorEmpresa("TnmoxDPCalculoProvFerias", false);
  else
    GerarProvisaoPorEmpresa("TnMoxDPCalculoProvisaoFeriasEmDias", true);
}

// Status 1 of the provisions is written once per run, by the first of the
// two provision procedures: the second must not hide a failure of the first.
void TnMoxDPCalculoAutomatizadoFolha::GerarProvisaoPorEmpresa(const char* classe, bool emDias) {
  if (!FStatusProvisaoIniciado) {
    pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfigTodasEmp(pl::tGeracaoProvisoes, pl::tsecaProcessando,
                                                                      "");
    FStatusProvisaoIniciado = true;
  }
  pl::TField* campo = FCurEmpresas->FieldByName("CODIGOEMPRESA");
  // Runs the screen once for each company, so an error in one stops the loop: companies already
  // passed have been processed and the following ones are not reached.
  for (FCurEmpresas->First(); !FCurEmpresas->Eof(); FCurEmpresas->Next()) {
    const std::string empresa = pl::IntToStr(campo->AsInteger());
    ExecutarTela(classe, [&](pl::TnDMDovodOroza& t) {
      if (emDias) {
        t.SetControlValues("pCodigoEmpresa", empresa);
        t.SetControlValues("Empresas", empresa);
        t.SetControlValues("pCompetFinal", Data(DataFinal()));
        t.SetControlValues("pCompetInicial", Data(DataInicial()));
        for (const char* a : {"pCodigoGrupoProc", "pCodigoEstab", "pOrgans", "pCodigoFuncContr", "pCodigoSindicato",
                              "pCodigoTipoContr"})
          t.SetControlValues(a, "");
      } else {
        t.SetControlValues("CodigoEmpresa", empresa);
        t.SetControlValues("Empresas", empresa);
        t.SetControlValues("CompetFinal", Data(DataFinal()));
        t.SetControlValues("CompetInicial", Data(DataInicial()));
        for (const char* a : {"CodigoGrupoProc", "Estabs", "Organs", "Funcs", "Sinds", "TiposContrs"})
          t.SetControlValues(a, "");
      }
    });
  }
}

void TnMoxDPCalculoAutomatizadoFolha::ExecutarContabilizacao() {
  if (!EtapaLigada(pl::tExecutarContabilizacao)) return;
  std::string empresa, periodo;
  if (FCurPeriodoCalculoBase && !FCurPeriodoCalculoBase->IsEmpty()) {
    // Takes the last row of the base period cursor as the company and period of the screen. With
    // no rows both go as empty text, while the full company list is still sent in "Empresas".
    FCurPeriodoCalculoBase->Last();
    empresa = pl::IntToStr(FCurPeriodoCalculoBase->FieldByName("CODIGOEMPRESA")->AsInteger());
    periodo = pl::IntToStr(FCurPeriodoCalculoBase->FieldByName("CODIGOPERCALCULO")->AsInteger());
  }
  // The last argument says whether the entry day was left blank. CfgInt turns both blank and "0"
  // into 0, so without it the rule could not tell "no day given" from a stored zero.
  const pl::TDateTime lcto = DataLancamento(Compet(), CfgInt("RegraDataLancamento"), CfgInt("DiaMesLancamento"),
                                            Cfg("DiaMesLancamento").empty());
  ExecutarTela("TnmoxDPContabilizacao", [&](pl::TnDMDovodOroza& t) {
    const std::string dd = "dd/mm/yyyy";
    t.SetControlValues("CodigoEmpresa", empresa);
    t.SetControlValues("EmpresaAtiva", empresa);
    t.SetControlValues("CodigoPerCalculo", periodo);
    t.SetControlValues("DataInicial", pl::FormatDateTime(dd, DataInicial()));
    t.SetControlValues("DataFinal", pl::FormatDateTime(dd, DataFinal()));
    t.SetControlValues("Compet", pl::FormatDateTime(dd, Compet()));
    t.SetControlValues("DataLcto", pl::FormatDateTime(dd, lcto));
    t.SetControlValues("TipoCtb", Cfg("TipoContabilizacao"));
    t.SetControlValues("TipoArqTexto", Cfg("TipoArqTexto"));
    t.SetControlValues("PastaArq", Diretorio());
    t.SetControlValues("NumeroDocto", "");
    t.SetControlValues("CodigoGrupoProc", Cfg("CodigoGrupoProc"));
    t.SetControlValues("Empresas", Cfg("CodigoEmpresa"));
    t.SetControlValues("pGerarArqSeparado", "1");
    t.SetControlValues("CodigoConfig", pl::IntToStr(CodigoConfig()));
  });
}

// One screen serves the different reports, and the step number selects which. It writes no status
// itself; GerarRelatorioComStatus wraps it for the printing steps.
void TnMoxDPCalculoAutomatizadoFolha::GerarRelatorioEtapa(int etapa) {
  ExecutarTela("TnMoxDPGeraRRCalcAutomatizado", [&](pl::TnDMDovodOroza& t) {
    t.SetControlValues("pCodigoConfig", pl::IntToStr(CodigoConfig()));
    t.SetControlValues("pEtapa", pl::IntToStr(etapa));
    t.SetControlValues("pCompet", Data(Compet()));
    t.SetControlValues("pCodigoTipoCalc", pl::IntToStr(CodigoTipoCalc()));
  });
}

// A report that failed is recorded as failed, never as concluded.
void TnMoxDPCalculoAutomatizadoFolha::GerarRelatorioComStatus(int etapa) {
  pl::TnMoxCalcAutoEtapaEmp& c = pl::ControleCalcAutoEtapaEmp();
  // Processing is recorded before the report starts. On failure the error text is stored and the
  // exception goes on, so the line that marks it concluded is never reached.
  c.AtualizarStatusEtapaConfigTodasEmp(Etapa(etapa), pl::tsecaProcessando, "");
  try {
    GerarRelatorioEtapa(etapa);
  } catch (const std::exception& e) {
    c.AtualizarStatusEtapaConfigTodasEmp(Etapa(etapa), pl::tsecaErro, e.what());
    throw;
  }
  c.AtualizarStatusEtapaConfigEmpresasSemRestricoes(Etapa(etapa), pl::tsecaConcluido);
}

void TnMoxDPCalculoAutomatizadoFolha::GerarRelatoriosBasicos() {
  // These printing steps have numbers of their own, so each one is switched and logged separately
  // from the calculation it prints.
  for (int etapa : {pl::tImprimirGPS, pl::tImprimirHolerite, pl::tImprimirSindical})
    if (EtapaLigada(etapa)) GerarRelatorioComStatus(etapa);
}

void TnMoxDPCalculoAutomatizadoFolha::GeracaoEventoseSocial() {
  if (!EtapaLigada(pl::tGeracaoEventoeSocial)) return;
  ExecutarTela("TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha", [this](pl::TnDMDovodOroza& t) {
    t.SetControlValues("pCodigoGrupoProc", Cfg("CodigoGrupoProc"));
    t.SetControlValues("pEmpresas", Cfg("CodigoEmpresa"));
    t.SetControlValues("pCompet", Data(Compet()));
    t.SetControlValues("pEventos", Cfg("EventosCalcAutoGerar"));
    t.SetControlValues("pTransDCTFWeb", Cfg("TransDCTFWeb"));
    t.SetControlValues("CodigoConfig", pl::IntToStr(CodigoConfig()));
    t.SetControlValues("pCodigoTipoCalculo", pl::IntToStr(CodigoTipoCalc()));
    t.SetControlValues("pPerfilCalculo", Cfg("PerfilCalculo"));
  });
}

void TnMoxDPCalculoAutomatizadoFolha::GerarExportacaoSal() {
  if (!EtapaLigada(pl::tGeracaoExportSal)) return;
  TMoxMiddleManExportSalCalcAuto ponte;
  ponte.MsgTreeLista = GetMsgTreeLista();
  ponte.GrupoProcessamento = Cfg("CodigoGrupoProc");
  ponte.CodigoEmpresa = Cfg("CodigoEmpresa");
  ponte.DataInicial = Data(DataInicial());
  ponte.DataFinal = Data(DataFinal());
  if (FCurPeriodoCalculoBase && !FCurPeriodoCalculoBase->IsEmpty()) {
    FCurPeriodoCalculoBase->Last();
    // The payment date comes from the last base period row. If it is null, or there are no rows,
    // the bridge's field is not touched and keeps its initial value.
    pl::TField* f = FCurPeriodoCalculoBase->FieldByName("DATAPGTO");
    if (!f->IsNull()) ponte.DataPgto = Data(f->AsDateTime());
  }
  ponte.Banco = Cfg("Banco");
  ponte.ExportHolerit = Cfg("ExportHolerit");
  ponte.TipoEventoOutros = Cfg("TipoEventoOutros");
  ponte.SalarioProfessor = Cfg("SalarioProfessor");
  ponte.DetPlanoSaude = Cfg("DetPlanoSaude");
  ponte.TipoOperacao = Cfg("TipoOperacao");
  ponte.QualBanco = Cfg("QualBanco");
  ponte.IgnoraBanco = Cfg("IgnoraBanco");
  ponte.PensaoJud = Cfg("PensaoJud");
  ponte.TipoConta = Cfg("TipoConta");
  ponte.ValorLiqDe = Cfg("ValorLiqDe");
  ponte.ValorLiqAte = Cfg("ValorLiqAte");
  ponte.GerarSepFilial = Cfg("GerarSepFilial");
  ponte.ImprimirRel = Cfg("ImprimirRel");
  ponte.PastaArq = Diretorio();
  ponte.ExecutarExportacao();
}

void TnMoxDPCalculoAutomatizadoFolha::GerarRelatorios() {
  // These are calculation steps, and their status was the business of the calculation. The report
  // is made without touching it, so GerarRelatorioEtapa is called directly.
  for (int etapa : {pl::tCalculoFolha, pl::tExecutarContabilizacao, pl::tCalculoGPS, pl::tCalculoIRRF,
                    pl::tGeracaoProvisoes, pl::tArquivoSefip, pl::tCalculoPIS})
    if (EtapaLigada(etapa)) GerarRelatorioEtapa(etapa);
  // The union calculation is the exception: it is switched on by the calculation step but printed
  // and logged under tImprimirSindical.
  if (EtapaLigada(pl::tCalculoSindical)) GerarRelatorioComStatus(pl::tImprimirSindical);
}

void TnMoxDPCalculoAutomatizadoFolha::EnviarArquivosFendo() {
  pl::TnAviso aviso(GetMsgTreeLista());
  aviso.AddTituloMensagem("Envio de arquivos Fendo / Sarvela", pl::ntMsgConfirmacao);
  pl::TnMoxCalcAutoFendo& fendo = pl::ControleArquivosCalcAutoFendo();
  fendo.enviarRelatorioFendo(true, Compet(), &aviso);
  // Stored right after sending. The Gravar in Executar is reached only once the whole list has
  // finished without an exception, so this one keeps the record even if a later procedure fails.
  fendo.Gravar(Compet());
  if (!aviso.IsEmpty()) aviso.Listar(*GetMsgTreeLista());
}

void TnMoxDPCalculoAutomatizadoFolha::RestauraDMPeriodoCalculo() {
  if (pl::EhExecutorJobs()) return;
  // Returns to the company read at the start and the period saved before any switch, undoing what
  // AtivarPeriodo changed for the run.
  AtivarPeriodo(FCodigoEmpresaAtiva, FCodigoPerCalculoAtivoOld);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCalculoAutomatizadoFolha);
