/*
 * Shows one contract's registration record as a set of tabs and loads only the tab in view.
 * Executar fixes the company and contract, asks the base class for the active tab's history, and
 * then decides which optional tabs are visible. The employee page works on a cached list of the
 * company's contracts, which the previous and next buttons also walk, so its range must be
 * released and its cursor left on the contract shown. A tab's tag ties together its entry in
 * kAbas, its loader, its dataset and its registration screen. Registration screens open filtered
 * to the contract, and the record is run again when they close.
 */
#include "staffdesk/recordsheets/nMoxDPFichaRegistro.h"

#include <cmath>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Cadastro.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Saidas.h"

using namespace pl;

namespace staffdesk {

namespace {

// One tab's definition. The tag is 0 for the employee page and otherwise a TnHistorico value,
// which Executar relies on when it casts it. An empty cadastro means there is no screen to open,
// and menu = false refuses the tab when it is asked for by tag in MenuCadastroClick.
struct TnDefAba {
  int tag;
  const char* caption;
  const char* cadastro;
  bool menu = true;
};

// The tabs in page order: every history but the schedule details (inside
// the schedules tab) and the termination (no tab of its own).
constexpr TnDefAba kAbas[] = {
    {0, "Funcionário", "TnMoxDMFuncionarioINS"},
    {hiSalario, "Salário", "TnMoxDMFuncSalario"},
    {hiAfastamentos, "Afastamentos", "TnMoxDMAfastamento"},
    {hiFerias, "Férias", "TnMoxDMReciboFerias"},
    {hiValoresSindicais, "Valores Sindicais", "", false},
    {hiCargos, "Cargos", "TnMoxDMFuncCargo"},
    {hiEscalas, "Escalas", "TnMoxDMFuncEscala"},
    {hiLocaisFiliais, "Locais/Filiais", "TnMoxDMFuncLocalOutraEmp"},
    {hiEstabilidades, "Estabilidades", "TnMoxDMFuncEstabil"},
    {hiDependentes, "Dependentes", "TnMoxDMDependente"},
    {hiAdicionais, "Adicionais", "TnMoxDMFuncAdicional"},
    {hiAnotacoes, "Anotações", "TnMoxDMFuncAnotacao"},
    {hiExamesMedicos, "Exames Médicos", "TnMoxDMFuncExameMed"},
    {hiComplementar, "Complementar", "TnMoxDMFuncCompl"},
    {hiProfessor, "Professor", "TnMoxDMFuncSalario", false},
    {hiAnuidade, "Anuidade", "TnMoxDMFuncHistAnuidade"},
    {hiLocalContabil, "Local Contábil", "TnMoxDMFuncLocalCtb"},
    {hiSeguro, "Seguro", "TnMoxDMFuncSeguro"},
    {hiSeguroProporcional, "Seguro Proporcional", "TnMoxDMFuncSeguroPropor"},
    {hiSindicato, "Sindicato", "TnMoxDMFuncSindicato"},
    {hiContratoAnt, "Contratos Anteriores", ""},
    {hiCipa, "Mandato CIPA", "TnMoxDMFUNCIPA"},
    {hiFuncCTPS, "CTPS", "TnMoxDMFUNCCTPS"},
    {hiCTPSDigital, "Anotações CTPS Digital", "TnMoxDMFuncAnotacaoCTPSDigitalDet"},
};

// Both lists are written "value=text" for Opcao, the reverse of the dictionary's "Text=Value".
constexpr const char* kTiposAviso = "1=Trabalhado;2=Indenizado;3=Ausência/Dispensa;4=Trabalhado Parcial";
constexpr const char* kCertidoes =
    "0=Certidão de Nascimento;1=Certidão de Casamento;2=Certidão Administrativa de Nascimento do Indígena;"
    "3=Certidão de Óbito";

// Blank or non-numeric text becomes 0, so an empty code is bound to queries and keys as 0.
int Numero(const std::string& texto) { return StrToIntDef(Trim(texto), 0); }

// The text of an option list "value=text;..." for a value.
std::string Opcao(std::string_view opcoes, const std::string& valor) {
  // Walks the items between semicolons; the last needs no semicolon, since a failed find ends it
  // at the list's end. The comparison is exact: "2" in kTiposAviso gives "Indenizado", while " 2"
  // or an unlisted value gives "".
  std::size_t i = 0;
  while (i < opcoes.size()) {
    std::size_t fim = opcoes.find(';', i);
    if (fim == std::string_view::npos) fim = opcoes.size();
    const std::string_view item = opcoes.substr(i, fim - i);
    const std::size_t igual = item.find('=');
    if (igual != std::string_view::npos && item.substr(0, igual) == valor) return std::string(item.substr(igual + 1));
    i = fim + 1;
  }
  return {};
}

// The dictionary's option name of a field's coded value ("" when none).
std::string PegarDescricaoCodigo(std::string_view campo, const std::string& valor) {
  // A field that the dictionary doesn't know and an empty value both end here, so callers can pass
  // whatever the row holds.
  const TnDefinicaoCampo* def = PegarDefinicao(campo);
  if (!def || valor.empty()) return {};
  // The dictionary writes its options "Text=Value;".
  std::string_view o = def->Opcoes;
  // The same walk as Opcao with the sides swapped: in a list such as "Sim=S;Não=N;" the value "N"
  // gives "Não". Here both values are trimmed before they are compared.
  std::size_t i = 0;
  while (i < o.size()) {
    std::size_t fim = o.find(';', i);
    if (fim == std::string_view::npos) fim = o.size();
    const std::string_view item = o.substr(i, fim - i);
    const std::size_t igual = item.find('=');
    if (igual != std::string_view::npos && Trim(std::string(item.substr(igual + 1))) == Trim(valor))
      return std::string(item.substr(0, igual));
    i = fim + 1;
  }
  return {};
}

// Empty parts before the first text add nothing, but once there is text each further part brings
// its space, even when empty: {"", "Rua A", "", "B"} gives "Rua A", two spaces, "B".
std::string Juntar(std::initializer_list<std::string> partes) {
  std::string r;
  for (const std::string& p : partes) {
    if (!r.empty()) r += " ";
    r += p;
  }
  return r;
}

}  // namespace

// The contract isn't marked as required here; ValidarDado refuses an empty one with its own
// message.
const ParamItemDef TnMoxDPFichaRegistro::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Hint = "Empresa", .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato", .Dicionario = "CodigoFuncContrDest",
     .Hint = "Contrato de Empregado"},
};

TnMoxDPFichaRegistro::TnMoxDPFichaRegistro() = default;
TnMoxDPFichaRegistro::~TnMoxDPFichaRegistro() = default;

void TnMoxDPFichaRegistro::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Ficha Registro");
  a.ShortCut = 24660;
  a.ImageIndex = 67;
}

std::span<const ParamItemDef> TnMoxDPFichaRegistro::FormParams() const { return Form; }

void TnMoxDPFichaRegistro::ValidarDado() {
  TnMoxFichaRegistroBase::ValidarDado();
  if (Trim(Param("pCodigoFuncContr")).empty())
    throw EnParam(Item("pCodigoFuncContr"), "Código do funcionário inválido!.");
}

// ---- configuration -------------------------------------------------------------------------------

void TnMoxDPFichaRegistro::DepoisConfigurar(TnFrmVisual& form) {
  TnMoxFichaRegistroBase::DepoisConfigurar(form);
  // The step buttons are created only outside the cloud. The two tab buttons are created with
  // their shortcuts but not shown.
  if (!EhCloud()) {
    form.CriarToolButton("Anterior", "Anterior", 2, [this] { AnteriorClick(); }, "PgUp");
    form.CriarToolButton("Próximo", "Próximo", 3, [this] { ProximoClick(); }, "PgDn");
    form.CriarToolButton("Aba Anterior", "Aba Anterior", 2, [this] { AbaAnteriorClick(); }, "CTRL+Left").Visible =
        false;
    form.CriarToolButton("Próxima Aba", "Próxima Aba", 3, [this] { ProximaAbaClick(); }, "CTRL+Right").Visible =
        false;
  }
  // The company comes from the global variable, both for the parameter and for the member used
  // before the first run.
  Item("pCodigoEmpresa").SetValue(PegarValorExternalVar("gCodigoEmpresa"));
  CodigoEmpresa = Trim(PegarValorExternalVar("gCodigoEmpresa"));
  form.CriarToolButton("Cadastro", "Abrir Cadastro", 5, [this] { MenuCadastroClick(); }, "F3");
  // The tabs must exist before any visibility is set, because MostrarAba does nothing for a tag it
  // can't find. CIPA starts hidden and appears only when a run finds a mandate.
  CriarAbas();
  ConfigurarAbaAnuidade();
  MostrarAba(hiCipa, false);
}

// Rebuilds the tabs with all of them visible and the employee page active. FAtiva is a position in
// FAbas, not a tag.
void TnMoxDPFichaRegistro::CriarAbas() {
  FAbas.clear();
  for (const TnDefAba& d : kAbas) FAbas.push_back({d.tag, d.caption, true, d.cadastro, d.menu});
  FAtiva = 0;
}

// The pointer leads into FAbas and is valid only until CriarAbas fills the list again; null when
// no tab has the tag.
TnAbaFicha* TnMoxDPFichaRegistro::PegarAba(int tag) {
  for (TnAbaFicha& a : FAbas)
    if (a.Tag == tag) return &a;
  return nullptr;
}

// Gives the tag of the active tab. With no tabs yet it answers 0, the same as the employee page.
int TnMoxDPFichaRegistro::AbaAtiva() const { return FAbas.empty() ? 0 : FAbas[FAtiva].Tag; }

bool TnMoxDPFichaRegistro::AbaVisivel(int tag) const {
  for (const TnAbaFicha& a : FAbas)
    if (a.Tag == tag) return a.Visivel;
  return false;
}

// Changes a tab's visibility and, when the active one is being hidden, picks another. The search
// starts just before the active position and runs down to 0: with Salário active at position 1,
// hiding it activates position 0. Only the index changes here; no data is loaded for the new page.
void TnMoxDPFichaRegistro::MostrarAba(int tag, bool visivel) {
  TnAbaFicha* aba = PegarAba(tag);
  if (!aba) return;
  // A tab hidden while shown hands the page to the visible one before it.
  if (!visivel && AbaAtiva() == tag)
    for (std::size_t i = FAtiva; i-- > 0;)
      if (FAbas[i].Visivel) {
        FAtiva = i;
        break;
      }
  aba->Visivel = visivel;
}

// Activates a tab and runs the record so that its data is loaded. A hidden or unknown tag changes
// nothing and runs nothing.
void TnMoxDPFichaRegistro::PageControlChange(int tag) {
  for (std::size_t i = 0; i < FAbas.size(); ++i)
    if (FAbas[i].Tag == tag && FAbas[i].Visivel) {
      FAtiva = i;
      ExecutarExterno();
      return;
    }
}

void TnMoxDPFichaRegistro::AbaAnteriorClick() {
  for (std::size_t n = 1; n <= FAbas.size(); ++n) {
    // The size is added before subtracting because the indexes are unsigned. With 24 tabs and
    // position 0 active, n = 1 gives (0 + 24 - 1) % 24 = 23, so the walk wraps to the last tab.
    // The last n comes back to the current tab, which is then simply run again.
    const std::size_t i = (FAtiva + FAbas.size() - n) % FAbas.size();
    if (FAbas[i].Visivel) return PageControlChange(FAbas[i].Tag);
  }
}

void TnMoxDPFichaRegistro::ProximaAbaClick() {
  for (std::size_t n = 1; n <= FAbas.size(); ++n) {
    // Wraps the other way: from position 23 of 24, n = 1 gives 24 % 24 = 0.
    const std::size_t i = (FAtiva + n) % FAbas.size();
    if (FAbas[i].Visivel) return PageControlChange(FAbas[i].Tag);
  }
}

// System 3 has no annuity page; CarregarAbaAtiva has a loader for systems 1 and 2.
void TnMoxDPFichaRegistro::ConfigurarAbaAnuidade() { MostrarAba(hiAnuidade, PegarSistemaAnuidade() != 3); }

// The tab is visible only while the contract has at least one FuncCipa row, so this must run again
// whenever the contract changes. If the tab is active and the new contract has none, MostrarAba
// moves to a tab before it.
void TnMoxDPFichaRegistro::ConfigurarAbaCipa() {
  auto c = ExecutarSQL(
      "select 1 from FuncCipa FC where FC.CodigoEmpresa = :pCodigoEmpresa and FC.CodigoFuncContr = "
      ":pCodigoFuncContr",
      VarArrayOf({Numero(CodigoEmpresa), Numero(CodigoFuncContr)}));
  c->First();
  MostrarAba(hiCipa, !c->Eof());
}

// The setting is read at each run rather than kept from configuration.
void TnMoxDPFichaRegistro::ConfigurarAbaCTPSDigital() {
  MostrarAba(hiCTPSDigital, nConfig().GetBool("HabilitaCTPSDigital"));
}

// ---- run -------------------------------------------------------------------------------------------

void TnMoxDPFichaRegistro::npqDovodOrozaParamExit(TnpqParamItem& item) {
  // Leaving the contract field runs the record at once, but only with both codes filled in, so an
  // empty contract doesn't raise ValidarDado's error while the user is still moving through the
  // form.
  if (SameText(item.Alias, "pCodigoFuncContr") && !Trim(Param("pCodigoEmpresa")).empty() &&
      !Trim(Param("pCodigoFuncContr")).empty())
    Executar();
}

// Order matters here: the codes and Historicos are set before the active tab is loaded, and the
// optional tabs are settled afterwards, since hiding the active one changes FAtiva.
void TnMoxDPFichaRegistro::Executar() {
  TnMoxFichaRegistroBase::Executar();
  const Variant empresa = VarArrayOf({Numero(Param("pCodigoEmpresa"))});
  const char* sql = "select E.CodigoEmpresa, E.NomeEmpresa from Empresa E where E.CodigoEmpresa = :pCodigoEmpresa";
  // The company query is opened once and refreshed with the new code on later runs.
  if (!FCurEmpresa) FCurEmpresa = ExecutarSQL(sql, empresa);
  else RefreshSQL(*FCurEmpresa, empresa);
  FCurEmpresa->First();
  // An unknown company keeps the code as typed and clears the name, so the previous company's name
  // doesn't stay on the page.
  if (FCurEmpresa->Eof()) {
    CodigoEmpresa = Trim(Param("pCodigoEmpresa"));
    FNomeEmpresa.clear();
  } else {
    CodigoEmpresa = FCurEmpresa->Fields(0)->AsString();
    FNomeEmpresa = FCurEmpresa->Fields(1)->AsString();
  }
  CodigoFuncContr = Trim(Param("pCodigoFuncContr"));
  // Starts from an empty set so that only the active tab's history is requested. The employee
  // page, tag 0, requests none.
  Historicos = TnHistoricos{};
  if (AbaAtiva() != 0) Historicos.Incluir(static_cast<TnHistorico>(AbaAtiva()));
  CarregarAbaAtiva();
  ConfigurarAbaCipa();
  ConfigurarAbaCTPSDigital();
}

// Sends the active tab to its loader. A new tab needs a case here and in DataSetDaAba as well as
// its line in kAbas; without them it would show and save nothing.
void TnMoxDPFichaRegistro::CarregarAbaAtiva() {
  switch (AbaAtiva()) {
    case 0: {
      // The list of the company's contracts is read again for another company.
      if (cdsFuncionarios.Active() && !cdsFuncionarios.IsEmpty() &&
          cdsFuncionarios.FieldByName("CODIGOEMPRESA")->AsInteger() != Numero(CodigoEmpresa))
        cdsFuncionarios.EmptyDataSet();
      // With the list emptied above, this call reads it again; otherwise the cached one is reused.
      CarregarFuncionarios(false, false);
      break;
    }
    case hiSalario: CarregarSalarios(); break;
    case hiAfastamentos: CarregarAfastamentos(); break;
    case hiFerias: CarregarFerias(); break;
    case hiValoresSindicais: CarregarValoresSindicais(); break;
    case hiCargos: CarregarCargos(); break;
    case hiEscalas:
      // The schedules tab shows two sets, the schedules and their hours, so both are loaded.
      CarregarEscalas();
      CarregarCargaHoraria();
      break;
    case hiLocaisFiliais: CarregarLocais(); break;
    case hiEstabilidades: CarregarEstabilidades(); break;
    case hiDependentes: CarregarDependentes(); break;
    case hiAdicionais: CarregarAdicionais(); break;
    case hiAnotacoes: CarregarAnotacoes(); break;
    case hiExamesMedicos: CarregarExamesMedicos(); break;
    case hiComplementar: CarregarComplementar(); break;
    case hiProfessor: CarregarProfessor(); break;
    case hiAnuidade:
      // The annuity system decides which of two datasets is filled; DataSetDaAba must choose the
      // same one.
      if (const int s = PegarSistemaAnuidade(); s == 1) CarregarHistAnuidade();
      else if (s == 2) CarregarAnuidade();
      break;
    case hiLocalContabil: CarregarLocalContabil(); break;
    case hiSeguro: CarregarSeguros(); break;
    case hiSeguroProporcional: CarregarSegurosProporcionais(); break;
    case hiSindicato: CarregarSindicatos(); break;
    case hiRescisao: CarregarRescisao(); break;
    case hiContratoAnt: CarregarContratosAnteriores(); break;
    case hiCipa: CarregarCipa(); break;
    case hiFuncCTPS: CarregarCTPS(); break;
    case hiCTPSDigital: CarregarAnotacoesCTPSDigital(); break;
    default: break;
  }
}

void TnMoxDPFichaRegistro::CarregarCargaHoraria() {
  TnMoxFichaRegistroBase::CarregarCargaHoraria();
  // The order can only be set on an open dataset. It sorts the hours by schedule, then by day,
  // sequence and entry time.
  if (cdsFuncCargaHoraria.Active())
    cdsFuncCargaHoraria.SetIndexFieldNames(
        "CodigoEmpresa;CodigoEstab;CodigoFuncContr;DataInicial;CodigoEscala;DiaOrdem;Seq;Entrada");
}

// ---- the employee page ----------------------------------------------------------------------------

void TnMoxDPFichaRegistro::CarregarFuncionarios(bool, bool) {
  // Both arguments are ignored. The company's list is read only when it is closed or empty, so
  // moving between contracts costs no new read of it.
  if (!cdsFuncionarios.Active() || cdsFuncionarios.IsEmpty()) {
    // The contract code is kept aside and put back after the base load, so the range and key below
    // use the contract asked for, whatever the load leaves in the member.
    const std::string contrato = CodigoFuncContr;
    TnMoxFichaRegistroBase::CarregarFuncionarios(false, false);
    CodigoFuncContr = contrato;
  }
  // SetRange and FindKey take their values in index order, so the index must be company and
  // contract, in that order. It is set only when it differs.
  if (!SameText(cdsFuncionarios.GetIndexFieldNames(), "CodigoEmpresa;CodigoFuncContr"))
    cdsFuncionarios.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");
  const std::vector<Variant> chave{Variant(Numero(CodigoEmpresa)), Variant(Numero(CodigoFuncContr))};
  // Equal lower and upper keys narrow the list to this one contract, so an immediate Eof means
  // that the contract isn't in the list.
  cdsFuncionarios.SetRange(chave, chave);
  try {
    cdsFuncionarios.First();
    const bool temLinha = !cdsFuncionarios.Eof();
    // Cleared before each search so that a contract without a photo doesn't inherit the previous
    // one's. Only a row of this contract with a non-null image turns it on.
    FFotoVisivel = false;
    CarregarFoto();
    if (cdsFuncPessoaFoto.Active()) {
      cdsFuncPessoaFoto.First();
      for (; !cdsFuncPessoaFoto.Eof(); cdsFuncPessoaFoto.Next())
        if (cdsFuncPessoaFoto.FieldByName("CODIGOFUNCCONTR")->AsInteger() == Numero(CodigoFuncContr) &&
            !cdsFuncPessoaFoto.FieldByName("FOTOFUNC")->IsNull()) {
          FFotoVisivel = true;
          break;
        }
    }
    MontarFichaFuncionario(temLinha);
    // The teachers' tab replaces the salary tab for a contract paid by classes.
    const bool professor = temLinha && Numero(PegarValorExternalVar("gUTILCALCPROF")) != 0 &&
                           cdsFuncionarios.FieldByName("funFormaCalculo")->AsInteger() > 1;
    MostrarAba(hiProfessor, professor);
    MostrarAba(hiSalario, !professor);
  } catch (...) {
    // The range is released on failure too; left in place, it would reduce the shared list to one
    // contract for AnteriorClick and ProximoClick.
    cdsFuncionarios.CancelRange();
    throw;
  }
  cdsFuncionarios.CancelRange();
  // With the whole list back, the cursor is placed on the contract shown, which is where the
  // previous and next buttons start from.
  cdsFuncionarios.FindKey(chave);
}

// Fills FFicha with section, label and value lines in display order. Without a row the same lines
// are still produced with no data in them, so the page keeps its layout.
void TnMoxDPFichaRegistro::MontarFichaFuncionario(bool temLinha) {
  FFicha.clear();
  TnClientDataSet& f = cdsFuncionarios;
  // Turns a field into display text. No row, an unknown column and a null value all give "".
  auto campo = [&](const char* nome) -> std::string {
    if (!temLinha) return {};
    const TField* c = f.FindField(nome);
    if (!c || c->IsNull()) return {};
    if (c->DataType() == ftDate) return DateToStr(c->AsDateTime());
    if (c->DataType() == ftDateTime || c->DataType() == ftTimeStamp) {
      const TDateTime d = c->AsDateTime();
      // The whole part of a TDateTime is the day and the fraction is the time. A whole value is
      // shown as a date alone, while 45000.5 also shows 12:00:00.
      return d == std::floor(d) ? DateToStr(d) : FormatDateTime("dd/mm/yyyy hh:nn:ss", d);
    }
    return Trim(c->AsString());
  };
  auto inteiro = [&](const char* nome) { return Numero(campo(nome)); };
  // A null amount stays blank, so it can be told apart from a real zero, which is formatted.
  auto valor = [&](const char* nome) {
    const TField* c = temLinha ? f.FindField(nome) : nullptr;
    return c && !c->IsNull() ? FormatFloat("#,##0.00", c->AsFloat()) : std::string();
  };
  // The column name is also the dictionary name here, so a renamed alias in the query would lose
  // the option text.
  auto opcao = [&](const char* nome) { return PegarDescricaoCodigo(nome, campo(nome)); };
  std::string secao;
  // secao is captured by reference: assigning it below changes the section of the lines that
  // follow. A blank label marks a line that explains the code just above it.
  auto linha = [&](const char* rotulo, const std::string& v) { FFicha.push_back({secao, rotulo, v}); };

  secao = "Empregador";
  // The name comes from the company query in Executar, not from the contract's row.
  linha("Razão Social", temLinha ? FNomeEmpresa : std::string());
  linha("Nome Fantasia", campo("NOMEFANTASIA"));
  linha("CNPJ/CPF/CEI", campo("INSCRFEDERAL"));
  linha("Atividade Federal", campo("CODIGOATIVFEDERAL"));
  linha("Endereço", Juntar({campo("LOGRADESTAB"), campo("ENDERECOESTAB"), campo("NUMENDERESTAB"),
                            campo("ComplEnderestab")}));
  linha("Bairro", campo("BAIRROENDERESTAB"));
  // The separator is written even when both sides are empty.
  linha("Município", campo("MUNESTMUNIC") + " - " + campo("SIGLAESTADOESTAB"));
  linha("Cep", campo("CEPENDERESTAB"));

  secao = "Cadastro Funcionário";
  linha("Pai", campo("NOMEPAI"));
  linha("Mãe", campo("NOMEMAE"));
  linha("NomeSocial", campo("NomeSocial"));
  linha("Nascimento", campo("DATANASC"));
  linha("Naturalidade", campo("MUNFUNCNASCMUNIC") + " - " + campo("SIGLAESTADONASC"));
  linha("País de Origem", campo("PAISORIGEM"));
  linha("", campo("NOMEPAIS"));
  linha("Nacionalidade", campo("NACIONALIDADE"));
  linha("", opcao("NACIONALIDADE"));
  linha("Sexo", opcao("SEXO"));
  linha("Raça/Cor", opcao("RACACOR"));
  linha("Endereço", Juntar({campo("DESCRTIPOLOGRAD"), campo("ENDERFUNC"), campo("NUMEROENDER"), campo("COMPLENDER")}));
  linha("Bairro", campo("BAIRROFUNC"));
  linha("Cep", campo("CEPFUNC"));
  linha("DDD", campo("DDDFone"));
  linha("Fone", FormatarTelefone(campo("FunFoneFunc")));
  linha("Ramal", campo("FunRamalFunc"));
  linha("DDD Celular", campo("DDDCelular"));
  linha("Celular", FormatarTelefone(campo("FunCelFunc")));
  linha("Matrícula eSocial", campo("MATRICULAESOCIAL"));
  linha("CPF", campo("CPFFUNC"));
  linha("RG", campo("NUMERORG"));
  linha("Complemento RG", campo("ComplRG"));
  linha("Órgão", campo("SIGLAORGAOEMISSOR"));
  linha("Estado RG", campo("SIGLAESTADORG"));
  linha("Emissão RG", campo("EMISSRG"));
  linha("Município", campo("MUNFUNCMUNIC") + " - " + campo("SiglaEstadoFunc"));
  linha("Número CTPS", campo("NUMEROCTPS"));
  linha("Série CTPS", campo("SERIECTPS"));
  linha("Estado CTPS", campo("SIGLAESTADOCTPS"));
  linha("Expedição CTPS", campo("ExpedCTPS"));
  linha("PIS", campo("PISFUNC"));
  linha("Cadastro PIS", campo("DATACADPIS"));
  linha("Número Título Eleitoral", campo("TITELEIT"));
  linha("Zona", campo("ZONATITELEIT"));
  linha("Seção", campo("SECAOTITELEIT"));
  linha("Grau Instrução", opcao("GRAUINSTR"));
  linha("CNH", campo("CNHFUNC"));
  linha("Categ. CNH", campo("CATEGCNH"));
  linha("Val. CNH", campo("VALIDCNH"));
  linha("Conselho Profissional", campo("CODIGOCONSELHO"));
  linha("", campo("NOMECONSELHO"));
  linha("Registro Profissional", campo("NUMEROREGIST"));

  secao = "Certidão Civil";
  // The certificate type is looked up in the local list, not in the dictionary.
  linha("Tipo", temLinha ? Opcao(kCertidoes, campo("funCertCivilTipo")) : std::string());
  linha("Termo", campo("funCertCivilTermo"));
  linha("Emissão", campo("funCertCivilEmissao"));
  linha("Livro", campo("funCertCivilLivro"));
  linha("Folha", campo("funCertCivilFolha"));
  linha("Cartório", campo("funCertCivilCartorio"));
  linha("Estado", campo("funCertCivilSiglaEstado"));
  linha("", campo("NomeEstado"));
  linha("Município", campo("CERTCIVILMUNIC"));
  linha("", campo("NomeMunic"));

  secao = "Passaporte";
  linha("Número", campo("PASSAPNUMERO"));
  linha("Órgão Emissor", campo("PASSAPORGAOEMISSOR"));
  linha("Emissão", campo("funPassapEmissao"));
  linha("Validade", campo("funPassapValidade"));
  linha("País de Emissão", campo("funPassapPaisEmissao"));
  linha("", campo("PASSAPPAISEMISSOR"));
  linha("Sigla Estado", campo("PASSAPSIGLAESTADO"));
  linha("", campo("funPassapNomeEstado"));

  secao = "RIC";
  linha("Número", campo("funRICNumero"));
  linha("Órgão Emissor", campo("funRICOrgaoEmissor"));
  linha("Data da Expedição", campo("funRICDataExped"));
  linha("Sigla Estado", campo("funRICSiglaEstado"));
  linha("", campo("funRICNomeEstado"));
  linha("Município", campo("funRICMunic"));
  linha("", campo("funRICNomeMunic"));

  secao = "Cadastro Estrangeiro / Imigrante";
  linha("Data da Chegada", campo("DATACHEGADA"));
  linha("Tempo de Residência", campo("TMPRESID"));
  // The label is one space here, not empty as in the other sections, and ValorFicha compares
  // labels exactly.
  linha(" ", opcao("TMPRESID"));
  linha("Nº Carteira RNE", campo("CARTRNE"));
  linha("Tipo de Visto/Cond. Ingresso", campo("TIPOVISTO"));
  linha(" ", opcao("TIPOVISTO"));
  linha("Validade RNE", campo("VALIDRNE"));
  linha("Número Portaria", campo("PORTNATNUMERO"));
  linha("Data Portaria", campo("PORTNATDATA"));

  secao = "Contrato de Trabalho";
  linha("Data/Hora Cadastro", campo("DataHoraCadast"));
  linha("Ficha Registro", campo("FICHAREG"));
  linha("Data de Admissão", campo("DATAADM"));
  // Experience contract: its end counts the admission day.
  const int diasExp = inteiro("funDiaContrExp"), diasProrrog = inteiro("funDiaProrrogContrExp");
  std::string fimExp, fimProrrog;
  // A contract admitted on 01/03/2024 with 45 days ends on 14/04/2024, and an extension of 45 more
  // days ends on 29/05/2024. The extension is counted from the first end, so without a first term
  // it has no date.
  if (temLinha && diasExp > 0 && !campo("DATAADM").empty()) {
    // DateOf drops any time of day, so only whole days are added.
    const TDateTime fim = DateOf(f.FieldByName("DATAADM")->AsDateTime()) + diasExp - 1;
    fimExp = DateToStr(fim);
    if (diasProrrog > 0) fimProrrog = DateToStr(fim + diasProrrog);
  }
  linha("Dias Contrato Experiência", diasExp > 0 ? std::to_string(diasExp) : std::string());
  linha("Data Contrato Experiência", fimExp);
  linha("Dias Prorrog. Contr. Exp.", diasProrrog > 0 ? std::to_string(diasProrrog) : std::string());
  linha("Data Prorrog. Contr. Experiência", fimProrrog);
  linha("Data de Opção", campo("DATAOPCAOFGTS"));
  linha("Banco FGTS", campo("CODIGOBANCOFGTS"));
  linha("", campo("NomeBancoFGTS"));
  linha("Agencia FGTS", campo("NUMEROAGENCIAFGTS"));
  linha("", campo("ageNomeAgencia"));
  linha("Conta FGTS", campo("CONTAFGTS"));
  linha("Cargo", campo("CODIGOCARGO"));
  linha("", campo("DESCRCARGO"));
  linha("CBO", campo("CBO"));
  linha("Valor Salário", valor("VALORSAL"));
  linha("Tipo Salário", opcao("TIPOSALARIO"));
  linha("Período de Pagamento", opcao("PERPGTO"));
  linha("Percentual Insalubridade", valor("PercInsalub"));
  linha("Percentual Periculosidade", valor("PercPericul"));
  linha("Organograma", campo("CLASSIFORGAN"));
  linha("", campo("DESCRORGAN"));
  linha("Escala", campo("CodigoEscala"));
  linha("", campo("DESCRESCALA"));
  linha("Data de Demissão", campo("DATADEM"));
  linha("Causa Demissão", campo("rCodigoCausaDem"));
  linha("", campo("cdDescrCausaDem"));
  linha("Tipo Aviso", temLinha ? Opcao(kTiposAviso, campo("rTipoAviso")) : std::string());
  linha("Data Aviso", campo("rDataAviso"));
  linha("Dias Av. Trab.", campo("rDiasAvisoTrab"));
  // Reconsidered days take precedence over indemnified ones, in the label and in the value. With
  // 30 indemnified and 0 reconsidered the line reads "Dias Av. Indeniz." 30; with 10 reconsidered
  // it reads "Dias Av. Reav." 10. A search with ValorFicha must therefore use the current
  // FTituloDiasAviso.
  const int inden = inteiro("rDiasAvisoInd"), reav = inteiro("rDiasAvReav");
  FTituloDiasAviso = reav >= 1 ? "Dias Av. Reav." : "Dias Av. Indeniz.";
  FFicha.push_back({secao, FTituloDiasAviso,
                    temLinha ? std::to_string(reav > 0 ? reav : inden) : std::string()});
  std::string fimAviso;
  // Without a notice date there is nothing to count from, and the line stays blank.
  if (temLinha && !campo("rDataAviso").empty())
    fimAviso = PegarDataFinalAviso(f.FieldByName("rDataAviso")->AsDateTime(), inden, reav, inteiro("rDiasAvisoTrab"),
                                   campo("rInicioContagem"));
  linha("Data Final Aviso", fimAviso);
}

// Gives the dataset that the tab's loader fills, which GravarSaidas writes out. The employee page
// has none, because its lines are in FFicha, so it gets null.
TnClientDataSet* TnMoxDPFichaRegistro::DataSetDaAba(int tag) {
  switch (tag) {
    case hiSalario: return &cdsFuncSalario;
    case hiAfastamentos: return &cdsFuncAfastamento;
    case hiFerias: return &cdsFuncFerias;
    case hiValoresSindicais: return &cdsValoresSindicais;
    case hiCargos: return &cdsFuncCargos;
    case hiEscalas: return &cdsFuncEscalas;
    case hiLocaisFiliais: return &cdsFuncLocais;
    case hiEstabilidades: return &cdsFuncEstabilidade;
    case hiDependentes: return &cdsFuncDependente;
    case hiAdicionais: return &cdsFuncAdicional;
    case hiAnotacoes: return &cdsFuncAnotacao;
    case hiExamesMedicos: return &cdsFuncExameMedico;
    case hiComplementar: return &cdsFuncComplementar;
    case hiProfessor: return &cdsFuncProfessor;
    case hiAnuidade: return PegarSistemaAnuidade() == 1 ? &cdsFuncHistAnuidade : &cdsFuncAnuidade;
    case hiLocalContabil: return &cdsFuncLocalCtb;
    case hiSeguro: return &cdsFuncSeguro;
    case hiSeguroProporcional: return &cdsFuncSeguroProporcional;
    case hiSindicato: return &cdsFuncSindicato;
    case hiContratoAnt: return &cdsFuncContrAnt;
    case hiCipa: return &cdsFuncCipa;
    case hiFuncCTPS: return &cdsFuncCTPS;
    case hiCTPSDigital: return &cdsAnotacoesCTPSDigital;
    default: return nullptr;
  }
}

// The section is needed because labels such as "Número" and "Bairro" occur in several. The first
// match wins, which for blank labels is the section's first one. An empty result can mean either
// no such line or an empty value.
std::string TnMoxDPFichaRegistro::ValorFicha(const std::string& secao, const std::string& rotulo) const {
  for (const TnLinhaFichaFuncionario& l : FFicha)
    if (l.Secao == secao && l.Rotulo == rotulo) return l.Valor;
  return {};
}

// ---- navigation and registration screens ---------------------------------------------------------

void TnMoxDPFichaRegistro::AnteriorClick() {
  if (cdsFuncionarios.Active() && !cdsFuncionarios.IsEmpty()) {
    cdsFuncionarios.Prior();
    Item("pCodigoFuncContr").SetValue(cdsFuncionarios.FieldByName("CodigoFuncContr")->AsString());
  }
  ExecutarExterno();
}

void TnMoxDPFichaRegistro::ProximoClick() {
  if (cdsFuncionarios.Active() && !cdsFuncionarios.IsEmpty()) {
    cdsFuncionarios.Next();
    // Stepping past the end leaves no current row to read, so the cursor returns to the last
    // contract, which is then shown again.
    if (cdsFuncionarios.Eof()) cdsFuncionarios.Last();
    Item("pCodigoFuncContr").SetValue(cdsFuncionarios.FieldByName("CodigoFuncContr")->AsString());
  }
  ExecutarExterno();
}

void TnMoxDPFichaRegistro::MenuCadastroClick(int tag) {
  // A run is made first when no contract list is loaded yet.
  if (!cdsFuncionarios.Active() || cdsFuncionarios.IsEmpty()) Executar();
  // A negative tag stands for the active tab. The menu flag is tested only for a tag passed
  // explicitly: asking for Professor by tag is refused, while the same tab, when active, opens the
  // salary screen.
  const int h = tag < 0 ? AbaAtiva() : tag;
  if (const TnAbaFicha* aba = PegarAba(h); tag >= 0 && aba && !aba->MenuHabilitado) return;
  AbrirCadastro(h);
}

// Opens the tab's registration screen on the current contract. Tabs without a screen end silently;
// one whose class isn't registered gives a warning.
void TnMoxDPFichaRegistro::AbrirCadastro(int tag) {
  const TnAbaFicha* aba = PegarAba(tag);
  if (!aba || aba->Cadastro.empty()) return;
  if (!ClasseRegistrada(aba->Cadastro)) {
    MsgTree(ntMsgAviso, "O cadastro \"" + aba->Cadastro + "\" (" + aba->Caption + ") não está disponível.");
    return;
  }
  TnComponent* dm = CriarDM(aba->Cadastro, nullptr, "INS");
  TnDMClientDataSetCadastro* cad = dynamic_cast<TnDMClientDataSetCadastro*>(dm);
  // Common ending for success and failure: releases the filter on the screen's dataset, then runs
  // the record again so that it shows what was changed there.
  auto encerrar = [&] {
    if (cad) cad->nClientDataSet().CancelRange();
    Executar();
  };
  try {
    // Thrown inside the try so that the module just created is destroyed by the handler below.
    if (!cad) throw Exception("A classe \"" + aba->Cadastro + "\" não é do tipo esperado.");
    TnClientDataSet& ds = cad->nClientDataSet();
    // Any earlier range is dropped before the index changes, and the new range is set on the new
    // index.
    ds.CancelRange();
    ds.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");
    const std::vector<Variant> chave{Variant(CodigoEmpresa), Variant(CodigoFuncContr)};
    ds.SetRange(chave, chave);
    // When the screen has a grid, a new row is started with the contract already filled in.
    if (TnGradeTela* grade = cad->Grade()) {
      grade->Incluir();
      grade->DefinirValor("CodigoFuncContr", Variant(Numero(CodigoFuncContr)));
    }
    // Showing the screen is left to a callback; when none is set, the code goes straight on to the
    // ending.
    if (MostrarCadastro) MostrarCadastro(*dm);
  } catch (...) {
    // An error in the ending is swallowed here so that the module is still destroyed and the first
    // error is the one that reaches the caller.
    try {
      encerrar();
    } catch (...) {
    }
    DestruirDMDefinitivo(dm);
    throw;
  }
  encerrar();
  DestruirDMDefinitivo(dm);
}

// ---- lifecycle and output ---------------------------------------------------------------------------

void TnMoxDPFichaRegistro::DataModuleDestroy() {
  TnMoxFichaRegistroBase::DataModuleDestroy();
  FCurEmpresa.reset();
}

// Lists the reports by class name in the order offered; the continuation report is left out in the
// cloud.
std::vector<std::string> TnMoxDPFichaRegistro::PegarRelatorios() const {
  std::vector<std::string> r{"nmoxRRFichaRegistro"};
  if (!EhCloud()) r.push_back("nmoxRRFichaRegistroCont");
  r.push_back("nmoxRRFichaRegistroTransferencia");
  return r;
}

// Adds to the base outputs the employee page, the state of the tabs and, when loaded, the active
// tab's dataset.
std::vector<std::string> TnMoxDPFichaRegistro::GravarSaidas() {
  std::vector<std::string> arquivos = TnMoxFichaRegistroBase::GravarSaidas();
  TnClientDataSet pagina;
  pagina.AddField("Secao", ftString, 40);
  pagina.AddField("Campo", ftString, 40);
  pagina.AddField("Valor", ftString, 200);
  pagina.CreateDataSet();
  // The lines are written only when the employee page is active. On other tabs the output still
  // exists but has no rows, so old FFicha lines aren't saved as if they were on show.
  if (AbaAtiva() == 0)
    for (const TnLinhaFichaFuncionario& l : FFicha)
      pagina.AppendRecord({Variant(l.Secao), Variant(l.Rotulo), Variant(l.Valor)});
  arquivos.push_back(GravarDataSet(pagina, "TnMoxDPFichaRegistro_Funcionario"));
  TnClientDataSet abas;
  abas.AddField("Tag", ftInteger);
  abas.AddField("Aba", ftString, 40);
  abas.AddField("Visivel", ftString, 1);
  abas.AddField("Ativa", ftString, 1);
  abas.CreateDataSet();
  for (const TnAbaFicha& a : FAbas)
    abas.AppendRecord({Variant(a.Tag), Variant(a.Caption), Variant(a.Visivel ? "S" : "N"),
                       Variant(a.Tag == AbaAtiva() ? "S" : "N")});
  arquivos.push_back(GravarDataSet(abas, "TnMoxDPFichaRegistro_Abas"));
  // No dataset is written for the employee page, nor for a tab whose dataset isn't open.
  if (TnClientDataSet* ds = DataSetDaAba(AbaAtiva()); ds && ds->Active())
    arquivos.push_back(GravarDataSet(*ds, "TnMoxDPFichaRegistro_" + ds->Name()));
  return arquivos;
}

PL_REGISTER_CLASS(TnMoxDPFichaRegistro);

}  // namespace staffdesk
