/*
 * Builds the SQL for splitting a vacation's payment over several receipts and for undoing an
 * earlier split; it only returns text and runs nothing. Receipt sequence 1 is the main receipt and
 * sequences above 1 are the instalments, a split that decides which rows the lists, updates and
 * deletes touch. The receipt lists and the receipt insert share one column table, so a row read by
 * position can be written back by position. Order matters to the caller: voucher instalments are
 * deleted before the vouchers they are found through, and a receipt must exist before its
 * movements are inserted.
 */
#include "staffdesk/reduction-agreements/agreements/nMoxSQLFeriasMultiplosPagamentos.h"

#include "platform/db/builders/MergeUpsert.h"

// The order is a contract: Recibos sorts by the first five positions, and SQLInsertReciboFerias
// numbers its slots by index. Adding or moving a column changes both, along with the values
// callers pass. The length 33 is also written out in the insert's loop.
const char* const TnSQLFeriasMultiplosPagamentos::kColunasRecibo[33] = {
    "CODIGOEMPRESA",   "CODIGOFUNCCONTR",   "DATAINICIAL",     "SEQRECIBOFERIAS", "DATAINICIALFERIAS",
    "DATAFINALFERIAS", "DATAABONO",         "PAGAADTO13",      "PAGAUMTERCO",     "PERCENTUALRECIBOFERIAS",
    "DATAPGTO",        "DESCADTO",          "FORMAGERACAO",    "DIASDOBROFERIAS", "DIASDOBROABONO",
    "TIPORECIBO",      "DATARETORNOFERIAS", "DATAAVISO",       "DATASOLICABONO",  "DIASABONO",
    "CONCESSAOABONO",  "DIASFERIAS",        "DIASREMUN",       "DESCONTPARCELA",  "NUMEROPARCELA",
    "COMPETINICIAL",   "DIASPREMIO",        "CODIGOUSUARIO",   "DESCPARVALE",     "DATAHORALCTO",
    "DIASESTABILIDADE", "DESCTAXASIND",     "ORIGEMDADO"};

namespace {

// With alias RF the result starts "RF.CODIGOEMPRESA, RF.CODIGOFUNCCONTR, ". The separator is added
// before every name but the first, so none trails into the text that follows.
std::string ColunasRecibo(const char* alias) {
  std::string s;
  for (const char* c : TnSQLFeriasMultiplosPagamentos::kColunasRecibo) {
    if (!s.empty()) s += ", ";
    s += std::string(alias) + "." + c;
  }
  return s;
}

// The receipts of active contracts in the window, with their latest
// location, establishment, organogram and union.
std::string Recibos(const std::string& condicao) {
  // The receipt columns take positions 0 to 32 of the result, and the four extra ones follow. A
  // contract without a location row drops out through the inner joins, while a missing organogram
  // or union only leaves nulls. The caller's filter lands in %0:s after a complete condition, so
  // it must be empty or begin with AND.
  return "SELECT " + ColunasRecibo("RF") +
         ", ES.CODIGOESTAB, O.CLASSIFORGAN, FSI.CODIGOSIND, FC.FORMACALCULO"
         " FROM FUNCCONTRATO FC"
         " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
         " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
         "  AND FL.DATATRANSF = (SELECT MAX(X.DATATRANSF) FROM FUNCLOCAL X"
         "                        WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR)"
         " JOIN ESTAB ES ON ES.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ES.CODIGOESTAB = FL.CODIGOESTAB"
         " JOIN RECIBOFERIAS RF ON RF.CODIGOEMPRESA = FC.CODIGOEMPRESA AND RF.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
         " LEFT JOIN ORGANOGRAMA O ON O.CODIGOEMPRESA = FC.CODIGOEMPRESA AND O.CODIGOESTAB = ES.CODIGOESTAB"
         "  AND O.CLASSIFORGAN = FL.CLASSIFORGAN"
         " LEFT JOIN FUNCSINDICATO FSI ON FSI.CODIGOEMPRESA = FC.CODIGOEMPRESA"
         "  AND FSI.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
         "  AND FSI.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCSINDICATO X"
         "                          WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR)"
         " WHERE RF.DATAINICIALFERIAS BETWEEN :pDataInicialDE AND :pDataInicialATE AND FC.DATADEM IS NULL AND " +
         condicao + " %0:s ORDER BY 1, 2, 3, 4, 5";
}

// Rows of a vacation's instalments (sequences above 1).
constexpr const char* kParcelas =
    " WHERE CODIGOEMPRESA = %0:s AND CODIGOFUNCCONTR = %1:s AND DATAINICIAL = %2:s AND DATAINICIALFERIAS = %3:s"
    " AND SEQRECIBOFERIAS > 1";
// The same, for tables whose rows carry no acquisition start of their own.
constexpr const char* kParcelasSemPeriodo =
    " WHERE CODIGOEMPRESA = %0:s AND CODIGOFUNCCONTR = %1:s AND DATAINICIALFERIAS = %3:s AND SEQRECIBOFERIAS > 1";

}  // namespace

// Gives at most one row for each of the two calculation types, latest COMPET first; on a tie type
// 1 comes first. A type without periods gives no row.
std::string TnSQLFeriasMultiplosPagamentos::BuscaPeriodoCalcNormalNaCompet() {
  return "SELECT CODIGOTIPOCALC, MAX(COMPET) AS COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :pCodigoEmpresa"
         " AND CODIGOTIPOCALC IN (1, 8) GROUP BY CODIGOTIPOCALC ORDER BY 2 DESC, 1";
}

// For sequence 1 a period matches when it holds pDataInicial or pDataFinal, or lies strictly
// inside the vacation; for later sequences only the payment date counts. With monthly periods,
// dates of 20 March and 8 April match both months and MIN returns March. With no match there is
// still one row, its COMPET null.
std::string TnSQLFeriasMultiplosPagamentos::BuscaPeriodoCalculoEmpregadoNaCompet() {
  return "SELECT MIN(PC.COMPET) AS COMPET FROM PERIODOCALCULO PC"
         " JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = PC.CODIGOEMPRESA AND FPC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO"
         " WHERE PC.CODIGOEMPRESA = :pCodigoEmpresa AND PC.CODIGOTIPOCALC = 1 AND ("
         " (((:pDataInicial BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA)"
         "   OR (:pDataFinal BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA)"
         "   OR (:pDataInicialFerias < PC.DATAINICIALFOLHA AND :pDataFinalFerias > PC.DATAFINALFOLHA))"
         "  AND CAST(:pSeqReciboFerias AS INTEGER) = 1)"
         " OR (CAST(:pSeqReciboFerias AS INTEGER) > 1 AND :pDataPgto BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA))"
         " AND FPC.CODIGOFUNCCONTR = :pCodigoFuncContr";
}

std::string TnSQLFeriasMultiplosPagamentos::BuscarEvento() {
  return "SELECT CODIGOESTRUT, CODIGOEVENTO FROM EVENTO ORDER BY CODIGOESTRUT, CODIGOEVENTO";
}

// Lists each contract once, however many unlinked advances it has in the window. The table has no
// alias here, so the filter must use bare column names. Advances released by
// SQLDeleteResultadosParcelados have a null vacation start again and can reappear in this list.
std::string TnSQLFeriasMultiplosPagamentos::BuscarSQLAdtoFerias() {
  return "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR FROM ADTOFERIAS WHERE DATAINICIALFERIAS IS NULL"
         " AND DATAADTO BETWEEN :pDataInicialDE AND :pDataInicialATE %0:s"
         " GROUP BY CODIGOEMPRESA, CODIGOFUNCCONTR ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR";
}

// Reads only the events of main receipts and has no date window of its own, so the filter in %0:s
// has to narrow the selection.
std::string TnSQLFeriasMultiplosPagamentos::BuscarSQLEventosFerias() {
  return "SELECT DISTINCT FE.CODIGOEMPRESA, FE.CODIGOFUNCCONTR, FE.DATAINICIAL, FE.DATAINICIALFERIAS,"
         " FE.SEQRECIBOFERIAS, FE.CODIGOEVENTO, FE.BASEEVENTO, FE.REFEREVENTO, FE.VALOREVENTO, FE.ORIGEMDADO,"
         " E.CODIGOESTRUT"
         " FROM RECIBOFERIAS RF"
         " JOIN FERIASEVENTO FE ON FE.CODIGOEMPRESA = RF.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR"
         "  AND FE.DATAINICIAL = RF.DATAINICIAL AND FE.DATAINICIALFERIAS = RF.DATAINICIALFERIAS"
         "  AND FE.SEQRECIBOFERIAS = RF.SEQRECIBOFERIAS"
         " JOIN EVENTO E ON E.CODIGOEVENTO = FE.CODIGOEVENTO"
         " WHERE RF.SEQRECIBOFERIAS = 1 %0:s"
         " ORDER BY FE.CODIGOEMPRESA, FE.CODIGOFUNCCONTR, FE.DATAINICIAL, FE.DATAINICIALFERIAS, FE.CODIGOEVENTO";
}

// Leaves out a vacation when an advance of the same acquisition period, not yet linked to a
// vacation, is dated within it. For a vacation from 1 to 30 July, such an advance of 10 July
// removes the receipt from the list; one of 30 June does not.
std::string TnSQLFeriasMultiplosPagamentos::BuscarSQLRecibosPrincipais() {
  return Recibos(
      "RF.SEQRECIBOFERIAS = 1 AND NOT EXISTS (SELECT 1 FROM ADTOFERIAS A WHERE A.CODIGOEMPRESA = RF.CODIGOEMPRESA"
      " AND A.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR AND A.DATAINICIAL = RF.DATAINICIAL"
      " AND A.DATAINICIALFERIAS IS NULL AND A.DATAADTO BETWEEN RF.DATAINICIALFERIAS AND RF.DATAFINALFERIAS)");
}

// The window still tests the vacation start, not the instalment's payment date.
std::string TnSQLFeriasMultiplosPagamentos::BuscarSQLRecibosParcelado() { return Recibos("RF.SEQRECIBOFERIAS > 1"); }

// Clears the payment date of the main receipt only; the row itself stays.
std::string TnSQLFeriasMultiplosPagamentos::SQLAlterarDataPgtoNULLReciboFerias() {
  return "UPDATE RECIBOFERIAS SET DATAPGTO = NULL WHERE CODIGOEMPRESA = %0:s AND CODIGOFUNCCONTR = %1:s"
         " AND DATAINICIAL = %2:s AND DATAINICIALFERIAS = %3:s AND SEQRECIBOFERIAS = 1";
}

// Run this after the VALEPARCELA delete of SQLDeleteResultadosParcelados, which finds its rows
// through VALE and would match nothing once these are gone.
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteReciboVale() { return std::string("DELETE FROM VALE") + kParcelas; }

std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteIRRFFolha() {
  return std::string("DELETE FROM IRRFFOLHA") + kParcelas;
}

std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteDebitoFolha() {
  return std::string("DELETE FROM DEBITOFOLHA") + kParcelas;
}

// After this runs, BuscarSQLRecibosParcelado no longer returns the vacation, so any keys needed
// from that list must be read first.
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteReciboFeriasPagamentosParcelados() {
  return std::string("DELETE FROM RECIBOFERIAS") + kParcelas;
}

// Each text is formatted and run separately with the same four values; those without an
// acquisition start simply skip %2:s. Advances are unlinked rather than deleted, and their WHERE
// still sees the old link because SET takes effect after the rows are chosen.
std::vector<std::string> TnSQLFeriasMultiplosPagamentos::SQLDeleteResultadosParcelados() {
  return {std::string("DELETE FROM FERIASMOVIM") + kParcelas,
          std::string("DELETE FROM FERIASEVENTO") + kParcelas,
          std::string("UPDATE ADTOFERIAS SET DATAINICIALFERIAS = NULL, SEQRECIBOFERIAS = NULL") + kParcelas,
          std::string("DELETE FROM CALCULOPENSAO") + kParcelasSemPeriodo,
          std::string("DELETE FROM CALCULOFUNCPLANOSAUDE") + kParcelasSemPeriodo,
          std::string("DELETE FROM CALCULOPROF") + kParcelas,
          std::string("DELETE FROM CALCULOEVENTODIF") + kParcelasSemPeriodo,
          std::string("DELETE FROM MEMORIACALCULO") + kParcelasSemPeriodo,
          "DELETE FROM VALEPARCELA VP WHERE EXISTS (SELECT 1 FROM VALE X WHERE X.CODIGOEMPRESA = VP.CODIGOEMPRESA"
          " AND X.CODIGOFUNCCONTR = VP.CODIGOFUNCCONTR AND X.DATAVALE = VP.DATAVALE AND X.SEQ = VP.SEQ"
          " AND X.CODIGOEMPRESA = %0:s AND X.CODIGOFUNCCONTR = %1:s AND X.DATAINICIAL = %2:s"
          " AND X.DATAINICIALFERIAS = %3:s AND X.SEQRECIBOFERIAS > 1)"};
}

// Selecting from RECIBOFERIAS means nothing is written when the receipt is absent. If the event
// already has SEQ 4 and the caller passes 9, COALESCE yields 4 and that row is updated; without a
// row, 9 is inserted. Posting an event again replaces its amounts instead of adding to them.
std::string TnSQLFeriasMultiplosPagamentos::SQLInsertFeriasMovim() {
  // The posting keeps the SEQ of the receipt's existing row of the event,
  // so that the merge and the upsert both find that row; a new event takes
  // the SEQ the caller gives.
  const std::string origem =
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATAINICIAL, R.DATAINICIALFERIAS,"
      " COALESCE((SELECT MIN(F.SEQ) FROM FERIASMOVIM F WHERE F.CODIGOEMPRESA = R.CODIGOEMPRESA"
      "   AND F.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND F.DATAINICIAL = R.DATAINICIAL"
      "   AND F.DATAINICIALFERIAS = R.DATAINICIALFERIAS AND F.SEQRECIBOFERIAS = R.SEQRECIBOFERIAS"
      "   AND F.CODIGOEVENTO = %6:s), %4:s) AS SEQ,"
      " R.SEQRECIBOFERIAS, CAST(%6:s AS INTEGER) AS CODIGOEVENTO, CAST(%7:s AS NUMERIC(16,2)) AS REFEREVENTO,"
      " CAST(%8:s AS NUMERIC(14,2)) AS VALOREVENTO, CAST(%9:s AS SMALLINT) AS ORIGEMDADO"
      " FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = %0:s AND R.CODIGOFUNCCONTR = %1:s AND R.DATAINICIAL = %2:s"
      " AND R.DATAINICIALFERIAS = %3:s AND R.SEQRECIBOFERIAS = %5:s";
  // The column list follows the order of the source SELECT; change both together.
  pl::TMergeUpsert m("FERIASMOVIM", "D",
                     "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQ, SEQRECIBOFERIAS, "
                     "CODIGOEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO",
                     origem);
  // Both forms match on the same seven columns and update only reference and value, so an existing
  // row keeps its ORIGEMDADO.
  m.Merge("O",
          "D.CODIGOEMPRESA = O.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = O.CODIGOFUNCCONTR AND D.DATAINICIAL = "
          "O.DATAINICIAL AND D.DATAINICIALFERIAS = O.DATAINICIALFERIAS AND D.SEQRECIBOFERIAS = O.SEQRECIBOFERIAS "
          "AND D.CODIGOEVENTO = O.CODIGOEVENTO AND D.SEQ = O.SEQ",
          "O.CODIGOEMPRESA, O.CODIGOFUNCCONTR, O.DATAINICIAL, O.DATAINICIALFERIAS, O.SEQ, O.SEQRECIBOFERIAS, "
          "O.CODIGOEVENTO, O.REFEREVENTO, O.VALOREVENTO, O.ORIGEMDADO",
          "D.REFEREVENTO = O.REFEREVENTO, D.VALOREVENTO = O.VALOREVENTO")
      .Upsert("CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, SEQ",
              "REFEREVENTO = EXCLUDED.REFEREVENTO, VALOREVENTO = EXCLUDED.VALOREVENTO");
  return m.toSQL();
}

// Slots follow the column table, not the delete texts: here %3:s is the receipt sequence and %4:s
// the vacation start, whereas in the deletes %3:s is the vacation start.
std::string TnSQLFeriasMultiplosPagamentos::SQLInsertReciboFerias() {
  std::string colunas, valores;
  for (int i = 0; i < 33; ++i) {
    // The comma operator keeps both appends under the one if, so the two lists stay in step.
    if (i > 0) colunas += ", ", valores += ", ";
    colunas += kColunasRecibo[i];
    valores += "%" + std::to_string(i) + ":s";
  }
  return "INSERT INTO RECIBOFERIAS (" + colunas + ") VALUES (" + valores + ")";
}
