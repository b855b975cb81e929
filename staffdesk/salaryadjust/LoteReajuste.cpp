// A draft batch of salary adjustments in a screen's grid: loading, editing,
// saving the edits, making the ticked rows effective as salary rows and
// deleting rows or the batch.
#include <algorithm>
#include <exception>
#include <set>
#include <tuple>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PercentualAumento.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/LoteColunas.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/salaryadjust/ReajusteSalarioRegras.h"
#include "staffdesk/salaryadjust/LoteReajuste.h"
#include "staffdesk/salaryadjust/LeituraReajuste.h"
#include "staffdesk/salaryhistory/nMoxDPLancSalario.h"
#include "staffdesk/salaryhistory/nMoxTabSalPercSQL.h"

using namespace pl;

namespace staffdesk {

namespace {

// The clerk sees this one text when making effective or deleting the batch fails; the cause caught
// at those points is not part of it.
constexpr const char* kErroAtualizacao = "Ocorreu erro na atualização de salários. Contate o suporte.";
// BeforePost stores this in OrigemDado, together with the user's code, when an amount of the row
// was edited in the grid.
constexpr int kOrigemAlterado = 10;

int Int(const TnClientDataSet& ds, std::string_view campo) { return CampoInt(ds, campo); }
double Num(const TnClientDataSet& ds, std::string_view campo) { return CampoNum(ds, campo); }

// A null field and a zero or negative date both count as no date, so callers need not tell an
// empty column from a zeroed one.
bool TemData(const TField& f) { return !f.IsNull() && f.AsDateTime() > 0; }
Variant Valor(const TnClientDataSet& ds, std::string_view campo) { return ds.FieldByName(campo)->AsVariant(); }

// Names of the operations counted in the notices.
std::string NomeOperacao(int operacao) { return operacao == 2 ? "Excluído(s)" : "Atualizado(s)"; }

}  // namespace

// Both arguments are kept as references, so the screen and its notices must outlive this object.
TnLoteReajuste::TnLoteReajuste(TnDMDovodOroza& tela, TnAviso& aviso) : tela_(tela), aviso_(aviso) {}

// The block is created on first use and then shared by saving, making effective and deleting.
// Commands left in it would go out with the next operation, which is why the failure paths of all
// three clear it.
TBlockCommand& TnLoteReajuste::Block() {
  if (!block_) block_ = std::make_unique<TAutoExecBlockCommand>(nDMConexao(), nDMConexao()->PegarTipoCon(), 0);
  return *block_;
}

// The motive's type is read from the database once and kept for the life of this object, so a
// batch of 200 rows with the same motive costs one query. A change made to TIPOALTERACAO meanwhile
// is not seen.
bool TnLoteReajuste::MotivoUsaDataEfeito(int motivo) {
  auto it = tipoAlteracao_.find(motivo);
  if (it == tipoAlteracao_.end()) {
    // A motive that yields no value is remembered as type 0, so it is not looked up again either.
    const Variant v = nDMSQLDataSet().PegarValorCampo("MOTIVO", "TIPOALTERACAO", "CODIGOMOTIVO = " + IntToStr(motivo));
    it = tipoAlteracao_.emplace(motivo, v.IsClear() ? 0 : v.AsInteger()).first;
  }
  return TipoAlteracaoUsaDataEfeito(it->second);
}

// --- grid -------------------------------------------------------------------------------------

void TnLoteReajuste::CriarCampos() {
  // The fields have to exist before the dataset is created, and both ConfigurarGrade and Carregar
  // create it when it is not active. This method therefore has to run before either of them.
  TnClientDataSet& d = dados_;
  // 1 is a ticked row, the ones Efetivar takes; 0 stays in the draft.
  d.AddField("AplicarReajuste", ftSmallint);
  // 1 is a row with edits not yet saved. Carregar starts it at 0, BeforePost raises it, and
  // GravarEdicoes filters on it.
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
  // The sequence the new salary row will be written with, found by Carregar; it is distinct from
  // SeqFuncSalario below.
  d.AddField("Sequencial", ftSmallint);
  d.AddField("CodigoReajusteSalConf", ftInteger);
  d.AddField("CodigoMotivo", ftInteger);
  d.AddField("CodigoUsuario", ftInteger);
  d.AddField("OrigemDado", ftInteger);
  // The sequence the draft row was stored with, which addresses it.
  d.AddField("SeqFuncSalario", ftInteger);
  d.AddField("CargaHorMensal", ftFloat);
}

// EditaParcelas and PermiteExcluirLinha are read here, once, so the screen must set them before
// this call; changing them later leaves the grid as it was.
void TnLoteReajuste::ConfigurarGrade(TnFrmVisual& form) {
  if (!dados_.Active()) dados_.CreateDataSet();
  // This order is more than display: it keeps the rows of a company together, which ContarRegistro
  // relies on for its counts, and it makes Efetivar meet the contracts of a company in ascending
  // order.
  dados_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;CodigoProfTipoAula");
  TnGradeTela& g = form.CriarGrade(&dados_);
  g.Caption = "Reajuste Salarial";
  g.SetChave("CodigoEmpresa;CodigoFuncContr;CodigoProfTipoAula");
  // The list is built by exclusion, so a field added in CriarCampos is read-only until it is named
  // in the condition below.
  std::string somenteLeitura;
  for (int i = 0; i < dados_.FieldCount(); ++i) {
    const std::string& n = dados_.Fields(i)->FieldName();
    const bool parcela = EditaParcelas && (SameText(n, "AntecipacaoAtual") || SameText(n, "ComplementoAtual"));
    if (!SameText(n, "AplicarReajuste") && !SameText(n, "SalarioAtual") && !SameText(n, "DataEfeito") && !parcela)
      somenteLeitura += (somenteLeitura.empty() ? "" : ";") + n;
  }
  g.SetColunasReadOnly(somenteLeitura);
  g.SetColunasCheckBox("AplicarReajuste");
  // Runs on a typed value before the field takes it, so the field still holds the old amount for
  // the comparison. Null counts as 0 on both sides: filling an empty cell with 0 is not a change.
  g.OnValidarCampo = [this](TField& campo, const Variant& valor) {
    const std::string& n = campo.FieldName();
    if (SameText(n, "SalarioAtual") || SameText(n, "AntecipacaoAtual") || SameText(n, "ComplementoAtual")) {
      const double antes = campo.IsNull() ? 0 : campo.AsFloat();
      const double depois = valor.IsClear() ? 0 : valor.AsFloat();
      // An amount the calculation cannot hold is refused on its cell, before the batch keeps it.
      if (const std::string recusa = RecusaValorSalario(n, depois); !recusa.empty())
        throw EnField(campo, recusa);
      // The flag is raised here and never lowered: typing 120 over 100 and then 100 again before
      // posting still counts as an edit. BeforePost lowers it.
      if (antes != depois) valorAlterado_ = true;
    }
  };
  g.BeforePost = [this](TnClientDataSet& ds) { BeforePost(ds); };
  g.AfterPost = [this](TnClientDataSet&) { AtualizarActions(); };
  g.PermiteExcluir = PermiteExcluirLinha;
  if (PermiteExcluirLinha) g.BeforeDelete = [this](TnClientDataSet& ds) { ExcluirLinha(ds); };
}

// Any post of a row marks it as pending, even if just the tick or the effect date changed. The
// user, the origin and the percentage are rewritten only when an amount changed, so ticking a row
// does not alter who is recorded for its value.
void TnLoteReajuste::BeforePost(TnClientDataSet& ds) {
  if (EhCloud()) return;
  ds.FieldByName("RegistroAtualizado")->SetAsInteger(1);
  if (valorAlterado_) {
    ds.FieldByName("CodigoUsuario")->SetAsInteger(nDMConexao() ? nDMConexao()->CodigoUsuario() : 0);
    ds.FieldByName("OrigemDado")->SetAsInteger(kOrigemAlterado);
    ds.FieldByName("Percentual")->SetAsFloat(CalcularPercentualAumento(Num(ds, "SalarioAtual"), Num(ds, "SalarioAnterior")));
  }
  // Lowered once the row in hand has used it, so that the next row posted is not stamped for this
  // one's amounts.
  valorAlterado_ = false;
  // Efetivar refuses a row whose effect date does not agree with its motive; clearing the date
  // here spares the clerk that refusal. The date is tested first, so a row without one needs no
  // motive lookup.
  if (LimpaEfeitoSemMotivo && TemData(*ds.FieldByName("DataEfeito")) && !MotivoUsaDataEfeito(Int(ds, "CodigoMotivo")))
    ds.FieldByName("DataEfeito")->Clear();
  Alterado(true);
}

// Hooked before the grid's own deletion, while the row can still be read. The database goes first,
// in its own transaction, and a failure is rethrown to the grid after the rollback.
void TnLoteReajuste::ExcluirLinha(TnClientDataSet& ds) {
  aviso_.AddTituloMensagem("Excluindo registro", ntMsgExclusao);
  ComecarTransacao();
  try {
    ExecutarSQLDireto(TnMoxTabSalPercSQL::DeletarRegistroReajusteSalConf(
        Int(ds, "CodigoSindDissidio"), Int(ds, "CodigoEmpresa"), Int(ds, "CodigoReajusteSalConf"),
        Int(ds, "CodigoFuncContr")));
    ComitarTransacao();
  } catch (...) {
    DesfazerTransacao();
    throw;
  }
  aviso_.AddExclusao("Registro excluido.", Int(ds, "CodigoEmpresa"), Int(ds, "CodigoFuncContr"));
}

// The first argument of each button is the name AtualizarActions looks it up by, so the two places
// must change together.
void TnLoteReajuste::CriarBotoes(TnFrmVisual& form) {
  form.CriarToolButton("AtualizarRascunho", "Atualizar Rascunho", 374, [this] { Gravar(false); }, "Ctrl+G");
  form.CriarToolButton("EfetivarReajustes", "Efetivar Reajustes", 375, [this] { Efetivar(); }, "Ctrl+E");
  form.CriarToolButton("ExcluirRascunho", "Excluir Rascunho", 378, [this] { Excluir(); }, "Ctrl+R");
  AtualizarActions();
}

// Counts by filtering the grid itself and leaves it with no filter at all, not with the one it
// had. It must not be called while another method is walking the rows under its own filter.
int TnLoteReajuste::ContarFiltro(std::string_view filtro) {
  if (!dados_.Active()) return 0;
  // The filter moves the cursor: the row in hand is found again.
  const bool vazio = dados_.IsEmpty();
  // A bookmark is taken only when there is a row to mark; with an empty dataset the restore below
  // is skipped too.
  const TBookmark marca = vazio ? TBookmark{} : dados_.GetBookmark();
  dados_.DisableControls();
  dados_.SetFilter(filtro);
  dados_.SetFiltered(true);
  const int n = dados_.RecordCount();
  dados_.SetFiltered(false);
  dados_.SetFilter("");
  if (!vazio && dados_.BookmarkValid(marca)) dados_.GotoBookmark(marca);
  dados_.EnableControls();
  return n;
}

bool TnLoteReajuste::PossuiAlteracao() {
  return ContarFiltro("REGISTROATUALIZADO = 1") > 0;
}

// Enables each button only when it has something to work on: any row for deleting, a ticked row
// for making effective, an edited row for saving. A button the form does not have is passed over.
void TnLoteReajuste::AtualizarActions() {
  if (EhCloud()) return;
  TnFrmVisual& form = tela_.GetForm();
  if (TnToolButton* b = form.Botao("ExcluirRascunho")) b->Enabled = dados_.Active() && !dados_.IsEmpty();
  if (TnToolButton* b = form.Botao("EfetivarReajustes")) b->Enabled = ContarFiltro("APLICARREAJUSTE = 1") > 0;
  if (TnToolButton* b = form.Botao("AtualizarRascunho")) b->Enabled = PossuiAlteracao();
}

// --- notices ----------------------------------------------------------------------------------

void TnLoteReajuste::IniciarAviso(std::string_view titulo, int tipo) {
  if (!EhCloud()) aviso_.AddTituloMensagem(titulo, tipo);
  // Company 0 means that no company is being counted yet; the first row counted replaces both
  // values.
  FQtdRegistro = 1;
  FCodigoEmpresaReajuste = 0;
}

// Counts runs of equal companies: a notice for one company goes out when the next one appears, and
// the call with `final` closes the last. For companies 1, 1, 2 the third row reports 2 for company
// 1, and the final call reports 1 for company 2. Rows not grouped by company would give several
// notices for the same one.
void TnLoteReajuste::ContarRegistro(int operacao, bool final) {
  const std::string texto = " Registro(s) " + NomeOperacao(operacao);
  if (final) {
    // With no row counted the company is still 0, and the closing call says nothing.
    if (FCodigoEmpresaReajuste != 0 && !EhCloud())
      aviso_.AddConfirmacao(IntToStr(FQtdRegistro) + texto, FCodigoEmpresaReajuste);
    return;
  }
  // The company comes from the grid's current row, so the call has to be made before moving to the
  // next one.
  const int empresa = Int(dados_, "CodigoEmpresa");
  if (empresa == FCodigoEmpresaReajuste) {
    ++FQtdRegistro;
    return;
  }
  if (FCodigoEmpresaReajuste != 0 && !EhCloud())
    aviso_.AddConfirmacao(IntToStr(FQtdRegistro) + texto, FCodigoEmpresaReajuste);
  FCodigoEmpresaReajuste = empresa;
  FQtdRegistro = 1;
}

// --- loading ----------------------------------------------------------------------------------

void TnLoteReajuste::Carregar(int dissidio, int lote, std::string_view empresas, TDateTime efeito, bool loteEscolhido) {
  // What was handed over through UsarSequencias and UsarRascunho is moved out before anything
  // else, so it serves this load alone and the next one reads the database again, even if this one
  // fails.
  std::unique_ptr<TnClientDataSet> lista = std::move(sequencias_);
  const bool listaPronta = lista != nullptr;
  std::unique_ptr<TnClientDataSet> ds = std::move(rascunho_);
  if (!ds) ds = ExecutarSQL(TnMoxTabSalPercSQL::ConsultarReajusteSalConf(dissidio, lote, empresas));
  // This also drops the descriptions left by an earlier load, which could belong to other
  // contracts. The explicit clear that follows is needed because a moved-from map is not
  // guaranteed to be empty.
  descricoesCarga_ = std::move(descricoesRascunho_);
  descricoesRascunho_.clear();
  const bool comEfeito = efeito > 0;
  if (!dados_.Active()) dados_.CreateDataSet();
  dados_.DisableControls();
  try {
    dados_.EmptyDataSet();
    // The columns copied as they stand, each pair found once for the batch.
    static constexpr std::pair<const char*, const char*> kCopiadas[] = {
        {"CodigoSindDissidio", "CODIGOSINDDISSIDIO"}, {"NomeFunc", "NOMEFUNC"}, {"DataAdm", "DATAADM"},
        {"Percentual", "PERCENTUAL"}, {"SalarioAtual", "SALARIOATUAL"}, {"CodigoEstab", "CODIGOESTAB"},
        {"TipoSalario", "TIPOSALARIO"}, {"DataInicial", "DATAINICIAL"}, {"CodigoMotivo", "CODIGOMOTIVO"},
        {"CodigoEmpresa", "CODIGOEMPRESA"}, {"SalarioAnterior", "SALARIOANTERIOR"},
        {"AntecipacaoAtual", "ANTECIPACAOATUAL"}, {"ComplementoAtual", "COMPLEMENTOATUAL"},
        {"CodigoFuncContr", "CODIGOFUNCCONTR"}, {"AntecipacaoAnterior", "ANTECIPACAOANTERIOR"},
        {"ComplementoAnterior", "COMPLEMENTOANTERIOR"}, {"CodigoProfTipoAula", "CODIGOPROFTIPOAULA"},
        {"CodigoReajusteSalConf", "CODIGOREAJUSTESALCONF"}, {"OrigemDado", "ORIGEMDADO"},
        {"CodigoUsuario", "CODIGOUSUARIO"}, {"SeqFuncSalario", "SEQFUNCSALARIO"},
        {"DescrProfTipoAula", "DESCRPROFTIPOAULA"}, {"CargaHorMensal", "CARGAHORMENSAL"},
    };
    // The fields are resolved by name once, before the loop, so each row costs plain copies rather
    // than some twenty name searches.
    std::vector<std::pair<TField*, const TField*>> copiadas;
    for (const auto& [campo, coluna] : kCopiadas) copiadas.emplace_back(dados_.FieldByName(campo), ds->FieldByName(coluna));
    const TField* empresaF = ds->FieldByName("CODIGOEMPRESA");
    const TField* contratoF = ds->FieldByName("CODIGOFUNCCONTR");
    const TField* efetivarF = ds->FieldByName("EFETIVARREAJUSTE");
    const TField* demF = ds->FieldByName("DATADEM");
    const TField* tipoF = ds->FieldByName("TIPOSALARIO");
    const TField* motivoF = ds->FieldByName("CODIGOMOTIVO");
    const TField* admF = ds->FieldByName("DATAADM");
    const TField* inicialF = ds->FieldByName("DATAINICIAL");
    TField* aplicar = dados_.FieldByName("AplicarReajuste");
    TField* atualizado = dados_.FieldByName("RegistroAtualizado");
    TField* demissao = dados_.FieldByName("Demissao");
    TField* descrTipo = dados_.FieldByName("DescrTipoSalario");
    TField* dataEfeito = dados_.FieldByName("DataEfeito");
    TField* sequencial = dados_.FieldByName("Sequencial");
    auto inteiro = [](const TField* f) { return f->IsNull() ? 0 : f->AsInteger(); };
    int empresaLista = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int empresa = inteiro(empresaF);
      // Without a list handed over, one is read whenever the company changes. Rows that come
      // grouped by company cost one read each; rows in another order would still get the right
      // list, with more reads.
      if (!listaPronta && (!lista || empresa != empresaLista)) {
        lista = TnUtilSalario::ListaProximaSeq(IntToStr(empresa), "");
        empresaLista = empresa;
      }
      dados_.Append();
      for (auto& [destino, origem] : copiadas) destino->SetValue(origem->AsVariant());
      aplicar->SetAsInteger(inteiro(efetivarF));
      // The row has just come from the draft, so it has nothing to save.
      atualizado->SetAsInteger(0);
      if (TemData(*demF)) demissao->SetValue(demF->AsVariant());
      // A salary type without a label leaves the description null instead of an empty text.
      const std::string rotulo = DescrTipoSalario(inteiro(tipoF));
      if (!rotulo.empty()) descrTipo->SetAsString(rotulo);
      // The effect date of the panel, for every motive kind that takes one.
      if (comEfeito && MotivoUsaDataEfeito(inteiro(motivoF))) {
        TDateTime d = efeito;
        const TDateTime adm = admF->AsDateTime();
        // With a panel date of 1 March and an admission on 15 March, the row of a new batch takes
        // 15 March. A batch chosen on the panel keeps 1 March, as does a screen without
        // AdmissaoNoEfeito.
        if (AdmissaoNoEfeito && d < adm && !loteEscolhido) d = adm;
        dataEfeito->SetAsDateTime(d);
      }
      const TDateTime inicial = inicialF->AsDateTime();
      // A contract with no entry in the list for this start date has no salary row to follow, so
      // its sequence begins at 1.
      int seq = 1;
      if (lista->FindKey({empresa, inteiro(contratoF), Variant::FromDate(inicial)}))
        seq = lista->FieldByName("SEQUENCIAL")->AsInteger();
      sequencial->SetAsInteger(seq);
      dados_.Post();
    }
    AtualizarActions();
  } catch (...) {
    dados_.EnableControls();
    throw;
  }
  dados_.EnableControls();
  dados_.First();
}

// --- saving edits -----------------------------------------------------------------------------

void TnLoteReajuste::Gravar(bool efetivacao) {
  // The notices are cleared only for the clerk's own save; in an effectuation they already hold
  // messages of that run.
  if (!efetivacao) aviso_.LimparTodosOsAvisos();
  ComecarTransacao();
  bool vazio = false;
  try {
    vazio = GravarEdicoes(efetivacao);
    ComitarTransacao();
  } catch (...) {
    // Updates still queued in the shared block would otherwise be sent by the next operation.
    Block().LimparCommands();
    DesfazerTransacao();
    // GravarEdicoes may have thrown before taking its filter off; left on, it would hide the rows
    // without pending edits.
    dados_.SetFiltered(false);
    dados_.SetFilter("");
    if (!efetivacao) dados_.EnableControls();
    throw;
  }
  // Outside the try on purpose of the order: the edits are committed by now, so a failure while
  // reloading the grid must not reach the rollback above.
  AposGravar(efetivacao, vazio);
}

// Queues one update per pending row and sends them together. It neither opens nor commits a
// transaction, so Gravar can run it alone and Efetivar can make it part of its own. The filter is
// gone when it returns normally.
bool TnLoteReajuste::GravarEdicoes(bool efetivacao) {
  IniciarAviso("Atualizando registros", ntMsgAviso);
  if (!EhCloud()) {
    if (!efetivacao) dados_.DisableControls();
    // During an effectuation the ticked rows are leaving the batch, so only edits of the unticked
    // ones are worth saving. In cloud mode BeforePost marks nothing, and no filter is set here.
    dados_.SetFilter(efetivacao ? "REGISTROATUALIZADO = 1 AND APLICARREAJUSTE = 0"
                                : "REGISTROATUALIZADO = 1");
    dados_.SetFiltered(true);
  }
  // An effectuation with no other edits is normal, so the message about nothing to save belongs to
  // the clerk's save alone.
  const bool vazio = !efetivacao && dados_.IsEmpty();
  if (vazio) {
    nMessageDlg("Não existe registros pendentes de atualização.", mtInformation, {"Ok"}, 0);
  } else {
    TBlockCommand& b = Block();
    for (dados_.First(); !dados_.Eof(); dados_.Next()) {
      b.AddCommand(TnMoxTabSalPercSQL::UpdateReajusteSalConf(dados_));
      ContarRegistro(1, false);
    }
    ContarRegistro(1, true);
    b.ExecuteBlock();
  }
  dados_.SetFiltered(false);
  dados_.SetFilter("");
  return vazio;
}

// Runs after the commit. When there was nothing to save, the screen's pending-changes flag is left
// as it was.
void TnLoteReajuste::AposGravar(bool efetivacao, bool vazio) {
  if (!efetivacao && !EhCloud()) dados_.EnableControls();
  if (!vazio) Alterado(false);
  if (EhCloud()) {
    for (dados_.First(); !dados_.Eof(); dados_.Next()) {
      dados_.Edit();
      dados_.FieldByName("RegistroAtualizado")->SetAsInteger(1);
      dados_.Post();
    }
  } else if (!efetivacao || !dados_.IsEmpty()) {
    // Recarregar has to be set by the screen: unlike AoAlterar and AposExcluirLote it is called
    // without a test, and an empty std::function throws. It is skipped when an effectuation has
    // emptied the grid.
    Recarregar();
  } else {
    AtualizarActions();
  }
  // Efetivar lists the notices itself once it is done, so they are listed here only for a save.
  if (!efetivacao && !EhCloud()) aviso_.Listar(tela_.GetMsgTreeLista());
}

// --- effectuation -------------------------------------------------------------------------------

// A teacher's class-type row: the contract's one salary row of the date
// keeps the salary in force; the adjusted value is the class type's.
void EfetivarTipoAulaRascunho(const TnClientDataSet& g, bool temSalario, std::string_view descricao) {
  const int empresa = Int(g, "CodigoEmpresa"), contrato = Int(g, "CodigoFuncContr");
  const int dissidio = Int(g, "CodigoSindDissidio"), tipoAula = Int(g, "CodigoProfTipoAula");
  const TDateTime data = g.FieldByName("DataInicial")->AsDateTime();
  int seq = Int(g, "Sequencial");
  // Either way `seq` ends up as the sequence of the contract's salary row at the date, to which
  // the class-type value is then attached. An existing row gives its highest sequence; a new one
  // takes the grid's.
  if (temSalario) {
    auto ds = ExecutarSQL("SELECT MAX(SEQ) FROM FUNCSALARIO WHERE CODIGOEMPRESA = " + IntToStr(empresa) +
                          " AND CODIGOFUNCCONTR = " + IntToStr(contrato) + " AND DATAINICIAL = " + DataParaSQL(data));
    seq = ds->Fields(0)->AsInteger();
  } else {
    // The new row repeats the salary in force, because the adjustment belongs to the class type
    // and not to the contract's salary. With none in force the amounts are 0 and the salary type
    // comes from the grid.
    auto vig = ExecutarSQL("FuncSalario03", VarArrayOf({empresa, contrato, Variant::FromDate(data)}));
    vig->First();
    auto v = [&](const char* c) { return vig->Eof() ? Variant(0.0) : vig->FieldByName(c)->AsVariant(); };
    const Variant efeito = TemData(*g.FieldByName("DataEfeito")) ? Valor(g, "DataEfeito") : Variant::Null();
    // The values go in by position, in the same order as the `valores` lambda of Efetivar, since
    // both feed InsertFuncSalarioLote. The percentage is 0 because this salary does not change.
    std::vector<Variant> valores{empresa, contrato, Variant::FromDate(data), Valor(g, "CodigoMotivo"),
                                 vig->Eof() ? Valor(g, "TipoSalario") : v("TIPOSALARIO"), v("VALORSAL"), v("COMPLSAL"),
                                 v("ANTECSAL"), Variant(0.0), Variant(std::string(descricao)), seq, efeito};
    // The agreement is the last parameter and exists only in the statement built for one, so the
    // list and the flag below must follow the same test.
    if (dissidio > 0) valores.push_back(dissidio);
    ExecutarSQLDireto(TnMoxTabSalPercSQL::InsertFuncSalarioLote(dissidio > 0), Variant(valores));
    // The other class types in force keep their values at the new date.
    ImportarFuncSalarioProf(empresa, contrato, data, seq);
  }
  // The statement builders read their values from a dataset, so the one row to write is put into a
  // temporary one.
  TnClientDataSet prof;
  for (const char* c : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "SEQUENCIAL", "CODIGOPROFTIPOAULA"}) prof.AddField(c, ftInteger);
  prof.AddField("DATAINICIAL", ftDate);
  prof.AddField("SALARIOATUAL", ftFloat);
  prof.CreateDataSet();
  prof.AppendRecord({empresa, contrato, seq, tipoAula, Variant::FromDate(data), Valor(g, "SalarioAtual")});
  // Asked after the import above, which may already have brought this class type to the new date;
  // the row is then updated instead of inserted a second time.
  const bool temProf =
      !ExecutarSQL(TnMoxTabSalPercSQL::ConsultarFuncSalarioProf(empresa, contrato, tipoAula, seq, data))->IsEmpty();
  ExecutarSQLDireto(temProf ? TnMoxTabSalPercSQL::UpdateFuncSalarioProf(prof) : TnMoxTabSalPercSQL::InsertFuncSalarioProf(prof));
}

std::string SalarioDaDataSubstituido(const TnClientDataSet& g, double anterior) {
  return "O contrato " + IntToStr(Int(g, "CodigoFuncContr")) + " já tinha salário em " +
         DateToStr(g.FieldByName("DataInicial")->AsDateTime()) + " (" + FormatFloat("#,##0.00", anterior) +
         ", gravado antes desta efetivação): ele foi substituído pelo do reajuste (" +
         FormatFloat("#,##0.00", Num(g, "SalarioAtual")) + ").";
}

// Takes the ticked rows and, in one transaction, writes their salaries, removes them from the
// draft and saves the edits of the others. The loop mostly sorts rows into lists that are sent in
// bulk afterwards; class-type rows are written at once. Any failure rolls the whole run back.
void TnLoteReajuste::Efetivar() {
  aviso_.LimparTodosOsAvisos();
  TnClientDataSet& g = dados_;
  // A batch with nothing pending (made effective already, or never drafted)
  // is nothing done: said as a failure, not as a run that ended well.
  if (!g.Active() || g.IsEmpty())
    throw Exception("Nenhum reajuste pendente de efetivação no lote: nada foi efetivado.");
  // Every way out after the filter is set has to pass through here, or the grid would stay frozen
  // and show the ticked rows only.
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
  // Answer 0 is the first button, "Sim"; any other leaves without touching the database.
  if (nMessageDlg("Confirma a efetivação destes reajustes salariais?\n\rOs reajustes efetivados serão removidos deste lote.",
                  mtConfirmation, {"Sim", "Não"}, 0, 1) != 0) {
    tirarFiltro();
    return;
  }
  // Opened after the question, so no transaction waits for the clerk's answer.
  ComecarTransacao();
  IniciarAviso("Efetivando reajustes", ntMsgAviso);
  std::size_t efetivadas = 0;
  try {
    // A stop asked for while the batch was read undoes the run here.
    VerificarInterrupcao();
    TBlockCommand& b = Block();
    // What a company has at a date, and the descriptions of the salaries in
    // force, read once per company and date (those a generation handed over
    // with the rows it loaded are not read again).
    // Per contract, the salary already at the date (its value).
    std::map<std::tuple<int, int, TDateTime>, std::map<int, double>> existentes;
    // Taken over from the load and used up by this run: a second effectuation without a new load
    // reads the descriptions again.
    std::map<int, std::map<int, std::string>> descricoes = std::move(descricoesCarga_);
    descricoesCarga_.clear();
    // `existentes` is read once and does not learn of salary rows written during the run. This set
    // does, so a teacher's second class-type row finds the salary row written for the first.
    std::set<std::tuple<int, int, TDateTime>> professorGravado;
    // Kept apart because rows under an agreement carry one value more and need another statement.
    std::vector<std::vector<Variant>> inseridas, inseridasDissidio;
    // The rows leaving the batch, by agreement, batch, company and class type.
    std::map<std::tuple<int, int, int, int>, std::vector<int>> exclusoes;
    // Gives the salary the contract already has at the date, or null when there is none. The
    // pointer stays good while more companies are read, since inserting into a std::map does not
    // move its elements. A company with no salaries is remembered as an empty map and not queried
    // again.
    auto existente = [&](int dissidio, int empresa, TDateTime data, int contrato) -> const double* {
      auto chave = std::make_tuple(dissidio, empresa, data);
      auto it = existentes.find(chave);
      if (it == existentes.end()) {
        std::map<int, double> s;
        auto ds = ExecutarSQL(TnMoxTabSalPercSQL::ConsultarFuncSalario(dissidio, empresa, data));
        for (ds->First(); !ds->Eof(); ds->Next())
          s.emplace(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsFloat());
        it = existentes.emplace(chave, std::move(s)).first;
      }
      auto c = it->second.find(contrato);
      return c == it->second.end() ? nullptr : &c->second;
    };
    auto existe = [&](int dissidio, int empresa, TDateTime data, int contrato) {
      return existente(dissidio, empresa, data, contrato) != nullptr;
    };
    // A company already in the map is not read again, so a contract missing from it gets an empty
    // description.
    auto descricao = [&](int empresa, int contrato) -> std::string {
      auto it = descricoes.find(empresa);
      if (it == descricoes.end()) {
        std::map<int, std::string> m;
        auto ds = ExecutarSQL("FuncSalario61", VarArrayOf({empresa, Variant::FromDate(DateOf(DataDescricao))}));
        for (ds->First(); !ds->Eof(); ds->Next())
          m.emplace(ds->Fields(0)->AsInteger(), ds->Fields(1)->IsNull() ? std::string() : ds->Fields(1)->AsString());
        it = descricoes.emplace(empresa, std::move(m)).first;
      }
      auto d = it->second.find(contrato);
      return d == it->second.end() ? std::string() : d->second;
    };

    for (g.First(); !g.Eof(); g.Next()) {
      const int contrato = Int(g, "CodigoFuncContr");
      const int empresa = Int(g, "CodigoEmpresa");
      const int dissidio = Int(g, "CodigoSindDissidio");
      const int tipoAula = Int(g, "CodigoProfTipoAula");
      const TDateTime data = g.FieldByName("DataInicial")->AsDateTime();
      const bool usa = MotivoUsaDataEfeito(Int(g, "CodigoMotivo"));
      const bool temEfeito = TemData(*g.FieldByName("DataEfeito"));
      // Both mismatches are refused: a date the motive does not take, and a missing date it
      // requires. The row gets an error notice and is skipped before it is counted or listed for
      // removal, so it stays in the batch while the others go on.
      if (temEfeito != usa) {
        aviso_.AddErro("O Motivo para Reajuste do Funcionário " + IntToStr(contrato) +
                            (temEfeito ? " não é permitido para utilização com Data Efeito"
                                       : " é Obrigatório a utilização com Data Efeito"),
                        empresa, contrato);
        continue;
      }
      const Variant efeito = temEfeito ? Valor(g, "DataEfeito") : Variant::Null();
      // Later steps pick from this list by position: 0 company, 2 date, 3 motive, 11 effect date
      // and 12 agreement. Position 12 exists only when there is an agreement.
      auto valores = [&](const Variant& tipo, const Variant& sal, const Variant& complemento, const Variant& antec,
                         const Variant& perc, int seq) {
        std::vector<Variant> v{empresa, contrato, Variant::FromDate(data), Valor(g, "CodigoMotivo"), tipo, sal, complemento,
                               antec, perc, Variant(descricao(empresa, contrato)), seq, efeito};
        if (dissidio > 0) v.push_back(dissidio);
        return v;
      };
      if (tipoAula > 0) {
        const auto chave = std::make_tuple(empresa, contrato, data);
        // True for a salary found in the database or written by an earlier class-type row of this
        // run. For class types 1 and 2 of one contract and date, the first row creates the salary
        // row and the second only adds its value to it.
        const bool temSalario = existe(dissidio, empresa, data, contrato) || professorGravado.count(chave);
        // Updates still queued go out first, because the next call works on the database directly
        // and reads the salary row of this date.
        if (temSalario) b.ExecuteBlock();
        EfetivarTipoAulaRascunho(g, temSalario, descricao(empresa, contrato));
        professorGravado.insert(chave);
      } else if (const double* antes = existente(dissidio, empresa, data, contrato)) {
        // The contract already has a salary at the date, so that row is overwritten and the clerk
        // is told the old and the new value.
        b.AddCommand(TnMoxTabSalPercSQL::UpdateFuncSalario(g));
        aviso_.AddAviso(SalarioDaDataSubstituido(g, *antes), empresa, contrato);
      } else {
        (dissidio > 0 ? inseridasDissidio : inseridas)
            .push_back(valores(Valor(g, "TipoSalario"), Valor(g, "SalarioAtual"), Valor(g, "ComplementoAtual"),
                               Valor(g, "AntecipacaoAtual"), Valor(g, "Percentual"), Int(g, "Sequencial")));
      }
      // Only rows that were dealt with reach this point. Each list receives its contracts in grid
      // order, that is ascending.
      exclusoes[{dissidio, Int(g, "CodigoReajusteSalConf"), empresa, tipoAula}].push_back(contrato);
      ++efetivadas;
      ContarRegistro(1, false);
    }
    ContarRegistro(1, true);
    // New salary rows as one prepared statement each (one statement on
    // PostgreSQL); the rows leaving the batch on Firebird as one prepared
    // statement run once per run of consecutive contracts, and on PostgreSQL
    // as one statement per list of contracts (Firebird reads a long list
    // slower than the rows one by one).
    b.ExecuteBlock();
    // Without a connection object the prepared-statement path is taken.
    const bool porLista = nDMConexao() && nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL;
    if (porLista) {
      for (const bool comDissidio : {false, true})
        ExecutarSQLLoteColunas(TnMoxTabSalPercSQL::InsertFuncSalarioLote(comDissidio),
                               TnMoxTabSalPercSQL::InsertFuncSalarioColunas(comDissidio),
                               TnMoxTabSalPercSQL::TiposFuncSalario(comDissidio),
                               comDissidio ? inseridasDissidio : inseridas);
    } else {
      // Rows that share company, date, motive, effect date and agreement go
      // as one statement with those in its text.
      std::map<std::string, std::vector<std::vector<Variant>>> grupos;
      for (const bool comDissidio : {false, true})
        for (const auto& l : comDissidio ? inseridasDissidio : inseridas) {
          // The statement text is itself the group's key. Rows of one company with equal date,
          // motive, effect date and agreement produce the same text and share a group; a row with
          // another motive starts a second one.
          auto& linhas = grupos[TnMoxTabSalPercSQL::InsertFuncSalarioComuns(
              l[0].AsInteger(), l[2].AsDateTime(), l[3], l[11], comDissidio ? l[12].AsInteger() : 0)];
          std::vector<Variant>& v = linhas.emplace_back();
          // Only the values that are not already in the text are passed, in the order the
          // statement expects them.
          for (std::size_t c : TnMoxTabSalPercSQL::kVariaveisFuncSalario) v.push_back(l[c]);
        }
      for (const auto& [texto, linhas] : grupos) ExecutarSQLLote(texto, linhas);
    }
    std::vector<std::vector<Variant>> linhas;
    for (const auto& [chave, contratos] : exclusoes) {
      const auto& [dissidio, lote, empresa, tipoAula] = chave;
      if (!porLista) {
        // Contracts 10, 11, 12 and 20 become the ranges 10 to 12 and 20 to 20. A range never spans
        // a number that is absent from the list, so a contract left unticked in between is not
        // deleted.
        for (const auto& [inicial, final] : FaixasConsecutivas(contratos))
          linhas.push_back({empresa, lote, inicial, final, tipoAula, dissidio});
        continue;
      }
      // Long lists are cut into slices: if the limit were 500, 1200 contracts would go as 500, 500
      // and 200. The minimum below keeps the last slice from running past the end.
      for (std::size_t i = 0; i < contratos.size(); i += TnMoxTabSalPercSQL::kContratosPorExclusao) {
        const auto fim = contratos.begin() + std::min(contratos.size(), i + TnMoxTabSalPercSQL::kContratosPorExclusao);
        ExecutarSQLDireto(TnMoxTabSalPercSQL::DeleteReajusteSalConfContratos(
            dissidio, lote, empresa, tipoAula, std::vector<int>(contratos.begin() + i, fim)));
      }
    }
    // Empty on PostgreSQL, where the loop above has already deleted, and also when every ticked
    // row was refused.
    if (!linhas.empty()) ExecutarSQLLote(TnMoxTabSalPercSQL::DeleteReajusteSalConfFaixaLote(), linhas);
    // The edits of the rows left in the batch go in the same transaction: a
    // stop or a failure keeps all of it or none.
    GravarEdicoes(true);
    ComitarTransacao();
    // Open registrations of the batches show the change.
    if (!EhCloud()) AtualizarDM("TnmoxDMReajusteSalConf");
  } catch (const std::exception& e) {
    // An interruption is passed on as it came, so the caller can tell a stop from a failure. Other
    // errors first list the notices gathered so far, then surface as the general message.
    Block().LimparCommands();
    DesfazerTransacao();
    tirarFiltro();
    // Stopped: no raise was made effective, and none is told as made.
    if (dynamic_cast<const EAbort*>(&e)) throw;
    aviso_.Listar(tela_.GetMsgTreeLista());
    throw Exception(kErroAtualizacao);
  }
  // The filter must be off before the comparison below, which needs the count of the whole batch.
  // With 10 rows and 7 made effective, 7 differs from 10 and the grid is reloaded with the 3 that
  // remain.
  tirarFiltro();
  // The rows made effective have left the batch; when none is left the
  // reload below has nothing to show.
  if (static_cast<int>(efetivadas) == g.RecordCount()) g.EmptyDataSet();
  AposGravar(true, false);
  if (!EhCloud()) aviso_.Listar(tela_.GetMsgTreeLista());
}

// --- deleting the batch -------------------------------------------------------------------------

void TnLoteReajuste::Excluir() {
  aviso_.LimparTodosOsAvisos();
  if (nMessageDlg("Confirma a exclusão deste lote?", mtConfirmation, {"Sim", "Não"}, 0, 1) == 0) {
    ComecarTransacao();
    try {
      IniciarAviso("Excluindo rascunho", ntMsgExclusao);
      dados_.DisableControls();
      // The batch is identified by the grid's current row, so there must be one; AtualizarActions
      // keeps the button disabled on an empty grid.
      Block().AddCommand(TnMoxTabSalPercSQL::DeleteReajusteSalConf(Int(dados_, "CodigoSindDissidio"),
                                                                      Int(dados_, "CodigoReajusteSalConf")));
      Block().ExecuteBlock();
      ComitarTransacao();
      if (!EhCloud()) {
        AtualizarDM("TnmoxDMReajusteSalConf");
        // The 1 counts the batch, not its rows.
        aviso_.AddConfirmacao("1 Registro(s) " + NomeOperacao(2));
      }
      // Called after the commit but before the grid is emptied, so the screen's handler still
      // finds the rows of the deleted batch.
      if (AposExcluirLote) AposExcluirLote();
      dados_.EmptyDataSet();
      Alterado(false);
    } catch (...) {
      Block().LimparCommands();
      DesfazerTransacao();
      dados_.EnableControls();
      AtualizarActions();
      throw Exception(kErroAtualizacao);
    }
    dados_.EnableControls();
  }
  AtualizarActions();
  if (!EhCloud()) aviso_.Listar(tela_.GetMsgTreeLista());
}

// --- leaving ------------------------------------------------------------------------------------

bool TnLoteReajuste::ConfirmaAlteracoes() {
  // True lets the screen close. An empty grid leaves without questions; otherwise unsaved edits
  // are asked about first, and agreeing to drop them still leads to the second question.
  if (!dados_.Active() || dados_.IsEmpty()) return true;
  if (PossuiAlteracao() &&
      nMessageDlg("Dados editados não foram salvos, clique no Botão: Atualizar Valores do Rascunho no Banco, para "
                  "salvar.\r\nDeseja abortar alterações?",
                  mtConfirmation, {"Sim", "Não"}, 0, 1) != 0)
    return false;
  // Asked even when nothing was edited, because rows still in the grid are raises not yet made
  // effective.
  return nMessageDlg("Reajuste aguardando efetivação: Para concluir, clique no botão \"Efetivar Reajuste\". \r\n"
                     "Caso Deseje realizá-la em outro momento, os valores ficarão salvos e disponíveis para "
                     "efetivação. \r\nDeseja realmente efetivar o reajuste em outro momento?",
                     mtConfirmation, {"Sim", "Não"}, 0, 1) == 0;
}

}  // namespace staffdesk
