/*
 * Fills an editable grid with pay-band entries, one row per employee contract, and saves them as
 * FAIXAREMUN rows in a single transaction. Executar turns the parameters into SQL filters, gathers
 * the contracts that already have a band from the initial competence on, and leaves the grid empty
 * for typing or loads the eligible contracts. The grid events check each row against those
 * gathered sets and remember its values, which SugerirValores can copy to other rows.
 * actGravarExecute validates the grid again before inserting, and empties it only when the insert
 * has been committed.
 */
#include "staffdesk/histories/nmoxDPLancamentoFaixaRemun.h"

#include <exception>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"

using namespace pl;

namespace staffdesk {

namespace {

// The parameters follow the order in which InserirNovoHistoricoFaixaRemun builds each row, so both
// have to change together.
constexpr const char* kInsertFaixa =
    "INSERT INTO FAIXAREMUN (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL, COMPETFINAL, CODIGOEVENTO, AVALIAR, "
    "VALORFAIXA) VALUES (:pCodigoEmpresa, :pCodigoFuncContr, :pCompetInicial, :pCompetFinal, :pCodigoEvento, "
    ":pAvaliar, :pValorFaixa)";

// Filters switched on and off together by pOpcaoFuncionarios. They are declared disabled in Form,
// which matches that option's initial value 0.
const char* const kFiltros[] = {"pFilial", "pClassifOrgan", "pCodigoCargo", "pCodigoFuncContr", "pTipoContrato"};

}  // namespace

// Adds the dictionary entry for the value to be assessed. Its codes 1 to 3 are also the range the
// grid's field check accepts, so a new option needs that check widened.
void RegistrarDicionarioFaixaRemun() {
  TnDefinicaoCampo d;
  d.Nome = "DICFAIXAREMUNAVALIADO";
  d.Tipo = TnTipoValor::Opcao;
  d.Caption = "Valor a ser Avaliado";
  d.Opcoes =
      "Base INSS Empresa (evento 5041)=1;Líquido contra a Faixa menos a Base mais o evento 5048=2;"
      "Líquido contra a Faixa=3;";
  DicionarioDados().Registrar(d);
}

void TnmoxDPLancamentoFaixaRemun::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "02 Funcionários\\030 Históricos\\165 Faixa de Remuneração\\";
  a.SetCaption("Lançamentos");
  a.MenuIndex = 15;
}

// The numbers in pSugerirValor are the option numbers SugerirValores tests one by one, and 1 in
// pOpcaoFuncionarios is what selects the loaded list instead of typing.
const ParamItemDef TnmoxDPLancamentoFaixaRemun::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCompetInicial", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "pOpcaoFuncionarios", .Caption = "Funcionários", .CtrlType = ntcRadioGroup,
     .CtrlNameValues = "Informar=0;Sugerir=1",
     .Hint = "Informar - Nesta opção NÃO habilita os filtros abaixo e Sugerir - Nesta opção habilita os filtros abaixo ",
     .Value = "0"},
    {.Alias = "pSugerirValor", .Caption = "Sugerir Valor", .CtrlType = ntcCheckListBox,
     .CtrlNameValues = "Código Evento=1;Valor a ser Avaliado=2;Faixa Remuneração=3"},
    {.Alias = "pFilial", .Dicionario = "CODIGOESTAB", .Enabled = false, .CaptionSeparador = "Filtros",
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pClassifOrgan", .Dicionario = "CLASSIFORGAN", .Enabled = false, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoCargo", .Dicionario = "CODIGOCARGO", .Enabled = false, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CODIGOFUNCCONTR", .Enabled = false, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pTipoContrato", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR", .Enabled = false,
     .Tipo = TnTipoValor::Intervalo},
};

std::span<const ParamItemDef> TnmoxDPLancamentoFaixaRemun::FormParams() const { return Form; }

void TnmoxDPLancamentoFaixaRemun::DataModuleCreate() {
  TnDMDovodOrozaTab::DataModuleCreate();
  RegistrarDicionarioFaixaRemun();
  // The save runs its own transaction: all rows or none.
  SetNaoCriarTrans(true);
  SetDBGridReadOnly(false);
  SetActionGravar(true);
  // The fields are only declared here; AntesConfigurar creates the dataset from them. The rest of
  // the class finds them by these names.
  nClientDataSet.AddField("CodigoEmpresa", ftSmallint);
  nClientDataSet.AddField("CodigoFuncContr", ftSmallint);
  nClientDataSet.AddField("CompetIni", ftDate);
  nClientDataSet.AddField("CompetFim", ftDate);
  nClientDataSet.AddField("CodigoEvento", ftSmallint);
  nClientDataSet.AddField("Avaliar", ftSmallint);
  nClientDataSet.AddField("FaixaRemuneracao", ftFloat);
  nDatasource = &nClientDataSet;
}

void TnmoxDPLancamentoFaixaRemun::AntesConfigurar(TnFrmVisual& form) {
  TnDMDovodOrozaTab::AntesConfigurar(form);
  // Closing and creating again gives an empty dataset that is ready before the grid is bound to it
  // in DepoisConfigurar.
  nClientDataSet.Close();
  nClientDataSet.CreateDataSet();
  Dicionario(nClientDataSet);
  const std::pair<const char*, const char*> rotulos[] = {
      {"CodigoEmpresa", "Código Empresa"},   {"CodigoFuncContr", "Funcionário"},
      {"CompetIni", "Competência Inicial"},  {"CompetFim", "Competência Final"},
      {"CodigoEvento", "Código Evento"},     {"Avaliar", "Valor a ser Avaliado"},
      {"FaixaRemuneracao", "Faixa Remuneração"}};
  // ValidarCampos quotes these labels in its messages, so they are what the user sees when a field
  // is refused.
  for (const auto& [campo, rotulo] : rotulos) nClientDataSet.FieldByName(campo)->DisplayLabel = rotulo;
  // Rows in contract order, found by bisection when a grid file names them.
  nClientDataSet.SetIndexFieldNames("CodigoFuncContr");
}

void TnmoxDPLancamentoFaixaRemun::DepoisConfigurar(TnFrmVisual& form) {
  SetDBGridOrdenar(true);
  SetDBGridConfirmaExclusao(false);
  SetPesquisa(false);
  SetMsgTreeExibir(true);
  TnDMDovodOrozaTab::DepoisConfigurar(form);
  SetMostrarParams("pCompetInicial");
  CriarTab("Resultado");

  TnGradeTela& g = form.CriarGrade(&nClientDataSet);
  g.Caption = "Resultado";
  g.SetChave("CodigoFuncContr");
  g.SetColunasReadOnly("CodigoEmpresa");
  g.PermiteIncluir = true;
  g.PermiteExcluir = true;
  // A cleared value is let through here so that the user can empty the cell; ValidarCampos refuses
  // it later if the field is required.
  g.OnValidarCampo = [](TField& campo, const Variant& valor) {
    // The dictionary offers three codes only.
    if (SameText(campo.FieldName(), "Avaliar") && !valor.IsClear() && (valor.AsInteger() < 1 || valor.AsInteger() > 3))
      throw EnField(campo, "O campo 'Valor a ser Avaliado' aceita apenas 1, 2 ou 3.");
  };
  // The company column is read-only in the grid, so a new row can only get its company here. When
  // the employees are typed in, the last saved values are offered at once; with a loaded list they
  // are spread after the first row is saved.
  g.OnNewRecord = [this](TnClientDataSet& ds) {
    ds.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
    ds.FieldByName("CompetIni")->SetAsDateTime(FCompetInicial);
    if (FOpcaoInsercao == TnTipoFuncionario::tnInformar) SugerirValores();
    HabilitarBotaoSalvarExcluir();
    HabilitarBotaoCancelar(true);
  };
  // An exception from AntesGravarLinha keeps the row from being posted. DepoisGravarLinha
  // therefore only sees rows that passed the checks.
  g.BeforePost = [this](TnClientDataSet& ds) { AntesGravarLinha(ds); };
  g.AfterPost = [this](TnClientDataSet& ds) { DepoisGravarLinha(ds); };

  Item("pCodigoEmpresa").SetValue(IntToStr(StrToIntDef(PegarValorExternalVar("gCodigoEmpresaAtiva"), 0)));
  npqDovodOroza->EdVisibleField("pCodigoEmpresa", false);
  npqDovodOroza->EdEnabledField("pCodigoEmpresa", false);

  // Both button pointers are null until this point, which is why the methods that enable or
  // disable them test the pointer first.
  FActionCancelar = &form.CriarToolButton("CancelarGrid", "Cancelar Alterações Registro Atual", 0,
                                          [this] { actCancelarExecute(); }, "Shift+Esc");
  FActionExcluir = &form.CriarToolButton("DeletarGrid", "Excluir Registro da Lista", 6, [this] { ExcluirRegistro(); },
                                         "Ctrl+Del");
  DesabilitarBotaoSalvarExcluir();
  HabilitarBotaoCancelar(false);
}

// Only the choice of employees matters here: 1 opens the five filters and any other value closes
// them.
void TnmoxDPLancamentoFaixaRemun::npqDovodOrozaParamChange(TnpqParamItem& item) {
  if (!SameText(item.Alias, "pOpcaoFuncionarios")) return;
  const bool sugerir = Trim(item.GetAsString()) == "1";
  for (const char* alias : kFiltros) npqDovodOroza->EdEnabledField(alias, sugerir);
}

// Marks the data as changed and opens deletion only when the grid has rows. It never disables
// anything, so an empty grid leaves the button as it was.
void TnmoxDPLancamentoFaixaRemun::HabilitarBotaoSalvarExcluir() {
  if (!FActionExcluir) return;
  if (nClientDataSet.Active() && !nClientDataSet.IsEmpty()) {
    SetTemAlteracao(true);
    FActionExcluir->Enabled = true;
  }
}

void TnmoxDPLancamentoFaixaRemun::DesabilitarBotaoSalvarExcluir() {
  SetTemAlteracao(false);
  if (FActionExcluir) FActionExcluir->Enabled = false;
}

void TnmoxDPLancamentoFaixaRemun::HabilitarBotaoCancelar(bool v) {
  if (FActionCancelar) FActionCancelar->Enabled = v;
}

// Has to run before the queries, which use FFiltroSQL, FFiltroCodigoEmpresa and FCompetInicial as
// they are left here.
void TnmoxDPLancamentoFaixaRemun::CarregarParametros() {
  FCodigoEmpresa = StrToIntDef(PegarValorExternalVar("gCodigoEmpresa"), 0);
  FCompetInicial = Item("pCompetInicial").GetAsDate();
  FFiltroCodigoEmpresa = FilterInterval("FC.CodigoEmpresa", IntToStr(FCodigoEmpresa));
  FCodigoEstab = FilterInterval("FL.CodigoEstab", Trim(Param("pFilial")));
  // The organisation classification is compared as text, unlike the numeric codes of the other
  // filters.
  FCodigoOrganograma = FilterInterval("FL.ClassifOrgan", Trim(Param("pClassifOrgan")), tiString);
  FCodigoCargo = FilterInterval("FG.CodigoCargo", Trim(Param("pCodigoCargo")));
  FCodigoFuncContr = FilterInterval("FC.CodigoFuncContr", Trim(Param("pCodigoFuncContr")));
  FTipoContrato = FilterInterval("FC.CodigoTipoContr", Trim(Param("pTipoContrato")));
  // Only 1 selects the loaded list; an empty or unreadable option falls back to typing.
  FOpcaoInsercao = StrToIntDef(Trim(Param("pOpcaoFuncionarios")), 0) == 1 ? TnTipoFuncionario::tnSugerir
                                                                        : TnTipoFuncionario::tnInformar;
  // Employees dismissed during the month of the competence or later still take part. For March, a
  // dismissal on 10 March stays in and one on 28 February is left out.
  FFiltroDemitidos = " and ((Fc.DataDem >= " + DataParaSQL(StartOfTheMonth(FCompetInicial)) +
                     ") or (Fc.DataDem is null))";
  // The pieces are conditions to be appended to an existing where clause, and they refer to the
  // aliases FC, FL and FG. They therefore only fit a query that defines all three, as
  // SqlFuncionarios does.
  FFiltroSQL = FFiltroCodigoEmpresa + FCodigoEstab + FCodigoOrganograma + FCodigoCargo + FCodigoFuncContr +
               FTipoContrato + FFiltroDemitidos;
  // Zero means that there is nothing to suggest yet, so values saved in an earlier run are not
  // carried into this one.
  FCodigoEventoOld = 0;
  FValorAvaliadoOld = 0;
  FValorRemunOld = 0;
}

// Lets rows be stored while still incomplete. Loading the list and spreading the suggestions
// switch the requirement off and then on again. CompetFim is not in the list because a band may
// have no end.
void TnmoxDPLancamentoFaixaRemun::ConfigurarCamposRequeridos(bool requerido) {
  for (const char* campo : {"CompetIni", "CodigoEvento", "Avaliar", "FaixaRemuneracao"})
    nClientDataSet.FieldByName(campo)->Required = requerido;
}

// The contracts with their person, their location and position in force at
// the initial competence; COLUNAS, JUNCAO and CONDICAO complete the query.
std::string TnmoxDPLancamentoFaixaRemun::SqlFuncionarios(const std::string& colunas, const std::string& juncao,
                                                         const std::string& condicao, const std::string& ordem) const {
  // Each subselect picks the latest row dated up to the competence: with transfers in January and
  // June and a competence in March, the January location is used. The left joins keep contracts
  // without a location or position, but a filter on FL or FG then drops them. The ordering is
  // given as column positions, so it depends on the order of the columns passed in.
  return "select " + colunas +
         " from FUNCCONTRATO FC "
         " join FUNCPESSOA FP on FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA " +
         juncao +
         " left join FUNCLOCAL FL on FL.CODIGOEMPRESA = FC.CODIGOEMPRESA and FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "  and FL.DATATRANSF = (select max(L2.DATATRANSF) from FUNCLOCAL L2 where L2.CODIGOEMPRESA = FC.CODIGOEMPRESA "
         "   and L2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR and L2.DATATRANSF <= :pCompetIni) "
         " left join FUNCCARGO FG on FG.CODIGOEMPRESA = FC.CODIGOEMPRESA and FG.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "  and FG.DATAINICIAL = (select max(G2.DATAINICIAL) from FUNCCARGO G2 where G2.CODIGOEMPRESA = FC.CODIGOEMPRESA "
         "   and G2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR and G2.DATAINICIAL <= :pCompetIni) "
         " where " +
         condicao + " order by " + ordem;
}

// Keeps the result twice: the cursor supplies names and dates for the notices, and the set answers
// HistoricoOk for each row. The contract number alone is enough as a key because the filter holds
// a single company.
void TnmoxDPLancamentoFaixaRemun::CarregarHistoricoSuperiorACompetInicial() {
  // One row per band from the competence on, of the contracts of the run.
  FCurHistoricoFaixa = ExecutarSQL(
      SqlFuncionarios("FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, FR.COMPETINICIAL",
                      " join FAIXAREMUN FR on FR.CODIGOEMPRESA = FC.CODIGOEMPRESA and FR.CODIGOFUNCCONTR = "
                      "FC.CODIGOFUNCCONTR and FR.COMPETINICIAL >= :pCompetIni ",
                      "FC.DATAADM <= :pCompetIni " + FFiltroSQL, "1, 2, 4"),
      Variant::FromDate(FCompetInicial));
  historicoSuperior_.clear();
  for (FCurHistoricoFaixa->First(); !FCurHistoricoFaixa->Eof(); FCurHistoricoFaixa->Next())
    historicoSuperior_.insert(FCurHistoricoFaixa->Fields(1)->AsInteger());
}

// Reaches beyond the filters because the user can type any contract of the company into the grid,
// including one the filtered query never returned.
void TnmoxDPLancamentoFaixaRemun::CarregarFuncIndevido() {
  // Every band of the contracts with a band from the competence on or
  // admitted after it, whatever the filters.
  FCurFuncIndevido = ExecutarSQL(
      "select FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, FR.COMPETINICIAL from FUNCCONTRATO FC "
      " join FUNCPESSOA FP on FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      " join FAIXAREMUN FR on FR.CODIGOEMPRESA = FC.CODIGOEMPRESA and FR.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      " where (FC.DATAADM > :pCompetIni or exists (select 1 from FAIXAREMUN X where X.CODIGOEMPRESA = FC.CODIGOEMPRESA "
      "   and X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR and X.COMPETINICIAL >= :pCompetIni)) " +
          FFiltroCodigoEmpresa + " order by 1, 2, 4",
      Variant::FromDate(FCompetInicial));
  indevidos_.clear();
  for (FCurFuncIndevido->First(); !FCurFuncIndevido->Eof(); FCurFuncIndevido->Next())
    indevidos_.insert(FCurFuncIndevido->Fields(1)->AsInteger());
}

// Must follow CarregarHistoricoSuperiorACompetInicial, whose cursor it walks. A contract with two
// bands from the competence on gets two lines, one per band date.
void TnmoxDPLancamentoFaixaRemun::ExibirMensagemHistoricoSuperior() {
  const std::string data = FormatDateTime("dd/mm/yyyy", FCompetInicial);
  auto progresso = CriarProgresso(this);
  progresso->MostrarSimples();
  progresso->ConfigurarProgressoTotal(*FCurHistoricoFaixa,
                                      "Aguarde, Verificando Funcionários com Histórico Superior ou igual a Data "
                                      "Inicial(" + data + ") ...");
  // Leaves before the heading is created, so a run without such employees shows no empty group.
  if (FCurHistoricoFaixa->IsEmpty()) return;
  const TnNoMsg titulo = MsgTree(ntMsgInformacao, "Avisos - Funcionários com Histórico superior a data inicial(" +
                                                      data + ") informada que não serão Incluídos.");
  for (FCurHistoricoFaixa->First(); !FCurHistoricoFaixa->Eof(); FCurHistoricoFaixa->Next()) {
    MsgTree(ntMsgErro,
            FCurHistoricoFaixa->Fields(1)->AsString() + " - " + FCurHistoricoFaixa->Fields(2)->AsString() + ". " +
                "Data último Histórico: " + FormatDateTime("dd/mm/yyyy", FCurHistoricoFaixa->Fields(3)->AsDateTime()),
            titulo);
    progresso->IncProgressoTotal();
  }
}

// An inactive dataset has nothing to empty and is left alone.
void TnmoxDPLancamentoFaixaRemun::LimparCursor() {
  if (nClientDataSet.Active()) nClientDataSet.EmptyDataSet();
}

// Starts each run from an empty grid. When the employees are to be typed in, it stops after
// loading the set used to refuse contracts, and the grid stays empty.
void TnmoxDPLancamentoFaixaRemun::CarregarCursor() {
  LimparCursor();
  CarregarFuncIndevido();
  if (FOpcaoInsercao != TnTipoFuncionario::tnSugerir) return;
  auto progresso = CriarProgresso(this);
  progresso->MostrarSimples();
  // The condition leaves out the contracts with a band from the competence on, the same ones
  // HistoricoOk refuses. The loaded rows thus do not fail later for that reason.
  auto q = ExecutarSQL(SqlFuncionarios("distinct FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC", "",
                                       "FC.DATAADM <= :pCompetIni and not exists (select 1 from FAIXAREMUN X "
                                       " where X.CODIGOEMPRESA = FC.CODIGOEMPRESA and X.CODIGOFUNCCONTR = "
                                       " FC.CODIGOFUNCCONTR and X.COMPETINICIAL >= :pCompetIni) " +
                                           FFiltroSQL,
                                       "1, 2"),
                       Variant::FromDate(FCompetInicial));
  progresso->ConfigurarProgressoParcial(*q, "Carregando Funcionários, Aguarde...");
  progresso->ConfigurarProgressoTotal(*q, "Aguarde, Carregando Funcionários...");
  nClientDataSet.DisableControls();
  try {
    for (q->First(); !q->Eof(); q->Next()) {
      nClientDataSet.Append();
      nClientDataSet.FieldByName("CodigoEmpresa")->SetAsInteger(q->Fields(0)->AsInteger());
      nClientDataSet.FieldByName("CodigoFuncContr")->SetAsInteger(q->Fields(1)->AsInteger());
      nClientDataSet.FieldByName("CompetIni")->SetAsDateTime(FCompetInicial);
      // The row is posted with only company, contract and initial competence. That is possible
      // because Executar has switched the required fields off.
      nClientDataSet.Post();
      progresso->IncProgressoTotal();
    }
  } catch (...) {
    // The controls have to be enabled again before the error goes on, or the grid would stay
    // frozen.
    nClientDataSet.EnableControls();
    throw;
  }
  nClientDataSet.First();
  nClientDataSet.EnableControls();
}

// The order matters: the parameters feed the queries, the notices use the cursor of the history
// query, and the required fields stay off just while the list is loaded. The buttons come last
// because enabling deletion depends on whether rows were loaded.
void TnmoxDPLancamentoFaixaRemun::Executar() {
  TnDMDovodOrozaTab::Executar();
  CarregarParametros();
  ConfigurarCamposRequeridos(false);
  CarregarHistoricoSuperiorACompetInicial();
  ExibirMensagemHistoricoSuperior();
  CarregarCursor();
  ConfigurarCamposRequeridos(true);
  HabilitarBotaoSalvarExcluir();
  HabilitarBotaoCancelar(true);
}

// True means the contract may receive a band. The company is ignored, as the set was loaded for
// one company only.
bool TnmoxDPLancamentoFaixaRemun::HistoricoOk(int, int contrato) const {
  return historicoSuperior_.find(contrato) == historicoSuperior_.end();
}

// The opposite sense of HistoricoOk: true means the contract must be refused.
bool TnmoxDPLancamentoFaixaRemun::FuncIndevido(int, int contrato) const {
  return indevidos_.find(contrato) != indevidos_.end();
}

// Stops at the first field that fails, in the order the fields were declared. Text made only of
// blanks counts as empty, while a zero counts as filled in.
void TnmoxDPLancamentoFaixaRemun::ValidarCampos(TnClientDataSet& ds) {
  for (int i = 0; i < ds.FieldCount(); ++i) {
    TField& f = *ds.Fields(i);
    if (f.Required && (f.IsNull() || Trim(f.AsString()).empty()))
      throw EnField(f, "O campo '" + f.DisplayLabel + "'" + " não pode ser Nulo!");
    // Tested whether or not the field is required. An empty end is accepted, and so is one equal
    // to FCompetInicial; only an earlier date is refused.
    if (UpperCase(f.FieldName()) == "COMPETFIM" && !f.IsNull() && f.AsDateTime() < FCompetInicial)
      throw EnField(f, "A Competência Final não pode ser menor que a Inicial!");
  }
}

// Shared by the grid, before a row is posted, and by SugerirValores, which calls it for each row
// it fills. The field check comes first, so a blank contract is not looked up in the sets while
// that field is required.
void TnmoxDPLancamentoFaixaRemun::AntesGravarLinha(TnClientDataSet& ds) {
  ValidarCampos(ds);
  const int empresa = ds.FieldByName("CodigoEmpresa")->AsInteger();
  const int contrato = ds.FieldByName("CodigoFuncContr")->AsInteger();
  if (!HistoricoOk(empresa, contrato))
    throw EnField(*ds.FieldByName("CodigoFuncContr"),
                  "O Funcionário Possuí Histórico Superior ou igual a Competência Inicial Informada!.");
  if (FuncIndevido(empresa, contrato))
    throw EnField(*ds.FieldByName("CodigoFuncContr"),
                  "Funcionário Inválido, Verifique! \r"
                  "-Verifique se a Data de admissão é superior a Data Inicial do histórico.\r"
                  "-Verifique se o Funcionário possuí histórico superior a Data Inicial do Histórico.");
}

void TnmoxDPLancamentoFaixaRemun::DepoisGravarLinha(TnClientDataSet& ds) {
  // The row just saved becomes the source of the next suggestion, replacing the previous one even
  // where a value is zero.
  FCodigoEventoOld = ds.FieldByName("CodigoEvento")->AsInteger();
  FValorAvaliadoOld = ds.FieldByName("Avaliar")->AsInteger();
  FValorRemunOld = ds.FieldByName("FaixaRemuneracao")->AsFloat();
  HabilitarBotaoSalvarExcluir();
  HabilitarBotaoCancelar(true);
  // Saving the first row, the lowest contract because of the index, spreads its values over the
  // list. sugerindo_ keeps the posts made by that spreading from starting another one.
  if (!sugerindo_ && ds.RecNo() == 1 && !Trim(Param("pSugerirValor")).empty()) SugerirValores();
}

// Works in two ways: when employees are typed in it fills only the row being edited, and with a
// loaded list it goes through the rows after the current one.
void TnmoxDPLancamentoFaixaRemun::SugerirValores() {
  const std::string opcoes = Trim(Param("pSugerirValor"));
  // Fills a field only if its option is ticked, a value above zero is remembered and the field is
  // still zero or empty. With 50 remembered as the event, a row without an event gets 50 and a row
  // with 60 keeps it.
  auto preencher = [&](TnClientDataSet& ds) {
    if (BitLigado(opcoes, 1) && FCodigoEventoOld > 0 && ds.FieldByName("CodigoEvento")->AsInteger() == 0)
      ds.FieldByName("CodigoEvento")->SetAsInteger(FCodigoEventoOld);
    if (BitLigado(opcoes, 2) && FValorAvaliadoOld > 0 && ds.FieldByName("Avaliar")->AsInteger() == 0)
      ds.FieldByName("Avaliar")->SetAsInteger(FValorAvaliadoOld);
    if (BitLigado(opcoes, 3) && FValorRemunOld > 0 && ds.FieldByName("FaixaRemuneracao")->AsFloat() == 0)
      ds.FieldByName("FaixaRemuneracao")->SetAsFloat(FValorRemunOld);
  };
  if (FOpcaoInsercao == TnTipoFuncionario::tnInformar) {
    // Only a row being typed takes the values.
    if (nClientDataSet.State() != TDataSetState::dsBrowse) preencher(nClientDataSet);
    return;
  }
  // Remembers the row the user was on, so that the cursor can return to it after the walk, even
  // after an error.
  const int atual = nClientDataSet.RecNo();
  std::unique_ptr<TnFraProgresso> progresso;
  if (nClientDataSet.RecordCount() > 1) {
    progresso = CriarProgresso(this);
    progresso->MostrarSimples();
    progresso->ConfigurarProgressoTotal(nClientDataSet, "Aguarde, Sugerindo Valor para os demais Funcionários...");
  }
  sugerindo_ = true;
  nClientDataSet.DisableControls();
  try {
    // Goes back to the starting row and steps once, so that row and those before it are not
    // changed. The filling does not touch CodigoFuncContr, the index field, so the rows keep their
    // places during the walk.
    for (nClientDataSet.SetRecNo(atual), nClientDataSet.Next(); !nClientDataSet.Eof(); nClientDataSet.Next()) {
      // With some options not ticked, a row may still lack values after the filling. The
      // requirement is lifted so that it can be stored, and ValidarDadosFaixaRemun catches what is
      // still missing at the time of saving.
      ConfigurarCamposRequeridos(false);
      nClientDataSet.Edit();
      preencher(nClientDataSet);
      AntesGravarLinha(nClientDataSet);
      nClientDataSet.Post();
      ConfigurarCamposRequeridos(true);
      if (progresso) progresso->IncProgressoTotal();
    }
  } catch (...) {
    // A row left in edit state is cancelled before the cursor moves, so its partial values are
    // dropped. Rows posted before the error keep the suggested values.
    if (nClientDataSet.State() != TDataSetState::dsBrowse) nClientDataSet.Cancel();
    ConfigurarCamposRequeridos(true);
    nClientDataSet.SetRecNo(atual);
    nClientDataSet.EnableControls();
    sugerindo_ = false;
    throw;
  }
  nClientDataSet.SetRecNo(atual);
  nClientDataSet.EnableControls();
  sugerindo_ = false;
}

// Needed although rows are checked when posted, because loaded and suggested rows can be stored
// incomplete.
void TnmoxDPLancamentoFaixaRemun::ValidarDadosFaixaRemun() {
  nClientDataSet.DisableControls();
  try {
    for (nClientDataSet.First(); !nClientDataSet.Eof(); nClientDataSet.Next()) ValidarCampos(nClientDataSet);
  } catch (...) {
    // The cursor is not moved on an error, so the grid shows the row that has to be corrected.
    nClientDataSet.EnableControls();
    throw;
  }
  nClientDataSet.First();
  nClientDataSet.EnableControls();
}

void TnmoxDPLancamentoFaixaRemun::InserirNovoHistoricoFaixaRemun() {
  auto progresso = CriarProgresso(this);
  progresso->MostrarSimples();
  progresso->ConfigurarProgressoTotal(nClientDataSet, "Aguarde, Inserindo novo Histórico de Faixa Remuneração...");
  std::vector<std::vector<Variant>> linhas;
  // Runs parallel to linhas: the same index gives the contract number to name when that row fails.
  std::vector<int> contratos;
  linhas.reserve(static_cast<std::size_t>(nClientDataSet.RecordCount()));
  nClientDataSet.DisableControls();
  for (nClientDataSet.First(); !nClientDataSet.Eof(); nClientDataSet.Next()) {
    // The end is the one optional column here; an open band is written with a null end.
    const TField* fim = nClientDataSet.FieldByName("CompetFim");
    linhas.push_back({nClientDataSet.FieldByName("CodigoEmpresa")->AsInteger(),
                      nClientDataSet.FieldByName("CodigoFuncContr")->AsInteger(),
                      Variant::FromDate(nClientDataSet.FieldByName("CompetIni")->AsDateTime()),
                      fim->IsNull() ? Variant::Null() : Variant::FromDate(fim->AsDateTime()),
                      nClientDataSet.FieldByName("CodigoEvento")->AsInteger(),
                      IntToStr(nClientDataSet.FieldByName("Avaliar")->AsInteger()),
                      nClientDataSet.FieldByName("FaixaRemuneracao")->AsFloat()});
    contratos.push_back(nClientDataSet.FieldByName("CodigoFuncContr")->AsInteger());
  }
  nClientDataSet.First();
  nClientDataSet.EnableControls();

  // All rows in one transaction; on a failure nothing stays and the grid is
  // kept as it was, so the save can be repeated.
  TTransacao transacao;
  // Declared outside the savepoint block so that the message outlives it and can decide what
  // follows.
  std::string erro;
  {
    // Leaving the block without Liberar undoes the failed batch, which lets the transaction go on
    // with the row-by-row search below.
    TSavePoint todas;
    try {
      ExecutarSQLLote(kInsertFaixa, linhas);
      todas.Liberar();
    } catch (const std::exception& e) {
      erro = e.what();
    }
  }
  // If each row succeeds alone, the message of the batch is kept as it was.
  if (!erro.empty()) {
    // Which row fails: each on its own, undone afterwards with the rest.
    for (std::size_t i = 0; i < linhas.size(); ++i) {
      TSavePoint linha;
      try {
        ExecutarSQLDireto(kInsertFaixa, Variant(linhas[i]));
        // Keeps the row in place while the later ones are tried, so a row that fails only because
        // of an earlier one in the list is also found.
        linha.Liberar();
      } catch (const std::exception& e) {
        erro = "Funcionário " + IntToStr(contratos[i]) + ": " + e.what();
        break;
      }
    }
    MsgTree(ntMsgErro, "Ocorreu um erro durante a inserção dos dados. " + erro);
    MsgTree(ntMsgAviso, "Nenhum registro foi gravado; a lista foi mantida para ser gravada novamente.");
    // Leaves with the transaction uncommitted, which also undoes the rows accepted during the
    // search. actGravarExecute catches this exception, as the user has already been told in the
    // notice tree.
    throw EAbort();
  }
  transacao.Commit();
  progresso->IncProgressoTotal(static_cast<long long>(linhas.size()));
  MsgTree(ntMsgConfirmacao, "Operação realizada com sucesso, Foram inseridos " + IntToStr(static_cast<int>(linhas.size())) +
                                " Registro(s).");
}

// Saves in three steps: post the open row, validate the whole grid, insert. Only the last one is
// inside the try, so a validation error goes straight to the user and nothing is written.
void TnmoxDPLancamentoFaixaRemun::actGravarExecute(void* sender) {
  TnDMDovodOrozaTab::actGravarExecute(sender);
  // A row still being typed would otherwise be left out; posting it also runs the row checks.
  if (nClientDataSet.State() != TDataSetState::dsBrowse) nClientDataSet.Post();
  ValidarDadosFaixaRemun();
  try {
    InserirNovoHistoricoFaixaRemun();
  } catch (const EAbort&) {
    // Reported in the notice tree; the rows stay for another save.
    SetTemAlteracao(true);
    return;
  }
  // Reached only after the commit, so the list is never emptied while its rows are unsaved.
  LimparCursor();
  DesabilitarBotaoSalvarExcluir();
  HabilitarBotaoCancelar(false);
}

// Drops just the changes to the row being edited; rows already posted stay in the list.
void TnmoxDPLancamentoFaixaRemun::actCancelarExecute(void* sender) {
  TnDMDovodOrozaTab::actCancelarExecute(sender);
  if (nClientDataSet.Active() && nClientDataSet.State() != TDataSetState::dsBrowse) nClientDataSet.Cancel();
}

// Page 0 hides the notice tree and closes both row buttons. Moving to another page brings back
// only the tree; the buttons wait for a run, a new row or a saved one.
void TnmoxDPLancamentoFaixaRemun::DoTabChange(int pagina) {
  if (pagina == 0) {
    if (FActionExcluir) FActionExcluir->Enabled = false;
    HabilitarBotaoCancelar(false);
  }
  SetMsgTreeExibir(pagina != 0);
}

void TnmoxDPLancamentoFaixaRemun::ExcluirRegistro() {
  if (!nClientDataSet.Active() || nClientDataSet.IsEmpty()) return;
  // The answer is the position in the list of buttons, so 0 is "Sim". The row leaves only the
  // list; nothing is deleted from the database.
  if (nMessageDlg("Deseja realmente remover este registro da Lista?", mtConfirmation, {"Sim", "Não"}) == 0)
    nClientDataSet.Delete();
}

PL_REGISTER_CLASS(TnmoxDPLancamentoFaixaRemun);

}  // namespace staffdesk
