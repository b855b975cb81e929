/*
 * Runs the chosen payroll audits from a parameter form and lists their findings in an in-memory
 * dataset. A parameter change goes through a handler that repairs the ticked codes, picks
 * competence or accounting mode and enables, clears or requires other fields to match. FAjustando
 * keeps the handlers from reacting to values they write themselves. ValidarDado puts the period
 * cursor on the chosen row and Executar reads the period's dates there, so accounting mode needs a
 * successful validation first. Findings keep three indices that lead back to the audit objects in
 * FTela.
 */
#include "staffdesk/consultations/nMoxDPAuditoriaFolhaPagamento.h"

#include <algorithm>

#include "platform/brand/CalcAutoUteis.h"
#include "platform/brand/EditarCadastro.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

namespace {

// The audit tree: code, parent code (0 at the top) and caption, in the
// tree's order.
struct TNo {
  int Codigo;
  int Pai;
  const char* Caption;
};
// A parent has to stand before its children: AjustarArvore spreads ticks down the tree in a single
// pass over this table. The order also decides the order of the codes written to pAuditoria.
const TNo kArvore[] = {
    {500, 0, "Empregados"},
    {501, 500, "Órgão Emissor"},
    {502, 500, "Tipo Logradouro"},
    {503, 500, "Exame Toxicológico Motorista Profissional"},
    {504, 500, "Inscrição Federal Dependente"},
    {505, 500, "Inscrição Federal Pensão Judicial"},
    {506, 500, "Inscrição Federal Pensão Judicial Terceiro"},
    {507, 500, "Categoria SEFIP X Tipo de Contrato"},
    {100, 0, "Históricos"},
    {101, 100, "Adicionais"},
    {102, 100, "Salário"},
    {103, 100, "Cargos"},
    {104, 100, "Escalas"},
    {105, 100, "Locais"},
    {200, 0, "Horários"},
    {201, 200, "Escalas"},
    {300, 0, "13º Salário"},
    {301, 300, "Adiantamentos"},
    {302, 300, "Eventos na base do desconto do 13° Adiantamento"},
    {303, 300, "Perda de Avo por Falta"},
    {304, 300, "Afastamento por Acidente de Trabalho"},
    {400, 0, "Rescisões"},
    {401, 400, "Não integradas"},
    {402, 400, "Aviso Prévio X Datas"},
    {600, 0, "Calculo Mensal"},
    {601, 600, "Não integrado"},
    {1000, 0, "Cálculo Complementar"},
    {1010, 1000, "Regimes/Portes/Aliquotas"},
    {700, 0, "Anuais"},
    {720, 700, "DIRF"},
    {721, 720, "Valor da Pensão Judicial X Beneficiário Cadastrado"},
    {722, 720, "Valor da Pensão Judicial X Beneficiário Cadastrado X Calculo da Pensão dos Terceiros"},
    {710, 700, "RAIS"},
    {900, 0, "Contabilização"},
    {910, 900, "Cálculos"},
    {920, 900, "Provisão de Férias"},
    {930, 900, "Provisão de Décimo Terceiro"},
    {940, 900, "INSS"},
    {960, 900, "FGTS/GRRF"},
    {970, 900, "Contrib. Sindical"},
};

// The accounting group: its node and the audits of one calculation period.
bool EhContabil(int codigo) { return codigo == 900 || (codigo >= 910 && codigo <= 970); }

// Yields "Empregados=500;Órgão Emissor=501;..." and keeps it in a static, because FormParams
// stores a bare pointer to its characters.
const std::string& OpcoesArvore() {
  static const std::string s = [] {
    std::string r;
    for (const TNo& n : kArvore) r += std::string(n.Caption) + "=" + std::to_string(n.Codigo) + ";";
    return r;
  }();
  return s;
}

// Empty or non-numeric text gives 0, which the callers treat as "not given".
int InteiroOuZero(const std::string& texto) { return pl::StrToIntDef(pl::Trim(texto), 0); }

constexpr const char* kPeriodos =
    "Select PC.CodigoEmpresa, PC.CodigoPerCalculo, PC.DataInicialFolha, PC.DataFinalFolha, PC.Compet, "
    "PC.CodigoTipoCalc From PeriodoCalculo PC Where PC.CodigoEmpresa = :pCodigoEmpresa";
// Executar replaces the %0:s mark with the company condition before the query runs. The join keeps
// only companies that own the given calculation period.
constexpr const char* kCfgEmpresas =
    "Select CEF.CodigoEmpresa, CEF.Contabiliza  From CFGEmpresaMOX CEF  Join PeriodoCalculo PC  on "
    "PC.CodigoEmpresa = CEF.CodigoEmpresa Where PC.CodigoPerCalculo = :pCodigoPerCalculo  %0:s ";

constexpr const char* kAchados = "TnMoxFrmAuditoriaFolhaPagamento";

}  // namespace

// The empty option list of pAuditoria is filled in by FormParams. Executar writes the two hidden
// pEmpresasContabiliza parameters, which the user does not see.
const pl::ParamItemDef TnMoxDPAuditoriaFolhaPagamento::Form[] = {
    {.Alias = "pCompetIni", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO",
     .Hint = "Informe a competência", .Requerid = true},
    {.Alias = "pCompetFin", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO",
     .Hint = "Informe a competência", .Requerid = true},
    {.Alias = "pAuditoria", .Caption = "Auditoria", .CtrlType = pl::ntcCheckTreeView, .CtrlNameValues = "",
     .Hint = "Selecione as Auditorias desejadas", .Requerid = true},
    {.Alias = "pCodigoPerCalculo", .Caption = "Período de Cálculo", .Hint = "Código do Período de Cálculo",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoTipoCalc", .Caption = "Tipo de Cálculo", .Dicionario = "CodigoTipoCalc",
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoGrupoProcessam", .Caption = "Grupo de Processamento", .Dicionario = "CODIGOGRUPOPROC",
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true,
     .Hint = "Informe a Empresa", .Requerid = true},
    {.Alias = "pCodigoEstab", .Caption = "Código da Filial", .Dicionario = "CodigoEstab",
     .ConsultMultSelect = true},
    {.Alias = "pDataInicialFolha", .Visible = false, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pDataFinalFolha", .Visible = false, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCompet", .Visible = false, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pEmpresasContabilizaSim", .Visible = false, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pEmpresasContabilizaNao", .Visible = false, .Tipo = pl::TnTipoValor::Texto},
};

// Defined here and not in the header, which only forward-declares TnClientDataSet: the unique_ptr
// members need the complete type when they are destroyed.
TnMoxDPAuditoriaFolhaPagamento::TnMoxDPAuditoriaFolhaPagamento() = default;
TnMoxDPAuditoriaFolhaPagamento::~TnMoxDPAuditoriaFolhaPagamento() = default;

void TnMoxDPAuditoriaFolhaPagamento::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                      const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "15 Utilitários\\400 Auditorias";
  a.SetCaption("Auditorias Folha de Pagamento");
  a.MenuIndex = 10;
}

std::span<const pl::ParamItemDef> TnMoxDPAuditoriaFolhaPagamento::FormParams() const {
  // The tree's option list is built once from the node table.
  static const std::vector<pl::ParamItemDef> itens = [] {
    std::vector<pl::ParamItemDef> v(std::begin(Form), std::end(Form));
    // The pointer stays valid because the option string is a static that is not changed after it
    // is built.
    for (auto& d : v)
      if (std::string_view(d.Alias) == "pAuditoria") d.CtrlNameValues = OpcoesArvore().c_str();
    return v;
  }();
  return itens;
}

const std::vector<int>& TnMoxDPAuditoriaFolhaPagamento::CodigosArvore() {
  static const std::vector<int> v = [] {
    std::vector<int> r;
    for (const TNo& n : kArvore) r.push_back(n.Codigo);
    return r;
  }();
  return v;
}

bool TnMoxDPAuditoriaFolhaPagamento::EhModoContabil(const std::string& codigos) {
  const std::string t = pl::Trim(codigos);
  // Code 900 alone does not switch to accounting mode, although EhContabil counts it in the group;
  // at least one of these six audits has to be ticked.
  for (int c : {910, 920, 930, 940, 960, 970})
    if (pl::BitLigado(t, c)) return true;
  return false;
}

void TnMoxDPAuditoriaFolhaPagamento::DataModuleCreate() {
  pl::TnDMDovodOrozaTab::DataModuleCreate();
  GetProgresso().Esconder();
  // Only the periods of the company in gCodigoEmpresa are loaded, so a period code of another
  // company is later reported as not found.
  FCurPeriodoCalculo =
      pl::ExecutarSQL(kPeriodos, pl::VarArrayOf({InteiroOuZero(pl::PegarValorExternalVar("gCodigoEmpresa"))}));
  // LocalizarPeriodo searches with FindKey, which works on this index.
  FCurPeriodoCalculo->SetIndexFieldNames("CodigoPerCalculo");
  // Executar appends its rows by position, so the order of these fields has to match the order of
  // the values there. The three INDICE fields are the path from a row back to its auditor, audit
  // and result in FTela.
  FAchados = std::make_unique<pl::TnClientDataSet>(kAchados);
  FAchados->AddField("CODIGOEMPRESA", pl::ftInteger);
  FAchados->AddField("TIPO", pl::ftString, 20);
  FAchados->AddField("INDICEAUDITOR", pl::ftInteger);
  FAchados->AddField("INDICEAUDITORIA", pl::ftInteger);
  FAchados->AddField("INDICERESULTADO", pl::ftInteger);
  FAchados->AddField("DESCRICAO", pl::ftString, 200);
  FAchados->AddField("RESULTADO", pl::ftString, 2000);
  FAchados->AddField("CONFERIDO", pl::ftInteger);
  FAchados->CreateDataSet();
}

void TnMoxDPAuditoriaFolhaPagamento::DataModuleDestroy() {
  pl::TnDMDovodOrozaTab::DataModuleDestroy();
  // FAchados is not released here; its unique_ptr frees it together with the module.
  pl::DestruirSQL(FCurCFGEmpresaMOX);
  pl::DestruirSQL(FCurPeriodoCalculo);
}

void TnMoxDPAuditoriaFolhaPagamento::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  // The findings page: the parameters are page 1.
  const int pagina = CriarTab("Auditoria");
  (void)pagina;
  pl::TnGradeTela& g = form.CriarGrade(FAchados.get(), "Auditoria");
  // The number after the ampersand is the page's shortcut key: with one entry in Abas() the
  // caption becomes "Auditoria ( &2 )".
  g.Caption = pl::Format("%s ( &%d )", {std::string("Auditoria"), static_cast<int>(Abas().size()) + 1});
  // One audit can give several results, so it takes all three indices to identify a finding.
  g.SetChave("INDICEAUDITOR;INDICEAUDITORIA;INDICERESULTADO");
  g.SetColunasReadOnly("CODIGOEMPRESA;TIPO;DESCRICAO;RESULTADO");
  // CONFERIDO is left out of the read-only columns above, since it is the one value the user
  // changes.
  g.SetColunasCheckBox("CONFERIDO");
  SetTemAlteracao(false);
  form.CriarToolButton("ExibirCadastro", "Exibe o cadastro da Auditoria", 160, [this] { ExibirCadastro(); },
                       "Ctrl+Enter");
  form.CriarToolButton("MarcarComoConferido", "Marcar como conferido", 39, [this] { MarcarComoConferido(); },
                       "Space");
}

std::set<int> TnMoxDPAuditoriaFolhaPagamento::CodigosMarcados() const {
  // The set drops duplicates and sorts by number, so the tree's order is lost here;
  // EscreverCodigos restores it. Blank and non-numeric pieces are skipped: "501; 500;" gives 500
  // and 501.
  std::set<int> r;
  for (const std::string& p : pl::StrToStrArray(Param("pAuditoria"), ";")) {
    const int c = InteiroOuZero(p);
    if (c != 0) r.insert(c);
  }
  return r;
}

void TnMoxDPAuditoriaFolhaPagamento::EscreverCodigos(const std::set<int>& codigos) {
  std::string v;
  // Walking the tree's codes puts the text in tree order and drops codes the tree does not have:
  // the set 100, 101, 500, 501 is written as "500;501;100;101".
  for (int c : CodigosArvore())
    if (codigos.count(c)) v += (v.empty() ? "" : ";") + std::to_string(c);
  // An unchanged value is not written again, which spares the control a needless update.
  if (v == Param("pAuditoria")) return;
  SetControlValues("pAuditoria", v);
}

bool TnMoxDPAuditoriaFolhaPagamento::ModoContabil() { return EhModoContabil(Param("pAuditoria")); }

// The tree as a clerk ticks it: a node ticked ticks its children; the node
// ticked last has the focus. A focused competence audit clears the
// accounting audits; in accounting mode, after a change, the competence
// audits are cleared. Codes the period's type disables stay unticked.
void TnMoxDPAuditoriaFolhaPagamento::AjustarArvore(bool aposAlteracao) {
  std::set<int> marcados = CodigosMarcados();
  // The codes as the last adjustment left them. The difference from the current ticks is how a
  // newly ticked node is recognised.
  std::set<int> anteriores;
  for (const std::string& p : pl::StrToStrArray(FCodigosAnteriores, ";"))
    if (const int c = InteiroOuZero(p); c != 0) anteriores.insert(c);
  // If several codes are new at once, the last one in tree order wins. It is found before children
  // are added, so that ticking a parent gives the focus to the parent: with "500" before and
  // "500;910" now, it is 910. It stays 0 when codes were only unticked. In the pass after it, a
  // new 700 adds 720 and 710, and the added 720, being new too, adds 721 and 722.
  int focado = 0;
  for (const TNo& n : kArvore)
    if (marcados.count(n.Codigo) && !anteriores.count(n.Codigo)) focado = n.Codigo;
  // Children of a newly ticked node, down the tree (parents come first).
  for (const TNo& n : kArvore)
    if (n.Pai != 0 && marcados.count(n.Pai) && !anteriores.count(n.Pai)) marcados.insert(n.Codigo);
  // With 910 ticked before, ticking 501 removes 910 here, which takes the form back to competence
  // mode. An erase has to continue from the iterator it returns, as the erased one is no longer
  // valid.
  if (focado != 0 && !EhContabil(focado))
    for (auto it = marcados.begin(); it != marcados.end();) it = EhContabil(*it) ? marcados.erase(it) : std::next(it);
  // The mode test works on text, so the set as adjusted so far is joined again; the parameter
  // still holds the old value at this point.
  std::string texto;
  for (int c : marcados) texto += std::to_string(c) + ";";
  if (aposAlteracao && EhModoContabil(texto))
    for (auto it = marcados.begin(); it != marcados.end();) it = !EhContabil(*it) ? marcados.erase(it) : std::next(it);
  for (int c : FDesabilitadas) marcados.erase(c);
  EscreverCodigos(marcados);
  // Read back after the write, this becomes the baseline for the next comparison. Codes added or
  // removed here will therefore not look like the user's own changes.
  FCodigosAnteriores = Param("pAuditoria");
}

void TnMoxDPAuditoriaFolhaPagamento::LocalizarPeriodo() {
  const int codigo = InteiroOuZero(Param("pCodigoPerCalculo"));
  // Without a period code the found flag and the type keep their earlier values. Callers therefore
  // have to test the code as well as FAchouPeriodoCalculo.
  if (codigo <= 0) return;
  // A hit also moves the cursor to the period's row, and Executar relies on that position for the
  // dates.
  FAchouPeriodoCalculo = FCurPeriodoCalculo && FCurPeriodoCalculo->FindKey({pl::Variant(codigo)});
  if (FAchouPeriodoCalculo) FTipoCalculo = FCurPeriodoCalculo->FieldByName("CodigoTipoCalc")->AsInteger();
}

// Accounting audits a calculation type does not have: 910 and 920 only in
// the monthly payroll, 930 in the monthly payroll and the 13th salary, 940
// not in vacations and terminations, 960 not in vacations nor in the 13th
// salary advance.
void TnMoxDPAuditoriaFolhaPagamento::AjustarPorTipoCalculo() {
  LocalizarPeriodo();
  // Rebuilt from nothing on each call, so audits disabled by the previous period become available
  // again.
  FDesabilitadas.clear();
  // With no period, an unknown one or one without a type, nothing is disabled.
  const bool temTipo = InteiroOuZero(Param("pCodigoPerCalculo")) > 0 && FAchouPeriodoCalculo && FTipoCalculo > 0;
  if (temTipo) {
    const int t = FTipoCalculo;
    // Type 23 loses 910 and 920 but keeps 930, 940, 960 and 970; type 8 keeps only 970.
    if (t != 1) FDesabilitadas.insert(910);
    if (t != 1) FDesabilitadas.insert(920);
    if (t != 1 && t != 21 && t != 23) FDesabilitadas.insert(930);
    if (t == 8 || t == 10 || t == 12 || t == 15) FDesabilitadas.insert(940);
    if (t == 8 || t == 20) FDesabilitadas.insert(960);
  }
  std::set<int> marcados = CodigosMarcados();
  // Disabling also removes the tick, so a run cannot pick up an audit the type does not have.
  for (int c : FDesabilitadas) marcados.erase(c);
  EscreverCodigos(marcados);
  FCodigosAnteriores = Param("pAuditoria");
}

void TnMoxDPAuditoriaFolhaPagamento::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  // The adjustments below write parameters themselves; change notices raised by those writes must
  // not start another round.
  if (FAjustando) return;
  // Typed headless, a value is typed and left at once: the period's exit.
  if (pl::SameText(item.Alias, "pCodigoPerCalculo")) {
    npqDovodOrozaParamExit(item);
    return;
  }
  // The calculation type typed here affects neither the tree nor the mode; the type rules use the
  // one stored with the period.
  if (pl::SameText(item.Alias, "pCodigoTipoCalc")) return;
  FAjustando = true;
  try {
    // The ticks have to be settled before the mode is read, because a newly ticked competence
    // audit may just have removed the accounting ones.
    AjustarArvore(false);
    const bool contabil = ModoContabil();
    EdRequiredField("pCodigoPerCalculo", contabil);
    // A processing group and a company exclude each other. With a group given, company and branch
    // are cleared and locked and the company is no longer required; without one, the company is
    // required again.
    auto regraGrupo = [this] {
      if (!Param("pCodigoGrupoProcessam").empty()) {
        EdRequiredField("pCodigoEmpresa", false);
        Item("pCodigoEmpresa").Clear();
        Item("pCodigoEstab").Clear();
        EdEnabledField("pCodigoEmpresa", false);
        EdEnabledField("pCodigoEstab", false);
      } else {
        EdEnabledField("pCodigoEmpresa", true);
        EdEnabledField("pCodigoEstab", true);
        EdRequiredField("pCodigoEmpresa", true);
      }
    };
    if (contabil) {
      // The group rule comes first here because it may enable the branch, which accounting mode
      // then locks in any case.
      regraGrupo();
      for (const char* a : {"pCompetIni", "pCompetFin", "pCodigoTipoCalc", "pCodigoEstab"}) EdEnabledField(a, false);
      EdEnabledField("pCodigoPerCalculo", true);
      EdRequiredField("pCompetIni", false);
      EdRequiredField("pCompetFin", false);
      // Locked fields are emptied too, so no competence or calculation type from the other mode
      // reaches the run.
      for (const char* a : {"pCompetIni", "pCompetFin", "pCodigoTipoCalc"}) Item(a).Clear();
      // The first pass kept competence audits that were ticked before the accounting one; this
      // pass removes them, now that the mode is known.
      AjustarArvore(true);
    } else {
      for (const char* a : {"pCompetIni", "pCompetFin", "pCodigoTipoCalc", "pCodigoEstab"}) EdEnabledField(a, true);
      EdRequiredField("pCompetIni", true);
      EdRequiredField("pCompetFin", true);
      // Here the group rule comes last: the loop above enables the branch, and a given group has
      // to lock it again.
      regraGrupo();
    }
    AjustarPorTipoCalculo();
    // Placed after the mode rules so that its locks override the fields they have just enabled.
    if (pl::BitLigado(pl::Trim(Param("pAuditoria")), 1010)) {
      EdEnabledField("pCodigoTipoCalc", false);
      EdEnabledField("pCodigoPerCalculo", false);
    }
  } catch (...) {
    // Without this reset an exception would leave the flag set, and the form would ignore later
    // changes.
    FAjustando = false;
    throw;
  }
  FAjustando = false;
}

void TnMoxDPAuditoriaFolhaPagamento::npqDovodOrozaParamExit(pl::TnpqParamItem& item) {
  // The flag is tested here too, because this method can be called by the form or by the change
  // handler, which has not yet set it at that point.
  if (!pl::SameText(item.Alias, "pCodigoPerCalculo") || FAjustando) return;
  FAjustando = true;
  try {
    AjustarPorTipoCalculo();
  } catch (...) {
    FAjustando = false;
    throw;
  }
  FAjustando = false;
}

void TnMoxDPAuditoriaFolhaPagamento::ValidarDado() {
  pl::TnDMDovodOrozaTab::ValidarDado();
  // The checks below concern the calculation period, which competence mode does not require.
  if (!ModoContabil()) return;
  const int codigo = InteiroOuZero(Param("pCodigoPerCalculo"));
  if (codigo > 0) LocalizarPeriodo();
  // The code is tested again because LocalizarPeriodo was not called for 0, and the found flag may
  // then belong to an earlier period.
  if (codigo <= 0 || !FAchouPeriodoCalculo) throw pl::Exception("Período de cálculo inválido: Verifique!");
  for (int t : {5, 7, 9, 22, 61})
    if (FTipoCalculo == t) throw pl::Exception("Auditoria indisponível para este tipo de cálculo");
}

void TnMoxDPAuditoriaFolhaPagamento::Executar() {
  pl::TnDMDovodOrozaTab::Executar();
  // The companies in scope and how each posts to accounting.
  const std::string empresas =
      pl::EmpresasGrupoCalculo(InteiroOuZero(Param("pCodigoGrupoProcessam")), pl::Trim(Param("pCodigoEmpresa")), true);
  // An empty group or company field is passed on as 0 or empty text; the resulting company list
  // becomes the condition on CEF.CodigoEmpresa.
  const std::string condicao = pl::FilterInterval("CEF.CodigoEmpresa", empresas, pl::tiNumeric);
  FCurCFGEmpresaMOX = pl::ExecutarSQL(pl::StringReplace(kCfgEmpresas, "%0:s", condicao),
                                      pl::VarArrayOf({InteiroOuZero(Param("pCodigoPerCalculo"))}));
  FEmpresaContabilizaNao.clear();
  FEmpresaContabilizaSimTudo.clear();
  FEmpresaContabilizaSimSemProvisoes.clear();
  for (FCurCFGEmpresaMOX->First(); !FCurCFGEmpresaMOX->Eof(); FCurCFGEmpresaMOX->Next()) {
    const std::string e = FCurCFGEmpresaMOX->FieldByName("CodigoEmpresa")->AsString() + ";";
    pl::TField* c = FCurCFGEmpresaMOX->FieldByName("Contabiliza");
    // A null setting counts as 0, so the company goes to the list of those that do not post.
    // Values 1 and 2 go to separate lists that are joined below, and any other value goes to no
    // list.
    const int contabiliza = c->IsNull() ? 0 : c->AsInteger();
    if (contabiliza == 0)
      FEmpresaContabilizaNao += e;
    else if (contabiliza == 1)
      FEmpresaContabilizaSimTudo += e;
    else if (contabiliza == 2)
      FEmpresaContabilizaSimSemProvisoes += e;
  }
  // Removes the separator left after the last company: "3;7;" becomes "3;7".
  for (std::string* l : {&FEmpresaContabilizaNao, &FEmpresaContabilizaSimTudo, &FEmpresaContabilizaSimSemProvisoes})
    if (!l->empty()) l->pop_back();
  // A separator is added only if both lists have entries: "3;7" and "12" give "3;7;12", while an
  // empty list leaves the other one unchanged.
  const std::string sim = !pl::Trim(FEmpresaContabilizaSimTudo).empty() &&
                                  !pl::Trim(FEmpresaContabilizaSimSemProvisoes).empty()
                              ? FEmpresaContabilizaSimTudo + ";" + FEmpresaContabilizaSimSemProvisoes
                              : FEmpresaContabilizaSimTudo + FEmpresaContabilizaSimSemProvisoes;
  // Keeps the change handler from running its rules for these two hidden values.
  FAjustando = true;
  SetControlValues("pEmpresasContabilizaSim", sim);
  SetControlValues("pEmpresasContabilizaNao", FEmpresaContabilizaNao);
  FAjustando = false;
  // Emptied before the run, so a run that fails leaves no findings of the previous one on the
  // page. The review marks go with the rows.
  FAchados->EmptyDataSet();

  // The run.
  FContabilizacao = ModoContabil();
  TnParametrosTelaAuditoria p;
  p.pAuditoria = Param("pAuditoria");
  if (FContabilizacao) {
    // These fields come from the row on which LocalizarPeriodo left the cursor during validation.
    p.DataInicialFolhaPeriodo = FCurPeriodoCalculo->FieldByName("DataInicialFolha")->AsDateTime();
    p.DataFinalFolhaPeriodo = FCurPeriodoCalculo->FieldByName("DataFinalFolha")->AsDateTime();
    p.CompetPeriodo = FCurPeriodoCalculo->FieldByName("Compet")->AsDateTime();
    p.pEmpresasContabilizaSim = Param("pEmpresasContabilizaSim");
    p.pEmpresasContabilizaNao = Param("pEmpresasContabilizaNao");
  } else {
    p.pCompetIni = Item("pCompetIni").GetAsDate();
    p.pCompetFin = Item("pCompetFin").GetAsDate();
  }
  p.pCodigoEmpresa = Param("pCodigoEmpresa");
  p.pCodigoEstab = Param("pCodigoEstab");
  p.pCodigoGrupoProcessam = InteiroOuZero(Param("pCodigoGrupoProcessam"));
  p.pCodigoTipoCalc = InteiroOuZero(Param("pCodigoTipoCalc"));
  p.pCodigoPerCalculo = Param("pCodigoPerCalculo");
  FExecutou = true;
  try {
    FTela.Executar(p, &GetProgresso());
  } catch (...) {
    // The progress display and the company cursor are released on failure as well, and the
    // exception still reaches the caller.
    GetProgresso().Esconder();
    pl::DestruirSQL(FCurCFGEmpresaMOX);
    throw;
  }
  GetProgresso().Esconder();
  pl::DestruirSQL(FCurCFGEmpresaMOX);

  // The findings.
  for (const TnLinhaAuditoria& l : FTela.Linhas())
    FAchados->AppendRecord({l.CodigoEmpresa, l.Tipo, l.IndiceAuditor, l.IndiceAuditoria, l.IndiceResultado,
                            l.Descricao, l.Resultado, pl::Variant::Null()});
  // Appending leaves the cursor at the end; the page's buttons act on the current row, so it goes
  // back to the top.
  FAchados->First();
  if (FTela.Linhas().empty())
    Msg(pl::ntMsgInformacao, TnMoxAuditoriaTela::MensagemSemProblemas);
  else
    Msg(pl::ntMsgAviso, TnMoxAuditoriaTela::MensagemComProblemas);
}

int TnMoxDPAuditoriaFolhaPagamento::ResultadoAuditoria() const {
  // FTela has no audit object before the first run, hence the test.
  return FTela.Auditoria() ? static_cast<int>(FTela.Auditoria()->Auditores().size()) : 0;
}

void TnMoxDPAuditoriaFolhaPagamento::ExibirCadastro() {
  if (!FTela.Auditoria() || FAchados->IsEmpty() || FAchados->Eof()) return;
  // Only the indices are filled in, as they are what leads from the grid row to the objects of the
  // last run.
  TnLinhaAuditoria l;
  l.IndiceAuditor = FAchados->FieldByName("INDICEAUDITOR")->AsInteger();
  l.IndiceAuditoria = FAchados->FieldByName("INDICEAUDITORIA")->AsInteger();
  l.IndiceResultado = FAchados->FieldByName("INDICERESULTADO")->AsInteger();
  const IAuditoria& a = FTela.AuditoriaDaLinha(l);
  const IAuditoriaResultado& r = FTela.ResultadoDaLinha(l);
  // A platform exception from opening the record is shown as a warning on the message page and
  // goes no further. If EditarCadastro returns false, no message appears.
  try {
    if (pl::EditarCadastro(r.CodigoEmpresa(), a.Cadastro(), r.ChaveRegistro()))
      MsgTree(pl::ntMsgInformacao, "Cadastro " + a.Cadastro() + " aberto: empresa " +
                                       std::to_string(r.CodigoEmpresa()) + ", registro " +
                                       pl::ChaveCadastroParaTexto(r.ChaveRegistro()));
  } catch (const pl::Exception& e) {
    MsgTree(pl::ntMsgAviso, e.what());
  }
}

void TnMoxDPAuditoriaFolhaPagamento::MarcarComoConferido() {
  if (FAchados->IsEmpty() || FAchados->Eof()) return;
  pl::TField* f = FAchados->FieldByName("CONFERIDO");
  // Null counts as not reviewed, which is the state in which Executar appends each finding; the
  // button then switches between 1 and 0.
  const bool marcado = !f->IsNull() && f->AsInteger() != 0;
  // The dataset has to be in edit mode before the field is set, and Post stores the change in the
  // row.
  FAchados->Edit();
  f->SetAsInteger(marcado ? 0 : 1);
  FAchados->Post();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPAuditoriaFolhaPagamento);
