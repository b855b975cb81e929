/*
 * Loads employee contracts into a grid, either to move them to another branch or organisational
 * unit or to undo the moves of one date, and then writes or deletes the whole list in a single
 * transaction. Parameters are read into member fields, checked, and used to build the list; posted
 * rows go through a row check, and the transfer button saves the result. The rows as loaded and
 * the cached lookups live in maps local to this code and keyed by the instance, while the mode of
 * the loaded list is kept apart from the parameters. A second utility, without a grid, corrects
 * two admission columns directly on the FuncLocal rows of one date.
 */
#include "staffdesk/utilities/nMoxDPTransfFuncFiliaisLote.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

namespace {

// Blank or non-numeric text gives 0, so code that must tell "not given" from a number tests the
// string for emptiness first, as ValidarDado does with the destination branch.
int Inteiro(const std::string& s) { return pl::StrToIntDef(pl::Trim(s), 0); }
// A date of zero or below counts as unset and shows as empty text in the messages.
std::string Data(pl::TDateTime d) { return d > 0 ? pl::FormatDateTime("dd/mm/yyyy", d) : std::string(); }
// A number kept as text (register book, page, sheet); Null when empty or not a number.
pl::Variant Numero(const pl::TField* f) {
  if (f->IsNull()) return pl::Variant::Null();
  const std::string t = pl::Trim(f->AsString());
  // Digits only: a sign, a separator or an inner space turns the whole value into Null. "12" gives
  // 12, while "12-A" gives Null.
  bool ok = !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  return ok ? pl::Variant(pl::StrToInt(t)) : pl::Variant::Null();
}
// Keeps a database Null as Null instead of turning it into an empty string.
pl::Variant Texto(const pl::TField* f) {
  return f->IsNull() ? pl::Variant::Null() : pl::Variant(pl::Trim(f->AsString()));
}

// The fields of the grid, in the form's order (ALTERADO and the departure
// codes after the visible ones).
struct TCampo {
  const char* Nome;
  pl::TFieldType Tipo;
  // Length of the string fields; 0 for the other types.
  int Tamanho;
  // When empty, DataModuleCreate leaves the field's own label alone.
  const char* Rotulo;
};
// This table drives the columns of the data set, their labels, the snapshot taken by Valores and
// the read-only reset in ConfigurarColunas, so a field added here takes part in all of them.
const TCampo kCampos[] = {
    {"CodigoEmpresa", pl::ftInteger, 0, ""},
    {"CodigoEstabOrigem", pl::ftInteger, 0, "Filial Origem"},
    {"NomeEstabOrigem", pl::ftString, 100, "Nome Filial Origem"},
    {"CodigoFuncContr", pl::ftInteger, 0, "Código"},
    {"NomeFunc", pl::ftString, 100, "Nome Funcionário"},
    {"ClassiForganOrigem", pl::ftString, 30, "Organograma Origem"},
    {"DescrOrganOrigem", pl::ftString, 60, "Descrição Organograma Origem"},
    {"CodigoEstab", pl::ftInteger, 0, "Filial Destino"},
    {"ClassiForgan", pl::ftString, 30, "Organograma Destino"},
    {"LivroReg", pl::ftInteger, 0, "Livro Registro"},
    {"FolhaLivroReg", pl::ftInteger, 0, "Folha Livro Registro"},
    {"FichaReg", pl::ftInteger, 0, "Ficha Registro"},
    {"DataTransf", pl::ftDate, 0, "Última Transferência"},
    {"TipoAdmRais", pl::ftInteger, 0, "Tipo Admissão Rais"},
    {"TipoAdmCaged", pl::ftString, 2, "Tipo Admissão Caged"},
    {"CodigoMotivo", pl::ftInteger, 0, "Motivo"},
    {"IndicatAdm", pl::ftInteger, 0, ""},
    {"TipoAdm", pl::ftInteger, 0, ""},
    {"ALTERADO", pl::ftSmallint, 0, ""},
    {"TipoAfastamentoSefip", pl::ftString, 2, ""},
    {"TipoAfastamentoRais", pl::ftString, 2, ""},
    {"TipoAfastamentoCaged", pl::ftString, 2, ""},
};

// The rows of the grid as loaded, to mark the rows the clerk changed.
std::map<int, std::vector<pl::Variant>>& Carregadas(const void* tela) {
  // Keyed by screen instance, then by contract number. The index operator creates an empty inner
  // map on first use, so callers need no test for a missing one.
  static std::map<const void*, std::map<int, std::vector<pl::Variant>>> m;
  return m[tela];
}

// What the row checks read, kept for one load or one writing run.
struct TCacheChecagem {
  std::map<std::pair<int, int>, bool> Configurada;                   // (company, branch)
  // 1 marks a synthetic unit, and 0 also stands for a unit whose TipoConta is Null.
  std::map<std::tuple<int, int, std::string>, int> Unidades;         // (company, branch, unit) -> TipoConta (-1: none)
};
// Executar and Transferir erase the instance's entry when they start, so a load or a writing run
// does not rely on lookups made during an earlier one.
std::map<const void*, TCacheChecagem>& Caches() {
  static std::map<const void*, TCacheChecagem> m;
  return m;
}

// Takes the current row's values in the order of kCampos. ALTERADO is left out because it is the
// result of comparing two such snapshots; with it included, a row once flagged would differ from
// its loaded state for good. The string_view makes the name test compare characters, not pointers.
std::vector<pl::Variant> Valores(const pl::TnClientDataSet& ds) {
  std::vector<pl::Variant> v;
  for (const TCampo& c : kCampos)
    if (std::string_view(c.Nome) != "ALTERADO") v.push_back(ds.FieldByName(c.Nome)->AsVariant());
  return v;
}

// Two clear values match, a clear one and a filled one do not, and two filled ones are compared by
// their text, so a difference in variant type alone does not mark a row as changed.
bool Iguais(const std::vector<pl::Variant>& a, const std::vector<pl::Variant>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].IsClear() != b[i].IsClear()) return false;
    if (!a[i].IsClear() && pl::VarToStr(a[i]) != pl::VarToStr(b[i])) return false;
  }
  return true;
}

}  // namespace

// The Requerid flags are starting values: npqDovodOrozaParamChange changes several of them as the
// mode and the kind are chosen. The destination unit has an expression instead, which asks for it
// when the mode is 0 (Incluir) and the kind is 1 (Filial).
const pl::ParamItemDef TnMoxDPTransfFuncFiliaisLote::Form[] = {
    {.Alias = "pTipo", .Caption = "Tipo", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "Incluir=0;Excluir=1",
     .Hint = "Tipo", .Requerid = true, .Value = "0"},
    {.Alias = "pDataTransferencia", .Caption = "Data Transferência", .Dicionario = "DICDATA",
     .Hint = "Data Transferência", .Requerid = true},
    {.Alias = "pTipoTransferencia", .Caption = "Tipo Transferência", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Filial=1;Organograma=2", .Hint = "Tipo Transferência", .Requerid = true, .Value = "1"},
    {.Alias = "pCodigoEstabDestino", .Caption = "Filial Destino", .Dicionario = "CodigoEstab",
     .Hint = "Código da Filial de Destino", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pClassifOrganDestino", .Caption = "Organograma Destino", .Dicionario = "CLASSIFORGAN",
     .ConsultFields = "ClassifOrgan", .Hint = "Classificação do Organograma de Destino",
     .Tipo = pl::TnTipoValor::Texto, .ExprRequired = "AND([IGUAL(PTIPO,0), IGUAL(PTIPOTRANSFERENCIA,1)])"},
    {.Alias = "pMotivoDestino", .Caption = "Motivo Destino", .Dicionario = "CODIGOMOTIVO",
     .Hint = "Código do Motivo de Destino", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoEstabOrigem", .Caption = "Filial Origem", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Hint = "Código da Filial de Origem", .CaptionSeparador = "Filtros"},
    {.Alias = "pClassifOrganOrigem", .Caption = "Organograma Origem", .Dicionario = "CLASSIFORGAN",
     .ConsultMultSelect = true, .Hint = "Classificação do Organograma de Origem", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato do Funcionário", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Hint = "Códigos dos Funcionários"},
};

TnMoxDPTransfFuncFiliaisLote::TnMoxDPTransfFuncFiliaisLote() = default;
TnMoxDPTransfFuncFiliaisLote::~TnMoxDPTransfFuncFiliaisLote() {
  // Both maps are static and outlive the instance. Without this, a later screen placed at the same
  // address would begin with the old rows and lookups.
  Carregadas(this).clear();
  Caches().erase(this);
}

void TnMoxDPTransfFuncFiliaisLote::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                    const pl::TnNotifyEvent& e) {
  GerarAcaoUtilitario(c, l, e);
}

std::span<const pl::ParamItemDef> TnMoxDPTransfFuncFiliaisLote::FormParams() const { return Form; }

void TnMoxDPTransfFuncFiliaisLote::DataModuleCreate() {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozacxGrid::DataModuleCreate();
  // The columns are declared first, CreateDataSet then builds the set, and the labels are put on
  // in a second pass over the finished fields.
  for (const TCampo& c : kCampos) FDados.AddField(c.Nome, c.Tipo, c.Tamanho);
  FDados.CreateDataSet();
  for (const TCampo& c : kCampos)
    if (*c.Rotulo) FDados.FieldByName(c.Nome)->DisplayLabel = c.Rotulo;
  nDatasource = &FDados;
}

void TnMoxDPTransfFuncFiliaisLote::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozacxGrid::DepoisConfigurar(form);
  form.CriarToolButton("Transferir", "Transferir", 8, [this] { Transferir(); }, "F4");
  form.CriarToolButton("RemoverRegistro", "Remover registro da Lista", 6, [this] { RemoverRegistro(); }, "Ctrl+Del");
  pl::TnGradeTela& g = form.CriarGrade(&FDados, "nClientDataSet");
  // One row per contract: the snapshots in Carregadas use the same number as their key.
  g.SetChave("CodigoFuncContr");
  g.SetColunasOcultas("CodigoEmpresa;ALTERADO;IndicatAdm;TipoAdm;TipoAfastamentoSefip;TipoAfastamentoRais;"
                      "TipoAfastamentoCaged");
  // ChecarLinha refuses a row by throwing. It is skipped while CarregarLista fills the grid,
  // because a loaded row may still lack a destination unit that the clerk has to supply; checked
  // at that point, such a row would abort the load.
  g.BeforePost = [this](pl::TnClientDataSet& ds) {
    if (!FCarregando) ChecarLinha(ds);
  };
  // Rows are added by CarregarLista alone. A blank row typed into the grid would have no contract
  // or origin behind it.
  GetGerenteGrid().SetGridAutoInsert(false);
  GetGerenteGrid().Colunas().SetVisivel("ALTERADO", false);
  SetTemAlteracao(false);
}

// Keeps the parameters consistent with one another while the clerk chooses: the mode decides
// whether there is a destination at all, the kind decides whether that destination includes a
// branch, and the destination unit can make the origin branch mandatory.
void TnMoxDPTransfFuncFiliaisLote::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  if (pl::SameText(item.Alias, "pTipo")) {
    const bool incluir = Inteiro(item.GetAsString()) == 0;
    // Disabling a field does not empty it, and LerParametros reads the value in either case. A
    // destination branch left over from Incluir would reach CarregarLista, which, with no origin
    // given, drops that branch's rows from the list to be deleted.
    if (!incluir)
      for (const char* a : {"pCodigoEstabDestino", "pClassifOrganDestino", "pMotivoDestino"}) Item(a).Clear();
    for (const char* a : {"pTipoTransferencia", "pCodigoEstabDestino", "pMotivoDestino"}) EdRequiredField(a, incluir);
    for (const char* a : {"pTipoTransferencia", "pCodigoEstabDestino", "pMotivoDestino", "pClassifOrganDestino"})
      EdEnabledField(a, incluir);
    // In mode Excluir there is one place to filter by, the one stored in the history row to be
    // removed, so the captions lose the word "Origem".
    Item("pCodigoEstabOrigem").Caption = incluir ? "Filial Origem" : "Filial";
    Item("pClassifOrganOrigem").Caption = incluir ? "Organograma Origem" : "Organograma";
  } else if (pl::SameText(item.Alias, "pTipoTransferencia")) {
    // A move between units stays inside the contract's branch: CarregarLista copies the origin
    // branch into CodigoEstab. A destination branch kept here would wrongly narrow the lookups in
    // ValidarDado.
    const bool organograma = Inteiro(item.GetAsString()) == 2;
    if (organograma) Item("pCodigoEstabDestino").Clear();
    EdRequiredField("pCodigoEstabDestino", !organograma);
    EdEnabledField("pCodigoEstabDestino", !organograma);
  } else if (pl::SameText(item.Alias, "pClassifOrganDestino")) {
    // For a move between units, naming the destination unit makes the origin branch mandatory,
    // because ValidarDado tests the unit against the origin branches and skips that test when none
    // is given.
    const bool organograma = Inteiro(Param("pTipoTransferencia")) == 2;
    EdRequiredField("pCodigoEstabOrigem", organograma && !pl::Trim(item.GetAsString()).empty());
    // Typed headless, the value is typed and left at once.
    npqDovodOrozaParamExit(item);
  }
}

// Confirms that the unit exists in the destination branch as soon as it is entered. A move between
// units has no single destination branch, so it is left to ValidarDado and ChecarLinha. The branch
// should be filled in first: an empty one reads as 0, and the unit is then looked up in branch 0.
void TnMoxDPTransfFuncFiliaisLote::npqDovodOrozaParamExit(pl::TnpqParamItem& item) {
  if (!pl::SameText(item.Alias, "pClassifOrganDestino")) return;
  const std::string classif = pl::Trim(item.GetAsString());
  if (Inteiro(Param("pTipoTransferencia")) == 2 || classif.empty()) return;
  const int empresa = Inteiro(pl::PegarValorExternalVar("gCodigoEmpresa"));
  auto ds = pl::ExecutarSQL(
      "select O.CodigoEmpresa from Organograma O where O.CodigoEmpresa = :pCodigoEmpresa and O.CodigoEstab = "
      ":pCodigoEstab and O.ClassiForgan = :pClassiForgan",
      pl::VarArrayOf({empresa, Inteiro(Param("pCodigoEstabDestino")), classif}));
  if (ds->IsEmpty()) {
    // The rejected value is removed before the throw. Should clearing raise the change event
    // again, the empty text makes this method return at once.
    item.Clear();
    throw pl::EnParam(item, "Organograma de destino não existe na Filial de Destino!");
  }
}

// Called by ValidarDado and again by Executar, so both work from the current parameters. The codes
// stay as text because an empty string means "not given" and because the origin filters accept
// several values, which FilterInterval turns into a condition.
void TnMoxDPTransfFuncFiliaisLote::LerParametros() {
  FCodigoEmpresa = Inteiro(pl::PegarValorExternalVar("gCodigoEmpresa"));
  FTipo = Inteiro(Param("pTipo")) == 1;
  // The time of day is dropped because the date is compared with whole days later and is matched
  // by equality in SQL.
  FDataTransferencia = pl::DateOf(Item("pDataTransferencia").GetAsDate());
  // Everything except 2 counts as a move between branches, so the rest of the code has two kinds
  // to handle.
  FTipoTransferencia = Inteiro(Param("pTipoTransferencia")) == 2 ? 2 : 1;
  FCodigoEstabDestino = pl::Trim(Param("pCodigoEstabDestino"));
  FCodigoMotivoDestivo = pl::Trim(Param("pMotivoDestino"));
  FClassifOrganDestino = pl::Trim(Param("pClassifOrganDestino"));
  FCodigoEstabOrigem = pl::Trim(Param("pCodigoEstabOrigem"));
  FClassifOrganOrigem = pl::Trim(Param("pClassifOrganOrigem"));
  FCodigoFuncContrato = pl::Trim(Param("pCodigoFuncContr"));
}

// Does not return. By now the members hold the new parameters, and a list from an earlier run is
// emptied because Transferir would otherwise write it with the new date and kind.
void TnMoxDPTransfFuncFiliaisLote::Refusar(const char* alias, const std::string& mensagem) {
  FDados.EmptyDataSet();
  Carregadas(this).clear();
  throw pl::EnParam(Item(alias), mensagem);
}

// LerParametros has to come before the numbered checks, which read the members and not the screen.
// The checks on the destination branch and on origin against destination apply to Incluir alone.
void TnMoxDPTransfFuncFiliaisLote::ValidarDado() {
  pl::TnDMDovodOrozacxGrid::ValidarDado();
  LerParametros();
  const std::string empresa = pl::InteiroParaSQL(FCodigoEmpresa);
  // Without a destination branch the unit is searched in the whole company, so being synthetic in
  // one branch is enough to refuse it.
  const std::string doEstab =
      FCodigoEstabDestino.empty() ? std::string() : " and O.CodigoEstab = " + pl::InteiroParaSQL(Inteiro(FCodigoEstabDestino));
  // 1. A synthetic destination unit.
  if (!FClassifOrganDestino.empty()) {
    auto o = pl::ExecutarSQL("select O.CodigoEmpresa, O.CodigoEstab, O.TipoConta from Organograma O where "
                             "O.CodigoEmpresa = " + empresa + doEstab + " and O.ClassiForgan = :C and O.TipoConta = 1",
                             pl::VarArrayOf({FClassifOrganDestino}));
    if (!o->IsEmpty()) Refusar("pClassifOrganDestino", "Organograma não pode ser do Tipo Sintético!");
  }
  // 2. A destination branch with payroll settings.
  {
    // With no destination branch, one configured branch anywhere in the company satisfies this
    // query. ChecarLinha later tests the branch of the individual row.
    std::string sql = "select CEF.CodigoEmpresa, CEF.CodigoEstab from CfgEstabMox CEF where CEF.CodigoEmpresa = " + empresa;
    if (!FCodigoEstabDestino.empty()) sql += " and CEF.CodigoEstab = " + pl::InteiroParaSQL(Inteiro(FCodigoEstabDestino));
    if (!FTipo && pl::ExecutarSQL(sql)->IsEmpty())
      Refusar("pCodigoEstabDestino", "Filial de Destino não está cadastrada na tabela CfgEmpresaMox!");
  }
  // 3. Origin against destination.
  if (!FCodigoEstabOrigem.empty() && !FTipo) {
    // The selection may name several branches; reading them from Estab gives the existing ones, to
    // be compared one by one.
    auto origens = pl::ExecutarSQL("select E.CodigoEstab from Estab E where E.CodigoEmpresa = " + empresa +
                                   pl::FilterInterval("E.CodigoEstab", FCodigoEstabOrigem) + " order by E.CodigoEstab");
    // With origins 1, 2 and 3 and destination 2, the loop stops at 2 and refuses the whole
    // selection, even though 1 and 3 could be moved.
    if (FTipoTransferencia == 1) {
      for (origens->First(); !origens->Eof(); origens->Next())
        if (!FCodigoEstabDestino.empty() && origens->Fields(0)->AsInteger() == Inteiro(FCodigoEstabDestino))
          Refusar("pCodigoEstabOrigem", "Filial de Origem e Destino não podem ser iguais!");
    } else if (!FClassifOrganDestino.empty()) {
      auto com = pl::ExecutarSQL("select O.CodigoEstab from Organograma O where O.CodigoEmpresa = " + empresa +
                                     pl::FilterInterval("O.CodigoEstab", FCodigoEstabOrigem) +
                                     " and O.ClassiForgan = :C group by O.CodigoEstab order by O.CodigoEstab",
                                 pl::VarArrayOf({FClassifOrganDestino}));
      // Contracts stay in their branch here, so the destination unit must exist in all the chosen
      // ones. If the origins are 1, 2 and 3 and the unit exists in 1 and 3, the set holds {1, 3}
      // and branch 2 causes the refusal.
      std::set<int> tem;
      for (com->First(); !com->Eof(); com->Next()) tem.insert(com->Fields(0)->AsInteger());
      for (origens->First(); !origens->Eof(); origens->Next())
        if (!tem.count(origens->Fields(0)->AsInteger()))
          Refusar("pCodigoEstabOrigem", "Organograma de Destino não consta na Filial de Origem!");
    }
  }
  // 4. Organogram kind: the destination among the origin units.
  if (!FTipo && FTipoTransferencia == 2 && !FClassifOrganOrigem.empty() && !FClassifOrganDestino.empty()) {
    // The comparison uses units found in the history, not the text of the selection. A range that
    // spans the destination unit is therefore refused only when some history row in those
    // branches, current or past, uses that unit.
    auto usadas = pl::ExecutarSQL("select FL.ClassiForgan from FuncLocal FL where FL.CodigoEmpresa = " + empresa +
                                  pl::FilterInterval("FL.CodigoEstab", FCodigoEstabOrigem) +
                                  pl::FilterInterval("FL.ClassiForgan", FClassifOrganOrigem, pl::tiString) +
                                  " group by FL.ClassiForgan order by FL.ClassiForgan");
    for (usadas->First(); !usadas->Eof(); usadas->Next())
      if (pl::Trim(usadas->Fields(0)->AsString()) == FClassifOrganDestino)
        Refusar("pClassifOrganOrigem", "Organograma de Origem e Destino não podem ser iguais!");
  }
  // 5. The eSocial period of the transfer's month.
  pl::ValidarPeriodoApuracaoeSocial(FCodigoEmpresa, pl::StartOfTheMonth(FDataTransferencia), 1, false, 0, 0, "");
}

// Returns the highest number already taken, so callers increment before they assign. With 120
// configured and "98", "131" and "12-A" in the history, the result is 131 and the next card gets
// 132; "12-A" is ignored because Numero gives Null for it.
int TnMoxDPTransfFuncFiliaisLote::MaiorFichaReg(int estab) const {
  // The configured number and the highest one of the branch's history (kept
  // as text there: the numbers are compared as numbers); a tie takes the
  // configured one.
  const pl::Variant cfg = pl::nDMSQLDataSet().PegarValorCampo(
      "CFGESTABMOX", "FICHAREG",
      "CODIGOEMPRESA = " + pl::InteiroParaSQL(FCodigoEmpresa) + " and CODIGOESTAB = " + pl::InteiroParaSQL(estab));
  // No configured number counts as 0, so a branch with neither a setting nor history starts its
  // cards at 1.
  int maior = cfg.IsClear() ? 0 : cfg.AsInteger();
  auto ds = pl::ExecutarSQL("select FL.FichaReg from FuncLocal FL where FL.CodigoEmpresa = :E and FL.CodigoEstab = :S "
                            "and FL.FichaReg is not null",
                            pl::VarArrayOf({FCodigoEmpresa, estab}));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const pl::Variant n = Numero(ds->Fields(0));
    if (!n.IsClear()) maior = std::max(maior, n.AsInteger());
  }
  return maior;
}

// Builds one query for both modes, preloads the lookups the rows need, then appends a grid row per
// accepted contract. Contracts with later history go to the message list instead of the grid.
void TnMoxDPTransfFuncFiliaisLote::CarregarLista() {
  pl::TnAviso avisos(GetMsgTreeLista());
  FDados.EmptyDataSet();
  Carregadas(this).clear();
  // Remembers the mode this list was loaded in. ConfigurarColunas and Transferir go by it, since
  // FTipo is rewritten whenever the parameters are read again.
  FListaIncluir = !FTipo;
  const std::string empresa = pl::InteiroParaSQL(FCodigoEmpresa);
  std::string sql =
      "select FC.CodigoEmpresa, FLO.CodigoEstab as CodigoEstabOrigem, EO.NomeEstab as NomeEstabOrigem, "
      "FC.CodigoFuncContr, FP.NomeFunc, FLO.ClassiForgan as ClassiForganOrigem, O.DescrOrgan as DescrOrganOrigem, "
      "FLO.LivroReg, FLO.FolhaLivroReg, FLO.FichaReg, FLO.DataTransf, FLO.TipoAdmRais, FLO.TipoAdmCaged, "
      "FLO.IndicatAdm, FLO.TipoAdm, FC.DataAdm, CEF.RegistroInformat from FuncContrato FC "
      "join FuncPessoa FP on FP.CodigoFuncPessoa = FC.CodigoFuncPessoa "
      "join FuncLocal FLO on FLO.CodigoEmpresa = FC.CodigoEmpresa and FLO.CodigoFuncContr = FC.CodigoFuncContr and ";
  // Excluir joins the history row dated exactly on the transfer date; Incluir joins the contract's
  // latest one, which gives the place the employee would leave.
  sql += FTipo ? "FLO.DataTransf = :pDataTransf "
               : "FLO.DataTransf = (select max(FLs.DataTransf) from FuncLocal FLs where FLs.CodigoEmpresa = "
                 "FC.CodigoEmpresa and FLs.CodigoFuncContr = FC.CodigoFuncContr) ";
  sql +=
      "join Organograma O on O.CodigoEmpresa = FC.CodigoEmpresa and O.CodigoEstab = FLO.CodigoEstab and "
      "O.ClassiForgan = FLO.ClassiForgan "
      "join Estab EO on EO.CodigoEmpresa = FC.CodigoEmpresa and EO.CodigoEstab = FLO.CodigoEstab "
      "join CfgEmpresaMOX CEF on CEF.CodigoEmpresa = FC.CodigoEmpresa "
      "join CfgEstabMOX CEEF on CEEF.CodigoEmpresa = FC.CodigoEmpresa and CEEF.CodigoEstab = FLO.CodigoEstab "
      "where FC.CodigoEmpresa = " + empresa + pl::FilterInterval("FLO.CodigoEstab", FCodigoEstabOrigem) +
      pl::FilterInterval("FLO.ClassiForgan", FClassifOrganOrigem, pl::tiString) +
      pl::FilterInterval("FC.CodigoFuncContr", FCodigoFuncContrato);
  // The values are collected in the order their placeholders occur in the text: the date belongs
  // to the join, and :pClassif comes later in the where clause.
  std::vector<pl::Variant> params;
  if (FTipo) params.push_back(pl::Variant::FromDate(FDataTransferencia));
  // With no origin chosen, all branches except the destination are sources. When origins are
  // chosen for Incluir, ValidarDado has already refused the destination among them. The condition
  // on units below follows the same idea.
  if (FTipoTransferencia == 1 && FCodigoEstabOrigem.empty() && !FCodigoEstabDestino.empty())
    sql += " and FLO.CodigoEstab <> " + pl::InteiroParaSQL(Inteiro(FCodigoEstabDestino));
  if (FTipoTransferencia == 2 && FClassifOrganOrigem.empty() && !FClassifOrganDestino.empty()) {
    sql += " and FLO.ClassiForgan <> :pClassif";
    params.push_back(FClassifOrganDestino);
  }
  // Contracts with a DataDem stay out in both modes. The sort by branch and contract also fixes
  // the order in which card numbers are handed out below.
  sql += " and FC.DataDem is null order by FC.CodigoEmpresa, FLO.CodigoEstab, FC.CodigoFuncContr";
  auto dados = pl::ExecutarSQL(sql, params.empty() ? pl::Variant() : pl::Variant(params));

  // The destination branch's units (branch kind, a configured branch).
  std::set<std::string> unidadesDestino;
  const int estabDestino = Inteiro(FCodigoEstabDestino);
  if (FTipoTransferencia == 1 && !FCodigoEstabDestino.empty()) {
    // Read once so that the loop can test a contract's unit in memory. The join to CfgEstabMOX
    // leaves the set empty for a branch without settings.
    auto u = pl::ExecutarSQL("select O.ClassiForgan from Organograma O join CfgEstabMOX C on C.CodigoEmpresa = "
                             "O.CodigoEmpresa and C.CodigoEstab = O.CodigoEstab where O.CodigoEmpresa = :E and "
                             "O.CodigoEstab = :S group by O.ClassiForgan order by O.ClassiForgan",
                             pl::VarArrayOf({FCodigoEmpresa, estabDestino}));
    for (u->First(); !u->Eof(); u->Next()) unidadesDestino.insert(pl::Trim(u->Fields(0)->AsString()));
  }
  // The later history rows of the contracts (mode "Excluir").
  std::multimap<int, pl::TDateTime> posteriores;
  if (FTipo) {
    // One query covers the company's later rows; the loop then picks a contract's dates out of the
    // multimap.
    auto p = pl::ExecutarSQL("select FL.CodigoEmpresa, FL.CodigoFuncContr, FL.DataTransf from FuncLocal FL where "
                             "FL.CodigoEmpresa = :pCodigoEmpresa and FL.DataTransf > :pDataTransf order by "
                             "FL.CodigoEmpresa, FL.CodigoFuncContr, FL.DataTransf",
                             pl::VarArrayOf({FCodigoEmpresa, pl::Variant::FromDate(FDataTransferencia)}));
    for (p->First(); !p->Eof(); p->Next()) posteriores.emplace(p->Fields(1)->AsInteger(), p->Fields(2)->AsDateTime());
  }
  const pl::Variant motivo = FCodigoMotivoDestivo.empty() ? pl::Variant::Null() : pl::Variant(Inteiro(FCodigoMotivoDestivo));
  if (!dados->IsEmpty()) {
    SetTemAlteracao(true);
    dados->First();
    // The query is limited to one company and this setting comes from the company's row, so the
    // first record speaks for the whole list.
    FehRegistroInformatizado = !dados->FieldByName("RegistroInformat")->IsNull() &&
                               pl::Trim(dados->FieldByName("RegistroInformat")->AsString()) == "1";
  }
  // New card numbers are handed out only for a new move to another branch, and only when
  // RegistroInformat is "1". They continue from the destination's highest: with 131 in use, the
  // first two rows get 132 and 133.
  const bool numerar = !FTipo && FTipoTransferencia == 1 && FehRegistroInformatizado;
  if (numerar) FCodigoFichaReg = MaiorFichaReg(estabDestino);
  // Switches off the row check in BeforePost until the load ends.
  FCarregando = true;
  try {
    for (dados->First(); !dados->Eof(); dados->Next()) {
      const int contrato = dados->FieldByName("CodigoFuncContr")->AsInteger();
      const std::string nome = pl::Trim(dados->FieldByName("NomeFunc")->AsString());
      const pl::TDateTime adm = pl::DateOf(dados->FieldByName("DataAdm")->AsDateTime());
      const pl::TDateTime ultima = pl::DateOf(dados->FieldByName("DataTransf")->AsDateTime());
      // The row to be written must become the contract's latest, so equality is refused too. For a
      // transfer on 10/05, a last transfer on 10/05 keeps the contract out, while one on 09/05
      // lets it in.
      if (!FTipo && (adm >= FDataTransferencia || ultima >= FDataTransferencia)) {
        avisos.AddAviso("Funcionários Não listados na grid por existir Histórico Superior, Funcionário: " +
                            std::to_string(contrato) + " - " + nome + " - Data Admissão: " + Data(adm) +
                            " - Data da Última Transferência: " + Data(ultima),
                        FCodigoEmpresa);
        continue;
      }
      if (FTipo) {
        // A history row can be removed only if nothing follows it, so that no later move is left
        // without its predecessor. There is one message per later date, and the contract is then
        // skipped.
        auto [a, b] = posteriores.equal_range(contrato);
        if (a != b) {
          for (auto it = a; it != b; ++it)
            avisos.AddAviso("Funcionários Não listados na grid por existir Histórico Superior, Funcionário: " +
                                std::to_string(contrato) + " - " + nome + " - Data da Última Transferência: " +
                                Data(it->second),
                            FCodigoEmpresa);
          continue;
        }
      }
      const std::string classifAtual = pl::Trim(dados->FieldByName("ClassiForganOrigem")->AsString());
      std::string destino = FClassifOrganDestino;
      // For a branch move the chosen unit wins if the destination branch has it, then the
      // contract's current unit, else the cell stays empty for the clerk. With units 01 and 02
      // there, a contract in 02 gets 01 if 01 was chosen and keeps 02 if nothing was; one in 05
      // with nothing chosen gets no unit.
      if (FTipoTransferencia == 1) {
        destino = unidadesDestino.count(classifAtual) ? classifAtual : std::string();
        if (unidadesDestino.count(FClassifOrganDestino)) destino = FClassifOrganDestino;
      }
      FDados.Append();
      auto set = [&](const char* campo, const pl::Variant& v) { FDados.FieldByName(campo)->SetValue(v); };
      try {
        set("CodigoEmpresa", dados->FieldByName("CodigoEmpresa")->AsVariant());
        set("CodigoEstabOrigem", dados->FieldByName("CodigoEstabOrigem")->AsVariant());
        set("NomeEstabOrigem", Texto(dados->FieldByName("NomeEstabOrigem")));
        set("CodigoFuncContr", contrato);
        set("NomeFunc", nome);
        set("ClassiForganOrigem", classifAtual);
        set("DescrOrganOrigem", Texto(dados->FieldByName("DescrOrganOrigem")));
        set("CodigoEstab", FTipoTransferencia == 1 ? pl::Variant(estabDestino)
                                                   : dados->FieldByName("CodigoEstabOrigem")->AsVariant());
        set("ClassiForgan", destino.empty() ? pl::Variant::Null() : pl::Variant(destino));
        set("LivroReg", Numero(dados->FieldByName("LivroReg")));
        set("FolhaLivroReg", Numero(dados->FieldByName("FolhaLivroReg")));
        // Excluir shows the stored card number, and a move between units keeps it when
        // RegistroInformat is "1". A numbered branch move takes the next one. In the remaining
        // cases the field stays Null, and ConfigurarColunas leaves it open for typing.
        if (FTipo || (FehRegistroInformatizado && FTipoTransferencia == 2))
          set("FichaReg", Numero(dados->FieldByName("FichaReg")));
        else if (numerar)
          set("FichaReg", ++FCodigoFichaReg);
        set("DataTransf", pl::Variant::FromDate(ultima));
        set("TipoAdmRais", FTipoTransferencia == 1 ? pl::Variant(4) : dados->FieldByName("TipoAdmRais")->AsVariant());
        set("TipoAdmCaged", FTipoTransferencia == 1 ? pl::Variant("70") : Texto(dados->FieldByName("TipoAdmCaged")));
        set("CodigoMotivo", motivo);
        set("IndicatAdm", dados->FieldByName("IndicatAdm")->AsVariant());
        set("TipoAdm", dados->FieldByName("TipoAdm")->AsVariant());
        set("ALTERADO", 0);
        // Departure codes belong to a new move that leaves the branch; deletions and moves between
        // units carry Null.
        const bool saida = !FTipo && FTipoTransferencia == 1;
        set("TipoAfastamentoSefip", saida ? pl::Variant("N3") : pl::Variant::Null());
        set("TipoAfastamentoRais", saida ? pl::Variant("31") : pl::Variant::Null());
        set("TipoAfastamentoCaged", saida ? pl::Variant("80") : pl::Variant::Null());
      } catch (const std::exception& e) {
        // Drops the half-filled row before the error is passed on, so the data set is not left in
        // the middle of an insert.
        FDados.Cancel();
        throw pl::Exception(std::string("Ocorreu erro ao gravar os dados referente ao campo ") + e.what());
      }
      FDados.Post();
      // Taken after Post, so it holds the row as stored. ChecarLinha compares later edits with it.
      Carregadas(this)[contrato] = Valores(FDados);
    }
  } catch (...) {
    // The flag must be reset on failure too; left at true, it would make later posts by the clerk
    // skip the row check. The warnings gathered so far are listed before the exception goes on.
    FCarregando = false;
    avisos.Listar();
    throw;
  }
  FCarregando = false;
  avisos.Listar();
  FDados.First();
}

void TnMoxDPTransfFuncFiliaisLote::ConfigurarColunas() {
  pl::TnGradeTela* g = GetForm().Grade("nClientDataSet");
  if (!g) return;
  // The form outlives a single run, so locks set for the previous mode or kind are lifted before
  // the new ones are applied.
  for (const TCampo& c : kCampos) g->SetColunasReadOnly(c.Nome, false);
  // A list for deletion is not edited: GravarExclusao finds the history rows by the very values
  // shown in it.
  if (!FListaIncluir) {
    g->ReadOnly = true;
    return;
  }
  g->ReadOnly = false;
  g->SetColunasReadOnly(
      "CodigoEstabOrigem;NomeEstabOrigem;CodigoFuncContr;NomeFunc;ClassiForganOrigem;DescrOrganOrigem;DataTransf");
  // A branch move uses the fixed admission codes set at loading, so those two are locked. A move
  // between units keeps the contract's branch, so the destination branch is locked instead.
  if (FTipoTransferencia == 1)
    g->SetColunasReadOnly("TipoAdmRais;TipoAdmCaged");
  else
    g->SetColunasReadOnly("CodigoEstab");
  // With this setting the register data is not typed by hand; for branch moves Renumerar would
  // overwrite a typed card number anyway.
  if (FehRegistroInformatizado) g->SetColunasReadOnly("LivroReg;FolhaLivroReg;FichaReg");
}

// Clears what an earlier run left behind, reads the parameters, loads the list and then locks the
// columns. ConfigurarColunas comes last because it depends on the mode and the register setting
// found during the load.
void TnMoxDPTransfFuncFiliaisLote::Executar() {
  pl::TnDMDovodOrozacxGrid::Executar();
  Caches().erase(this);
  SetTemAlteracao(false);
  FCodigoFichaReg = 0;
  LerParametros();
  pl::TnFraProgresso& prog = GetProgresso();
  prog.MostrarTexto(nullptr, "Aguarde, Carregando Dados...");
  try {
    CarregarLista();
  } catch (...) {
    // The progress text is hidden on failure as well, before the exception leaves.
    prog.Esconder();
    throw;
  }
  prog.Esconder();
  ConfigurarColunas();
}

// Throws on the first field that breaks a rule; if all pass, it updates ALTERADO. Because it
// writes to the row, the row must be open for editing, as it is in BeforePost and in Renumerar.
void TnMoxDPTransfFuncFiliaisLote::ChecarLinha(pl::TnClientDataSet& ds) {
  TCacheChecagem& cache = Caches()[this];
  const int empresa = ds.FieldByName("CodigoEmpresa")->AsInteger();
  pl::TField* estab = ds.FieldByName("CodigoEstab");
  if (estab->IsNull()) throw pl::EnField(*estab, "A Filial de Destino não foi informada!");
  const int e = estab->AsInteger();
  // Asks the database once per company and branch and remembers a negative answer too, so a long
  // list for one destination costs one query.
  auto conf = cache.Configurada.find({empresa, e});
  if (conf == cache.Configurada.end())
    conf = cache.Configurada
               .emplace(std::make_pair(empresa, e),
                        !pl::ExecutarSQL("select CEF.CodigoEmpresa, CEF.CodigoEstab from CFGEstabMox CEF where "
                                         "CEF.CodigoEmpresa = :E and CEF.CodigoEstab = :S order by CEF.CodigoEmpresa, "
                                         "CEF.CodigoEstab",
                                         pl::VarArrayOf({empresa, e}))
                              ->IsEmpty())
               .first;
  if (!conf->second) throw pl::EnField(*estab, "Filial de Destino não esta cadastrada na tabela CfgEmpresaMox!");
  // Repeated per row because the clerk can change the destination branch in the grid, after
  // ValidarDado has compared the parameters.
  if (FTipoTransferencia == 1 && e == ds.FieldByName("CodigoEstabOrigem")->AsInteger())
    throw pl::EnField(*estab, "Filial de Origem e Destino não podem ser iguais!");
  pl::TField* classif = ds.FieldByName("ClassiForgan");
  const std::string c = classif->IsNull() ? std::string() : pl::Trim(classif->AsString());
  if (c.empty()) throw pl::EnField(*classif, "O Organograma de Destino não foi informado!");
  auto uni = cache.Unidades.find({empresa, e, c});
  if (uni == cache.Unidades.end()) {
    auto o = pl::ExecutarSQL("select O.CodigoEmpresa, O.CodigoEstab, O.ClassiForgan, O.TipoConta from Organograma O "
                             "where O.CodigoEmpresa = :E and O.CodigoEstab = :S and O.ClassiForgan = :C order by "
                             "O.CodigoEstab, O.ClassiForgan",
                             pl::VarArrayOf({empresa, e, c}));
    // A missing unit is stored as -1 and a Null TipoConta as 0, which lets the tests below tell
    // "does not exist" from "exists and is not synthetic".
    const int tipo = o->IsEmpty() ? -1 : (o->FieldByName("TipoConta")->IsNull() ? 0 : o->FieldByName("TipoConta")->AsInteger());
    uni = cache.Unidades.emplace(std::make_tuple(empresa, e, c), tipo).first;
  }
  if (uni->second < 0) throw pl::EnField(*classif, "Organograma não consta na Filial de Destino!");
  if (uni->second == 1) throw pl::EnField(*classif, "Organograma não pode ser do Tipo Sintético!");
  if (FTipoTransferencia == 2 && c == pl::Trim(ds.FieldByName("ClassiForganOrigem")->AsString()))
    throw pl::EnField(*classif, "Organograma de Origem e Destino não podem ser iguais!");
  // A row whose values are put back to what was loaded returns to 0. A contract without a snapshot
  // counts as changed.
  const auto& carregadas = Carregadas(this);
  auto it = carregadas.find(ds.FieldByName("CodigoFuncContr")->AsInteger());
  ds.FieldByName("ALTERADO")->SetAsInteger(it != carregadas.end() && Iguais(it->second, Valores(ds)) ? 0 : 1);
}

// Takes the row off the list without touching the database; the contract is simply not part of the
// next writing run.
void TnMoxDPTransfFuncFiliaisLote::RemoverRegistro() {
  if (FDados.IsEmpty() || FDados.FieldByName("CodigoFuncContr")->IsNull()) return;
  // The dialog answers with the position of the button, so 0 means "Sim".
  if (pl::nMessageDlg("Deseja realmente remover este registro da Lista?", pl::mtConfirmation, {"Sim", "Não"}) != 0)
    return;
  // The snapshot goes first because the contract number is read from the current row, which Delete
  // takes away.
  Carregadas(this).erase(FDados.FieldByName("CodigoFuncContr")->AsInteger());
  FDados.Delete();
}

// Assigns the card numbers afresh just before writing. The load numbered all rows for one
// destination, but since then the clerk may have changed branches or removed rows, and other
// numbers may have entered FuncLocal.
void TnMoxDPTransfFuncFiliaisLote::Renumerar() {
  pl::TnFraProgresso& prog = GetProgresso();
  prog.MostrarTexto(nullptr, "Aguarde, Ajustando Ficha Registro...");
  const std::string ordem = FDados.GetIndexFieldNames();
  try {
    // Sorting puts the rows of a branch together, so a change of branch marks a new series. If
    // branch 2 has 40 as its highest and two rows, they get 41 and 42; branch 5 with 7 then starts
    // at 8. Neither FichaReg nor ALTERADO is part of this order, so editing them does not move the
    // row during the loop.
    FDados.SetIndexFieldNames("CodigoEstab;CodigoFuncContr");
    // A start value meant to differ from real branch codes, so that the first row already fetches
    // its branch's highest number.
    int estab = -1;
    for (FDados.First(); !FDados.Eof(); FDados.Next()) {
      const int e = FDados.FieldByName("CodigoEstab")->AsInteger();
      // A branch the clerk chose in the grid starts from its own highest number.
      if (e != estab) FCodigoFichaReg = MaiorFichaReg(e);
      estab = e;
      FDados.Edit();
      FDados.FieldByName("FichaReg")->SetAsInteger(++FCodigoFichaReg);
      ChecarLinha(FDados);
      FDados.Post();
    }
  } catch (...) {
    // A failed check leaves the row open for editing, so the edit is dropped before the former
    // order is restored.
    if (FDados.State() != pl::TDataSetState::dsBrowse) FDados.Cancel();
    FDados.SetIndexFieldNames(ordem);
    prog.Esconder();
    throw;
  }
  FDados.SetIndexFieldNames(ordem);
  prog.Esconder();
}

// Renumbers if needed, looks for missing destinations, and only then opens the transaction. All
// rows of the list are written, whether or not ALTERADO is set.
void TnMoxDPTransfFuncFiliaisLote::GravarInclusao(pl::TnAviso& avisos) {
  if (FTipoTransferencia == 1 && FehRegistroInformatizado) Renumerar();
  // The load skips the row check, so a row that arrived without a destination unit and was never
  // edited is caught here, before anything is written.
  for (FDados.First(); !FDados.Eof(); FDados.Next())
    if (FDados.FieldByName("ClassiForgan")->IsNull() || pl::Trim(FDados.FieldByName("ClassiForgan")->AsString()).empty())
      throw pl::EnField(*FDados.FieldByName("ClassiForgan"), "O Organograma de Destino não foi informado!");
  // Confirmations wait here and reach the caller's list after the commit; a run that fails must
  // not report rows as included.
  pl::TnAviso confirmacoes;
  {
    // An exception leaves this block without Commit, so the history and departure rows are written
    // together or not at all.
    pl::TTransacao t;
    // Taken once, so all rows of the run share the same registration time.
    const pl::Variant cadastro = pl::Variant::FromDate(pl::DataHoraAtual());
    const pl::Variant data = pl::Variant::FromDate(FDataTransferencia);
    // Every row of the list, each statement prepared once.
    std::vector<std::vector<pl::Variant>> locais, chaves, saidas;
    for (FDados.First(); !FDados.Eof(); FDados.Next()) {
      auto v = [&](const char* c) { return FDados.FieldByName(c)->AsVariant(); };
      // Register book, page and card are integers in the grid but text in FuncLocal, so they are
      // converted here with Null kept as Null.
      auto txt = [&](const char* c) {
        const pl::Variant x = v(c);
        return x.IsClear() ? pl::Variant::Null() : pl::Variant(pl::VarToStr(x));
      };
      const int empresa = FDados.FieldByName("CodigoEmpresa")->AsInteger();
      const int contrato = FDados.FieldByName("CodigoFuncContr")->AsInteger();
      // The order of the values has to match the parameters of the statement FuncLocalIns; moving
      // one means changing both.
      locais.push_back({empresa, contrato, cadastro, data, v("CodigoEstab"), v("ClassiForgan"), v("TipoAdmRais"),
                        txt("TipoAdmCaged"), txt("LivroReg"), txt("FolhaLivroReg"), txt("FichaReg"), v("CodigoMotivo"),
                        FTipoTransferencia, v("TipoAfastamentoSefip"), v("TipoAfastamentoRais"),
                        v("TipoAfastamentoCaged"), v("IndicatAdm"), v("TipoAdm")});
      chaves.push_back({empresa, contrato, data});
      // The departure record names the branch being left, while the history row above carries the
      // destination.
      saidas.push_back({empresa, contrato, data, v("CodigoEstabOrigem"), "N1"});
      confirmacoes.AddConfirmacao("Histórico de Locais/Filiais Incluído, Funcionário: " + std::to_string(contrato) +
                                      " - " + pl::Trim(FDados.FieldByName("NomeFunc")->AsString()) + " - " +
                                      Data(FDataTransferencia),
                                  empresa);
    }
    pl::ExecutarSQLLote("FuncLocalIns", locais);
    if (FTipoTransferencia == 1) {
      // Removes departure records with the same company, contract and date before the insert, so a
      // leftover one neither collides with the new record nor stands beside it.
      pl::ExecutarSQLLote("Delete from TRANSFFUNCSAIDA where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = "
                          ":CodigoFuncContr and DataTransf = :DataTransf ",
                          chaves);
      try {
        pl::ExecutarSQLLote("insert into TRANSFFUNCSAIDA ( CODIGOEMPRESA , CodigoFuncContr , DATATRANSF , "
                            "CODIGOESTAB , TIPOAFASTSEFIP ) values ( :pCODIGOEMPRESA , :pCodigoFuncContr , "
                            ":pDATATRANSF , :pCODIGOESTAB , :pTIPOAFASTSEFIP )",
                            saidas);
      } catch (const std::exception& e) {
        // The prefix tells the clerk which step failed. The throw also skips Commit, so the
        // history rows inserted above are undone.
        throw pl::Exception(std::string("TnmoxDPTransfFunc.gravarTabelaTransfFuncSaida\r\n") + e.what());
      }
    }
    t.Commit();
  }
  for (const auto& g : confirmacoes.Grupos())
    for (const auto& m : g.Itens) avisos.Add(m.Tipo, m.Texto, m.Empresa);
}

// Removes the listed history rows and their departure records in one transaction, and reports them
// after the commit in the same way as GravarInclusao.
void TnMoxDPTransfFuncFiliaisLote::GravarExclusao(pl::TnAviso& avisos) {
  pl::TnAviso confirmacoes;
  {
    pl::TTransacao t;
    for (FDados.First(); !FDados.Eof(); FDados.Next()) {
      const int empresa = FDados.FieldByName("CodigoEmpresa")->AsInteger();
      const int contrato = FDados.FieldByName("CodigoFuncContr")->AsInteger();
      const pl::Variant data = FDados.FieldByName("DataTransf")->AsVariant();
      // Runs for both kinds. GravarInclusao writes a departure record for branch moves alone, so
      // after a move between units there may be nothing to delete here.
      pl::ExecutarSQLDireto("Delete from TRANSFFUNCSAIDA where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = "
                            ":CodigoFuncContr and DataTransf = :DataTransf ",
                            pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(FDataTransferencia)}));
      // In this mode the "origin" columns hold the branch and unit stored in the history row
      // itself, so they identify the row to remove and not the place the employee came from.
      pl::ExecutarSQLDireto("delete from FuncLocal where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = "
                            ":pCodigoEstab and CodigoFuncContr = :CodigoFuncContr and DataTransf = :pDataTransf and "
                            "ClassiForgan = :pClassiForgan",
                            pl::VarArrayOf({empresa, FDados.FieldByName("CodigoEstabOrigem")->AsVariant(), contrato,
                                            data, FDados.FieldByName("ClassiForganOrigem")->AsVariant()}));
      confirmacoes.AddConfirmacao("Histórico de Locais/Filiais Removido, Funcionário: " + std::to_string(contrato) +
                                      " - " + pl::Trim(FDados.FieldByName("NomeFunc")->AsString()) + " - " +
                                      Data(FDados.FieldByName("DataTransf")->AsDateTime()),
                                  empresa);
    }
    t.Commit();
  }
  for (const auto& g : confirmacoes.Grupos())
    for (const auto& m : g.Itens) avisos.Add(m.Tipo, m.Texto, m.Empresa);
}

// Asks for confirmation and then writes or deletes according to the mode the list was loaded in.
// Messages are listed whether the clerk agrees, declines or the run fails.
void TnMoxDPTransfFuncFiliaisLote::Transferir() {
  if (FDados.IsEmpty() || FDados.FieldByName("CodigoFuncContr")->IsNull()) return;
  const char* pergunta = FListaIncluir ? "Deseja realmente gravar todas as transferências da Lista?"
                                       : "Deseja realmente excluir todos os históricos de transferência da Lista?";
  // Branch and unit lookups cached while the clerk was editing are dropped, so the checks made
  // during renumbering query the database again.
  Caches().erase(this);
  pl::TnAviso avisos(GetMsgTreeLista());
  if (pl::nMessageDlg(pergunta, pl::mtConfirmation, {"Sim", "Não"}) == 0) {
    try {
      if (FListaIncluir)
        GravarInclusao(avisos);
      else
        GravarExclusao(avisos);
      // Reached only after a successful run. Emptying the list keeps a second press of the button
      // from writing the same transfers again.
      FDados.EmptyDataSet();
      Carregadas(this).clear();
      SetTemAlteracao(false);
    } catch (const pl::EnField&) {
      // A row check or the missing organogram: nothing written, the list stays.
      avisos.Listar();
      // Passed on with its field intact, unlike the other failures, which become an entry in the
      // message list.
      throw;
    } catch (const std::exception& e) {
      // Rolled back: the list stays, and the clerk reads why.
      avisos.AddErro(std::string("Não foi possível gravar a lista; nada foi gravado: ") + e.what());
    }
  }
  avisos.Listar();
}

// --- admission type ---------------------------------------------------------------------

const pl::ParamItemDef TnMoxDPCorrecaoTipoAdmissao::Form[] = {
    {.Alias = "PCodigoEmpresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true, .Requerid = true},
    {.Alias = "PCodigoFuncContr", .ConsultFields = "CodigoFuncContr", .ConsultMultSelect = true, .Requerid = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pData", .Caption = "Data Transfêrencia \\ Data Inicial", .Dicionario = "DicData", .Requerid = true},
    {.Alias = "pTipoIndicativoAdmissao", .Caption = "Alterar Indicativo Admissão", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Normal=1;Decorrente de Ação Fiscal=2;Decorrente de Decisão Judicial=3"},
    // The eSocial admission types (the rows of the dictionary "TIPOADM").
    {.Alias = "pTipoAdmissao", .Caption = "Alterar Tipo de Admissão", .Dicionario = "TIPOADM",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Admissão=1;Transferência de empresa do mesmo grupo econômico=2;Transferência de empresa "
                       "consorciada ou de consórcio=3;Transferência por motivo de sucessão, incorporação, cisão ou "
                       "fusão=4;Transferência do empregado doméstico para outro representante da mesma unidade "
                       "familiar=5;Mudança de CPF=6;Transferência quando a empresa sucedida é considerada inapta "
                       "por inexistência de fato=7"},
};

void TnMoxDPCorrecaoTipoAdmissao::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                   const pl::TnNotifyEvent& e) {
  GerarAcaoUtilitario(c, l, e);
}

std::span<const pl::ParamItemDef> TnMoxDPCorrecaoTipoAdmissao::FormParams() const { return Form; }

void TnMoxDPCorrecaoTipoAdmissao::AntesConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::AntesConfigurar(form);
  SetMsgTreeExibir(true);
}

void TnMoxDPCorrecaoTipoAdmissao::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

// Blank or non-numeric text reads as 0, meaning "leave this column alone". Type 7 alone is
// refused; type 7 together with indicator 2 passes, and Executar then updates the indicator only.
void TnMoxDPCorrecaoTipoAdmissao::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  const int indicativo = pl::StrToIntDef(Param("pTipoIndicativoAdmissao"), 0);
  const int tipo = pl::StrToIntDef(Param("pTipoAdmissao"), 0);
  // A type the correction cannot write, with nothing else to write, would
  // leave the update without any column.
  if (tipo > 6 && (indicativo < 1 || indicativo > 3))
    throw pl::EnParam(Item("pTipoAdmissao"), "Tipo de Admissão deve estar entre 1 e 6 para ser alterado.");
}

// Finds the FuncLocal rows of the chosen companies, contracts and date, builds one set of
// assignments from the parameters, and applies it with one UPDATE per row in a single transaction.
void TnMoxDPCorrecaoTipoAdmissao::Executar() {
  pl::TnDMDovodOroza::Executar();
  const std::string empresas = pl::Trim(Param("PCodigoEmpresa"));
  const std::string funcionarios = pl::Trim(Param("PCodigoFuncContr"));
  const pl::TDateTime data = pl::DateOf(Item("pData").GetAsDate());
  const int indicativo = Param("pTipoIndicativoAdmissao").empty() ? 0 : pl::StrToIntDef(Param("pTipoIndicativoAdmissao"), 0);
  const int tipo = Param("pTipoAdmissao").empty() ? 0 : pl::StrToIntDef(Param("pTipoAdmissao"), 0);
  pl::TnAviso aviso;
  bool erro = false;
  // With neither value given there would be no column to set, so this is reported and the query is
  // skipped.
  if (indicativo < 1 && tipo < 1) {
    aviso.AddErro("Favor informar algum tipo de parâmetro para alteração.");
    erro = true;
  }
  aviso.AddTituloMensagem("Correção Tipo Admissão", pl::ntMsgConfirmacao);
  if (!erro) {
    // The rows are read first so that an empty result can be reported and each contract gets its
    // own confirmation. The first filter directly follows WHERE, and its last argument leaves out
    // the leading "and" that the second one needs.
    auto linhas = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF FROM FUNCLOCAL WHERE " +
        pl::FilterInterval("CODIGOEMPRESA", empresas, pl::tiNumeric, 0, false) + " " +
        pl::FilterInterval("CODIGOFUNCCONTR", funcionarios) + " AND DATATRANSF = " + pl::DataParaSQL(data) +
        " ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF ");
    if (linhas->IsEmpty()) aviso.AddAviso("Não existe registro para ser alterado.");
    // Indicator 2 with type 4 gives "INDICATADM = 2, TIPOADM = 4"; type 4 alone gives no comma. A
    // value outside its range adds nothing.
    std::string atribuicoes;
    if (indicativo >= 1 && indicativo <= 3) atribuicoes = " INDICATADM = " + std::to_string(indicativo);
    if (tipo >= 1 && tipo <= 6) atribuicoes += (atribuicoes.empty() ? "" : ", ") + std::string(" TIPOADM = ") + std::to_string(tipo);
    std::vector<std::string> comandos;
    pl::TnAviso confirmacoes;
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
      const int e = linhas->Fields(0)->AsInteger(), c = linhas->Fields(1)->AsInteger();
      // Several companies may be selected, so the company is taken from the row found and not from
      // the parameter.
      comandos.push_back("UPDATE FUNCLOCAL SET  " + atribuicoes + " WHERE CODIGOEMPRESA = " + pl::InteiroParaSQL(e) +
                         " AND CODIGOFUNCCONTR = " + pl::InteiroParaSQL(c) + " AND DATATRANSF = " +
                         pl::DataParaSQL(data) + " ");
      confirmacoes.AddConfirmacao("Alterado com sucesso. ", e, c);
    }
    if (!comandos.empty()) {
      try {
        // The updates stand or fall together, and confirmations are copied to the visible list
        // only once Commit has gone through.
        pl::TTransacao t;
        for (const std::string& sql : comandos) pl::ExecutarSQLDireto(sql);
        t.Commit();
        for (const auto& g : confirmacoes.Grupos())
          for (const auto& m : g.Itens) aviso.Add(m.Tipo, m.Texto, m.Empresa, 0, m.Contrato);
      } catch (const std::exception&) {
        aviso.AddErro("Ocorreu algum erro ao executar a atualização do dados. Favor Verificar!");
        // Suppresses the closing message below, so a failed run does not end by announcing
        // completion.
        erro = true;
      }
    }
  }
  // Finding no rows is a warning, not an error, so that case still ends with the closing message.
  if (!erro) aviso.AddMensagemFinal(pl::ntMsgConfirmacao, "Processo Concluído.");
  // Runs in all the outcomes handled above, since errors too are reported through this list.
  aviso.Listar(GetMsgTreeLista());
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPTransfFuncFiliaisLote);
PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoTipoAdmissao);
