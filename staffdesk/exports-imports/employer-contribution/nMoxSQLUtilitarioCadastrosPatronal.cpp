/*
 * Supplies the SQL texts for switching companies to the new employer-contribution calculation and
 * back. Most are templates whose numbered placeholders, such as %0:s, the caller fills with a
 * company filter, dates or values. Fragments used by several statements are macros, because
 * adjacent string literals join at compile time. The filter text brings its own AND and follows a
 * condition, often 1 = 1, so an empty filter would make the statement cover every company.
 */
#include "staffdesk/exports-imports/employer-contribution/nMoxSQLUtilitarioCadastrosPatronal.h"

#include "platform/db/builders/MergeUpsert.h"

namespace staffdesk {

namespace {

// The latest GPS row of the allocation's GPS table, with an FPAS code.
#define PAT_GPS_ATUAL(lo)                                                                                  \
  "JOIN GPS G ON G.CODIGOEMPRESA = " lo ".CODIGOEMPRESA AND G.CODIGOTABGPS = " lo ".CODIGOTABGPS "        \
  "AND G.CODIGOFPAS > 0 AND G.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM GPS X "                       \
  "WHERE X.CODIGOEMPRESA = G.CODIGOEMPRESA AND X.CODIGOTABGPS = G.CODIGOTABGPS) "

// The allocations with their origin: 1 without other company and a type
// above 0, 1 with a linked other company and type 1, 2 with a linked other
// company and a type above 1; none otherwise.
#define PAT_LOTACOES                                                                                        \
  "SELECT LO.CODIGOEMPRESA, LO.CODIGOLOTACAO, LO.TIPOLOTACAO, G.CODIGOFPAS, G.TERCEIROS, G.PERCPARTETERC, "   \
  "CASE WHEN COALESCE(LO.CODIGOOUTEMP, 0) = 0 THEN NULL ELSE LO.CODIGOOUTEMP END AS CODIGOOUTEMP, "           \
  "SUBSTRING(CASE WHEN COALESCE(LO.CODIGOOUTEMP, 0) <> 0 THEN LO.DESCRLOTACAO ELSE TG.DESCRTABGPS END "       \
  "FROM 1 FOR 40) AS DESCRICAOLOTACAO, "                                                                     \
  "CASE WHEN COALESCE(LO.CODIGOOUTEMP, 0) = 0 AND LO.TIPOLOTACAO > 0 THEN 1 "                                 \
  "WHEN OE.CODIGOOUTEMP IS NOT NULL AND LO.TIPOLOTACAO = 1 THEN 1 "                                          \
  "WHEN OE.CODIGOOUTEMP IS NOT NULL AND LO.TIPOLOTACAO > 1 THEN 2 END AS ORIGEMLOTACAO "                      \
  "FROM LOTACAO LO " PAT_GPS_ATUAL("LO")                                                                     \
  "JOIN TABELAGPS TG ON TG.CODIGOEMPRESA = LO.CODIGOEMPRESA AND TG.CODIGOTABGPS = LO.CODIGOTABGPS "          \
  "LEFT JOIN OUTRAEMPEMP OE ON OE.CODIGOEMPRESA = LO.CODIGOEMPRESA AND OE.CODIGOOUTEMP = LO.CODIGOOUTEMP "    \
  "WHERE 1 = 1 %0:s"

// The S-1299 closings of monthly periods accepted (status 8 or 15) and not
// rectified by another accepted one, from a date on, with their S-5011
// establishment rows that carry rates.
#define PAT_FAP_RETORNOS                                                                                    \
  "FROM ESOCIALTRANSACAO T "                                                                                 \
  "JOIN ESOCIALDADOSS1299 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA "                                           \
  "AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND D.INDAPURACAO = 1 "                           \
  "JOIN ESOCIALEVENTORETORNO5011 R ON R.CODIGOEMPRESA = T.CODIGOEMPRESA "                                    \
  "AND R.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "                                                 \
  "JOIN ESOCIALRET5011IDEESTAB RE ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA "                                    \
  "AND RE.CODIGOESOCIALTRANSACAO = R.CODIGOESOCIALTRANSACAO AND RE.EVENTO = R.EVENTO "

// Kept apart from the joins above so that each query can put its own join between the two.
// Placeholder 0 is the first transaction date and 1 the company filter, which must use the alias
// T. The NOT EXISTS drops a closing only when the one that rectifies it was itself accepted, so a
// rejected rectification leaves the earlier closing in force.
#define PAT_FAP_CONDICOES                                                                                   \
  "WHERE T.EVENTO = 'S-1299' AND T.STATUS IN (8, 15) AND T.DATA >= %0:s "                                    \
  "AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO X WHERE X.CODIGOEMPRESA = T.CODIGOEMPRESA "                \
  "AND X.CODIGOESOCIALTRANSACAORETIF = T.CODIGOESOCIALTRANSACAO AND X.STATUS IN (8, 15)) "                   \
  "AND (RE.ALIQRAT IS NOT NULL OR RE.FAP IS NOT NULL) %1:s "

// Strips the punctuation of a registration number so that it can equal the bare number in the
// return: 12.345.678/0001-95 becomes 12345678000195.
#define PAT_DIGITOS(col) "REPLACE(REPLACE(REPLACE(" col ", '.', ''), '/', ''), '-', '')"

// The order counts twice. The tables derived from LOTACAOTRIBUTARIA are emptied before it, and the
// single getters below pick their statement by index, so moving or inserting an entry changes what
// they return. A new entry also runs in both the switch and the revert, as both loop over the
// whole list.
const char* const kDeletes[] = {
    "DELETE FROM CALCULOENCARGOS WHERE 1 = 1 %0:s",   "DELETE FROM CALCULOESOCIAL WHERE 1 = 1 %0:s",
    "DELETE FROM TERCEIROPGTOESOCIAL WHERE 1 = 1 %0:s", "DELETE FROM TERCEIROPGTOENCARGOS WHERE 1 = 1 %0:s",
    "DELETE FROM ORGANOGRAMALOTACAO WHERE 1 = 1 %0:s", "DELETE FROM OUTRAEMPEMPLOTACAO WHERE 1 = 1 %0:s",
    "DELETE FROM CFGESTABMOXLOTACAO WHERE 1 = 1 %0:s", "DELETE FROM LOTACAOTRIBUTARIADET WHERE 1 = 1 %0:s",
    "DELETE FROM LOTACAOTRIBUTARIA WHERE 1 = 1 %0:s",  "DELETE FROM INTEGRACAOFAPESTAB WHERE 1 = 1 %0:s",
    "DELETE FROM INTEGRACAOFAPOUTEMP WHERE 1 = 1 %0:s"};

}  // namespace

// The count is taken from the array itself, so callers follow the list when it grows. The pointer
// refers to static data and must not be freed.
const char* const* TnMoxSQLUtilitarioCadastrosPatronal::Deletes(int& quantos) {
  quantos = static_cast<int>(std::size(kDeletes));
  return kDeletes;
}

// Callers read the two columns by position, company first and competence second, so their order
// must not change.
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLDataConfiguracao() {
  return "SELECT CODIGOEMPRESA, COMPETOPCAOCALCPATRONAL FROM CFGEMPRESAMOX WHERE 1 = 1 %0:s ORDER BY CODIGOEMPRESA";
}
// Placeholder 0 is spliced in as SQL text: either a date literal or the word NULL, which marks the
// company as not switched.
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLUpdateCfgEmpresaMox() {
  return "UPDATE CFGEMPRESAMOX SET COMPETOPCAOCALCPATRONAL = %0:s WHERE 1 = 1 %1:s";
}
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLDeleteCalculoEncargos() { return kDeletes[0]; }
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLDeleteCalculoEsocial() { return kDeletes[1]; }
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLDeleteTerceiroPGTOESocial() { return kDeletes[2]; }
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLDeleteTerceiroPGTOEncargos() { return kDeletes[3]; }
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLDeleteOrganogramaLotacao() { return kDeletes[4]; }
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLDeleteOutraEMPEMPLotacao() { return kDeletes[5]; }
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLDeleteCfgEstabMOXLotacao() { return kDeletes[6]; }
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLDeleteLotacaoTributariaDet() { return kDeletes[7]; }
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLDeleteLotacaoTributaria() { return kDeletes[8]; }
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLDeleteIntegracaoFAPEstab() { return kDeletes[9]; }
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLDeleteIntegracaoFAPOutEmp() { return kDeletes[10]; }

// Deletes only from the given date on and only the three listed origins, so older credits and
// those of other origins survive a revert. Placeholder 0 is the filter and 1 the date.
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLDeleteCreditoFederal() {
  return "DELETE FROM CREDITOFEDERAL WHERE 1 = 1 %0:s AND DATALCTOCTR >= %1:s AND ORIGEMCREDITO IN (21, 22, 23)";
}
// The rows are in DEBITOFEDERAL; the origin key limits the delete to those marked MOX-DCTFWEB,
// leaving the company's other debits alone.
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLDeleteEncargosImpostoFederal() {
  return "DELETE FROM DEBITOFEDERAL WHERE 1 = 1 %0:s AND DATALCTOCTR >= %1:s AND CHAVEORIGEM = 'MOX-DCTFWEB'";
}

// The origin is computed in the inner query because a WHERE cannot use a column alias of its own
// SELECT. Rows without an origin are left out: an allocation with no other company and type 0, or
// one whose other company is not linked. With a linked one, type 1 gives origin 1 and type 3 gives
// origin 2. An allocation whose latest GPS row has no FPAS code is dropped too, with no fallback
// to an older row.
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLInsertLotacaoTributaria() {
  return "INSERT INTO LOTACAOTRIBUTARIA (CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOFPAS, TIPOLOTACAO, CODIGOLOTACAO, "
         "CODIGOOUTEMP, DESCRICAOLOTACAO, CODIGOMATRIZRELAT) "
         "SELECT Q.CODIGOEMPRESA, Q.ORIGEMLOTACAO, Q.CODIGOFPAS, Q.TIPOLOTACAO, Q.CODIGOLOTACAO, Q.CODIGOOUTEMP, "
         "Q.DESCRICAOLOTACAO, NULL FROM (" PAT_LOTACOES ") Q WHERE Q.ORIGEMLOTACAO IS NOT NULL";
}

// Uses the same source and origin test as the insert above, so each allocation gets one detail for
// each header row, with the same key columns. The 1900 date makes it valid from before any real
// competence.
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLInsertLotacaoTributariaDet() {
  return "INSERT INTO LOTACAOTRIBUTARIADET (CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOFPAS, TIPOLOTACAO, CODIGOLOTACAO, "
         "COMPETINICIAL, CONVENIOS, CODIGOPROCESSOJUDADM, CODIGOTERCEIROS, PERCENTUALTERCEIRO, SEQ) "
         "SELECT Q.CODIGOEMPRESA, Q.ORIGEMLOTACAO, Q.CODIGOFPAS, Q.TIPOLOTACAO, Q.CODIGOLOTACAO, DATE '1900-01-01', "
         "NULL, NULL, Q.TERCEIROS, Q.PERCPARTETERC, 1 FROM (" PAT_LOTACOES ") Q WHERE Q.ORIGEMLOTACAO IS NOT NULL";
}

// LOTACAOTRIBUTARIA does not carry the GPS table code, so the query goes back to LOTACAO for it
// and pairs each establishment with the allocations of the same GPS table. An establishment on
// table 5 gets two rows if allocations 10 and 11 both use table 5. Only allocations of origin 1
// without another company take part.
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLInsertCfgEstabMOXLotacao() {
  return "INSERT INTO CFGESTABMOXLOTACAO (CODIGOEMPRESA, CODIGOESTAB, ORIGEMLOTACAO, CODIGOFPAS, TIPOLOTACAO, "
         "CODIGOLOTACAO, COMPETINICIAL, COMPETFINAL) "
         "SELECT CE.CODIGOEMPRESA, CE.CODIGOESTAB, LT.ORIGEMLOTACAO, LT.CODIGOFPAS, LT.TIPOLOTACAO, "
         "LT.CODIGOLOTACAO, DATE '1900-01-01', NULL "
         "FROM LOTACAOTRIBUTARIA LT "
         "JOIN LOTACAO LO ON LO.CODIGOEMPRESA = LT.CODIGOEMPRESA AND LO.CODIGOLOTACAO = LT.CODIGOLOTACAO "
         "JOIN CFGESTABMOX CE ON CE.CODIGOEMPRESA = LT.CODIGOEMPRESA AND CE.CODIGOTABGPS = LO.CODIGOTABGPS "
         PAT_GPS_ATUAL("LO")
         "WHERE LT.ORIGEMLOTACAO = 1 AND COALESCE(LT.CODIGOOUTEMP, 0) = 0 %0:s";
}

// Takes the allocations that do have another company, the ones the establishment insert excludes.
// Like that insert, it reads LOTACAOTRIBUTARIA and finds nothing until that table is filled.
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLInsertOutraEmpEmpLotacao() {
  return "INSERT INTO OUTRAEMPEMPLOTACAO (CODIGOEMPRESA, CODIGOOUTEMP, ORIGEMLOTACAO, CODIGOFPAS, TIPOLOTACAO, "
         "CODIGOLOTACAO, COMPETINICIAL, ATIVIDADESIMPLES) "
         "SELECT LT.CODIGOEMPRESA, LT.CODIGOOUTEMP, LT.ORIGEMLOTACAO, LT.CODIGOFPAS, LT.TIPOLOTACAO, "
         "LT.CODIGOLOTACAO, DATE '1900-01-01', 2 FROM LOTACAOTRIBUTARIA LT "
         "WHERE COALESCE(LT.CODIGOOUTEMP, 0) <> 0 %0:s";
}

// Equal rates collapse into their earliest competence: the same pair in March, April and May gives
// one row for March. CarregarFAP reads the columns by position, and the fourth is the adjusted
// RAT, from which it works out the FAP.
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLIntegracaoFAPEstab() {
  return "SELECT T.CODIGOEMPRESA, ES.CODIGOESTAB, RE.ALIQRAT, RE.ALIQRATAJUST, MIN(D.COMPET) AS COMPET " PAT_FAP_RETORNOS
         "JOIN ESTAB ES ON ES.CODIGOEMPRESA = T.CODIGOEMPRESA AND " PAT_DIGITOS("ES.INSCRFEDERAL") " = RE.NRINSC "
         PAT_FAP_CONDICOES
         "GROUP BY T.CODIGOEMPRESA, ES.CODIGOESTAB, RE.ALIQRAT, RE.ALIQRATAJUST "
         "ORDER BY 1, 2, 5";
}

// OUTRAEMPRESA is matched by registration number alone, so the join to OUTRAEMPEMP is what limits
// the result to companies linked to the one that sent the closing. Here the fourth column is the
// FAP itself, so no division is needed.
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLIntegracaoFAPOutEmp() {
  return "SELECT T.CODIGOEMPRESA, OU.CODIGOOUTEMP, RE.ALIQRAT, RE.FAP, MIN(D.COMPET) AS COMPET " PAT_FAP_RETORNOS
         "JOIN OUTRAEMPRESA OU ON " PAT_DIGITOS("OU.INSCRFEDERAL") " = RE.NRINSC "
         "JOIN OUTRAEMPEMP OEE ON OEE.CODIGOEMPRESA = T.CODIGOEMPRESA AND OEE.CODIGOOUTEMP = OU.CODIGOOUTEMP "
         PAT_FAP_CONDICOES
         "GROUP BY T.CODIGOEMPRESA, OU.CODIGOOUTEMP, RE.ALIQRAT, RE.FAP "
         "ORDER BY 1, 2, 5";
}

// Any origin other than "ESTAB" selects the query for other companies. The final ORDER BY is cut
// off because the query becomes a subquery; the search starts with a space, so the literal before
// ORDER BY must keep its trailing one. The date and filter placeholders survive in the result for
// the caller to fill.
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLIntegracaoFAP(std::string_view AOrigem) {
  const std::string fap = AOrigem == "ESTAB" ? GetSQLIntegracaoFAPEstab() : GetSQLIntegracaoFAPOutEmp();
  // The source's years: those of the rows' competences (the 1 January rows
  // fall in the same years).
  const std::string semOrdem = fap.substr(0, fap.rfind(" ORDER BY"));
  // The source column called COMPET holds a year, not a date, which is why it is compared with
  // ANO. DISTINCT leaves one source row per company and year, however many establishments or rates
  // there are.
  pl::TMontarSQLMergeUpsert m;
  m.SetTabela("INTEGRACAOFAP", "D")
      .SetColunas("CODIGOEMPRESA, ANO")
      .SetSQLOrigem("SELECT DISTINCT F.CODIGOEMPRESA, CAST(EXTRACT(YEAR FROM F.COMPET) AS SMALLINT) AS COMPET FROM (" +
                    semOrdem + ") F")
      .SetAliasOrigem("O")
      .SetValores("O.CODIGOEMPRESA, O.COMPET")
      .SetCondicao("O.CODIGOEMPRESA = D.CODIGOEMPRESA AND O.COMPET = D.ANO")
      .SetConstraint("pkintegracaofap");
  return m.toSQL();
}

// The values go in unquoted, so the two rates may be numbers or the word NULL. The year comes
// before the establishment code, and the caller's arguments must keep that order.
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLInsertIntegracaoFAPEstab() {
  return "INSERT INTO INTEGRACAOFAPESTAB (CODIGOEMPRESA, ANO, CODIGOESTAB, MES, PERCENTUALFAP, PERCENTUALRAT) "
         "VALUES (%0:s, %1:s, %2:s, %3:s, %4:s, %5:s)";
}
// Same placeholder order as the establishment insert, so CarregarFAP can fill either one with a
// single argument list.
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLInsertIntegracaoFAPOutEmp() {
  return "INSERT INTO INTEGRACAOFAPOUTEMP (CODIGOEMPRESA, ANO, CODIGOOUTEMP, MES, PERCENTUALFAP, PERCENTUALRAT) "
         "VALUES (%0:s, %1:s, %2:s, %3:s, %4:s, %5:s)";
}

std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLLotacao() {
  return "SELECT * FROM LOTACAO ORDER BY CODIGOEMPRESA, CODIGOLOTACAO";
}
// Picks for each company the latest configuration that had started by the competence: with rows
// from January 2018 and June 2020, May 2019 gets the 2018 one. The competence is a bound
// parameter, while %s takes an extra condition as text.
std::string TnMoxSQLUtilitarioCadastrosPatronal::GetSQLESocialCFG() {
  return "SELECT C.* FROM ESOCIALCFG C WHERE C.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM ESOCIALCFG X "
         "WHERE X.CODIGOEMPRESA = C.CODIGOEMPRESA AND X.DATAINICIAL <= :COMPET) %s ORDER BY C.CODIGOEMPRESA";
}

}  // namespace staffdesk
