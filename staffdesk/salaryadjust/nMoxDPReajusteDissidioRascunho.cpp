// The draft batch of a collective agreement in the screen's grid: loading,
// editing, saving the edits, making the ticked rows effective as salary rows
// and deleting the batch.
#include <exception>
#include <set>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PercentualAumento.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/DM.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/salaryadjust/ReajusteSalarioRegras.h"
#include "staffdesk/salaryadjust/nMoxDPReajusteSalarialAcordoConvDissidio.h"
#include "staffdesk/salaryhistory/nMoxDPLancSalario.h"
#include "staffdesk/salaryhistory/nMoxTabSalPercSQL.h"

using namespace pl;

namespace staffdesk {

namespace {

// Holds the draft batch in cdsResultado_ and carries it through its life: loading, editing,
// saving, turning ticked rows into salary rows, and deletion. CarregarDadosRascunho fills the
// grid, the post event marks edited rows in RegistroAtualizado, and GravarRascunho writes the
// marked rows back. EfetivarRascunho writes salary rows for the ticked lines, removes them from
// the batch and then calls GravarRascunho for what remains. Saving, effectuation and deletion run
// in transactions, with part of the SQL queued in the shared block, which is cleared on failure.
// Several methods filter cdsResultado_ for a while, and the filter has to be removed before the
// grid is used again. With EhCloud() much of the handling of grid controls and notices is skipped.
constexpr const char* kErroAtualizacao = "Ocorreu erro na atualização de salários. Contate o suporte.";
constexpr int kOrigemGerado = 1;
// Stored in OrigemDado when a salary is changed by hand in the grid.
constexpr int kOrigemAlterado = 10;

// Null reads as 0, which the methods below treat as none: a class type of 0 is an ordinary salary
// and an agreement of 0 leaves the agreement column out.
int Int(const TnClientDataSet& ds, std::string_view campo) {
  const TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}
double Num(const TnClientDataSet& ds, std::string_view campo) {
  const TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsFloat();
}
// A zero date counts as no date, the same as null.
bool TemData(const TField& f) { return !f.IsNull() && f.AsDateTime() > 0; }
// Unlike Int and Num this keeps a null as null, so that an empty amount or date is passed on to
// the SQL empty and not as 0.
Variant Valor(const TnClientDataSet& ds, std::string_view campo) { return ds.FieldByName(campo)->AsVariant(); }

// Names of the operations counted in the notices.
std::string NomeOperacao(int operacao) { return operacao == 2 ? "Excluído(s)" : "Atualizado(s)"; }

}  // namespace

// --- grid -------------------------------------------------------------------------------------

void TnMoxDPReajusteSalarialAcordoConvDissidio::CriarCamposResultado() {
  // The fields must be added before CreateDataSet, which ConfigurarCxGrid calls. The filters, the
  // loader and the SQL builders that take the grid find the columns by these names.
  TnClientDataSet& d = cdsResultado_;
  d.AddField("AplicarReajuste", ftSmallint);
  // 1 marks a row with edits not yet saved. GravarRascunho filters on it, and the save button
  // depends on it.
  d.AddField("RegistroAtualizado", ftSmallint);
  d.AddField("CodigoSindDissidio", ftInteger);
  d.AddField("CodigoEmpresa", ftInteger);
  d.AddField("NomeEmpresa", ftString, 50);
  d.AddField("CodigoEstab", ftInteger);
  d.AddField("CodigoFuncContr", ftInteger);
  d.AddField("NomeFunc", ftString, 50);
  d.AddField("DataAdm", ftDate);
  d.AddField("DataInicial", ftDate);
  d.AddField("DataEfeito", ftDate);
  d.AddField("Demissao", ftDate);
  d.AddField("TipoSalario", ftInteger);
  d.AddField("DescrTipoSalario", ftString, 20);
  d.AddField("CodigoProfTipoAula", ftInteger);
  d.AddField("DescrProfTipoAula", ftString, 20);
  d.AddField("SalarioAnterior", ftFloat);
  d.AddField("AntecipacaoAnterior", ftFloat);
  d.AddField("ComplementoAnterior", ftFloat);
  d.AddField("Percentual", ftFloat);
  d.AddField("SalarioAtual", ftFloat);
  d.AddField("AntecipacaoAtual", ftFloat);
  d.AddField("ComplementoAtual", ftFloat);
  // The sequence the salary row will get if it is made effective, worked out at loading time from
  // the salaries that exist then.
  d.AddField("Sequencial", ftSmallint);
  d.AddField("CodigoReajusteSalConf", ftInteger);
  d.AddField("CodigoMotivo", ftInteger);
  d.AddField("CodigoUsuario", ftInteger);
  d.AddField("OrigemDado", ftInteger);
  // The sequence the draft row was stored with, which addresses it.
  d.AddField("SeqFuncSalario", ftInteger);
  nDatasource = &d;
}

void TnMoxDPReajusteSalarialAcordoConvDissidio::ConfigurarCxGrid(TnFrmVisual& form) {
  if (!cdsResultado_.Active()) cdsResultado_.CreateDataSet();
  // Besides giving the grid its key order, this keeps the rows of a company together, which
  // ContarRegistro needs to count them in one group.
  cdsResultado_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;CodigoProfTipoAula");
  TnGradeTela& g = form.CriarGrade(&cdsResultado_);
  FGrade = &g;
  g.Caption = "Reajuste Salarial";
  g.SetChave("CodigoEmpresa;CodigoFuncContr;CodigoProfTipoAula");
  std::string somenteLeitura;
  // Collects into one list, parted by semicolons, every column except the tick, the new salary and
  // the effect date. A field added later is read-only unless it is named here.
  for (int i = 0; i < cdsResultado_.FieldCount(); ++i) {
    const std::string& n = cdsResultado_.Fields(i)->FieldName();
    if (!SameText(n, "AplicarReajuste") && !SameText(n, "SalarioAtual") && !SameText(n, "DataEfeito"))
      somenteLeitura += (somenteLeitura.empty() ? "" : ";") + n;
  }
  g.SetColunasReadOnly(somenteLeitura);
  g.SetColunasCheckBox("AplicarReajuste");
  g.OnValidarCampo = [this](TField& campo, const Variant& valor) {
    // Keeps the salary as it was before the edit. cdsResultadoBeforePost compares the row with it,
    // since by then the field already has the new value.
    if (SameText(campo.FieldName(), "SalarioAtual")) FSalarioAntesEdicao = campo.IsNull() ? 0 : campo.AsFloat();
    (void)valor;
  };
  g.BeforePost = [this](TnClientDataSet& ds) { cdsResultadoBeforePost(ds); };
  g.AfterPost = [this](TnClientDataSet&) { AtualizarActions(); };
}

void TnMoxDPReajusteSalarialAcordoConvDissidio::cdsResultadoBeforePost(TnClientDataSet& ds) {
  if (EhCloud()) return;
  // Set on every post, so ticking or unticking a row also makes it pending, not just a new salary.
  ds.FieldByName("RegistroAtualizado")->SetAsInteger(1);
  const double atual = Num(ds, "SalarioAtual");
  // A negative FSalarioAntesEdicao means the salary was not touched in this edit. Only a real
  // change of value replaces the user, the origin and the percentage: typing 1000 over 1000 leaves
  // them as they were.
  if (FSalarioAntesEdicao >= 0 && atual != FSalarioAntesEdicao) {
    ds.FieldByName("CodigoUsuario")->SetAsInteger(nDMConexao() ? nDMConexao()->CodigoUsuario() : 0);
    ds.FieldByName("OrigemDado")->SetAsInteger(kOrigemAlterado);
    ds.FieldByName("Percentual")->SetAsFloat(CalcularPercentualAumento(atual, Num(ds, "SalarioAnterior")));
  }
  // Without this reset, a later post that changes just the tick would be compared with the salary
  // of another row.
  FSalarioAntesEdicao = -1;
  SetTemAlteracao(true);
}

void TnMoxDPReajusteSalarialAcordoConvDissidio::CriarBotoes(TnFrmVisual& form) {
  form.CriarToolButton("AtualizarRascunho", "Atualizar Rascunho", 374, [this] { GravarRascunho(false); }, "Ctrl+G");
  form.CriarToolButton("EfetivarReajustes", "Efetivar Reajustes", 375, [this] { EfetivarRascunho(); }, "Ctrl+E");
  form.CriarToolButton("ExcluirRascunho", "Excluir Rascunho", 378, [this] { ExcluirRascunho(); }, "Ctrl+R");
  AtualizarActions();
}

// Counts the rows that meet a condition by filtering the grid for a moment. It ends with no filter
// at all and does not restore one that was there, so it must not be called while a caller depends
// on its own filter.
int TnMoxDPReajusteSalarialAcordoConvDissidio::ContarFiltro(std::string_view filtro) {
  if (!cdsResultado_.Active()) return 0;
  // The filter moves the cursor: the row in hand is found again.
  const bool vazio = cdsResultado_.IsEmpty();
  const TBookmark marca = vazio ? TBookmark{} : cdsResultado_.GetBookmark();
  // Keeps the screen from following the filter and the cursor while the rows are counted.
  cdsResultado_.DisableControls();
  cdsResultado_.SetFilter(filtro);
  cdsResultado_.SetFiltered(true);
  const int n = cdsResultado_.RecordCount();
  cdsResultado_.SetFiltered(false);
  cdsResultado_.SetFilter("");
  if (!vazio && cdsResultado_.BookmarkValid(marca)) cdsResultado_.GotoBookmark(marca);
  cdsResultado_.EnableControls();
  return n;
}

bool TnMoxDPReajusteSalarialAcordoConvDissidio::cdsResultadoPossuiAlteracao() {
  return ContarFiltro("REGISTROATUALIZADO = 1") > 0;
}

void TnMoxDPReajusteSalarialAcordoConvDissidio::AtualizarActions() {
  if (EhCloud()) return;
  TnFrmVisual& form = GetForm();
  Abas().SetActionCancelar(false);
  // A button may not exist on the form, so each is looked up before use. Deleting needs a loaded
  // row, making effective needs a ticked one, and saving needs an edited one.
  if (TnToolButton* b = form.Botao("ExcluirRascunho")) b->Enabled = cdsResultado_.Active() && !cdsResultado_.IsEmpty();
  if (TnToolButton* b = form.Botao("EfetivarReajustes")) b->Enabled = ContarFiltro("APLICARREAJUSTE = 1") > 0;
  if (TnToolButton* b = form.Botao("AtualizarRascunho")) b->Enabled = cdsResultadoPossuiAlteracao();
}

// --- notices ----------------------------------------------------------------------------------

void TnMoxDPReajusteSalarialAcordoConvDissidio::IniciarAviso(std::string_view titulo, int tipo) {
  if (!EhCloud()) FnAviso.AddTituloMensagem(titulo, tipo);
  // Company 0 means that no group is open yet, so the first row counted starts one without
  // printing a line for a previous company.
  FQtdRegistro = 1;
  FCodigoEmpresaReajuste = 0;
}

// Counts rows per company and writes a notice line when the company changes. For rows of companies
// 1, 1, 2 it reports 2 for company 1 on reaching the third row, and 1 for company 2 on the call
// with final true. Without that last call the last company would not be reported.
void TnMoxDPReajusteSalarialAcordoConvDissidio::ContarRegistro(int operacao, bool final) {
  const std::string texto = " Registro(s) " + NomeOperacao(operacao);
  if (final) {
    // When no row was counted the company is still 0 and nothing is reported.
    if (FCodigoEmpresaReajuste != 0 && !EhCloud())
      FnAviso.AddConfirmacao(IntToStr(FQtdRegistro) + texto, FCodigoEmpresaReajuste);
    return;
  }
  const int empresa = Int(cdsResultado_, "CodigoEmpresa");
  if (empresa == FCodigoEmpresaReajuste) {
    ++FQtdRegistro;
    return;
  }
  if (FCodigoEmpresaReajuste != 0 && !EhCloud())
    FnAviso.AddConfirmacao(IntToStr(FQtdRegistro) + texto, FCodigoEmpresaReajuste);
  FCodigoEmpresaReajuste = empresa;
  FQtdRegistro = 1;
}

// --- loading ----------------------------------------------------------------------------------

void TnMoxDPReajusteSalarialAcordoConvDissidio::CarregarDadosRascunho() {
  int lote = FCodigoReajusteSalConf;
  int dissidio = FCodigoDissidio;
  const int loteParam = StrToIntDef(Trim(Param("pCodigoLote")), 0);
  // A batch chosen in the panel takes the place of the one of the current run, together with its
  // own agreement code.
  if (loteParam > 0) {
    lote = loteParam;
    dissidio = StrToIntDef(Trim(Param("pCodigoSindDissidioLote")), 0);
  }
  auto ds = ExecutarSQL(TnMoxTabSalPercSQL::ConsultarReajusteSalConf(dissidio, lote, Trim(Param("pCodigoEmpresaLote"))));
 
  const bool comEfeito = !Trim(Param("pDataEfeito")).empty();
  const TDateTime efeito = comEfeito ? Item("pDataEfeito").GetAsDate() : 0;
  if (!cdsResultado_.Active()) cdsResultado_.CreateDataSet();
  cdsResultado_.DisableControls();
  try {
    cdsResultado_.EmptyDataSet();
   
    std::unique_ptr<TnClientDataSet> lista;
    int empresaLista = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int empresa = Int(*ds, "CODIGOEMPRESA");
      // The next sequences are read for one company at a time and kept until the company changes,
      // which saves a query per row.
      if (!lista || empresa != empresaLista) {
        lista = TnUtilSalario::ListaProximaSeq(IntToStr(empresa), "");
        empresaLista = empresa;
      }
      cdsResultado_.Append();
      // Copies the value as a Variant, so a null in the batch stays null in the grid.
      auto set = [&](const char* campo, const char* coluna) { cdsResultado_.FieldByName(campo)->SetValue(Valor(*ds, coluna)); };
      set("CodigoSindDissidio", "CODIGOSINDDISSIDIO");
      set("NomeFunc", "NOMEFUNC");
      set("DataAdm", "DATAADM");
      set("Percentual", "PERCENTUAL");
      set("SalarioAtual", "SALARIOATUAL");
      set("CodigoEstab", "CODIGOESTAB");
      set("TipoSalario", "TIPOSALARIO");
      set("DataInicial", "DATAINICIAL");
      set("CodigoMotivo", "CODIGOMOTIVO");
      set("CodigoEmpresa", "CODIGOEMPRESA");
      set("SalarioAnterior", "SALARIOANTERIOR");
      set("AntecipacaoAtual", "ANTECIPACAOATUAL");
      set("ComplementoAtual", "COMPLEMENTOATUAL");
      set("CodigoFuncContr", "CODIGOFUNCCONTR");
      set("AntecipacaoAnterior", "ANTECIPACAOANTERIOR");
      set("ComplementoAnterior", "COMPLEMENTOANTERIOR");
      set("CodigoProfTipoAula", "CODIGOPROFTIPOAULA");
      set("CodigoReajusteSalConf", "CODIGOREAJUSTESALCONF");
      set("OrigemDado", "ORIGEMDADO");
      set("CodigoUsuario", "CODIGOUSUARIO");
      set("SeqFuncSalario", "SEQFUNCSALARIO");
      set("DescrProfTipoAula", "DESCRPROFTIPOAULA");
      cdsResultado_.FieldByName("AplicarReajuste")->SetAsInteger(Int(*ds, "EFETIVARREAJUSTE"));
      // A freshly loaded row has no pending edit.
      cdsResultado_.FieldByName("RegistroAtualizado")->SetAsInteger(0);
      if (TemData(*ds->FieldByName("DATADEM"))) set("Demissao", "DATADEM");
      const std::string rotulo = DescrTipoSalario(Int(*ds, "TIPOSALARIO"));
      if (!rotulo.empty()) cdsResultado_.FieldByName("DescrTipoSalario")->SetAsString(rotulo);
      // The effect date of the panel, for every motive kind that takes one.
      if (comEfeito && MotivoUsaDataEfeito(Int(*ds, "CODIGOMOTIVO"))) {
        TDateTime d = efeito;
        const TDateTime adm = ds->FieldByName("DATAADM")->AsDateTime();
        // In the run's own batch the effect date does not come before the admission: 01/05 for
        // someone admitted on 10/05 becomes 10/05. For a batch chosen in the panel the date is
        // used as typed.
        if (d < adm && loteParam == 0) d = adm;
        cdsResultado_.FieldByName("DataEfeito")->SetAsDateTime(d);
      }
      const TDateTime inicial = ds->FieldByName("DATAINICIAL")->AsDateTime();
      int seq = 1;
      // Worked out again on each load, because salary rows may have been added since the draft was
      // made. A contract and date missing from the list start at 1.
      if (lista->FindKey({empresa, Int(*ds, "CODIGOFUNCCONTR"), Variant::FromDate(inicial)}))
        seq = lista->FieldByName("SEQUENCIAL")->AsInteger();
      cdsResultado_.FieldByName("Sequencial")->SetAsInteger(seq);
      cdsResultado_.Post();
    }
    AtualizarActions();
  } catch (...) {
    // The controls were disabled above. They have to be enabled on this path too, or the grid
    // would stop following its data.
    cdsResultado_.EnableControls();
    throw;
  }
  cdsResultado_.EnableControls();
  cdsResultado_.First();
}

// --- saving edits -----------------------------------------------------------------------------

void TnMoxDPReajusteSalarialAcordoConvDissidio::GravarRascunho(bool efetivacao) {
  // When called from EfetivarRascunho the notices already gathered there must survive, so only a
  // save by itself clears them.
  if (!efetivacao) FnAviso.LimparTodosOsAvisos();
  IniciarAviso("Atualizando registros", ntMsgAviso);
  ComecarTransacao();
  bool vazio = false;
  try {
    if (!EhCloud()) {
      if (!efetivacao) cdsResultado_.DisableControls();
      // After an effectuation the ticked rows have been dealt with, so only edited rows that are
      // not ticked are saved. A save by itself takes every edited row.
      cdsResultado_.SetFilter(efetivacao ? "REGISTROATUALIZADO = 1 AND APLICARREAJUSTE = 0" : "REGISTROATUALIZADO = 1");
      cdsResultado_.SetFiltered(true);
    }
    if (!efetivacao && cdsResultado_.IsEmpty()) {
      // Nothing was written, so the pending-change state is left alone further down.
      vazio = true;
      nMessageDlg("Não existe registros pendentes de atualização.", mtInformation, {"Ok"}, 0);
      ComitarTransacao();
    } else {
      TBlockCommand& b = GetBlock();
      for (cdsResultado_.First(); !cdsResultado_.Eof(); cdsResultado_.Next()) {
        // The update is built from the grid's current row and only queued. The whole set is sent
        // by ExecuteBlock and commits or fails together.
        b.AddCommand(TnMoxTabSalPercSQL::UpdateReajusteSalConf(cdsResultado_));
        ContarRegistro(1, false);
      }
      ContarRegistro(1, true);
      b.ExecuteBlock();
      ComitarTransacao();
    }
  } catch (...) {
    GetBlock().LimparCommands();
    DesfazerTransacao();
    // A filter left behind would hide the rows not being saved, and the next count or save would
    // see only part of the batch.
    cdsResultado_.SetFiltered(false);
    cdsResultado_.SetFilter("");
    if (!efetivacao) cdsResultado_.EnableControls();
    throw;
  }
 
  cdsResultado_.SetFiltered(false);
  cdsResultado_.SetFilter("");
 
  if (!efetivacao && !EhCloud()) cdsResultado_.EnableControls();
  if (!vazio) SetTemAlteracao(false);
  if (EhCloud()) {
    for (cdsResultado_.First(); !cdsResultado_.Eof(); cdsResultado_.Next()) {
      cdsResultado_.Edit();
      cdsResultado_.FieldByName("RegistroAtualizado")->SetAsInteger(1);
      cdsResultado_.Post();
    }
  } else if (!efetivacao || !cdsResultado_.IsEmpty()) {
    // Reading the batch again clears the edit marks and brings the sequences up to date. After an
    // effectuation that left no rows only the buttons are refreshed.
    CarregarDadosRascunho();
  } else {
    AtualizarActions();
  }
 
  // During an effectuation the caller shows the list, so it appears once.
  if (!efetivacao && !EhCloud()) FnAviso.Listar(GetMsgTreeLista());
}

// --- effectuation -------------------------------------------------------------------------------

void TnMoxDPReajusteSalarialAcordoConvDissidio::EfetivarRascunho() {
  FnAviso.LimparTodosOsAvisos();
  TnClientDataSet& g = cdsResultado_;
  // Used on each way out after the filter is set, so that the grid shows the whole batch again and
  // its controls are enabled.
  auto tirarFiltro = [&] {
    g.SetFiltered(false);
    g.SetFilter("");
    if (!EhCloud()) g.EnableControls();
  };
  if (!EhCloud()) g.DisableControls();
  g.SetFilter("APLICARREAJUSTE = 1");
  g.SetFiltered(true);
  if (g.IsEmpty()) {
    tirarFiltro();
    nMessageDlg("Selecione algum registro para efetivação.", mtInformation, {"Ok"}, 0);
    return;
  }
  // The answer is the index of the button: 0 is "Sim", and anything else leaves the batch as it
  // is.
  if (nMessageDlg("Confirma a efetivação destes reajustes salariais?\n\rOs reajustes efetivados serão removidos deste lote.",
                  mtConfirmation, {"Sim", "Não"}, 0, 1) != 0) {
    tirarFiltro();
    return;
  }
  // Opened after the question, so no transaction is held while the user decides.
  ComecarTransacao();
  IniciarAviso("Efetivando reajustes", ntMsgAviso);
  std::size_t efetivadas = 0;
  try {
    TBlockCommand& b = GetBlock();
    // What a company has at a date, and the descriptions of the salaries in
    // force, read once per company and date.
    std::map<std::tuple<int, int, TDateTime>, std::set<int>> existentes;
    std::map<int, std::map<int, std::string>> descricoes;
    // The contracts and dates for which this loop has already inserted a teacher's salary row. The
    // sets in existentes may have been read before that insert and would not show it.
    std::set<std::tuple<int, int, TDateTime>> professorGravado;
    // Rows are gathered here and sent after the loop: the batch rows to delete, the new salaries
    // without an agreement and those with one.
    std::vector<std::vector<Variant>> exclusoes, inseridas, inseridasDissidio;
    // Tells whether the contract already has a salary row at the date. The query runs once per
    // agreement, company and date, and its result is not updated by what this loop inserts.
    auto existe = [&](int dissidio, int empresa, TDateTime data, int contrato) -> bool {
      auto chave = std::make_tuple(dissidio, empresa, data);
      auto it = existentes.find(chave);
      if (it == existentes.end()) {
        std::set<int> s;
        auto ds = ExecutarSQL(TnMoxTabSalPercSQL::ConsultarFuncSalario(dissidio, empresa, data));
        for (ds->First(); !ds->Eof(); ds->Next()) s.insert(ds->Fields(0)->AsInteger());
        it = existentes.emplace(chave, std::move(s)).first;
      }
      return it->second.count(contrato) > 0;
    };
    // Gives the description of the salary in force at the alteration date, read once per company.
    // A contract without one gets an empty text.
    auto descricao = [&](int empresa, int contrato) -> std::string {
      auto it = descricoes.find(empresa);
      if (it == descricoes.end()) {
        std::map<int, std::string> m;
        auto ds = ExecutarSQL(Format(PegarSQL("FuncSalario16"),
                                     {FilterInterval("FS.CodigoEmpresa", IntToStr(empresa), tiNumeric, 0, false)}),
                              Variant::FromDate(DateOf(FDataAlteracao)));
        for (ds->First(); !ds->Eof(); ds->Next())
          m.emplace(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                    ds->FieldByName("DESCRSAL")->IsNull() ? std::string() : ds->FieldByName("DESCRSAL")->AsString());
        it = descricoes.emplace(empresa, std::move(m)).first;
      }
      auto d = it->second.find(contrato);
      return d == it->second.end() ? std::string() : d->second;
    };
    const std::string insert = TnMoxTabSalPercSQL::InsertFuncSalarioLote(false);
    const std::string insertDissidio = TnMoxTabSalPercSQL::InsertFuncSalarioLote(true);

    for (g.First(); !g.Eof(); g.Next()) {
      const int contrato = Int(g, "CodigoFuncContr");
      const int empresa = Int(g, "CodigoEmpresa");
      const int dissidio = Int(g, "CodigoSindDissidio");
      const int tipoAula = Int(g, "CodigoProfTipoAula");
      const TDateTime data = g.FieldByName("DataInicial")->AsDateTime();
      const bool usa = MotivoUsaDataEfeito(Int(g, "CodigoMotivo"));
      const bool temEfeito = TemData(*g.FieldByName("DataEfeito"));
      // The motive and the effect date must agree in both directions. A row with a date its motive
      // does not take, or without one its motive requires, gets an error notice and is passed
      // over. It stays in the batch because it never reaches exclusoes.
      if (temEfeito != usa) {
        FnAviso.AddErro("O Motivo para Reajuste do Funcionário " + IntToStr(contrato) +
                            (temEfeito ? " não é permitido para utilização com Data Efeito"
                                       : " é Obrigatório a utilização com Data Efeito"),
                        empresa, contrato);
        continue;
      }
      const Variant efeito = temEfeito ? Valor(g, "DataEfeito") : Variant::Null();
      auto valores = [&](const Variant& tipo, const Variant& sal, const Variant& complemento, const Variant& antec,
                         const Variant& perc, int seq) {
        // The values follow the parameter order of InsertFuncSalarioLote.
        std::vector<Variant> v{empresa, contrato, Variant::FromDate(data), Valor(g, "CodigoMotivo"), tipo, sal, complemento,
                               antec, perc, Variant(descricao(empresa, contrato)), seq, efeito};
        // The agreement is the last parameter and exists only in insertDissidio, so the choice of
        // statement must use the same test, dissidio > 0.
        if (dissidio > 0) v.push_back(dissidio);
        return v;
      };
      if (tipoAula > 0) {
        // A teacher: the contract's one salary row of the date keeps the
        // salary in force; the adjusted value is the class type's.
        const auto chave = std::make_tuple(empresa, contrato, data);
        int seq = Int(g, "Sequencial");
        if (existe(dissidio, empresa, data, contrato) || professorGravado.count(chave)) {
          // Sends the queued commands first, so that the MAX(SEQ) read next already sees their
          // effect.
          b.ExecuteBlock();
          auto ds = ExecutarSQL("SELECT MAX(SEQ) FROM FUNCSALARIO WHERE CODIGOEMPRESA = " + IntToStr(empresa) +
                                " AND CODIGOFUNCCONTR = " + IntToStr(contrato) + " AND DATAINICIAL = " +
                                DataParaSQL(data));
          // The class type is attached to the salary row that exists. With two class types of one
          // contract at the same date, the first inserts the row and the second takes that row's
          // sequence from here.
          seq = ds->Fields(0)->AsInteger();
        } else {
          auto vig = ExecutarSQL("FuncSalario03", VarArrayOf({empresa, contrato, Variant::FromDate(data)}));
          vig->First();
          // With no salary in force the amounts are 0 and the salary type comes from the grid row.
          auto v = [&](const char* c) { return vig->Eof() ? Variant(0.0) : vig->FieldByName(c)->AsVariant(); };
          // Written at once and not gathered with the others, because the class type rows that
          // follow belong to this sequence. The percentage is 0 since the contract's own salary
          // does not change.
          ExecutarSQLDireto(dissidio > 0 ? insertDissidio : insert,
                            Variant(valores(vig->Eof() ? Valor(g, "TipoSalario") : v("TIPOSALARIO"), v("VALORSAL"),
                                            v("COMPLSAL"), v("ANTECSAL"), Variant(0.0), seq)));
          // The other class types in force keep their values at the new date.
          ImportarFuncSalarioProf(empresa, contrato, data, seq);
        }
        professorGravado.insert(chave);
        TnClientDataSet prof;
        // A dataset of one row, with the column names the two class type statements are given
        // their values by.
        for (const char* c : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "SEQUENCIAL", "CODIGOPROFTIPOAULA"})
          prof.AddField(c, ftInteger);
        prof.AddField("DATAINICIAL", ftDate);
        prof.AddField("SALARIOATUAL", ftFloat);
        prof.CreateDataSet();
        prof.AppendRecord({empresa, contrato, seq, tipoAula, Variant::FromDate(data), Valor(g, "SalarioAtual")});
        // The import above, or an earlier row, may already have created this class type at the new
        // date; then it is updated with the adjusted value, otherwise inserted.
        const bool temProf =
            !ExecutarSQL(TnMoxTabSalPercSQL::ConsultarFuncSalarioProf(empresa, contrato, tipoAula, seq, data))->IsEmpty();
        ExecutarSQLDireto(temProf ? TnMoxTabSalPercSQL::UpdateFuncSalarioProf(prof)
                                  : TnMoxTabSalPercSQL::InsertFuncSalarioProf(prof));
      } else if (existe(dissidio, empresa, data, contrato)) {
        // Built from the current grid row, so it has to be called while the cursor is on it. It
        // runs with the next ExecuteBlock.
        b.AddCommand(TnMoxTabSalPercSQL::UpdateFuncSalario(g));
      } else {
        (dissidio > 0 ? inseridasDissidio : inseridas)
            .push_back(valores(Valor(g, "TipoSalario"), Valor(g, "SalarioAtual"), Valor(g, "ComplementoAtual"),
                               Valor(g, "AntecipacaoAtual"), Valor(g, "Percentual"), Int(g, "Sequencial")));
      }
      // Only rows that were really handled are listed, so this decides both what leaves the batch
      // and how many count as made effective.
      exclusoes.push_back({empresa, Valor(g, "CodigoReajusteSalConf"), contrato, tipoAula, dissidio});
      ContarRegistro(1, false);
    }
    ContarRegistro(1, true);
   
    // New salary rows and the rows leaving the batch: one prepared statement each.
    b.ExecuteBlock();
    // Empty lists are not sent. The deletion comes last and in the same transaction, so a draft
    // row disappears only together with the writing of its salary.
    if (!inseridas.empty()) ExecutarSQLLote(insert, inseridas);
    if (!inseridasDissidio.empty()) ExecutarSQLLote(insertDissidio, inseridasDissidio);
    if (!exclusoes.empty()) ExecutarSQLLote(TnMoxTabSalPercSQL::DeleteReajusteSalConfLote(), exclusoes);
    ComitarTransacao();
    // Taken after the commit, so the number stands for rows that are in the database.
    efetivadas = exclusoes.size();
  } catch (const std::exception&) {
    // Drops the commands still queued, undoes the salaries and the deletions together, and removes
    // the filter. The notices are shown before the general message replaces the original error.
    GetBlock().LimparCommands();
    DesfazerTransacao();
    tirarFiltro();
    FnAviso.Listar(GetMsgTreeLista());
    throw Exception(kErroAtualizacao);
  }
 
  // The filter must go before RecordCount is read, so that it counts the whole batch. With 10 rows
  // and 10 made effective the grid is emptied; with 8, the remaining 2 are read again by
  // GravarRascunho.
  tirarFiltro();
  // The rows made effective have left the batch; when none is left the
  // reload below has nothing to show.
  if (static_cast<int>(efetivadas) == g.RecordCount()) g.EmptyDataSet();
  try {
    // Saves pending edits of the unticked rows in a transaction of its own. The salaries are
    // already committed, so an error here does not undo them.
    GravarRascunho(true);
   
  } catch (const std::exception&) {
    throw Exception(kErroAtualizacao);
  }
  if (!EhCloud()) FnAviso.Listar(GetMsgTreeLista());
}

// --- deleting the batch -------------------------------------------------------------------------

void TnMoxDPReajusteSalarialAcordoConvDissidio::ExcluirRascunho() {
  FnAviso.LimparTodosOsAvisos();
  if (nMessageDlg("Confirma a exclusão deste lote?", mtConfirmation, {"Sim", "Não"}, 0, 1) == 0) {
    ComecarTransacao();
    try {
      IniciarAviso("Excluindo rascunho", ntMsgExclusao);
      cdsResultado_.DisableControls();
      // The batch is identified by the current row, so this has to be read before the grid is
      // emptied.
      GetBlock().AddCommand(TnMoxTabSalPercSQL::DeleteReajusteSalConf(Int(cdsResultado_, "CodigoSindDissidio"),
                                                                      Int(cdsResultado_, "CodigoReajusteSalConf")));
      GetBlock().ExecuteBlock();
      ComitarTransacao();
      if (!EhCloud()) FnAviso.AddConfirmacao("1 Registro(s) " + NomeOperacao(2));
      // The batch lists of the panel are rebuilt after the commit, so that the deleted batch is no
      // longer offered.
      MontarFiltroEmpresaLote();
      MontarFiltroCodigoLote();
      cdsResultado_.EmptyDataSet();
      SetTemAlteracao(false);
    } catch (...) {
      // The grid has not been emptied if the deletion itself fails, so the rows are still there to
      // try again.
      GetBlock().LimparCommands();
      DesfazerTransacao();
      cdsResultado_.EnableControls();
      AtualizarActions();
      throw Exception(kErroAtualizacao);
    }
    cdsResultado_.EnableControls();
  }
  // Runs whatever the answer was, and takes the state of the buttons from the rows now in the
  // grid.
  AtualizarActions();
  if (!EhCloud()) FnAviso.Listar(GetMsgTreeLista());
}

// --- leaving ------------------------------------------------------------------------------------

bool TnMoxDPReajusteSalarialAcordoConvDissidio::ConfirmaAlteracoes() {
  // True means that the screen may be left. With no rows loaded there is nothing to ask.
  if (!cdsResultado_.Active() || cdsResultado_.IsEmpty()) return true;
  // Asked only when there are unsaved edits. Anything but "Sim" keeps the user on the screen, and
  // "Sim" goes on to the next question.
  if (cdsResultadoPossuiAlteracao() &&
      nMessageDlg("Dados editados não foram salvos, clique no Botão: Atualizar Valores do Rascunho no Banco, para "
                  "salvar.\r\nDeseja abortar alterações?",
                  mtConfirmation, {"Sim", "Não"}, 0, 1) != 0)
    return false;
  // Rows in the grid are drafts still waiting to be made effective, so leaving them for later
  // needs a "Sim" even when no edit is pending.
  return nMessageDlg("Reajuste aguardando efetivação: Para concluir, clique no botão \"Efetivar Reajuste\". \r\n"
                     "Caso Deseje realizá-la em outro momento, os valores ficarão salvos e disponíveis para "
                     "efetivação. \r\nDeseja realmente efetivar o reajuste em outro momento?",
                     mtConfirmation, {"Sim", "Não"}, 0, 1) == 0;
}

}  // namespace staffdesk
