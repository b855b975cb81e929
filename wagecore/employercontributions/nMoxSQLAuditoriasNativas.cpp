/*
 * Builds the SQL that lets an audit compare when eSocial events were sent with when the payments
 * behind them were calculated. One family of texts reads sendings from an event's data table
 * joined to its transaction, and the other reads calculation times from payroll, receipts,
 * third-party services and terminations. Small helpers assemble the shared fragments, and the
 * payment texts for S-1200 and S-1210 join them with UNION ALL. Both families return the worker's
 * CPF and a DATAHORALCTO, which is what makes them comparable.
 */
#include "wagecore/employercontributions/nMoxSQLAuditoriasNativas.h"

namespace {

// A calculation stamped exactly at midnight counts one second later, so a
// sending stamped at that same midnight is earlier than the payment.
std::string DataHora(const std::string& coluna) {
  // The result is an aggregate, so the query using it must group by its other columns. A value of
  // 10 May 00:00:00 counts as 00:00:01, while 10 May 08:30:00 is unchanged.
  return "MAX(CASE WHEN CAST(" + coluna + " AS TIME) = TIME '00:00:00' THEN {TIMESTAMPADD(SECOND, 1, " + coluna +
         ")} ELSE " + coluna + " END)";
}

// Gives one row per transaction, period and worker, so a worker sent in two transactions appears
// twice. Position 4 in the ORDER BY is DATAHORALCTO, which puts a worker's latest sending after
// the earlier ones. Table and alias are concatenated into the text, while company and period stay
// parameters.
std::string Envios(const std::string& tabela, const std::string& alias) {
  return "SELECT DISTINCT " + alias + ".CODIGOESOCIALTRANSACAO, " + alias + ".COMPET, " + alias +
         ".CPFFUNC, MAX(EST.DATAHORALCTO) AS DATAHORALCTO\n"
         "  FROM " + tabela + " " + alias + "\n"
         "  JOIN ESOCIALTRANSACAO EST ON EST.CODIGOEMPRESA = " + alias + ".CODIGOEMPRESA\n"
         "   AND EST.CODIGOESOCIALTRANSACAO = " + alias + ".CODIGOESOCIALTRANSACAO\n"
         " WHERE " + alias + ".CODIGOEMPRESA = :pCODIGOEMPRESA\n"
         "   AND " + alias + ".COMPET = :pCOMPET\n"
         "   AND EST.STATUS IN (8, 15)\n"
         " GROUP BY " + alias + ".CODIGOESOCIALTRANSACAO, " + alias + ".COMPET, " + alias + ".CPFFUNC\n"
         " ORDER BY 4";
}

// The CPF is reached through the contract and the person, because this text takes only a contract
// code from the event's table. Joining on COMPLEMENTAR as well keeps a complementary termination
// from matching the event of the first one. The period is tested on the termination date, and rows
// are ordered by CPF and then by time.
std::string EnviosDesligamento(const std::string& tabela, const std::string& alias) {
  return "SELECT " + alias + ".CODIGOESOCIALTRANSACAO, FP.CPFFUNC, MAX(EST.DATAHORALCTO) AS DATAHORALCTO\n"
         "  FROM " + tabela + " " + alias + "\n"
         "  JOIN ESOCIALTRANSACAO EST ON EST.CODIGOEMPRESA = " + alias + ".CODIGOEMPRESA\n"
         "   AND EST.CODIGOESOCIALTRANSACAO = " + alias + ".CODIGOESOCIALTRANSACAO\n"
         "  JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = " + alias + ".CODIGOEMPRESA\n"
         "   AND FC.CODIGOFUNCCONTR = " + alias + ".CODIGOFUNCCONTR\n"
         "  JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA\n"
         "  JOIN RESCISAO RE ON RE.CODIGOEMPRESA = " + alias + ".CODIGOEMPRESA\n"
         "   AND RE.CODIGOFUNCCONTR = " + alias + ".CODIGOFUNCCONTR\n"
         "   AND RE.COMPLEMENTAR = " + alias + ".COMPLEMENTAR\n"
         " WHERE " + alias + ".CODIGOEMPRESA = :pCODIGOEMPRESA\n"
         "   AND RE.DATARESC BETWEEN :COMPETINI AND :COMPETFIM\n"
         "   AND EST.STATUS IN (8, 15)\n"
         " GROUP BY " + alias + ".CODIGOESOCIALTRANSACAO, FP.CPFFUNC\n"
         " ORDER BY 2, 3";
}

// Casting to one fixed length gives the column the same type in every branch of a UNION ALL,
// although the literals differ in length.
std::string Origem(const char* nome) { return std::string("CAST('") + nome + "' AS VARCHAR(20))"; }

// Payroll events sent to eSocial; `filtro` picks the periods.
std::string Folha(const std::string& filtro) {
  // Stands first in the unions, so its aliases name the columns of the whole result. The filter is
  // spliced in after a complete condition and must therefore start with AND and end with a line
  // break; it may use the aliases joined here, such as PC, FC and EV.
  return "SELECT " + Origem("FOLHA") + " AS ORIGEM, FP.CPFFUNC, RE.CODIGOFUNCCONTR, " +
         DataHora("CE.DATAHORALCTO") + " AS DATAHORALCTO\n"
         "  FROM FUNCPERCALCULO RE\n"
         "  JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = RE.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = RE.CODIGOPERCALCULO\n"
         "  JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = RE.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR\n"
         "  JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA\n"
         "  JOIN CALCULOEVENTO CE ON CE.CODIGOEMPRESA = RE.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = RE.CODIGOPERCALCULO\n"
         "   AND CE.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR\n"
         "  JOIN EVENTO EV ON EV.CODIGOEVENTO = CE.CODIGOEVENTO\n"
         " WHERE RE.CODIGOEMPRESA = :pCODIGOEMPRESA\n" + filtro +
         "   AND PC.CODIGOTIPOCALC NOT IN (5, 9)\n"
         "   AND RE.GERARESOCIAL = 1\n"
         " GROUP BY FP.CPFFUNC, RE.CODIGOFUNCCONTR";
}

// The third column holds the third party's code where the other branches hold a contract code.
// Equal numbers can therefore mean different people, and ORIGEM is what tells them apart.
std::string Terceiros() {
  return "SELECT " + Origem("TERCEIROS") + ", T.CPFTERC, T.CODIGOTERC, " + DataHora("TPS.DATAHORALCTO") + "\n"
         "  FROM TERCEIROPGTO TP\n"
         "  JOIN TERCEIRO T ON T.CODIGOTERC = TP.CODIGOTERC\n"
         "  JOIN TERCEIROPGTOSERVICO TPS ON TPS.CODIGOEMPRESA = TP.CODIGOEMPRESA AND TPS.CODIGOTERC = TP.CODIGOTERC\n"
         "   AND TPS.COMPET = TP.COMPET AND TPS.SEQ = TP.SEQ\n"
         " WHERE TP.CODIGOEMPRESA = :pCODIGOEMPRESA\n"
         "   AND TP.DATAPGTO BETWEEN :pDataInicial AND :pDataFinal\n"
         "   AND TPS.CODIGOSERVICO IN (9000, 9003, 9004, 9006, 9011, 9012)\n"
         " GROUP BY T.CPFTERC, T.CODIGOTERC";
}

// A receipt of the worker: its table `recibo` (alias RC), its events
// `eventos` (alias EV) joined on `juncao`, paid between the two dates.
std::string Recibo(const char* origem, const std::string& recibo, const std::string& eventos,
                   const std::string& juncao, const std::string& dataPgto, const std::string& filtro = "") {
  // Company and contract are joined here for every receipt; `juncao` adds the rest of the
  // receipt's key. Leaving part of that key out would mix events of other receipts of the same
  // contract into the MAX. A `filtro` must start with AND and end with a line break.
  return "SELECT " + Origem(origem) + ", FP.CPFFUNC, RC.CODIGOFUNCCONTR, " + DataHora("EV.DATAHORALCTO") + "\n"
         "  FROM " + recibo + " RC\n"
         "  JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = RC.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = RC.CODIGOFUNCCONTR\n"
         "  JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA\n"
         "  JOIN " + eventos + " EV ON EV.CODIGOEMPRESA = RC.CODIGOEMPRESA AND EV.CODIGOFUNCCONTR = RC.CODIGOFUNCCONTR\n"
         "   " + juncao + "\n"
         " WHERE RC.CODIGOEMPRESA = :pCODIGOEMPRESA\n"
         "   AND RC." + dataPgto + " BETWEEN :pDataInicial AND :pDataFinal\n" + filtro +
         " GROUP BY FP.CPFFUNC, RC.CODIGOFUNCCONTR";
}

// Categories of workers without an employment bond (S-2399).
const char* const kCategoriasSemVinculo =
    "(201, 202, 304, 305, 401, 410, 721, 722, 723, 731, 734, 738, 761, 771, 901, 902, 903, 904, 906)";

// The same category list is used with IN or NOT IN, so one termination cannot fall under both
// events: category 721 goes to S-2399 and 101 to S-2299. A null category satisfies neither test
// and appears in neither text.
std::string PagamentosDesligamento(bool semVinculo) {
  return "SELECT FP.CPFFUNC, RE.CODIGOFUNCCONTR, " + DataHora("RV.DATAHORALCTO") + " AS DATAHORALCTO\n"
         "  FROM RESCISAO RE\n"
         "  JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = RE.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR\n"
         "  JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA\n"
         "  JOIN RESCISAOEVENTO RV ON RV.CODIGOEMPRESA = RE.CODIGOEMPRESA AND RV.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR\n"
         "   AND RV.COMPLEMENTAR = RE.COMPLEMENTAR\n"
         " WHERE RE.CODIGOEMPRESA = :pCODIGOEMPRESA\n"
         "   AND RE.DATAPGTORESC BETWEEN :pDataInicial AND :pDataFinal\n"
         "   AND RE.TIPORESCISAO IN (1, 2, 3)\n"
         "   AND FC.CATEGESOCIAL " + std::string(semVinculo ? "IN " : "NOT IN ") + kCategoriasSemVinculo + "\n"
         " GROUP BY FP.CPFFUNC, RE.CODIGOFUNCCONTR\n"
         " ORDER BY 2, 3";
}

}  // namespace

std::string TnMoxSQLAuditoriasNativas::SQLEnviosDataHoraS1200() { return Envios("ESOCIALDADOSS1200", "S1200"); }
std::string TnMoxSQLAuditoriasNativas::SQLEnviosDataHoraS1210() { return Envios("ESOCIALDADOSS1210", "S1210"); }
std::string TnMoxSQLAuditoriasNativas::SQLEnviosDataHoraS2299() {
  return EnviosDesligamento("ESOCIALDADOSS2299", "S2299");
}
std::string TnMoxSQLAuditoriasNativas::SQLEnviosDataHoraS2399() {
  return EnviosDesligamento("ESOCIALDADOSS2399", "S2399");
}

std::string TnMoxSQLAuditoriasNativas::SQLPagamentosDataHoraS1200() {
  // Payroll is chosen by its period and third parties by their payment date, both against the same
  // two parameters. The ORDER BY uses positions because it sorts the whole union: contract or
  // third-party code first, then time.
  return Folha("   AND PC.COMPET BETWEEN :pDataInicial AND :pDataFinal\n") + "\nUNION ALL\n" + Terceiros() +
         "\n ORDER BY 3, 4";
}

std::string TnMoxSQLAuditoriasNativas::SQLPagamentosDataHoraS1210() {
  // Here payroll is chosen by payment date rather than by period. UNION ALL keeps a row per
  // origin, so a worker paid both payroll and vacation in the interval has two rows, each with its
  // own latest time. Every branch must keep the same four columns in the same order.
  return Folha("   AND RE.DATAPGTOFOLHA BETWEEN :pDataInicial AND :pDataFinal\n"
               "   AND FC.CATEGESOCIAL <> 111\n"
               "   AND NOT (PC.CODIGOTIPOCALC = 1 AND EV.CODIGOESTRUT IN ('97.08.01', '01.01.16.05'))\n") +
         "\nUNION ALL\n" +
         Recibo("RECIBOFERIAS", "RECIBOFERIAS", "FERIASEVENTO",
                "AND EV.DATAINICIAL = RC.DATAINICIAL AND EV.DATAINICIALFERIAS = RC.DATAINICIALFERIAS "
                "AND EV.SEQRECIBOFERIAS = RC.SEQRECIBOFERIAS",
                "DATAPGTO") +
         "\nUNION ALL\n" + Recibo("RESILICAO", "RESILICAO", "RESILICAOEVENTO", "AND EV.SEQ = RC.SEQ", "DATAPGTO") +
         "\nUNION ALL\n" + Terceiros() + "\nUNION ALL\n" +
         Recibo("INTERMITENTE", "RECIBOINTERMITENTE", "INTERMITENTEEVENTO",
                "AND EV.CODIGOCONVOCACAO = RC.CODIGOCONVOCACAO AND EV.COMPET = RC.COMPET", "DATAPGTO") +
         "\nUNION ALL\n" +
         Recibo("RESCISAO", "RESCISAO", "RESCISAOEVENTO", "AND EV.COMPLEMENTAR = RC.COMPLEMENTAR", "DATAPGTORESC",
                "   AND NOT (RC.TIPORESCISAO = 5 AND RC.CODIGOSINDDISSIDIOEMP IS NOT NULL)\n") +
         "\n ORDER BY 3, 4";
}

std::string TnMoxSQLAuditoriasNativas::SQLPagamentosDataHoraS2299() { return PagamentosDesligamento(false); }
std::string TnMoxSQLAuditoriasNativas::SQLPagamentosDataHoraS2399() { return PagamentosDesligamento(true); }
