/*
 * Recalculates the taxes of one chosen calculation period for the selected companies. Leaving the
 * period field runs PreencherDadosPeriodo, which reads the record through the cache in LerPeriodo
 * and fills the disabled and hidden items; DoProcess later takes dates and types from those items.
 * Panel changes pass through AplicarFiltros, which keeps the selection filters from contradicting
 * each other, and then through the shared option rules. DoProcess leaves the calculation in
 * FCalculo because DepoisExecutareFecharTransacao still needs it and releases it there.
 */
#include "staffdesk/tax-recalculation/nmoxDPRecalculoImp.h"

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/calculation/CalculoRegras.h"
#include "staffdesk/frame/NotificacoesCalculo.h"
#include "staffdesk/frame/Substitutos.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace staffdesk {

// CodigoEmpresa and CodigoPerCalculo find the period record, while CodigoGrupoProc and Empresas
// say which companies are calculated; the two choices are independent. OpcoesFiltro is not marked
// as required here, so a mask of 0 can reach the calculation, a case that
// DepoisExecutareFecharTransacao tests for.
const pl::ParamItemDef TnmoxDPRecalculoImp::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Requerid = true},
    {.Alias = "CodigoPerCalculo",
     .Caption = "Período de Cálculo",
     .Dicionario = "CODIGOPERCALCULO",
     .Consult = "nmoxDCPeriodoCalculo",
     .ConsultFields = "CodigoPerCalculo",
     .Requerid = true},
    {.Alias = "PeriodoInicial", .Caption = "Período Inicial", .Dicionario = "DICDATA", .Enabled = false},
    {.Alias = "PeriodoFinal", .Caption = "Período Final", .Dicionario = "DICDATA", .Enabled = false},
    {.Alias = "Compete", .Caption = "Competência", .Dicionario = "DICDATA", .Enabled = false},
    {.Alias = "DataPgto", .Caption = "Data Pagamento", .Dicionario = "DICDATA", .Enabled = false},
    {.Alias = "TipoDctoCompl",
     .Caption = "Tipo dos Desconto",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Diferença de Folha=1;Adiantamento Salarial=2;Reclamatória Trabalhista, Conciliação Prévia "
                       "ou Dissídio Coletivo=3;",
     .Enabled = false},
    {.Alias = "CodigoPerCalcCompl",
     .Caption = "Período do Cálculo Complementar",
     .Dicionario = "CODIGOPERCALCULO",
     .Enabled = false},
    {.Alias = "CodigoTpCalcCompl", .Caption = "", .Visible = false, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "OpcoesFiltro",
     .Caption = "Opções Filtro",
     .CtrlType = pl::ntcCheckTreeView,
     .CtrlNameValues = kOpcoesRecalcImpNameValuesLiteral},
    {.Alias = "pTipoCorrecao",
     .Caption = "Tipo Correção",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = kTipoCorrecaoRecalcImpNameValuesLiteral,
     .Enabled = false},
    {.Alias = "pAlterarValorExistente",
     .Caption = "Alterar existentes",
     .Dicionario = "DICSIMNAO",
     .CtrlType = pl::ntcComboBox,
     .Enabled = false},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc"},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true},
    {.Alias = "Estabs", .Caption = "Filiais", .Dicionario = "CODIGOESTAB", .ConsultMultSelect = true},
    {.Alias = "Organs", .Caption = "Organogramas", .Dicionario = "CLASSIFORGAN", .ConsultMultSelect = true},
    {.Alias = "Funcs", .Caption = "Funcionários", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true},
    {.Alias = "Sinds", .Caption = "Sindicatos", .Dicionario = "CodigoSind", .ConsultMultSelect = true},
    {.Alias = "TiposContrs",
     .Caption = "Tipos Contratos",
     .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true},
    {.Alias = "CodigoTipoCalc", .Caption = "", .Visible = false, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "MultiCalculo", .Caption = "", .Dicionario = "DICSIMNAO", .Visible = false, .Value = "0"},
    {.Alias = "pEventos", .Caption = "", .Dicionario = "CODIGOEVENTO", .ConsultMultSelect = true, .Enabled = false},
};

namespace {

// The one-period screens let node 6 win when it meets the general group on a
// change (a value restored without a click).
TnRegrasRecalcImp RegrasUmPeriodo() {
  TnRegrasRecalcImp r;
  // With this rule a restored "2;32" ends as "32", whereas the click rule would turn the same pair
  // into "2".
  r.IrrfOutrosVenceNaMudanca = true;
  return r;
}

// Disabling also empties the item. DoProcess reads the filters without asking whether they are
// enabled, so a value left in a disabled one would still narrow the calculation.
void Habilitar(pl::TnDMDovodOroza& t, std::initializer_list<const char*> aliases, bool on) {
  for (const char* a : aliases) {
    t.EdEnabledField(a, on);
    if (!on && !t.Item(a).IsNull()) t.Item(a).Clear();
  }
}

}  // namespace

TnmoxDPRecalculoImp::TnmoxDPRecalculoImp() : opcoes_(RegrasUmPeriodo()) {}
TnmoxDPRecalculoImp::TnmoxDPRecalculoImp(TnRegrasRecalcImp regras) : opcoes_(regras) {}
TnmoxDPRecalculoImp::~TnmoxDPRecalculoImp() = default;

void TnmoxDPRecalculoImp::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                           const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários";
  a.SetCaption("Recálculo Impostos");
  a.MenuIndex = 40;
  a.MenuSeparador = true;
  a.CriarHTTP = true;
}

std::span<const pl::ParamItemDef> TnmoxDPRecalculoImp::FormParams() const { return Form; }

void TnmoxDPRecalculoImp::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetNaoCriarTrans(true);
  if (pl::EhHttpExe()) Item("Funcs").Expressoes.Clear = "true";
}

void TnmoxDPRecalculoImp::AntesConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::AntesConfigurar(form);
  Item("MultiCalculo").SetValue("0");
  // The cloud edition's option control gives the same values as the tree.
}

void TnmoxDPRecalculoImp::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  const std::string ativa = pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
  if (!ativa.empty()) Item("CodigoEmpresa").SetValue(ativa);
  CarregarEmpresaPeriodoAtivos();
  for (const char* a : {"PeriodoInicial", "PeriodoFinal", "Compete", "DataPgto", "TipoDctoCompl", "CodigoPerCalcCompl"})
    EdEnabledField(a, false);
  // The period may have been set by code above, so the load normally done on leaving the field is
  // called directly.
  if (Item("CodigoPerCalculo").GetAsInteger() != 0) PreencherDadosPeriodo();
  // In the cloud the steps below run only with regrasNaNuvem_ set. npqDovodOrozaParamChange makes
  // the same test, and the two must stay alike.
  if (pl::EhCloud() && !regrasNaNuvem_) return;
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  // Items that already hold a value go through the change handler once, so that a filter filled
  // beforehand locks those it excludes. OpcoesFiltro is left out because Configurar unticks what
  // the user may not have without raising a message. Configurar comes last, since it loads the
  // tree from which the correction items are set.
  ForEach([&](pl::TnpqParamItem& item) {
    if (!item.IsNull() && !pl::SameText(item.Alias, "OpcoesFiltro")) npqDovodOrozaParamChange(item);
  });
  opcoes_.Configurar(*this);
}

// A blank variable, or a period of "0", leaves the item as it is.
void TnmoxDPRecalculoImp::CarregarEmpresaPeriodoAtivos() {
  const std::string empresa = pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa"));
  if (!empresa.empty()) Item("Empresas").SetValue(empresa);
  const std::string periodo = pl::Trim(pl::PegarValorExternalVar("gCodigoPerCalculo"));
  if (!periodo.empty() && periodo != "0") Item("CodigoPerCalculo").SetAsInteger(pl::StrToIntDef(periodo, 0));
}

// A group shuts out the six other filters, employees shut out the four below company level, and
// any of those four shuts out employees. Filling Funcs with "12" empties and disables Estabs,
// Organs, Sinds and TiposContrs but leaves Empresas usable. Emptying the item that changed enables
// its counterparts again.
void TnmoxDPRecalculoImp::AplicarFiltros(const pl::TnpqParamItem& item) {
  const std::string a = pl::UpperCase(item.Alias);
  const bool cheio = !pl::Trim(item.GetAsString()).empty();
  if (a == "CODIGOGRUPOPROC")
    Habilitar(*this, {"Empresas", "Estabs", "Organs", "Funcs", "Sinds", "TiposContrs"}, !cheio);
  else if (a == "FUNCS")
    Habilitar(*this, {"Estabs", "Organs", "Sinds", "TiposContrs"}, !cheio);
  else if (a == "ESTABS" || a == "ORGANS" || a == "TIPOSCONTRS" || a == "SINDS")
    Habilitar(*this, {"Funcs"}, !cheio);
}

void TnmoxDPRecalculoImp::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  pl::TnDMDovodOroza::npqDovodOrozaParamChange(item);
  if (pl::EhCloud() && !regrasNaNuvem_) return;
  // Stops the items cleared by AplicarFiltros from coming back into this handler.
  TnSemMudancaPainel sem(*this);
  AplicarFiltros(item);
  opcoes_.Mudanca(*this, item);
}

void TnmoxDPRecalculoImp::npqDovodOrozaParamExit(pl::TnpqParamItem& item) {
  pl::TnDMDovodOroza::npqDovodOrozaParamExit(item);
  if (pl::SameText(item.Alias, "CodigoPerCalculo")) PreencherDadosPeriodo();
}

void TnmoxDPRecalculoImp::Refresh() {
  pl::TnDMDovodOroza::Refresh();
  CarregarEmpresaPeriodoAtivos();
  // Called as if the user had left the field, so the base class's exit handling runs along with
  // the load of the period.
  npqDovodOrozaParamExit(Item("CodigoPerCalculo"));
}

// A cache of one entry, keyed by the company and period text. A key without a record is remembered
// too, with Existe false, so asking again for the same wrong period costs no query.
// leiturasPeriodo_ counts the real reads only.
void TnmoxDPRecalculoImp::LerPeriodo(const std::string& chave, int empresa, int periodo) {
  if (chave == FFiltro) return;
  ++leiturasPeriodo_;
  FValor = {};
  auto ds = pl::ExecutarSQL("PeriodoCalculo03", pl::VarArrayOf({empresa, periodo}));
  // Recorded after the query has returned, so that one that throws does not mark this key as read.
  FFiltro = chave;
  if (ds->IsEmpty()) return;
  auto data = [&](const char* c) { return ds->FieldByName(c)->IsNull() ? 0 : ds->FieldByName(c)->AsDateTime(); };
  FValor.Existe = true;
  FValor.CodigoTipoCalc = ds->FieldByName("CODIGOTIPOCALC")->AsInteger();
  FValor.DataInicial = data("DATAINICIALFOLHA");
  FValor.DataFinal = data("DATAFINALFOLHA");
  FValor.Compet = data("COMPET");
  FValor.DataPgto = data("DATAPGTO");
  // The Tem flags tell a null from a stored 0: PreencherDadosPeriodo clears the item for the first
  // and writes the number for the second.
  FValor.TemTipoDctoCompl = !ds->FieldByName("TIPODCTOCOMPL")->IsNull();
  FValor.TipoDctoCompl = FValor.TemTipoDctoCompl ? ds->FieldByName("TIPODCTOCOMPL")->AsInteger() : 0;
  FValor.TemPerCalcCompl = !ds->FieldByName("CODIGOPERCALCCOMPL")->IsNull();
  FValor.CodigoPerCalcCompl = FValor.TemPerCalcCompl ? ds->FieldByName("CODIGOPERCALCCOMPL")->AsInteger() : 0;
}

void TnmoxDPRecalculoImp::PreencherDadosPeriodo() {
  TnSemMudancaPainel sem(*this);
  const int empresa = pl::StrToIntDef(Param("CodigoEmpresa"), 0);
  const int periodo = pl::StrToIntDef(Param("CodigoPerCalculo"), 0);
  if (empresa <= 0 || periodo <= 0) return;
  // The separator keeps pairs apart: company 1 with period 12 gives "1|12" and company 11 with
  // period 2 gives "11|2", where plain joining would make both "112".
  LerPeriodo(Param("CodigoEmpresa") + "|" + Param("CodigoPerCalculo"), empresa, periodo);
  if (!FValor.Existe) return;
  Item("CodigoTipoCalc").SetAsInteger(FValor.CodigoTipoCalc);
  // LerPeriodo turns a null date into 0, so 0 empties the item instead of showing a zero date.
  auto data = [&](const char* a, pl::TDateTime d) {
    if (d == 0)
      Item(a).Clear();
    else
      Item(a).SetAsDate(d);
  };
  data("PeriodoInicial", FValor.DataInicial);
  data("PeriodoFinal", FValor.DataFinal);
  data("Compete", FValor.Compet);
  data("DataPgto", FValor.DataPgto);
  // Only type 7 keeps the complement items. For other types all three are cleared, so that values
  // of a period chosen earlier do not reach the calculation.
  if (FValor.CodigoTipoCalc == 7) {
    if (FValor.TemTipoDctoCompl)
      Item("TipoDctoCompl").SetAsInteger(FValor.TipoDctoCompl);
    else
      Item("TipoDctoCompl").Clear();
    if (FValor.TemPerCalcCompl)
      Item("CodigoPerCalcCompl").SetAsInteger(FValor.CodigoPerCalcCompl);
    else
      Item("CodigoPerCalcCompl").Clear();
    // Cleared before the lookup, so it stays empty when there is no complementary period or its
    // record is not found; DoProcess then passes 0 as its type.
    Item("CodigoTpCalcCompl").Clear();
    if (FValor.TemPerCalcCompl) {
      auto c = pl::ExecutarSQL("PeriodoCalculo01", pl::VarArrayOf({empresa, FValor.CodigoPerCalcCompl}));
      if (!c->IsEmpty()) Item("CodigoTpCalcCompl").SetAsInteger(c->FieldByName("CODIGOTIPOCALC")->AsInteger());
    }
  } else {
    Item("TipoDctoCompl").Clear();
    Item("CodigoPerCalcCompl").Clear();
    Item("CodigoTpCalcCompl").Clear();
  }
}

// Validation and calculation both resolve group and list here, so they work on the same rule for
// choosing companies.
std::string TnmoxDPRecalculoImp::EmpresasSelecionadas() {
  return pl::EmpresasGrupoCalculo(pl::StrToIntDef(Param("CodigoGrupoProc"), 0), Param("Empresas"), true);
}

// Each selected company is checked for the month in which the period begins, taken to its first
// day: a start on 16 March checks 1 March. PeriodoInicial must therefore be filled before this is
// called.
void TnmoxDPRecalculoImp::ValidarPeriodoeSocialEmpresas() {
  auto lista = pl::CriarListaEmpresa(EmpresasSelecionadas());
  const pl::TDateTime inicio = Item("PeriodoInicial").GetAsDate();
  int a = 0, m = 0, d = 0;
  pl::DecodeDate(inicio, a, m, d);
  for (lista->First(); !lista->Eof(); lista->Next())
    pl::TneSocialUtil::ValidarPeriodoApuracaoeSocial(lista->Fields(0)->AsInteger(), pl::EncodeDate(a, m, 1), 1,
                                                     false, Item("CodigoEmpresa").GetAsInteger(),
                                                     Item("CodigoPerCalculo").GetAsInteger(), Param("Funcs"));
}

void TnmoxDPRecalculoImp::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  // Existe and the eSocial check below depend on the period's data, so it is loaded first; with an
  // unchanged key the cache answers.
  PreencherDadosPeriodo();
  if (!FValor.Existe) throw pl::Exception("Período de cálculo inválido: Verifique!");
  if (pl::Trim(EmpresasSelecionadas()).empty()) throw pl::Exception("Nenhuma Empresa Selecionada!");
  ValidarPeriodoeSocialEmpresas();
}

void TnmoxDPRecalculoImp::Executar() {
  pl::TnDMDovodOroza::Executar();
  // DoProcess takes the period's data from the items, so in test mode they are filled here.
  if (pl::ModoTeste()) PreencherDadosPeriodo();
  DoProcess();
}

void TnmoxDPRecalculoImp::DoProcess() {
  const std::string empresas = EmpresasSelecionadas();
  if (pl::Trim(empresas).empty()) throw pl::Exception("Nenhuma Empresa Selecionada!");
  {
    // The block ends the ordering object before the calculation is created.
    TnOrdenarEventos ordenar;
    ordenar.Processar();
  }
  FCalculo = std::make_unique<TCalculoFolha>();
  TCalculoFolha& c = *FCalculo;
  c.NotificacoesNoAviso = false;
  // An empty or non-numeric item counts as 0, so a period without complement data passes zeros.
  auto inteiro = [&](const char* a) { return Item(a).IsNull() ? 0 : pl::StrToIntDef(Param(a), 0); };
  c.CodigoPerCalculo = inteiro("CodigoPerCalculo");
  c.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(inteiro("CodigoTipoCalc"));
  c.Recalcular = true;
  c.Compet = Item("Compete").GetAsDate();
  c.DataInicial = Item("PeriodoInicial").GetAsDate();
  c.DataFinal = Item("PeriodoFinal").GetAsDate();
  c.DataPgto = Item("DataPgto").GetAsDate();
  c.Empresas = empresas;
  c.Estabs = Param("Estabs");
  c.Organogramas = Param("Organs");
  c.Funcs = Param("Funcs");
  c.Sindicatos = Param("Sinds");
  c.TipoDctoCompl = inteiro("TipoDctoCompl");
  c.CodigoTipoCalcCompl = static_cast<TnTipoCalculoFolha>(inteiro("CodigoTpCalcCompl"));
  c.CodigoPerCalcCompl = inteiro("CodigoPerCalcCompl");
  c.TiposContrs = Param("TiposContrs");
  c.OpcoesFiltroImpostos = opcoes_.Mascara(*this);
  c.DataPgtoDiret = Item("DataPgto").GetAsDate();
  c.PossuiComplAdto = false;
  c.MultiCalculo = Item("MultiCalculo").GetAsBoolean();
  opcoes_.PreencherCorrecao(*this, c);
  c.DeixarValidarEmpresaeSocialEPeriodoPosterior = true;
  c.EhRecalculoImpostos = true;
  c.CaptionForm = "Recálculo de Impostos";
  // Copied out because FCalculo is released after the transaction closes.
  ultimaMascara_ = c.OpcoesFiltroImpostos;
  ultimoTipoCalc_ = static_cast<int>(c.CodigoTipoCalc);
  pl::TnAviso avisos;
  c.GerenteAviso = &avisos;
  c.ExecutarCalculo(tiNenhum);
  avisos.Listar(GetMsgTreeLista());
  SetMsgExibir(true);
  // Success is reported only for a run without notices; 3 of them give "Recalculo concluído com 3
  // avisos."
  const int total = avisos.TotalAvisos();
  if (total == 0)
    Msg(5, "Recalculo concluído com sucesso.");
  else
    Msg(1, "Recalculo concluído com " + std::to_string(total) + " avisos.");
  // avisos ends with this method while FCalculo lives on for the notifications step, so the
  // pointer is dropped here.
  c.GerenteAviso = nullptr;
  pl::AtualizarDM("TnMoxDMCalculoEvento", "_FichaFin", 0);
  pl::AtualizarDM("TnMoxDCCalculoEvento", "", 0);
  pl::AtualizarDM("TnMoxDMCalculoRateio", "_FichaFin", 0);
  pl::AtualizarDM("TnMoxDCCalculoRateio", "", 0);
  pl::AtualizarDM("TnMoxDMFuncPerCalculo", "", 0);
  pl::AtualizarDM("TnMoxDCFuncPerCalculo", "", 0);
}

void TnmoxDPRecalculoImp::DepoisExecutareFecharTransacao() {
  pl::TnDMDovodOroza::DepoisExecutareFecharTransacao();
  // Notifications follow only a run with no option ticked, and only where
  // MostrarNotificacoesAposCalculo agrees for the calculation type and the kind of program.
  // FCalculo is null if DoProcess never got as far as creating it.
  if (FCalculo && FCalculo->OpcoesFiltroImpostos == 0 &&
      MostrarNotificacoesAposCalculo(static_cast<int>(FCalculo->CodigoTipoCalc), pl::EhExecutorJobs(),
                                     pl::EhCloud() || pl::EhHttpExe())) {
    ++notificacoesMostradas_;
    MostrarNotificacoesCalculo(*this, *FCalculo);
  }
  // Released whether or not notifications were shown, so a later call does not show this run
  // again.
  FCalculo.reset();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPRecalculoImp);
