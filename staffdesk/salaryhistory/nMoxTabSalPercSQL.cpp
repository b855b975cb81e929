/*
 * Builds the SQL text for salary adjustments: the draft batches in REAJUSTESALCONF, the salary
 * rows in FUNCSALARIO and the class values in FUNCSALARIOPROF. Nothing is run here; the callers
 * execute the text and bind its parameters. The three generation queries describe their
 * differences in a Selecao, and Uniao joins a branch for contracts without class values to one for
 * teachers. Filters arrive as finished text that is appended to a WHERE clause, so they must use
 * the table aliases of the query that takes them. Parameters of the batch statements are matched
 * by position, so their order is shared with the callers.
 */
#include "staffdesk/salaryhistory/nMoxTabSalPercSQL.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/SqlFiltros.h"

using namespace pl;

namespace staffdesk {

namespace {

std::string D(TDateTime d) { return DataParaSQL(d); }
std::string I(int v) { return IntToStr(v); }
// Writes the field's current value as a literal of its own type.
std::string V(const TnClientDataSet& ds, std::string_view campo) { return ValorParaSQL(ds.FieldByName(campo)->AsVariant()); }
// An absent column counts the same as an empty one and gives 0, so rows of different shapes, from
// a grid or from a query, can be passed to the same method.
int Int(const TnClientDataSet& ds, std::string_view campo) {
  const TField* f = ds.FindField(campo);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}
// A date column of the row, NULL when empty.
std::string Data(const TnClientDataSet& ds, std::string_view campo) {
  // Zero and negative dates both count as empty here.
  const TField* f = ds.FieldByName(campo);
  return f->IsNull() || f->AsDateTime() <= 0 ? "NULL" : D(f->AsDateTime());
}

// A date value as a literal, NULL when empty or the zero date (as a bound
// value is written).
std::string DataOuNulo(const Variant& v) {
  if (v.IsClear()) return "NULL";
  // Only the exact zero date turns into NULL; a negative one is still written as a date, unlike in
  // Data.
  const TDateTime d = v.AsDateTime();
  return d == 0 ? "NULL" : D(d);
}

// The row of a dated history table current at a date (op "<=" or "<").
std::string Atual(std::string_view alias, std::string_view tabela, std::string_view coluna, std::string_view op,
                  std::string_view data) {
  // The subquery is tied to the alias F, so the outer query must call its contract table F. With
  // rows of 01/01 and 01/03 and the date 01/03, "<=" picks 01/03 and "<" picks 01/01. A contract
  // with no row by then gets a NULL maximum, matches nothing and drops out of an inner join.
  const std::string a(alias), t(tabela), c(coluna);
  return " AND " + a + "." + c + " = (SELECT MAX(X" + a + "." + c + ") FROM " + t + " X" + a + " WHERE X" + a +
         ".CODIGOEMPRESA = F.CODIGOEMPRESA AND X" + a + ".CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND X" + a + "." + c +
         " " + std::string(op) + " " + std::string(data) + ")";
}

// One date may hold several salary rows numbered by SEQ, and the highest is the one in force. The
// text refers to the alias FS of the outer query.
std::string UltimaSeq() {
  return " AND FS.SEQ = (SELECT MAX(FSQ.SEQ) FROM FUNCSALARIO FSQ WHERE FSQ.DATAINICIAL = FS.DATAINICIAL "
         "AND FSQ.CODIGOEMPRESA = FS.CODIGOEMPRESA AND FSQ.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR)";
}

// What sets one generation query apart from another. Ramo reads it for both branches, so a new
// kind of selection needs only other values here and not another copy of the joins.
struct Selecao {
  std::string extras;        // columns after TIPOSALARIO
  std::string opSalario[2];  // salary row current at d: branch without / with class types
  std::string opLocal;       // FUNCLOCAL current at d
  bool seqNoJoin = false;    // latest sequence inside the FS join (else in the WHERE)
  // An operator followed by a value, such as " < 1500.5". It is applied to VALORSAL in the branch
  // without class types and to VALORAULA in the teachers' branch.
  std::string condicao;      // salary condition ("" none)
  // Moves only the dismissal limit to the first day of the month; the dates of the other tables
  // still use d.
  bool primeiroDiaMes = false;
};

// Builds one half of the union. The joins to location, union, job and schedule are inner ones, so
// a contract lacking any of these at the date is not selected at all.
std::string Ramo(const Selecao& s, bool professor, TDateTime d, TDateTime di, TDateTime df, std::string_view filtro) {
  // With the flag set and d at 15/05 the limit is 01/05, so a contract dismissed on 10/05 is still
  // listed; without the flag it is left out.
  const std::string dd = D(s.primeiroDiaMes ? StartOfTheMonth(d) : d);
  std::string sql = "SELECT FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.VALORSAL, FS.COMPLSAL, "
                    "FS.ANTECSAL, FS.SALCARNE, FS.TIPOSALARIO" + s.extras + ", FL.CODIGOESTAB, FL.CLASSIFORGAN, ";
  // Both branches must give the same number of columns with matching types for the UNION, so the
  // branch without class types fills these three with typed NULLs.
  sql += professor ? "FSP.CODIGOPROFTIPOAULA, PTA.DESCRPROFTIPOAULA, FSP.VALORAULA "
                   : "CAST(NULL AS INTEGER) AS CODIGOPROFTIPOAULA, CAST(NULL AS VARCHAR(100)) AS DESCRPROFTIPOAULA, "
                     "CAST(NULL AS NUMERIC) AS VALORAULA ";
  // The two branches may use different operators, hence the pair indexed by branch.
  sql += " FROM FUNCCONTRATO F JOIN FUNCSALARIO FS ON FS.CODIGOEMPRESA = F.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = "
         "F.CODIGOFUNCCONTR" + Atual("FS", "FUNCSALARIO", "DATAINICIAL", s.opSalario[professor ? 1 : 0], D(d));
  if (s.seqNoJoin) sql += UltimaSeq();
  // Teachers are not tested by their salary here; their condition looks at the class values
  // further down.
  if (!s.condicao.empty() && !professor) sql += "    AND FS.VALORSAL " + s.condicao;
  sql += " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = F.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR" +
         Atual("FL", "FUNCLOCAL", "DATATRANSF", s.opLocal, D(d)) +
         " JOIN FUNCSINDICATO FSI ON FSI.CODIGOEMPRESA = F.CODIGOEMPRESA AND FSI.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR" +
         Atual("FSI", "FUNCSINDICATO", "DATAINICIAL", "<=", D(d)) +
         " JOIN FUNCCARGO FC ON FC.CODIGOEMPRESA = F.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR" +
         Atual("FC", "FUNCCARGO", "DATAINICIAL", "<=", D(d)) +
         " JOIN FUNCESCALA FE ON FE.CODIGOEMPRESA = F.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR" +
         Atual("FE", "FUNCESCALA", "DATAINICIAL", "<=", D(d));
  if (professor) {
    // FSPF finds the teachers with at least one class value meeting the condition, and FSP then
    // brings all of their class values at that date. With "< 20" and values of 15 and 25 both rows
    // come out, and the caller decides on each. A teacher with two matching values produces
    // repeated rows, which the UNION removes.
    if (!s.condicao.empty())
      sql += " JOIN (SELECT FSPS.CODIGOEMPRESA, FSPS.CODIGOFUNCCONTR, FSPS.DATAINICIAL FROM FUNCSALARIOPROF FSPS "
             "WHERE FSPS.VALORAULA " + s.condicao + ") FSPF ON FSPF.CODIGOEMPRESA = FS.CODIGOEMPRESA AND "
             "FSPF.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND FSPF.DATAINICIAL = FS.DATAINICIAL"
             " JOIN FUNCSALARIOPROF FSP ON FSP.CODIGOEMPRESA = FSPF.CODIGOEMPRESA AND FSP.CODIGOFUNCCONTR = "
             "FSPF.CODIGOFUNCCONTR AND FSP.DATAINICIAL = FSPF.DATAINICIAL";
    else
      sql += " JOIN FUNCSALARIOPROF FSP ON FSP.CODIGOEMPRESA = FS.CODIGOEMPRESA AND FSP.CODIGOFUNCCONTR = "
             "FS.CODIGOFUNCCONTR AND FSP.DATAINICIAL = FS.DATAINICIAL";
    // A class value counts only while its type is assigned to the contract: an assignment that
    // ended before d is left out, and one ending on d or later stays.
    sql += " JOIN PROFTIPOAULA PTA ON PTA.CODIGOPROFTIPOAULA = FSP.CODIGOPROFTIPOAULA"
           " JOIN FUNCCONTRATOPROF FCP ON FCP.CODIGOEMPRESA = F.CODIGOEMPRESA AND FCP.CODIGOFUNCCONTR = "
           "F.CODIGOFUNCCONTR AND FCP.CODIGOPROFTIPOAULA = FSP.CODIGOPROFTIPOAULA AND (FCP.DATAFINAL IS NULL OR "
           "FCP.DATAFINAL >= " + D(d) + ")";
  }
  // BETWEEN includes both admission limits. A contract without a dismissal date is still running
  // and passes.
  sql += " WHERE (F.DATAADM BETWEEN " + D(di) + " AND " + D(df) + ") AND (F.DATADEM IS NULL OR F.DATADEM >= " + dd + ")";
  // A salary row with class values at its date belongs to the teachers' branch only, so the same
  // salary row never appears in both halves.
  if (!professor)
    sql += " AND NOT EXISTS (SELECT 1 FROM FUNCSALARIOPROF FSN WHERE FSN.CODIGOEMPRESA = FS.CODIGOEMPRESA AND "
           "FSN.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND FSN.DATAINICIAL = FS.DATAINICIAL)";
  // The joins are inner, so the sequence test selects the same rows here as in the join; it must
  // only appear in one of the two places.
  if (!s.seqNoJoin) sql += UltimaSeq();
  if (professor && !s.condicao.empty())
    sql += " AND ((FSP.CODIGOPROFTIPOAULA IS NULL AND FS.VALORSAL " + s.condicao +
           ") OR (FSP.CODIGOPROFTIPOAULA IS NOT NULL))";
  // The caller's filter goes last and brings its own leading AND.
  sql += " " + std::string(filtro);
  return sql;
}

// UNION without ALL drops repeated rows, which the teachers' branch relies on when it has a
// condition. The order by company, contract and date is needed by the generation, which counts per
// company and recognizes a new contract by comparing it with the previous row.
std::string Uniao(const Selecao& s, TDateTime d, TDateTime di, TDateTime df, std::string_view filtro) {
  return Ramo(s, false, d, di, df, filtro) + " UNION " + Ramo(s, true, d, di, df, filtro) + " ORDER BY 1, 2, 3";
}

}  // namespace

// --- draft batches ---------------------------------------------------------------------------

std::string TnMoxTabSalPercSQL::ConsultarMaxCodigoReajusteSalConf() {
  // On an empty table this returns one row holding NULL, not an empty result.
  return "SELECT MAX(CODIGOREAJUSTESALCONF) CODIGOREAJUSTESALCONF   FROM REAJUSTESALCONF";
}

// Finds the batches already drafted at the date outside any agreement, which are stored with
// CODIGOSINDDISSIDIO 0 and not with NULL. The filter is appended inside the WHERE and needs its
// own AND.
std::string TnMoxTabSalPercSQL::ConsultarEmpresaReajusteSalConf(std::string_view filtroEmpresa, TDateTime dataInicial) {
  return "SELECT DISTINCT CODIGOSINDDISSIDIO, CODIGOEMPRESA, CODIGOREAJUSTESALCONF   FROM REAJUSTESALCONF  WHERE "
         "DATAINICIAL = " + D(dataInicial) + " " + std::string(filtroEmpresa) + "   AND CODIGOSINDDISSIDIO = 0 ";
}

std::string TnMoxTabSalPercSQL::ConsultarEmpresaReajusteSalConfDissidio(std::string_view filtroEmpresa, int dissidio,
                                                                        TDateTime dataInicial) {
  // The same columns as the query without an agreement, so a caller can read either result alike.
  return "SELECT DISTINCT CODIGOSINDDISSIDIO, CODIGOEMPRESA, CODIGOREAJUSTESALCONF   FROM REAJUSTESALCONF  WHERE "
         "CODIGOSINDDISSIDIO = " + I(dissidio) + "   AND DATAINICIAL = " + D(dataInicial) + " " +
         std::string(filtroEmpresa);
}

std::string TnMoxTabSalPercSQL::ConsultarReajusteSalConf(int dissidio, int lote, std::string_view empresas) {
  // Firebird finds the schedule in force and the latest sequence of a draft
  // faster as the rows with no later one; PostgreSQL plans the MAX better
  // while the batch just written has no statistics.
  const bool fb = !nDMConexao() || nDMConexao()->PegarTipoCon() != TTipoCon::PostgreSQL;
  // Part of the ON clause of an outer join, so a draft row without a schedule is kept with an
  // empty workload. With schedules of 01/01, 01/04 and 01/07 and a draft of 01/05, both forms pick
  // 01/04: 01/07 is too late and 01/01 has a later one before it.
  const std::string escala =
      fb ? "   AND FE.DATAINICIAL <= R.DATAINICIAL AND NOT EXISTS (SELECT 1 FROM FUNCESCALA FE2 WHERE "
           "FE2.CODIGOEMPRESA = FE.CODIGOEMPRESA AND FE2.CODIGOFUNCCONTR = FE.CODIGOFUNCCONTR AND FE2.DATAINICIAL > "
           "FE.DATAINICIAL AND FE2.DATAINICIAL <= R.DATAINICIAL) "
         : "   AND FE.DATAINICIAL = (SELECT MAX(FE2.DATAINICIAL) FROM FUNCESCALA FE2 WHERE FE2.CODIGOEMPRESA = "
           "R.CODIGOEMPRESA AND FE2.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND FE2.DATAINICIAL <= R.DATAINICIAL) ";
  // Both forms keep the row with the highest sequence of the contract at the date. The comparison
  // runs over every batch with the same agreement number, not only the one being listed. Rows that
  // share the highest sequence, such as the class types of a teacher, all stay.
  const std::string sequencia =
      fb ? "   AND NOT EXISTS (SELECT 1 FROM REAJUSTESALCONF R2 WHERE R2.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
           "R2.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND R2.DATAINICIAL = R.DATAINICIAL AND R2.CODIGOSINDDISSIDIO = " +
               I(dissidio) + " AND R2.SEQFUNCSALARIO > R.SEQFUNCSALARIO) "
         : "   AND R.SEQFUNCSALARIO = (SELECT MAX(R2.SEQFUNCSALARIO) FROM REAJUSTESALCONF R2 WHERE R2.DATAINICIAL = "
           "R.DATAINICIAL AND R2.CODIGOEMPRESA = R.CODIGOEMPRESA AND R2.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND "
           "R2.CODIGOSINDDISSIDIO = " + I(dissidio) + ") ";
  // The joined tables only add names and descriptions, so a draft row stays visible even if one of
  // them has no match. The WHERE clause narrows on R alone, which keeps the outer joins from
  // turning into inner ones.
  return "SELECT R.CODIGOSINDDISSIDIO, R.CODIGOREAJUSTESALCONF, R.CODIGOEMPRESA, R.CODIGOESTAB, R.CODIGOFUNCCONTR, "
         "FP.NOMEFUNC, F.DATAADM, R.DATAINICIAL, R.TIPOSALARIO, R.SALARIOANTERIOR, R.ANTECIPACAOANTERIOR, "
         "R.COMPLEMENTOANTERIOR, R.PERCENTUAL, R.SALARIOATUAL, R.ANTECIPACAOATUAL, R.COMPLEMENTOATUAL, "
         "R.CODIGOPROFTIPOAULA, R.ORIGEMDADO, R.CODIGOUSUARIO, R.CODIGOMOTIVO, R.EFETIVARREAJUSTE, R.SEQFUNCSALARIO, "
         "R.DATAEFEITO, E.CARGAHORMENSAL, F.DATADEM, PTA.DESCRPROFTIPOAULA "
         "  FROM REAJUSTESALCONF R "
         // Outer joins keep the batch's rows first: the draft rows lead the plan.
         "  LEFT JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = R.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
         "  LEFT JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
         "  LEFT JOIN FUNCESCALA FE ON FE.CODIGOEMPRESA = R.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR " +
         escala +
         "  LEFT JOIN ESCALA E ON E.CODIGOESCALA = FE.CODIGOESCALA "
         "  LEFT JOIN PROFTIPOAULA PTA ON PTA.CODIGOPROFTIPOAULA = R.CODIGOPROFTIPOAULA "
         " WHERE R.CODIGOREAJUSTESALCONF = " + I(lote) + FilterInterval("R.CODIGOEMPRESA", Trim(empresas)) +
         " AND R.CODIGOSINDDISSIDIO = " + I(dissidio) + sequencia +
         " ORDER BY 1, 2, 3, 4 ";
}

// Writes one draft row with every value as a literal. The previous salary, advance and complement
// come from the row that was read, and the new ones from the arguments. An absent establishment or
// class type is stored as 0.
std::string TnMoxTabSalPercSQL::InsertReajusteSalConf(int dissidio, int lote, int usuario, int motivo,
                                                      TDateTime dataInicial, double percentual, double salario,
                                                      double antecipacao, double complemento, int origemDado, int seq,
                                                      const Variant& dataEfeito, const TnClientDataSet& o, int efetivar) {
  // A missing effect date and a zero or negative one are all stored as NULL.
  const bool semEfeito = dataEfeito.IsClear() || dataEfeito.AsDateTime() <= 0;
  return "INSERT INTO REAJUSTESALCONF (CODIGOSINDDISSIDIO, CODIGOREAJUSTESALCONF, CODIGOEMPRESA, CODIGOESTAB, "
         "CODIGOFUNCCONTR, DATAINICIAL, TIPOSALARIO, SALARIOANTERIOR, ANTECIPACAOANTERIOR, COMPLEMENTOANTERIOR, "
         "PERCENTUAL, SALARIOATUAL, ANTECIPACAOATUAL, COMPLEMENTOATUAL, CODIGOPROFTIPOAULA, ORIGEMDADO, CODIGOUSUARIO, "
         "CODIGOMOTIVO, EFETIVARREAJUSTE, SEQFUNCSALARIO, DATAEFEITO) VALUES (" +
         I(dissidio) + ", " + I(lote) + ", " + I(Int(o, "CODIGOEMPRESA")) + ", " + I(Int(o, "CODIGOESTAB")) + ", " +
         I(Int(o, "CODIGOFUNCCONTR")) + ", " + D(dataInicial) + ", " + I(Int(o, "TIPOSALARIO")) + ", " +
         V(o, "VALORSAL") + ", " + V(o, "ANTECSAL") + ", " + V(o, "COMPLSAL") + ", " + ValorParaSQL(percentual) + ", " +
         ValorParaSQL(salario) + ", " + ValorParaSQL(antecipacao) + ", " + ValorParaSQL(complemento) + ", " +
         I(Int(o, "CODIGOPROFTIPOAULA")) + ", " + I(origemDado) + ", " + I(usuario) + ", " + I(motivo) + ", " +
         I(efetivar) + ", " + I(seq) + ", " + (semEfeito ? "NULL" : D(dataEfeito.AsDateTime())) + ")";
}

// The form with parameters for many rows. The 21 parameters stand in the same order as the values
// that GravarRascunhoLinha collects. The casts give the dates a definite type even when the bound
// value is NULL.
std::string TnMoxTabSalPercSQL::InsertReajusteSalConfLote() {
  return "INSERT INTO REAJUSTESALCONF (CODIGOSINDDISSIDIO, CODIGOREAJUSTESALCONF, CODIGOEMPRESA, CODIGOESTAB, "
         "CODIGOFUNCCONTR, DATAINICIAL, TIPOSALARIO, SALARIOANTERIOR, ANTECIPACAOANTERIOR, COMPLEMENTOANTERIOR, "
         "PERCENTUAL, SALARIOATUAL, ANTECIPACAOATUAL, COMPLEMENTOATUAL, CODIGOPROFTIPOAULA, ORIGEMDADO, CODIGOUSUARIO, "
         "CODIGOMOTIVO, EFETIVARREAJUSTE, SEQFUNCSALARIO, DATAEFEITO) VALUES (:CODIGOSINDDISSIDIO, "
         ":CODIGOREAJUSTESALCONF, :CODIGOEMPRESA, :CODIGOESTAB, :CODIGOFUNCCONTR, CAST(:DATAINICIAL AS DATE), "
         ":TIPOSALARIO, :SALARIOANTERIOR, :ANTECIPACAOANTERIOR, :COMPLEMENTOANTERIOR, :PERCENTUAL, :SALARIOATUAL, "
         ":ANTECIPACAOATUAL, :COMPLEMENTOATUAL, :CODIGOPROFTIPOAULA, :ORIGEMDADO, :CODIGOUSUARIO, :CODIGOMOTIVO, "
         ":EFETIVARREAJUSTE, :SEQFUNCSALARIO, CAST(:DATAEFEITO AS DATE))";
}

// Inserts many rows with one statement in PostgreSQL: each parameter is an array holding one
// column of all the rows, and UNNEST sets the arrays side by side. C3 = {1, 1} with C5 = {10, 11}
// gives the rows for contracts 10 and 11 of company 1. The arrays must have equal lengths, since
// UNNEST fills a shorter one with NULL. The order of C1 to C21 is that of the column list.
std::string TnMoxTabSalPercSQL::InsertReajusteSalConfColunas() {
  return "INSERT INTO REAJUSTESALCONF (CODIGOSINDDISSIDIO, CODIGOREAJUSTESALCONF, CODIGOEMPRESA, CODIGOESTAB, "
         "CODIGOFUNCCONTR, DATAINICIAL, TIPOSALARIO, SALARIOANTERIOR, ANTECIPACAOANTERIOR, COMPLEMENTOANTERIOR, "
         "PERCENTUAL, SALARIOATUAL, ANTECIPACAOATUAL, COMPLEMENTOATUAL, CODIGOPROFTIPOAULA, ORIGEMDADO, CODIGOUSUARIO, "
         "CODIGOMOTIVO, EFETIVARREAJUSTE, SEQFUNCSALARIO, DATAEFEITO) "
         "SELECT C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C17, C18, C19, C20, C21 "
         "FROM UNNEST(CAST(:C1 AS INTEGER[]), CAST(:C2 AS INTEGER[]), CAST(:C3 AS INTEGER[]), CAST(:C4 AS INTEGER[]), "
         "CAST(:C5 AS INTEGER[]), CAST(:C6 AS DATE[]), CAST(:C7 AS INTEGER[]), CAST(:C8 AS NUMERIC[]), "
         "CAST(:C9 AS NUMERIC[]), CAST(:C10 AS NUMERIC[]), CAST(:C11 AS NUMERIC[]), CAST(:C12 AS NUMERIC[]), "
         "CAST(:C13 AS NUMERIC[]), CAST(:C14 AS NUMERIC[]), CAST(:C15 AS INTEGER[]), CAST(:C16 AS INTEGER[]), "
         "CAST(:C17 AS INTEGER[]), CAST(:C18 AS INTEGER[]), CAST(:C19 AS INTEGER[]), CAST(:C20 AS INTEGER[]), "
         "CAST(:C21 AS DATE[])) AS L(C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C17, C18, "
         "C19, C20, C21)";
}

// What is equal for a whole company is fixed in the text, and only the 13 values that change from
// row to row are bound. The text therefore holds for one batch, company, date and reason, and must
// be built again when any of them changes.
std::string TnMoxTabSalPercSQL::InsertReajusteSalConfEmpresa(int dissidio, int lote, int empresa, TDateTime dataInicial,
                                                             int origemDado, int usuario, int motivo,
                                                             const Variant& dataEfeito) {
  return "INSERT INTO REAJUSTESALCONF (CODIGOSINDDISSIDIO, CODIGOREAJUSTESALCONF, CODIGOEMPRESA, CODIGOESTAB, "
         "CODIGOFUNCCONTR, DATAINICIAL, TIPOSALARIO, SALARIOANTERIOR, ANTECIPACAOANTERIOR, COMPLEMENTOANTERIOR, "
         "PERCENTUAL, SALARIOATUAL, ANTECIPACAOATUAL, COMPLEMENTOATUAL, CODIGOPROFTIPOAULA, ORIGEMDADO, CODIGOUSUARIO, "
         "CODIGOMOTIVO, EFETIVARREAJUSTE, SEQFUNCSALARIO, DATAEFEITO) VALUES (" +
         I(dissidio) + ", " + I(lote) + ", " + I(empresa) + ", :CODIGOESTAB, :CODIGOFUNCCONTR, " + D(dataInicial) +
         ", :TIPOSALARIO, :SALARIOANTERIOR, :ANTECIPACAOANTERIOR, :COMPLEMENTOANTERIOR, :PERCENTUAL, :SALARIOATUAL, "
         ":ANTECIPACAOATUAL, :COMPLEMENTOATUAL, :CODIGOPROFTIPOAULA, " + I(origemDado) + ", " + I(usuario) + ", " +
         I(motivo) + ", :EFETIVARREAJUSTE, :SEQFUNCSALARIO, " + DataOuNulo(dataEfeito) + ")";
}

std::string TnMoxTabSalPercSQL::UpdateReajusteSalConf(const TnClientDataSet& g) {
  const int dissidio = Int(g, "CODIGOSINDDISSIDIO");
  // Setting the agreement number first gives the statement one column that is always there, so the
  // optional ones can follow with a leading comma.
  std::string sql = "UPDATE REAJUSTESALCONF SET CODIGOSINDDISSIDIO = " + I(dissidio) +
                    ", PERCENTUAL = " + V(g, "PERCENTUAL") + ", SALARIOATUAL = " + V(g, "SALARIOATUAL") +
                    ", ANTECIPACAOATUAL = " + V(g, "ANTECIPACAOATUAL") + ", COMPLEMENTOATUAL = " + V(g, "COMPLEMENTOATUAL");
  // The tick is saved only when the dataset has its column; otherwise the stored choice stays as
  // it is.
  if (g.FindField("APLICARREAJUSTE")) sql += ", EFETIVARREAJUSTE = " + I(Int(g, "APLICARREAJUSTE"));
  // An origin of 10 in the dataset is stored as 2; anything else, an empty or absent column
  // included, is stored as 1.
  sql += ", ORIGEMDADO = " + I(Int(g, "ORIGEMDADO") == 10 ? 2 : 1);
  // The row is found by batch, company, contract and sequence. The sequence may come under either
  // of two column names, depending on which dataset is passed in.
  sql += " WHERE CODIGOREAJUSTESALCONF = " + I(Int(g, "CODIGOREAJUSTESALCONF")) + " AND CODIGOEMPRESA = " +
         I(Int(g, "CODIGOEMPRESA")) + " AND CODIGOFUNCCONTR = " + I(Int(g, "CODIGOFUNCCONTR")) +
         " AND SEQFUNCSALARIO = " + I(Int(g, g.FindField("SEQFUNCSALARIO") ? "SEQFUNCSALARIO" : "SEQUENCIAL"));
  // The teacher's class types share one sequence, so the type is needed to reach a single row.
  // Contracts without one are stored with 0, which is also what an empty field gives here. If
  // either column is absent, every row of the contract at that sequence is updated.
  if (g.FindField("SEQFUNCSALARIO") && g.FindField("CODIGOPROFTIPOAULA"))
    sql += " AND CODIGOPROFTIPOAULA = " + I(Int(g, "CODIGOPROFTIPOAULA"));
  // Added only for an agreement; with 0 the conditions above identify the row on their own.
  if (dissidio > 0) sql += " AND CODIGOSINDDISSIDIO = " + I(dissidio);
  return sql;
}

// Clears the whole batch. Batch number and agreement number go together, so rows with the same
// batch number under another agreement stay.
std::string TnMoxTabSalPercSQL::DeleteReajusteSalConf(int dissidio, int lote) {
  return "DELETE FROM REAJUSTESALCONF WHERE CODIGOREAJUSTESALCONF = " + I(lote) + " AND CODIGOSINDDISSIDIO = " +
         I(dissidio);
}

// Removes every row of the contract in the batch, whatever its class type or sequence.
std::string TnMoxTabSalPercSQL::DeleteReajusteSalConf(int dissidio, int lote, int empresa, int contrato) {
  return "DELETE FROM REAJUSTESALCONF WHERE CODIGOEMPRESA = " + I(empresa) + " AND CODIGOREAJUSTESALCONF = " + I(lote) +
         " AND CODIGOFUNCCONTR = " + I(contrato) + " AND CODIGOSINDDISSIDIO = " + I(dissidio);
}

// Narrower than the delete by contract: the class type is part of the key, so one class type of a
// teacher can go while the others stay. Contracts without class types need 0 bound here.
std::string TnMoxTabSalPercSQL::DeleteReajusteSalConfLote() {
  return "DELETE FROM REAJUSTESALCONF WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOREAJUSTESALCONF = :LOTE "
         "AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND CODIGOPROFTIPOAULA = :CODIGOPROFTIPOAULA "
         "AND CODIGOSINDDISSIDIO = :CODIGOSINDDISSIDIO";
}

// BETWEEN includes both ends and takes every contract of the batch in between. A range from 10 to
// 14 also deletes 12, so it fits only when all the batch's contracts in that range, for that class
// type, are to go.
std::string TnMoxTabSalPercSQL::DeleteReajusteSalConfFaixaLote() {
  return "DELETE FROM REAJUSTESALCONF WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOREAJUSTESALCONF = :LOTE "
         "AND CODIGOFUNCCONTR BETWEEN :CONTRATOINICIAL AND :CONTRATOFINAL AND CODIGOPROFTIPOAULA = :CODIGOPROFTIPOAULA "
         "AND CODIGOSINDDISSIDIO = :CODIGOSINDDISSIDIO";
}

std::string TnMoxTabSalPercSQL::DeleteReajusteSalConfContratos(int dissidio, int lote, int empresa, int tipoAula,
                                                              const std::vector<int>& contratos) {
  // An empty list would give "IN ()", which is not valid SQL, and the upper limit bounds the
  // length of the statement. Callers with more contracts must split them into several calls.
  if (contratos.empty() || contratos.size() > kContratosPorExclusao)
    throw Exception("Lista de contratos inválida para exclusão do rascunho.");
  std::string lista;
  // The contracts 10, 11 and 12 become "10, 11, 12".
  for (int c : contratos) lista += (lista.empty() ? "" : ", ") + I(c);
  return "DELETE FROM REAJUSTESALCONF WHERE CODIGOREAJUSTESALCONF = " + I(lote) + " AND CODIGOEMPRESA = " + I(empresa) +
         " AND CODIGOFUNCCONTR IN (" + lista + ") AND CODIGOPROFTIPOAULA = " + I(tipoAula) +
         " AND CODIGOSINDDISSIDIO = " + I(dissidio);
}

// The arguments come in another order than in the method it calls: company before batch here,
// batch before company there. All four are integers, so the compiler does not notice a swap.
std::string TnMoxTabSalPercSQL::DeletarRegistroReajusteSalConf(int dissidio, int empresa, int lote, int contrato) {
  return DeleteReajusteSalConf(dissidio, lote, empresa, contrato);
}

// --- salary rows ------------------------------------------------------------------------------------

std::string TnMoxTabSalPercSQL::ConsultarFuncSalario(int dissidio, int empresa, TDateTime dataInicial) {
  // The sub-select compares with the outer row: the contract's highest SEQ
  // at the date (unqualified names would take the whole table's highest).
  return "SELECT FS.CODIGOFUNCCONTR, FS.VALORSAL   FROM FUNCSALARIO FS  WHERE FS.CODIGOEMPRESA = " +
         I(empresa) + "   AND FS.DATAINICIAL = " + D(dataInicial) +
         " and FS.SEQ = " + " (SELECT MAX(FUS.SEQ) " + "  FROM FUNCSALARIO FUS " +
         "  WHERE FUS.DATAINICIAL = FS.DATAINICIAL " + "  AND FUS.CODIGOEMPRESA = FS.CODIGOEMPRESA " +
         "  AND FUS.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR)" +
         (dissidio >= 1 ? "   AND FS.CODIGOSINDDISSIDIOEMP = " + I(dissidio)
                        : std::string("   AND FS.CODIGOSINDDISSIDIOEMP IS NULL "));
}

// Turns an approved draft row into a salary row, taking the new values from the SALARIOATUAL,
// COMPLEMENTOATUAL and ANTECIPACAOATUAL columns. The agreement number is put at the front of both
// the column list and the values, under the same condition, so the two lists stay aligned. Without
// an agreement the column is left out and not written as 0, because the queries look for NULL
// there.
std::string TnMoxTabSalPercSQL::InsertFuncSalario(const TnClientDataSet& g, std::string_view descrSal) {
  const int dissidio = Int(g, "CODIGOSINDDISSIDIO");
  return std::string("INSERT INTO FUNCSALARIO (") + (dissidio > 0 ? "CODIGOSINDDISSIDIOEMP, " : "") +
         "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOMOTIVO, TIPOSALARIO, VALORSAL, COMPLSAL, ANTECSAL, "
         "PERCAUMENTO, SALCARNE, DESCRSAL, SEQ, DATAEFEITO) VALUES (" + (dissidio > 0 ? I(dissidio) + ", " : "") +
         V(g, "CODIGOEMPRESA") + ", " + V(g, "CODIGOFUNCCONTR") + ", " + Data(g, "DATAINICIAL") + ", " +
         V(g, "CODIGOMOTIVO") + ", " + V(g, "TIPOSALARIO") + ", " + V(g, "SALARIOATUAL") + ", " +
         V(g, "COMPLEMENTOATUAL") + ", " + V(g, "ANTECIPACAOATUAL") + ", " + V(g, "PERCENTUAL") + ", 0, " +
         ValorParaSQL(std::string(descrSal)) + ", " + V(g, "SEQUENCIAL") + ", " + Data(g, "DATAEFEITO") + ")";
}

// The agreement parameter comes last, so the first twelve positions are the same in both forms;
// GravarSimulacao binds those twelve. SALCARNE is a fixed 0 and takes no parameter, which must be
// kept in mind when counting positions after PERCAUMENTO.
std::string TnMoxTabSalPercSQL::InsertFuncSalarioLote(bool comDissidio) {
  return std::string("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOMOTIVO, TIPOSALARIO, "
                     "VALORSAL, COMPLSAL, ANTECSAL, PERCAUMENTO, SALCARNE, DESCRSAL, SEQ, DATAEFEITO") +
         (comDissidio ? ", CODIGOSINDDISSIDIOEMP" : "") +
         ") VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, CAST(:DATAINICIAL AS DATE), :CODIGOMOTIVO, :TIPOSALARIO, "
         ":VALORSAL, :COMPLSAL, :ANTECSAL, :PERCAUMENTO, 0, :DESCRSAL, :SEQ, CAST(:DATAEFEITO AS DATE)" +
         (comDissidio ? ", :CODIGOSINDDISSIDIOEMP" : "") + ")";
}

// For rows that share company, date, reason, effect date and agreement: these go into the text
// once and only eight values are bound per row. The reason is written with an explicit integer
// type because it arrives as a Variant that may carry another one.
std::string TnMoxTabSalPercSQL::InsertFuncSalarioComuns(int empresa, TDateTime dataInicial, const Variant& motivo,
                                                        const Variant& dataEfeito, int dissidio) {
  return std::string("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOMOTIVO, TIPOSALARIO, "
                     "VALORSAL, COMPLSAL, ANTECSAL, PERCAUMENTO, SALCARNE, DESCRSAL, SEQ, DATAEFEITO") +
         (dissidio > 0 ? ", CODIGOSINDDISSIDIOEMP" : "") + ") VALUES (" + I(empresa) + ", :CODIGOFUNCCONTR, " +
         D(dataInicial) + ", " + ValorParaSQL(motivo, kTipoCampoInteiro) +
         ", :TIPOSALARIO, :VALORSAL, :COMPLSAL, :ANTECSAL, :PERCAUMENTO, 0, :DESCRSAL, :SEQ, " + DataOuNulo(dataEfeito) +
         (dissidio > 0 ? ", " + I(dissidio) : std::string()) + ")";
}

// The array form of the same insert, with one array per column. The fixed 0 for SALCARNE sits
// between C9 and C10, so from there on the numbers fall one behind the column list: C10 is
// DESCRSAL, the eleventh column. C13 must appear in the select, the casts and the alias list
// together, or in none of them.
std::string TnMoxTabSalPercSQL::InsertFuncSalarioColunas(bool comDissidio) {
  return std::string("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOMOTIVO, TIPOSALARIO, "
                     "VALORSAL, COMPLSAL, ANTECSAL, PERCAUMENTO, SALCARNE, DESCRSAL, SEQ, DATAEFEITO") +
         (comDissidio ? ", CODIGOSINDDISSIDIOEMP" : "") +
         ") SELECT C1, C2, C3, C4, C5, C6, C7, C8, C9, 0, C10, C11, C12" + (comDissidio ? ", C13" : "") +
         " FROM UNNEST(CAST(:C1 AS INTEGER[]), CAST(:C2 AS INTEGER[]), CAST(:C3 AS DATE[]), CAST(:C4 AS INTEGER[]), "
         "CAST(:C5 AS INTEGER[]), CAST(:C6 AS NUMERIC[]), CAST(:C7 AS NUMERIC[]), CAST(:C8 AS NUMERIC[]), "
         "CAST(:C9 AS NUMERIC[]), CAST(:C10 AS VARCHAR[]), CAST(:C11 AS INTEGER[]), CAST(:C12 AS DATE[])" +
         (comDissidio ? ", CAST(:C13 AS INTEGER[])) AS L(C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13)"
                      : ") AS L(C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12)");
}

// Changes only the row in force at the date, the one with the highest SEQ; earlier sequences of
// the same day stay as history. DESCRSAL and DATAEFEITO keep their stored values.
std::string TnMoxTabSalPercSQL::UpdateFuncSalario(const TnClientDataSet& g) {
  const int dissidio = Int(g, "CODIGOSINDDISSIDIO");
  std::string sql = "UPDATE FUNCSALARIO SET CODIGOMOTIVO = " + V(g, "CODIGOMOTIVO") + ", TIPOSALARIO = " +
                    V(g, "TIPOSALARIO") + ", VALORSAL = " + V(g, "SALARIOATUAL") + ", COMPLSAL = " +
                    V(g, "COMPLEMENTOATUAL") + ", ANTECSAL = " + V(g, "ANTECIPACAOATUAL") + ", PERCAUMENTO = " +
                    V(g, "PERCENTUAL") + " WHERE CODIGOEMPRESA = " + V(g, "CODIGOEMPRESA") + " AND CODIGOFUNCCONTR = " +
                    V(g, "CODIGOFUNCCONTR") + " AND DATAINICIAL = " + Data(g, "DATAINICIAL") +
                    " AND SEQ = (SELECT MAX(FUS.SEQ) FROM FUNCSALARIO FUS WHERE FUS.CODIGOEMPRESA = " +
                    V(g, "CODIGOEMPRESA") + " AND FUS.CODIGOFUNCCONTR = " + V(g, "CODIGOFUNCCONTR") +
                    " AND FUS.DATAINICIAL = " + Data(g, "DATAINICIAL") + ")";
  // The highest SEQ is sought without regard to the agreement. If that row belongs to another
  // agreement, this condition leaves nothing to update.
  if (dissidio > 0) sql += " AND CODIGOSINDDISSIDIOEMP = " + I(dissidio);
  return sql;
}

// Answers whether the class value already exists: one row if so, an empty result if not. The
// conditions are the same five columns that UpdateFuncSalarioProf uses as its key.
std::string TnMoxTabSalPercSQL::ConsultarFuncSalarioProf(int empresa, int contrato, int tipoAula, int seq,
                                                         TDateTime dataInicial) {
  return "SELECT CODIGOFUNCCONTR FROM FUNCSALARIOPROF WHERE CODIGOEMPRESA = " + I(empresa) + " AND DATAINICIAL = " +
         D(dataInicial) + " AND SEQFUNCSALARIO = " + I(seq) + " AND CODIGOFUNCCONTR = " + I(contrato) +
         " AND CODIGOPROFTIPOAULA = " + I(tipoAula);
}

// In a teacher's draft row SALARIOATUAL holds the class value, so that column goes into VALORAULA.
// SEQUENCIAL must be the SEQ of the salary row the value belongs to.
std::string TnMoxTabSalPercSQL::InsertFuncSalarioProf(const TnClientDataSet& ds) {
  return "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, CODIGOPROFTIPOAULA, "
         "VALORAULA) VALUES (" + V(ds, "CODIGOEMPRESA") + ", " + V(ds, "CODIGOFUNCCONTR") + ", " +
         Data(ds, "DATAINICIAL") + ", " + V(ds, "SEQUENCIAL") + ", " + V(ds, "CODIGOPROFTIPOAULA") + ", " +
         V(ds, "SALARIOATUAL") + ")";
}

// Replaces only the value; all five key columns must match. An empty key field would be compared
// with NULL and match no row.
std::string TnMoxTabSalPercSQL::UpdateFuncSalarioProf(const TnClientDataSet& ds) {
  return "UPDATE FUNCSALARIOPROF SET VALORAULA = " + V(ds, "SALARIOATUAL") + " WHERE CODIGOEMPRESA = " +
         V(ds, "CODIGOEMPRESA") + " AND CODIGOFUNCCONTR = " + V(ds, "CODIGOFUNCCONTR") + " AND DATAINICIAL = " +
         Data(ds, "DATAINICIAL") + " AND SEQFUNCSALARIO = " + V(ds, "SEQUENCIAL") + " AND CODIGOPROFTIPOAULA = " +
         V(ds, "CODIGOPROFTIPOAULA");
}

// Lists assignments with no end date only, while the generation queries also accept one that ends
// on the alteration date or later. Such a class type is read by the run but counts as not
// selected, so it keeps its value in force. In this query FC is the contract table, and the filter
// must use it that way.
std::string TnMoxTabSalPercSQL::FuncContratoProf(std::string_view filtro) {
  // Status 0: the class type is active.
  return "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FCP.CODIGOPROFTIPOAULA, PTA.DESCRPROFTIPOAULA "
         "  FROM FUNCCONTRATO FC "
         "  JOIN FUNCCONTRATOPROF FCP ON FCP.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FCP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "  JOIN PROFTIPOAULA PTA ON PTA.CODIGOPROFTIPOAULA = FCP.CODIGOPROFTIPOAULA "
         " WHERE FCP.DATAFINAL IS NULL AND FCP.STATUS = 0 " + std::string(filtro) +
         " GROUP BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FCP.CODIGOPROFTIPOAULA, PTA.DESCRPROFTIPOAULA"
         " ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FCP.CODIGOPROFTIPOAULA";
}

// --- contracts for generation ----------------------------------------------------------------------

std::string TnMoxTabSalPercSQL::GetSqlSubstituirPorFaixas(TDateTime d, TDateTime di, TDateTime df,
                                                          std::string_view filtro) {
  // Salary and location are both taken as of the date itself, so a row that starts on that very
  // day is the one read.
  Selecao s;
  s.opSalario[0] = s.opSalario[1] = "<=";
  s.opLocal = "<=";
  return Uniao(s, d, di, df, filtro);
}

std::string TnMoxTabSalPercSQL::PorFaixa(TDateTime d, TDateTime di, TDateTime df, std::string_view filtro) {
  Selecao s;
  s.extras = ", FS.SEQ, FS.DATAEFEITO";
  // Without class types the salary must start before the date, while a teacher's may start on it.
  // With salary rows of 01/01 and 01/05 and the date 01/05, the first branch reads 01/01 and the
  // teachers' branch 01/05. A contract whose first salary starts on the date is absent from the
  // first branch.
  s.opSalario[0] = "<";
  s.opSalario[1] = "<=";
  // A transfer on the alteration date does not count yet; the establishment is the one held the
  // day before.
  s.opLocal = "<";
  return Uniao(s, d, di, df, filtro);
}

std::string TnMoxTabSalPercSQL::Substituir(TDateTime d, TDateTime di, TDateTime df, std::string_view filtro,
                                           std::string_view condicaoSalario) {
  // The only selection with a salary condition. It also reaches back to the first day of the month
  // for dismissals, so contracts dismissed earlier in the same month are replaced too.
  Selecao s;
  s.extras = ", FS.CODIGOMOTIVO";
  s.opSalario[0] = s.opSalario[1] = "<=";
  s.opLocal = "<";
  // The latest sequence is fixed next to the salary condition, so the condition is tested on the
  // row in force and not on an earlier one of the same day.
  s.seqNoJoin = true;
  s.condicao = std::string(condicaoSalario);
  s.primeiroDiaMes = true;
  return Uniao(s, d, di, df, filtro);
}

// Lists every salary row of the selected contracts, with no limit on its date, so that the run can
// see rows on and after the alteration date. Rows tied to an agreement are left out and do not
// block an adjustment. The aliases match those of Ramo, so the same filter text serves both, and
// the order keeps each contract's rows together.
std::string TnMoxTabSalPercSQL::Historico(TDateTime d, TDateTime di, TDateTime df, std::string_view filtro) {
  return "SELECT FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.DATAINICIAL FROM FUNCCONTRATO F "
         " JOIN FUNCSALARIO FS ON FS.CODIGOEMPRESA = F.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
         "AND FS.CODIGOSINDDISSIDIOEMP IS NULL"
         " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = F.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR" +
         Atual("FL", "FUNCLOCAL", "DATATRANSF", "<=", D(d)) +
         " JOIN FUNCSINDICATO FSI ON FSI.CODIGOEMPRESA = F.CODIGOEMPRESA AND FSI.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR" +
         Atual("FSI", "FUNCSINDICATO", "DATAINICIAL", "<=", D(d)) +
         " JOIN FUNCCARGO FC ON FC.CODIGOEMPRESA = F.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR" +
         Atual("FC", "FUNCCARGO", "DATAINICIAL", "<=", D(d)) +
         " JOIN FUNCESCALA FE ON FE.CODIGOEMPRESA = F.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR" +
         Atual("FE", "FUNCESCALA", "DATAINICIAL", "<=", D(d)) + " WHERE (F.DATAADM BETWEEN " + D(di) + " AND " + D(df) +
         ") AND (F.DATADEM IS NULL OR F.DATADEM >= " + D(d) + ") " + std::string(filtro) + " ORDER BY 1, 2, 3";
}

// --- removal -------------------------------------------------------------------------------------------------

std::string TnMoxTabSalPercSQL::RemoverDados(int dissidio, int motivo, TDateTime dataInicial, std::string_view filtro) {
  // The location row is the period's own (DATALOCAL), as the schedule is
  // (DATAESCALA): a period is listed whatever the date of the contract's
  // last location change.
  return "SELECT FP.CODIGOEMPRESA, FP.CODIGOFUNCCONTR, FP.CODIGOPERCALCULO, FL.CODIGOESTAB, FL.CLASSIFORGAN "
         "  FROM FUNCSALARIO FS "
         "  JOIN FUNCPERCALCULO FP ON FP.CODIGOEMPRESA = FS.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR "
         "   AND FS.DATAINICIAL = FP.DATASALARIO "
         "  JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FS.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR "
         "   AND FL.DATATRANSF = FP.DATALOCAL "
         "  JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = FS.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR "
         "  JOIN SINDICATO FSI ON FSI.CODIGOSIND = FP.CODIGOSIND "
         "  JOIN FUNCESCALA FE ON FE.CODIGOEMPRESA = FS.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR "
         "   AND FE.DATAINICIAL = FP.DATAESCALA "
         "  LEFT JOIN FUNCCARGO FC ON FC.CODIGOEMPRESA = FS.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR "
         "   AND FC.DATAINICIAL = (SELECT MAX(FC2.DATAINICIAL) FROM FUNCCARGO FC2 WHERE FC2.CODIGOEMPRESA = "
         "FS.CODIGOEMPRESA AND FC2.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND FC2.DATAINICIAL <= FS.DATAINICIAL) "
         " WHERE FS.CODIGOMOTIVO = " + I(motivo) + " AND FS.DATAINICIAL = " + D(dataInicial) + " " +
         std::string(filtro) +
         " and FS.SEQ = (select max(FuA.SEQ) from FuncSalario FuA where FuA.DATAINICIAL = FS.DATAINICIAL and "
         "FuA.CODIGOEMPRESA = FS.CODIGOEMPRESA and FuA.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR)" +
         (dissidio > 0 ? "   AND FS.CODIGOSINDDISSIDIOEMP = " + I(dissidio)
                       : std::string("   AND FS.CODIGOSINDDISSIDIOEMP IS NULL ")) +
         " ORDER BY 1, 2, 3";
}

// The %0 mark takes a complete WHERE clause, keyword included, in both halves. It must not be
// empty, because the first half goes on with AND. The first half lists contracts without class
// values at the date, and the second those with at least one, marked 1. FC is the contract table
// here and not the job table as in the generation queries, so a filter written for those does not
// fit.
std::string TnMoxTabSalPercSQL::RemoverDadosFuncSalario() {
  return "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.SEQ, CAST(0 AS INTEGER) CODIGOPROFTIPOAULA "
         "  FROM FUNCCONTRATO FC "
         "  JOIN FUNCSALARIO FS ON FS.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         " %0:S AND NOT EXISTS (SELECT 1 FROM FUNCSALARIOPROF FSPS WHERE FSPS.CODIGOEMPRESA = FS.CODIGOEMPRESA AND "
         "FSPS.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND FSPS.DATAINICIAL = FS.DATAINICIAL) "
         " GROUP BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.SEQ "
         "UNION "
         "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.SEQ, CAST(1 AS INTEGER) CODIGOPROFTIPOAULA "
         "  FROM FUNCCONTRATO FC "
         "  JOIN FUNCCONTRATOPROF FCP ON FCP.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FCP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "  JOIN PROFTIPOAULA PTA ON PTA.CODIGOPROFTIPOAULA = FCP.CODIGOPROFTIPOAULA "
         "  JOIN FUNCSALARIO FS ON FS.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "  JOIN FUNCSALARIOPROF FSP ON FSP.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FSP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "   AND FSP.CODIGOPROFTIPOAULA = FCP.CODIGOPROFTIPOAULA AND FSP.DATAINICIAL = FS.DATAINICIAL "
         " %0:s "
         " GROUP BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.SEQ";
}

// The caller's text must begin with WHERE, since another condition is added to it. That condition
// keeps any salary row that still has class values at its date, so the class values have to be
// deleted first.
std::string TnMoxTabSalPercSQL::RemoverFuncSalario(std::string_view where) {
  return "DELETE FROM FUNCSALARIO FS " + std::string(where) +
         "   AND NOT EXISTS (SELECT 1 FROM FUNCSALARIOPROF FSP WHERE FSP.CODIGOEMPRESA = FS.CODIGOEMPRESA AND "
         "FSP.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND FSP.DATAINICIAL = FS.DATAINICIAL)";
}

// The condition is the caller's alone: an empty text would delete every class value in the table.
// Its columns must use the alias FSP.
std::string TnMoxTabSalPercSQL::RemoverFuncSalarioProf(std::string_view where) {
  return "delete from FuncSalarioProf FSP " + std::string(where);
}

}  // namespace staffdesk
