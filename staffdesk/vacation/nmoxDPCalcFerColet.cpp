/*
 * Runs collective vacations, or several receipts at once, for the companies and contracts chosen
 * in a form. Form events suggest dates and lock filters that exclude each other, and ValidarDado
 * refuses bad input before anything is written. DoProcess then fixes the vacation period, checks
 * the payroll competences, deletes and includes receipts in one transaction or calculates the
 * existing ones, and last recalculates the month's payroll. Dates, the shared receipt record and
 * the list of payrolls to redo travel between these steps in members, so their order matters. A
 * non-empty FResumoGravado tells the later steps that the receipts were committed.
 */
#include "staffdesk/vacation/nmoxDPCalcFerColet.h"

#include <nlohmann/json.hpp>

#include "platform/core/DateUtils.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/calculation/CalculoRegras.h"
#include "staffdesk/frame/NotificacoesCalculo.h"
#include "staffdesk/frame/Substitutos.h"
#include "staffdesk/vacation/SubstitutosFerias.h"
#include "staffdesk/vacation/nMoxDadosFeriasColetiva.h"
#include "wagebase/payroll-records/FuncoesEscalaFerias.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace staffdesk {

namespace {

// With a processing group filled in, the filters that carry this expression are cleared, since the
// group takes their place.
constexpr const char* kGrupoLimpa = "NOT(VAZIO(CODIGOGRUPOPROC))";
// Branches, organisation units, unions and contract types stay open while neither a group nor
// single contracts are chosen.
constexpr const char* kFiltroEnabled = "AND([VAZIO(CODIGOGRUPOPROC),VAZIO(FUNCS)])";
// Single contracts can be picked when no branch, unit or group is set and the company selection
// type is 0 or 1.
constexpr const char* kFuncsEnabled =
    "AND([VAZIO(ESTABS),VAZIO(ORGANS),VAZIO(CODIGOGRUPOPROC),"
    "IN(EXTERNO(\"TIPOSELECAOEMPRESA\",[EMPRESAS]),[0,1])])";
constexpr const char* kFuncsClear = "OR([NOT(VAZIO(CODIGOGRUPOPROC)),NOT(VAZIO(ESTABS))])";

// The filters a processing group replaces. npqDovodOrozaParamChange locks and clears them all when
// a group is entered.
const char* const kFiltros[] = {"Empresas", "Estabs", "Organs", "Funcs", "Sinds", "TiposContrs"};

}  // namespace

// The aliases are the link between the form and the code: Item and Param look them up as strings
// and the expressions name them in capitals, so a renamed alias must be changed in all three
// places.
const pl::ParamItemDef TnmoxDPCalcFerColet::Form[] = {
    {.Alias = "TipoColet",
     .Caption = "Tipo",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Incluir e Calcular=1;Somente Calcular=2;Excluir, Incluir e Calcular=3;Somente Excluir=4",
     .Hint = "Tipo das Coletivas",
     .Requerid = true,
     .Value = "1"},
    {.Alias = "DataInicialFerias",
     .Caption = "Data Inicial das Férias",
     .Dicionario = "DICDATA",
     .Hint = "Data Inicial das Férias",
     .Requerid = true},
    {.Alias = "DataPgto", .Caption = "Data do Pagamento", .Dicionario = "DICDATA", .Hint = "Data do Pagamento",
     .Requerid = true},
    {.Alias = "DataAviso", .Caption = "Data do Aviso", .Dicionario = "DICDATA", .Hint = "Data do Aviso de Férias",
     .Requerid = true},
    {.Alias = "DiasFerias", .Caption = "Dias de Férias", .Dicionario = "DICINTEIRO2", .Hint = "Dias de Férias",
     .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "DiasAbono", .Caption = "Dias de Abono", .Dicionario = "DICINTEIRO2", .Hint = "Dias de Abono",
     .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "DataSolicAbono", .Caption = "Data Solicitação Abono", .Dicionario = "DICDATA",
     .Hint = "Data Solicitação Abono"},
    {.Alias = "pCodigoSind",
     .Caption = "Sindicato Datas a Desconsiderar",
     .Dicionario = "CodigoSind",
     .Consult = "nMoxDCReciboFeriasDataDescon",
     .Hint = "Datas a Desconsiderar"},
    {.Alias = "pDiasDescon", .Caption = "Datas Desconsiderar", .Hint = "Datas a Desconsiderar"},
    {.Alias = "DataRetornoFerias", .Caption = "Data Retorno Férias", .Dicionario = "DICDATA",
     .Hint = "Data do Retorno das Férias", .Requerid = true},
    {.Alias = "TpCalc",
     .Caption = "Tipo de Cálculo",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Férias Coletivas=0;Múltiplos Recibos de Férias=1;",
     .Hint = "Tipos de Cálculo",
     .Requerid = true,
     .Value = "0"},
    // An integer, so that a value outside the list reaches the validation; an
// empty value expression would clear the item, so it gives the value back.
    {.Alias = "FormaGeracao",
     .Caption = "Forma Geração",
     .CtrlNameValues = "Licença Remunerada=1;Licença Remunerada Dias de Direito Superior ao Gozo=4;Somente Dias "
                       "Direito=2;Período Negativo=3",
     .Hint = "Forma Geração Férias",
     .Requerid = true,
     .Value = "1",
     .Tipo = pl::TnTipoValor::Inteiro,
     .ExprEnabled = "DIFERENTE(TPCALC,1)",
     .ExprValue = "IF(IGUAL(TPCALC,1),2,FORMAGERACAO)"},
    {.Alias = "PagaUmTerco", .Caption = "Paga 1/3", .Dicionario = "DICSIMNAO", .Hint = "Paga 1/3 de férias",
     .Requerid = true, .Value = "1"},
    {.Alias = "PagaAdto13", .Caption = "Paga Adiantamento de 13º", .Dicionario = "DICSIMNAO",
     .Hint = "Paga Adiantamento de 13º Salário", .Requerid = true, .Value = "0"},
    {.Alias = "DescAdto", .Caption = "Descontar Adiantamentos", .Dicionario = "DICSIMNAO",
     .Hint = "Descontar Adiantamentos", .Requerid = true, .Value = "0"},
    {.Alias = "pIncluirPerAquisSuperior",
     .Caption = "Incluir Períodos Aquisitivo Superior",
     .Dicionario = "DICSIMNAO",
     .Hint = "Incluir períodos aquisitivos para o Funcionário quando os dias de férias é maior que os dias de "
             "direito.",
     .Requerid = true,
     .Value = "0",
     .ExprEnabled = "DIFERENTE(TPCALC,1)",
     .ExprValue = "IF(IGUAL(TPCALC,1),0,PINCLUIRPERAQUISSUPERIOR)"},
    {.Alias = "PagarDobro", .Caption = "Pagar Dobro", .Dicionario = "DICSIMNAO", .Hint = "Pagar Férias em Dobro",
     .Requerid = true, .Value = "0"},
    {.Alias = "DescontParcela", .Caption = "Descontar em Parcelas", .Dicionario = "DICSIMNAO",
     .Hint = "Descontar em Parcelas", .Requerid = true, .Value = "0"},
    {.Alias = "NumeroParcela", .Caption = "Número de Parcelas", .Dicionario = "DICINTEIRO2",
     .Hint = "Número de Parcelas para Desconto em Vale", .Requerid = true, .Value = "0",
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "CompetInicial", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO",
     .Hint = "Mês/Ano de Competência Inicial para Desconto em Parcelas"},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam", .Hint = "Código do Grupo de Processamento"},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas", .ExprEnabled = "VAZIO(CODIGOGRUPOPROC)", .ExprClear = kGrupoLimpa},
    {.Alias = "Estabs", .Caption = "Filiais", .Dicionario = "CODIGOESTAB", .ConsultMultSelect = true,
     .Hint = "Códigos das Filiais", .ExprEnabled = kFiltroEnabled, .ExprClear = kGrupoLimpa},
    {.Alias = "Organs", .Caption = "Organogramas", .Dicionario = "CLASSIFORGAN", .ConsultMultSelect = true,
     .Hint = "Classificações dos Organogramas", .ExprEnabled = kFiltroEnabled, .ExprClear = kGrupoLimpa},
    {.Alias = "Funcs", .Caption = "Contratos", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true,
     .Hint = "Código do Contrato dos Funcionários", .ExprEnabled = kFuncsEnabled, .ExprClear = kFuncsClear},
    {.Alias = "Sinds", .Caption = "Sindicatos", .Dicionario = "CodigoSind", .ConsultMultSelect = true,
     .Hint = "Códigos dos Sindicatos", .ExprEnabled = kFiltroEnabled, .ExprClear = kGrupoLimpa},
    {.Alias = "TiposContrs", .Caption = "Tipos Contratos", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true, .Hint = "Códigos dos Tipos de Contratos dos Funcionários",
     .ExprEnabled = kFiltroEnabled, .ExprClear = kGrupoLimpa},
};

// The table of dates to disregard must exist before DepoisConfigurar hands its address to the
// form.
TnmoxDPCalcFerColet::TnmoxDPCalcFerColet() {
  FGradeDatas.AddField("DATA", pl::ftDate);
  FGradeDatas.CreateDataSet();
}

// Defined in this file because TCalculoFolha and the receipt record are complete types here, as
// deleting them through a unique_ptr requires.
TnmoxDPCalcFerColet::~TnmoxDPCalcFerColet() = default;

// One observer for the whole process, created on the first call. It is returned by reference, so
// assigning to the result installs it, and Calcular consults it before each calculation.
std::function<bool(TCalculoFolha&)>& TnmoxDPCalcFerColet::ObservadorCalculo() {
  static std::function<bool(TCalculoFolha&)> observador;
  return observador;
}

void TnmoxDPCalcFerColet::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                           const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "02 Funcionários\\050 Férias";
  a.SetCaption("Coletivas/Múltiplos Cálculos");
  a.MenuIndex = 30;
  a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoFerias";
}

std::span<const pl::ParamItemDef> TnmoxDPCalcFerColet::FormParams() const { return Form; }

void TnmoxDPCalcFerColet::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // GravarColetivas opens and commits its own transaction, so the base is told not to create one.
  // The payroll recalculation can then fail without undoing receipts already committed.
  SetNaoCriarTrans(true);
}

void TnmoxDPCalcFerColet::DataModuleDestroy() {
  // Normally DepoisExecutareFecharTransacao has released this one; the reset here covers a run
  // that stopped before reaching it.
  FCalculoNormal.reset();
  FCalculo.reset();
  pl::TnDMDovodOroza::DataModuleDestroy();
}

void TnmoxDPCalcFerColet::AfterConstruction() {
  pl::TnDMDovodOroza::AfterConstruction();
  ConfigurarParametrosCloud();
}

void TnmoxDPCalcFerColet::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  // The grid stands in for the pDiasDescon item. DATA is its key, and the date routines read
  // FGradeDatas rather than the item's text.
  npqDovodOroza->AddGradeItem("pDiasDescon", &FGradeDatas).SetChave("DATA");
  // Replays the change handler for the items that already hold a value, so that defaults lock and
  // clear the same fields as typed input would.
  ForEach([this](pl::TnpqParamItem& item) {
    if (!item.IsNull()) npqDovodOrozaParamChange(item);
  });
  if (pl::EhCloud()) EdVisibleField("pCodigoSind", false);
}

// --- suggestions and enabling rules -------------------------------------------------

pl::TDateTime TnmoxDPCalcFerColet::DataDoItem(const char* alias) {
  // Zero is the answer for an empty or unreadable date, and the callers test for it as "no date".
  pl::TDateTime d = 0;
  const std::string texto = pl::Trim(Item(alias).GetAsString());
  if (texto.empty() || !pl::TryStrToDateTime(texto, d)) return 0;
  return d;
}

// Rebuilds the list from the grid on each call, passing over rows that are null or hold a date of
// 1 or less. It neither deletes rows nor checks the period, which ConferirDatasDesconsiderar does
// at run time.
void TnmoxDPCalcFerColet::CarregarDatasDesconsiderar() {
  FDatasDesconsiderar.clear();
  for (FGradeDatas.First(); !FGradeDatas.Eof(); FGradeDatas.Next()) {
    pl::TField* f = FGradeDatas.FieldByName("DATA");
    if (!f->IsNull() && f->AsDateTime() > 1) FDatasDesconsiderar.push_back(f->AsDateTime());
  }
}

// Works from the present state of the form. Days that do not parse count as 0, and the same
// projection serves the suggestion request and the check in ValidarDado.
pl::TDateTime TnmoxDPCalcFerColet::ProjetarDataRetornoFerias() {
  CarregarDatasDesconsiderar();
  return ProjetarRetornoFerias(DataDoItem("DataInicialFerias"),
                               pl::StrToIntDef(pl::Trim(Item("DiasFerias").GetAsString()), 0), FDatasDesconsiderar);
}

pl::TDateTime TnmoxDPCalcFerColet::BuscarDataRetornoFeriasAjax(const std::string& json) {
  // Parsing with exceptions turned off yields a discarded value on bad text. That value is not an
  // object, so malformed JSON and valid JSON of another kind end in the same message.
  const nlohmann::json valores = nlohmann::json::parse(json, nullptr, false);
  if (!valores.is_object()) throw pl::Exception("Parâmetros da data de retorno das férias inválidos!");
  for (auto it = valores.begin(); it != valores.end(); ++it) {
    // Names that are not form items are ignored, so the caller may send more than the projection
    // needs.
    if (!npqDovodOroza->ParamExists(it.key())) continue;
    // Strings are taken without their quotes and other values in their JSON form, so 30 and "30"
    // both give the text 30. The form keeps the values after the call.
    Item(it.key()).SetValue(it.value().is_string() ? it.value().get<std::string>() : it.value().dump());
  }
  return ProjetarDataRetornoFerias();
}

void TnmoxDPCalcFerColet::SugerirDataRetornoFerias() {
  CarregarDatasDesconsiderar();
  const pl::TDateTime inicio = DataDoItem("DataInicialFerias");
  const int dias = pl::StrToIntDef(pl::Trim(Item("DiasFerias").GetAsString()), 0);
  const double abono = pl::StrToFloatDef(pl::Trim(Item("DiasAbono").GetAsString()), 0);
  // Without a start date, or with neither vacation nor bonus days, the present return date is left
  // alone. Bonus days can trigger the suggestion but are not part of the projection.
  if (inicio > 0 && (dias >= 1 || abono > 0))
    Item("DataRetornoFerias").SetAsDate(ProjetarRetornoFerias(inicio, dias, FDatasDesconsiderar));
}

// Notice falls 30 days before the start, and payment 3 days before when the option is 1, otherwise
// 2. A start on 20 July gives notice on 20 June and payment on 17 or 18 July.
void TnmoxDPCalcFerColet::SugerirDatasAvisoPagamento() {
  const pl::TDateTime inicio = DataDoItem("DataInicialFerias");
  if (inicio <= 0) return;
  Item("DataAviso").SetAsDate(pl::IncDay(inicio, -30));
  Item("DataPgto").SetAsDate(pl::IncDay(inicio, PegarOpcaoDiaPgtoFerias() == 1 ? -3 : -2));
}

// Turning the instalments off also resets their number to 0 and empties the first month, so no
// leftover value reaches the receipts.
void TnmoxDPCalcFerColet::HabilitarParcelas() {
  const bool parcelas = Item("DescontParcela").GetAsString() == "1";
  EdEnabledField("NumeroParcela", parcelas);
  EdEnabledField("CompetInicial", parcelas);
  if (!parcelas) {
    Item("NumeroParcela").SetValue("0");
    Item("CompetInicial").Clear();
  }
}

void TnmoxDPCalcFerColet::CarregarDatasDesconsiderarSindicato() {
  const pl::TDateTime inicio = DataDoItem("DataInicialFerias");
  const int dias = pl::StrToIntDef(pl::Trim(Item("DiasFerias").GetAsString()), 0);
  const double abono = pl::StrToFloatDef(pl::Trim(Item("DiasAbono").GetAsString()), 0);
  const int sindicato = pl::StrToIntDef(pl::Trim(Item("pCodigoSind").GetAsString()), 0);
  // The grid is emptied before the inputs are tested, so a missing start, day count or union
  // leaves no dates behind, and dates typed by hand are replaced too.
  FGradeDatas.EmptyDataSet();
  if (inicio <= 0 || dias <= 0 || sindicato <= 0) return;
  try {
    for (pl::TDateTime d : PegarDatasDesconsiderarSindicato(1, sindicato, inicio, dias, abono)) {
      FGradeDatas.Append();
      FGradeDatas.FieldByName("DATA")->SetAsDateTime(d);
      FGradeDatas.Post();
    }
  } catch (const std::exception& e) {
    // Rethrown with the step named, because the lookup's own message would not tell the user which
    // action failed.
    throw pl::Exception(std::string("Inserção das datas a desconsiderar erro: \r\n") + e.what());
  }
}

void TnmoxDPCalcFerColet::npqDovodOrozaParamExit(pl::TnpqParamItem& item) {
  pl::TnDMDovodOroza::npqDovodOrozaParamExit(item);
  // Aliases are compared in capitals here, so the names in the branches must be written that way.
  const std::string a = pl::UpperCase(item.Alias);
  if (a == "PDIASDESCON" || a == "DIASABONO") {
    SugerirDataRetornoFerias();
  } else if (a == "DATAINICIALFERIAS") {
    SugerirDataRetornoFerias();
    SugerirDatasAvisoPagamento();
  } else if (a == "DIASFERIAS") {
    // The union's dates are loaded first because the return date is projected from the grid they
    // fill.
    CarregarDatasDesconsiderarSindicato();
    SugerirDataRetornoFerias();
  } else if (a == "DESCONTPARCELA") {
    HabilitarParcelas();
  } else if (a == "DATASOLICABONO" || a == "PCODIGOSIND") {
    // Reloading empties the grid, so it waits until there are vacation days or a bonus request
    // date.
    if (pl::StrToFloatDef(pl::Trim(Item("DiasFerias").GetAsString()), 0) > 0 || DataDoItem("DataSolicAbono") > 0) {
      CarregarDatasDesconsiderarSindicato();
      SugerirDataRetornoFerias();
    }
  }
}

// Locks and clears an item when its counterpart is filled, and unlocks it without touching its
// value when the counterpart is empty.
void TnmoxDPCalcFerColet::HabilitarLimpar(const char* alias, bool preenchido) {
  EdEnabledField(alias, !preenchido);
  if (preenchido) Item(alias).Clear();
}

bool TnmoxDPCalcFerColet::ItemPreenchido(const char* alias) { return !pl::Trim(Item(alias).GetAsString()).empty(); }

void TnmoxDPCalcFerColet::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  // Handled before the re-entry flag, since HabilitarParcelas changes two items that have no
  // branch of their own below.
  if (pl::SameText(item.Alias, "DescontParcela")) {
    HabilitarParcelas();
    return;
  }
  // Stops nested calls while this handler changes other items. Without it, a group would lock
  // Funcs and then, on clearing Sinds, the branch for an empty Sinds would unlock Funcs again.
  if (FAlterandoItens) return;
  FAlterandoItens = true;
  try {
    const bool preenchido = !pl::Trim(item.GetAsString()).empty();
    if (item.Alias == "CodigoGrupoProc") {
      for (const char* a : kFiltros) HabilitarLimpar(a, preenchido);
    } else if (item.Alias == "Funcs") {
      // Contracts exclude the finer filters but leave Empresas as it is.
      for (const char* a : {"Estabs", "Organs", "Sinds", "TiposContrs"}) HabilitarLimpar(a, preenchido);
    } else if (item.Alias == "Estabs" || item.Alias == "Organs" || item.Alias == "TiposContrs" ||
               item.Alias == "Sinds") {
      HabilitarLimpar("Funcs", preenchido);
    } else if (item.Alias == "DiasAbono") {
      // A bonus greater than zero makes its request date mandatory; going back to zero lifts that.
      EdRequiredField("DataSolicAbono", pl::StrToFloatDef(pl::Trim(item.GetAsString()), 0) > 0);
    } else if (item.Alias == "TpCalc") {
      // Multiple receipts only grant the days of right.
      const bool multiplos = item.GetAsString() == "1";
      // The forced values are set when this type is chosen. Returning to the other type unlocks
      // both items but leaves them at 2 and 0.
      if (multiplos) {
        Item("FormaGeracao").SetValue("2");
        Item("pIncluirPerAquisSuperior").SetValue("0");
      }
      EdEnabledField("FormaGeracao", !multiplos);
      EdEnabledField("pIncluirPerAquisSuperior", !multiplos);
    }
  } catch (...) {
    // The flag must drop on failure too, otherwise the handler would ignore later changes to the
    // filters.
    FAlterandoItens = false;
    throw;
  }
  FAlterandoItens = false;
}

// The cloud edition suggests the payment, notice and return dates through
// value expressions (a date the user typed stays); without a start each
// keeps its own value.
void TnmoxDPCalcFerColet::ConfigurarParametrosCloud() {
  // Nothing is configured outside the cloud edition or while the form's parameter panel does not
  // exist, so AfterConstruction can call this unconditionally.
  if (!pl::EhCloud() || npqDovodOroza == nullptr) return;
  // The same rule as SugerirDatasAvisoPagamento, 3 or 2 days before the start, written as an
  // expression. A change to one must be made in the other.
  Item("DataPgto").Expressoes.Value =
      "IF(VAZIO(DATAINICIALFERIAS),DATAPGTO,IF(EXTERNO(\"CONSIDERARDIAPGTOFERIAS\",[]),"
      "EXTERNO(\"INCDAYDATE\",[DATAINICIALFERIAS,-3]),EXTERNO(\"INCDAYDATE\",[DATAINICIALFERIAS,-2])))";
  Item("DataAviso").Expressoes.Value =
      "IF(VAZIO(DATAINICIALFERIAS),DATAAVISO,EXTERNO(\"FUNCTIMESTAMPADD\",[4,-30,DATAINICIALFERIAS]))";
  Item("DataRetornoFerias").Expressoes.Value =
      "IF(VAZIO(DATAINICIALFERIAS),DATARETORNOFERIAS,EXTERNO(\"FUNCTIMESTAMPADD\",[4,0,"
      "EXTERNO(\"FUNCTIMESTAMPADD\",[4,DIASFERIAS,DATAINICIALFERIAS])]))";
  Item("DataSolicAbono").Expressoes.Visible = "MAIORQUE(DIASABONO,0)";
  EdVisibleField("PagaUmTerco", false);
  Item("NumeroParcela").Expressoes.Value = "IF(DIFERENTE(DESCONTPARCELA,1),0,NUMEROPARCELA)";
  Item("NumeroParcela").Expressoes.Enabled = "IGUAL(DESCONTPARCELA,1)";
  Item("CompetInicial").Expressoes.Enabled = "IGUAL(DESCONTPARCELA,1)";
  Item("CompetInicial").Expressoes.Clear = "DIFERENTE(DESCONTPARCELA,1)";
  Item("Empresas").Expressoes.Enabled = "VAZIO(CODIGOGRUPOPROC)";
  Item("Empresas").Expressoes.Clear = kGrupoLimpa;
  // Evaluated once all the expressions are in place, because several of them depend on each
  // other's items.
  npqDovodOroza->AvaliarExpressoes(false);
}

// --- validation ---------------------------------------------------------------------

void TnmoxDPCalcFerColet::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  const bool parcelas = Item("DescontParcela").GetAsString() == "1";
  if (parcelas && Item("CompetInicial").IsNull())
    throw pl::EnParam(Item("CompetInicial"), "Competência Inválida!");
  if (!parcelas) Item("CompetInicial").Clear();
  if (Item("DataAviso").IsNull()) throw pl::EnParam(Item("DataAviso"), "Data do Aviso Inválida!");
  if (Item("DataInicialFerias").IsNull())
    throw pl::EnParam(Item("DataInicialFerias"), "Data Inicial das Férias não pode ser vazia!");
  if (Item("DataPgto").IsNull()) throw pl::EnParam(Item("DataPgto"), "Data do Pagamento não pode ser vazia!");
  if (Item("DataRetornoFerias").IsNull())
    throw pl::EnParam(Item("DataRetornoFerias"), "Data Retorno Férias Inválida!");
  // Vacation is days granted (CLT art. 139 and 140), never none or fewer:
  // refused before anything is written.
  if (pl::StrToIntDef(pl::Trim(Item("DiasFerias").GetAsString()), 0) < 1)
    throw pl::EnParam(Item("DiasFerias"), "Dias de Férias deve ser maior que Zero!");
  // Zero bonus days are allowed, unlike zero vacation days.
  if (pl::StrToIntDef(pl::Trim(Item("DiasAbono").GetAsString()), 0) < 0)
    throw pl::EnParam(Item("DiasAbono"), "Dias de Abono não pode ser negativo!");
  // The projection is recomputed from the current form. A return date later than it is accepted,
  // an earlier one is not.
  if (ProjetarDataRetornoFerias() > Item("DataRetornoFerias").GetAsDate())
    throw pl::EnParam(Item("DataRetornoFerias"),
                      "Data de Retorno de Férias não pode ser menor que a projeção da Data Inicial de Férias + "
                      "Dias de Férias + Dias a Desconsiderar.");
  // Text that is not a number becomes 0 and is refused by the same range test.
  const int forma = pl::StrToIntDef(pl::Trim(Item("FormaGeracao").GetAsString()), 0);
  if (forma < 1 || forma > 4) throw pl::EnParam(Item("FormaGeracao"), "Forma de Geração das Férias Inválida!");
  if (parcelas) {
    if (pl::StrToIntDef(pl::Trim(Item("NumeroParcela").GetAsString()), 0) < 1)
      throw pl::EnParam(Item("NumeroParcela"), "Número de Parcelas deve ser maior que Zero!");
  } else {
    Item("NumeroParcela").SetValue("0");
  }
  // The eSocial apuração period of each company must still accept changes.
  const std::string empresas = Param("Empresas");
  if (!pl::Trim(empresas).empty()) {
    auto lista = pl::CriarListaEmpresa(empresas);
    for (lista->First(); !lista->Eof(); lista->Next())
      pl::ValidarPeriodoApuracaoeSocial(lista->FieldByName("CODIGOEMPRESA")->AsInteger(),
                                        pl::StartOfTheMonth(Item("DataInicialFerias").GetAsDate()), 1);
  }
  // Leaving out the additional third was tied to the dates of MP 927, so outside them the user has
  // to confirm.
  if (Item("PagaUmTerco").GetAsString() == "0" && !DentroVigenciaMP927(Item("DataInicialFerias").GetAsDate())) {
    const int r = pl::nMessageDlg(
        " A MP 927/2020 que permitia o pagamento do adicional de 1/3 de férias em separado,\r\n"
        "possui prazo de validade de 22 de março de 2020 á 19 de julho de 2020.\r\n"
        " As férias estão sendo calculadas com parâmetro \"Paga 1/3\" \r\n"
        "configurado como \"Não\" fora do prazo de validade da MP 927\r\n"
        "Deseja realmente continuar?",
        pl::mtConfirmation, {"Sim", "Não"}, 1, 1);
    // Button 0 is "Sim"; any other answer ends the run quietly through an abort, before anything
    // is written.
    if (r != 0) pl::Abort();
  }
}

// --- the run ------------------------------------------------------------------------

void TnmoxDPCalcFerColet::Executar() {
  pl::TnDMDovodOroza::Executar();
  DoProcess();
  // Reached when the run has ended without an exception. It refreshes the active company, which
  // need not be one of those processed.
  AtualizarSituacaoFuncionario(pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0));
}

void TnmoxDPCalcFerColet::ConferirDatasDesconsiderar() {
  const int diasFerias = pl::StrToIntDef(pl::Trim(Item("DiasFerias").GetAsString()), 0);
  const int diasAbono = pl::StrToIntDef(pl::Trim(Item("DiasAbono").GetAsString()), 0);
  // The widest end the period could have, with each grid row counted as an extra day. A start on 1
  // July with 20 vacation days, 10 bonus days and 2 rows accepts dates up to 2 August.
  const pl::TDateTime provisorio = pl::IncDay(FDataInicFer, diasFerias + diasAbono + FGradeDatas.RecordCount());
  FDatasDesconsiderar.clear();
  FGradeDatas.First();
  while (!FGradeDatas.Eof()) {
    pl::TField* f = FGradeDatas.FieldByName("DATA");
    if (f->IsNull() || f->AsDateTime() <= 1) {
      FGradeDatas.Delete();  // the walk goes on with the row that follows
      continue;
    }
    const pl::TDateTime d = pl::DateOf(f->AsDateTime());
    // A date outside the period is an error rather than ignored, since the number of disregarded
    // days moves the end of the vacation.
    if (d < pl::DateOf(FDataInicFer) || d > pl::DateOf(provisorio))
      throw pl::Exception("Data a Desconsiderar " + pl::DateToStr(d) + " fora do Período de Férias!");
    FDatasDesconsiderar.push_back(d);
    FGradeDatas.Next();
  }
  const int n = PegarDiasDesconsiderar(FDatasDesconsiderar, 0);
  // The start day itself counts, hence the minus one. From 1 July, 20 plus 10 days and 2
  // disregarded ones end on 1 August.
  FDataFinalFer = pl::IncDay(FDataInicFer, diasFerias + diasAbono + n - 1);
}

void TnmoxDPCalcFerColet::VerificarCompetenciasCalculadas(const std::string& empresas) {
  // Appended directly after a condition in both queries, so the filter brings its own "and".
  // DoProcess has already refused an empty company list.
  const std::string filtro = pl::FilterInterval("pc.CodigoEmpresa", empresas);
  std::vector<TnCompetInicioFerias> inicio;
  {
    // Finds the monthly payrolls whose period contains the vacation start. They decide whether
    // there is anything to recalculate.
    auto q1 = pl::ExecutarSQL(
        "select distinct pc.CodigoEmpresa, pc.Compet from PeriodoCalculo pc where pc.CodigoTipoCalc = 1 "
        "and :pData between pc.DataInicialFolha and pc.DataFinalFolha " +
            filtro + " order by pc.Compet, pc.CodigoEmpresa",
        pl::VarArrayOf({pl::Variant::FromDate(FDataInicFer)}));
    for (q1->First(); !q1->Eof(); q1->Next())
      inicio.push_back({q1->Fields(0)->AsInteger(), q1->Fields(1)->AsDateTime()});
  }
  FRecalcular.clear();
  // No payroll covers the start date yet, so there is nothing to redo and the test for later
  // competences is skipped.
  if (inicio.empty()) return;
  std::vector<TnUltimaCompet> ultimas;
  {
    // The newest competence per company for types 1 and 8, sorted by company with the latest
    // first.
    auto q2 = pl::ExecutarSQL(
        "select pc.CodigoEmpresa, pc.CodigoTipoCalc, max(pc.Compet) Compet from PeriodoCalculo pc "
        "where pc.CodigoTipoCalc in (1, 8) " +
        filtro + " group by pc.CodigoEmpresa, pc.CodigoTipoCalc order by 1, 3 desc, 2");
    for (q2->First(); !q2->Eof(); q2->Next())
      ultimas.push_back({q2->Fields(0)->AsInteger(), q2->Fields(1)->AsInteger(), q2->Fields(2)->AsDateTime()});
  }
  const TnResultadoCompet r = VerificarCompetencias(inicio, ultimas);
  // Thrown before any receipt is touched: a payroll later than the vacation start has to be
  // deleted by the user first.
  if (r.Superior)
    throw pl::Exception(
        "Existem Períodos de Cálculo com competências superiores ao Início das Férias\r\nPara "
        "Incluir/Excluir/Calcular estas Coletivas é necessário excluir os Cálculos com competências superiores.");
  FRecalcular = r.Recalcular;
  if (!FRecalcular.empty()) {
    // Created when there is a payroll to redo. RecalcularFolhaNormal and
    // DepoisExecutareFecharTransacao take a null pointer to mean there is none.
    FCalculoNormal = std::make_unique<TCalculoFolha>();
    FCalculoNormal->NotificacoesNoAviso = false;
  }
}

// Fills the values that do not depend on the contract, taken from the form or fixed. Fields not
// set here, such as the contract's code, keep the null they were created with.
void TnmoxDPCalcFerColet::PrepararDadosFerias() {
  FDF = std::make_unique<TnMoxDadosFeriasColetiva>();
  TnMoxDadosFeriasColetiva& d = *FDF;
  // An empty date goes to the statements as null and not as a zero date.
  auto dataOuNulo = [this](pl::TParam& p, const char* alias) {
    if (Item(alias).IsNull())
      p.Clear();
    else
      p.SetAsDateTime(Item(alias).GetAsDate());
  };
  d.Seq().SetAsInteger(1);
  d.SeqReciboFerias().SetAsInteger(1);
  d.CodigoSit().SetAsInteger(2);
  d.Observ().SetAsString("Férias Coletivas");
  d.OrigemDado().SetAsInteger(1);
  // User 0 is recorded when there is no connection module.
  d.CodigoUsuario().SetAsInteger(pl::nDMConexao() != nullptr ? pl::nDMConexao()->CodigoUsuario() : 0);
  d.DataHoraLcto().SetAsDateTime(pl::Now());
  dataOuNulo(d.DataPgto(), "DataPgto");
  dataOuNulo(d.DataAviso(), "DataAviso");
  dataOuNulo(d.DataSolicAbono(), "DataSolicAbono");
  dataOuNulo(d.CompetInicial(), "CompetInicial");
  // Anything other than "1" is stored as "0", so the column receives one of two values.
  d.DescontParcela().SetAsString(Item("DescontParcela").GetAsString() == "1" ? "1" : "0");
  d.NumeroParcela().SetAsInteger(pl::StrToIntDef(pl::Trim(Item("NumeroParcela").GetAsString()), 0));
  // Several receipts are recorded as type 1 and collective vacations as type 2.
  d.TipoRecibo().SetAsInteger(Item("TpCalc").GetAsString() == "1" ? 1 : 2);
  d.DescAdto().SetAsString(Item("DescAdto").GetAsString() == "1" ? "1" : "0");
  d.FormaGeracao().SetAsInteger(pl::StrToIntDef(pl::Trim(Item("FormaGeracao").GetAsString()), 0));
  d.PagaUmTerco().SetAsString(Item("PagaUmTerco").GetAsString());
  d.HoraAfast().SetAsInteger(0);
  d.HoraTermino().SetAsInteger(0);
  d.DiasLicMedica().SetAsInteger(0);
  d.QtdeValeTransp().SetAsInteger(0);
  d.PerdeValeTransp().SetAsString("0");
  d.PerdeDSR().SetAsString("0");
  d.PerdeFerias().SetAsString("0");
  d.ExameRetorno().SetAsString("0");
  d.DiasPremio().SetAsFloat(0);
  d.ConcessaoAbono().SetAsInteger(0);
  d.EnviarDataTerminoESocial().SetAsString("1");
}

void TnmoxDPCalcFerColet::DoProcess() {
  FAviso = std::make_unique<pl::TnAviso>();
  FCalculo = std::make_unique<TCalculoFolha>();
  // The members outlive a run, so the results of an earlier one are dropped first. A leftover
  // summary would make a failure look as if receipts had been committed.
  FCalculoNormal.reset();
  FRecalcular.clear();
  FRecibosExcluidos.clear();
  FResumoGravado.clear();
  bool listados = false;
  // The phases' notices and those of their calculations, into the tree.
  auto listar = [&] {
    // Set before the listing starts, so a failure while listing does not make the handler below
    // list the same notices again.
    listados = true;
    FAviso->Listar(GetMsgTreeLista());
    // The calculation may hold a notice manager of its own; when it shares FAviso it is skipped,
    // which avoids listing the notices twice.
    if (FCalculo->GerenteAviso != nullptr && FCalculo->GerenteAviso != FAviso.get())
      FCalculo->GerenteAviso->Listar(GetMsgTreeLista());
  };
  try {
    FDataInicFer = Item("DataInicialFerias").GetAsDate();
    // Sets FDataFinalFer, on which the calculation period depends, so it comes before the steps
    // that write or calculate.
    ConferirDatasDesconsiderar();
    FDataFinalFerExecucao = FDataFinalFer;
    FEmpresas = pl::EmpresasGrupoCalculo(pl::StrToIntDef(Param("CodigoGrupoProc"), 0), Param("Empresas"), true);
    if (pl::Trim(FEmpresas).empty()) throw pl::Exception("Nenhuma Empresa Selecionada!");
    // Has to come before GravarColetivas, because it can refuse the run and it decides which
    // payrolls are recalculated after the commit.
    VerificarCompetenciasCalculadas(FEmpresas);
    {
      TnOrdenarEventos ordenar;
      ordenar.Processar();
    }
    PrepararDadosFerias();
    const int tipo = pl::StrToIntDef(Param("TipoColet"), 1);
    GetProgresso().Mostrar();
    GetProgresso().ConfigurarProgressoTotal(3, "Excluir");
    // Type 2 leaves the receipts as they are and goes straight to the calculation; the other types
    // work inside the transaction.
    if (tipo != 2) GravarColetivas(tipo);
    FDF.reset();
    GetProgresso().IncProgressoTotal("Calcular");
    if (tipo == 2) CalcularColetivas();
    // What was handed out from the receipts taken away, named before the
    // month's payroll is recalculated, so that a stop there still names it.
    NomearRecibosExcluidos();
    RecalcularFolhaNormal();
    listar();
    // Outside the cloud edition, the modules for receipts, vacation events, leaves, acquisition
    // periods and job stability are told to refresh.
    if (!pl::EhCloud()) {
      const std::pair<const char*, const char*> modulos[] = {
          {"TnMoxDMReciboFerias", "AreaTrabalho"}, {"TnMoxDCReciboFerias", ""},
          {"TnMoxDMFeriasEvento", "AreaTrabalho"}, {"TnMoxDCFeriasEvento", ""},
          {"TnMoxDMAfastamento", ""},              {"TnMoxDCAfastamento", ""},
          {"TnMoxDMPeriodoAquis", "AreaTrabalho"}, {"TnMoxDCPeriodoAquis", ""},
          {"TnMoxDMFuncEstabil", ""},              {"TnMoxDCFuncEstabil", ""}};
      for (const auto& [classe, contexto] : modulos) pl::AtualizarDM(classe, contexto, 0);
    }
  } catch (...) {
    // What the collective recorded before a later step stopped or failed
    // stays: its notices are told all the same.
    if (!FResumoGravado.empty() && !listados) try {
        listar();
      } catch (...) {
      }
    GetProgresso().Esconder();
    FDF.reset();
    FAviso.reset();
    FCalculo.reset();
    throw;
  }
  // FCalculoNormal is deliberately not released here, since DepoisExecutareFecharTransacao still
  // reads it to show the notifications.
  GetProgresso().Esconder();
  FAviso.reset();
  FCalculo.reset();
}

// The deletion and the inclusion are one work: the receipts, their rows,
// the paid leaves and the days of the acquisition periods stand all as
// they were or all as the run leaves them, whatever stops it.
void TnmoxDPCalcFerColet::GravarColetivas(int tipo) {
  try {
    // Declared inside the try so that it is destroyed before the handler runs: without a commit
    // the work is already undone when the lists are cleared.
    pl::TTransacao transacao;
    // A stop asked for before the transaction opened stops the run here;
    // one asked for after it refuses its commit.
    pl::VerificarInterrupcao();
    if (tipo == 3 || tipo == 4) ExcluirColetivas();
    GetProgresso().IncProgressoTotal("Incluir");
    const int excluidos = static_cast<int>(FRecibosExcluidos.size());
    // Counts this run's inclusions, so it starts from zero just before them.
    FRecibosIncluidos = 0;
    if (tipo == 1 || tipo == 3) IncluirColetivas();
    const int incluidos = FRecibosIncluidos;
    transacao.Commit();
    // Written after the commit and not before, because its presence is read as proof that the
    // receipts stand. Type 3 with 2 deletions and 5 inclusions gives "(2 recibo(s) excluído(s) e 5
    // recibo(s) incluído(s))"; types 1 and 4 show just their own half.
    FResumoGravado =
        "As férias coletivas foram gravadas (" +
        (tipo == 1 ? std::string()
                   : std::to_string(excluidos) + " recibo(s) excluído(s)" + (tipo == 3 ? " e " : "")) +
        (tipo == 4 ? std::string() : std::to_string(incluidos) + " recibo(s) incluído(s)") + ").";
  } catch (...) {
    // Nothing of it was kept, whatever a calculation of its receipts said.
    pl::LimparTrabalhoMantido();
    // The deletions were undone, so these receipts must not be reported as removed.
    FRecibosExcluidos.clear();
    throw;
  }
}

// The observer sees the fully configured calculation first. If it returns true the engine is not
// run, and if it returns false the calculation goes on as usual.
void TnmoxDPCalcFerColet::Calcular(TCalculoFolha& c, TnIntegrando integrando) {
  if (ObservadorCalculo() && ObservadorCalculo()(c)) return;
  c.ExecutarCalculo(integrando);
}

// Recalculates the receipts selected by the form's filters, for a run that neither deletes nor
// includes.
void TnmoxDPCalcFerColet::CalcularColetivas() {
  TCalculoFolha& c = *FCalculo;
  c.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(52);
  c.Recalcular = true;
  // The competence is the first day of the month of the start, even when the vacation runs into
  // the next month.
  c.Compet = pl::StartOfTheMonth(FDataInicFer);
  c.DataInicial = FDataInicFer;
  c.DataFinal = FDataFinalFer;
  c.DataPgto = Item("DataPgto").GetAsDate();
  c.DataPgtoDiret = c.DataPgto;
  // The company filter is passed as typed in the form, with the group's code in its own field,
  // rather than the expanded list in FEmpresas.
  c.Empresas = Param("Empresas");
  c.Estabs = Param("Estabs");
  c.Organogramas = Param("Organs");
  c.Funcs = Param("Funcs");
  c.Sindicatos = Param("Sinds");
  c.TiposContrs = Param("TiposContrs");
  c.CodigoGrupoProc = pl::StrToIntDef(Param("CodigoGrupoProc"), 0);
  c.PossuiComplAdto = false;
  c.MultiCalculo = true;
  // A borrowed pointer: FAviso has to stay alive until the calculation has finished and its
  // notices are listed.
  c.GerenteAviso = FAviso.get();
  Calcular(c, tiNenhum);
}

// The monthly payroll of every company whose competence of the vacation
// start is already calculated, for the contracts of that period.
void TnmoxDPCalcFerColet::RecalcularFolhaNormal() {
  // VerificarCompetenciasCalculadas found no payroll to redo.
  if (!FCalculoNormal) return;
  TCalculoFolha& c = *FCalculoNormal;
  c.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(1);
  c.Recalcular = true;
  c.Estabs = Param("Estabs");
  c.Organogramas = Param("Organs");
  c.Sindicatos = Param("Sinds");
  c.TiposContrs = Param("TiposContrs");
  c.CodigoGrupoProc = pl::StrToIntDef(Param("CodigoGrupoProc"), 0);
  c.PossuiComplAdto = false;
  c.SeqReciboFerias = 1;
  const std::string filtroFuncs =
      pl::Trim(Param("Funcs")).empty() ? std::string() : pl::FilterInterval("FPC.CodigoFuncContr", Param("Funcs"));
  pl::TnAviso aviso;
  std::string feitas;  // the recalculations finished, for a stop in a later one
  for (const TnUltimaCompet& u : FRecalcular) {
    // Takes the contracts from the payroll already calculated, so the recalculation does not bring
    // new contracts into the period.
    auto ds = pl::ExecutarSQL(
        "select PC.CodigoPerCalculo, PC.DataInicialFolha, PC.DataFinalFolha, PC.DataPgto, PC.DataPgtoDiret, "
        "FPC.CodigoFuncContr from PeriodoCalculo PC join FuncPerCalculo FPC on FPC.CodigoEmpresa = "
        "PC.CodigoEmpresa and FPC.CodigoPerCalculo = PC.CodigoPerCalculo where PC.CodigoEmpresa = :pCodigoEmpresa "
        "and PC.Compet = :pCompet and PC.CodigoTipoCalc = :pCodigoTipoCalc " +
            filtroFuncs + " order by PC.CodigoPerCalculo, FPC.CodigoFuncContr",
        pl::VarArrayOf({u.Empresa, pl::Variant::FromDate(u.Compet), u.Tipo}));
    if (ds->IsEmpty()) continue;
    std::string contratos;
    // The rows come sorted by period, so the first row gives the lowest code. If the competence
    // has further periods, their rows are left out of the contract list below.
    const int periodo = ds->FieldByName("CODIGOPERCALCULO")->AsInteger();
    ds->First();
    c.CodigoPerCalculo = periodo;
    c.Compet = u.Compet;
    c.DataInicial = ds->FieldByName("DATAINICIALFOLHA")->AsDateTime();
    c.DataFinal = ds->FieldByName("DATAFINALFOLHA")->AsDateTime();
    // A missing payment date is passed as 0, the value for no date.
    c.DataPgto = ds->FieldByName("DATAPGTO")->IsNull() ? 0 : ds->FieldByName("DATAPGTO")->AsDateTime();
    c.DataPgtoDiret = ds->FieldByName("DATAPGTODIRET")->IsNull() ? 0 : ds->FieldByName("DATAPGTODIRET")->AsDateTime();
    for (; !ds->Eof(); ds->Next())
      if (ds->FieldByName("CODIGOPERCALCULO")->AsInteger() == periodo)
        contratos += pl::IntToStr(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger()) + ";";
    c.Empresas = pl::IntToStr(u.Empresa);
    c.Funcs = contratos;
    c.MultiCalculo = true;
    // The same notice object serves each company in turn, so the previous one's notices are
    // removed before it is reused.
    aviso.LimparTodosOsAvisos();
    c.GerenteAviso = &aviso;
    const std::string folha = "da folha mensal de " + pl::FormatDateTime("mm/yyyy", u.Compet) +
                              " da empresa " + std::to_string(u.Empresa) + " (período de cálculo " +
                              std::to_string(periodo) + ")";
    try {
      Calcular(c, tiFeriasColet);
    } catch (const pl::EAbort&) {
      aviso.Listar(GetMsgTreeLista());
      // The collective stands recorded: the stop tells it, what the
      // interrupted recalculation kept and how to end it.
      if (!FResumoGravado.empty()) {
        // Read before the next call records a new text about the work kept.
        const std::string calculados = pl::TrabalhoMantido();
        pl::InformarTrabalhoMantido(
            FResumoGravado + " " + feitas + "O recálculo " + folha + " foi interrompido: " +
            (calculados.empty() ? std::string("nenhum funcionário foi recalculado.") : calculados) +
            " Calcule de novo essa folha para concluir.");
      }
      throw;
    } catch (...) {
      aviso.Listar(GetMsgTreeLista());
      // The user learns which payroll is left to redo, after the receipts and the payrolls that
      // did finish.
      if (!FResumoGravado.empty())
        MsgTree(pl::ntMsgAviso, FResumoGravado + " " + feitas + "O recálculo " + folha +
                                    " não foi concluído: calcule de novo essa folha.");
      throw;
    }
    aviso.Listar(GetMsgTreeLista());
    // Extended after a success, so a stop at the third company names the first two as done.
    feitas += "A folha mensal de " + pl::FormatDateTime("mm/yyyy", u.Compet) + " da empresa " +
              std::to_string(u.Empresa) + " foi recalculada. ";
  }
  // The notice object is local and ends with this method, while the calculation lives on, so the
  // pointer is taken away.
  c.GerenteAviso = nullptr;
  if (!pl::EhCloud()) {
    pl::AtualizarDM("TnMoxDMCalculoEvento", "_FichaFin", 0);
    pl::AtualizarDM("TnMoxDMCalculoRateio", "_FichaFin", 0);
  }
}

void TnmoxDPCalcFerColet::DepoisExecutareFecharTransacao() {
  pl::TnDMDovodOroza::DepoisExecutareFecharTransacao();
  // Needs a payroll calculation from this run with no tax filter option set; whether notifications
  // appear also depends on its type, the job runner and the cloud edition.
  if (FCalculoNormal && FCalculoNormal->OpcoesFiltroImpostos == 0 &&
      MostrarNotificacoesAposCalculo(static_cast<int>(FCalculoNormal->CodigoTipoCalc), pl::EhExecutorJobs(),
                                     pl::EhCloud()))
    MostrarNotificacoesCalculo(*this, *FCalculoNormal);
  // Last use of the payroll calculation. Releasing it keeps the next run from showing old
  // notifications.
  FCalculoNormal.reset();
}

}  // namespace staffdesk

// Registers the class with the platform, so that it can be created by name without this file being
// referenced directly.
PL_REGISTER_CLASS(staffdesk::TnmoxDPCalcFerColet);

// The observer of the runs, for a program that loads the plug-in.
extern "C" __attribute__((visibility("default"))) std::function<bool(TCalculoFolha&)>*
StaffdeskObservadorCalculoFerColet() {
  // Gives the address of the process-wide static, so the caller must not delete it. The C linkage
  // keeps the symbol name plain for a lookup at load time.
  return &staffdesk::TnmoxDPCalcFerColet::ObservadorCalculo();
}
