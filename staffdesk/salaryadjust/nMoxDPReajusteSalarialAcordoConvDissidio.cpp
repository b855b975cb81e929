/*
 * Runs the salary adjustment of a collective agreement from one screen: the chosen agreement fills
 * the dependent items, ValidarDado copies the items into fields, and DoProcess removes
 * adjustments, generates a draft batch or opens a pending one. The draft itself belongs to lote_,
 * which loads and shows it and calls back here when its data changes. Look-up conditions are kept
 * in filtros_ by item alias and rebuilt whenever an agreement, a batch or a batch company changes.
 * DoProcess works from fields, so the items must have been read by ValidarDado before it starts.
 * On the cloud there are no dialogs, batch buttons or notice list.
 */
#include "staffdesk/salaryadjust/nMoxDPReajusteSalarialAcordoConvDissidio.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/salaryhistory/nMoxTabSalPercSQL.h"

using namespace pl;

namespace staffdesk {

namespace {

// Blank or non-numeric text gives the default, and so does a list: "3;5" with default 0 yields 0.
// Callers use this to tell one typed code from an empty item or a multiple selection.
int Inteiro(std::string_view texto, int padrao) { return StrToIntDef(Trim(texto), padrao); }

}  // namespace

void TnMoxDPReajusteSalarialAcordoConvDissidio::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                                 const TnNotifyEvent& e) {
  // The wizard and the work area are named by text, so renaming either class without changing
  // these strings still compiles but breaks the link.
  TnAction& a = NovaAction(c, l, e);
  a.Category = "00 Áreas de Trabalho\\01 Dissídio\\01 Cadastro do Dissídio";
  a.SetCaption("Utilitário de Reajuste Salarial Acordo, Convenção e Dissídio Coletivo");
  a.MenuIndex = 40;
  a.ClassWizard = "TnMoxDPWizardDissidio";
  a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoDissidio";
}

// The aliases are the keys that Param, Item and filtros_ use below, so a renamed alias must be
// changed in all those places. Items with ExprEnabled IGUAL(0,1) can't be typed into, as the
// condition is never true; PegarDadosDissidio and PegarDissidioLote fill them. The values of
// pTipoReajuste go straight into FTipoReajuste, where 0 removes and 1 adjusts; a third value, 4,
// is set only by DoProcess.
const ParamItemDef TnMoxDPReajusteSalarialAcordoConvDissidio::Form[] = {
    {.Alias = "pCodigoEmpresaLote", .Caption = "Lote Empresa Reajuste", .Dicionario = "CODIGOEMPRESA",
     .ConsultMultSelect = true, .CaptionSeparador = "Lote do Dissídio", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoLote", .Caption = "Lote Reajustes Pendentes", .Dicionario = "CODIGOREAJUSTESALCONF",
     .Tipo = TnTipoValor::Inteiro, .ExprRequired = "DIFERENTE(PCODIGOEMPRESALOTE, \"\")"},
    {.Alias = "pCodigoSindDissidioLote", .Caption = "Lote Dissídio", .Dicionario = "CODIGOSINDDISSIDIO",
     .Hint = "Selecione caso queira editar/efetivar Lote anterior ainda não efetivado/pendente",
     .Tipo = TnTipoValor::Inteiro, .ExprEnabled = "IGUAL(0,1)", .ExprClear = "VAZIO(pCodigoLote)"},
    {.Alias = "pCodigoSindDissidio", .Caption = "Código Dissídio", .Dicionario = "CODIGOSINDDISSIDIO",
     .Requerid = true, .CaptionSeparador = "Dissídio Coletivo/Convenção/Acordo", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoSind", .Caption = "Código Sindicato", .Dicionario = "CODIGOSIND", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo, .ExprEnabled = "IGUAL(0,1)"},
    {.Alias = "pPercentualGeral", .Caption = "Percentual geral Dissídio", .Dicionario = "DICVALOR4",
     .Hint = "Percentual geral a aplicar no salário de funcionários mais antigos", .Tipo = TnTipoValor::Decimal,
     .ExprEnabled = "IGUAL(0,1)"},
    {.Alias = "pDiaCalcPerc", .Caption = "Dia(s) considerar admissão", .Dicionario = "DICSTR10",
     .Hint = "Número mínimo de dias para considerar admitidos na competênia", .Tipo = TnTipoValor::Texto},
    {.Alias = "pDataAlteracao", .Caption = "Data Alteração", .Dicionario = "DICDATA", .CtrlType = ntcActData,
     .Hint = "Informe a data de alteração, Filtro para processamento dos funcionários", .Requerid = true},
    {.Alias = "pDataEfeito", .Caption = "Data Efeito", .Dicionario = "DICDATAEFEITOSAL", .CtrlType = ntcActData},
    {.Alias = "pTipoReajuste", .Caption = "Tipo", .CtrlType = ntcComboBox, .CtrlNameValues = "Remover=0; Reajustar=1",
     .Requerid = true, .Value = "1", .CaptionSeparador = "Geração de Lote", .ExprValue = "1"},
    {.Alias = "pCodigoMotivo", .Caption = "Motivo", .Dicionario = "CODIGOMOTIVO", .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pAplicar", .Caption = "Aplicar Sobre", .CtrlType = ntcCheckListBox,
     .CtrlNameValues = "Salário=1;Antecipação=2;Complemento=3",
     .Hint = "Indica se o reajuste será aplicado sobre quais campos do histórico de salário", .Requerid = true,
     .Value = "1;2;3"},
    {.Alias = "pIntegrar", .Caption = "Integrar", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Individual=1;Todos ao Salário=2",
     .Hint = "Definirá a forma como será gravado o reajuste no destino (novo histórico) se vai agrupar o não os valores",
     .Requerid = true, .Value = "1"},
    {.Alias = "pConsiderarNormativo", .Caption = "Considerar Normativo", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Sempre=1;Somente quando menor=2;Não Considerar=3",
     .Hint = "Algumas convenções determinam que os valores somente poderão ser aplicados para funcionários que estejam "
             "com valores inferiores ao salário normativo básico, então, de acordo com o parâmetro o sistema deverá "
             "gerar o novo valor",
     .Requerid = true, .Value = "1"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoEstab", .Caption = "Estabelecimentos", .Dicionario = "CODIGOESTAB", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pClassifOrgan", .Caption = "Organogramas", .Dicionario = "CLASSIFORGAN", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Caption = "Funcionários", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoProfTipoAula", .Caption = "Tipos de Aula", .Dicionario = "CODIGOPROFTIPOAULA",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoTipoContr", .Caption = "Tipos de Contrato", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
};

std::span<const ParamItemDef> TnMoxDPReajusteSalarialAcordoConvDissidio::FormParams() const { return Form; }

// Wires lote_ to this page. The callbacks hold this, and nDatasource points at the data set inside
// lote_, so this object must stay at its address for as long as lote_ can call it.
void TnMoxDPReajusteSalarialAcordoConvDissidio::DataModuleCreate() {
  TnDMDovodOrozacxTab::DataModuleCreate();
  Abas().SetActionGravar(true);
  Abas().SetActionCancelar(true);
  // Each company of a run and each batch action commits on its own.
  SetNaoCriarTrans(true);
  lote_.AdmissaoNoEfeito = true;
  lote_.Recarregar = [this] { CarregarDadosRascunho(); };
  // The company look-up is built from the rows of REAJUSTESALCONF, so deleting a batch can take a
  // company out of it; both conditions are therefore built again.
  lote_.AposExcluirLote = [this] {
    MontarFiltroEmpresaLote();
    MontarFiltroCodigoLote();
  };
  lote_.AoAlterar = [this](bool v) { SetTemAlteracao(v); };
  lote_.CriarCampos();
  nDatasource = &lote_.Dados();
}

void TnMoxDPReajusteSalarialAcordoConvDissidio::AntesConfigurar(TnFrmVisual& form) {
  TnDMDovodOrozacxTab::AntesConfigurar(form);
  SetMsgTreeExibir(true);
}

// Brings the items, the look-up conditions and the grid into line with the values the form opens
// with, since no change event has yet done so for them.
void TnMoxDPReajusteSalarialAcordoConvDissidio::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOrozacxTab::DepoisConfigurar(form);
  MontarFiltroEmpresaLote();
  MontarFiltroCodigoLote();
  PegarDissidioLote();
  MontarFiltro("pCodigoSindDissidio", "pCodigoSind", "CODIGOSINDDISSIDIO", Param("pCodigoSindDissidio"));
  PegarDadosDissidio();
  // Comes after the agreement has filled its items, so that this filling doesn't count as an edit
  // and raise the question about unsaved changes.
  SetTemAlteracao(false);
  if (!EhCloud()) lote_.CriarBotoes(form);
  lote_.ConfigurarGrade(form);
  Abas().SetActionCancelar(false);
  lote_.AtualizarActions();
  if (TnToolButton* b = GetToolBtnSalvar()) b->Visible = false;
}

// --- agreement and batch --------------------------------------------------------------------

void TnMoxDPReajusteSalarialAcordoConvDissidio::PegarDadosDissidio() {
  // Code 0 stands for no agreement, and the items that depend on one are emptied. With a code, the
  // row of SINDDISSIDIO overwrites percentage, union, days and both dates, including what was
  // typed in them; a code without a row leaves the items as they are.
  FCodigoDissidio = Inteiro(Param("pCodigoSindDissidio"), 0);
  if (FCodigoDissidio == 0) {
    for (const char* a : {"pCodigoSindDissidio", "pPercentualGeral", "pCodigoSind", "pDataAlteracao", "pDataEfeito"})
      if (!Param(a).empty()) Item(a).Clear();
    return;
  }
  auto ds = ExecutarSQL(" SELECT *    FROM SINDDISSIDIO   WHERE CODIGOSINDDISSIDIO = " + ValorParaSQL(FCodigoDissidio));
  if (ds->Eof() || FCodigoDissidio <= 0) return;
  // A null date becomes 0, which the tests below read as "no date".
  auto data = [&](const char* campo) { return ds->FieldByName(campo)->IsNull() ? 0.0 : ds->FieldByName(campo)->AsDateTime(); };
  auto texto = [&](const char* campo) { return ds->FieldByName(campo)->IsNull() ? std::string() : ds->FieldByName(campo)->AsString(); };
  FDataDissidio = data("DATABASECALC");
  Item("pPercentualGeral").SetValue(texto("PERCAJUSTESAL"));
  Item("pCodigoSind").SetValue(texto("CODIGOSINDICATO"));
  Item("pDiaCalcPerc").SetValue(texto("DIACONSIDERAR"));
  // Dates are brought to the first day of their month: 17 May becomes 1 May. The effect date comes
  // from DATABASECALC, not from DATAALTERACAO.
  if (data("DATAALTERACAO") > 0) Item("pDataAlteracao").SetAsDate(StartOfTheMonth(data("DATAALTERACAO")));
  else Item("pDataAlteracao").Clear();
  if (FDataDissidio > 0) Item("pDataEfeito").SetAsDate(StartOfTheMonth(FDataDissidio));
  else Item("pDataEfeito").Clear();
  FCompIniDissidio = data("COMPETINI");
}

// Shows which agreement a pending batch belongs to. CarregarDadosRascunho later reads that item to
// load the batch, so it has to be filled whenever pCodigoLote is set.
void TnMoxDPReajusteSalarialAcordoConvDissidio::PegarDissidioLote() {
  const int lote = Inteiro(Param("pCodigoLote"), 0);
  if (lote <= 0) return;
  auto ds = ExecutarSQL("SELECT DISTINCT          CODIGOSINDDISSIDIO     FROM REAJUSTESALCONF    WHERE CODIGOREAJUSTESALCONF = " +
                        IntToStr(lote));
  if (!ds->Eof()) Item("pCodigoSindDissidioLote").SetValue(ds->FieldByName("CODIGOSINDDISSIDIO")->AsString());
}

// Sets the look-up condition of the item filho from the value of the item pai. It acts only when
// pai holds a single positive number; with an empty value, or a list such as "3;5", it returns and
// the condition already stored for filho stays in force.
void TnMoxDPReajusteSalarialAcordoConvDissidio::MontarFiltro(std::string_view pai, std::string_view filho,
                                                            std::string_view coluna, std::string_view valor) {
  std::string clausula(Trim(FilterInterval(coluna, Trim(valor), tiNumeric, 0, false)));
  if (Trim(valor).empty() || Inteiro(Param(pai), 0) <= 0) return;
  // Batch look-ups are limited to batches that come from an agreement; the union look-up has no
  // need of this, as its condition already names one agreement.
  if (!SameText(filho, "pCodigoSind")) clausula = "(CODIGOSINDDISSIDIO > 0) AND (" + clausula + ")";
  filtros_[std::string(filho)] = clausula;
}

// Narrows the batches to one company. For a list of companies MontarFiltro changes nothing, and
// the condition written by MontarFiltroEmpresaLote stands, which is why callers run that one
// first.
void TnMoxDPReajusteSalarialAcordoConvDissidio::MontarFiltroCodigoLote() {
  MontarFiltro("pCodigoEmpresaLote", "pCodigoLote", "CODIGOEMPRESA", Param("pCodigoEmpresaLote"));
}

// Offers only companies that have a batch from an agreement: rows for companies 3 and 5 give the
// list "3;5", which FilterInterval turns into a condition. It also resets the condition of
// pCodigoLote, with the chosen companies or, if none is chosen, for all agreement batches.
void TnMoxDPReajusteSalarialAcordoConvDissidio::MontarFiltroEmpresaLote() {
  auto ds = ExecutarSQL("SELECT DISTINCT CODIGOEMPRESA   FROM REAJUSTESALCONF  WHERE CODIGOSINDDISSIDIO > 0");
  std::string lista;
  for (ds->First(); !ds->Eof(); ds->Next()) lista += (lista.empty() ? "" : ";") + ds->Fields(0)->AsString();
  if (lista.empty()) lista = "-9999";
  // "-9999" is no selection text: the condition is written as it stands, so that no company matches.
  filtros_["pCodigoEmpresaLote"] =
      lista == "-9999" ? "CodigoEmpresa = -9999" : Trim(FilterInterval("CodigoEmpresa", lista, tiNumeric, 0, false));
  const std::string empresas(Trim(Param("pCodigoEmpresaLote")));
  filtros_["pCodigoLote"] = empresas.empty() ? "(CODIGOSINDDISSIDIO > 0)"
                                             : "(CODIGOSINDDISSIDIO > 0) AND (" +
                                                   FilterInterval("CodigoEmpresa", empresas, tiNumeric, 0, false) + ")";
}

std::string TnMoxDPReajusteSalarialAcordoConvDissidio::ConsultFiltroAdic(std::string_view alias) const {
  auto it = filtros_.find(std::string(alias));
  return it == filtros_.end() ? std::string() : it->second;
}

// Keeps the linked items in step. Choosing a batch narrows the companies to those in it and shows
// its agreement; choosing companies rebuilds both batch look-ups, which replaces that narrowing.
void TnMoxDPReajusteSalarialAcordoConvDissidio::npqDovodOrozaParamChange(TnpqParamItem& item) {
  TnDMDovodOrozacxTab::npqDovodOrozaParamChange(item);
  const std::string& a = item.Alias;
  if (SameText(a, "pCodigoSindDissidio")) PegarDadosDissidio();
  if (SameText(a, "pCodigoLote")) {
    MontarFiltro("pCodigoLote", "pCodigoEmpresaLote", "CODIGOREAJUSTESALCONF", Param("pCodigoLote"));
    if (Inteiro(Param("pCodigoLote"), 0) > 0) PegarDissidioLote();
  }
  if (SameText(a, "pCodigoEmpresaLote")) MontarFiltroEmpresaLote();
  if (SameText(a, "pCodigoSindDissidio"))
    MontarFiltro("pCodigoSindDissidio", "pCodigoSind", "CODIGOSINDDISSIDIO", Param("pCodigoSindDissidio"));
}

// The next batch number is the highest one plus 1, so 41 gives 42; with no batch yet the maximum
// is null and numbering starts at 1. Nothing is stored here, so the number isn't taken until rows
// are written with it.
int TnMoxDPReajusteSalarialAcordoConvDissidio::PegarCodigoReajusteSalConf() const {
  auto ds = ExecutarSQL(TnMoxTabSalPercSQL::ConsultarMaxCodigoReajusteSalConf());
  if (ds->RecordCount() == 1 && !ds->Fields(0)->IsNull()) return ds->Fields(0)->AsInteger() + 1;
  return 1;
}

// --- validation and run -------------------------------------------------------------------------

void TnMoxDPReajusteSalarialAcordoConvDissidio::ValidarDado() {
  TnDMDovodOrozacxTab::ValidarDado();
  FCodigoDissidio = Inteiro(Param("pCodigoSindDissidio"), 0);
  if (FCodigoDissidio == 0) throw Exception("Informe o código do Dissídio maior que zero!");
  if (ExecutarSQL("Select t_t.CODIGOSINDDISSIDIO   from SINDDISSIDIO t_t  where t_t.CODIGOSINDDISSIDIO = " +
                  ValorParaSQL(FCodigoDissidio))
          ->Eof())
    throw Exception("Código Dissídio inválido. Revise!");
  // On the cloud, union and percentage are taken from the agreement's row and not from what the
  // items hold. This must come before the copies below, which read the same items.
  if (EhCloud()) {
    const std::string cond = "CODIGOSINDDISSIDIO = " + IntToStr(FCodigoDissidio);
    const Variant sind = nDMSQLDataSet().PegarValorCampo("SINDDISSIDIO", "CODIGOSINDICATO", cond);
    const Variant perc = nDMSQLDataSet().PegarValorCampo("SINDDISSIDIO", "PERCAJUSTESAL", cond);
    Item("pCodigoSind").SetValue(sind.IsClear() ? std::string() : Trim(sind.AsString()));
    Item("pPercentualGeral").SetValue(perc.IsClear() ? std::string() : Trim(perc.AsString()));
  }
  FCodigoEmpresa = Trim(Param("pCodigoEmpresa"));
  FCodigoEstab = Trim(Param("pCodigoEstab"));
  FCodigoFuncContr = Trim(Param("pCodigoFuncContr"));
  FClassifOrgan = Trim(Param("pClassifOrgan"));
  FCodigoSind = Trim(Param("pCodigoSind"));
  FCodigoTipoContr = Trim(Param("pCodigoTipoContr"));
  FDataAlteracao = Param("pDataAlteracao").empty() ? 0 : Item("pDataAlteracao").GetAsDate();
  FCodigoMotivo = Inteiro(Param("pCodigoMotivo"), 0);
  // The defaults apply when an item is blank or not a number. For pDiaCalcPerc, a free text item,
  // "abc" or blank gives 14, while a typed 0 stays 0.
  FConsiderarNormativo = Inteiro(Param("pConsiderarNormativo"), 1);
  FAplicar = Trim(Param("pAplicar"));
  FIntegrar = Inteiro(Param("pIntegrar"), 2);
  FPercentualGeral = StrToFloatDef(Trim(Param("pPercentualGeral")), 0);
  FDiaCalcPerc = Inteiro(Param("pDiaCalcPerc"), 14);
}

// Looks for a pending batch with the same companies, agreement and change date, and returns its
// number if the user agrees to use it. The result is 0 if none is found, if the user declines, on
// the cloud, where no question can be asked, or when a batch is already chosen.
int TnMoxDPReajusteSalarialAcordoConvDissidio::BuscarReajusteConfPorData() {
  if (EhCloud() || Inteiro(Param("pCodigoLote"), 0) >= 1) return 0;
  const std::string clausula = FilterInterval("CODIGOEMPRESA", Trim(Param("pCodigoEmpresa")));
  auto ds = ExecutarSQL(TnMoxTabSalPercSQL::ConsultarEmpresaReajusteSalConfDissidio(
      clausula, Inteiro(Param("pCodigoSindDissidio"), 0), Item("pDataAlteracao").GetAsDate()));
  if (ds->Eof()) return 0;
  // The answer is the index of the button, so 0 is "Sim" and any other result goes on to a new
  // batch.
  if (nMessageDlg("Existe um histórico de alteração Salarial com as mesmas caracteristicas dos parâmetros atuais "
                  "aguardando efetivação. \n\rDeseja utilizar o existente",
                  mtConfirmation, {"Sim", "Não"}, 0, 1) != 0)
    return 0;
  return ds->FieldByName("CODIGOREAJUSTESALCONF")->AsInteger();
}

// The type is read again at each run because DoProcess may have changed it to 4 in the one before.
void TnMoxDPReajusteSalarialAcordoConvDissidio::Executar() {
  FTipoReajuste = Inteiro(Param("pTipoReajuste"), 1);
  TnDMDovodOrozacxTab::Executar();
  if (FTipoReajuste != 0) {
    if (const int lote = BuscarReajusteConfPorData(); lote > 0) {
      // Accepting the pending batch only selects it and ends this run. With pCodigoLote filled,
      // the next run skips the question and DoProcess opens that batch instead of generating
      // another.
      Item("pCodigoLote").SetValue(IntToStr(lote));
      PegarDissidioLote();
      throw EAbort();
    }
  }
  // Notices of an earlier run must go first, or the IsEmpty test below would count them as lines
  // of this one.
  FnAviso.LimparTodosOsAvisos();
  DoProcess();
  // Only a run that left no line at all says that nobody was found.
  if (!EhCloud()) {
    if (FnAviso.IsEmpty() && lote_.Dados().IsEmpty()) FnAviso.AddInformacao("Nenhum funcionário Encontrado.");
    FnAviso.Listar(GetMsgTreeLista());
  }
}

// Runs the removal, the generation or the opening of a batch, then loads the draft. If the user
// doesn't confirm over unsaved changes, only the look-up conditions are rebuilt.
void TnMoxDPReajusteSalarialAcordoConvDissidio::DoProcess() {
  FCodigoReajusteSalConf = PegarCodigoReajusteSalConf();
  if (ConfirmaAlteracoes()) {
    // A chosen batch overrides the selected type: 4 matches neither branch below, so nothing is
    // removed or generated and the batch is just loaded. That is also why it needs no reason code.
    if (Inteiro(Param("pCodigoLote"), 0) > 0) FTipoReajuste = 4;
    if (FCodigoMotivo == 0 && FTipoReajuste != 4) throw Exception("Código do Motivo Inválido!");
    // Stays set if a step throws, and is cleared only once the draft has been loaded.
    SetTemAlteracao(true);
    try {
      CarregarEmpresa();
      CarregarFuncionario();
      CarregarEscala();
      if (FCodigoEmpresa.empty()) throw Exception("Informe uma empresa para continuar!");
      // The run reads each salary in force with its employee; the removal walks them all.
      if (FTipoReajuste == 0) CarregarFuncSalario();
      CarregarNormativo();
      CarregarFuncContratoProf();
      if (FTipoReajuste == 0) RemoverDados();
      else if (FTipoReajuste == 1) {
        // Must run before the hand-over to lote_, because it works with these lists. The moves
        // leave FListaSeq, FRascunho and FDescricoesSalario to lote_, so nothing after this point
        // may rely on their contents here.
        ReajustarSalario();
        // The draft rows just written take their sequences from the same list.
        if (FListaSeq) lote_.UsarSequencias(std::move(FListaSeq));
        if (FRascunho) lote_.UsarRascunho(std::move(FRascunho), std::move(FDescricoesSalario));
      }
      CarregarDadosRascunho();
      SetTemAlteracao(false);
    } catch (...) {
      // The cursors are released on both ways out, and the exception goes on to the caller.
      LiberarCursores();
      throw;
    }
    LiberarCursores();
  }
  MontarFiltroEmpresaLote();
  MontarFiltroCodigoLote();
}

// Loads the chosen batch, or else the one numbered by the last run. With pCodigoLote at 57, batch
// 57 is loaded with the agreement in pCodigoSindDissidioLote; with it blank,
// FCodigoReajusteSalConf and FCodigoDissidio are used. The last argument of Carregar tells the two
// cases apart. It is also the Recarregar callback, so it reads the items anew at each call.
void TnMoxDPReajusteSalarialAcordoConvDissidio::CarregarDadosRascunho() {
  int lote = FCodigoReajusteSalConf;
  int dissidio = FCodigoDissidio;
  const int loteParam = Inteiro(Param("pCodigoLote"), 0);
  if (loteParam > 0) {
    lote = loteParam;
    dissidio = Inteiro(Param("pCodigoSindDissidioLote"), 0);
  }
  lote_.DataDescricao = FDataAlteracao;
  lote_.Carregar(dissidio, lote, Trim(Param("pCodigoEmpresaLote")),
                 Trim(Param("pDataEfeito")).empty() ? 0 : Item("pDataEfeito").GetAsDate(), loteParam > 0);
}

// Empties the draft held on screen and clears the change mark, so that leaving the page or
// starting a run afterwards has no pending edit to ask about.
void TnMoxDPReajusteSalarialAcordoConvDissidio::actCancelarExecute(void* sender) {
  TnDMDovodOrozacxTab::actCancelarExecute(sender);
  if (nDatasource && nDatasource->Active()) nDatasource->EmptyDataSet();
  SetTemAlteracao(false);
}

// --- wizard page ---------------------------------------------------------------------------------

void TnMoxDPReajusteSalarialAcordoConvDissidio::Show() {
  if (EhCloud() || !FWizardControl) return;
  const Variant v = FWizardControl->GetValor("CODIGOSINDDISSIDIO");
  if (v.IsClear()) return;
  int codigo = 0;
  if (TryStrToInt(Trim(v.AsString()), codigo) && codigo > 0) Item("pCodigoSindDissidio").SetValue(IntToStr(codigo));
}

// The exception keeps the wizard from leaving the page while the user hasn't agreed to go on over
// unsaved changes.
void TnMoxDPReajusteSalarialAcordoConvDissidio::Hide() {
  if (!ConfirmaAlteracoes()) throw EAbort();
}

PL_REGISTER_CLASS(TnMoxDPReajusteSalarialAcordoConvDissidio);

}  // namespace staffdesk
