// The three pages of the percentage salary adjustment and the wizard that
// runs them.
#include "staffdesk/salaryadjust/nMoxDPReajustePercent.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/screens/ParamItem.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/salaryadjust/LeituraReajuste.h"
#include "staffdesk/salaryadjust/ReajustePercent.h"
#include "staffdesk/salaryadjust/ReajustePercentualRegras.h"
#include "staffdesk/salaryadjust/ReajusteSalarioRegras.h"
#include "staffdesk/salaryhistory/nMoxTabSalPercSQL.h"

using namespace pl;

namespace staffdesk {

namespace {

constexpr const char* kCategoria = "02 Funcionários\\030 Históricos\\155 Salário";

// Enabled while no pending batch is chosen.
#define SEM_LOTE "NOT(OR([EXTERNO(\"VERIFICAVALORCAMPO\",[PEMPRESASLOTE]),EXTERNO(\"VERIFICAVALORCAMPO\",[PCODIGOLOTE])]))"
// Each constant is one literal, joined at compile time from the macro text, so the batch condition
// is written once for all of them.
constexpr const char* kSemLote = SEM_LOTE;
// Adds the adjustment type to the batch condition. With both batch items empty, pTipoReajuste 1
// makes it true and the items open; 0 (Remover) makes it false, so the raise options are closed
// for a removal.
constexpr const char* kSemLoteFaixas = "AND([" SEM_LOTE ",IN(PTIPOREAJUSTE,[1,3])])";
constexpr const char* kSemLoteReajustar = "AND([" SEM_LOTE ",IN(PTIPOREAJUSTE,[1])])";
constexpr const char* kSemLoteSubstituir = "AND([" SEM_LOTE ",IN(PTIPOREAJUSTE,[2])])";
#undef SEM_LOTE
// The effect date for every motive kind whose salary rows carry one.
const std::string kMotivoComEfeito = ExprMotivoUsaDataEfeito("PCODIGOMOTIVO");

// Built on the first call and kept for the life of the program, because FormParams hands out a
// span over it. The aliases are the keys that Param and Item look up all over these pages, and the
// expressions name them in capitals; renaming one means changing all three places.
const std::vector<ParamItemDef>& FormParametros() {
  static const std::vector<ParamItemDef> form = {
      {.Alias = "pEmpresasLote", .Caption = "Empresas - Reajustes Pendentes", .Dicionario = "CODIGOEMPRESADESTINO",
       .ConsultMultSelect = true,
       .Hint = "Selecione a(s) Empresa(s) caso queira editar/efetivar apenas algumas empresas do Lote anterior ainda "
               "não efetivado/pendente",
       .CaptionSeparador = "Filtrar por Lote", .Tipo = TnTipoValor::Intervalo},
      {.Alias = "pCodigoLote", .Caption = "Lote Reajustes Pendentes", .Dicionario = "CODIGOREAJUSTESALCONF",
       .Hint = "Selecione caso queira editar/efetivar Lote anterior ainda não efetivado/pendente",
       .Tipo = TnTipoValor::Inteiro, .ExprRequired = "NOT(VAZIO(PEMPRESASLOTE))"},
      {.Alias = "pData", .Caption = "Data Alteração", .Dicionario = "DICDATA", .CtrlType = ntcActData,
       .Hint = "Data da Alteração", .CaptionSeparador = "Geração de Lote", .ExprRequired = kSemLote,
       .ExprEnabled = kSemLote},
      {.Alias = "pCodigoMotivo", .Caption = "Motivo", .Dicionario = "CODIGOMOTIVO", .Hint = "Código do Motivo",
       .Tipo = TnTipoValor::Inteiro, .ExprRequired = kSemLote, .ExprEnabled = kSemLote},
      {.Alias = "pDataEfeito", .Caption = "Data Inicial Efeito", .Dicionario = "DICDATAEFEITOSAL",
       .CtrlType = ntcActData, .ExprRequired = kMotivoComEfeito.c_str(), .ExprEnabled = kMotivoComEfeito.c_str()},
      {.Alias = "pDescrSal", .Caption = "Descrição Salário", .Tipo = TnTipoValor::Texto, .ExprEnabled = kSemLote},
      {.Alias = "pTipoReajuste", .Caption = "Tipo", .CtrlType = ntcComboBox, .CtrlNameValues = "Remover=0;Reajustar=1;",
       .Hint = "Tipo do Reajuste", .Value = "1", .ExprRequired = kSemLote, .ExprEnabled = kSemLote},
      {.Alias = "pNormativo", .Caption = "Normativo", .Dicionario = "DICSIMNAO", .Value = "1",
       .ExprRequired = kSemLote, .ExprEnabled = kSemLoteFaixas},
      {.Alias = "pAdmitido", .Caption = "Admitido Mês", .Dicionario = "DICSIMNAO", .Hint = "Admitido no Mês",
       .Value = "1", .ExprRequired = kSemLote, .ExprEnabled = kSemLoteFaixas},
      {.Alias = "pDemitido", .Caption = "Demitido Mês", .Dicionario = "DICSIMNAO", .Hint = "Demitido no Mês",
       .Value = "1", .ExprRequired = kSemLote, .ExprEnabled = kSemLoteFaixas},
      {.Alias = "pAtuSal", .Caption = "Salário", .Dicionario = "DICSIMNAO", .Hint = "Atualizar Salário", .Value = "1",
       .ExprRequired = kSemLote, .ExprEnabled = kSemLoteFaixas},
      {.Alias = "pAtuCompl", .Caption = "Complemento", .Dicionario = "DICSIMNAO", .Hint = "Atualizar Complemento",
       .Value = "1", .ExprRequired = kSemLote, .ExprEnabled = kSemLoteFaixas},
      {.Alias = "pAtuAntec", .Caption = "Antecipado", .Dicionario = "DICSIMNAO", .Hint = "Atualizar Antecipado",
       .Value = "1", .ExprRequired = kSemLote, .ExprEnabled = kSemLoteFaixas},
      {.Alias = "pOndeAtu", .Caption = "Integrar", .CtrlType = ntcComboBox,
       .CtrlNameValues = "Todos=1;Integrar Salário=2;Salário=3;Complemento=4;Antecipado=5", .Hint = "Integrar Valor",
       .ExprRequired = kSemLote, .ExprEnabled = kSemLoteFaixas},
      {.Alias = "pArredondar", .Caption = "Arredondar", .Dicionario = "DICINTEIRO3", .Tipo = TnTipoValor::Inteiro,
       .ExprEnabled = kSemLoteReajustar},
      {.Alias = "pSalarioAnterior", .Caption = "Salário Anterior", .Dicionario = "DICVALOR",
       .Tipo = TnTipoValor::Decimal, .ExprEnabled = kSemLoteSubstituir},
      {.Alias = "pOperador", .Caption = "Operador", .CtrlType = ntcComboBox, .CtrlNameValues = "Menor=1;Maior=2;Igual=3",
       .Hint = "Operador", .Value = "1", .ExprEnabled = kSemLoteSubstituir},
      {.Alias = "pNovoSalario", .Caption = "Novo Salário", .Dicionario = "DICVALOR", .Tipo = TnTipoValor::Decimal,
       .ExprEnabled = kSemLoteSubstituir},
      {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
       .Hint = "Código do Grupo de Processamento", .Tipo = TnTipoValor::Inteiro, .ExprEnabled = kSemLote},
      {.Alias = "pEmpresas", .Caption = "Empresas", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true,
       .Hint = "Códigos das Empresas", .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
      {.Alias = "pEstabs", .Caption = "Filiais", .Dicionario = "CODIGOESTAB", .ConsultMultSelect = true,
       .Hint = "Códigos das Filiais", .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
      {.Alias = "pOrgans", .Caption = "Organogramas", .Dicionario = "CLASSIFORGAN", .ConsultMultSelect = true,
       .Hint = "Classificações dos Organogramas", .Tipo = TnTipoValor::Texto, .ExprEnabled = kSemLote},
      {.Alias = "pDataInicial", .Caption = "Admitidos Entre", .Dicionario = "DICDATA", .CtrlType = ntcActData,
       .Hint = "Admitidos Entre", .ExprEnabled = kSemLote},
      {.Alias = "pDataFinal", .Caption = "à", .Dicionario = "DICDATA", .CtrlType = ntcActData, .ExprEnabled = kSemLote},
      {.Alias = "pFuncs", .Caption = "Contratos", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true,
       .Hint = "Código do Contrato dos Funcionários", .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
      {.Alias = "pCodigoProfTipoAula", .Caption = "Tipos de Aula", .Dicionario = "CODIGOPROFTIPOAULA",
       .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
      {.Alias = "pSinds", .Caption = "Sindicatos", .Dicionario = "CODIGOSIND", .ConsultMultSelect = true,
       .Hint = "Códigos dos Sindicatos", .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
      {.Alias = "pTiposContrs", .Caption = "Tipos Contratos", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
       .ConsultMultSelect = true, .Hint = "Códigos dos Tipos de Contratos dos Funcionários",
       .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
      {.Alias = "pCodigoCargo", .Caption = "Cargos", .Dicionario = "CODIGOCARGO", .ConsultMultSelect = true,
       .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
      {.Alias = "pCodigoEscala", .Caption = "Escalas", .Dicionario = "CODIGOESCALA", .ConsultMultSelect = true,
       .Tipo = TnTipoValor::Intervalo, .ExprEnabled = kSemLote},
  };
  return form;
}

// The same items, hidden and without their expressions: the values come from the wizard.
const std::vector<ParamItemDef>& FormOculto() {
  static const std::vector<ParamItemDef> form = [] {
    // Works on a copy, so the visible form keeps its combos and expressions.
    std::vector<ParamItemDef> r = FormParametros();
    for (ParamItemDef& d : r) {
      d.Visible = false;
      d.ExprRequired = d.ExprEnabled = d.ExprVisible = "";
      // A code as the wizard hands it: the operations answer for one they do not have.
      if (d.CtrlType == ntcComboBox) {
        d.CtrlType = ntcAuto;
        d.CtrlNameValues = "";
        d.Tipo = TnTipoValor::Inteiro;
      }
    }
    return r;
  }();
  return form;
}

// Shared by the GerarPrincAction of the three pages and the wizard, which differ in class and
// caption alone.
TnAction& NovaPagina(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e, const char* caption) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = kCategoria;
  a.SetCaption(caption);
  a.MenuIndex = 30;
  // The pages write salary rows: the user's right is checked.
  a.SetControlaDireito(true);
  return a;
}

// A page's dataset with its rows kept while the controls are off.
struct ControlesDesligados {
  // The destructor turns the controls back on at every exit, early returns and exceptions
  // included. The dataset is held by reference and has to outlive this object.
  explicit ControlesDesligados(TnClientDataSet& ds) : ds_(ds) { ds_.DisableControls(); }
  ~ControlesDesligados() { ds_.EnableControls(); }
  TnClientDataSet& ds_;
};

}  // namespace

// --- what the pages share ------------------------------------------------------------------------

std::span<const ParamItemDef> TnMoxDPReajustePercentPagina::FormParams() const {
  // Both lists are function statics, so the span stays valid after the return.
  return ItensOcultos() ? FormOculto() : FormParametros();
}

void TnMoxDPReajustePercentPagina::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  // The operations commit on their own.
  SetNaoCriarTrans(true);
}

void TnMoxDPReajustePercentPagina::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  // The wizard, not the run button, drives the page.
  DesabilitarActionExecutar();
  // FormOculto already marks the items as not visible; this applies the same to the editors of the
  // form that has just been built.
  if (ItensOcultos()) ForEach([this](TnpqParamItem& item) { EdVisibleField(item.Alias, false); });
}

// The base checks come first, then the amounts and the reason. ExecutarTipo repeats the second
// part, since an operation can be started without passing through here.
void TnMoxDPReajustePercentPagina::ValidarDado() {
  TnDMDovodOroza::ValidarDado();
  ConferirValoresDigitados();
}

void TnMoxDPReajustePercentPagina::ConferirValoresDigitados() {
  for (const char* alias : {"pSalarioAnterior", "pNovoSalario"}) {
    const TnpqParamItem& item = Item(alias);
    // A blank amount means not informed and is accepted as it is; only a typed one is measured.
    if (Trim(item.GetText()).empty()) continue;
    // The rule answers with the text of the refusal, and an empty text means the amount is
    // accepted. EnParam carries the item along, so the message is tied to its field.
    if (const std::string recusa = RecusaValorSalario(item.Caption, item.GetAsFloat()); !recusa.empty())
      throw EnParam(item, recusa);
  }
  // The reason the draft and the salary rows store, also where the wizard
  // hands it to a page in a hidden item (the panel reads only the shown
  // ones); a database without reasons registers none to compare with.
  const TnpqParamItem& motivo = Item("pCodigoMotivo");
  // Blank and "0" both count as no reason given and pass. Otherwise the code must be registered:
  // an unknown 12 under the caption "Motivo" gives "Motivo: nenhum motivo cadastrado em 12".
  // Without a connection the lookup is skipped.
  const std::string codigo = Trim(motivo.GetText());
  if (!codigo.empty() && codigo != "0" && nDMConexao() && !MotivoCadastrado(motivo.GetAsInteger()))
    throw EnParam(motivo, (motivo.Caption.empty() ? motivo.Alias : motivo.Caption) +
                              ": nenhum motivo cadastrado em " + codigo);
}

// Suggests the active company only where pEmpresas is still empty, so a selection already made is
// never replaced. With no active company the item stays blank.
void TnMoxDPReajustePercentPagina::EmpresaAtivaPadrao() {
  if (!Param("pEmpresas").empty()) return;
  const std::string empresa = Trim(PegarValorExternalVar("gCodigoEmpresa"));
  if (!empresa.empty()) Item("pEmpresas").SetValue(empresa);
}

// Narrows the lookup of pCodigoLote to the pending batches of the companies in pEmpresasLote. An
// empty return for the other aliases leaves their lookups without an extra filter.
std::string TnMoxDPReajustePercentPagina::ConsultFiltroAdic(std::string_view alias) const {
  if (!SameText(alias, "pCodigoLote")) return {};
  return FiltroLotesPercentuaisPendentes(Param("pEmpresasLote"));
}

// The one way from these pages to an operation: the factory picks it by type number and it reads
// its input from this page's items. Dataset and message tree are optional; a removal passes
// neither.
void TnMoxDPReajustePercentPagina::ExecutarTipo(int tipo, TnClientDataSet* ds, ITreeMessager* arvore) {
  // Every operation reads the items: none starts from an amount refused.
  ConferirValoresDigitados();
  // The operation gets the address of this local, so it has to stay alive until Executar returns.
  TReajustePercentParams params(npqDovodOroza);
  auto op = ReajustePercentFactory()->Criar(tipo);
  op->SetParams(&params);
  if (ds) op->SetClientDataSet(ds);
  if (arvore) op->SetTreeView(arvore);
  op->Executar();
}

// --- parameters page ------------------------------------------------------------------------------

void TnMoxDPReajustePercentParams::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  NovaPagina(c, l, e, "Reajuste Salarial em Percentuais - Parâmetros");
}

void TnMoxDPReajustePercentParams::DepoisConfigurar(TnFrmVisual& form) {
  TnMoxDPReajustePercentPagina::DepoisConfigurar(form);
  // Comes after the base has set up the form, and fills the company just when nothing is there
  // yet.
  EmpresaAtivaPadrao();
}

// Brings the admission range into order and refuses one that goes past the alteration date. It
// writes to the items as well as checking them: the callback in SetControl copies the corrected
// dates back to the wizard.
void TnMoxDPReajustePercentParams::ValidarDado() {
  TnMoxDPReajustePercentPagina::ValidarDado();
  const TDateTime data = Param("pData").empty() ? 0 : Item("pData").GetAsDate();
  TDateTime d = 0;
  // Text that is blank or not a date becomes 0, meaning no lower limit.
  const TDateTime inicial = TryStrToDateTime(Trim(Param("pDataInicial")), d) ? d : 0;
  // The upper limit falls back to the alteration date instead of 0. With an alteration on day
  // 45000 and a blank pDataFinal, final is 45000 and that date is written into the item.
  const TDateTime final = TryStrToDateTime(Trim(Param("pDataFinal")), d) ? d : data;
  // Written before the two checks, so the items hold the normalized dates even when one of them is
  // then refused. A 0 is stored as blank, not as the zero date.
  Item("pDataInicial").SetValue(inicial > 0 ? DateToStr(inicial) : "");
  Item("pDataFinal").SetValue(final > 0 ? DateToStr(final) : "");
  // With no alteration date and a blank range all three values are 0, neither comparison is true
  // and the check passes, as happens when a pending batch is picked. An inicial of 45010 against
  // an alteration on 45000 is refused.
  if (inicial > data) throw EnParam(Item("pDataInicial"), "A Data Inicial não pode ser maior que a data da Alteração");
  if (final > data) throw EnParam(Item("pDataFinal"), "A Data Final não pode ser maior que a data da Alteração");
}

// Stores the wizard and registers the work it triggers through ExecutarCallback. Without a wizard,
// or in the cloud, nothing is registered. The callback captures this page, so the page must exist
// for as long as the wizard may call it.
void TnMoxDPReajustePercentParams::SetControl(IWizardControl* controle) {
  FWizardControl = controle;
  if (!controle || EhCloud()) return;
  controle->RegistrarCallback(this, [this] {
    // Source first, destination second: the page's values go to the wizard before the run, which
    // may still change them.
    TnCopiarParamsWizard::Copiar(*npqDovodOroza, *FWizardControl);
    Executar();
    // The values as the run left them (the checked dates).
    TnCopiarParamsWizard::Copiar(*npqDovodOroza, *FWizardControl);
  });
}

// Looks for a batch that can be used again for the given companies and date, and answers with a
// JSON object whose codigoReajuste is 0 when there is none. A first row with code 42 gives
// {"codigoReajuste":42}.
std::string TnMoxDPReajustePercentParams::ReutilizarCodReajusteSalConfPorData(std::string_view json) {
  nlohmann::json r;
  r["codigoReajuste"] = 0;
  // With exceptions turned off, malformed text gives a discarded value that is not an object. Both
  // readers below then return 0 or an empty text, and the answer stays 0.
  const nlohmann::json p = nlohmann::json::parse(json, nullptr, false);
  // Takes the value as a number or as text, so 7 and "7" both read as 7; a missing key, another
  // type or text that is no number reads as 0.
  auto inteiro = [&](const char* nome) {
    if (!p.is_object() || !p.contains(nome)) return 0;
    const auto& v = p[nome];
    if (v.is_number()) return v.get<int>();
    if (v.is_string()) return StrToIntDef(Trim(v.get<std::string>()), 0);
    return 0;
  };
  auto texto = [&](const char* nome) -> std::string {
    if (!p.is_object() || !p.contains(nome) || !p[nome].is_string()) return {};
    return Trim(p[nome].get<std::string>());
  };
  // A removal (type 0) makes no batch, and a batch already chosen needs no search, so both skip
  // the query.
  if (inteiro("pTipoReajuste") != 0 && inteiro("pCodigoLote") < 1) {
    TDateTime data = 0;
    if (TryStrToDateTime(texto("pData"), data)) {
      auto ds = ExecutarSQL(
          TnMoxTabSalPercSQL::ConsultarEmpresaReajusteSalConf(FilterInterval("CODIGOEMPRESA", texto("pEmpresas")), data));
      // Takes the first row alone; further matches are not looked at.
      if (!ds->Eof()) r["codigoReajuste"] = ds->FieldByName("CODIGOREAJUSTESALCONF")->AsInteger();
    }
  }
  return r.dump();
}

// Sets the page's items from the JSON and runs the removal, whatever type the JSON carries. It
// returns nothing but true: a refused amount or reason leaves as an exception from ExecutarTipo.
bool TnMoxDPReajustePercentParams::ExecutaRemover(std::string_view json) {
  const nlohmann::json p = nlohmann::json::parse(json, nullptr, false);
  std::vector<std::string> valores;
  if (p.is_object())
    for (auto it = p.begin(); it != p.end(); ++it) {
      // Keys this page has no item for are dropped, so the caller may send more than is needed
      // here.
      if (!npqDovodOroza->ParamExists(it.key())) continue;
      // Strings are taken raw because dump would keep their quotes: "5" and 5 both end up as
      // pCodigoLote=5.
      valores.push_back(it.key() + "=" + (it->is_string() ? it->get<std::string>() : it->dump()));
    }
  AssignParamsValues(valores);
  ExecutarTipo(static_cast<int>(TnTipoReajuste::trRemover), nullptr, nullptr);
  return true;
}

// --- band page ------------------------------------------------------------------------------------

void TnMoxDPReajustePercentIntervalo::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                       const TnNotifyEvent& e) {
  NovaPagina(c, l, e, "Reajuste Salarial em Percentuais - Intervalo");
}

void TnMoxDPReajustePercentIntervalo::DataModuleCreate() {
  TnMoxDPReajustePercentPagina::DataModuleCreate();
  // The band's two limits, then a percentage and an amount each for salary, complement and
  // advance. The fields have to be in place before CreateDataSet.
  for (const char* c : {"SalInicial", "SalFinal", "PercSal", "ValorSal", "PercCompl", "ValorCompl", "PercAntec",
                        "ValorAntec"})
    cdsIntervalo_.AddField(c, ftFloat);
  // Deletion mark: nActExcluirRegistroExecute sets it to 1 and RemoverExcluidos takes the row out
  // later.
  cdsIntervalo_.AddField("Excluido", ftSmallint);
  cdsIntervalo_.CreateDataSet();
}

void TnMoxDPReajustePercentIntervalo::DepoisConfigurar(TnFrmVisual& form) {
  TnMoxDPReajustePercentPagina::DepoisConfigurar(form);
  ConfigurarForm(form);
}

// Kept apart from DepoisConfigurar because the wizard calls it with its own form, putting this
// page's grid and buttons on the wizard's screen. The handlers capture this page, so it must
// outlive those buttons.
void TnMoxDPReajustePercentIntervalo::ConfigurarForm(TnFrmVisual& form) {
  TnGradeTela& g = form.CriarGrade(&cdsIntervalo_);
  g.PermiteIncluir = true;
  g.PermiteExcluir = true;
  g.SetChave("SalInicial");
  // The mark is set by code alone; the user reaches it through the delete button.
  g.SetColunasReadOnly("Excluido");
  form.CriarToolButton("nActSalvarProcesso", "", -1, [this] { nActSalvarProcessoExecute(); });
  // The wizard finds this button by its name and replaces its handler, so the name has to match
  // there.
  form.CriarToolButton("nActEfetivarReajustesIntervalo", " ", -1, [this] { nActEfetivarReajustesIntervaloExecute(); });
  form.CriarToolButton("nActExcluirRegistro", "Excluir Registro", 406, [this] { nActExcluirRegistroExecute(); });
}

void TnMoxDPReajustePercentIntervalo::SetControl(IWizardControl* controle) {
  FWizardControl = controle;
  if (!controle || EhCloud()) return;
  // Run by the wizard's Gerar; the draft page is then shown by the wizard, not from here.
  controle->RegistrarCallback(this, [this] { nActEfetivarReajustesIntervaloExecute(); });
}

// Takes the wizard's values without running anything, since the user has yet to type the bands.
void TnMoxDPReajustePercentIntervalo::Show() {
  if (FWizardControl && !EhCloud()) TnCopiarParamsWizard::Copiar(*FWizardControl, *npqDovodOroza);
}

// Takes out the rows marked for deletion and returns to the row the user was on, if it is still
// there.
void TnMoxDPReajustePercentIntervalo::RemoverExcluidos() {
  TnClientDataSet& d = cdsIntervalo_;
  if (d.IsEmpty()) return;
  ControlesDesligados c(d);
  const TBookmark marca = d.GetBookmark();
  d.First();
  while (!d.Eof()) {
    // Delete already leaves the cursor on the following row, so Next belongs to the other branch
    // only. With rows A, B and C where B and C are marked, a Next after deleting B would step over
    // C. A null mark is a row never marked.
    if (!d.FieldByName("Excluido")->IsNull() && d.FieldByName("Excluido")->AsInteger() == 1)
      d.Delete();
    else
      d.Next();
  }
  // The bookmarked row may be one of those just deleted, hence the validity test.
  if (!d.IsEmpty() && d.BookmarkValid(marca)) d.GotoBookmark(marca);
}

// Drops the marked rows, sorts the rest and checks every band; nothing but the in-memory dataset
// changes. The first fault found throws, which leaves the cursor on that band and keeps the caller
// from starting the operation.
void TnMoxDPReajustePercentIntervalo::nActSalvarProcessoExecute() {
  RemoverExcluidos();
  TnClientDataSet& d = cdsIntervalo_;
  // Sorted by starting value, each band needs comparing only with the one just before it to rule
  // out an overlap, whatever order they were typed in.
  d.SetIndexFieldNames("SalInicial");
  bool primeira = true;
  double anterior = 0;
  int numero = 0;
  for (d.First(); !d.Eof(); d.Next()) {
    // Counts from 1 in sorted order, so the number in a message is the position by value, not the
    // order of typing.
    ++numero;
    // The band's amounts as the calculation holds them (the percentages are not amounts).
    for (const char* coluna : {"SalInicial", "SalFinal", "ValorSal", "ValorCompl", "ValorAntec"})
      if (const std::string recusa = RecusaValorSalario(coluna, d.FieldByName(coluna)->AsFloat());
          !recusa.empty())
        throw EnParam(std::string_view(coluna), recusa);
    // A typed percentage is a raise: bounded, naming the band.
    for (const char* coluna : {"PercSal", "PercCompl", "PercAntec"})
      if (const std::string recusa = RecusaPercentualFaixa(coluna, d.FieldByName(coluna)->AsFloat());
          !recusa.empty())
        throw EnParam(std::string_view(coluna), NomeFaixa(numero, {d.FieldByName("SalInicial")->AsFloat(),
                                                                   d.FieldByName("SalFinal")->AsFloat()}) +
                                                    ": " + recusa);
    const double inicial = d.FieldByName("SalInicial")->AsFloat(), final = d.FieldByName("SalFinal")->AsFloat();
    // A band with no raise at all would draft its salaries at 0 %.
    bool reajuste = false;
    // One filled column out of the six is enough for the band to count as a raise.
    for (const char* coluna : {"PercSal", "ValorSal", "PercCompl", "ValorCompl", "PercAntec", "ValorAntec"})
      reajuste = reajuste || !d.FieldByName(coluna)->IsNull();
    if (!reajuste)
      throw EnParam(std::string_view("PercSal"),
                    NomeFaixa(numero, {inicial, final}) +
                        ": informe o percentual ou o valor do reajuste (PercSal ou ValorSal, ou os do "
                        "complemento ou da antecipação); sem nenhum, a faixa reajustaria os salários em 0 %. "
                        "Nada foi gravado.");
    // Bands may not even touch: 0 to 1000 followed by 1000 to 2000 is refused because 1000 is not
    // greater than 1000, while a second band from 1000.01 passes. The first band is exempt, since
    // a start of 0 would fail against the initial 0 in anterior.
    if (!primeira && !(inicial > anterior))
      throw EnParam(std::string_view("SalInicial"), "O Valor inicial tem que ser maior que o maior valor anterior!");
    // Every band, not only the one in hand: a band ending before it starts takes no salary.
    if (final < inicial)
      throw EnParam(std::string_view("SalFinal"), NomeFaixa(numero, {inicial, final}) +
                                                      ": o valor final não pode ser menor que o inicial.");
    // Set after the checks, so it is never below this band's start and the limits can only climb
    // from row to row.
    anterior = final;
    primeira = false;
  }
}

void TnMoxDPReajustePercentIntervalo::nActEfetivarReajustesIntervaloExecute() {
  // Blank or non-numeric text reads as 0, the same as Remover, and both leave here: a removal uses
  // no bands and goes through ExecutaRemover.
  const int tipo = StrToIntDef(Trim(Param("pTipoReajuste")), 0);
  if (tipo == 0) return;
  // What saving the grid does: the bands checked and ordered.
  nActSalvarProcessoExecute();
  ExecutarTipo(tipo, &cdsIntervalo_, GetMsgTreeLista());
}

// Marks the current band and leaves it in the grid; RemoverExcluidos deletes it when the bands are
// next saved or generated.
void TnMoxDPReajustePercentIntervalo::nActExcluirRegistroExecute() {
  TnClientDataSet& d = cdsIntervalo_;
  // A row still being typed is posted first. Until then it is not a stored row, so neither the
  // empty test nor the bookmark could count on it.
  if (d.State() == TDataSetState::dsEdit || d.State() == TDataSetState::dsInsert) d.Post();
  if (d.IsEmpty()) return;
  ControlesDesligados c(d);
  const TBookmark marca = d.GetBookmark();
  d.Edit();
  d.FieldByName("Excluido")->SetAsInteger(1);
  d.Post();
  if (d.BookmarkValid(marca)) d.GotoBookmark(marca);
}

// --- draft page -----------------------------------------------------------------------------------

void TnMoxDPReajustePercentRascunho::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  NovaPagina(c, l, e, "Reajuste Salarial em Percentuais - Rascunho");
}

void TnMoxDPReajustePercentRascunho::DataModuleCreate() {
  TnMoxDPReajustePercentPagina::DataModuleCreate();
  SetMsgTreeExibir(true);
  TnClientDataSet& d = cdsRascunho_;
  // The same dataset is filled by the load operation and handed to the one that makes the
  // adjustments effective, so its field names are shared with both.
  d.AddField("CodigoReajusteSalConf", ftInteger);
  d.AddField("CodigoEmpresa", ftInteger);
  d.AddField("CodigoEstab", ftInteger);
  d.AddField("CodigoFuncContr", ftInteger);
  d.AddField("NomeFunc", ftString, 50);
  d.AddField("DataAdm", ftDate);
  d.AddField("CodigoMotivo", ftSmallint);
  d.AddField("DataInicial", ftDate);
  d.AddField("DataEfeito", ftDate);
  d.AddField("CodigoProfTipoAula", ftInteger);
  d.AddField("TipoSalario", ftInteger);
  // Previous and current values of salary, advance and complement, side by side for comparison,
  // with the percentage between them.
  for (const char* c : {"SalarioAnterior", "AntecipacaoAnterior", "ComplementoAnterior", "Percentual", "SalarioAtual",
                        "AntecipacaoAtual", "ComplementoAtual"})
    d.AddField(c, ftFloat);
  d.AddField("OrigemDado", ftInteger);
  d.AddField("CodigoUsuario", ftInteger);
  d.AddField("CargaHorMensal", ftFloat);
  d.AddField("Sequencial", ftSmallint);
  d.AddField("CodigoSindDissidio", ftInteger);
  // The sequence the draft row was stored with: a teacher's class types are
  // rows of their own, and the save step addresses each by it.
  d.AddField("SeqFuncSalario", ftInteger);
  d.CreateDataSet();
}

void TnMoxDPReajustePercentRascunho::DepoisConfigurar(TnFrmVisual& form) {
  TnMoxDPReajustePercentPagina::DepoisConfigurar(form);
  ConfigurarForm(form);
}

void TnMoxDPReajustePercentRascunho::ConfigurarForm(TnFrmVisual& form) {
  TnGradeTela& g = form.CriarGrade(&cdsRascunho_);
  g.ReadOnly = true;
  // The class type is part of the key because a teacher has one row per type; company and contract
  // alone would not tell those rows apart.
  g.SetChave("CodigoEmpresa;CodigoFuncContr;CodigoProfTipoAula");
  form.CriarToolButton("nActEfetivarReajustesRascunho", "Efetivar Reajustes", 375,
                       [this] { nActEfetivarReajustesRascunhoExecute(); });
  form.CriarToolButton("nActEditarReajusteSalConf", "", 349, [this] { nActEditarReajusteSalConfExecute(); });
}

// Unlike the band page, this one runs as soon as it is shown, so the grid is read again each time
// the wizard gets here. Without a wizard, or in the cloud, the load has to be started by calling
// Executar.
void TnMoxDPReajustePercentRascunho::Show() {
  if (!FWizardControl || EhCloud()) return;
  TnCopiarParamsWizard::Copiar(*FWizardControl, *npqDovodOroza);
  Executar();
}

// The base run comes first, so that what it does with the parameters precedes the reading of the
// batch.
void TnMoxDPReajustePercentRascunho::Executar() {
  TnMoxDPReajustePercentPagina::Executar();
  ExecutarTipo(static_cast<int>(TnTipoReajuste::trCarregarRascunho), &cdsRascunho_, nullptr);
  // Tests: the draft read, before its effectuation's transaction.
  PontoDeEspera("rascunho-lido");
}

void TnMoxDPReajustePercentRascunho::nActEfetivarReajustesRascunhoExecute() {
  // The dialog answers with the position of the button, 0 being "Sim"; any other answer leaves the
  // batch as it is.
  if (nMessageDlg("Confirma a efetivação destes reajustes salariais?\n\rOs reajustes efetivados serão removidos deste "
                  "lote.",
                  mtConfirmation, {"Sim", "Não"}, 0, 1) != 0)
    return;
  // Works on the rows loaded in the grid and reports into the message tree.
  ExecutarTipo(static_cast<int>(TnTipoReajuste::trEfetivarReajuste), &cdsRascunho_, GetMsgTreeLista());
}

void TnMoxDPReajustePercentRascunho::nActEditarReajusteSalConfExecute() {
  throw Exception("TnMoxDPReajustePercentRascunho.nActEditarReajusteSalConf: não disponível ainda");
}

// --- the wizard -----------------------------------------------------------------------------------

void TnMoxDPWizardReajustePercent::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  NovaPagina(c, l, e, "Reajuste Salarial em Percentuais - Assistente");
}

TnMoxDPWizardReajustePercent::~TnMoxDPWizardReajustePercent() { Liberar(); }

// Destroys the pages the wizard created and clears the pointers, so a second call finds nothing to
// destroy. Pages that never came to exist are null and skipped.
void TnMoxDPWizardReajustePercent::Liberar() {
  for (TnComponent* c : {static_cast<TnComponent*>(params_), static_cast<TnComponent*>(intervalo_),
                         static_cast<TnComponent*>(rascunho_)})
    if (c) DestruirDMDefinitivo(c);
  params_ = nullptr;
  intervalo_ = nullptr;
  rascunho_ = nullptr;
}

void TnMoxDPWizardReajustePercent::DataModuleCreate() {
  TnMoxDPReajustePercentPagina::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnMoxDPWizardReajustePercent::DepoisConfigurar(TnFrmVisual& form) {
  // Calls the grandparent's version on purpose of the class chain: the shared page step, which may
  // hide the items, is passed over, and the run button is disabled again below.
  TnDMDovodOroza::DepoisConfigurar(form);
  DesabilitarActionExecutar();
  // Creates a page by its registered name, gives it the wizard's message tree so that all report
  // in one place, and passes the wizard as its control, which is when the page registers its
  // callback.
  auto criar = [this](const char* classe) {
    TnComponent* c = CriarDMNovo(classe);
    auto* tela = dynamic_cast<TnDMDovodOroza*>(c);
    if (tela) tela->SetMsgTreeLista(GetMsgTreeLista());
    if (auto* item = dynamic_cast<IWizardItem*>(c)) item->SetControl(this);
    return c;
  };
  params_ = dynamic_cast<TnMoxDPReajustePercentParams*>(criar("TnMoxDPReajustePercentParams"));
  intervalo_ = dynamic_cast<TnMoxDPReajustePercentIntervalo*>(criar("TnMoxDPReajustePercentIntervalo"));
  rascunho_ = dynamic_cast<TnMoxDPReajustePercentRascunho*>(criar("TnMoxDPReajustePercentRascunho"));
  // A cast gives null for a page that was not created or has another type. Whatever was created is
  // already in the members, so Liberar still destroys it.
  if (!params_ || !intervalo_ || !rascunho_) throw Exception("TnMoxDPWizardReajustePercent: páginas não registradas.");
  // The band and draft pages' grids and actions, on this screen.
  intervalo_->ConfigurarForm(form);
  rascunho_->ConfigurarForm(form);
  // The page's own handler would generate the batch and stop there; Gerar also goes on to the
  // draft page.
  if (TnToolButton* b = form.Botao("nActEfetivarReajustesIntervalo")) b->OnClick = [this] { Gerar(); };
  EmpresaAtivaPadrao();
}

// First half of the flow: the values go from this screen to the wizard's control, then to the
// parameters page, which checks them in its callback. An exception there ends the run before the
// band page is shown.
void TnMoxDPWizardReajustePercent::Executar() {
  TnDMDovodOroza::Executar();
  Limpar();
  // The wizard is both the screen with the items and the control the pages read from; the cast
  // picks that second role as the destination.
  TnCopiarParamsWizard::Copiar(*npqDovodOroza, static_cast<IWizardControl&>(*this));
  // The parameters page: its values and its checks.
  TnCopiarParamsWizard::Copiar(static_cast<const IWizardControl&>(*this), *params_->npqDovodOroza);
  params_->Show();
  ExecutarCallback(params_);
  params_->Hide();
  // The band page takes the values and waits for its bands.
  intervalo_->Show();
}

void TnMoxDPWizardReajustePercent::Gerar() {
  // Checks the bands and runs the operation. If it throws, the band page stays open for correction
  // and the draft is not loaded.
  ExecutarCallback(intervalo_);
  intervalo_->Hide();
  // The draft page loads the batch just generated.
  rascunho_->Show();
}

// DepoisConfigurar creates the pages from these class names, so dropping a registration or
// renaming a class alone would end in its "páginas não registradas" exception.
PL_REGISTER_CLASS(TnMoxDPReajustePercentParams);
PL_REGISTER_CLASS(TnMoxDPReajustePercentIntervalo);
PL_REGISTER_CLASS(TnMoxDPReajustePercentRascunho);
PL_REGISTER_CLASS(TnMoxDPWizardReajustePercent);

}  // namespace staffdesk
