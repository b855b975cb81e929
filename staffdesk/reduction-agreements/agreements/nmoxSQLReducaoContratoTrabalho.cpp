/*
 * Builds the SQL texts that store contract reduction and suspension agreements and carry them into
 * the absence, schedule, stability and salary tables. The statements are returned, not run; only
 * an existence lookup on PostgreSQL reaches the database from here. The merges into those other
 * tables share TMerge and read REDUCAOCONTRATOTRABALHO rows with APLICOUREDUCAO = '1', so the
 * agreement row has to be stored first. Their texts still hold numbered placeholders such as %0:s
 * for the caller to fill, and the numbers mean different things in each method. MontarMergeAcordo
 * writes the agreement row itself, and the other methods select contracts or insert an extension
 * row.
 */
#include "staffdesk/reduction-agreements/agreements/nmoxSQLReducaoContratoTrabalho.h"

#include <cctype>
#include <utility>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/MergeUpsert.h"

using namespace pl;

namespace staffdesk {

namespace {

// A merge of a source query into a table: each column with the source
// expression that gives it; the key columns match a target row (the join),
// every other column is rewritten on a match.
struct TMerge {
  std::string tabela;
  std::vector<std::pair<std::string, std::string>> colunas;  // column, source expression
  // Each name here also needs an entry in colunas, because the join reads it as O.<name> from the
  // source query. PostgreSQL decides the match through constraintPG instead, so both have to
  // describe the same key for the two forms to update the same rows.
  std::vector<std::string> chaves;
  std::string constraintPG;  // the primary key PostgreSQL's upsert meets
  std::string de;            // FROM ... WHERE ... of the source

  // Walks colunas once and fills every list in the same order, which keeps the insert columns and
  // their values paired. With colunas {A: R.A, B: R.B} and key A, the source selects "R.A AS A,
  // R.B AS B", the values are "O.A, O.B", the join is "O.A = D.A" and only B is updated.
  std::string SQL() const {
    std::string sel, cols, vals, cond, atuMerge, atuUpsert;
    for (const auto& [c, e] : colunas) {
      sel += (sel.empty() ? "" : ", ") + e + " AS " + c;
      cols += (cols.empty() ? "" : ", ") + c;
      vals += (vals.empty() ? "" : ", ") + ("O." + c);
      bool chave = false;
      for (const auto& k : chaves) chave = chave || k == c;
      if (!chave) {
        atuMerge += (atuMerge.empty() ? "" : ", ") + ("D." + c + " = O." + c);
        // PostgreSQL takes bare column names on the left of SET and calls the incoming row
        // EXCLUDED, so the D./O. list of the MERGE cannot be reused there.
        atuUpsert += (atuUpsert.empty() ? "" : ", ") + (c + " = EXCLUDED." + c);
      }
    }
    for (const auto& k : chaves) cond += (cond.empty() ? "" : " AND ") + ("O." + k + " = D." + k);
    TMergeUpsert m(TipoConDoProcesso(), tabela, "D", cols, "SELECT " + sel + " " + de);
    m.Merge("O", cond, vals, atuMerge);
    m.SetConstraint(constraintPG).SetAtualizacaoUpsert(atuUpsert);
    return m.toSQL();
  }
};

// A zero TDateTime stands for no date and becomes null; any time of day is cut off, so comparisons
// with DATE columns work on whole days.
std::string Data(TDateTime d) { return ValorParaSQL(d == 0 ? Variant::Null() : Variant::FromDate(DateOf(d)), kTipoCampoData); }
std::string Int(int v) { return ValorParaSQL(Variant(v), kTipoCampoInteiro); }

// The row's value as an SQL literal; null when empty.
std::string Campo(const TnClientDataSet& ds, const char* nome, int tipo = 0) {
  // The field is used without a check, so the data set has to contain the named column. Empty text
  // counts as null only when the caller passes kTipoCampoTexto.
  const TField* f = ds.FieldByName(nome);
  if (f->IsNull()) return "null";
  if (tipo == kTipoCampoData) return Data(f->AsDateTime());
  if (tipo == kTipoCampoTexto && f->AsString().empty()) return "null";
  return ValorParaSQL(f->AsVariant(), tipo);
}

// The salary, schedule, place, job or union row of a contract with the
// greatest start on or before (`op` "<=") or before ("<") a date.
std::string Ultimo(const std::string& tabela, const std::string& alias, const std::string& coluna,
                   const std::string& contrato, const std::string& op, const std::string& data) {
  // The subquery needs an alias of its own so that its columns are not confused with the outer row
  // it is compared to. With rows starting on 1 January, 1 March and 1 June, the date 1 March picks
  // the March row under "<=" and the January row under "<". If several rows share the greatest
  // start they all match, which is why the salary queries add a second condition on the greatest
  // SEQ.
  const std::string a2 = alias + "X";
  return alias + "." + coluna + " = (SELECT MAX(" + a2 + "." + coluna + ") FROM " + tabela + " " + a2 + " WHERE " +
         a2 + ".CODIGOEMPRESA = " + contrato + ".CODIGOEMPRESA AND " + a2 + ".CODIGOFUNCCONTR = " + contrato +
         ".CODIGOFUNCCONTR AND " + a2 + "." + coluna + " " + op + " " + data + ")";
}

// A contract is identified by company and contract code together; joining on the code alone would
// mix contracts of different companies.
std::string Contrato(const std::string& alias, const std::string& de) {
  return alias + ".CODIGOEMPRESA = " + de + ".CODIGOEMPRESA AND " + alias + ".CODIGOFUNCCONTR = " + de +
         ".CODIGOFUNCCONTR";
}

}  // namespace

// Pairs an agreement type with its extension, for use inside IN (...): a search for reductions
// finds originals and earlier extensions alike. Every value other than the two reduction types
// gets the second pair.
std::string ListaTipoAdesao(TnTipoAdesao t) {
  return t == TnTipoAdesao::taReducao || t == TnTipoAdesao::taProrrogReducao ? "1, 3" : "2, 4";
}

// Writes one absence per applied agreement, running from the agreement's start to its end.
// Placeholder %0:s is the situation code; %1:s is extra text at the end of the WHERE, so it must
// be empty or start with AND and can refer to the agreement as R. DATATERMINO is not part of the
// key, so running it again after the end date changed updates the existing absence instead of
// adding one.
std::string TnSQLReducaoContratoTrabalho::MergeUpsertAfastamento() {
  TMerge m;
  m.tabela = "AFASTAMENTO";
  m.constraintPG = "PK_AFASTAMENTO";
  m.chaves = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAAFAST"};
  // The constants are cast because a bare NULL or literal in a source query does not reliably
  // carry the type of the target column.
  m.colunas = {{"CODIGOEMPRESA", "R.CODIGOEMPRESA"},
               {"CODIGOFUNCCONTR", "R.CODIGOFUNCCONTR"},
               {"DATAAFAST", "R.DATAINICIAL"},
               {"SEQ", "CAST(1 AS SMALLINT)"},
               {"QTDEHORAFALTA", "CAST(NULL AS NUMERIC(15,0))"},
               {"HORAAFAST", "CAST(NULL AS NUMERIC(15,0))"},
               {"CODIGOSIT", "CAST(%0:s AS INTEGER)"},
               {"DIASLICMEDICA", "CAST(NULL AS INTEGER)"},
               {"ENVIARDATATERMINOESOCIAL", "CAST(1 AS SMALLINT)"},
               {"DATATERMINO", "R.DATAFINAL"},
               {"HORATERMINO", "CAST(NULL AS NUMERIC(15,0))"},
               {"DATAPREVTERMINO", "CAST(NULL AS DATE)"},
               {"PERDEVALETRANSP", "CAST('0' AS CHAR(1))"},
               {"QTDEVALETRANSP", "CAST(NULL AS INTEGER)"},
               {"PERDEDSR", "CAST('0' AS CHAR(1))"},
               {"PERDEFERIAS", "CAST('0' AS CHAR(1))"},
               {"EXAMERETORNO", "CAST('0' AS CHAR(1))"},
               {"OBSERV", "CAST('Acordo de Suspensão Temporária do Contrato de Trabalho' AS VARCHAR(255))"},
               {"ORIGEMDADO", "CAST(1 AS SMALLINT)"},
               {"ORIGEMRETIFICACAO", "CAST(0 AS SMALLINT)"},
               {"DATAHORALCTO", "CURRENT_TIMESTAMP"},
               {"ENVIOUAFASTAMENTOESOCIAL", "CAST('0' AS CHAR(1))"},
               {"STATUSENVIOESOCIAL", "CAST(4 AS SMALLINT)"}};
  m.de = "FROM REDUCAOCONTRATOTRABALHO R WHERE R.APLICOUREDUCAO = '1' %1:s";
  return m.SQL();
}

// Starts the agreement's schedule on its first day and copies the other working-time attributes
// from the schedule in force on that day. It handles a single contract: %0:s is the motive, %1:s
// the company, %2:s the contract, %3:s a further filter and %4:s the observation. The observation
// is placed in the CAST without quotes, so the caller has to pass a complete SQL expression, such
// as a quoted literal.
std::string TnSQLReducaoContratoTrabalho::MergeUpsertFuncEscala() {
  TMerge m;
  m.tabela = "FUNCESCALA";
  m.constraintPG = "PK_FUNCESCALA";
  m.chaves = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL"};
  m.colunas = {{"CODIGOEMPRESA", "R.CODIGOEMPRESA"},
               {"CODIGOFUNCCONTR", "R.CODIGOFUNCCONTR"},
               {"DATAINICIAL", "R.DATAINICIAL"},
               {"CODIGOESCALA", "R.CODIGOESCALA"},
               {"CODIGOMOTIVO", "CAST(%0:s AS INTEGER)"},
               {"REGIMEJOR", "F.REGIMEJOR"},
               {"TIPOJORNADA", "F.TIPOJORNADA"},
               {"DESCRTIPOJORNADA", "F.DESCRTIPOJORNADA"},
               {"TIPOADM", "F.TIPOADM"},
               {"TEMPOPARCIAL", "F.TEMPOPARCIAL"},
               {"TIPOALTERACAOESOCIAL", "F.TIPOALTERACAOESOCIAL"},
               {"OBSERVACAO", "CAST(%4:s AS VARCHAR(100))"}};
  // These are inner joins and filters: an agreement without a schedule code, or a contract with no
  // schedule row on or before the start, yields no row and nothing is written.
  m.de = "FROM REDUCAOCONTRATOTRABALHO R JOIN FUNCESCALA F ON " + Contrato("F", "R") + " AND " +
         Ultimo("FUNCESCALA", "F", "DATAINICIAL", "R", "<=", "R.DATAINICIAL") +
         " WHERE R.APLICOUREDUCAO = '1' AND R.CODIGOESCALA > 0 AND R.CODIGOEMPRESA = %1:s AND R.CODIGOFUNCCONTR = "
         "%2:s %3:s";
  return m.SQL();
}

// Computes the period of job stability that an agreement gives. Q supplies the length in days,
// counting both ends, and FEST the latest stability already on file that overlaps the agreement or
// the same number of days after it. Placeholders: %0:s stability code, %1:s motive, %2:s length in
// days, %3:s agreement start, %4:s a further filter.
std::string TnSQLReducaoContratoTrabalho::MergeUpsertFuncEstabil() {
  TMerge m;
  m.tabela = "FUNCESTABIL";
  m.constraintPG = "PK_FUNCESTABIL";
  m.chaves = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL"};
  // An agreement from 1 to 30 April has DIAS = 30. With no stability on file the new one runs from
  // 1 April to 30 May. With one of change type 5 ending on 10 April it starts on 11 April and ends
  // 60 days after the 10th, on 9 June. A missing motive makes the comparison with 5 unknown in
  // SQL, so it takes the ELSE branch as well.
  m.colunas = {
      {"CODIGOEMPRESA", "R.CODIGOEMPRESA"},
      {"CODIGOFUNCCONTR", "R.CODIGOFUNCCONTR"},
      {"DATAINICIAL", "CASE WHEN FEST.DATAINICIAL IS NULL THEN R.DATAINICIAL ELSE FEST.DATAFINAL + 1 END"},
      // After an earlier agreement's stability (a motive of change type 5,
      // or none) it runs twice the duration past that one's end.
      {"DATAFINAL",
       "CASE WHEN FEST.DATAINICIAL IS NULL OR M.TIPOALTERACAO <> 5 THEN R.DATAFINAL + Q.DIAS "
       "ELSE FEST.DATAFINAL + 2 * Q.DIAS END"},
      {"CODIGOESTABIL", "CAST(%0:s AS INTEGER)"},
      {"CODIGOMOTIVO", "CAST(%1:s AS INTEGER)"},
      {"DATAAFAST", "A.DATAAFAST"},
      {"SEQAFAST", "A.SEQ"}};
  // The joins to FEST, M and A are LEFT joins so that an agreement with no earlier stability,
  // motive or absence still produces a row. The smallest SEQ picks a single absence when several
  // start on the same day; without one, DATAAFAST and SEQAFAST are null.
  m.de =
      "FROM REDUCAOCONTRATOTRABALHO R "
      "JOIN (SELECT Q1.CODIGOEMPRESA, Q1.CODIGOFUNCCONTR, (Q1.DATAFINAL - Q1.DATAINICIAL + 1) AS DIAS "
      "FROM REDUCAOCONTRATOTRABALHO Q1) Q ON " +
      Contrato("Q", "R") +
      " AND Q.DIAS = %2:s "
      "LEFT JOIN FUNCESTABIL FEST ON " +
      Contrato("FEST", "R") +
      " AND FEST.DATAINICIAL = (SELECT MAX(E2.DATAINICIAL) FROM FUNCESTABIL E2 WHERE " + Contrato("E2", "R") +
      " AND E2.DATAINICIAL <= R.DATAFINAL + Q.DIAS AND E2.DATAFINAL >= R.DATAINICIAL) "
      "LEFT JOIN MOTIVO M ON M.CODIGOMOTIVO = FEST.CODIGOMOTIVO "
      "LEFT JOIN AFASTAMENTO A ON " +
      Contrato("A", "R") +
      " AND A.DATAAFAST = R.DATAINICIAL AND A.SEQ = (SELECT MIN(A2.SEQ) FROM AFASTAMENTO A2 WHERE " +
      Contrato("A2", "R") +
      " AND A2.DATAAFAST = R.DATAINICIAL) "
      "WHERE R.APLICOUREDUCAO = '1' AND R.DATAINICIAL = %3:s %4:s";
  // One row per stability however many agreement rows share the length.
  std::string sql = m.SQL();
  // TMerge has no option for DISTINCT, so it is inserted after the word SELECT (6 characters). The
  // search relies on CODIGOEMPRESA being the first entry of colunas; if that changes, nothing is
  // found and the text silently keeps its duplicates.
  const auto p = sql.find("SELECT R.CODIGOEMPRESA AS CODIGOEMPRESA");
  if (p != std::string::npos) sql.insert(p + 6, " DISTINCT");
  return sql;
}

// Opens a salary row on the agreement's first day, based on the latest salary row starting on or
// before it. VALORSAL comes ready from the agreement, while the two additional amounts are reduced
// here: 1000 with PERCREDUCAO 25 becomes 750, and PERCAUMENTO is stored as -25. Only salary types
// 1 and 7 are handled. Placeholder %0:s is the motive and %1:s a further filter.
std::string TnSQLReducaoContratoTrabalho::MergeUpsertFuncSalario() {
  TMerge m;
  m.tabela = "FUNCSALARIO";
  m.constraintPG = "PK_FUNCSALARIO";
  m.chaves = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL"};
  m.colunas = {{"CODIGOEMPRESA", "R.CODIGOEMPRESA"},
               {"CODIGOFUNCCONTR", "R.CODIGOFUNCCONTR"},
               {"DATAINICIAL", "R.DATAINICIAL"},
               {"CODIGOESTRUTSAL", "F.CODIGOESTRUTSAL"},
               {"CODIGOTABSAL", "F.CODIGOTABSAL"},
               {"CODIGOMOTIVO", "CAST(%0:s AS INTEGER)"},
               {"TIPOSALARIO", "F.TIPOSALARIO"},
               {"VALORSAL", "R.VALORSAL"},
               {"COMPLSAL", "CAST(F.COMPLSAL - F.COMPLSAL * R.PERCREDUCAO / 100 AS NUMERIC(16,6))"},
               {"ANTECSAL", "CAST(F.ANTECSAL - F.ANTECSAL * R.PERCREDUCAO / 100 AS NUMERIC(16,6))"},
               {"PERCAUMENTO", "CAST(-R.PERCREDUCAO AS NUMERIC(14,4))"},
               {"SALCARNE", "F.SALCARNE"},
               {"DESCRSAL", "F.DESCRSAL"},
               {"TIPOALTERACAOESOCIAL", "CAST(1 AS SMALLINT)"},
               {"SEQ", "F.SEQ"}};
  m.de = "FROM REDUCAOCONTRATOTRABALHO R JOIN FUNCSALARIO F ON " + Contrato("F", "R") + " AND " +
         Ultimo("FUNCSALARIO", "F", "DATAINICIAL", "R", "<=", "R.DATAINICIAL") +
         " AND F.SEQ = (SELECT MAX(F3.SEQ) FROM FUNCSALARIO F3 WHERE " + Contrato("F3", "F") +
         " AND F3.DATAINICIAL = F.DATAINICIAL) WHERE R.APLICOUREDUCAO = '1' AND F.TIPOSALARIO in (1, 7) %1:s";
  return m.SQL();
}

// Does the same for rates per class, giving one row for each class type the contract has, each
// from that type's own latest rate. A rate of 40 with a 25 percent reduction becomes 30. S
// supplies the salary sequence the new rate refers to; if a salary row already starts on the
// agreement's first day, that is the row referred to. The only placeholder is %0:s, which here is
// the filter.
std::string TnSQLReducaoContratoTrabalho::MergeUpsertFuncSalarioProf() {
  TMerge m;
  m.tabela = "FUNCSALARIOPROF";
  m.constraintPG = "PK_FUNCSALARIOPROF";
  m.chaves = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "CODIGOPROFTIPOAULA"};
  m.colunas = {{"CODIGOEMPRESA", "R.CODIGOEMPRESA"},
               {"CODIGOFUNCCONTR", "R.CODIGOFUNCCONTR"},
               {"DATAINICIAL", "R.DATAINICIAL"},
               {"SEQFUNCSALARIO", "S.SEQ"},
               {"CODIGOPROFTIPOAULA", "F.CODIGOPROFTIPOAULA"},
               {"VALORAULA", "CAST(F.VALORAULA - F.VALORAULA * R.PERCREDUCAO / 100 AS NUMERIC(16,6))"}};
  // As a key the salary sequence takes part in the match and stays out of the update, which leaves
  // VALORAULA as the only column rewritten.
  m.chaves.push_back("SEQFUNCSALARIO");
  m.de = "FROM REDUCAOCONTRATOTRABALHO R JOIN FUNCSALARIO S ON " + Contrato("S", "R") + " AND " +
         Ultimo("FUNCSALARIO", "S", "DATAINICIAL", "R", "<=", "R.DATAINICIAL") +
         " AND S.SEQ = (SELECT MAX(S3.SEQ) FROM FUNCSALARIO S3 WHERE " + Contrato("S3", "S") +
         " AND S3.DATAINICIAL = S.DATAINICIAL) JOIN FUNCSALARIOPROF F ON " + Contrato("F", "R") +
         " AND F.DATAINICIAL = (SELECT MAX(F2.DATAINICIAL) FROM FUNCSALARIOPROF F2 WHERE " + Contrato("F2", "R") +
         " AND F2.CODIGOPROFTIPOAULA = F.CODIGOPROFTIPOAULA AND F2.DATAINICIAL <= R.DATAINICIAL)"
         " AND F.SEQFUNCSALARIO = (SELECT MAX(F4.SEQFUNCSALARIO) FROM FUNCSALARIOPROF F4 WHERE " +
         Contrato("F4", "F") +
         " AND F4.DATAINICIAL = F.DATAINICIAL AND F4.CODIGOPROFTIPOAULA = F.CODIGOPROFTIPOAULA)"
         " WHERE R.APLICOUREDUCAO = '1' AND S.TIPOSALARIO IN (1, 7) %0:s";
  return m.SQL();
}

namespace {

// The agreement row's merge, its values written as literals or, for a run
// of many rows, as parameters (one text for every row, each row bound).
struct TMergeAcordo {
  std::string sql;
  // Position n - 1 holds the value named :Pn; the list stays empty when the values are written as
  // literals.
  std::vector<Variant> valores;
};

// The source is a one-row SELECT on FUNCCONTRATO carrying the grid row's values, so a contract not
// in that table writes nothing. PostgreSQL gets an UPDATE or an INSERT, chosen by whether the row
// exists; every other connection, or none, gets a single MERGE. `existe` matters only on
// PostgreSQL, where it replaces the lookup.
TMergeAcordo MontarMergeAcordo(const TnClientDataSet& g, int tipoConta, TDateTime dataAcordo, bool parametros,
                                std::optional<bool> existe = std::nullopt) {
  TMergeAcordo m;
  // The value of a column as an SQL literal or a parameter; null when empty.
  const auto valor = [&](const Variant& v, int tipo) -> std::string {
    // Each call in parameter mode adds a value and a new name, even for a field already used, so a
    // name appears only once in the text.
    if (!parametros) return v.IsClear() ? "null" : ValorParaSQL(v, tipo);
    m.valores.push_back(v);
    return ":P" + std::to_string(m.valores.size());
  };
  const auto campo = [&](const char* nome, int tipo) -> std::string {
    const TField* f = g.FieldByName(nome);
    Variant v;
    if (f->IsNull())
      v = Variant::Null();
    else if (tipo == kTipoCampoData)
      v = Variant::FromDate(DateOf(f->AsDateTime()));
    else if (tipo == kTipoCampoTexto)
      v = f->AsString().empty() ? Variant::Null() : Variant(f->AsString());
    else if (tipo == kTipoCampoInteiro)
      v = Variant(f->AsInteger());
    else
      v = Variant(f->AsFloat());
    return valor(v, tipo);
  };
  // The cast gives a null or a parameter a definite type, and the trailing name is what O.<name>
  // refers to in the statements below.
  const auto cast = [&](const char* nome, int tipo, const char* sqlTipo) {
    return "CAST(" + campo(nome, tipo) + " AS " + sqlTipo + ") " + nome;
  };
  // C++ does not fix the order in which the operands of + are evaluated, so the :Pn numbers may
  // not rise from left to right in this text. APLICOUREDUCAO is taken from the grid's Alterado
  // field, and it is the flag the other merges filter on.
  std::string origem = "SELECT F.CODIGOEMPRESA,F.CODIGOFUNCCONTR,1 SEQ ," + cast("DATAADM", kTipoCampoData, "DATE") +
                       ", CAST(" + valor(Variant::FromDate(DateOf(dataAcordo)), kTipoCampoData) +
                       " AS DATE) DATAACORDO, " + cast("TIPOADESAO", kTipoCampoInteiro, "INTEGER") + ", " +
                       cast("DATAINICIAL", kTipoCampoData, "DATE") + ", " + cast("DATAFINAL", kTipoCampoData, "DATE") +
                       ", " + cast("DURACAO", kTipoCampoInteiro, "INTEGER") + ", " +
                       cast("PERCREDUCAO", kTipoCampoReal, "NUMERIC(16,4)") + ", " +
                       cast("CODIGOESCALAANT", kTipoCampoInteiro, "INTEGER") + ", " +
                       cast("CODIGOESCALA", kTipoCampoInteiro, "INTEGER") + ", " +
                       cast("VALORSALANT", kTipoCampoReal, "NUMERIC(14,2)") + ", " +
                       cast("VALORSAL", kTipoCampoReal, "NUMERIC(14,2)") + ", " +
                       cast("CODIGOBANCO", kTipoCampoInteiro, "INTEGER") + ", " +
                       cast("NUMEROAGENCIA", kTipoCampoInteiro, "NUMERIC(18,0)") + ", " +
                       cast("DIGITOAGENCIA", kTipoCampoTexto, "VARCHAR(2)") + ", " +
                       cast("NUMEROCONTA", kTipoCampoTexto, "VARCHAR(30)") + ", " +
                       cast("DIGITOCONTA", kTipoCampoTexto, "VARCHAR(2)") + ", CAST(" +
                       valor(Variant(tipoConta), kTipoCampoInteiro) + " AS INTEGER) TIPOCONTA, " +
                       cast("VALORULTSAL", kTipoCampoReal, "NUMERIC(14,2)") + ", " +
                       cast("VALORPENULTSAL", kTipoCampoReal, "NUMERIC(14,2)") + ", " +
                       cast("VALORANTPENULSAL", kTipoCampoReal, "NUMERIC(14,2)") + ", CAST(" +
                       valor(Variant(g.FieldByName("Alterado")->AsString()), kTipoCampoTexto) +
                       " AS CHAR(1)) APLICOUREDUCAO, CAST(0 AS INTEGER) CANCELADO FROM FUNCCONTRATO F WHERE "
                       "F.CODIGOEMPRESA = " +
                       campo("CODIGOEMPRESA", kTipoCampoInteiro) +
                       " AND F.CODIGOFUNCCONTR = " + campo("CODIGOFUNCCONTR", kTipoCampoInteiro);
  // The order must stay the same as in the SELECT above: the PostgreSQL INSERT pairs the two by
  // position, and a swap would put values into the wrong columns.
  const std::string colunas =
      "CODIGOEMPRESA,CODIGOFUNCCONTR,SEQ,DATAADM,DATAACORDO,TIPOADESAO,DATAINICIAL,DATAFINAL,DURACAO,PERCREDUCAO,"
      "CODIGOESCALAANT,CODIGOESCALA,VALORSALANT,VALORSAL,CODIGOBANCO,NUMEROAGENCIA,DIGITOAGENCIA,NUMEROCONTA,"
      "DIGITOCONTA,TIPOCONTA,VALORULTSAL,VALORPENULTSAL,VALORANTPENULSAL,APLICOUREDUCAO,CANCELADO";
  // Only these columns change when the agreement already exists. The others, such as the schedule
  // codes, DATAADM and APLICOUREDUCAO, keep their stored values.
  const char* atualizadas[] = {"TIPOADESAO",  "DURACAO",       "PERCREDUCAO",   "VALORSALANT",    "VALORSAL",
                               "CODIGOBANCO", "NUMEROAGENCIA", "DIGITOAGENCIA", "NUMEROCONTA",    "DIGITOCONTA",
                               "TIPOCONTA",   "VALORULTSAL",   "VALORPENULTSAL", "VALORANTPENULSAL", "CANCELADO"};
  // The match: company, contract, start, end and agreement date.
  const std::string empresa = Campo(g, "CODIGOEMPRESA", kTipoCampoInteiro);
  const std::string contrato = Campo(g, "CODIGOFUNCCONTR", kTipoCampoInteiro);
  // The lookup runs on its own without bound values, so its condition is written with literals
  // even in parameter mode.
  const std::string condicaoLiteral =
      "CODIGOEMPRESA = " + empresa + " AND CODIGOFUNCCONTR = " + contrato +
      " AND DATAINICIAL = " + Campo(g, "DATAINICIAL", kTipoCampoData) +
      " AND DATAFINAL = " + Campo(g, "DATAFINAL", kTipoCampoData) + " AND DATAACORDO = " + Data(dataAcordo);
  const std::string condicao =
      "D.CODIGOEMPRESA = O.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = O.CODIGOFUNCCONTR AND D.DATAINICIAL = O.DATAINICIAL "
      "AND D.DATAFINAL = O.DATAFINAL AND D.DATAACORDO = O.DATAACORDO";
  TnDMConexao* con = nDMConexao();
  if (con != nullptr && con->PegarTipoCon() == TTipoCon::PostgreSQL) {
    // A caller that already knows whether the row exists saves one query per row by passing it.
    // The answer has to be right, since it alone decides between UPDATE and INSERT.
    if (existe ? *existe
               : TnDMSQLDataSet().PegarTemRegistro("REDUCAOCONTRATOTRABALHO", "CODIGOEMPRESA", condicaoLiteral)) {
      std::string set;
      for (const char* c : atualizadas) set += (set.empty() ? "" : ", ") + std::string(c) + " = O." + c;
      m.sql = "UPDATE REDUCAOCONTRATOTRABALHO AS D SET " + set + " FROM (" + origem + ") AS O WHERE " + condicao;
    } else {
      m.sql = "INSERT INTO REDUCAOCONTRATOTRABALHO (" + colunas + ") (" + origem + ")";
    }
    return m;
  }
  std::string set, valores;
  for (const char* c : atualizadas) set += (set.empty() ? "" : ", ") + std::string("D.") + c + " = O." + c;
  // Splits the column list at the commas and prefixes each name, so "A,B" becomes "O.A, O.B" and
  // the VALUES part follows the column list by itself.
  for (std::size_t i = 0; i <= colunas.size();) {
    const std::size_t v = colunas.find(',', i);
    valores += (valores.empty() ? "O." : ", O.") + colunas.substr(i, v == std::string::npos ? std::string::npos : v - i);
    if (v == std::string::npos) break;
    i = v + 1;
  }
  m.sql = " MERGE INTO REDUCAOCONTRATOTRABALHO D  USING (" + origem + ") O  ON (" + condicao +
          ") WHEN MATCHED THEN UPDATE SET " + set + " WHEN NOT MATCHED THEN INSERT (" + colunas + ") VALUES (" +
          valores + ")";
  return m;
}

}  // namespace

std::string TnSQLReducaoContratoTrabalho::MergeUpsertReducaoTrabalho(const TnClientDataSet& ACDS, int ACodigoTipoConta,
                                                                     TDateTime ADataAcordo) {
  return MontarMergeAcordo(ACDS, ACodigoTipoConta, ADataAcordo, false).sql;
}

// Returns the text together with an array of values to bind. On PostgreSQL the text differs
// between existing and new rows, so a prepared statement can be reused only among rows with the
// same AExiste.
std::pair<std::string, Variant> TnSQLReducaoContratoTrabalho::MergeUpsertReducaoTrabalhoParametros(
    const TnClientDataSet& ACDS, int ACodigoTipoConta, TDateTime ADataAcordo, std::optional<bool> AExiste) {
  TMergeAcordo m = MontarMergeAcordo(ACDS, ACodigoTipoConta, ADataAcordo, true, AExiste);
  // The values in the order the names appear in the text (they are bound
  // so), whatever order the text's parts were built in.
  std::vector<Variant> ordem;
  // For ":P2 ... :P1" the result is the second value followed by the first. All the digits are
  // read before converting, so :P12 is not taken for :P1.
  for (std::size_t p = m.sql.find(":P"); p != std::string::npos; p = m.sql.find(":P", p + 2)) {
    std::size_t f = p + 2;
    while (f < m.sql.size() && std::isdigit(static_cast<unsigned char>(m.sql[f]))) ++f;
    // A ":P" with no digits after it is not one of the generated names.
    if (f == p + 2) continue;
    ordem.push_back(m.valores.at(std::stoul(m.sql.substr(p + 2, f - p - 2)) - 1));
  }
  return {std::move(m.sql), Variant(std::move(ordem))};
}

// Finds agreements that end the day before the extension starts: for a start on 1 May, those
// ending on 30 April. The NOT EXISTS drops contracts with any agreement row overlapping the new
// period; it looks at neither type nor cancellation. AFiltro is appended to the WHERE, so it must
// be empty or begin with " AND ", and it can use the alias RCT.
std::string TnSQLReducaoContratoTrabalho::ConsultaContratosAhProrrogar(TDateTime ADataInicial, TDateTime ADataFinal,
                                                                       const std::string& AFiltro,
                                                                       TnTipoAdesao ATipoAdesao) {
  return "SELECT RCT.CODIGOEMPRESA, RCT.CODIGOFUNCCONTR, RCT.SEQ FROM REDUCAOCONTRATOTRABALHO RCT WHERE RCT.DATAFINAL = " +
         Data(DateOf(ADataInicial) - 1) + " AND COALESCE(RCT.CANCELADO, 0) = 0 AND RCT.TIPOADESAO IN (" +
         ListaTipoAdesao(ATipoAdesao) +
         ") AND NOT EXISTS (SELECT 1 FROM REDUCAOCONTRATOTRABALHO X WHERE " + Contrato("X", "RCT") +
         " AND X.DATAINICIAL <= " + Data(ADataFinal) + " AND X.DATAFINAL >= " + Data(ADataInicial) + ")" + AFiltro +
         " ORDER BY 1, 2, 3";
}

// Lists contracts that have a calculation period in the month and year of the agreement date; the
// day is ignored. DISTINCT is needed because a contract can be in several periods of that month.
// The {EXTRACT(...)} forms are not plain server SQL and have to be expanded before the text is
// executed.
std::string TnSQLReducaoContratoTrabalho::ConsultarFuncPerCalculo(const std::string& AFiltro, TDateTime ADataAcordo) {
  int a = 0, m = 0, d = 0;
  DecodeDate(ADataAcordo, a, m, d);
  return "SELECT DISTINCT FPC.CODIGOEMPRESA, FPC.CODIGOFUNCCONTR FROM FUNCPERCALCULO FPC JOIN PERIODOCALCULO p ON "
         "p.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND p.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO WHERE "
         "{EXTRACT(MONTH, p.COMPET)} = " +
         Int(m) + " AND {EXTRACT(YEAR, p.COMPET)} = " + Int(a) + AFiltro + " ORDER BY 1, 2";
}

// Gathers what is needed to write the history rows of many extended agreements at once. Salary,
// schedule and job are taken strictly before ADataInicial, so rows starting on that very day are
// not used as their own source; place and union may start on it. PERCREDUCAO comes back negated,
// and COMPLSAL and ANTECSAL already reduced. FHC and FHS supply no column, but a contract without
// a matching job or union row is left out. Cancellation and type are tested on the highest SEQ
// only, so a cancelled last row excludes the contract instead of falling back to an earlier one.
std::string TnSQLReducaoContratoTrabalho::HistoricoSalarialVarios(TnTipoAdesao ATipoAdesao, TDateTime ADataInicial,
                                                                  TDateTime ADataAcordoOrigem,
                                                                  const std::string& AFiltro) {
  const std::string dt = Data(ADataInicial);
  return "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.DATAADM, FC.TIPOCONTA, FC.DIGITOCONTA, FL.CODIGOESTAB, "
         "FS.VALORSAL, FS.TIPOSALARIO, FS.CODIGOESTRUTSAL, FS.CODIGOTABSAL, FS.SALCARNE, FS.DESCRSAL, "
         "FE.CODIGOESCALA, FE.REGIMEJOR, FE.TIPOJORNADA, FE.DESCRTIPOJORNADA, FE.TIPOADM, FE.TEMPOPARCIAL, "
         "CAST(FS.COMPLSAL - FS.COMPLSAL * R.PERCREDUCAO / 100 AS NUMERIC(16,6)) COMPLSAL, "
         "CAST(FS.ANTECSAL - FS.ANTECSAL * R.PERCREDUCAO / 100 AS NUMERIC(16,6)) ANTECSAL, "
         "CAST(-R.PERCREDUCAO AS NUMERIC(14,4)) PERCREDUCAO, CAST(FC.CODIGOBANCO AS INTEGER) CODIGOBANCO, "
         "CAST(FC.NUMEROAGENCIA AS INTEGER) NUMEROAGENCIA, A.DIGITOAGENCIA, CAST(FC.NUMEROCONTA AS VARCHAR(30)) "
         "NUMEROCONTA, R.SEQ, R.DATAFINALANTERIOR "
         "FROM FUNCCONTRATO FC "
         "JOIN REDUCAOCONTRATOTRABALHO R ON " +
         Contrato("R", "FC") + " AND R.DATAACORDO = " + Data(ADataAcordoOrigem) +
         " AND R.SEQ = (SELECT MAX(R2.SEQ) FROM REDUCAOCONTRATOTRABALHO R2 WHERE " + Contrato("R2", "FC") +
         " AND R2.DATAACORDO = R.DATAACORDO) "
         "JOIN FUNCLOCAL FL ON " +
         Contrato("FL", "FC") + " AND " + Ultimo("FUNCLOCAL", "FL", "DATATRANSF", "FC", "<=", dt) +
         " JOIN FUNCSALARIO FS ON " + Contrato("FS", "FC") + " AND " +
         Ultimo("FUNCSALARIO", "FS", "DATAINICIAL", "FC", "<", dt) +
         " AND FS.SEQ = (SELECT MAX(FS3.SEQ) FROM FUNCSALARIO FS3 WHERE " + Contrato("FS3", "FS") +
         " AND FS3.DATAINICIAL = FS.DATAINICIAL) JOIN FUNCESCALA FE ON " + Contrato("FE", "FC") + " AND " +
         Ultimo("FUNCESCALA", "FE", "DATAINICIAL", "FC", "<", dt) + " JOIN FUNCCARGO FHC ON " +
         Contrato("FHC", "FC") + " AND " + Ultimo("FUNCCARGO", "FHC", "DATAINICIAL", "FC", "<", dt) +
         " JOIN FUNCSINDICATO FHS ON " + Contrato("FHS", "FC") + " AND " +
         Ultimo("FUNCSINDICATO", "FHS", "DATAINICIAL", "FC", "<=", dt) +
         " LEFT JOIN AGENCIA A ON A.CODIGOBANCO = FC.CODIGOBANCO AND A.NUMEROAGENCIA = FC.NUMEROAGENCIA "
         "WHERE FC.DATADEM IS NULL AND COALESCE(R.CANCELADO, 0) = 0 AND R.TIPOADESAO IN (" +
         ListaTipoAdesao(ATipoAdesao) + ")" + AFiltro + " ORDER BY 1, 2";
}

// Copies an agreement row as its extension, with SEQ one higher and new type, dates and duration;
// salaries, schedules, bank data and flags are carried over. DATAACORDO keeps the original date,
// with the new one going to DATAACORDOPRORROGACAO, so the chain shares one date and
// HistoricoSalarialVarios finds the newest link through the greatest SEQ. Extending SEQ 1 inserts
// SEQ 2. If no row matches company, contract, date and SEQ, the statement inserts nothing and
// raises no error.
std::string TnSQLReducaoContratoTrabalho::InsertProrrogacaoReducaoSuspensaoContrato(
    int ACodigoEmpresa, int ACodigoFuncContr, int ASeq, int ADuracao, TDateTime ADataAcordo,
    TDateTime ADataAcordoOrigem, TDateTime ADataInicial, TDateTime ADataFinal, TnTipoAdesao ATipoAdesao) {
  return "INSERT INTO REDUCAOCONTRATOTRABALHO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATAACORDO, "
         "DATAACORDOPRORROGACAO, DATAADM, TIPOADESAO, DATAINICIAL, DATAFINAL, DURACAO, PERCREDUCAO, CODIGOESCALAANT, "
         "CODIGOESCALA, VALORSALANT, VALORSAL, CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA, NUMEROCONTA, DIGITOCONTA, "
         "TIPOCONTA, VALORULTSAL, VALORPENULTSAL, VALORANTPENULSAL, DATAFINALANTERIOR, CANCELADO, APLICOUREDUCAO) "
         "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.SEQ + 1, R.DATAACORDO, CAST(" +
         Data(ADataAcordo) + " AS DATE), R.DATAADM, " + Int(CodigoTipoAdesao(ATipoAdesao)) + ", CAST(" +
         Data(ADataInicial) + " AS DATE), CAST(" + Data(ADataFinal) + " AS DATE), " + Int(ADuracao) +
         ", R.PERCREDUCAO, R.CODIGOESCALAANT, R.CODIGOESCALA, R.VALORSALANT, R.VALORSAL, R.CODIGOBANCO, "
         "R.NUMEROAGENCIA, R.DIGITOAGENCIA, R.NUMEROCONTA, R.DIGITOCONTA, R.TIPOCONTA, R.VALORULTSAL, "
         "R.VALORPENULTSAL, R.VALORANTPENULSAL, R.DATAFINALANTERIOR, R.CANCELADO, R.APLICOUREDUCAO "
         "FROM REDUCAOCONTRATOTRABALHO R WHERE R.CODIGOEMPRESA = " +
         Int(ACodigoEmpresa) + " AND R.CODIGOFUNCCONTR = " + Int(ACodigoFuncContr) +
         " AND R.DATAACORDO = " + Data(ADataAcordoOrigem) + " AND R.SEQ = " + Int(ASeq);
}

}  // namespace staffdesk
