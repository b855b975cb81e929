// Effects of the agreements on the histories: salary, teacher class values,
// schedule and stability rows; the suspension leaves and the open
// acquisition periods they move. Every statement goes to the screen's block.
#include <algorithm>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "staffdesk/reduction-agreements/agreements/nMoxDPReducaoContratoTrabalhoParametro.h"

namespace staffdesk {

using TR = TnTipoReducaoContratoTrabalho;

namespace {

// Dates, numbers and texts enter the statements below through these helpers, which return SQL
// literals ready to be joined into the text.
std::string Data(pl::TDateTime d) { return pl::DataParaSQL(d); }
std::string Int(int v) { return pl::InteiroParaSQL(v); }
std::string Texto(const std::string& t) { return pl::ValorParaSQL(pl::Variant(t), pl::kTipoCampoTexto); }
// A null field becomes the SQL word null, so a missing value is copied as missing, where IntDe
// would turn the same field into 0. The tipo argument picks how a filled value is written.
std::string Lit(const pl::TField* f, int tipo) { return f->IsNull() ? "null" : pl::ValorParaSQL(f->AsVariant(), tipo); }
// Null gives 0 and a filled field loses its time of day, so day arithmetic such as the leave
// length in ExcluirAfastamentos works on whole days.
pl::TDateTime DataDe(const pl::TField* f) { return f->IsNull() ? 0 : pl::DateOf(f->AsDateTime()); }
int IntDe(const pl::TField* f) { return f->IsNull() ? 0 : f->AsInteger(); }

// Runs passo once per grid row, then puts the grid back on the row it stood on, unless that
// bookmark is no longer valid. A return inside passo skips just that row. If passo throws, the
// walk ends there and the position is not restored.
template <class F>
void PercorrerGrade(pl::TnClientDataSet& g, F&& passo) {
  const pl::TBookmark b = g.GetBookmark();
  for (g.First(); !g.Eof(); g.Next()) passo();
  if (g.BookmarkValid(b)) g.GotoBookmark(b);
}

std::string Percentual(double v) { return pl::FormatFloat("###,###,##0.00", v); }

}  // namespace

// Dates and percentage are read from the screen's items, not from the grid, so the text is the
// same for each contract of the run. A blank or unreadable percentage counts as 0. With
// 01/04/2021, 30/06/2021 and 50, the text runs "de 01/04/2021 a 30/06/2021" and ends with 50
// written to two decimals.
std::string TnMoxDPReducaoContratoTrabalhoParametro::MontarObservacaoAcordo() const {
  return "Acordo de Redução Proporcional de Jornada de " + pl::FormatDateTime("dd/mm/yyyy", DataItem("pDataVigencia")) +
         " a " + pl::FormatDateTime("dd/mm/yyyy", DataItem("pDataFinalVigencia")) + " - " +
         Percentual(pl::StrToFloatDef(pl::Trim(Param("pPercentual")), 0)) + "%";
}

std::string TnMoxDPReducaoContratoTrabalhoParametro::MontarObservacaoProrrogacao(pl::TDateTime inicio) const {
  // The start comes from the caller, because the schedule row keeps its first day, while the end
  // is the one now on the screen. The percentage is that of the row the origin cursor stands on,
  // or 0 when the cursor is empty or the field is null.
  const pl::TnClientDataSet& o = *FCursorDadosReducaoContratoTrabalho;
  const double perc = o.IsEmpty() || o.FieldByName("PERCREDUCAO")->IsNull() ? 0 : o.FieldByName("PERCREDUCAO")->AsFloat();
  return "Acordo de Redução Proporcional de Jornada de " + pl::FormatDateTime("dd/mm/yyyy", inicio) + " a " +
         pl::FormatDateTime("dd/mm/yyyy", DataItem("pDataFinalVigencia")) + " - " + Percentual(perc) + "%";
}

// --- salary and schedule ------------------------------------------------------------

void TnMoxDPReducaoContratoTrabalhoParametro::GravarSalarios() {
  // The mode picks one of three ways: a new agreement merges from the agreement rows, a subsequent
  // reduction writes values taken from the grid and the source cursor, and a return or early end
  // copies an older salary. In an extension or a cancellation nothing is queued, so
  // GravarAjusteBloco can call this for a reduction without testing the mode.
  const TParametros& p = FParametros;
  const std::string motivo = Int(p.CodigoMotivo);
  pl::TnClientDataSet& g = nClientDataSet;
  if (Modo(TR::trInclusao)) {
    // Each merge covers the whole selection in one statement. The filter is on the agreement row
    // R, so these commands must stand in the block after the ones GravarAcordos queues.
    const std::string filtro = MontarFiltroEmpresaContrato("R", true) + MontarFiltroDataAcordo();
    FBlock->AddCommand(pl::Format(TnSQLReducaoContratoTrabalho::MergeUpsertFuncSalario(), {motivo, filtro}));
    FBlock->AddCommand(pl::Format(TnSQLReducaoContratoTrabalho::MergeUpsertFuncSalarioProf(), {filtro}));
    return;
  }
  if (Modo(TR::trReducaoSubsequente)) {
    PercorrerGrade(g, [&] {
      // NaFonte has to come before f is read: it answers false when there is no source cursor and
      // otherwise moves that cursor to this contract. A contract it does not find gets no salary
      // row.
      if (!NaFonte(g.FieldByName("CODIGOEMPRESA")->AsVariant(), g.FieldByName("CODIGOFUNCCONTR")->AsVariant())) return;
      const pl::TnClientDataSet& f = *FCurFuncSalario;
      const double perc = g.FieldByName("PERCREDUCAO")->IsNull() ? 0 : g.FieldByName("PERCREDUCAO")->AsFloat();
      // Start and salary value come from the grid, the remaining salary fields from the source
      // cursor. The reduction is stored as a negative increase: a PERCREDUCAO of 25 goes to
      // PERCAUMENTO as -25, and a null one counts as 0. The closing 1, 1 fill TIPOALTERACAOESOCIAL
      // and SEQ.
      FBlock->AddCommand(
          "INSERT INTO FUNCSALARIO ( CODIGOEMPRESA , CODIGOFUNCCONTR , DATAINICIAL , CODIGOESTRUTSAL , CODIGOTABSAL , "
          "CODIGOMOTIVO , TIPOSALARIO , VALORSAL , COMPLSAL , ANTECSAL , PERCAUMENTO , SALCARNE , DESCRSAL , "
          "TIPOALTERACAOESOCIAL , SEQ ) VALUES (" +
          Int(IntDe(g.FieldByName("CODIGOEMPRESA"))) + ", " + Int(IntDe(g.FieldByName("CODIGOFUNCCONTR"))) + ", " +
          Data(DataDe(g.FieldByName("DATAINICIAL"))) + ", " + Lit(f.FieldByName("CODIGOESTRUTSAL"), pl::kTipoCampoInteiro) +
          ", " + Lit(f.FieldByName("CODIGOTABSAL"), pl::kTipoCampoInteiro) + ", " + motivo + ", " +
          Lit(f.FieldByName("TIPOSALARIO"), pl::kTipoCampoInteiro) + ", " + Lit(g.FieldByName("VALORSAL"), pl::kTipoCampoReal) +
          ", " + Lit(f.FieldByName("COMPLSAL"), pl::kTipoCampoReal) + ", " + Lit(f.FieldByName("ANTECSAL"), pl::kTipoCampoReal) +
          ", " + pl::ValorParaSQL(pl::Variant(-perc), pl::kTipoCampoReal) + ", " +
          Lit(f.FieldByName("SALCARNE"), pl::kTipoCampoReal) + ", " + Lit(f.FieldByName("DESCRSAL"), pl::kTipoCampoTexto) +
          ", 1, 1)");
    });
    return;
  }
  if (!Modo(TR::trRetorno) && !Modo(TR::trEncerramentoAntecipado)) return;
  const bool retorno = Modo(TR::trRetorno);
  PercorrerGrade(g, [&] {
    const std::string e = Int(IntDe(g.FieldByName("CODIGOEMPRESA"))), c = Int(IntDe(g.FieldByName("CODIGOFUNCCONTR")));
    // Ties the copy to the grid row's own agreement. SEQ is part of the condition because one
    // agreement date can hold several rows for a contract. A return looks under the origin
    // agreement's date, an early end under the condition MontarFiltroDataAcordo builds.
    const std::string acordo = "R.CODIGOEMPRESA = " + e + " AND R.CODIGOFUNCCONTR = " + c + " AND R.SEQ = " +
                               Int(IntDe(g.FieldByName("SEQ"))) +
                               (retorno ? " AND R.DATAACORDO = " + Data(p.DataAcordoOrigem) : MontarFiltroDataAcordo());
    // The restored salary starts the day after the agreement ends. A return takes the stored end,
    // so 30/06 gives 01/07. An early end must use the date on the screen, so 15/05 gives 16/05:
    // GravarReducaoVigencia queues its update after this command, and R.DATAFINAL still holds the
    // old end when this one runs.
    const std::string inicio =
        retorno ? "R.DATAFINAL + 1" : "CAST(" + Data(pl::DateOf(p.DataFinalVigencia) + 1) + " AS DATE)";
    // The last salary not written by an agreement, from the day after.
    FBlock->AddCommand(
        "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOMOTIVO, CODIGOESTRUTSAL, "
        "CODIGOTABSAL, TIPOSALARIO, VALORSAL, COMPLSAL, ANTECSAL, PERCAUMENTO, SALCARNE, DESCRSAL, "
        "TIPOALTERACAOESOCIAL, SEQ) SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, " +
        inicio + ", " + motivo +
        ", F.CODIGOESTRUTSAL, F.CODIGOTABSAL, F.TIPOSALARIO, F.VALORSAL, F.COMPLSAL, F.ANTECSAL, F.PERCAUMENTO, "
        "F.SALCARNE, F.DESCRSAL, F.TIPOALTERACAOESOCIAL, F.SEQ FROM FUNCSALARIO F JOIN REDUCAOCONTRATOTRABALHO R ON "
        "R.CODIGOEMPRESA = F.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND " +
        acordo +
        " WHERE F.DATAINICIAL = (SELECT MAX(F2.DATAINICIAL) FROM FUNCSALARIO F2 LEFT JOIN MOTIVO M ON M.CODIGOMOTIVO = "
        "F2.CODIGOMOTIVO WHERE F2.CODIGOEMPRESA = F.CODIGOEMPRESA AND F2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND "
        "COALESCE(M.TIPOALTERACAO, 0) <> 5) AND F.SEQ = (SELECT MAX(F3.SEQ) FROM FUNCSALARIO F3 WHERE "
        "F3.CODIGOEMPRESA = F.CODIGOEMPRESA AND F3.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND F3.DATAINICIAL = "
        "F.DATAINICIAL)");
  });
}

void TnMoxDPReducaoContratoTrabalhoParametro::GravarEscalas() {
  const TParametros& p = FParametros;
  const std::string motivo = Int(p.CodigoMotivo);
  pl::TnClientDataSet& g = nClientDataSet;
  if (Modo(TR::trInclusao)) {
    // One text for every row, the contract bound: the block runs the rows
    // as one prepared statement.
    const std::string sql = pl::Format(TnSQLReducaoContratoTrabalho::MergeUpsertFuncEscala(),
                                       {motivo, ":CODIGOEMPRESA", ":CODIGOFUNCCONTR", MontarFiltroDataAcordo(),
                                        Texto(MontarObservacaoAcordo())});
    // Queues the same text for each grid row and changes only the two bound values. Building them
    // into the text would give every contract a statement of its own.
    PercorrerGrade(g, [&] {
      FBlock->AddCommand(sql, pl::VarArrayOf({IntDe(g.FieldByName("CODIGOEMPRESA")), IntDe(g.FieldByName("CODIGOFUNCCONTR"))}));
    });
    return;
  }
  if (Modo(TR::trReducaoSubsequente)) {
    // Built once before the walk, since it depends on the screen's items and not on the row.
    const std::string obs = Texto(MontarObservacaoAcordo());
    PercorrerGrade(g, [&] {
      // As for the salaries, this both skips contracts missing from the source cursor and places
      // the cursor for the Lit calls below.
      if (!NaFonte(g.FieldByName("CODIGOEMPRESA")->AsVariant(), g.FieldByName("CODIGOFUNCCONTR")->AsVariant())) return;
      const pl::TnClientDataSet& f = *FCurFuncSalario;
      // Start and schedule code come from the grid, the working-time fields from the source
      // cursor, where a null stays null. An empty CODIGOESCALA in the grid is written as 0 by
      // IntDe, not as null. The closing 1 is TIPOALTERACAOESOCIAL.
      FBlock->AddCommand(
          "INSERT INTO FUNCESCALA ( CODIGOEMPRESA , CODIGOFUNCCONTR , DATAINICIAL , CODIGOESCALA , CODIGOMOTIVO , "
          "REGIMEJOR , TIPOJORNADA , DESCRTIPOJORNADA , TIPOADM , TEMPOPARCIAL , OBSERVACAO , TIPOALTERACAOESOCIAL ) "
          "VALUES (" +
          Int(IntDe(g.FieldByName("CODIGOEMPRESA"))) + ", " + Int(IntDe(g.FieldByName("CODIGOFUNCCONTR"))) + ", " +
          Data(DataDe(g.FieldByName("DATAINICIAL"))) + ", " + Int(IntDe(g.FieldByName("CODIGOESCALA"))) + ", " + motivo +
          ", " + Lit(f.FieldByName("REGIMEJOR"), pl::kTipoCampoInteiro) + ", " +
          Lit(f.FieldByName("TIPOJORNADA"), pl::kTipoCampoInteiro) + ", " +
          Lit(f.FieldByName("DESCRTIPOJORNADA"), pl::kTipoCampoTexto) + ", " +
          Lit(f.FieldByName("TIPOADM"), pl::kTipoCampoInteiro) + ", " +
          Lit(f.FieldByName("TEMPOPARCIAL"), pl::kTipoCampoInteiro) + ", " + obs + ", 1)");
    });
    return;
  }
  if (!Modo(TR::trRetorno) && !Modo(TR::trEncerramentoAntecipado)) return;
  const bool retorno = Modo(TR::trRetorno);
  PercorrerGrade(g, [&] {
    const std::string e = Int(IntDe(g.FieldByName("CODIGOEMPRESA"))), c = Int(IntDe(g.FieldByName("CODIGOFUNCCONTR")));
    const std::string acordo = "R.CODIGOEMPRESA = " + e + " AND R.CODIGOFUNCCONTR = " + c + " AND R.SEQ = " +
                               Int(IntDe(g.FieldByName("SEQ"))) +
                               (retorno ? " AND R.DATAACORDO = " + Data(p.DataAcordoOrigem) : MontarFiltroDataAcordo());
    // Same rule as in GravarSalarios, so that the restored schedule and the restored salary start
    // on the same day.
    const std::string inicio =
        retorno ? "R.DATAFINAL + 1" : "CAST(" + Data(pl::DateOf(p.DataFinalVigencia) + 1) + " AS DATE)";
    // Copies the latest schedule whose reason is not of type 5, the type that marks histories
    // written by an agreement. The LEFT JOIN with COALESCE keeps rows that have no reason or no
    // type: they count as 0 and remain candidates. With an inner join, a schedule stored without a
    // reason could not be restored.
    FBlock->AddCommand(
        "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOMOTIVO, CODIGOESCALA, REGIMEJOR, "
        "TIPOJORNADA, DESCRTIPOJORNADA, TIPOADM, OBSERVACAO, TEMPOPARCIAL, TIPOALTERACAOESOCIAL) SELECT "
        "F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, " +
        inicio + ", " + motivo +
        ", F.CODIGOESCALA, F.REGIMEJOR, F.TIPOJORNADA, F.DESCRTIPOJORNADA, F.TIPOADM, F.OBSERVACAO, F.TEMPOPARCIAL, "
        "F.TIPOALTERACAOESOCIAL FROM FUNCESCALA F JOIN REDUCAOCONTRATOTRABALHO R ON R.CODIGOEMPRESA = F.CODIGOEMPRESA "
        "AND R.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND " +
        acordo +
        " WHERE F.DATAINICIAL = (SELECT MAX(F2.DATAINICIAL) FROM FUNCESCALA F2 LEFT JOIN MOTIVO M ON M.CODIGOMOTIVO = "
        "F2.CODIGOMOTIVO WHERE F2.CODIGOEMPRESA = F.CODIGOEMPRESA AND F2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND "
        "COALESCE(M.TIPOALTERACAO, 0) <> 5)");
  });
}

void TnMoxDPReducaoContratoTrabalhoParametro::AtualizarObservacaoEscala() {
  // Finds, per contract of the origin agreement, the latest type 5 schedule starting no later than
  // the agreement's end. The query runs at once, while the block's changes are still waiting, so
  // R.DATAFINAL is the end as stored before this run.
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAINICIAL FROM REDUCAOCONTRATOTRABALHO R JOIN "
      "FUNCESCALA F ON F.CODIGOEMPRESA = R.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR WHERE "
      "R.DATAACORDO = " +
      Data(FParametros.DataAcordoOrigem) +
      " AND F.DATAINICIAL = (SELECT MAX(F2.DATAINICIAL) FROM FUNCESCALA F2 JOIN MOTIVO M ON M.CODIGOMOTIVO = "
      "F2.CODIGOMOTIVO AND M.TIPOALTERACAO = 5 WHERE F2.CODIGOEMPRESA = R.CODIGOEMPRESA AND F2.CODIGOFUNCCONTR = "
      "R.CODIGOFUNCCONTR AND F2.DATAINICIAL <= R.DATAFINAL)" +
      MontarFiltroEmpresaContrato("R", true) + " ORDER BY 1, 2, 3");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // The selection filter can bring contracts that are not in the grid; those keep their text.
    if (!NaGrade(ds->FieldByName("CODIGOEMPRESA")->AsVariant(), ds->FieldByName("CODIGOFUNCCONTR")->AsVariant())) continue;
    const pl::TDateTime inicio = DataDe(ds->FieldByName("DATAINICIAL"));
    // Only the observation changes. The schedule's own start is both part of the key and the first
    // date of the new text, so the row stays in place and just shows the new end.
    FBlock->AddCommand(pl::Format(
        "UPDATE FUNCESCALA SET OBSERVACAO = %0:s WHERE CODIGOEMPRESA = %1:s AND CODIGOFUNCCONTR = %2:s AND DATAINICIAL "
        "= %3:s ",
        {Texto(MontarObservacaoProrrogacao(inicio)), Int(ds->FieldByName("CODIGOEMPRESA")->AsInteger()),
         Int(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger()), Data(inicio)}));
  }
}

void TnMoxDPReducaoContratoTrabalhoParametro::GravarEstabilidade() {
  const TParametros& p = FParametros;
  // One merge serves the whole selection. The number of months and the reason come from the
  // parameters, while the start is read from the screen's item.
  FBlock->AddCommand(pl::Format(
      TnSQLReducaoContratoTrabalho::MergeUpsertFuncEstabil(),
      {Int(p.CodigoEstabil), Int(p.CodigoMotivo), Int(p.NumeroMeses), Data(DataItem("pDataVigencia")),
       MontarFiltroEmpresaContrato("R", true) + MontarFiltroDataAcordo()}));
}

void TnMoxDPReducaoContratoTrabalhoParametro::ExcluirHistorico(const char* tabela) {
  // The name is joined into the text as it comes, so it must be a table with company, contract,
  // DATAINICIAL and CODIGOMOTIVO columns, as the three names passed by GravarAjusteBloco are used.
  const std::string t = tabela;
  // Picks only rows that start on the same day as a row of the origin agreement and whose reason
  // is of type 5. A salary or schedule entered for another reason is therefore left alone, even if
  // it starts on that day.
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL FROM " + t +
      " T JOIN REDUCAOCONTRATOTRABALHO R ON R.CODIGOEMPRESA = T.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = "
      "T.CODIGOFUNCCONTR AND R.DATAINICIAL = T.DATAINICIAL JOIN MOTIVO M ON M.CODIGOMOTIVO = T.CODIGOMOTIVO AND "
      "M.TIPOALTERACAO = 5 WHERE R.DATAACORDO = " +
      Data(FParametros.DataAcordoOrigem) + MontarFiltroEmpresaContrato("R", true) + " ORDER BY 1, 2, 3");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (!NaGrade(ds->FieldByName("CODIGOEMPRESA")->AsVariant(), ds->FieldByName("CODIGOFUNCCONTR")->AsVariant())) continue;
    FBlock->AddCommand(pl::Format("DELETE FROM " + t + " WHERE CODIGOEMPRESA = %0:s AND CODIGOFUNCCONTR = %1:s AND DATAINICIAL = %2:s",
                                  {Int(ds->FieldByName("CODIGOEMPRESA")->AsInteger()),
                                   Int(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger()),
                                   Data(DataDe(ds->FieldByName("DATAINICIAL")))}));
  }
}

// --- leaves and acquisition periods ---------------------------------------------------

std::unique_ptr<pl::TnClientDataSet> TnMoxDPReducaoContratoTrabalhoParametro::LocalizarAfastamentosAcordo() const {
  // The same selection is applied twice, under alias RCT for the latest start of the origin
  // agreement and under A for the leaves. A leave qualifies when it begins on that start and its
  // situation has AFASTAMENTOESOCIAL '37'. PERDEFERIAS comes along so that callers can decide
  // about the acquisition period without another query.
  std::string sub = MontarFiltroEmpresaContrato("RCT", true);
  return pl::ExecutarSQL(
      "SELECT DISTINCT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST, A.DATATERMINO, A.SEQ, S.PERDEFERIAS FROM "
      "AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT JOIN REDUCAOCONTRATOTRABALHO R ON R.CODIGOEMPRESA = "
      "A.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR AND R.DATAACORDO = " +
      Data(FParametros.DataAcordoOrigem) +
      " AND R.DATAINICIAL = A.DATAAFAST WHERE A.DATAAFAST = (SELECT DISTINCT MAX(RCT.DATAINICIAL) FROM "
      "REDUCAOCONTRATOTRABALHO RCT WHERE RCT.DATAACORDO = " +
      Data(FParametros.DataAcordoOrigem) + sub + ") AND S.AFASTAMENTOESOCIAL = '37'" +
      MontarFiltroEmpresaContrato("A", true) + " ORDER BY 1, 2, 3");
}

void TnMoxDPReducaoContratoTrabalhoParametro::GravarAfastamentos() {
  // A new or extended suspension uses the situation chosen on the screen to decide whether periods
  // move. In an early end that decision is made leave by leave inside AjustarPeriodosAquisitivos.
  // The other modes queue nothing here; a cancellation goes through ExcluirAfastamentos.
  if (Modo(TR::trInclusao) || Modo(TR::trProrrogacao)) {
    GravarMergeAfastamento();
    if (TnAltPeriodoAquiAcrescAfast::VerificaSituacaoAfastAlteraPeriodo(FParametros.CodigoSit))
      AjustarPeriodosAquisitivos();
  }
  if (Modo(TR::trEncerramentoAntecipado)) {
    GravarFimAfastamento();
    AjustarPeriodosAquisitivos();
  }
}

void TnMoxDPReducaoContratoTrabalhoParametro::GravarMergeAfastamento() {
  FBlock->AddCommand(pl::Format(TnSQLReducaoContratoTrabalho::MergeUpsertAfastamento(),
                                {Int(FParametros.CodigoSit), MontarFiltroEmpresaContrato("R", true) + MontarFiltroDataAcordo()}));
}

void TnMoxDPReducaoContratoTrabalhoParametro::GravarFimAfastamento() {
  // Ends the leaves already stored on the new last day instead of writing new ones. Leaves of
  // contracts outside the grid keep their end.
  auto ds = LocalizarAfastamentosAcordo();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (!NaGrade(ds->FieldByName("CODIGOEMPRESA")->AsVariant(), ds->FieldByName("CODIGOFUNCCONTR")->AsVariant())) continue;
    FBlock->AddCommand(pl::Format(
        "UPDATE AFASTAMENTO SET DATATERMINO = %0:s, ENVIARDATATERMINOESOCIAL = '1' WHERE CODIGOEMPRESA = %1:s AND "
        "CODIGOFUNCCONTR = %2:s AND DATAAFAST = %3:s AND SEQ = %4:s",
        {Data(FParametros.DataFinalVigencia), Texto(ds->FieldByName("CODIGOEMPRESA")->AsString()),
         Texto(ds->FieldByName("CODIGOFUNCCONTR")->AsString()), Data(DataDe(ds->FieldByName("DATAAFAST"))),
         Int(ds->FieldByName("SEQ")->AsInteger())}));
  }
}

// Modes 1 and 2 add the grid's days to the open period that holds the
// agreement start. An early end gives back the days no longer suspended:
// decided by the agreement leave's own situation, the period looked up at
// the leave's first day, as a cancellation does.
void TnMoxDPReducaoContratoTrabalhoParametro::AjustarPeriodosAquisitivos() {
  TnAltPeriodoAquiAcrescAfast& pa = *FPeriodoAquiAcrescAfast;
  pl::TnClientDataSet& g = nClientDataSet;
  // One helper object serves all contracts, so it is emptied before each use; otherwise values of
  // the previous contract could remain. The days travel in DiasServMilitar. The helper decides
  // whether the period has to change, and only then are its commands queued. The dataset passed in
  // must stand on the period's row.
  auto ajustar = [&](const pl::TnClientDataSet& per, int dias, TnOperacaoAltPeriodoAquis op) {
    pa.Limpar();
    pa.CodigoEmpresa = per.FieldByName("CODIGOEMPRESA")->AsInteger();
    pa.CodigoFuncContr = per.FieldByName("CODIGOFUNCCONTR")->AsInteger();
    pa.PeriodAquisiInicio = DataDe(per.FieldByName("DATAINICIAL"));
    pa.PeriodAquisiFim = DataDe(per.FieldByName("DATAFINAL"));
    pa.DiasServMilitar = dias;
    pa.Operacao = op;
    if (pa.VerificarDeveAjustarPeriodo())
      for (const auto& c : pa.ListaComandos()) FBlock->AddCommand(c);
  };
  if (Modo(TR::trEncerramentoAntecipado)) {
    auto af = LocalizarAfastamentosAcordo();
    for (af->First(); !af->Eof(); af->Next()) {
      if (!TnAltPeriodoAquiAcrescAfast::PerdeFeriasEhAlteraPeriodo(IntDe(af->FieldByName("PERDEFERIAS")))) continue;
      // Besides filtering, this moves the grid to the leave's contract, and the DURACAO passed to
      // ajustar below is read from that row.
      if (!NaGrade(af->FieldByName("CODIGOEMPRESA")->AsVariant(), af->FieldByName("CODIGOFUNCCONTR")->AsVariant())) continue;
      // The filter text carries its own placeholders, filled together with the date: %0 is the
      // leave's first day, %1 the company and %2 the contract.
      auto per = pl::ExecutarSQL(pl::Format(
          TnAltPeriodoAquiAcrescAfast::PegarSQLPeriodoAquisitivoAberto("AND PA.CODIGOEMPRESA = %1:s AND PA.CODIGOFUNCCONTR = %2:s "),
          {Data(DataDe(af->FieldByName("DATAAFAST"))), Int(af->FieldByName("CODIGOEMPRESA")->AsInteger()),
           Int(af->FieldByName("CODIGOFUNCCONTR")->AsInteger())}));
      // Without an open period there is nothing to give days back to.
      if (per->IsEmpty()) continue;
      ajustar(*per, IntDe(g.FieldByName("DURACAO")), tpaReduzir);
    }
    return;
  }
  // Here one query fetches the open periods of the whole selection at the agreement start, so the
  // date is the only value left to fill in.
  auto per = pl::ExecutarSQL(pl::Format(
      TnAltPeriodoAquiAcrescAfast::PegarSQLPeriodoAquisitivoAberto(MontarFiltroEmpresaContrato("PA", true)),
      {Data(FParametros.DataVigencia)}));
  for (per->First(); !per->Eof(); per->Next()) {
    // Must stay before the next line, which reads DURACAO from the row found here.
    if (!NaGrade(per->FieldByName("CODIGOEMPRESA")->AsVariant(), per->FieldByName("CODIGOFUNCCONTR")->AsVariant())) continue;
    ajustar(*per, IntDe(g.FieldByName("DURACAO")), tpaAcrescentar);
  }
}

void TnMoxDPReducaoContratoTrabalhoParametro::ExcluirAfastamentos() {
  auto af = LocalizarAfastamentosAcordo();
  TnAltPeriodoAquiAcrescAfast& pa = *FPeriodoAquiAcrescAfast;
  for (af->First(); !af->Eof(); af->Next()) {
    if (!NaGrade(af->FieldByName("CODIGOEMPRESA")->AsVariant(), af->FieldByName("CODIGOFUNCCONTR")->AsVariant())) continue;
    const pl::TDateTime inicio = DataDe(af->FieldByName("DATAAFAST"));
    if (TnAltPeriodoAquiAcrescAfast::PerdeFeriasEhAlteraPeriodo(IntDe(af->FieldByName("PERDEFERIAS")))) {
      // Both ends count: a leave from 01/04 to 30/04 is 29 days apart plus 1, so 30 days are taken
      // back.
      const int dias = static_cast<int>(DataDe(af->FieldByName("DATATERMINO")) - inicio) + 1;
      auto per = pl::ExecutarSQL(pl::Format(
          TnAltPeriodoAquiAcrescAfast::PegarSQLPeriodoAquisitivoAberto("AND PA.CODIGOEMPRESA = %1:s AND PA.CODIGOFUNCCONTR = %2:s "),
          {Data(inicio), Int(af->FieldByName("CODIGOEMPRESA")->AsInteger()), Int(af->FieldByName("CODIGOFUNCCONTR")->AsInteger())}));
      // Only the first period returned is adjusted. With none open, the leave is still deleted
      // below.
      if (!per->IsEmpty()) {
        per->First();
        pa.Limpar();
        pa.CodigoEmpresa = per->FieldByName("CODIGOEMPRESA")->AsInteger();
        pa.CodigoFuncContr = per->FieldByName("CODIGOFUNCCONTR")->AsInteger();
        pa.PeriodAquisiInicio = DataDe(per->FieldByName("DATAINICIAL"));
        pa.PeriodAquisiFim = DataDe(per->FieldByName("DATAFINAL"));
        pa.DiasServMilitar = dias;
        pa.Operacao = tpaReduzir;
        if (pa.VerificarDeveAjustarPeriodo())
          for (const auto& c : pa.ListaComandos()) FBlock->AddCommand(c);
      }
    }
    // The delete is queued for leaves that move no period as well. SEQ is part of the key, so
    // another leave of the same contract starting that day remains.
    FBlock->AddCommand(pl::Format(
        "DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = %1:s AND CODIGOFUNCCONTR = %2:s AND DATAAFAST = %3:s AND SEQ = %4:s",
        {"", Texto(af->FieldByName("CODIGOEMPRESA")->AsString()), Texto(af->FieldByName("CODIGOFUNCCONTR")->AsString()),
         Data(inicio), Int(af->FieldByName("SEQ")->AsInteger())}));
  }
}

}  // namespace staffdesk
