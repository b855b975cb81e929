// The recording run of the agreement screen ("Gravar Ajuste"): the checks
// of the mode, the agreement rows and their effects on the salary,
// schedule, stability and leave histories and the acquisition periods,
// gathered in the screen's block and executed in one transaction.
#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/reduction-agreements/agreements/nMoxDPReducaoContratoTrabalhoParametro.h"

namespace staffdesk {

using TR = TnTipoReducaoContratoTrabalho;

namespace {

std::string Data(pl::TDateTime d) { return pl::DataParaSQL(d); }
std::string Int(int v) { return pl::InteiroParaSQL(v); }
// Null gives 0, which the checks and the search for the earliest start read as "no date".
pl::TDateTime DataDe(const pl::TField* f) { return f->IsNull() ? 0 : pl::DateOf(f->AsDateTime()); }
int IntDe(const pl::TField* f) { return f->IsNull() ? 0 : f->AsInteger(); }
// The day of a date field, as a number, to compare dates read apart.
int Dia(const pl::TField* f) { return static_cast<int>(pl::DateOf(f->AsDateTime())); }

// Ends in WHERE, so a caller must add a condition without a leading AND. The three columns are the
// ones VerificarPorLista needs to find and name an employee.
const char* const kSelecaoFuncionario =
    "SELECT R.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC FROM REDUCAOCONTRATOTRABALHO R INNER JOIN FUNCCONTRATO "
    "FC ON FC.CODIGOEMPRESA = R.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR INNER JOIN FUNCPESSOA FP ON "
    "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE ";

// Walks the grid keeping its current row.
template <class F>
void PercorrerGrade(pl::TnClientDataSet& g, F&& passo) {
  // Controls stay off during the walk, so the screen does not follow each row, and they are
  // switched on again even when passo throws. The starting row is restored only after a complete
  // walk.
  const pl::TBookmark b = g.GetBookmark();
  g.DisableControls();
  try {
    for (g.First(); !g.Eof(); g.Next()) passo();
  } catch (...) {
    g.EnableControls();
    throw;
  }
  g.EnableControls();
  if (g.BookmarkValid(b)) g.GotoBookmark(b);
}

}  // namespace

bool TnMoxDPReducaoContratoTrabalhoParametro::NaGrade(const pl::Variant& empresa, const pl::Variant& contrato) {
  // A hit moves the grid's current row, and callers rely on that to read the row's other fields
  // afterwards. Called inside a walk of the grid, it would disturb the walk.
  return nClientDataSet.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({empresa, contrato}));
}

bool TnMoxDPReducaoContratoTrabalhoParametro::NaFonte(const pl::Variant& empresa, const pl::Variant& contrato) {
  // The cursor is tested first because GravarAjuste drops it after a finished or failed run. A hit
  // leaves it on the contract, where GravarSalarios and GravarEscalas read their fields.
  return FCurFuncSalario && FCurFuncSalario->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({empresa, contrato}));
}

int TnMoxDPReducaoContratoTrabalhoParametro::PegarCodigoTipoConta() const {
  const pl::TnClientDataSet& g = nClientDataSet;
  // Without a bank there is no account type, whatever TIPOCONTA says. Otherwise 1 becomes 0, 2
  // becomes 1 and any other value, null included, becomes -1.
  if (g.FieldByName("CODIGOBANCO")->IsNull()) return -1;
  int membro = IntDe(g.FieldByName("TIPOCONTA"));
  if (membro == -1) membro = 0;
  return membro == 1 ? 0 : membro == 2 ? 1 : -1;
}

// --- the run ------------------------------------------------------------------------

void TnMoxDPReducaoContratoTrabalhoParametro::GravarAjuste() {
  // A grid already recorded no longer matches the database: recording it
  // again would write the agreement twice.
  if (!FCurFuncSalario) throw pl::Exception("Execute a tela novamente antes de gravar outro ajuste.");
  pl::TnClientDataSet& g = nClientDataSet;
  // Posts a row still being edited, so that the run works with the values last typed.
  if (g.State() == pl::TDataSetState::dsEdit || g.State() == pl::TDataSetState::dsInsert) g.Post();
  // Notices and commands of an earlier attempt are dropped; leftover commands would be executed
  // again with this run's block.
  FAviso->LimparTodosOsAvisos();
  FBlock->LimparCommands();
  pl::TnDMConexao* con = pl::nDMConexao();
  // Opened before the checks, so that every path below has to end it with Commit(1) or
  // RollBack(1).
  con->StartTransaction(1);
  // The mode is switched off for the run only. Its former value is kept so that both the failure
  // path and the normal path can put it back.
  const bool converte = pl::PodeOnSQLConverte();
  pl::SetModo(pl::TnModo::PodeOnSQLConverte, false);
  bool parou = false;
  try {
    // A check that answers true stops the run for all contracts. In a cancellation the second
    // check runs only if the first found nothing, so just one list is shown. Extensions and
    // subsequent reductions have no check here.
    switch (FParametros.Tipo) {
      case TR::trInclusao: parou = VerificarAcordoCancelado(); break;
      case TR::trCancelamento: parou = VerificarCalculosDoAcordo() || VerificarProrrogacoesExistentes(); break;
      case TR::trEncerramentoAntecipado: parou = VerificarReducaoVigenciaExistente(); break;
      case TR::trRetorno: parou = VerificarAcordosPosteriores(); break;
      default: break;
    }
    // GravarAjusteBloco only queues commands; they reach the database in ExecuteBlock. An
    // exception in either leaves the transaction uncommitted and goes to the handler below.
    if (!parou) {
      GravarAjusteBloco();
      FBlock->ExecuteBlock();
      con->Commit(1);
    }
  } catch (const std::exception& e) {
    pl::SetModo(pl::TnModo::PodeOnSQLConverte, converte);
    // The text is copied before anything else is called, because it is needed for the message and
    // for the new exception.
    const std::string falha = e.what();
    // This notice is an extra: an error while producing it is swallowed, so that it can neither
    // replace the original failure nor prevent the rollback.
    try {
      AvisarEstabilidadesAjustar();
    } catch (...) {
    }
    FBlock->LimparCommands();
    con->RollBack(1);
    // After a failure the grid may not be recorded again: without the cursor, the next call stops
    // at the first test and asks for the screen to be executed anew.
    FCurFuncSalario.reset();
    GetMsgTreeLista()->MsgTree(pl::ntMsgErro, "Ocorreu um problema na inserção do registro" + falha);
    throw pl::Exception("Ocorreu um problema na inserção do registro" + falha);
  }
  pl::SetModo(pl::TnModo::PodeOnSQLConverte, converte);
  // A failed check undoes the transaction but keeps the source cursor, unlike an error, so the
  // same grid can be recorded again once the cause is settled.
  if (parou) {
    FBlock->LimparCommands();
    con->RollBack(1);
    AvisarEstabilidadesAjustar();
    return;
  }
  // Comes after the commit, so the query already sees the agreements just recorded.
  AvisarEstabilidadesAjustar();
  // The notices gathered during the run are shown only now, once the data is stored.
  FAviso->Listar(GetMsgTreeLista());
  GetMsgTreeLista()->MsgTree(pl::ntMsgConfirmacao, "Inclusão realizado com sucesso");
  // Marks the grid as recorded, which makes a second recording fail at the first test of this
  // method.
  FCurFuncSalario.reset();
}

void TnMoxDPReducaoContratoTrabalhoParametro::GravarAjusteBloco() {
  // Agreement rows are queued first because the merges of the histories filter on them.
  GravarAcordos();
  const bool reducao = Reducao();
  if (reducao) {
    // For an extended reduction this text update is the only change to the salary and schedule
    // histories, as GravarSalarios and GravarEscalas do nothing in that mode. An early end also
    // gets the restored salary and schedule from them.
    if (Modo(TR::trProrrogacao) || Modo(TR::trEncerramentoAntecipado)) AtualizarObservacaoEscala();
    GravarSalarios();
    GravarEscalas();
  } else {
    GravarAfastamentos();
  }
  if (Modo(TR::trEncerramentoAntecipado)) {
    // Queued after the histories, which is why those compute the day after the end from the
    // parameter and not from the stored agreement.
    GravarReducaoVigencia();
    AvisarCalculosExistentes();
  }
  if (Modo(TR::trInclusao) || Modo(TR::trProrrogacao) || Modo(TR::trReducaoSubsequente)) GravarEstabilidade();
  if (Modo(TR::trCancelamento)) {
    // Only a suspension needs this notice. VerificarCalculosDoAcordo joins salary and schedule
    // rows starting with the agreement, and this run writes such rows for reductions only.
    if (!reducao) AvisarCalculosExistentes();
    GravarCancelamento();
    // All kinds of history are tried for either type of agreement; where none was written, the
    // lookups find nothing and queue nothing.
    ExcluirHistorico("FUNCESTABIL");
    ExcluirHistorico("FUNCSALARIO");
    ExcluirHistorico("FUNCESCALA");
    ExcluirAfastamentos();
  }
}

// --- checks -------------------------------------------------------------------------

bool TnMoxDPReducaoContratoTrabalhoParametro::VerificarPorLista(const std::string& sql, int tipo,
                                                                const std::vector<std::string>& titulos) {
  // The query alone decides the answer: any row returned gives true. The titles are printed first,
  // then the employees that are also in the grid, in grid order. The query must return
  // CODIGOEMPRESA, CODIGOFUNCCONTR and NOMEFUNC.
  auto ds = pl::ExecutarSQL(sql);
  if (ds->IsEmpty()) return false;
  pl::ITreeMessager* arvore = GetMsgTreeLista();
  for (const auto& t : titulos) arvore->MsgTree(tipo, t);
  PercorrerGrade(nClientDataSet, [&] {
    const pl::TnClientDataSet& g = nClientDataSet;
    if (ds->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({g.FieldByName("CODIGOEMPRESA")->AsVariant(),
                                                                     g.FieldByName("CODIGOFUNCCONTR")->AsVariant()})))
      arvore->MsgTree(tipo, ds->FieldByName("CODIGOFUNCCONTR")->AsString() + " - " + ds->FieldByName("NOMEFUNC")->AsString());
  });
  return true;
}

bool TnMoxDPReducaoContratoTrabalhoParametro::VerificarAcordoCancelado() {
  // The message is shown as a notice, yet it stops the recording. It looks for rows marked by an
  // earlier GravarCancelamento under the same agreement date.
  return VerificarPorLista(
      std::string(kSelecaoFuncionario) + "R.DATAACORDO = " + Data(FParametros.DataAcordo) + " " +
          MontarFiltroEmpresaContrato("R", true) + " AND R.CANCELADO = '1' ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR",
      pl::ntMsgAviso,
      {"Já existe um Acordo cadastrado com esta mesma data e o mesmo encontra-se cancelado. Revise os funcionários "
       "listados."});
}

bool TnMoxDPReducaoContratoTrabalhoParametro::VerificarCalculosDoAcordo() {
  // The SEQ checked is that of the grid's current row, or 1 for an empty grid.
  const int seq = nClientDataSet.IsEmpty() ? 1 : IntDe(nClientDataSet.FieldByName("SEQ"));
  // Two things block a cancellation: a vacation receipt starting on or after the agreement's
  // start, or a calculation that used both the schedule and the salary of exactly that start. For
  // a start of 01/04, vacations from 10/05 block it, while a calculation using a salary of 01/04
  // with a schedule of 01/01 does not. The LEFT JOINs can repeat an employee, hence the DISTINCT.
  const std::string sql =
      "SELECT DISTINCT R.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC FROM REDUCAOCONTRATOTRABALHO R "
      "INNER JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = R.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
      "INNER JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "INNER JOIN FUNCSALARIO FS ON FS.CODIGOEMPRESA = R.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND "
      "FS.DATAINICIAL = R.DATAINICIAL INNER JOIN MOTIVO M ON M.CODIGOMOTIVO = FS.CODIGOMOTIVO AND M.TIPOALTERACAO = 5 "
      "INNER JOIN FUNCESCALA FE ON FE.CODIGOEMPRESA = R.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND "
      "FE.DATAINICIAL = R.DATAINICIAL "
      "LEFT JOIN RECIBOFERIAS RF ON RF.CODIGOEMPRESA = R.CODIGOEMPRESA AND RF.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
      "LEFT JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = R.CODIGOEMPRESA AND FPC.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
      "WHERE R.DATAACORDO = CAST(" +
      Data(FParametros.DataAcordoOrigem) + " as DATE) AND R.SEQ = CAST(" + Int(seq) + " as INTEGER) " +
      MontarFiltroEmpresaContrato("R", true) +
      " AND ((RF.DATAINICIALFERIAS >= R.DATAINICIAL) OR ((FPC.DATAESCALA = R.DATAINICIAL) AND (FPC.DATASALARIO = "
      "R.DATAINICIAL))) ORDER BY 1, 2";
  return VerificarPorLista(
      sql, pl::ntMsgErro,
      {"Existem cálculos utilizando os históricos deste Acordo. Exclua os mesmos para depois efetuar o cancelamento. ",
       "Dessa forma o procedimento de cancelamento não será executado para nenhum trabalhador selecionado nos "
       "parâmetros iniciais."});
}

bool TnMoxDPReducaoContratoTrabalhoParametro::VerificarProrrogacoesExistentes() {
  // Rows of the origin agreement's date with SEQ above 1 count as later steps built on it, so they
  // have to be removed before the first one can be cancelled.
  return VerificarPorLista(
      std::string(kSelecaoFuncionario) + "R.DATAACORDO = " + Data(FParametros.DataAcordoOrigem) + " AND R.SEQ > 1 " +
          MontarFiltroEmpresaContrato("R", true) + " ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR",
      pl::ntMsgErro,
      {"Existe prorrogação para o Acordo, ou acordos posteriores. Exclua as prorrogações para depois efetuar o "
       "cancelamento."});
}

bool TnMoxDPReducaoContratoTrabalhoParametro::VerificarReducaoVigenciaExistente() {
  auto ds = pl::ExecutarSQL(
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, FP.NOMEFUNC FROM FUNCCONTRATO R JOIN FUNCPESSOA FP ON "
      "FP.CODIGOFUNCPESSOA = R.CODIGOFUNCPESSOA " +
      MontarFiltroEmpresaContrato("R", true) + " ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR");
  bool achou = false;
  pl::ITreeMessager* arvore = GetMsgTreeLista();
  PercorrerGrade(nClientDataSet, [&] {
    const pl::TnClientDataSet& g = nClientDataSet;
    // DATAFINALANTERIOR is filled by GravarReducaoVigencia, so a date here means the agreement was
    // already shortened once. Null arrives as 0 and the row passes.
    if (DataDe(g.FieldByName("DATAFINALANTERIOR")) == 0) return;
    arvore->MsgTree(pl::ntMsgErro, "Existem acordos com redução de vigência, verifique os funcionários abaixo.");
    arvore->MsgTree(pl::ntMsgErro,
                    "Dessa forma o procedimento de redução antecipada  não será executada para nenhum trabalhador "
                    "selecionado nos parâmetros iniciais.");
    if (ds->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR",
                   pl::VarArrayOf({g.FieldByName("CODIGOEMPRESA")->AsVariant(), g.FieldByName("CODIGOFUNCCONTR")->AsVariant()}))) {
      arvore->MsgTree(pl::ntMsgErro,
                      ds->FieldByName("CODIGOFUNCCONTR")->AsString() + " - " + ds->FieldByName("NOMEFUNC")->AsString());
      achou = true;
    }
  });
  return achou;
}

bool TnMoxDPReducaoContratoTrabalhoParametro::VerificarAcordosPosteriores() {
  const pl::TnClientDataSet& g = nClientDataSet;
  if (g.IsEmpty()) return false;
  // The comparison is strict, so the origin agreement itself does not count as a later one.
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT rc.CODIGOEMPRESA, rc.CODIGOFUNCCONTR, FP.NOMEFUNC FROM REDUCAOCONTRATOTRABALHO rc JOIN "
      "FUNCCONTRATO FC ON FC.CODIGOEMPRESA = rc.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = rc.CODIGOFUNCCONTR JOIN "
      "FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA where rc.CODIGOEMPRESA = :CODIGOEMPRESA and "
      "rc.CODIGOFUNCCONTR = :CODIGOFUNCCONT and rc.DATAACORDO > :DATAACORDO",
      pl::VarArrayOf({g.FieldByName("CODIGOEMPRESA")->AsVariant(), g.FieldByName("CODIGOFUNCCONTR")->AsVariant(),
                      pl::Variant::FromDate(FParametros.DataAcordoOrigem)}));
  if (ds->IsEmpty()) return false;
  pl::ITreeMessager* arvore = GetMsgTreeLista();
  arvore->MsgTree(pl::ntMsgErro, "Existem acordos com data posteriores informadas. Verifique!");
  for (ds->First(); !ds->Eof(); ds->Next())
    arvore->MsgTree(pl::ntMsgErro, "Empresa: " + g.FieldByName("CODIGOEMPRESA")->AsString() + " - Funcionário: " +
                                       ds->FieldByName("CODIGOFUNCCONTR")->AsString() + " - " +
                                       ds->FieldByName("NOMEFUNC")->AsString());
  return true;
}

// --- agreement rows -----------------------------------------------------------------

void TnMoxDPReducaoContratoTrabalhoParametro::GravarAcordos() {
  // The remaining modes add no agreement row: a return only reads the stored one, while an early
  // end and a cancellation update it later in GravarReducaoVigencia and GravarCancelamento.
  if (Modo(TR::trProrrogacao))
    GravarProrrogacoes();
  else if (Modo(TR::trInclusao) || Modo(TR::trReducaoSubsequente))
    GravarMergeAcordos();
}

void TnMoxDPReducaoContratoTrabalhoParametro::GravarMergeAcordos() {
  pl::TnClientDataSet& g = nClientDataSet;
  pl::TnClientDataSet& origem = *FCursorDadosReducaoContratoTrabalho;
  const pl::TDateTime dataAcordo = DataItem("pDataAcordo");
  // PostgreSQL updates a stored row and inserts a new one: the rows of the
  // agreement date are read once, not looked up row by row (all of them,
  // so that a grid row outside the selection is still found).
  pl::TnDMConexao* con = pl::nDMConexao();
  // A missing connection counts as not PostgreSQL, and the stored rows are then not read.
  const bool pg = con != nullptr && con->PegarTipoCon() == pl::TTipoCon::PostgreSQL;
  std::set<std::tuple<int, int, int, int>> gravados;  // company, contract, start, end
  if (pg) {
    auto ds = pl::ExecutarSQL("SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATAINICIAL, R.DATAFINAL FROM "
                              "REDUCAOCONTRATOTRABALHO R WHERE R.DATAACORDO = " +
                              Data(dataAcordo));
    // Rows without a start or an end are left out, since the key needs both days. Dia drops the
    // time, so that equal days match.
    for (ds->First(); !ds->Eof(); ds->Next())
      if (!ds->Fields(2)->IsNull() && !ds->Fields(3)->IsNull())
        gravados.insert({ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), Dia(ds->Fields(2)), Dia(ds->Fields(3))});
  }
  // Three answers: no value when the database is not PostgreSQL, true when company, contract,
  // start and end are all stored under this agreement date, false otherwise. If the stored row
  // ends on 30/06 and the grid's on 31/05, the answer is false and the grid row counts as new. A
  // null in any key field also gives false.
  auto gravado = [&]() -> std::optional<bool> {
    if (!pg) return std::nullopt;
    const pl::TField *e = g.FieldByName("CODIGOEMPRESA"), *c = g.FieldByName("CODIGOFUNCCONTR"),
                     *i = g.FieldByName("DATAINICIAL"), *f = g.FieldByName("DATAFINAL");
    if (e->IsNull() || c->IsNull() || i->IsNull() || f->IsNull()) return false;
    return gravados.count({e->AsInteger(), c->AsInteger(), Dia(i), Dia(f)}) > 0;
  };
  PercorrerGrade(g, [&] {
    // Rows not marked as changed, null included, are not written.
    if (IntDe(g.FieldByName("Alterado")) == 0) return;
    if (Modo(TR::trInclusao)) {
      const int membro = IntDe(g.FieldByName("TIPOCONTA"));
      // For these three account types the bank fields are emptied before the statement is built.
      // PegarCodigoTipoConta then finds no bank and answers -1.
      if (membro == 4 || membro == 5 || membro == 6) {
        g.Edit();
        for (const char* c : {"CODIGOBANCO", "NUMEROCONTA", "DIGITOCONTA", "NUMEROAGENCIA", "DIGITOAGENCIA"})
          g.FieldByName(c)->Clear();
        g.Post();
      }
    } else if (origem.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({g.FieldByName("CODIGOEMPRESA")->AsVariant(),
                                                                               g.FieldByName("CODIGOFUNCCONTR")->AsVariant()}))) {
      // An employee without an applied origin row keeps its own grid data.
      g.Edit();
      // A subsequent reduction takes bank data and the last three salaries from the origin
      // agreement. This has to happen before the statement is built, because both its values and
      // PegarCodigoTipoConta are read from the grid row.
      for (const char* c : {"CODIGOBANCO", "NUMEROAGENCIA", "DIGITOAGENCIA", "NUMEROCONTA", "DIGITOCONTA", "TIPOCONTA",
                            "VALORULTSAL", "VALORPENULTSAL", "VALORANTPENULSAL"})
        g.FieldByName(c)->SetValue(origem.FieldByName(c)->AsVariant());
      g.Post();
    }
    // Bound rather than written into the text: the rows run as one prepared
    // statement.
    const auto [sql, valores] =
        TnSQLReducaoContratoTrabalho::MergeUpsertReducaoTrabalhoParametros(g, PegarCodigoTipoConta(), dataAcordo,
                                                                           gravado());
    FBlock->AddCommand(sql, valores);
  });
}

void TnMoxDPReducaoContratoTrabalhoParametro::GravarProrrogacoes() {
  const TParametros& p = FParametros;
  const TnTipoAdesao tipo = p.TipoAdesao == 1 ? TnTipoAdesao::taProrrogReducao : TnTipoAdesao::taProrrogSuspensao;
  // The screen counts types from 1 and the query's type from 0, so 1 becomes 0 and 2 becomes 1.
  // The max keeps an unset 0 from becoming -1.
  auto ds = pl::ExecutarSQL(TnSQLReducaoContratoTrabalho::ConsultaContratosAhProrrogar(
      p.DataVigencia, p.DataFinalVigencia, MontarFiltroEmpresaContrato("RCT", true),
      static_cast<TnTipoAdesao>(std::max(p.TipoAdesao, 1) - 1)));
  pl::TnClientDataSet& g = nClientDataSet;
  PercorrerGrade(g, [&] {
    const int empresa = IntDe(g.FieldByName("CODIGOEMPRESA")), contrato = IntDe(g.FieldByName("CODIGOFUNCCONTR"));
    const int seq = IntDe(g.FieldByName("SEQ"));
    // SEQ is part of the search, so a grid row is extended only if that very step of the agreement
    // is still among the ones the query offers.
    if (ds->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ", pl::VarArrayOf({empresa, contrato, seq}))) {
      FBlock->AddCommand(TnSQLReducaoContratoTrabalho::InsertProrrogacaoReducaoSuspensaoContrato(
          empresa, contrato, seq, IntDe(g.FieldByName("DURACAO")), p.DataAcordo, p.DataAcordoOrigem,
          DataDe(g.FieldByName("DATAINICIAL")), DataDe(g.FieldByName("DATAFINAL")), tipo));
    } else {
      // A row without a match does not stop the run: it only earns a notice, listed after the
      // commit, while the others are extended.
      FAviso->AddTituloMensagem("Não existem acordos a serem prorrogados ou existe divergência na geração da "
                                "prorrogação deste Acordo. Verifique.",
                                pl::ntMsgIncosistencia);
      FAviso->AddInconsistencia("Funcionário " + pl::IntToStr(contrato), empresa, contrato);
    }
  });
}

void TnMoxDPReducaoContratoTrabalhoParametro::GravarReducaoVigencia() {
  const TParametros& p = FParametros;
  pl::TnClientDataSet& g = nClientDataSet;
  PercorrerGrade(g, [&] {
    // The right-hand sides of an UPDATE read the row as it was, so DATAFINALANTERIOR receives the
    // old end even though DATAFINAL changes in the same statement. Shortening 30/06 to 31/05
    // leaves 30/06 in the former and 31/05 in the latter. That saved date is what
    // VerificarReducaoVigenciaExistente looks for.
    FBlock->AddCommand(pl::Format(
        "UPDATE REDUCAOCONTRATOTRABALHO SET DATAFINALANTERIOR = DATAFINAL, DATAFINAL = CAST(%0:s AS DATE), DURACAO = "
        "CAST(%1:s AS INTEGER) WHERE CODIGOEMPRESA = %2:s AND CODIGOFUNCCONTR = %3:s AND DATAACORDO = %4:s AND SEQ = "
        "%5:s ",
        {Data(p.DataFinalVigencia), Int(p.NumeroMeses), Int(IntDe(g.FieldByName("CODIGOEMPRESA"))),
         Int(IntDe(g.FieldByName("CODIGOFUNCCONTR"))), Data(p.DataAcordoOrigem), Int(IntDe(g.FieldByName("SEQ")))}));
  });
}

void TnMoxDPReducaoContratoTrabalhoParametro::GravarCancelamento() {
  pl::TnClientDataSet& g = nClientDataSet;
  PercorrerGrade(g, [&] {
    // Contracts absent from the source cursor are not marked.
    if (!NaFonte(g.FieldByName("CODIGOEMPRESA")->AsVariant(), g.FieldByName("CODIGOFUNCCONTR")->AsVariant())) return;
    // The agreement row is marked, not deleted, so VerificarAcordoCancelado can still find it when
    // the same date is entered again.
    FBlock->AddCommand(pl::Format(
        "UPDATE REDUCAOCONTRATOTRABALHO SET CANCELADO = CAST(1 AS INTEGER) WHERE CODIGOEMPRESA = %0:s AND "
        "CODIGOFUNCCONTR = %1:s AND DATAACORDO = %2:s AND SEQ = %3:s ",
        {Int(IntDe(g.FieldByName("CODIGOEMPRESA"))), Int(IntDe(g.FieldByName("CODIGOFUNCCONTR"))),
         Data(FParametros.DataAcordoOrigem), Int(IntDe(g.FieldByName("SEQ")))}));
  });
}

void TnMoxDPReducaoContratoTrabalhoParametro::AvisarCalculosExistentes() {
  // A cancellation asks for the month of the origin agreement's earliest
  // start among the grid's rows (its own dates are not asked for).
  pl::TDateTime data = FParametros.DataFinalVigencia;
  if (Modo(TR::trCancelamento)) {
    data = 0;
    pl::TnClientDataSet& o = *FCursorDadosReducaoContratoTrabalho;
    // Keeps the smallest start and ignores empty dates: 10/05, none and 01/05 give 01/05. NaGrade
    // moves the grid's current row while this walk goes over the origin cursor.
    for (o.First(); !o.Eof(); o.Next())
      if (NaGrade(o.FieldByName("CODIGOEMPRESA")->AsVariant(), o.FieldByName("CODIGOFUNCCONTR")->AsVariant())) {
        const pl::TDateTime d = DataDe(o.FieldByName("DATAINICIAL"));
        if (d != 0 && (data == 0 || d < data)) data = d;
      }
    // The walk leaves the cursor past its end, so it is put back on a row for later readers.
    o.First();
    // With no start found there is no month to ask about, so no notice is given.
    if (data == 0) return;
  }
  auto ds = pl::ExecutarSQL(
      TnSQLReducaoContratoTrabalho::ConsultarFuncPerCalculo(MontarFiltroEmpresaContrato("FPC", true), data));
  bool titulo = false;
  PercorrerGrade(nClientDataSet, [&] {
    const pl::TnClientDataSet& g = nClientDataSet;
    if (!ds->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR",
                    pl::VarArrayOf({g.FieldByName("CODIGOEMPRESA")->AsVariant(), g.FieldByName("CODIGOFUNCCONTR")->AsVariant()})))
      return;
    // The title is added once, with the first employee found, so a run without such calculations
    // shows no empty heading.
    if (!titulo)
      FAviso->AddTituloMensagem("Existem cálculos que utilizarão os históricos deste Acordo. Verifique estes cálculos e "
                                "se necessário realizar o reprocessamento dos mesmos.",
                                pl::ntMsgAviso);
    titulo = true;
    FAviso->AddAviso("Funcionário " + ds->FieldByName("CODIGOFUNCCONTR")->AsString(),
                     ds->FieldByName("CODIGOEMPRESA")->AsInteger(), ds->FieldByName("CODIGOFUNCCONTR")->AsInteger());
  });
}

void TnMoxDPReducaoContratoTrabalhoParametro::AvisarEstabilidadesAjustar() {
  // Looks for stability periods that cover an agreement's start, both ends included, and whose
  // reason is not of type 5, so those written by agreements are left out. A reason without a type
  // fails the comparison and is not listed. The result is only shown; it never changes the outcome
  // of the run.
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT R.CODIGOFUNCCONTR, FP.NOMEFUNC FROM REDUCAOCONTRATOTRABALHO R JOIN FUNCCONTRATO FC ON "
      "FC.CODIGOEMPRESA = R.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR JOIN FUNCPESSOA FP ON "
      "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA JOIN FUNCESTABIL E ON E.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
      "E.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND R.DATAINICIAL BETWEEN E.DATAINICIAL AND E.DATAFINAL JOIN MOTIVO M ON "
      "M.CODIGOMOTIVO = E.CODIGOMOTIVO AND M.TIPOALTERACAO <> 5 WHERE 1 = 1 " +
      MontarFiltroEmpresaContrato("R", true) + " ORDER BY 1");
  if (ds->IsEmpty()) return;
  pl::ITreeMessager* arvore = GetMsgTreeLista();
  arvore->MsgTree(pl::ntMsgAviso, "Funcionários com Estabilidade que precisam ser Verificadas e Ajustadas!");
  for (ds->First(); !ds->Eof(); ds->Next())
    arvore->MsgTree(pl::ntMsgAviso,
                    ds->FieldByName("CODIGOFUNCCONTR")->AsString() + " - " + ds->FieldByName("NOMEFUNC")->AsString());
}

}  // namespace staffdesk
