/*
 * Defines the import work area and the four wizards reached from it. The area's menu names its
 * screens by class name, and each wizard lists its pages the same way, so the compiler does not
 * notice a name that is wrong. For a wizard, GerarPrincAction makes the menu action, FormParams
 * tells which items it accepts and CriarListaDM adds its pages after those of the base class. The
 * cloud mode and two settings decide which menu items exist. The registrations at the end make the
 * classes and the menu known to the platform by name.
 */
#include "staffdesk/esocialimport/workspace/nMoxDPAreaTrabalhoImportacaoXML.h"

#include "platform/core/Config.h"
#include "platform/core/ModeFlags.h"
#include "platform/screens/Substitutos.h"

namespace staffdesk {

namespace {

// Shared by the wizards' actions. The backslash separates menu levels, so they sit one level below
// the category that the work area itself uses.
constexpr const char* kCategoria = "00 Áreas de Trabalho\\07 Importação XML eSocial";

// A hidden item that is already 1, so the mark of the work area exists even when the caller passes
// nothing.
const pl::ParamItemDef kFormExec[] = {
    {.Alias = "pAreaTrabalhoImportacao", .Dicionario = "DICSIMNAO", .Visible = false, .Value = "1"},
};
// The persistence wizard uses this array as it is, while the relation and admission forms further
// down copy its first entry. The hidden configuration code therefore has to stay at index 0, and
// the array above both of them.
const pl::ParamItemDef kFormConfig[] = {
    {.Alias = "pCodigoConfig",
     .Caption = "Código da Config",
     .Dicionario = "CODIGOCONFIG",
     .CtrlType = pl::ntcLinkEdit,
     .Visible = false},
};

// Gives the wizards' actions one category, one menu index and access control, so they differ in
// caption and area alone. The action is already in place when NovaAction returns it, and the
// assignments complete it through the reference.
void AcaoWizard(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e, const char* caption,
                const char* area = "") {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = kCategoria;
  a.SetCaption(caption);
  a.MenuIndex = 10;
  a.SetControlaDireito(true);
  a.ClassAreaTrabalho = area;
}

// Read from the configuration at each call, so the setting counts as it stands when the menu is
// built.
bool AutomatizacaoHabilitada() { return pl::nConfig().GetBool("HabilitaAutomatizacaoImportacaoXML"); }

}  // namespace

// A free function, because it is used in two ways: called by the work area's CriarMenu and
// registered with the platform at the end. A change here reaches both.
void CriarMenuAreaTrabalhoImportacaoXML(pl::TnMenu& menu) {
  const bool area = pl::nConfig().GetHabilitaAreaTrabalhoImportacao();
  const bool automatizacao = AutomatizacaoHabilitada();
  pl::TnMenu::Item& download = menu.Add("Central de Download XML");
  menu.AddItem(download, "Execução Download", "TnMoxDPDownloadXMLeSocialConfig");
  menu.AddItem(download, "Controle Download", "TnMoxDPDownloadXMLeSocialControle");
  // Running the download control automatically depends on the automation setting; the two download
  // items before it are there regardless.
  if (automatizacao) menu.AddItem(download, "Executa Controle Download", "TnMoxDPExecutaDownloadXmlEsocial");
  menu.Add("Importação Admissão").NomeClasse = "TnMoxDPWizardExecImporteSocialXMLAdmissao";
  // In the cloud with the import area disabled the menu ends here, with the download centre and
  // the admission import. The import, relation, saving, reverting and query items are left out.
  // Outside the cloud the menu goes on whatever the area setting says, so an item meant for each
  // installation has to be added above this line.
  if (pl::EhCloud() && !area) return;
  pl::TnMenu::Item& importacao = menu.Add("Importação XML");
  menu.AddItem(importacao, "Executar Importação XML", "TnMoxDPWizardExecImportXML");
  // In the cloud this condition is already met once the return above was passed, so it makes a
  // difference outside the cloud, where a disabled area hides the log.
  if (area) menu.AddItem(importacao, "Log Execução Importação XML", "TnMoxDMLogExecImportacaoXML");
  if (automatizacao)
    menu.AddItem(importacao, "Automatização Execução Importação XML", "TnMoxDPExecutaImportacaoXmlEsocial");
  // The remaining items follow the order of the work: imported codes are related to the payroll's
  // own, then the data is saved, and after that it can be reverted or consulted.
  menu.Add("Relacionamento").NomeClasse = "TnMoxDPWizardRelacImportXML";
  menu.Add("Gravar Dados").NomeClasse = "TnMoxDPWizardPersistenciaImpXML";
  menu.Add("Reverter Dados Gravados").NomeClasse = "TnMoxDPWizardReverterPersistenciaImportXML";
  menu.Add("Consulta").NomeClasse = "TnMoxDPWizardConsultaImportXML";
}

// Puts the work area directly in the top category and without access control, unlike the wizards,
// which ask for it through AcaoWizard.
void TnMoxDPAreaTrabalhoImportacaoXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                        const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Áreas de Trabalho";
  a.SetCaption("Importação XML");
  a.MenuIndex = 6;
  a.SetControlaDireito(false);
}

void TnMoxDPAreaTrabalhoImportacaoXML::DataModuleCreate() {
  pl::TnDMDovodOrozaAreaTrabalho::DataModuleCreate();
  // Set after the base class has done its creation, so this value stands whatever the base gives
  // the field.
  FNaoCriarTrans = true;
}

void TnMoxDPAreaTrabalhoImportacaoXML::DepoisConfigurar(pl::TnFrmVisual& form) {
  // The message is switched off before the base configures the form, and the colour is set after
  // it, so that the base cannot replace it. Keep both on their side of the call.
  SetMsgExibir(false);
  pl::TnDMDovodOrozaAreaTrabalho::DepoisConfigurar(form);
  CorForm = "clBtnFace";
}

void TnMoxDPAreaTrabalhoImportacaoXML::CriarMenu(pl::TnMenu& menu) {
  // The base class's items come first and the import items are added after them.
  pl::TnDMDovodOrozaAreaTrabalho::CriarMenu(menu);
  CriarMenuAreaTrabalhoImportacaoXML(menu);
}

std::string TnMoxDPAreaTrabalhoImportacaoXML::GetDescricao() {
  return "Aqui você pode realizar a importação dos arquivos XML do eSocial para incluir cadastros e históricos em sua "
         "base de dados.";
}

std::string TnMoxDPAreaTrabalhoImportacaoXML::GetLinkAjuda() {
  // The whole chain of || is the condition of the choice, so any one of the three web modes
  // selects the web help page; otherwise the desktop one is used. Both addresses come from the
  // configuration.
  return pl::nConfig().GetString(pl::EhHttp() || pl::EhHttpExe() || pl::EhCloud() ? "AjudaAreaImportacaoXMLWeb"
                                                                                   : "AjudaAreaImportacaoXML");
}

void TnMoxDPWizardExecImportXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                  const pl::TnNotifyEvent& e) {
  AcaoWizard(c, l, e, "Executar Importação XML");
}
// The span points to an array that lives as long as the program, so it stays valid after the
// return. The same holds for the other forms, and would not for an array local to the function.
std::span<const pl::ParamItemDef> TnMoxDPWizardExecImportXML::FormParams() const { return kFormExec; }

void TnMoxDPWizardExecImportXML::DepoisConfigurar(pl::TnFrmVisual& form) {
  // Every step sees that it runs in the import work area.
  SetValor("pAreaTrabalhoImportacao", pl::Variant(std::string("1")));
  pl::TnDMDovodOrozaWizard::DepoisConfigurar(form);
}

// The execution page comes first, followed by a page for each event or group of events. The tables
// of rubrics and positions stand before the worker events that refer to their codes, and the
// periodic events stand last, ending with the closing S-1299.
void TnMoxDPWizardExecImportXML::CriarListaDM() {
  pl::TnDMDovodOrozaWizard::CriarListaDM();
  AddDP("TnMoxDPExecImportacaoeSocialXML", "Execução", false);
  AddDP("TnMoxDPImportacaoeSocialXMLRubrica", "S-1010", false);
  AddDP("TnMoxDPImportacaoeSocialXMLCargo", "S-1030", false);
  AddDP("TnMoxDPImportacaoeSocialXMLAlteracaoCadastral", "S-2205 Funcionários", false);
  AddDP("TnMoxDPImportacaoeSocialXMLAlteracaoCadastralDep", "S-2205 Dependentes", false);
  AddDP("TnMoxDPImportacaoeSocialXMLHistoricosContr", "S-2206 e S-2306", false);
  AddDP("TnMoxDPImportacaoeSocialXMLCat", "S-2210", false);
  AddDP("TnMoxDPImportacaoeSocialXMLExames", "S-2220", false);
  AddDP("TnMoxDPImportacaoeSocialXMLAfastamentos", "S-2230", false);
  AddDP("TnMoxDPImportacaoeSocialXMLDesligamento", "S-2299 e S-2399", false);
  AddDP("TnMoxDPImportacaoeSocialXMLRemuneracao", "S-1200", false);
  AddDP("TnMoxDPImportacaoeSocialXMLPagamentos", "S-1210", false);
  AddDP("TnMoxDPImportacaoeSocialXMLFechamento", "S-1299", false);
}

void TnMoxDPWizardRelacImportXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                   const pl::TnNotifyEvent& e) {
  AcaoWizard(c, l, e, "Relacionamento de XML Importado");
}
// The pairs of each relation page, handed to the page of the same alias.
const pl::ParamItemDef kFormRelac[] = {
    kFormConfig[0],
    {.Alias = "pRelacoesEscala", .Caption = "Relações Escala (código XML=código da folha)", .Dicionario = "DICSTR100",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pRelacoesSindicato", .Caption = "Relações Sindicato (código XML=código da folha)",
     .Dicionario = "DICSTR100", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pRelacoesSituacao", .Caption = "Relações Situação (código XML=código da folha)",
     .Dicionario = "DICSTR100", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pRelacoesExames", .Caption = "Relações Exames (código XML=código da folha)", .Dicionario = "DICSTR100",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pRelacoesRubrica", .Caption = "Relações Rubrica (código XML=código da folha)",
     .Dicionario = "DICSTR100", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pRelacoesDesligamentos", .Caption = "Relações Desligamentos (código XML=código da folha)",
     .Dicionario = "DICSTR100", .Tipo = pl::TnTipoValor::Texto},
};

// The form has the hidden configuration code and six items of code pairs, each meant for the page
// that has an item of the same alias.
std::span<const pl::ParamItemDef> TnMoxDPWizardRelacImportXML::FormParams() const { return kFormRelac; }

void TnMoxDPWizardRelacImportXML::CriarListaDM() {
  pl::TnDMDovodOrozaWizard::CriarListaDM();
  // Position is the one page of this wizard without an item of pairs in the form. The other six
  // have one each, so a new page that takes pairs needs an entry in kFormRelac too.
  AddDM("TnmoxDMImpXmlCargoRelac", "Cargo", false, true);
  AddDM("TnMoxDMImpXMLEscalaRelac", "Escala", false, true);
  AddDM("TnMoxDMImpXMLSindicatoRelac", "Sindicato", false, true);
  AddDM("TnMoxDMImpXMLSituacaoRelac", "Situação", false, true);
  AddDM("TnMoxDMIMPXMLRespExameRelac", "Exames", false, true);
  AddDM("TnMoxDPRelacaoRubricaImpXML", "Rubrica", false, true);
  AddDM("TnMoxDMImpXMLCausaDemissaoRelac", "Desligamentos", false, true);
}

void TnMoxDPWizardPersistenciaImpXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                       const pl::TnNotifyEvent& e) {
  AcaoWizard(c, l, e, "Persistência de XML Importado");
}
// Nothing is visible in this form; the configuration code is the one value it accepts.
std::span<const pl::ParamItemDef> TnMoxDPWizardPersistenciaImpXML::FormParams() const { return kFormConfig; }

// Positions, schedules and unions come before salaries, leaves and terminations, and the closing
// comes after the remuneration. Rubrics have no page here, although the import and the relation
// wizards have one.
void TnMoxDPWizardPersistenciaImpXML::CriarListaDM() {
  pl::TnDMDovodOrozaWizard::CriarListaDM();
  AddDP("TnMoxDPPersistenciaCargoImpXML", "Cargo", false);
  AddDP("TnMoxDPPersistenciaEscalaImpXML", "Escala", false);
  AddDP("TnMoxDPPersistenciaSindicatoImpXML", "Sindicato", false);
  AddDP("TnMoxDPPersistenciaSalarioImpXML", "Salário", false);
  AddDP("TnMoxDPPersistenciaAfastamentoImpXML", "Afastamento", false);
  AddDP("TnMoxDPPersistenciaAlteracaoCadastralImpXML", "Alt. Cadastral - Funcionário", false);
  AddDP("TnMoxDPPersistenciaAltCadastralDepImpXML", "Alt. Cadastral - Dependentes", false);
  AddDP("TnMoxDPPersistenciaExamesImpXML", "Exames/ASO", false);
  AddDP("TnMoxDPPersistenciaDesligamentosImpXML", "Rescisão", false);
  AddDP("TnMoxDPPersistenciaCatImpXML", "CAT - eSocial", false);
  AddDP("TnMoxDPPersistenciaRemuneracaoImpXML", "Remuneração", false);
  AddDP("TnMoxDPPersistenciaFechamentoImpXML", "Fechamento", false);
}

void TnMoxDPWizardExecImporteSocialXMLAdmissao::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                                 const pl::TnNotifyEvent& e) {
  // The one wizard that names its work area, which ties the action to the class defined above; the
  // others leave it empty.
  AcaoWizard(c, l, e, "Importação XML Admissão", "TnMoxDPAreaTrabalhoImportacaoXML");
}
// The items of the read step and of the review step, handed to the pages
// of the same alias (with the pages' own defaults).
const pl::ParamItemDef kFormAdmissao[] = {
    kFormConfig[0],
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA"},
    {.Alias = "pOpcaoImportacao",
     .Caption = "Origem Importação XML",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Central de Download XML=0;Arquivos XML Local=1",
     .Value = "0"},
    {.Alias = "pDiretorio", .Caption = "Diretório", .Dicionario = "DICDIRETORIOABRIR", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pEventos",
     .Caption = "Eventos",
     .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "S-2200 - Admissão=2200;S-2300 - Trabalhador Sem Vínculo - Início=2300"},
    {.Alias = "pPeriodoInicial", .Caption = "Data Inicial Admissão", .Dicionario = "DICDATA",
     .Tipo = pl::TnTipoValor::Data},
    {.Alias = "pPeriodoFinal", .Caption = "Data Final Admissão", .Dicionario = "DICDATA", .Tipo = pl::TnTipoValor::Data},
    {.Alias = "pCPF", .Caption = "CPF", .Mask = "999.999.999-99", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pGravarAdmissoes",
     .Caption = "Gravar as admissões listadas",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Não=0;Sim=1",
     .Value = "0"},
};

// Two defaults of this form matter to callers: the origin is 0, the download centre, and saving
// the listed admissions is also 0. A run that sends neither therefore reads from the centre and
// does not ask for anything to be saved.
std::span<const pl::ParamItemDef> TnMoxDPWizardExecImporteSocialXMLAdmissao::FormParams() const {
  return kFormAdmissao;
}

void TnMoxDPWizardExecImporteSocialXMLAdmissao::CriarListaDM() {
  pl::TnDMDovodOrozaWizard::CriarListaDM();
  AddDP("TnMoxDPImportacaoeSocialXML", "Execução", false);
  // The second page has the same title in both modes, but its class depends on the cloud mode, so
  // a change to the review step may be needed in two classes. This is also the one AddDP call here
  // that passes true at the end.
  AddDP(pl::EhCloud() ? "TnMoxDPPersistenciaImpXMLAdmissao" : "TnMoxDPRegImportacaoeSocialXMLAdmissao", "Registros",
        true);
}

}  // namespace staffdesk

// The menu refers to the four wizards by their class names as plain text, and the menu
// registration does so for the area. Renaming one of these classes means changing those texts as
// well.
PL_REGISTER_CLASS(staffdesk::TnMoxDPAreaTrabalhoImportacaoXML);
PL_REGISTER_CLASS(staffdesk::TnMoxDPWizardExecImportXML);
PL_REGISTER_CLASS(staffdesk::TnMoxDPWizardRelacImportXML);
PL_REGISTER_CLASS(staffdesk::TnMoxDPWizardPersistenciaImpXML);
PL_REGISTER_CLASS(staffdesk::TnMoxDPWizardExecImporteSocialXMLAdmissao);

namespace {

// Ties the menu's registration to the life of a static object: the constructor runs while the
// program loads and the destructor removes the entry at the end, so no pointer to the function is
// left behind.
struct TnRegistroMenuImportacaoXML {
  TnRegistroMenuImportacaoXML() {
    // The key must be the work area's class name, and the destructor has to use the same text, or
    // the entry would stay registered.
    pl::RegistrarMenuAreaTrabalho("TnMoxDPAreaTrabalhoImportacaoXML", staffdesk::CriarMenuAreaTrabalhoImportacaoXML);
  }
  ~TnRegistroMenuImportacaoXML() { pl::RemoverMenuAreaTrabalho("TnMoxDPAreaTrabalhoImportacaoXML"); }
} registroMenuImportacaoXML;

}  // namespace

// Substituto: the download centre's screens, which need the eSocial download
// service outside the system — each records its call until its own class is
// registered.
PL_REGISTER_STANDIN(TnMoxDPDownloadXMLeSocialConfig);
PL_REGISTER_STANDIN(TnMoxDPDownloadXMLeSocialControle);
// Registered whatever the automation setting says, because that setting is read later, when the
// menu is built.
PL_REGISTER_STANDIN(TnMoxDPExecutaDownloadXmlEsocial);
