/*
 * Builds the SQL texts that list vacation receipts by the state of their one-third bonus, and the
 * update that marks the first receipt; it returns strings and runs none of them. The small helpers
 * in the unnamed namespace write the conditions that tie an event (FE) to the receipt of the outer
 * query (RF), and the public methods join them to a shared column list and shared joins. The joins
 * to the contract, union and location rows are inner ones, so a receipt without one of them
 * appears in no list.
 */
#include "staffdesk/reduction-agreements/agreements/nmoxSQLUmTercoFerias.h"

#include "platform/db/SqlFiltros.h"

namespace {

// Event structures of the one-third of the vacation and of the sold days.
constexpr const char* kEstruturasUmTerco = "('03.01.50.01', '03.02.50.01')";

// The receipt, the contract, its latest union and location rows, the
// optional organogram, the company and the person.
const char* const kJuncoes =
    " FROM RECIBOFERIAS RF"
    " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = RF.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR"
    " JOIN FUNCSINDICATO FHS ON FHS.CODIGOEMPRESA = RF.CODIGOEMPRESA AND FHS.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR"
    "  AND FHS.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCSINDICATO X"
    "                          WHERE X.CODIGOEMPRESA = RF.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR)"
    " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = RF.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR"
    "  AND FL.DATATRANSF = (SELECT MAX(X.DATATRANSF) FROM FUNCLOCAL X"
    "                        WHERE X.CODIGOEMPRESA = RF.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR)"
    " LEFT JOIN ORGANOGRAMA O ON O.CODIGOEMPRESA = RF.CODIGOEMPRESA AND O.CODIGOESTAB = FL.CODIGOESTAB"
    "  AND O.CLASSIFORGAN = FL.CLASSIFORGAN"
    " JOIN EMPRESA E ON E.CODIGOEMPRESA = RF.CODIGOEMPRESA"
    " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA";

// Receipts of normal vacations with days, outside the contract type 5.
const char* const kRecibosComDias =
    " RF.TIPORECIBO IN (1, 2) AND COALESCE(FC.CODIGOTIPOCONTR, 0) <> 5"
    " AND COALESCE(RF.DIASFERIAS, 0) + COALESCE(RF.DIASABONO, 0) > 0";

// Calculated events of the same vacation (alias FE), any receipt.
std::string MesmasFerias(const char* fe) {
  // A vacation is identified by company, contract, DATAINICIAL and DATAINICIALFERIAS together. The
  // text names RF, so it works only inside a subquery of a statement that has RF in its FROM.
  const std::string a(fe);
  return a + ".CODIGOEMPRESA = RF.CODIGOEMPRESA AND " + a + ".CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR AND " + a +
         ".DATAINICIAL = RF.DATAINICIAL AND " + a + ".DATAINICIALFERIAS = RF.DATAINICIALFERIAS";
}

// Adds the sequence to the vacation's key, so what matches here also matches MesmasFerias, but not
// the other way round.
std::string MesmoRecibo(const char* fe) {
  return MesmasFerias(fe) + " AND " + fe + ".SEQRECIBOFERIAS = RF.SEQRECIBOFERIAS";
}

// The alias FE is fixed in the text, so `condicao` must be written for FE. The result has no
// parentheses of its own; the callers wrap it in EXISTS or NOT EXISTS.
std::string EventoUmTerco(const std::string& condicao) {
  return "SELECT 1 FROM FERIASEVENTO FE JOIN EVENTO EV ON EV.CODIGOEVENTO = FE.CODIGOEVENTO WHERE " + condicao +
         " AND EV.CODIGOESTRUT IN " + kEstruturasUmTerco;
}

// Ends inside an open WHERE, so what follows must start with " AND ". The CAST gives the status
// column the same type in both halves of the union, though 'ABERTO' and 'PAGO' differ in length.
std::string Colunas(const char* status) {
  return std::string(
             "SELECT DISTINCT RF.CODIGOFUNCCONTR, FP.NOMEFUNC, RF.CODIGOEMPRESA, E.NOMEEMPRESA, RF.DATAINICIALFERIAS,"
             " RF.DATAFINALFERIAS, RF.DATAINICIAL, CAST('") +
         status +
         "' AS VARCHAR(20)) AS STATUS, RF.DIASABONO, RF.DIASFERIAS, RF.PAGAADTO13, RF.PAGAUMTERCO, RF.DESCADTO,"
         " RF.DESCONTPARCELA, RF.DIASPREMIO, RF.DATARETORNOFERIAS, RF.SEQRECIBOFERIAS, RF.PERCENTUALRECIBOFERIAS" +
         kJuncoes + " WHERE FC.DATADEM IS NULL AND" + kRecibosComDias;
}

}  // namespace

std::string TnSQLUmTercoFerias::SQLConsultaStatusAberto(const std::string& filtro) {
  // Open means calculated, without the one-third, and not followed by a later calculated receipt.
  // For example, receipt 1 with events but no one-third event is listed, and leaves the list once
  // receipt 2 of the same vacation has any event.
  return Colunas("ABERTO") + " AND EXISTS (SELECT 1 FROM FERIASEVENTO FE WHERE " + MesmoRecibo("FE") + ")" +
         " AND NOT EXISTS (" + EventoUmTerco(MesmoRecibo("FE")) + ")" +
         " AND NOT EXISTS (SELECT 1 FROM FERIASEVENTO FE WHERE " + MesmasFerias("FE") +
         " AND FE.SEQRECIBOFERIAS > RF.SEQRECIBOFERIAS)" + filtro;
}

std::string TnSQLUmTercoFerias::SQLConsultaStatusPago(const std::string& filtro) {
  // The event test on the receipt itself is the opposite of the one in the open list, so no
  // receipt is in both. The outer parentheses around the OR keep the appended filter valid for
  // both of its arms.
  return Colunas("PAGO") + " AND EXISTS (" + EventoUmTerco(MesmoRecibo("FE")) + ")" + " AND ((EXISTS (" +
         EventoUmTerco(MesmasFerias("FE")) +
         ") AND (COALESCE(RF.DIASFERIAS, 0) > 0 OR (COALESCE(RF.DIASFERIAS, 0) = 0 AND"
         " COALESCE(RF.DIASABONO, 0) > 0)))"
         " OR NOT EXISTS (SELECT 1 FROM FERIASEVENTO FE WHERE " +
         MesmasFerias("FE") + "))" + filtro;
}

std::string TnSQLUmTercoFerias::SQLTodos(const std::string& filtro) {
  // The filter goes into each half, so it may hold conditions only: an ORDER BY would end up
  // before the union and break the statement.
  return SQLConsultaStatusAberto(filtro) + " union " + SQLConsultaStatusPago(filtro);
}

std::string TnSQLUmTercoFerias::SQLConsultaReciboFeriasUmTerco(const std::string& filtro) {
  // A null percentage counts as 0 and passes. This list, unlike the two by status, has no test on
  // DATADEM, so contracts with that date filled are included.
  return std::string(
             "SELECT RF.CODIGOEMPRESA, RF.CODIGOFUNCCONTR, RF.DATAINICIAL, RF.DATAINICIALFERIAS, RF.DATAFINALFERIAS,"
             " RF.DATAPGTO, RF.SEQRECIBOFERIAS") +
         kJuncoes + " WHERE" + kRecibosComDias +
         " AND RF.SEQRECIBOFERIAS > 1 AND COALESCE(RF.PERCENTUALRECIBOFERIAS, 0) <= 0" + filtro;
}

std::string TnSQLUmTercoFerias::SQLUpdateReciboOriginal(int empresa, int contrato, pl::TDateTime dataInicial,
                                                        pl::TDateTime dataInicialFerias) {
  // The four values select the vacation and the fixed sequence 1 its first receipt; when no such
  // row exists the update changes nothing.
  return "UPDATE RECIBOFERIAS SET PAGAUMTERCO = '0' WHERE CODIGOEMPRESA = " + pl::InteiroParaSQL(empresa) +
         " AND CODIGOFUNCCONTR = " + pl::InteiroParaSQL(contrato) + " AND DATAINICIAL = " +
         pl::DataParaSQL(dataInicial) + " AND DATAINICIALFERIAS = " + pl::DataParaSQL(dataInicialFerias) +
         " AND SEQRECIBOFERIAS = 1";
}
