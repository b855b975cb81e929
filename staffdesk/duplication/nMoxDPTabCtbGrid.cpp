/*
 * Fills an in-memory grid with the accounting tables that post at the screen's level, joins the
 * stored settings to them, and writes the rows back on save. Executar does the loading and also
 * decides, per row, which sides can be edited. User edits then pass through the validation and
 * post handlers, which FInManut cuts short while the code itself changes rows. Saving compares
 * every grid row with a settings module opened for that purpose; cancelling drops the edits and
 * runs Executar again. Each row carries two text snapshots, as loaded and as last posted, and
 * their difference colours it.
 */
#include "staffdesk/duplication/nMoxDPTabCtbGrid.h"

#include <tuple>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PrepararDM.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Consulta.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/duplication/nMoxDMTabelaContabil.h"

using namespace pl;

namespace staffdesk {

namespace {

// Both snapshots of a row are built from this list in this order, so a column missing here would
// not count as a change when the row is coloured.
constexpr const char* kConfiguracoes[] = {"CONTACTBDEB", "RATEIODEBGER", "CONTACTBCRED", "RATEIOCREDGER",
                                          "CODIGOHIST"};

bool EhDebito(std::string_view campo) {
  return SameText(campo, "CONTACTBDEB") || SameText(campo, "RATEIODEBGER");
}
bool EhCredito(std::string_view campo) {
  return SameText(campo, "CONTACTBCRED") || SameText(campo, "RATEIOCREDGER");
}
bool EhRateio(std::string_view campo) {
  return SameText(campo, "RATEIODEBGER") || SameText(campo, "RATEIOCREDGER");
}
// Fields of the screen's own state, never edited nor checked.
bool EhControle(std::string_view campo) {
  return SameText(campo, "DebitoEnabled") || SameText(campo, "CreditoEnabled") ||
         SameText(campo, "DadoBanco") || SameText(campo, "TemAlteracao") || SameText(campo, "DESCRTABCTB");
}

// Type 1 posts to debit, 2 to credit and 3 to both. With any other type neither side posts, and
// the table does not reach the grid.
bool PostaDebito(int tipo) { return tipo == 1 || tipo == 3; }
bool PostaCredito(int tipo) { return tipo == 2 || tipo == 3; }

// A stored value as the grid shows it: the flags as text.
std::string TextoValor(const TField& f) { return f.IsNull() ? std::string() : f.AsString(); }

// A grid flag ("0"/"1") as the stored small integer; null when empty.
Variant FlagGravada(const TField& f) {
  // Empty text gives null, "1" gives 1, and text that is not a number gives 0.
  const std::string t = Trim(TextoValor(f));
  return t.empty() ? Variant::Null() : Variant(StrToIntDef(t, 0));
}

}  // namespace

void TnMoxDPTabCtbGrid::DataModuleCreate() {
  TnDMDovodOrozaTab::DataModuleCreate();
  // The save writes through the settings module, in a transaction of its own.
  SetNaoCriarTrans(true);
  SetDBGridOrdenar(false);
  SetDBGridReadOnly(false);
  SetActionGravar(true);
  SetActionCancelar(true);
  SetAutoSizeScrollParam(false);
  SetPesquisa(false);
  nDatasource = &nClientDataSet;
}

void TnMoxDPTabCtbGrid::AntesConfigurar(TnFrmVisual& form) {
  TnDMDovodOrozaTab::AntesConfigurar(form);
  TnClientDataSet& ds = nClientDataSet;
  ds.Close();
  ds.FieldDefs().Clear();
  // The two snapshot columns hold five values joined by bars. The longest text is two accounts of
  // 20 characters, two flags of 1, a history of 6 and 4 bars, 52 in all, well within 200.
  for (auto [nome, tipo, tamanho] : {std::tuple{"CODIGOEMPRESA", ftSmallint, 0},
                                     {"CodigoGrupoTabelaContabil", ftSmallint, 0},
                                     {"CODIGOTABCTB", ftSmallint, 0},
                                     {"CONTACTBDEB", ftLargeint, 0},
                                     {"RATEIODEBGER", ftString, 1},
                                     {"CONTACTBCRED", ftLargeint, 0},
                                     {"RATEIOCREDGER", ftString, 1},
                                     {"CODIGOHIST", ftSmallint, 0},
                                     {"DebitoEnabled", ftSmallint, 0},
                                     {"CreditoEnabled", ftSmallint, 0},
                                     {"DadoBanco", ftString, 200},
                                     {"TemAlteracao", ftString, 200},
                                     {"DESCRTABCTB", ftString, 60}})
    ds.AddField(nome, tipo, tamanho);
  ds.CreateDataSet();
  // The log is what actCancelarExecute counts and undoes.
  ds.SetLogChanges(true);
  for (auto [nome, rotulo] : {std::pair{"CODIGOEMPRESA", "Empresa"},
                              {"CodigoGrupoTabelaContabil", "Grupo Tabela Contábil"},
                              {"CODIGOTABCTB", "Tabela Contábil"},
                              {"CONTACTBDEB", "Conta Débito"},
                              {"RATEIODEBGER", "Rateio Débito Gerencial"},
                              {"CONTACTBCRED", "Conta Crédito"},
                              {"RATEIOCREDGER", "Rateio Gerencial Crédito"},
                              {"CODIGOHIST", "Histórico Padrão"},
                              {"DESCRTABCTB", "Descrição Tabela Contábil"}})
    ds.FieldByName(nome)->DisplayLabel = rotulo;
  for (const char* oculto : {"CODIGOEMPRESA", "DebitoEnabled", "CreditoEnabled", "DadoBanco", "TemAlteracao"})
    ds.FieldByName(oculto)->Visible = false;
  // The history is required by its dictionary.
  ds.FieldByName("CODIGOHIST")->Required = true;
}

void TnMoxDPTabCtbGrid::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOrozaTab::DepoisConfigurar(form);
  TnToolButton& excluir = form.CriarToolButton(
      "DeletarGrid", "Excluir", -1, [this] { ExcluirConfiguracao(); }, "Ctrl+Del");
  // The button is not shown; the grid's own deletion reaches the same method through OnExcluir.
  excluir.Visible = false;
  CriarTab(TituloAba());
  TnGradeTela& g = form.CriarGrade(&nClientDataSet);
  FGrade = &g;
  g.Caption = TituloAba();
  g.SetChave("CodigoGrupoTabelaContabil;CODIGOTABCTB");
  g.SetColunasOcultas("CODIGOEMPRESA;DebitoEnabled;CreditoEnabled;DadoBanco;TemAlteracao");
  g.SetColunasReadOnly("DESCRTABCTB");
  g.SetDicionarioColuna("RATEIODEBGER", "DICSIMNAO");
  g.SetDicionarioColuna("RATEIOCREDGER", "DICSIMNAO");
  // Rows come from the accounting tables only; a deletion clears the row.
  g.PermiteIncluir = false;
  g.PermiteExcluir = true;
  // The row is blanked and stays in the grid, because the save deletes a stored row only when it
  // meets its grid row with both accounts empty.
  g.OnExcluir = [this](TnClientDataSet&) {
    ExcluirConfiguracao();
    return false;
  };
  g.OnValidarCampo = [this](TField& campo, const Variant& valor) {
    if (FInManut) return;
    if (!ColunaHabilitada(campo.FieldName()))
      throw EnField(campo, "Campo '" + campo.DisplayLabel +
                               "' não é configurado neste nível para esta tabela contábil.");
    // An empty flag passes here. Whether it may stay empty is decided when the row is posted, by
    // the column's Required.
    if (EhRateio(campo.FieldName()) && !valor.IsClear()) {
      const std::string t = Trim(VarToStr(valor));
      if (t != "0" && t != "1") throw EnField(campo, "Valor inválido para '" + campo.DisplayLabel + "'");
    }
  };
  g.BeforePost = [this](TnClientDataSet& ds) { nClientDataSetBeforePost(ds); };
  g.AfterPost = [this](TnClientDataSet& ds) { nClientDataSetAfterPost(ds); };
  g.OnBotaoEdicao = [this](TField& campo) { AbrirConsultaCelula(campo); };
  // A row changed from what was loaded is drawn in green.
  g.EstiloLinha = [](const TnClientDataSet& ds, TnGradeTela::TnEstilo& estilo) {
    estilo.Fonte = "clWindowText";
    // The texts are compared, not the fact of an edit: a value changed and then typed back as it
    // was loaded returns the row to the normal colour.
    if (ds.FieldByName("TemAlteracao")->AsString() != ds.FieldByName("DadoBanco")->AsString())
      estilo.Fonte = "clGreen";
  };
  g.EstiloCelula = [](const TnClientDataSet&, const TField& campo, TnGradeTela::TnEstilo& estilo) {
    if (SameText(campo.FieldName(), "CODIGOHIST")) estilo.Negrito = true;
  };
  SetTemAlteracao(false);
}

// Both modules are kept between runs of Executar and belong to this screen until here. The one
// used for saving is released by actGravarExecute itself.
void TnMoxDPTabCtbGrid::DataModuleDestroy() {
  TnDMDovodOrozaTab::DataModuleDestroy();
  if (FDM) DestruirDMDefinitivo(FDM);
  if (FDMTabCtb) DestruirDMDefinitivo(FDMTabCtb);
}

// A side counts only if the type posts to it and its level is the screen's. At level 2, a table of
// type 1 with debit level 1 and credit level 2 is left out, since type 1 does not post to credit.
bool TnMoxDPTabCtbGrid::FiltrarTabelasContabeis(const TnClientDataSet& t) const {
  const int tipo = t.FieldByName("TIPOLCTO")->AsInteger();
  return t.FieldByName("CODIGOGRUPOTABELACONTABIL")->AsInteger() == FCodigoGrupoTabelaContabil &&
         ((t.FieldByName("NIVELLCTODEBITO")->AsInteger() == Nivel() && PostaDebito(tipo)) ||
          (t.FieldByName("NIVELLCTOCREDITO")->AsInteger() == Nivel() && PostaCredito(tipo)));
}

// Debit account 1500 with flag 1, no credit account, flag 0 and history 12 give "1500|1||0|12". No
// bar is written while the text is still empty, so a row with no accounts, both flags 0 and no
// history gives "0||0|".
std::string TnMoxDPTabCtbGrid::DadosAtuais() const {
  std::string r;
  for (const char* c : kConfiguracoes)
    r += (r.empty() ? "" : "|") + TextoValor(*nClientDataSet.FieldByName(c));
  return r;
}

bool TnMoxDPTabCtbGrid::ColunaHabilitada(std::string_view campo) const {
  if (EhControle(campo)) return false;
  // Without a current row there are no side flags to read, so every column outside the screen's
  // own state counts as enabled.
  if (!nClientDataSet.Active() || nClientDataSet.IsEmpty()) return true;
  if (EhDebito(campo)) return nClientDataSet.FieldByName("DebitoEnabled")->AsInteger() == 1;
  if (EhCredito(campo)) return nClientDataSet.FieldByName("CreditoEnabled")->AsInteger() == 1;
  return true;
}

// Required belongs to the column, not to the row, so it has to be set again for the current row
// before it is checked. On a row with only the debit side enabled, the debit account and flag
// become required and the credit ones optional.
void TnMoxDPTabCtbGrid::AtualizarColunas() {
  if (FInManut || !nClientDataSet.Active() || nClientDataSet.IsEmpty()) return;
  for (const char* c : {"CONTACTBDEB", "RATEIODEBGER", "CONTACTBCRED", "RATEIOCREDGER"})
    nClientDataSet.FieldByName(c)->Required = ColunaHabilitada(c);
}

void TnMoxDPTabCtbGrid::Executar() {
  TnDMDovodOrozaTab::Executar();
  if (PorLocal()) FCodigoLocalCtb = StrToIntDef(Trim(Param("pCodigoLocalCtb")), 0);
  FCodigoEmpresa = StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  FCodigoGrupoTabelaContabil = StrToIntDef(Trim(PegarValorExternalVar("gCodigoGrupoTabelaContabil")), 0);
  // Without the host's selection the group is the company's own.
  if (FCodigoGrupoTabelaContabil == 0) {
    const Variant g = nDMSQLDataSet().PegarValorCampo("CFGEMPRESAMOX", "CODIGOGRUPOTABELACONTABIL",
                                                      "CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresa));
    FCodigoGrupoTabelaContabil = g.IsClear() ? 0 : g.AsInteger();
  }
  // Checked before the grid is emptied below, so a location of 0 is refused while this method has
  // not yet touched the rows.
  if (PorLocal() && FCodigoLocalCtb == 0)
    throw EnParam(Item("pCodigoLocalCtb"), "Código do Local Contábil inválido!");
  SetTemAlteracao(false);
  FInManut = true;
  // Runs on every way out, including the early return and exceptions. It is declared before
  // Finalizar and so runs after it: the columns are recomputed once the controls are back on and
  // the loaded rows are merged.
  struct Concluir {
    TnMoxDPTabCtbGrid& t;
    ~Concluir() {
      t.FInManut = false;
      t.AtualizarColunas();
    }
  } concluir{*this};

  // Built again on each run, because the group is part of its filter.
  if (FDM) DestruirDMDefinitivo(FDM);
  FDM = PrepararDM("TnMoxDMTabelaContabil", InstanciaTabelas(),
                   "CodigoGrupoTabelaContabil = " + InteiroParaSQL(FCodigoGrupoTabelaContabil));
  auto* tabelasDM = dynamic_cast<TnMoxDMTabelaContabil*>(FDM);
  if (!tabelasDM) return;
  TnClientDataSet& ds = nClientDataSet;
  TField* historico = ds.FieldByName("CODIGOHIST");
  // A table with nothing stored is posted with an empty history. Finalizar makes the column
  // required again.
  historico->Required = false;
  ds.DisableControls();
  std::unique_ptr<TnFraProgresso> progresso;
  struct Finalizar {
    TnClientDataSet& ds;
    TField* historico;
    std::unique_ptr<TnFraProgresso>& progresso;
    ~Finalizar() {
      // The loaded rows become the starting point, so the change count covers only what is edited
      // afterwards. Without the merge, cancelling would undo the load itself.
      ds.MergeChangeLog();
      ds.EnableControls();
      if (progresso) progresso->Esconder();
      progresso.reset();
      historico->Required = true;
    }
  } finalizar{ds, historico, progresso};
  ds.SetIndexFieldNames("");
  ds.EmptyDataSet();

  // Created on the first run and kept; Abrir is called on every run.
  if (!FDMTabCtb) FDMTabCtb = CriarDMNovo(ClasseGravado());
  auto* gravados = dynamic_cast<TnMoxDMTabCtbBase*>(FDMTabCtb);
  if (!gravados) throw Exception("A classe \"" + std::string(ClasseGravado()) + "\" não é do tipo esperado.");
  gravados->Abrir();
  TnClientDataSet& g = gravados->Dados();

  TnClientDataSet& tabelas = tabelasDM->Dados();
  int total = 0;
  // Counted with the same filter as the loading loop, so the progress total equals the number of
  // steps made there.
  for (tabelas.First(); !tabelas.Eof(); tabelas.Next()) total += FiltrarTabelasContabeis(tabelas) ? 1 : 0;
  progresso = CriarProgresso(this);
  progresso->Mostrar();
  progresso->ConfigurarProgressoTotal(total, "Buscando as tabelas locais contábeis...");
  // Rows are posted below with whatever is stored, even without accounts, so no data column may be
  // required. The side columns get their flags back from AtualizarColunas at the end.
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (!EhControle(ds.Fields(i)->FieldName())) ds.Fields(i)->Required = false;

  for (tabelas.First(); !tabelas.Eof(); tabelas.Next()) {
    if (!FiltrarTabelasContabeis(tabelas)) continue;
    const int grupo = tabelas.FieldByName("CODIGOGRUPOTABELACONTABIL")->AsInteger();
    const int tabela = tabelas.FieldByName("CODIGOTABCTB")->AsInteger();
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA")->SetAsInteger(FCodigoEmpresa);
    ds.FieldByName("CodigoGrupoTabelaContabil")->SetAsInteger(grupo);
    ds.FieldByName("CODIGOTABCTB")->SetAsInteger(tabela);
    ds.FieldByName("DESCRTABCTB")->SetValue(tabelas.FieldByName("DESCRTABCTB")->AsVariant());
    // The values must follow the key order of the stored settings, the same as in ChaveGravada.
    // Company 3, group 2 and table 15 give 3, 2, 15; with location 7 they give 3, 7, 2, 15.
    std::vector<Variant> chave{FCodigoEmpresa};
    if (PorLocal()) chave.emplace_back(FCodigoLocalCtb);
    chave.emplace_back(grupo);
    chave.emplace_back(tabela);
    if (g.FindKey(chave)) {
      if (!g.FieldByName("CONTADEB")->IsNull())
        ds.FieldByName("CONTACTBDEB")->SetValue(g.FieldByName("CONTADEB")->AsVariant());
      ds.FieldByName("RATEIODEBGER")->SetAsString(TextoValor(*g.FieldByName("RATEIOGERENCIALDEB")));
      if (!g.FieldByName("CONTACRED")->IsNull())
        ds.FieldByName("CONTACTBCRED")->SetValue(g.FieldByName("CONTACRED")->AsVariant());
      ds.FieldByName("RATEIOCREDGER")->SetAsString(TextoValor(*g.FieldByName("RATEIOGERENCIALCRE")));
      ds.FieldByName("CODIGOHIST")->SetValue(g.FieldByName("CODIGOHIST")->AsVariant());
    } else {
      // A table with nothing stored starts with flags 0 and no accounts or history.
      // ExcluirConfiguracao leaves the same values, so clearing such a row does not colour it as
      // changed.
      ds.FieldByName("RATEIODEBGER")->SetAsString("0");
      ds.FieldByName("RATEIOCREDGER")->SetAsString("0");
    }
    const int tipo = tabelas.FieldByName("TIPOLCTO")->AsInteger();
    // These are the two halves of the test in FiltrarTabelasContabeis, so each row loaded has at
    // least one side enabled.
    ds.FieldByName("DebitoEnabled")
        ->SetAsInteger(
            PostaDebito(tipo) && tabelas.FieldByName("NIVELLCTODEBITO")->AsInteger() == Nivel() ? 1 : 0);
    ds.FieldByName("CreditoEnabled")
        ->SetAsInteger(
            PostaCredito(tipo) && tabelas.FieldByName("NIVELLCTOCREDITO")->AsInteger() == Nivel() ? 1 : 0);
    // Taken after the five configured columns are filled. Both snapshots start equal, which shows
    // the row as unchanged.
    const std::string dados = DadosAtuais();
    ds.FieldByName("DadoBanco")->SetAsString(dados);
    ds.FieldByName("TemAlteracao")->SetAsString(dados);
    ds.Post();
    progresso->IncProgressoTotal();
  }
  // The order on screen is by group and table, whatever order the tables module delivered.
  ds.SetIndexFieldNames("CODIGOGRUPOTABELACONTABIL;CODIGOTABCTB");
  ds.First();
}

// Runs while the row is still open for editing, so the snapshot can be written into it. An
// exception here stops the post. Under FInManut only the snapshot is refreshed and the checks are
// skipped.
void TnMoxDPTabCtbGrid::nClientDataSetBeforePost(TnClientDataSet& ds) {
  if (!FInManut) AtualizarColunas();
  ds.FieldByName("TemAlteracao")->SetAsString(DadosAtuais());
  if (FInManut) return;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const TField& f = *ds.Fields(i);
    if (EhControle(f.FieldName())) continue;
    if (f.Required && f.IsNull()) throw EnField(f, "Campo '" + f.DisplayLabel + "'" + " não pode ser nulo!");
    // Applies only to a side enabled on this row. There an empty account is refused by the null
    // check above and 0 or a negative one here, while a disabled side keeps what it holds.
    if ((SameText(f.FieldName(), "CONTACTBDEB") || SameText(f.FieldName(), "CONTACTBCRED")) && f.Required &&
        f.AsLargeInt() <= 0)
      throw EnField(f, "Valor inválido para '" + f.DisplayLabel + "'");
  }
}

void TnMoxDPTabCtbGrid::nClientDataSetAfterPost(TnClientDataSet&) {
  // Set while the save posts the pending row; that method then sets the change mark and recomputes
  // the columns itself.
  if (FAposPostSuspenso) return;
  if (!FInManut) SetTemAlteracao(true);
  AtualizarColunas();
}

void TnMoxDPTabCtbGrid::ExcluirConfiguracao() {
  if (FInManut || !nClientDataSet.Active() || nClientDataSet.IsEmpty()) return;
  TnClientDataSet& ds = nClientDataSet;
  // The cleared values must be accepted by the post, so nothing may be required meanwhile.
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (!EhControle(ds.Fields(i)->FieldName())) ds.Fields(i)->Required = false;
  // A row already being edited is not opened again; the values typed so far are overwritten and
  // posted with it.
  if (ds.State() == TDataSetState::dsBrowse) ds.Edit();
  ds.FieldByName("CONTACTBDEB")->Clear();
  ds.FieldByName("CONTACTBCRED")->Clear();
  ds.FieldByName("CODIGOHIST")->Clear();
  ds.FieldByName("RATEIODEBGER")->SetAsString("0");
  ds.FieldByName("RATEIOCREDGER")->SetAsString("0");
  // With the flag set, the post handlers neither check the blank row nor mark the change, which is
  // why SetTemAlteracao is called by hand further down.
  FInManut = true;
  try {
    nClientDataSetBeforePost(ds);
    ds.Post();
  } catch (...) {
    // Left at true, the flag would switch off validation for later edits and make the save return
    // without writing.
    FInManut = false;
    ds.FieldByName("CODIGOHIST")->Required = true;
    throw;
  }
  FInManut = false;
  SetTemAlteracao(true);
  ds.FieldByName("CODIGOHIST")->Required = true;
  AtualizarColunas();
}

void TnMoxDPTabCtbGrid::AbrirConsultaCelula(TField& campo) {
  struct Consulta {
    const char* coluna;
    const char* classe;
    const char* campoCopiado;
  };
  // The third name is the field read from the look-up, which can differ from the grid column:
  // CONTACTBDEB takes its value from CONTACTB.
  static constexpr Consulta kConsultas[] = {
      {"CONTACTBDEB", "TnCtbDCPlanoEspec", "CONTACTB"},
      {"CONTACTBCRED", "TnCtbDCPlanoEspec", "CONTACTB"},
      {"CodigoGrupoTabelaContabil", "TnMoxDCGrupoTabelaContabil", "CodigoGrupoTabelaContabil"},
      {"CODIGOTABCTB", "TnMoxDCTabelaContabil", "CODIGOTABCTB"},
      {"CODIGOHIST", "TnCtbDCHistoricoCTB", "CODIGOHISTCTB"},
  };
  const Consulta* c = nullptr;
  for (const Consulta& k : kConsultas)
    if (SameText(k.coluna, campo.FieldName())) c = &k;
  // The flags and the description have no look-up, so nothing opens for them.
  if (!c) return;
  const bool grupo = SameText(c->coluna, "CodigoGrupoTabelaContabil");
  // Where ConsultaSoHabilitada is false, the account, table and history look-ups open without this
  // test.
  if ((ConsultaSoHabilitada() || grupo) && !ColunaHabilitada(c->coluna)) return;
  // The chart of accounts and the history look-ups belong to the accounting
  // module, not installed with the payroll.
  if (!ClasseRegistrada(c->classe))
    throw Exception(std::string(c->classe) + ".Executar: não disponível ainda");
  TnComponent* comp = CriarDMNovo(c->classe);
  // Declared before the cast is checked, so the module is released also when it is of another type
  // or the look-up fails.
  struct Liberar {
    TnComponent*& c;
    ~Liberar() { DestruirDMDefinitivo(c); }
  } liberar{comp};
  auto* consulta = dynamic_cast<TnDMDovodOroza*>(comp);
  if (!consulta) throw Exception("A classe \"" + std::string(c->classe) + "\" não é uma consulta.");
  if (MostrarConsulta(*consulta, c->campoCopiado) == mrOk) {
    // Copied out while the look-up module still exists; the guard destroys it at the end of the
    // method.
    const Variant codigo = consulta->nDatasource->FieldByName(c->campoCopiado)->AsVariant();
    FGrade->Editar();
    try {
      FGrade->DefinirValor(c->coluna, codigo);
      FGrade->Gravar();
    } catch (...) {
      // A refused value must not leave the row half edited; the error still goes on to the caller.
      FGrade->Cancelar();
      throw;
    }
  }
  AtualizarColunas();
}

// The save relies on this order: company first, table last, group just before it.
std::vector<Variant> TnMoxDPTabCtbGrid::ChaveGravada(const TnClientDataSet& linha) const {
  std::vector<Variant> chave{linha.FieldByName("CODIGOEMPRESA")->AsInteger()};
  if (PorLocal()) chave.emplace_back(FCodigoLocalCtb);
  chave.emplace_back(linha.FieldByName("CodigoGrupoTabelaContabil")->AsInteger());
  chave.emplace_back(linha.FieldByName("CODIGOTABCTB")->AsInteger());
  return chave;
}

void TnMoxDPTabCtbGrid::actGravarExecute(void* sender) {
  TnDMDovodOrozaTab::actGravarExecute(sender);
  if (FInManut) return;
  TnClientDataSet& ds = nClientDataSet;
  if (!ds.Active()) return;
  if (ds.State() != TDataSetState::dsBrowse) {
    // A row still being edited is checked and posted first. If it is invalid, the exception ends
    // the save before the settings module is created or anything is written.
    nClientDataSetBeforePost(ds);
    FAposPostSuspenso = true;
    ds.Post();
    FAposPostSuspenso = false;
  }
  SetTemAlteracao(false);
  // A named instance separate from the one Executar loads from. The guard below must use the same
  // class and instance name to release it.
  auto* dm = dynamic_cast<TnMoxDMTabCtbBase*>(CriarDM(ClasseGravado(), nullptr, InstanciaGravar()));
  if (!dm) throw Exception("A classe \"" + std::string(ClasseGravado()) + "\" não é do tipo esperado.");
  std::unique_ptr<TnFraProgresso> progresso;
  // Runs after success and failure alike, so the controls come back on, the progress window goes
  // away and the grid returns to its first row.
  struct Liberar {
    TnMoxDPTabCtbGrid& t;
    std::unique_ptr<TnFraProgresso>& progresso;
    ~Liberar() {
      t.nClientDataSet.EnableControls();
      DestruirDM(t.ClasseGravado(), t.InstanciaGravar());
      if (progresso) progresso->Esconder();
      if (t.nClientDataSet.Active()) t.nClientDataSet.First();
      t.AtualizarColunas();
    }
  } liberar{*this, progresso};
  dm->Abrir();
  TnClientDataSet& g = dm->Dados();
  progresso = CriarProgresso(this);
  progresso->Mostrar();
  progresso->ConfigurarProgressoTotal(ds.RecordCount(), "Atualizando Plano de Contas...");
  ds.DisableControls();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const std::vector<Variant> chave = ChaveGravada(ds);
    // A hit also places the settings on the found row, which Delete and Edit below then act on.
    const bool existe = g.FindKey(chave);
    const TField* debito = ds.FieldByName("CONTACTBDEB");
    const TField* credito = ds.FieldByName("CONTACTBCRED");
    // Without either account there is no setting to keep. A cleared row loses its stored one, a
    // table that never had one gets none, and a history or flag alone does not cause a row to be
    // stored.
    if (debito->IsNull() && credito->IsNull()) {
      if (existe) g.Delete();
    } else {
      if (existe) {
        g.Edit();
      } else {
        g.Append();
        // Key columns are written only for a new row; an existing one was found by these same
        // values.
        g.FieldByName("CODIGOEMPRESA")->SetValue(chave[0]);
        if (PorLocal()) g.FieldByName("CODIGOLOCALCTB")->SetAsInteger(FCodigoLocalCtb);
        // Counted from the end because the location shifts the position: the group is at index 1
        // of 3 without a location and at index 2 of 4 with one.
        g.FieldByName("CODIGOGRUPOTABELACONTABIL")->SetValue(chave[chave.size() - 2]);
        g.FieldByName("CODIGOTABCTB")->SetValue(chave.back());
      }
      g.FieldByName("CONTADEB")->SetValue(debito->AsVariant());
      g.FieldByName("RATEIOGERENCIALDEB")->SetValue(FlagGravada(*ds.FieldByName("RATEIODEBGER")));
      g.FieldByName("CONTACRED")->SetValue(credito->AsVariant());
      g.FieldByName("RATEIOGERENCIALCRE")->SetValue(FlagGravada(*ds.FieldByName("RATEIOCREDGER")));
      g.FieldByName("CODIGOHIST")->SetValue(ds.FieldByName("CODIGOHIST")->AsVariant());
      g.Post();
    }
    progresso->IncProgressoTotal();
  }
  // Not a single error is accepted: a count of 1 already raises the screen's message, and the
  // AtualizarDM call below is then not reached.
  if (dm->ApplyUpdates(0) > 0) throw Exception(ErroGravar());
  AtualizarDM(ClasseGravado(), {}, FCodigoEmpresa);
}

void TnMoxDPTabCtbGrid::actCancelarExecute(void* sender) {
  TnDMDovodOrozaTab::actCancelarExecute(sender);
  if (nClientDataSet.Active()) {
    // The open row is dropped first, since its edit is not yet posted and the logged changes are
    // undone only afterwards.
    if (nClientDataSet.State() != TDataSetState::dsBrowse) nClientDataSet.Cancel();
    if (nClientDataSet.GetChangeCount() > 0) nClientDataSet.CancelUpdates();
  }
  SetTemAlteracao(false);
  // Company and group are read again here, so the reloaded grid follows the selection now active,
  // which may differ from the one shown before.
  Executar();
}

}  // namespace staffdesk
